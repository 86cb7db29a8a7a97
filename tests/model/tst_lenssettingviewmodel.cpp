/*
 * Checks how LensSettingViewModel turns a stored settings image into property values held within
 * the limits of the attached lens. A load test builds a basic information block, has LensOwner
 * decode it, attaches that owner with setOwner, passes an image to setE2P and calls applyE2P,
 * which does the loading; the properties are then read back. A model with no owner, or with an
 * image that is too short, keeps its starting values. Other tests call the digit, index and label
 * helpers directly, some of which also depend on the owner's limits. Models and owners are local
 * to a test, while the localized texts are installed once at the start.
 */
#include "BasicInfoBlockBuilder.h"
#include "BasicInfoViewModel.h"
#include "DiagnosticCapture.h"
#include "LensSettingViewModel.h"
#include "LocalizedText.h"
#include "SettingsImageBuilder.h"

#include <QSignalSpy>
#include <QTest>

using FocusTimeDigits = LensSettingViewModel::FocusTimeDigits;

namespace {

// Stands in for the application model: a decoded lens and the write lock.
class LensOwner final : public LensSettingOwner
{
public:
    // An empty block skips decoding and leaves basic as constructed, which is how the "table never
    // decoded" row gets a lens without an AF-limit table.
    explicit LensOwner(const QByteArray &block = {})
    {
        if (block.isEmpty())
            return;
        // The block has to be set first: updateBasicInfo takes no argument and decodes what basic
        // already holds.
        basic.setRom(block);
        basic.updateBasicInfo();
    }
    const BasicInfoViewModel &basicInfo() const override { return basic; }
    bool lock() const override { return locked; }
    void setLock(bool on) override { locked = on; }
    MessageViewModel *message() const override { return nullptr; }
    void endConnectionAfterReadError(const QByteArray &) override {}
    LensPresence &lensPresence() override { return presence; }

    // Public so that a test can change the owner's state directly, as the write-lock test does
    // with locked before it loads.
    BasicInfoViewModel basic;
    bool locked = false;
    LensPresence presence;
};

// A lens with an eight-entry AF-limit table, ring angles 0 to 3, AF fine adjustment ±10, focus
// speeds 0 to 6 and focus times up to 25.9 s.
QByteArray typicalLens()
{
    // The expected values in the tables below follow from these limits. Eight table entries make 7
    // the highest AF-limit index, and a longest focus time of 250 gives 250 / 10 = 25 as the
    // highest tens value. Changing a limit here means working those rows out again.
    return BasicInfoBlockBuilder()
        .ringAngleLimits(0, 3)
        .pintoLimit(10)
        .focusSpeedLimit(6)
        .longestFocusTime(250)
        .afLimitTable({0, 3, 5, 10, 20, 30, 50, 255})
        .build();
}

QString text(const QString &key)
{
    return LocalizedText::text(key);
}

} // namespace

// Lets a FocusTimeDigits travel inside a QVariant, which is how addColumn, newRow and QFETCH carry
// table values. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(FocusTimeDigits)

