/*
 * Checks the texts, labels and availability that ButtonItemModel, RingItemModel and
 * AdjustItemModel give for a lens, and the functions that build their enumerations from integers.
 * Most tests build a lens information block, decode it into a BasicInfoViewModel and ask a model
 * that holds a reference to it, so the model's answers depend on the mount and the support bits in
 * that block. Expected texts are looked up by key through LocalizedText, which initTestCase()
 * installs before any data function runs. Some tests make the model before decoding and others
 * after it, and both orders have to work.
 */
#include "AdjustFunc.h"
#include "AdjustItemModel.h"
#include "BasicInfoBlockBuilder.h"
#include "BasicInfoViewModel.h"
#include "ButtonFunc.h"
#include "ButtonItemModel.h"
#include "FunctionType.h"
#include "LocalizedText.h"
#include "PopupId.h"
#include "RingFunc.h"
#include "RingItemModel.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <functional>
#include <map>

using MountTypes::MountType;

namespace {

// Shortens the lookup for expected values. Data functions call it while they build their rows, so
// it relies on LocalizedText being installed by then.
QString text(const char *key)
{
    return LocalizedText::text(key);
}

// The basic information of a lens for `mount` that supports the button functions `functions`
// and the setting items whose bits `settingItems` sets in its first support byte.
void decode(BasicInfoViewModel &info, MountType mount, const QList<int> &functions = {},
            quint8 settingItems = 0)
{
    // The block carries just the mount, the button functions and one support byte; the first
    // argument of lensSettingSupport() picks byte 0. With the default arguments no button function
    // and no setting item is supported.
    info.setRom(BasicInfoBlockBuilder()
                    .mount(quint8(mount))
                    .supportedButtonFunctions(functions)
                    .lensSettingSupport(0, settingItems)
                    .build());
    // Has to come after setRom(), so that it works on the block just set. Calling decode() again
    // on the same object stands for connecting another lens.
    info.updateBasicInfo();
}

// Gives chosen keys chosen texts, ahead of the English ones, while it lives.
class TextOverride : public QTranslator
{
public:
    // Inside the initialiser's parentheses `texts` is the parameter, outside them the member. The
    // map is filled before the body installs the translator, so a lookup can use it at once. Qt
    // asks the translator installed last first, which puts these texts ahead.
    explicit TextOverride(std::map<QString, QString> texts) : texts(std::move(texts))
    {
        QCoreApplication::installTranslator(this);
    }
    // The body runs before the members are destroyed, so Qt stops asking this translator while its
    // map still exists.
    ~TextOverride() override { QCoreApplication::removeTranslator(this); }

    // A QTranslator that has loaded no file reports itself empty, and installTranslator() then
    // treats the installation as having failed. This one has its texts in the map instead.
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        // Just the source text is compared, because the keys themselves serve as source texts;
        // context, disambiguation and plural count play no part.
        const auto found = texts.find(QString::fromUtf8(sourceText));
        // A null string tells Qt to go on to the next translator, so keys missing from the map
        // keep their English text. An empty but non-null string counts as a translation and ends
        // the search, which is how a text can be blanked.
        return found == texts.end() ? QString() : found->second;
    }

private:
    std::map<QString, QString> texts;
};

// The four codes share one label and one tooltip. Which of the tooltip's rows are filled depends
// on which of these codes the lens supports, not on the code asked about.
const QList<int> ALL_AF_LIMIT_OPERATIONS{3, 4, 6, 7};

// Builds an enumeration's case from an integer and gives its raw value back.
using RawBuilder = std::function<std::optional<int>(int)>;

} // namespace

// Lets QtTest hold a RawBuilder in a data column. The macro specialises a Qt template and
// therefore has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(RawBuilder)

