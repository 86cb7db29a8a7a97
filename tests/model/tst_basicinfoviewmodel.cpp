/*
 * Feeds hand-built lens information blocks to BasicInfoViewModel and checks what it publishes. A
 * test builds a block, the decode helper stores and decodes it, and the test then reads getters,
 * properties or the lens picture that hangs off the model. Where the model has to talk to the
 * application, a RecordingOwner takes its footer messages and lens file requests. It keeps each
 * request's completion, so the test chooses when, in which order and on which thread the answer
 * comes. Those answers reach the model through the event queue, so their effects are checked only
 * after events have run.
 */
#include "BasicInfoBlockBuilder.h"
#include "BasicInfoViewModel.h"
#include "LocalizedText.h"
#include "ServerModel.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <thread>

using Classification = HomeImageViewModel::LensClassification;
using MenuIds::MenuId;
using MountTypes::MountType;

namespace {

// Stands in for the application model: records what the decoder asks of it.
class RecordingOwner final : public BasicInfoOwner
{
public:
    // One lens file request as the model made it. The completion stays callable after
    // requestProductInfo has returned, which lets a test answer late, out of order or not at all.
    struct Request
    {
        QString modelName;
        QString mountSuffix;
        LensInfoCompletion completion;
    };

    // Keeps the calling thread next to each message, so the two lists grow together and the last
    // entry of one belongs to the last entry of the other.
    void setFooterMessage(const QString &text) override
    {
        footerMessages.append(text);
        footerThreads.append(QThread::currentThread());
    }
    // Never answers by itself. A decode therefore finishes with its request still open, and the
    // version on the server stays unknown until a test calls the completion.
    void requestProductInfo(const QString &modelName, const QString &mountSuffix,
                             LensInfoCompletion completion) override
    {
        requests.append({modelName, mountSuffix, std::move(completion)});
    }
    // Hands back whatever the test put into the flag. It plays the part of the stored setting,
    // which the model combines with the support bits of the block.
    bool visibleAFCustomize() const override { return visible; }

    QStringList footerMessages;
    QList<QThread *> footerThreads;
    QList<Request> requests;
    bool visible = false;
};

// The block has to be stored before it is decoded; in the other order the model would decode the
// block it held before. Both calls run to the end here, so decoded values can be checked at once,
// without an event loop.
void decode(BasicInfoViewModel &model, const QByteArray &block)
{
    model.setRom(block);
    model.updateBasicInfo();
}

// Looks expected texts up in the same table as the code under test, so the tests do not depend on
// the wording. It relies on the installation done in initTestCase, which Qt Test runs ahead of the
// data functions that call this.
QString text(const char *key)
{
    return LocalizedText::text(QLatin1String(key));
}

// Reduces the entries to their labels, in order, so that a failed comparison concerns plain
// strings.
QStringList names(const QList<LimitPosition> &positions)
{
    QStringList result;
    for (const LimitPosition &position : positions)
        result.append(position.name);
    return result;
}

// Reduces the entries to their ids. The near and far lists are parts of the full list, and the ids
// show which entries were taken.
QList<int> ids(const QList<LimitPosition> &positions)
{
    QList<int> result;
    for (const LimitPosition &position : positions)
        result.append(position.id);
    return result;
}

// Every published value, read through the meta-object as the views read them.
QVariantList publishedValues(const QObject &object)
{
    // Starts at propertyOffset, which leaves out properties inherited from base classes, such as
    // objectName. Values come in declaration order, so two snapshots of the same object can be
    // compared position by position.
    QVariantList values;
    const QMetaObject *meta = object.metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        values.append(meta->property(i).read(&object));
    return values;
}

// A function call keeps the comma inside parentheses. With ClosedRange{-5, 5} written straight
// into QCOMPARE, the preprocessor would split it at the comma and pass one argument too many.
ClosedRange range(double lower, double upper)
{
    return ClosedRange{lower, upper};
}

} // namespace

namespace QTest {
// Lets a failed QCOMPARE print both bounds. The specialization has to stand before the first
// comparison of two ranges, or the general template would already have been used for this type.
template <>
char *toString(const ClosedRange &range)
{
    // Qt Test releases the returned text with delete[], so it must be allocated by qstrdup and not
    // point into the temporary QByteArray.
    return qstrdup(QByteArray::number(range.lowerBound) + " ... "
                   + QByteArray::number(range.upperBound));
}
} // namespace QTest