namespace QTest {
// QCOMPARE calls this to print both values when they differ. The specialization must come before
// the first comparison of this type, otherwise the generic template would already be in use.
template <>
char *toString(const FocusTimeDigits &digits)
{
    // Qt Test frees the returned string with delete[], which matches the new[] inside qstrdup.
    // Each part is printed as a full number because tens can exceed 9: {25, 9, 9} becomes "25, 9,
    // 9".
    return qstrdup(QByteArray::number(digits.tens) + ", " + QByteArray::number(digits.units) + ", "
                   + QByteArray::number(digits.tenths));
}
} // namespace QTest

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table for
// the slot of the same name without the suffix, which then runs once per row, so the two names
// must change together.
class TestLensSettingViewModel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Runs before the other slots. A failure here stops the whole run, since the label tests
        // compare against these texts.
        QVERIFY(LocalizedText::install());
    }

    void focusSpeedLabelsHaveTexts()
    {
        const LensSettingViewModel model;
        QCOMPARE(model.focus_speed_labels().size(), 8);
        for (int k = 0; k < 8; ++k) {
            const QString key = QStringLiteral("ButtonSelect_Speed%1").arg(k);
            // A text equal to its own key counts as missing, so a label without a translation
            // fails here with the key as the message.
            QVERIFY2(text(key) != key, qPrintable(key));
            QCOMPARE(model.focus_speed_labels()[k], text(key));
        }
    }

    void valuesBeforeTheFirstLoad()
    {
        const LensSettingViewModel model;
        QCOMPARE(model.communication(), false);
        // The load tests that expect a refusal compare against this same list, so a new default
        // has to be changed there too. The extra parentheses keep the commas inside the braces
        // from splitting the macro's arguments.
        QCOMPARE(model.bt_func(), (QList<int>{5, 5, 8, 9}));
        QCOMPARE(model.speed(), (QList<double>{0, 1, 2, 3}));
        QCOMPARE(model.focusSec2(), (QList<int>{0, 1, 2, 3}));
        QCOMPARE(model.focusSec1(), (QList<int>{0, 1, 2, 3}));
        QCOMPARE(model.focusSec0(), (QList<int>{0, 1, 2, 3}));
        QCOMPARE(model.aflim_pos(),
                 (QList<QList<int>>{{0, 9}, {0, 3}, {4, 9}, {0, 3}, {0, 3}, {0, 3}}));
        QCOMPARE(model.ring_angle_modify_now(), false);
    }

    void loadedSetting_data()
    {
        using S = SettingsImageBuilder;
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("expected");
        const QByteArray lens = typicalLens();
        // No limit applies to this property: 200 comes back as 200. The same holds for direction,
        // where 5 is kept, and for the switch and button functions further down.
        QTest::newRow("ring function as stored") << lens << S().ringFunction(200).build()
                                                 << QByteArray("ring_function") << QVariant(200);
        QTest::newRow("direction as stored") << lens << S().direction(5).build()
                                             << QByteArray("direction") << QVariant(5);
        // Following the camera is not a separate stored value; it is true exactly when direction
        // is 2.
        QTest::newRow("follow the camera") << lens << S().direction(2).build()
                                           << QByteArray("direction_follow_camera")
                                           << QVariant(true);
        QTest::newRow("ring response") << lens << S().ringResponse(1).build()
                                       << QByteArray("ring_response") << QVariant(1);
        QTest::newRow("ring angle in range") << lens << S().ringAngle(2).build()
                                             << QByteArray("ring_angle") << QVariant(2.0);
        // The stored byte is read as signed, so 0xFF is -1, not 255. Read as unsigned it would be
        // clamped to the upper bound 3 instead of the lower bound 0.
        QTest::newRow("ring angle 0xFF is -1, clamped to 0") << lens << S().ringAngle(-1).build()
                                                             << QByteArray("ring_angle")
                                                             << QVariant(0.0);
        const QByteArray angles1to3 = BasicInfoBlockBuilder().ringAngleLimits(1, 3).build();
        QTest::newRow("ring angle above the range: upper bound")
            << angles1to3 << S().ringAngle(5).build() << QByteArray("ring_angle") << QVariant(3.0);
        QTest::newRow("ring angle below the range: lower bound")
            << angles1to3 << S().ringAngle(0).build() << QByteArray("ring_angle") << QVariant(1.0);
        QTest::newRow("ring angle below a range above 0: lower bound")
            << BasicInfoBlockBuilder().ringAngleLimits(2, 3).build() << S().ringAngle(1).build()
            << QByteArray("ring_angle") << QVariant(2.0);
        // With a minimum of 3 and a maximum of 1 the lower bound must be applied last: 0 is under
        // the maximum, then raised to 3. The other order would end at 1.
        QTest::newRow("ring angle, min above max: the min")
            << BasicInfoBlockBuilder().ringAngleLimits(3, 1).build() << S().ringAngle(0).build()
            << QByteArray("ring_angle") << QVariant(3.0);
        QTest::newRow("pinto signed") << lens << S().pinto(-3).build() << QByteArray("pinto")
                                      << QVariant(-3.0);
        // 0x85 is 133 unsigned and 133 - 256 = -123 signed, so the limit of 10 brings it to -10
        // and not to +10.
        QTest::newRow("pinto 0x85 clamped to -10") << lens << S().pinto(-123).build()
                                                   << QByteArray("pinto") << QVariant(-10.0);
        // A lens limit of 0 still leaves a range of -1 to 1, so a stored 5 ends at 1.
        QTest::newRow("pinto, limit 0 taken as 1")
            << BasicInfoBlockBuilder().pintoLimit(0).build() << S().pinto(5).build()
            << QByteArray("pinto") << QVariant(1.0);
        QTest::newRow("switch function as stored") << lens << S().swFunc(34).build()
                                                   << QByteArray("sw_func") << QVariant(34);
        QTest::newRow("button functions as stored")
            << lens
            << S().buttonFunction(0, 1).buttonFunction(1, 13).buttonFunction(2, 22)
                   .buttonFunction(3, 200).build()
            << QByteArray("bt_func") << QVariant::fromValue(QList<int>{1, 13, 22, 200});
        // Each of the four speeds is clamped on its own: only the 9 exceeds the limit and becomes
        // 6.
        QTest::newRow("focus speeds, clamped to 6")
            << lens << S().speed(0, 0).speed(1, 3).speed(2, 6).speed(3, 9).build()
            << QByteArray("speed") << QVariant::fromValue(QList<double>{0, 3, 6, 6});
        // The builder takes preset, near index, far index. Both indices are limited to 7, the last
        // table entry: preset 0 turns {3, 9} into {3, 7}, and preset 4 turns {15, 15} into {7, 7}.
        QTest::newRow("AF-limit presets, far index limited to the table")
            << lens
            << S().afLimitPreset(0, 3, 9).afLimitPreset(1, 1, 2).afLimitPreset(2, 0, 7)
                   .afLimitPreset(3, 2, 5).afLimitPreset(4, 15, 15).afLimitPreset(5, 4, 6).build()
            << QByteArray("aflim_pos")
            << QVariant::fromValue(
                   QList<QList<int>>{{3, 7}, {1, 2}, {0, 7}, {2, 5}, {7, 7}, {4, 6}});
        // Each property lists one digit place for the four focus times, so this row and the next
        // two load the same image. 123 splits into 1, 2, 3 and 5 into 0, 0, 5. 10000 is over the
        // limit and becomes 25, 9, 9, while the fourth time is not set and stays 0.
        QTest::newRow("focus time tens digits")
            << lens << S().focusTime(0, 123).focusTime(1, 5).focusTime(2, 10000).build()
            << QByteArray("focusSec2") << QVariant::fromValue(QList<int>{1, 0, 25, 0});
        QTest::newRow("focus time units digits")
            << lens << S().focusTime(0, 123).focusTime(1, 5).focusTime(2, 10000).build()
            << QByteArray("focusSec1") << QVariant::fromValue(QList<int>{2, 0, 9, 0});
        QTest::newRow("focus time tenths digits")
            << lens << S().focusTime(0, 123).focusTime(1, 5).focusTime(2, 10000).build()
            << QByteArray("focusSec0") << QVariant::fromValue(QList<int>{3, 5, 9, 0});
    }
    void loadedSetting()
    {
        QFETCH(QByteArray, block);
        QFETCH(QByteArray, image);
        QFETCH(QByteArray, property);
        QFETCH(QVariant, expected);
        // Declared before the model so that it is destroyed after it; the model works with the
        // owner through the pointer given to setOwner.
        LensOwner owner(block);
        LensSettingViewModel model;
        model.setOwner(&owner);
        model.setE2P(image);

        model.applyE2P();

        // The property is looked up by its name in the table. A misspelt name yields an invalid
        // QVariant, so the row fails instead of passing unnoticed.
        QCOMPARE(model.property(property.constData()), expected);
        QCOMPARE(model.communication(), true);
    }

    void loadKeepsTheStoredValuesToGoBackTo()
    {
        LensOwner owner(typicalLens());
        LensSettingViewModel model;
        model.setOwner(&owner);
        model.setE2P(SettingsImageBuilder()
                         .ringAngle(-1)
                         .pinto(-123)
                         .speed(0, 9)
                         .speed(1, 2)
                         .focusTime(3, 123)
                         .build());

        model.applyE2P();

        QCOMPARE(model.ring_angle(), 0.0);
        // The old value is what the image held before clamping, so the shown 0 and the remembered
        // -1 differ. Going back therefore restores the stored setting, even one outside the lens's
        // range.
        QCOMPARE(model.ring_angle_oldValue(), -1.0);
        QCOMPARE(model.pinto(), -10.0);
        QCOMPARE(model.pinto_oldValue(), -123.0);
        QCOMPARE(model.speed_oldValue(), (QList<double>{9, 2, 0, 0}));
        QCOMPARE(model.focusSec2_oldValue(), (QList<int>{0, 0, 0, 1}));
        QCOMPARE(model.focusSec1_oldValue(), (QList<int>{0, 0, 0, 2}));
        QCOMPARE(model.focusSec0_oldValue(), (QList<int>{0, 0, 0, 3}));
        // A load with the lock off leaves these flags set, including those of values that needed
        // no clamping, such as the focus times.
        QVERIFY(model.ring_angle_modify_now());
        QVERIFY(model.pinto_modify_now());
        QVERIFY(model.speed_modify_now());
        QVERIFY(model.focusSec2_modify_now());
        QVERIFY(model.focusSec1_modify_now());
        QVERIFY(model.focusSec0_modify_now());
    }

    void noEditIsTrackedWhileAWriteIsOutstanding()
    {
        LensOwner owner(typicalLens());
        // Must be set before applyE2P, because the load consults the lock when it decides whether
        // to set the edit flags. The values themselves are still loaded, as the ring angle of 2
        // shows.
        owner.locked = true;
        LensSettingViewModel model;
        model.setOwner(&owner);
        model.setE2P(SettingsImageBuilder().ringAngle(2).speed(0, 4).build());

        model.applyE2P();

        QCOMPARE(model.ring_angle(), 2.0);
        QVERIFY(!model.ring_angle_modify_now());
        QVERIFY(!model.pinto_modify_now());
        QVERIFY(!model.speed_modify_now());
        QVERIFY(!model.focusSec2_modify_now());
    }

    void loadPrintsTheSwitchFunction()
    {
        LensOwner owner(typicalLens());
        LensSettingViewModel model;
        model.setOwner(&owner);
        model.setE2P(SettingsImageBuilder().swFunc(34).build());
        // Created just before the load, so it collects what applyE2P prints. The list is compared
        // as a whole: an extra diagnostic line during the load would fail the test as well.
        const DiagnosticCapture capture;

        model.applyE2P();

        QCOMPARE(capture.lines(), QStringList{"34"});
    }

    void imageTooShortLoadsNothing_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("256 bytes") << 256 << false;
        // One byte below the smallest accepted size; together with the next row it pins the limit
        // at 296 bytes.
        QTest::newRow("295 bytes") << 295 << false;
        QTest::newRow("296 bytes") << 296 << true;
    }
    void imageTooShortLoadsNothing()
    {
        QFETCH(int, size);
        QFETCH(bool, loaded);
        LensOwner owner(typicalLens());
        LensSettingViewModel model;
        model.setOwner(&owner);
        // Connected before the load, since a spy records only signals emitted after its creation.
        // A refused image must emit nothing, not merely leave the values alone.
        QSignalSpy buttonFunctions(&model, &LensSettingViewModel::bt_funcChanged);
        model.setE2P(SettingsImageBuilder().buttonFunction(0, 1).build().left(size));

        model.applyE2P();

        QCOMPARE(model.communication(), loaded);
        QCOMPARE(buttonFunctions.isEmpty(), !loaded);
        // A loaded image gives 1 for the button set above and 0 for the three left unset; a
        // refused one leaves the starting values.
        const QList<int> expected = loaded ? QList<int>{1, 0, 0, 0} : QList<int>{5, 5, 8, 9};
        QCOMPARE(model.bt_func(), expected);
    }

    void modelWithoutOwnerLoadsNothing()
    {
        LensSettingViewModel model;
        // This image is long enough to load, so the absent owner is what stops it.
        model.setE2P(SettingsImageBuilder().buttonFunction(0, 1).build());
        model.applyE2P();
        QCOMPARE(model.communication(), false);
        QCOMPARE(model.bt_func(), (QList<int>{5, 5, 8, 9}));
    }

    void focusTimeDigits_data()
    {
        QTest::addColumn<int>("longestFocusTime");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<FocusTimeDigits>("digits");
        // The time arrives as two bytes, low byte first: 0x7B + 256 * 0x00 = 123. The last digit
        // is tenths, the one before it units, and the rest is tens.
        QTest::newRow("123") << 250 << 0x7B << 0x00 << FocusTimeDigits{1, 2, 3};
        // 0x2C + 256 * 0x01 = 300 would have 30 tens, but a longest time of 20 allows 20 / 10 = 2.
        // When tens is cut, units and tenths both become 9, giving the largest time under that
        // limit.
        QTest::newRow("300 beyond 2x s") << 20 << 0x2C << 0x01 << FocusTimeDigits{2, 9, 9};
        QTest::newRow("10000 beyond 25x s") << 250 << 0x10 << 0x27 << FocusTimeDigits{25, 9, 9};
        // 500 has exactly the 5 tens that 50 / 10 allows, so its digits stay. Only the tens count
        // against the limit; 599 in the next row also passes unchanged.
        QTest::newRow("500 within 5x s") << 50 << 0xF4 << 0x01 << FocusTimeDigits{5, 0, 0};
        QTest::newRow("599 within 5x s") << 59 << 0x57 << 0x02 << FocusTimeDigits{5, 9, 9};
        QTest::newRow("100 beyond 0x s") << 9 << 0x64 << 0x00 << FocusTimeDigits{0, 9, 9};
    }
    void focusTimeDigits()
    {
        QFETCH(int, longestFocusTime);
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(FocusTimeDigits, digits);
        LensOwner owner(BasicInfoBlockBuilder().longestFocusTime(longestFocusTime).build());
        LensSettingViewModel model;
        model.setOwner(&owner);
        QCOMPARE(model.focusTimeDigits(low, high), digits);
    }

    void afLimitIndices_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<int>("preset");
        QTest::addColumn<int>("nearIndex");
        QTest::addColumn<int>("farIndex");
        const QByteArray eightEntries = typicalLens();
        // A preset byte packs two indices: the low four bits are the near one and the high four
        // bits the far one. 0x93 gives near 3 and far 9, and the far index is cut to 7.
        QTest::newRow("far 9 limited to 7") << eightEntries << 0x93 << 3 << 7;
        QTest::newRow("both within") << eightEntries << 0x21 << 1 << 2;
        QTest::newRow("near limited too") << eightEntries << 0x0F << 7 << 0;
        QTest::newRow("one entry") << BasicInfoBlockBuilder().afLimitTable({5}).build() << 0xFF
                                   << 0 << 0;
        // With no table there is no last entry to limit to, and both indices must come out as 0
        // rather than negative.
        QTest::newRow("table never decoded") << QByteArray() << 0x93 << 0 << 0;
    }
    void afLimitIndices()
    {
        QFETCH(QByteArray, block);
        QFETCH(int, preset);
        QFETCH(int, nearIndex);
        QFETCH(int, farIndex);
        LensOwner owner(block);
        LensSettingViewModel model;
        model.setOwner(&owner);
        QCOMPARE(model.aflimNear(preset), nearIndex);
        QCOMPARE(model.aflimFar(preset), farIndex);
    }

    void focusSpeedLabel_data()
    {
        QTest::addColumn<int>("speedLimit");
        QTest::addColumn<int>("storedSpeed");
        QTest::addColumn<QString>("key");
        QTest::newRow("0") << 6 << 0 << "ButtonSelect_Speed0";
        QTest::newRow("9 clamped to 6") << 6 << 9 << "ButtonSelect_Speed6";
        QTest::newRow("7") << 12 << 7 << "ButtonSelect_Speed7";
        // The speed and its label have separate limits. A lens limit of 12 lets the stored 12
        // through, but there are eight labels, so the label index stops at 7.
        QTest::newRow("12 shows the last label") << 12 << 12 << "ButtonSelect_Speed7";
    }
    void focusSpeedLabel()
    {
        QFETCH(int, speedLimit);
        QFETCH(int, storedSpeed);
        QFETCH(QString, key);
        LensOwner owner(BasicInfoBlockBuilder().focusSpeedLimit(speedLimit).build());
        LensSettingViewModel model;
        model.setOwner(&owner);
        model.setE2P(SettingsImageBuilder().speed(2, storedSpeed).build());
        model.applyE2P();

        QCOMPARE(model.focusSpeedLabel(2), text(key));
        // There are four speeds, so index 4 is one past the end and must give an empty string
        // instead of reading outside the list.
        QCOMPARE(model.focusSpeedLabel(4), QString());
    }

    void focusTimeLabel_data()
    {
        QTest::addColumn<int>("tens");
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("tenths");
        QTest::addColumn<QString>("label");
        QTest::newRow("12.3") << 1 << 2 << 3 << "12.3 [s]";
        // A tens digit of 0 is dropped, giving "0.5" rather than "00.5", while the tenths are
        // shown even when 0, as in "25.0".
        QTest::newRow("0.5") << 0 << 0 << 5 << "0.5 [s]";
        QTest::newRow("25.0") << 2 << 5 << 0 << "25.0 [s]";
    }
    void focusTimeLabel()
    {
        QFETCH(int, tens);
        QFETCH(int, units);
        QFETCH(int, tenths);
        QFETCH(QString, label);
        // The leading :: is needed because this slot has the same name and would otherwise hide
        // the free function.
        QCOMPARE(::focusTimeLabel(tens, units, tenths), label);
    }

    void directionFollowCamera_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("follow");
        QTest::addColumn<int>("result");
        // Switching follow off writes 0 whatever the direction was, so reverse (1) is lost even
        // though follow was already off.
        QTest::newRow("off from reverse gives default") << 1 << false << 0;
        QTest::newRow("off from follow gives default") << 2 << false << 0;
        QTest::newRow("on from reverse") << 1 << true << 2;
        QTest::newRow("on from default") << 0 << true << 2;
    }
    void directionFollowCamera()
    {
        QFETCH(int, direction);
        QFETCH(bool, follow);
        QFETCH(int, result);
        LensSettingViewModel model;
        model.setDirection(direction);
        QCOMPARE(model.direction_follow_camera(), direction == 2);

        // Goes through the property system to test the write accessor. setProperty returns false
        // when the class declares no such property, so a renamed property fails here.
        QVERIFY(model.setProperty("direction_follow_camera", follow));

        QCOMPARE(model.direction(), result);
        QCOMPARE(model.direction_follow_camera(), follow);
    }

    void incrementFocusSec2_data()
    {
        QTest::addColumn<int>("longestFocusTime");
        QTest::addColumn<int>("digit");
        QTest::addColumn<int>("result");
        // The highest tens digit is the longest time divided by 10, here 9 / 10 = 0, so the digit
        // cannot move.
        QTest::newRow("longest 0x s: never raised") << 9 << 0 << 0;
        QTest::newRow("below the longest") << 30 << 2 << 3;
        QTest::newRow("at the longest") << 30 << 3 << 3;
        QTest::newRow("longest 25: 8 to 9") << 250 << 8 << 9;
        // 250 / 10 = 25 would allow more, but stepping also stops at 9. A loaded time can still
        // show 25 as its tens value, as the load tests expect.
        QTest::newRow("longest 25: stops at 9") << 250 << 9 << 9;
    }
    void incrementFocusSec2()
    {
        QFETCH(int, longestFocusTime);
        QFETCH(int, digit);
        QFETCH(int, result);
        LensOwner owner(BasicInfoBlockBuilder().longestFocusTime(longestFocusTime).build());
        LensSettingViewModel model;
        model.setOwner(&owner);
        QCOMPARE(model.incrementFocusSec2(digit), result);
    }
};

// Provides a main() with a QCoreApplication, so the tests run without a display. The .moc include
// after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestLensSettingViewModel)
#include "tst_lenssettingviewmodel.moc"