class TestItemModels : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this before the other slots and their data functions, and runs none of them if
    // it fails. Without it the expected texts would be looked up with no English texts installed.
    void initTestCase() { QVERIFY(LocalizedText::install()); }

    // Makes one row per key and names the row after it, so a failure says which text is missing. A
    // key that is not in this list is not checked here.
    void everyKeyHasAnEnglishText_data()
    {
        QTest::addColumn<QString>("key");
        for (const char *key : {
                 "ButtonSelect_FunctionUnused",
                 "ButtonSelect_FunctionAfMfSwitch",
                 "ButtonSelect_FunctionAfLimitOnOff",
                 "ButtonSelect_FunctionAsign",
                 "ButtonSelect_FunctionFocusPreset",
                 "ButtonSelect_FunctionABFocus",
                 "ButtonSelect_FunctionMfMiSwitch",
                 "ButtonSelect_UnusedExplanation",
                 "ButtonSelect_AfMfSwitchExplanation",
                 "ButtonSelect_AfLimitOnOffExplanation",
                 "ButtonSelect_FocusPresetExplanation",
                 "ButtonSelect_ABFocusExplanation",
                 "ButtonSelect_MfMiSwitchExplanation",
                 "ButtonSelect_AsignExplanation",
                 "ButtonSelect_AsignExplanationForZ",
                 "ButtonSelect_FunctionProcedureSony",
                 "ButtonSelect_FunctionProcedureCANON",
                 "ButtonSelect_FunctionProcedureNIKON",
                 "ButtonSelect_FunctionProcedureFUJI",
                 "ButtonSelect_UnusedExplanationDescription",
                 "ButtonSelect_AfMfSwitchExplanationDescription",
                 "ButtonSelect_AfLimitOnOffExplanationDescription",
                 "ButtonSelect_FocusPresetExplanationDescription",
                 "ButtonSelect_ABFocusExplanationDescription",
                 "ButtonSelect_MfMiSwitchExplanationDescription",
                 "ButtonSelect_FocusPresetExplanationDescription1",
                 "ButtonSelect_FocusPresetExplanationDescription2",
                 "ButtonSelect_ABFocusExplanationDescription1",
                 "ButtonSelect_ABFocusExplanationDescription2",
                 "ButtonSelect_AfMfSwitchExplanationDescription1",
                 "ButtonSelect_AfMfSwitchExplanationDescription2",
                 "ButtonSelect_AfLimitOnOffExplanationDescription1",
                 "ButtonSelect_AfLimitOnOffExplanationDescription2",
                 "ButtonSelect_AfLimitOnOffExplanationDescription3",
                 "ButtonSelect_AfLimitOnOffExplanationDescription4",
                 "ButtonSelect_MfMiSwitchExplanationDescription1",
                 "ButtonSelect_MfMiSwitchExplanationDescription2",
                 "ButtonSelect_LabelClick",
                 "ButtonSelect_LabelLongClick",
                 "ButtonSelect_LabelWhilePress",
                 "ButtonSelect_LabelWhileRelease",
                 "ButtonSelect_LabelAFLimitClick",
                 "ButtonSelect_LabelAFLimitLongClick",
                 "Home_RingDirectionSetting",
                 "Home_RingResponseSetting",
                 "RingSetting_RingDirectionExplanation",
                 "RingSetting_RingDirectionExplanationForZ",
                 "RingSetting_RingResponseExplanation",
                 "RingSetting_RingDirectionDefault",
                 "RingSetting_RingDirectionReverse",
                 "RingSetting_RingResponseNonLinear",
                 "RingSetting_RingResponseLinear",
                 "RingSetting_RingDirectionExplanationDescription1",
                 "RingSetting_RingDirectionExplanationDescription2",
                 "RingSetting_RingDirectionExplanationDescription3",
                 "RingSetting_RingResponseExplanationDescription1",
                 "RingSetting_RingResponseExplanationDescription2",
                 "RingSetting_RingResponseExplanationDescription2_AngleNotSupport",
                 "Adjustment_AfRevision",
                 "Adjustment_AfRevisionExplanation",
                 "Adjustment_AfRevisionDescription",
                 "Adjustment_AFS_Sony",
                 "Adjustment_AFS_CANON",
                 "Adjustment_AFS_NIKON",
                 "Adjustment_AFS_FUJI",
             })
            QTest::newRow(key) << QString::fromLatin1(key);
    }
    void everyKeyHasAnEnglishText()
    {
        QFETCH(QString, key);
        const QString shown = LocalizedText::text(key);
        QVERIFY(!shown.isEmpty());
        // Qt returns the source text when no translator knows it, so a missing key comes back as
        // itself. The check for emptiness alone would let that pass.
        QVERIFY2(shown != key, "the key has no text");
    }

    // Building an enumeration from an integer.
    void enumerationFromRaw_data()
    {
        // The column holds a function, so one test body can check five enumerations of different
        // types.
        QTest::addColumn<RawBuilder>("build");
        QTest::addColumn<QList<int>>("cases");
        QTest::addColumn<int>("highest");

        // Turns a builder of some enumeration into a RawBuilder by converting the case it returns
        // to its integer value. For example, 12 passed to the ButtonFunc builder should come back
        // as 12, while 11 gives no case and becomes nullopt.
        const auto wrap = [](auto fromRaw) -> RawBuilder {
            return [fromRaw](int raw) -> std::optional<int> {
                const auto value = fromRaw(raw);
                return value ? std::optional(int(*value)) : std::nullopt;
            };
        };
        // The codes have gaps: 11, 14, 15 and 19 to 21 lie between valid cases and must be
        // refused. Going up to 30 also tries five values past the last case, 25.
        QTest::newRow("ButtonFunc")
            << wrap(ButtonFuncs::buttonFuncFromRaw)
            << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 16, 17, 18, 22, 23, 24, 25}
            << 30;
        // This row and the ones after it go two values past their last case; here 2 and 3 must be
        // refused.
        QTest::newRow("RingFunc") << wrap(RingFuncs::ringFuncFromRaw) << QList<int>{0, 1} << 3;
        QTest::newRow("AdjustFunc") << wrap(AdjustFuncs::adjustFuncFromRaw) << QList<int>{0} << 2;
        QTest::newRow("FunctionType")
            << wrap(FunctionTypes::functionTypeFromRaw) << QList<int>{0, 1, 2} << 4;
        QTest::newRow("PopupId")
            << wrap(PopupIds::popupIdFromRaw) << QList<int>{0, 1, 2, 3, 4} << 6;
    }
    void enumerationFromRaw()
    {
        QFETCH(RawBuilder, build);
        QFETCH(QList<int>, cases);
        QFETCH(int, highest);
        // Starting at -2 tries negative values as well. For RingFunc the loop runs from -2 to 3,
        // and just 0 and 1 may give a case.
        for (int raw = -2; raw <= highest; ++raw) {
            const std::optional<int> built = build(raw);
            // Compares in both directions: a listed value has to build a case and an unlisted one
            // must not. The message names the value, since one row covers many.
            QVERIFY2(built.has_value() == cases.contains(raw), qPrintable(QString::number(raw)));
            // A case that was built has to keep the integer it came from, so a builder that maps a
            // code to the wrong case fails here.
            QVERIFY2(!built || *built == raw, qPrintable(QString::number(raw)));
        }
    }

    void buttonFunctionLabels_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("key"); // empty: no label
        // Several codes share a label, such as 3, 4, 6 and 7. Codes 11 and 14 to 21 are left out
        // because they have none, although 16, 17 and 18 are valid ButtonFunc cases.
        const std::map<int, const char *> keys{
            {0, "ButtonSelect_FunctionUnused"},       {1, "ButtonSelect_FunctionAfMfSwitch"},
            {2, "ButtonSelect_FunctionAfMfSwitch"},   {3, "ButtonSelect_FunctionAfLimitOnOff"},
            {4, "ButtonSelect_FunctionAfLimitOnOff"}, {5, "ButtonSelect_FunctionAsign"},
            {6, "ButtonSelect_FunctionAfLimitOnOff"}, {7, "ButtonSelect_FunctionAfLimitOnOff"},
            {8, "ButtonSelect_FunctionFocusPreset"},  {9, "ButtonSelect_FunctionABFocus"},
            {10, "ButtonSelect_FunctionAsign"},       {12, "ButtonSelect_FunctionMfMiSwitch"},
            {13, "ButtonSelect_FunctionMfMiSwitch"},  {22, "ButtonSelect_FunctionFocusPreset"},
            {23, "ButtonSelect_FunctionABFocus"},
        };
        // Makes a row for every position in the label list, so the codes without a label are
        // checked to hold an empty string.
        for (int code = 0; code < 24; ++code) {
            const auto found = keys.find(code);
            QTest::addRow("%d", code)
                << code << (found == keys.end() ? QString() : QString::fromLatin1(found->second));
        }
    }
    void buttonFunctionLabels()
    {
        QFETCH(int, code);
        QFETCH(QString, key);
        // No lens is decoded, so the list has to be complete without one.
        BasicInfoViewModel info;
        const ButtonItemModel model(info);
        // A label's position is its function code, so the list needs 24 entries, gaps included.
        // Dropping the empty ones would shift the later labels: 12 would move to position 11. The
        // check also stops the test before at() could go out of range.
        QCOMPARE(model.function_labels().size(), 24);
        const QString expected = key.isEmpty() ? QString() : LocalizedText::text(key);
        QCOMPARE(model.function_labels().at(code), expected);
        // Reads the list by property name through the meta-object as well, so that the declared
        // property and the C++ getter have to agree.
        QCOMPARE(model.property("function_labels").toStringList().at(code), expected);
    }

    void functionLabelNamesTheNikonZButton_data()
    {
        QTest::addColumn<MountType>("mount");
        QTest::addColumn<QList<int>>("supported");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("expected");
        // The plain label that codes 5 and 10 share. The rows below differ in whether a button
        // name follows it.
        const QString hold = text("ButtonSelect_FunctionAsign");
        const QList<int> both{5, 10};
        // On a Z mount whose lens supports function 10, the two codes would read the same, so 5
        // gets "(L-Fn)" and 10 gets "(L-Fn2)".
        QTest::newRow("Z, 10 supported, code 5") << MountType::NikonZ << both << 5 << hold + "(L-Fn)";
        QTest::newRow("Z, 10 supported, code 10")
            << MountType::NikonZ << both << 10 << hold + "(L-Fn2)";
        // Support for 10 alone decides about the suffix: code 5 gets its button name even though
        // the lens does not support 5.
        QTest::newRow("Z, only 10 supported, code 5")
            << MountType::NikonZ << QList<int>{10} << 5 << hold + "(L-Fn)";
        // The suffix belongs to codes 5 and 10; another function keeps its plain label on the same
        // lens.
        QTest::newRow("Z, 10 supported, code 8")
            << MountType::NikonZ << both << 8 << text("ButtonSelect_FunctionFocusPreset");
        // Without function 10 there is nothing to tell apart, so this code and, in the next row,
        // code 10 itself keep the plain label.
        QTest::newRow("Z, 10 unsupported, code 5") << MountType::NikonZ << QList<int>{5} << 5 << hold;
        QTest::newRow("Z, 10 unsupported, code 10")
            << MountType::NikonZ << QList<int>{5} << 10 << hold;
        // Other mounts get no suffix, even when both functions are supported.
        QTest::newRow("E, code 5") << MountType::SonyE << both << 5 << hold;
        QTest::newRow("RF, code 10") << MountType::CanonRF << both << 10 << hold;
        QTest::newRow("X, code 5") << MountType::FujiX << both << 5 << hold;
        // Code 16 has no label, and a suffix must not turn that into a text. The next rows step
        // just outside the list, whose valid positions are 0 to 23, and expect an empty string.
        QTest::newRow("Z, code 16") << MountType::NikonZ << both << 16 << QString();
        QTest::newRow("Z, negative code") << MountType::NikonZ << both << -1 << QString();
        QTest::newRow("Z, code 24") << MountType::NikonZ << both << 24 << QString();
    }
    void functionLabelNamesTheNikonZButton()
    {
        QFETCH(MountType, mount);
        QFETCH(QList<int>, supported);
        QFETCH(int, code);
        QFETCH(QString, expected);
        BasicInfoViewModel info;
        decode(info, mount, supported);
        ButtonItemModel model(info);
        // The model has a mount of its own, set apart from the one in the decoded block. The test
        // gives both the same value so that they agree.
        model.setMountType(mount);
        QCOMPARE(model.functionLabel(code), expected);
    }

    void mountTypeIsPublished()
    {
        BasicInfoViewModel info;
        ButtonItemModel model(info);
        // The mount a model starts with, before any lens is decoded or a mount is set.
        QCOMPARE(model.mountType(), MountType::SonyE);
        QSignalSpy changed(&model, &ButtonItemModel::mountTypeChanged);
        // setProperty() returns true only for a declared, writable property that accepts the
        // value; for an unknown name it would add a dynamic property and return false.
        QVERIFY(model.setProperty("mountType", QVariant::fromValue(MountType::FujiX)));
        // Setting the mount it already has must not signal again, so the count stays at 1 after
        // two assignments.
        model.setMountType(MountType::FujiX);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(model.mountType(), MountType::FujiX);
    }

    void buttonFunctionAvailability_data()
    {
        QTest::addColumn<QList<int>>("supported");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("available");
        // Each code is one bit, counted from bit 0 of byte 48. Code 22 in a row below is 2 * 8 +
        // 6, which gives byte 50, bit 6.
        QTest::newRow("0, bit 0 of byte 48 set") << QList<int>{0} << 0 << true;
        QTest::newRow("0, bit 0 of byte 48 clear") << QList<int>{1, 2, 3, 5} << 0 << false;
        QTest::newRow("5 supported") << QList<int>{5} << 5 << true;
        QTest::newRow("10 supported") << QList<int>{10} << 10 << true;
        QTest::newRow("22 supported (byte 50, bit 6)") << QList<int>{22} << 22 << true;
        QTest::newRow("23 unsupported") << QList<int>{22} << 23 << false;
        // The support bit is not enough: a function without a label is never offered. The rows for
        // 11 and 21 check the same at other gaps in the list.
        QTest::newRow("16 supported, no label") << QList<int>{16, 17, 18} << 16 << false;
        QTest::newRow("11 supported, no label") << QList<int>{11} << 11 << false;
        QTest::newRow("21 supported, no label") << QList<int>{21} << 21 << false;
        // Code 24 is a valid ButtonFunc case, but the labels end at 23, so its support bit must
        // not make it available.
        QTest::newRow("24 supported, beyond the labels") << QList<int>{24} << 24 << false;
        QTest::newRow("negative") << QList<int>{0} << -1 << false;
    }
    void buttonFunctionAvailability()
    {
        QFETCH(QList<int>, supported);
        QFETCH(int, code);
        QFETCH(bool, available);
        BasicInfoViewModel info;
        // Made before the lens is decoded, so a model that read the support bits just once, in its
        // constructor, would fail.
        const ButtonItemModel model(info);
        decode(info, MountType::SonyE, supported);
        QCOMPARE(model.isFunctionAvailable(code), available);
    }

    void buttonFunctionExplanation_data()
    {
        QTest::addColumn<MountType>("mount");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("explanation");
        QTest::addColumn<QString>("description");
        // Serves the functions whose texts are the same kind of pair, an explanation and a
        // description, and checks them on the E mount. Codes 5 and 10 depend on the mount and get
        // rows of their own.
        const auto row = [](const char *name, int code, const char *explanation,
                            const char *description) {
            QTest::newRow(name) << MountType::SonyE << code << text(explanation) << text(description);
        };
        row("0", 0, "ButtonSelect_UnusedExplanation", "ButtonSelect_UnusedExplanationDescription");
        // The temporary behind qPrintable() lives until the call ends, which is enough because
        // newRow() copies the name.
        for (int code : {1, 2})
            row(qPrintable(QString::number(code)), code, "ButtonSelect_AfMfSwitchExplanation",
                "ButtonSelect_AfMfSwitchExplanationDescription");
        for (int code : {3, 4, 6, 7})
            row(qPrintable(QString::number(code)), code, "ButtonSelect_AfLimitOnOffExplanation",
                "ButtonSelect_AfLimitOnOffExplanationDescription");
        for (int code : {8, 22})
            row(qPrintable(QString::number(code)), code, "ButtonSelect_FocusPresetExplanation",
                "ButtonSelect_FocusPresetExplanationDescription");
        for (int code : {9, 23})
            row(qPrintable(QString::number(code)), code, "ButtonSelect_ABFocusExplanation",
                "ButtonSelect_ABFocusExplanationDescription");
        for (int code : {12, 13})
            row(qPrintable(QString::number(code)), code, "ButtonSelect_MfMiSwitchExplanation",
                "ButtonSelect_MfMiSwitchExplanationDescription");
        // These codes have neither text. Among them are 10, which does have a label, and the valid
        // cases 16, 17, 18, 24 and 25.
        for (int code : {-1, 10, 11, 16, 17, 18, 21, 24, 25, 26})
            QTest::addRow("%d, none", code) << MountType::SonyE << code << QString() << QString();

        // The explanation of code 5 is a general text, a line break and then the procedure for the
        // camera's mount. It has no separate description, so those rows expect an empty one.
        const auto hold = [](const char *general, const char *procedure) {
            return text(general) + "\n" + text(procedure);
        };
        QTest::newRow("5 on E") << MountType::SonyE << 5
                                << hold("ButtonSelect_AsignExplanation",
                                        "ButtonSelect_FunctionProcedureSony")
                                << QString();
        QTest::newRow("5 on RF") << MountType::CanonRF << 5
                                 << hold("ButtonSelect_AsignExplanation",
                                         "ButtonSelect_FunctionProcedureCANON")
                                 << QString();
        // Z is the one mount here that also changes the general text, not just the procedure.
        QTest::newRow("5 on Z") << MountType::NikonZ << 5
                                << hold("ButtonSelect_AsignExplanationForZ",
                                        "ButtonSelect_FunctionProcedureNIKON")
                                << QString();
        QTest::newRow("5 on X") << MountType::FujiX << 5
                                << hold("ButtonSelect_AsignExplanation",
                                        "ButtonSelect_FunctionProcedureFUJI")
                                << QString();
        // Code 10 stays without an explanation even on the mount where its label can carry a
        // button name.
        QTest::newRow("10 on Z") << MountType::NikonZ << 10 << QString() << QString();
    }
    void buttonFunctionExplanation()
    {
        QFETCH(MountType, mount);
        QFETCH(int, code);
        QFETCH(QString, explanation);
        QFETCH(QString, description);
        BasicInfoViewModel info;
        // Only 5 and 10 are supported, yet codes such as 1 and 8 are expected to have their texts:
        // the explanation does not depend on what the lens supports.
        decode(info, mount, {5, 10});
        ButtonItemModel model(info);
        model.setMountType(mount);
        QCOMPARE(model.explanation(code), explanation);
        QCOMPARE(model.explanationDescription(code), description);
    }

    // The four label and description rows of a function's tooltip.
    void buttonFunctionTooltipRows_data()
    {
        QTest::addColumn<QList<int>>("supported");
        QTest::addColumn<int>("code");
        // Keys of click label, click description, long-click label, long-click description,
        // AF-limit click label and description, AF-limit long-click label and description; an
        // empty key stands for an empty text.
        QTest::addColumn<QStringList>("keys");

        // Leaves out 11, 24 and 25 among others, so the rows that use it cover unsupported codes
        // as well as supported ones.
        const QList<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 16, 17, 18, 22, 23};
        const QStringList none(8);
        // Functions other than the AF-limit ones use the first two of the four rows, so the last
        // four texts stay empty.
        const QStringList afMf{"ButtonSelect_LabelClick",
                               "ButtonSelect_AfMfSwitchExplanationDescription1",
                               "ButtonSelect_LabelLongClick",
                               "ButtonSelect_AfMfSwitchExplanationDescription2",
                               "", "", "", ""};
        const QStringList ringSwitch{"ButtonSelect_LabelClick",
                                     "ButtonSelect_MfMiSwitchExplanationDescription1",
                                     "ButtonSelect_LabelLongClick",
                                     "ButtonSelect_MfMiSwitchExplanationDescription2",
                                     "", "", "", ""};
        // The two descriptions appear without labels in front of them; the same goes for the A-B
        // focus function below.
        const QStringList preset{"", "ButtonSelect_FocusPresetExplanationDescription1",
                                 "", "ButtonSelect_FocusPresetExplanationDescription2",
                                 "", "", "", ""};
        const QStringList ab{"", "ButtonSelect_ABFocusExplanationDescription1",
                             "", "ButtonSelect_ABFocusExplanationDescription2",
                             "", "", "", ""};
        // Codes with no tooltip of their own still get the click and long-click labels, with empty
        // descriptions beside them.
        const QStringList unoffered{"ButtonSelect_LabelClick", "", "ButtonSelect_LabelLongClick",
                                    "", "", "", "", ""};
        // For the AF-limit codes the ordinary click row carries "while release" and the ordinary
        // long-click row "while press". The real click and long click move to the AF-limit rows.
        // The description numbers do not follow the row order: the rows use 4, 3, 1 and 2.
        const QString whileRelease = "ButtonSelect_LabelWhileRelease";
        const QString whileReleaseText = "ButtonSelect_AfLimitOnOffExplanationDescription4";
        const QString whilePress = "ButtonSelect_LabelWhilePress";
        const QString whilePressText = "ButtonSelect_AfLimitOnOffExplanationDescription3";
        const QString click = "ButtonSelect_LabelAFLimitClick";
        const QString clickText = "ButtonSelect_AfLimitOnOffExplanationDescription1";
        const QString longClick = "ButtonSelect_LabelAFLimitLongClick";
        const QString longClickText = "ButtonSelect_AfLimitOnOffExplanationDescription2";
        const QStringList afLimitAll{whileRelease, whileReleaseText, whilePress, whilePressText,
                                     click,        clickText,        longClick,  longClickText};

        // These functions leave all eight texts empty, labels included, unlike the codes that get
        // bare labels.
        for (int code : {0, 5, 10})
            QTest::addRow("%d", code) << all << code << none;
        for (int code : {1, 2})
            QTest::addRow("%d", code) << all << code << afMf;
        for (int code : {12, 13})
            QTest::addRow("%d", code) << all << code << ringSwitch;
        for (int code : {8, 22})
            QTest::addRow("%d", code) << all << code << preset;
        for (int code : {9, 23})
            QTest::addRow("%d", code) << all << code << ab;
        // Mixes gaps in the codes, valid cases without a label such as 16, and 40, which is far
        // past the last case. They get the same result whether the lens supports them or not.
        for (int code : {11, 14, 15, 16, 17, 18, 19, 20, 21, 24, 25, 40})
            QTest::addRow("%d", code) << all << code << unoffered;
        // A negative code gives no labels either, while one that is too high, such as 40, does.
        QTest::newRow("negative") << all << -1 << none;
        // Whichever of the four codes is asked about, all four rows appear, because the lens
        // supports all four operations.
        for (int code : ALL_AF_LIMIT_OPERATIONS)
            QTest::addRow("%d, every AF-limit operation supported", code)
                << ALL_AF_LIMIT_OPERATIONS << code << afLimitAll;
        // A row disappears with its label and description when its operation is unsupported.
        // Support for 4 alone leaves the AF-limit click row.
        QTest::newRow("4, only click supported")
            << QList<int>{4} << 4 << QStringList{"", "", "", "", click, clickText, "", ""};
        QTest::newRow("7, only while release supported")
            << QList<int>{7} << 7
            << QStringList{whileRelease, whileReleaseText, "", "", "", "", "", ""};
        // Two supported operations fill two rows, though just code 3 is asked about: "while press"
        // in the second and the long click in the fourth.
        QTest::newRow("3, while press and long press supported")
            << QList<int>{3, 6} << 3
            << QStringList{"", "", whilePress, whilePressText, "", "", longClick, longClickText};
        // With no operation supported the labels vanish too, so an AF-limit code does not fall
        // back to the bare click labels.
        QTest::newRow("6, nothing supported") << QList<int>{} << 6 << none;
        // Support for the AF-limit operations must not add their rows to another function's
        // tooltip.
        QTest::newRow("1, every AF-limit operation supported")
            << ALL_AF_LIMIT_OPERATIONS << 1 << afMf;
    }
    void buttonFunctionTooltipRows()
    {
        QFETCH(QList<int>, supported);
        QFETCH(int, code);
        QFETCH(QStringList, keys);
        BasicInfoViewModel info;
        decode(info, MountType::SonyE, supported);
        const ButtonItemModel model(info);
        // The order has to match the key columns: each label is followed by its description, with
        // the ordinary rows before the AF-limit ones.
        const QStringList shown{
            model.clickLabel(code),          model.clickDescription(code),
            model.longClickLabel(code),      model.longClickDescription(code),
            model.afLimitClickLabel(code),   model.afLimitClickDescription(code),
            model.afLimitLongClickLabel(code), model.afLimitLongClickDescription(code),
        };
        QStringList expected;
        // An empty key becomes an empty text directly and is not looked up.
        for (const QString &key : keys)
            expected.append(key.isEmpty() ? QString() : LocalizedText::text(key));
        QCOMPARE(shown, expected);
    }

    void ringFunctionLabels()
    {
        BasicInfoViewModel info;
        const RingItemModel model(info);
        // The position is the ring function's code: 0 is direction and 1 is response. No lens is
        // decoded, so both labels have to be there without one.
        const QStringList expected{text("Home_RingDirectionSetting"),
                                   text("Home_RingResponseSetting")};
        QCOMPARE(model.function_labels(), expected);
        QCOMPARE(model.property("function_labels").toStringList(), expected);
    }

    void ringTexts_data()
    {
        QTest::addColumn<MountType>("mount");
        QTest::addColumn<quint8>("settingItems");
        QTest::addColumn<int>("ringFunc");
        // Keys of explanation, label1, label2, description1, description2, description3.
        QTest::addColumn<QStringList>("keys");

        // Bit 5 of the first support byte. It decides which second description the response
        // function shows.
        const quint8 angle = 0x20;
        const QStringList direction{"RingSetting_RingDirectionExplanation",
                                    "RingSetting_RingDirectionDefault",
                                    "RingSetting_RingDirectionReverse",
                                    "RingSetting_RingDirectionExplanationDescription1",
                                    "RingSetting_RingDirectionExplanationDescription2",
                                    ""};
        // The Z mount changes the explanation and is the only one with a third description; labels
        // and the first two descriptions stay the same.
        const QStringList directionZ{"RingSetting_RingDirectionExplanationForZ",
                                     "RingSetting_RingDirectionDefault",
                                     "RingSetting_RingDirectionReverse",
                                     "RingSetting_RingDirectionExplanationDescription1",
                                     "RingSetting_RingDirectionExplanationDescription2",
                                     "RingSetting_RingDirectionExplanationDescription3"};
        const QStringList response{"RingSetting_RingResponseExplanation",
                                   "RingSetting_RingResponseNonLinear",
                                   "RingSetting_RingResponseLinear",
                                   "RingSetting_RingResponseExplanationDescription1",
                                   "RingSetting_RingResponseExplanationDescription2",
                                   ""};
        QStringList responseWithoutAngle = response;
        // Index 4 is description2 in the key order above, the only text that changes when the
        // angle bit is clear.
        responseWithoutAngle[4] = "RingSetting_RingResponseExplanationDescription2_AngleNotSupport";
        const QStringList none(6);

        QTest::newRow("direction, E") << MountType::SonyE << angle << 0 << direction;
        // With no setting item supported the direction texts are still expected, so they do not
        // depend on availability. The cast is needed because QtTest requires each value to have
        // exactly its column's type.
        QTest::newRow("direction, RF") << MountType::CanonRF << quint8(0) << 0 << direction;
        QTest::newRow("direction, X") << MountType::FujiX << angle << 0 << direction;
        QTest::newRow("direction, Z") << MountType::NikonZ << angle << 0 << directionZ;
        QTest::newRow("response, E, angle") << MountType::SonyE << angle << 1 << response;
        QTest::newRow("response, Z, angle") << MountType::NikonZ << angle << 1 << response;
        // 0x18 sets bits 3 and 4, so direction and response are both supported and just the angle
        // bit is missing.
        QTest::newRow("response, E, no angle")
            << MountType::SonyE << quint8(0x18) << 1 << responseWithoutAngle;
        // With every support bit set and the mount that has the most texts, the empty result can
        // only come from the ring function being out of range.
        QTest::newRow("2") << MountType::NikonZ << quint8(0xFF) << 2 << none;
        QTest::newRow("negative") << MountType::NikonZ << quint8(0xFF) << -1 << none;
    }
    void ringTexts()
    {
        QFETCH(MountType, mount);
        QFETCH(quint8, settingItems);
        QFETCH(int, ringFunc);
        QFETCH(QStringList, keys);
        BasicInfoViewModel info;
        // Made before decode(), so the texts have to reflect the mount and bits that arrive later.
        const RingItemModel model(info);
        decode(info, mount, {}, settingItems);
        const QStringList shown{model.explanation(ringFunc),  model.label1(ringFunc),
                                model.label2(ringFunc),       model.description1(ringFunc),
                                model.description2(ringFunc), model.description3(ringFunc)};
        QStringList expected;
        for (const QString &key : keys)
            expected.append(key.isEmpty() ? QString() : LocalizedText::text(key));
        QCOMPARE(shown, expected);
    }

    void ringFunctionAvailability_data()
    {
        QTest::addColumn<quint8>("settingItems");
        QTest::addColumn<int>("ringFunc");
        QTest::addColumn<bool>("available");
        // Direction depends on bit 3, 0x08, and response on bit 4, 0x10.
        QTest::newRow("direction, item 3 set") << quint8(0x08) << 0 << true;
        QTest::newRow("direction, only item 4 set") << quint8(0x10) << 0 << false;
        // 0x24 sets bits 2 and 5, the neighbours on either side of the two ring bits, so a bit
        // position that is off by one in either direction shows up.
        QTest::newRow("direction, items 2 and 5 set") << quint8(0x24) << 0 << false;
        QTest::newRow("response, item 4 set") << quint8(0x10) << 1 << true;
        QTest::newRow("response, only item 3 set") << quint8(0x08) << 1 << false;
        QTest::newRow("response, nothing set") << quint8(0x00) << 1 << false;
        // Even with all bits set, a code outside 0 and 1 is unavailable; the next row checks the
        // negative side.
        QTest::newRow("2, everything set") << quint8(0xFF) << 2 << false;
        QTest::newRow("negative, everything set") << quint8(0xFF) << -1 << false;
    }
    void ringFunctionAvailability()
    {
        QFETCH(quint8, settingItems);
        QFETCH(int, ringFunc);
        QFETCH(bool, available);
        BasicInfoViewModel info;
        decode(info, MountType::SonyE, {}, settingItems);
        const RingItemModel model(info);
        QCOMPARE(model.isFunctionAvailable(ringFunc), available);
    }

    // The model follows the lens connected last, not the one there when it was made.
    void ringTextsFollowTheNextLens()
    {
        BasicInfoViewModel info;
        const RingItemModel model(info);
        // The two lenses differ in both mount and support bits, so old data left over from either
        // would show. The first supports direction alone, the second response alone.
        decode(info, MountType::SonyE, {}, 0x08);
        QCOMPARE(model.description3(0), QString());
        decode(info, MountType::NikonZ, {}, 0x10);
        QCOMPARE(model.description3(0), text("RingSetting_RingDirectionExplanationDescription3"));
        // After the second decode, bit 3 is clear and bit 4 is set, so availability swaps between
        // the two functions.
        QVERIFY(!model.isFunctionAvailable(0));
        QVERIFY(model.isFunctionAvailable(1));
    }

    void adjustFunctionLabels()
    {
        BasicInfoViewModel info;
        const AdjustItemModel model(info);
        // There is one adjust function, so the list holds a single label at position 0, and it is
        // there without a lens.
        QCOMPARE(model.function_labels(), QStringList{text("Adjustment_AfRevision")});
        QCOMPARE(model.property("function_labels").toStringList(),
                 QStringList{text("Adjustment_AfRevision")});
    }

    void adjustTextsByMount_data()
    {
        QTest::addColumn<MountType>("mount");
        QTest::addColumn<QString>("noteKey");
        QTest::newRow("E") << MountType::SonyE << "Adjustment_AFS_Sony";
        QTest::newRow("RF") << MountType::CanonRF << "Adjustment_AFS_CANON";
        QTest::newRow("Z") << MountType::NikonZ << "Adjustment_AFS_NIKON";
        QTest::newRow("X") << MountType::FujiX << "Adjustment_AFS_FUJI";
    }
    void adjustTextsByMount()
    {
        QFETCH(MountType, mount);
        QFETCH(QString, noteKey);
        BasicInfoViewModel info;
        // This model's mount is not set by the test; the camera note has to follow the mount in
        // the block decoded on the next line.
        const AdjustItemModel model(info);
        decode(info, mount);
        // A note that has text brings its own blank line after it, so the caller can append the
        // next text directly.
        const QString note = LocalizedText::text(noteKey) + "\n\n";
        QCOMPARE(model.cameraNote(), note);
        // The parts are joined with no separator of their own: explanation, then the note with its
        // two line breaks, then the description.
        QCOMPARE(model.explanation(0), text("Adjustment_AfRevisionExplanation") + note
                                           + text("Adjustment_AfRevisionDescription"));
        // 0 is the only adjust function, so the values on either side of it give an empty text.
        QCOMPARE(model.explanation(1), QString());
        QCOMPARE(model.explanation(-1), QString());
    }

    void emptyCameraNoteAddsNothing()
    {
        BasicInfoViewModel info;
        decode(info, MountType::CanonRF);
        const AdjustItemModel model(info);
        // The non-null empty string replaces the English note instead of falling through to it.
        // Since the model already exists, it has to look the text up when asked. The override
        // lasts until the end of the test, so later tests see the English note again.
        const TextOverride noNote(std::map<QString, QString>{{"Adjustment_AFS_CANON", QString("")}});
        // The two line breaks must go along with the text; otherwise the explanation would show a
        // gap where the note is missing.
        QCOMPARE(model.cameraNote(), QString());
        QCOMPARE(model.explanation(0), text("Adjustment_AfRevisionExplanation")
                                           + text("Adjustment_AfRevisionDescription"));
    }
};

// Creates a QCoreApplication, which installing translators needs, but no GUI, so the tests run
// without a display. The moc output is included after it because the Q_OBJECT class is defined in
// a source file, not a header.
QTEST_GUILESS_MAIN(TestItemModels)
#include "tst_itemmodels.moc"