// Qt Test calls the private slots in turn. A slot whose name ends in _data fills a table, and the
// slot of the same name without the ending runs once per row. Each run creates its own model, but
// the values behind ServerModel's static functions carry over from one run to the next.
class TestBasicInfoViewModel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // When this check fails, Qt Test runs none of the other slots. Later slots may therefore
        // count on the texts being there.
        QVERIFY(LocalizedText::install());
    }

    // These are the keys the other tests look up through text(). Without this check, a missing
    // entry could give the same fallback on both sides of a comparison and pass unnoticed.
    void keysHaveTexts_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("infinity") << "CustomSetting_AfInf";
        QTest::newRow("minimum focusing distance") << "CustomSetting_AfMod";
        QTest::newRow("firmware check error") << "Footer_FWCheckError";
    }
    void keysHaveTexts()
    {
        QFETCH(QString, key);
        QVERIFY(!LocalizedText::text(key).isEmpty());
        QVERIFY(LocalizedText::text(key) != key);
    }

    // Fixes the values that views see before a lens has been read. The two dashes stand for an
    // unknown version on the server, and is_new is false along with them. The ranges are already
    // usable, while the three limit lists are empty.
    void valuesBeforeTheFirstDecode()
    {
        const BasicInfoViewModel model;
        QCOMPARE(model.mountType(), MountType::SonyE);
        QCOMPARE(model.modelName(), QString());
        QCOMPARE(model.newVersion(), "--");
        QCOMPARE(model.displayNewVersion(), "--");
        QCOMPARE(model.is_new(), false);
        QCOMPARE(model.supportConnectType(), 1);
        QCOMPARE(model.specialSpecAFLimitFixedInf(), 1);
        QCOMPARE(model.ringAngleRange(), range(-5, 5));
        QCOMPARE(model.pintoRange(), range(-10, 10));
        QCOMPARE(model.focusSpeedRange(), range(0, 6));
        QVERIFY(model.limitPosition().isEmpty());
        QVERIFY(model.limitPositionsFar().isEmpty());
        QVERIFY(model.limitPositionsNear().isEmpty());
        QCOMPARE(model.homeImageViewModel()->lensImage(), "image_lens_zoom_sw_btn");
    }

    // Each row sets the field it is about and names the property that must show it, so one test
    // body serves numbers, strings, ranges and enums alike.
    void decodedField_data()
    {
        using B = BasicInfoBlockBuilder;
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("lens type, raw") << B().lensType(0x06).build() << QByteArray("lensType")
                                        << QVariant(6);
        QTest::newRow("firmware type, raw") << B().firmwareType(0x03).build()
                                            << QByteArray("firmwareType") << QVariant(3);
        QTest::newRow("custom buttons") << B().customButtonCount(2).build()
                                        << QByteArray("customButtonCount") << QVariant(2);
        QTest::newRow("custom switch positions") << B().customSwitchStateCount(3).build()
                                                 << QByteArray("customSwitchStateCount")
                                                 << QVariant(3);
        QTest::newRow("connection types") << B().supportConnectType(0x05).build()
                                          << QByteArray("supportConnectType") << QVariant(5);
        QTest::newRow("AF limit far end fixed") << B().afLimitFixedInf(0x02).build()
                                                << QByteArray("specialSpecAFLimitFixedInf")
                                                << QVariant(2);
        // The two ring angle limits share one byte. Minimum 1 and maximum 3 are packed as 0x13,
        // and since the halves differ, swapping them would fail this row and the next.
        QTest::newRow("ring angle min, high nibble") << B().ringAngleLimits(1, 3).build()
                                                     << QByteArray("ringAngleMin") << QVariant(1);
        QTest::newRow("ring angle max, low nibble") << B().ringAngleLimits(1, 3).build()
                                                    << QByteArray("ringAngleMax") << QVariant(3);
        QTest::newRow("ring angle range") << B().ringAngleLimits(0, 3).build()
                                          << QByteArray("ringAngleRange")
                                          << QVariant::fromValue(range(0, 3));
        // With minimum 3 and maximum 1 the range shrinks to 3 ... 3 and is not turned round, so
        // the lower bound never exceeds the upper one. Only the range is adjusted: the next row
        // shows that ringAngleMax still reports 1.
        QTest::newRow("ring angle min above max: the min only")
            << B().ringAngleLimits(3, 1).build() << QByteArray("ringAngleRange")
            << QVariant::fromValue(range(3, 3));
        QTest::newRow("ring angle min above max keeps both nibbles")
            << B().ringAngleLimits(3, 1).build() << QByteArray("ringAngleMax") << QVariant(1);
        // A single stored number gives a range symmetric about zero: 12 becomes -12 ... 12.
        QTest::newRow("pinto limit") << B().pintoLimit(12).build() << QByteArray("pintoRange")
                                     << QVariant::fromValue(range(-12, 12));
        // A limit of 0 would make a range without any width, so it counts as 1 and gives -1 ... 1.
        QTest::newRow("pinto limit 0 taken as 1") << B().pintoLimit(0).build()
                                                  << QByteArray("pintoRange")
                                                  << QVariant::fromValue(range(-1, 1));
        QTest::newRow("focus speed limit") << B().focusSpeedLimit(7).build()
                                           << QByteArray("focusSpeedRange")
                                           << QVariant::fromValue(range(0, 7));
        // The replacement of 0 by 1 shows in focusSpeedMax itself and, in the next row, in the
        // range built from it, so the two agree.
        QTest::newRow("focus speed limit 0 taken as 1") << B().focusSpeedLimit(0).build()
                                                        << QByteArray("focusSpeedMax")
                                                        << QVariant(1);
        QTest::newRow("focus speed range from 0 taken as 1") << B().focusSpeedLimit(0).build()
                                                             << QByteArray("focusSpeedRange")
                                                             << QVariant::fromValue(range(0, 1));
        // The stored number is divided by ten and the remainder dropped: 59 gives 5, and 9 in the
        // next row gives 0.
        QTest::newRow("longest focus time 59") << B().longestFocusTime(59).build()
                                               << QByteArray("maxSec2") << QVariant(5);
        QTest::newRow("longest focus time 9") << B().longestFocusTime(9).build()
                                              << QByteArray("maxSec2") << QVariant(0);
        QTest::newRow("model name up to the first zero") << B().modelName("ABC").build()
                                                         << QByteArray("modelName")
                                                         << QVariant("ABC");
        // A name that fills all 8 bytes has no closing zero, so its length has to end it. The
        // product name is set as well, and none of it may turn up in the model name.
        QTest::newRow("model name of 8 bytes") << B().modelName("ABCDEFGH").productName("X").build()
                                               << QByteArray("modelName") << QVariant("ABCDEFGH");
        // Each byte becomes the character with the same number, so 0xE9 reads as U+00E9. Read as
        // UTF-8, a lone 0xE9 would be an invalid sequence.
        QTest::newRow("model name byte 0xE9") << B().modelName("A\xE9").build()
                                              << QByteArray("modelName")
                                              << QVariant(QString(QStringLiteral("A") + QChar(0x00E9)));
        QTest::newRow("product name of 64 bytes") << B().productName(QByteArray(64, 'p')).build()
                                                  << QByteArray("productName")
                                                  << QVariant(QString(64, 'p'));
        // The explicit length 14 counts 9 characters, the zero and the 4 of "tail". Without it
        // QByteArray would stop at the zero, and there would be no leftover bytes for the decoder
        // to ignore.
        QTest::newRow("product name up to the first zero")
            << B().productName(QByteArray("Lens 50mm\0tail", 14)).build()
            << QByteArray("productName") << QVariant("Lens 50mm");
        QTest::newRow("mount") << B().mount(3).build() << QByteArray("mountType")
                               << QVariant::fromValue(MountType::FujiX);
    }
    void decodedField()
    {
        QFETCH(QByteArray, block);
        QFETCH(QByteArray, property);
        QFETCH(QVariant, expected);
        // No owner is set in this test, so every row also needs decoding to work without one.
        BasicInfoViewModel model;
        decode(model, block);
        // Reading by name goes the way the views do. A name that is not a property gives an
        // invalid QVariant, which fails the comparison instead of passing silently.
        QCOMPARE(model.property(property.constData()), expected);
    }

    // Versions are two bytes, each written as two lower-case hexadecimal digits. The displayed
    // form is the major part alone, so 03.10 shows as "03", unless the major is 0: then 00.10 is
    // shown whole.
    void versions_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("displayed");
        QTest::newRow("01.02") << 0x01 << 0x02 << "01.02" << "01";
        QTest::newRow("major 0 shows both") << 0x00 << 0x10 << "00.10" << "00.10";
        QTest::newRow("major alone") << 0x03 << 0x10 << "03.10" << "03";
        QTest::newRow("lower-case hexadecimal") << 0x0A << 0xBC << "0a.bc" << "0a";
    }
    void versions()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(QString, current);
        QFETCH(QString, displayed);
        BasicInfoViewModel model;
        decode(model, BasicInfoBlockBuilder().firmwareVersion(major, minor).build());
        QCOMPARE(model.currentVersion(), current);
        QCOMPARE(model.displayCurrentVersion(), displayed);
        QCOMPARE(model.majorVersion(), major);
    }

    // The previous code always differs from the one under test. The row for code 0 starts from 1,
    // so SonyE has to come from the block and cannot be left over from a new model. An unknown
    // code such as 7 leaves the mount of the earlier block, here 2, in force.
    void mount_data()
    {
        QTest::addColumn<int>("previousCode");
        QTest::addColumn<int>("code");
        QTest::addColumn<MountType>("mount");
        QTest::addColumn<QString>("mountCode");
        QTest::addColumn<QString>("fileSuffix");
        QTest::newRow("0") << 1 << 0 << MountType::SonyE << "SO" << "SE";
        QTest::newRow("1") << 0 << 1 << MountType::CanonRF << "CA" << "RF";
        QTest::newRow("2") << 0 << 2 << MountType::NikonZ << "NI" << "Z";
        QTest::newRow("3") << 0 << 3 << MountType::FujiX << "FU" << "X";
        QTest::newRow("7 keeps the mount before") << 2 << 7 << MountType::NikonZ << "NI" << "Z";
    }
    void mount()
    {
        QFETCH(int, previousCode);
        QFETCH(int, code);
        QFETCH(MountType, mount);
        QFETCH(QString, mountCode);
        QFETCH(QString, fileSuffix);
        RecordingOwner owner;
        BasicInfoViewModel model;
        model.setOwner(&owner);
        // Puts the model, and the values ServerModel hands out, into a known earlier state that
        // the second decode must replace.
        decode(model, BasicInfoBlockBuilder().modelName("OLD").mount(previousCode).build());

        decode(model, BasicInfoBlockBuilder().modelName("VL50").mount(code).build());

        QCOMPARE(model.mountType(), mount);
        // The same mount goes out in two spellings: ServerModel gets one code and the file request
        // another, such as "CA" and "RF" for CanonRF. Mixing them up would fail here or at the
        // suffix check below.
        QCOMPARE(ServerModel::currentMountCode(), mountCode);
        QCOMPARE(ServerModel::currentModelName(), "VL50");
        // Each decode asks once, so the request for VL50 is the second one.
        QCOMPARE(owner.requests.size(), 2);
        QCOMPARE(owner.requests.last().modelName, "VL50");
        QCOMPARE(owner.requests.last().mountSuffix, fileSuffix);
    }

    void decodeClearsTheFooterAndAsksForTheLensFile()
    {
        RecordingOwner owner;
        BasicInfoViewModel model;
        model.setOwner(&owner);

        decode(model, BasicInfoBlockBuilder().modelName("VL50").mount(1).build());

        // Exactly one message, and an empty one: a decode wipes the footer once and writes nothing
        // else while the answer is pending.
        QCOMPARE(owner.footerMessages, QStringList{QString()});
        QCOMPARE(owner.requests.size(), 1);
        QCOMPARE(owner.requests.first().modelName, "VL50");
        QCOMPARE(owner.requests.first().mountSuffix, "RF");
    }

    void settingsFileHeader()
    {
        BasicInfoViewModel model;
        decode(model, BasicInfoBlockBuilder().modelName("ABC").firmwareVersion(0x03, 0x10).build());
        QCOMPARE(model.modelName(), "ABC");
        // The header is 16 bytes: the name filled up with zeros to 8, then the minor version 0x10
        // before the major 0x03, then six zeros. The length is passed explicitly because the
        // literal contains zeros.
        QCOMPARE(model.makeSettingsFileHeader(), QByteArray("ABC\0\0\0\0\0\x10\x03\0\0\0\0\0\0", 16));
    }

    void settingsFileHeaderNeedsTheVersionBytes()
    {
        BasicInfoViewModel model;
        // Cuts the block to 25 bytes and skips the decode. The header must then come out empty,
        // not shortened or filled up.
        model.setRom(BasicInfoBlockBuilder().build().left(25));
        QCOMPARE(model.makeSettingsFileHeader(), QByteArray());
    }

    // Distances are tenths of a metre. A 0 in first place is the minimum focusing distance, a
    // later 0 ends the table, and 255 is infinity. In the first row the 7 after the second zero is
    // therefore ignored. An entry's id is its position; near choices leave out the last entry and
    // far choices the first, so that near can lie before far.
    void afLimitTable_data()
    {
        QTest::addColumn<QList<quint8>>("distances");
        QTest::addColumn<int>("fixedFarEnd");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("nearIds");
        QTest::addColumn<QList<int>>("farIds");
        const QString mod = text("CustomSetting_AfMod");
        const QString inf = text("CustomSetting_AfInf");
        QTest::newRow("ends at the second zero")
            << QList<quint8>{0, 3, 5, 10, 255, 0, 7} << 2
            << QStringList{mod, "0.3m", "0.5m", "1m", inf} << QList<int>{0, 1, 2, 3}
            << QList<int>{1, 2, 3, 4};
        // The same table as above, but with the value 1 the far end is no longer a choice: only
        // the last entry, id 4, remains. The values 0 and 2 in the other rows leave the far list
        // whole.
        QTest::newRow("far end fixed: the last entry only")
            << QList<quint8>{0, 3, 5, 10, 255} << 1 << QStringList{mod, "0.3m", "0.5m", "1m", inf}
            << QList<int>{0, 1, 2, 3} << QList<int>{4};
        // A range needs two different ends, so a single entry gives neither a near nor a far
        // choice, though it still appears in the full list.
        QTest::newRow("one entry: no range choices")
            << QList<quint8>{5, 0} << 0 << QStringList{"0.5m"} << QList<int>{} << QList<int>{};
        // From one metre up the division drops the remainder: 15 gives 1m and 254 gives 25m. Below
        // that the tenth is kept, so 9 gives 0.9m. The 254 also shows that only 255 means
        // infinity.
        QTest::newRow("whole metres, fractions dropped")
            << QList<quint8>{9, 15, 30, 254} << 0 << QStringList{"0.9m", "1m", "3m", "25m"}
            << QList<int>{0, 1, 2} << QList<int>{1, 2, 3};
        // All sixteen places are used and no zero follows, so the size of the table has to end the
        // reading.
        QTest::newRow("sixteen entries")
            << QList<quint8>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 40, 50, 100, 255} << 0
            << QStringList{"0.1m", "0.2m", "0.3m", "0.4m", "0.5m", "0.6m", "0.7m", "0.8m",
                           "0.9m", "1m", "2m", "3m", "4m", "5m", "10m", inf}
            << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}
            << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    }
    void afLimitTable()
    {
        QFETCH(QList<quint8>, distances);
        QFETCH(int, fixedFarEnd);
        QFETCH(QStringList, names);
        QFETCH(QList<int>, nearIds);
        QFETCH(QList<int>, farIds);
        BasicInfoViewModel model;

        decode(model, BasicInfoBlockBuilder().afLimitTable(distances).afLimitFixedInf(fixedFarEnd)
                          .build());

        // The fetched column hides the helper of the same name, and the leading :: reaches the
        // function.
        QCOMPARE(::names(model.limitPosition()), names);
        QList<int> expectedIds;
        for (int i = 0; i < names.size(); ++i)
            expectedIds.append(i);
        QCOMPARE(ids(model.limitPosition()), expectedIds);
        QCOMPARE(ids(model.limitPositionsNear()), nearIds);
        QCOMPARE(ids(model.limitPositionsFar()), farIds);
        // Reads the list once more as a property, since views get it that way and not through the
        // getter.
        QCOMPARE(ids(model.property("limitPositionsFar").value<QList<LimitPosition>>()), farIds);
    }

    // Two choices make up the picture. Type bit 0x02 means single and goes before bit 0x04, back
    // ring, so 0x06 is single; with neither bit it is a front ring. Then any switch positions
    // select the switch picture, even with no button, and otherwise the button count decides
    // between button and nothing.
    void lensPicture_data()
    {
        QTest::addColumn<int>("lensType");
        QTest::addColumn<int>("switchPositions");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<Classification>("classification");
        QTest::addColumn<QString>("image");
        QTest::newRow("single wins over back ring")
            << 0x06 << 1 << 0 << Classification::Single_Switch_Button << "image_lens_single_sw_btn";
        QTest::newRow("single, button") << 0x02 << 0 << 1 << Classification::Single_Button
                                        << "image_lens_single_btn";
        QTest::newRow("single, nothing") << 0x02 << 0 << 0 << Classification::Single_Nothing
                                         << "image_lens_single_nothing";
        QTest::newRow("back ring, switch without button")
            << 0x04 << 2 << 0 << Classification::Zoom_Back_Ring_Switch_Button
            << "image_lens_zoom_sw_btn";
        QTest::newRow("back ring, button") << 0x04 << 0 << 1
                                           << Classification::Zoom_Back_Ring_Button
                                           << "image_lens_zoom_btn";
        QTest::newRow("back ring, nothing") << 0x04 << 0 << 0
                                            << Classification::Zoom_Back_Ring_Nothing
                                            << "image_lens_zoom_nothing";
        QTest::newRow("front ring, switch and button")
            << 0x00 << 3 << 1 << Classification::Zoom_Front_Ring_Switch_Button
            << "image_lens_zoom_sw_btn";
        QTest::newRow("front ring, two buttons") << 0x00 << 0 << 2
                                                 << Classification::Zoom_Front_Ring_Button
                                                 << "image_lens_zoom_btn";
        QTest::newRow("front ring, nothing") << 0x01 << 0 << 0
                                             << Classification::Zoom_Front_Ring_Nothing
                                             << "image_lens_zoom_nothing";
    }
    void lensPicture()
    {
        QFETCH(int, lensType);
        QFETCH(int, switchPositions);
        QFETCH(int, buttons);
        QFETCH(Classification, classification);
        QFETCH(QString, image);
        BasicInfoViewModel model;

        decode(model, BasicInfoBlockBuilder()
                          .lensType(lensType)
                          .customSwitchStateCount(switchPositions)
                          .customButtonCount(buttons)
                          .build());

        QCOMPARE(model.homeImageViewModel()->classification(), classification);
        QCOMPARE(model.homeImageViewModel()->lensImage(), image);
    }

    void frontRingButtonLensPicture()
    {
        BasicInfoViewModel model;
        // Front and back ring lenses share the picture name, so the name alone does not show which
        // ring was chosen. The ring's size and offset are therefore fixed here for a front ring
        // lens.
        decode(model, BasicInfoBlockBuilder().lensType(0x00).customButtonCount(2).build());
        const HomeImageViewModel &picture = *model.homeImageViewModel();
        QCOMPARE(picture.lensImage(), "image_lens_zoom_btn");
        QCOMPARE(QSizeF(picture.ringWidth(), picture.ringHeight()), QSizeF(48, 194));
        QCOMPARE(picture.ringOffset(), QSizeF(202, 3));
    }

    // Codes 0 to 31 are spread over bytes 48 to 51, lowest bit first. Code 22 is 2 * 8 + 6, hence
    // bit 6 of byte 50.
    void buttonFunctionSupport_data()
    {
        QTest::addColumn<QList<int>>("supported");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("expected");
        QTest::newRow("code 22 is bit 6 of byte 50") << QList<int>{22} << 22 << true;
        QTest::newRow("code 0 is bit 0 of byte 48") << QList<int>{0} << 0 << true;
        QTest::newRow("code 31 is bit 7 of byte 51") << QList<int>{31} << 31 << true;
        // Sets the bits on both sides of 22 but not 22 itself, which catches a position that is
        // off by one.
        QTest::newRow("neighbouring bit") << QList<int>{21, 23} << 22 << false;
        // Code 32 would fall into the byte after the four, so it must be refused whatever is
        // stored there. The same goes for -1 in the next row.
        QTest::newRow("code 32 never") << QList<int>{32} << 32 << false;
        QTest::newRow("negative code") << QList<int>{0} << -1 << false;
    }
    void buttonFunctionSupport()
    {
        QFETCH(QList<int>, supported);
        QFETCH(int, code);
        QFETCH(bool, expected);
        BasicInfoViewModel model;
        decode(model, BasicInfoBlockBuilder().supportedButtonFunctions(supported).build());
        QCOMPARE(model.isButtonFunctionSupported(code), expected);
    }

    // The items do not follow the bits all the way: 0x20 is item 5, but 0x80 is item 6, because
    // bit 6 belongs to no item. The start menu is HOME as soon as there is something to set, and
    // FIRMWARE_INFO otherwise.
    void settingSupport_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<bool>("visibleSetting");
        QTest::addColumn<QList<bool>>("items");
        QTest::addColumn<bool>("afCustomizeVisible");
        QTest::addColumn<MenuId>("initialMenu");
        const QList<bool> none(7, false);
        QTest::newRow("AF fine adjustment, setting absent")
            << 0x80 << false << QList<bool>{false, false, false, false, false, false, true}
            << false << MenuId::FIRMWARE_INFO;
        // Differs from the row above only in the owner's setting. Fine adjustment alone leads to
        // HOME only when that setting is stored too; the support bit by itself is not enough.
        QTest::newRow("AF fine adjustment, setting stored")
            << 0x80 << true << QList<bool>{false, false, false, false, false, false, true}
            << true << MenuId::HOME;
        QTest::newRow("bit 6 is no item") << 0x40 << true << none << false
                                          << MenuId::FIRMWARE_INFO;
        QTest::newRow("setting alone shows nothing") << 0x00 << true << none << false
                                                     << MenuId::FIRMWARE_INFO;
        QTest::newRow("custom button") << 0x01 << false
                                       << QList<bool>{true, false, false, false, false, false, false}
                                       << false << MenuId::HOME;
        QTest::newRow("ring angle") << 0x20 << false
                                    << QList<bool>{false, false, false, false, false, true, false}
                                    << false << MenuId::HOME;
        // AF customizing stays hidden since the setting is absent, yet the menu is HOME because
        // the other items are enough.
        QTest::newRow("every item") << 0xFF << false << QList<bool>{true, true, true, true, true,
                                                                    true, true}
                                    << false << MenuId::HOME;
    }
    void settingSupport()
    {
        QFETCH(int, bits);
        QFETCH(bool, visibleSetting);
        QFETCH(QList<bool>, items);
        QFETCH(bool, afCustomizeVisible);
        QFETCH(MenuId, initialMenu);
        RecordingOwner owner;
        owner.visible = visibleSetting;
        BasicInfoViewModel model;
        model.setOwner(&owner);
        // Fills the second support byte with ones, so that reading it in place of the first would
        // make unsupported items appear.
        decode(model, BasicInfoBlockBuilder().lensSettingSupport(0, bits).lensSettingSupport(1, 0xFF)
                          .build());

        for (int item = 0; item < items.size(); ++item)
            QCOMPARE(model.isLensSettingSupported(item), items[item]);
        // Item 7 lies past the last one and must be refused even in the rows where bit 7 is set.
        QCOMPARE(model.isLensSettingSupported(7), false);
        QCOMPARE(model.isAFCustomizeVisible(), afCustomizeVisible);
        QCOMPARE(model.initialMenu(), initialMenu);
    }

    // One byte short of 256 and one byte over: the size has to match exactly, so a longer block is
    // not simply read up to its 256th byte.
    void blockOfAnotherSizeChangesNothing_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("255 bytes") << 255;
        QTest::newRow("257 bytes") << 257;
    }
    void blockOfAnotherSizeChangesNothing()
    {
        QFETCH(int, size);
        RecordingOwner owner;
        BasicInfoViewModel model;
        model.setOwner(&owner);
        decode(model, BasicInfoBlockBuilder()
                          .lensType(0x02)
                          .modelName("FIRST")
                          .mount(2)
                          .firmwareVersion(1, 2)
                          .afLimitTable({0, 5, 255})
                          .lensSettingSupport(0, 0x01)
                          .build());
        // The first block differs from the second in every field set in both, so any value taken
        // from the rejected block would show up against these snapshots.
        const QVariantList before = publishedValues(model);
        const QVariantList pictureBefore = publishedValues(*model.homeImageViewModel());
        // Drops what the accepted block caused, so that anything recorded from here on must come
        // from the rejected one.
        owner.footerMessages.clear();
        owner.requests.clear();

        const QByteArray other = BasicInfoBlockBuilder()
                                     .lensType(0x04)
                                     .modelName("SECOND")
                                     .mount(1)
                                     .firmwareVersion(3, 4)
                                     .afLimitTable({7})
                                     .build();
        // The true allows cutting as well as filling, so the same call yields 255 or 257 bytes.
        decode(model, other.leftJustified(size, '\0', true));

        // The bytes themselves are stored whatever their size; it is the decoding that refuses
        // them. After such a block, rom() and the published values therefore describe different
        // lenses.
        QCOMPARE(model.rom().size(), size);
        QCOMPARE(publishedValues(model), before);
        QCOMPARE(publishedValues(*model.homeImageViewModel()), pictureBefore);
        QCOMPARE(model.initialMenu(), MenuId::HOME);
        QVERIFY(owner.footerMessages.isEmpty());
        QVERIFY(owner.requests.isEmpty());
    }

    // The lens reports minor 0 in each row, and only displayed versions are compared: 01.05 on the
    // server is not new to a lens at 01.00, since both show "01". Any difference counts, so 02 is
    // new to a lens at 03. Two dashes mean no file, which is never new, and a failed check ignores
    // the versions passed with it and writes the footer text.
    void lensInformation_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("fileVersion");
        QTest::addColumn<QString>("fileDisplayVersion");
        QTest::addColumn<QString>("newVersion");
        QTest::addColumn<QString>("displayNewVersion");
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<QString>("footer");
        QTest::newRow("newer") << 0x01 << true << "02.00" << "02" << "02.00" << "02" << true
                               << QString();
        QTest::newRow("the same") << 0x01 << true << "01.05" << "01" << "01.05" << "01" << false
                                  << QString();
        QTest::newRow("older counts too") << 0x03 << true << "02.00" << "02" << "02.00" << "02"
                                          << true << QString();
        QTest::newRow("no file on the server") << 0x01 << true << "--" << "--" << "--" << "--"
                                               << false << QString();
        QTest::newRow("failure") << 0x01 << false << "02.00" << "02" << "--" << "--" << false
                                 << text("Footer_FWCheckError");
    }
    void lensInformation()
    {
        QFETCH(int, major);
        QFETCH(bool, success);
        QFETCH(QString, fileVersion);
        QFETCH(QString, fileDisplayVersion);
        QFETCH(QString, newVersion);
        QFETCH(QString, displayNewVersion);
        QFETCH(bool, isNew);
        QFETCH(QString, footer);
        RecordingOwner owner;
        BasicInfoViewModel model;
        model.setOwner(&owner);
        decode(model, BasicInfoBlockBuilder().modelName("VL50").firmwareVersion(major, 0).build());
        QCOMPARE(owner.requests.size(), 1);

        // The reader answers on a thread of its own.
        std::thread reader(owner.requests.first().completion, success, fileVersion,
                           fileDisplayVersion);
        reader.join();
        // The answer has already been given, but only the message from the decode is there. The
        // completion must not touch the owner from the reader's thread; it leaves the rest to the
        // event queue, which QTRY_COMPARE then runs.
        QCOMPARE(owner.footerMessages.size(), 1);
        QTRY_COMPARE(owner.footerMessages.size(), 2);

        QCOMPARE(owner.footerMessages.last(), footer);
        // The thread that called the completion was another one, so this shows that the answer was
        // carried over to the thread the model lives on.
        QCOMPARE(owner.footerThreads.last(), QThread::currentThread());
        QCOMPARE(model.newVersion(), newVersion);
        QCOMPARE(model.displayNewVersion(), displayNewVersion);
        QCOMPARE(model.is_new(), isNew);
    }

    void answerForAnEarlierLensIsDropped()
    {
        RecordingOwner owner;
        BasicInfoViewModel model;
        model.setOwner(&owner);
        decode(model, BasicInfoBlockBuilder().modelName("FIRST").firmwareVersion(1, 0).build());
        decode(model, BasicInfoBlockBuilder().modelName("SECOND").firmwareVersion(1, 0).build());
        QCOMPARE(owner.requests.size(), 2);
        // Created after both decodes, so it counts only the changes that the answers bring about.
        QSignalSpy newVersion(&model, &BasicInfoViewModel::newVersionChanged);

        // Both answers are given before any event runs, with the outdated one first. If it were
        // accepted, 09.00 would be published for a moment and the count below would be 2.
        owner.requests[0].completion(true, "09.00", "09");
        owner.requests[1].completion(true, "01.00", "01");

        QVERIFY(newVersion.wait());
        QCOMPARE(model.newVersion(), "01.00");
        QCOMPARE(model.is_new(), false);
        QCOMPARE(newVersion.count(), 1);
    }

    // Once forgotten, the version stays unknown: an answer about the lens before changes nothing.
    void forgottenVersionIsNotBroughtBackByALateAnswer()
    {
        RecordingOwner owner;
        BasicInfoViewModel model;
        model.setOwner(&owner);
        decode(model, BasicInfoBlockBuilder().modelName("FIRST").firmwareVersion(1, 0).build());
        owner.requests[0].completion(true, "02.00", "02");
        // The first answer has to arrive before the next decode; otherwise it would be dropped as
        // outdated and there would be no version to forget.
        QTRY_VERIFY(model.is_new());
        decode(model, BasicInfoBlockBuilder().modelName("FIRST").firmwareVersion(1, 0).build());

        // The second decode has left a request open for the same lens. Forgetting must cancel that
        // one too, so comparing model names would not be enough to recognise the late answer.
        model.forgetNewVersion();
        QCOMPARE(model.newVersion(), "--");
        QCOMPARE(model.displayNewVersion(), "--");
        QVERIFY(!model.is_new());
        owner.requests[1].completion(true, "02.00", "02");
        QCoreApplication::processEvents(); // the answer is handed on through the event queue
        QCOMPARE(model.newVersion(), "--");
        QVERIFY(!model.is_new());
    }
};

// Creates a QCoreApplication, which the queued answers need for their event loop, but no GUI
// application, so the tests run without a display.
QTEST_GUILESS_MAIN(TestBasicInfoViewModel)
#include "tst_basicinfoviewmodel.moc"
