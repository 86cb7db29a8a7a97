/*
 * Checks the texts that the settings screens show for AF limits, button functions, ring settings
 * and pinto. A test builds a basic-information block and a settings image, loads both into a lens
 * fixture held in memory, and compares one label with its expected text. Expected texts come from
 * the same translation lookup as the labels, so the translations must be installed before any row
 * is built, and a separate test makes sure that the looked-up keys have a text at all. Some tests
 * change a setting after the load to reach values that they do not put in the image.
 */
#include "BasicInfoBlockBuilder.h"
#include "BasicInfoViewModel.h"
#include "ButtonItemModel.h"
#include "LensSettingOwner.h"
#include "LensSettingViewModel.h"
#include "LocalizedText.h"
#include "SettingLabels.h"
#include "SettingsImageBuilder.h"

#include <QTest>

using MountTypes::MountType;

namespace {

// Usable only once initTestCase has installed the translations. Qt Test runs that before the _data
// functions, so rows may call this, but a namespace-level constant would be looked up too early.
QString text(const char *key)
{
    return LocalizedText::text(key);
}

// The AF-limit table of the lenses below and the names the screens show for its entries.
const QList<quint8> AF_LIMIT_TABLE{0, 3, 5, 10, 30, 255};
// The values are indices into AF_LIMIT_TABLE, so both must keep the same order: CM30 is 1, and
// entry 1 of the table is 3, shown as 0.3m. The distances count in tenths of a metre, while the
// first and last entries, 0 and 255, are shown as words.
enum AfLimitEntry { MOD, CM30, CM50, M1, M3, INF };

// Spells the distances out instead of computing them from the table, so that a wrong conversion in
// the labels cannot repeat itself in the expected text.
QString afLimitName(AfLimitEntry entry)
{
    switch (entry) {
    case MOD: return text("CustomSetting_AfMod");
    case CM30: return QStringLiteral("0.3m");
    case CM50: return QStringLiteral("0.5m");
    case M1: return QStringLiteral("1m");
    case M3: return QStringLiteral("3m");
    case INF: return text("CustomSetting_AfInf");
    }
    // Reached only by a value outside the enumeration. The switch has no default, which lets the
    // compiler warn about an entry added without a name.
    return {};
}

// A connected lens as the application model holds it: its basic information, its settings as
// loaded from its settings image, and the label models that read them.
class Lens : public LensSettingOwner
{
public:
    // The settings model gets its owner in the constructor body, when the members below are
    // already built.
    Lens() { settings.setOwner(this); }

    // Decodes `block`, then loads `image`, as connecting does.
    void connect(const BasicInfoBlockBuilder &block, const SettingsImageBuilder &image)
    {
        // The order matters: the mount type passed to the buttons is read from the decoded
        // information, so updateBasicInfo must come first. The image likewise has to be set before
        // applyE2P takes the settings from it.
        info.setRom(block.build());
        info.updateBasicInfo();
        buttons.setMountType(info.mountType());
        settings.setE2P(image.build());
        settings.applyE2P();
    }

    // The owner's side is reduced to what labels need: the real basic information, a lock that is
    // never held, and no message model.
    const BasicInfoViewModel &basicInfo() const override { return info; }
    bool lock() const override { return false; }
    void setLock(bool) override {}
    MessageViewModel *message() const override { return nullptr; }
    void endConnectionAfterReadError(const QByteArray &) override {}
    LensPresence &lensPresence() override { return presence; }

    // Declaration order is construction order. The button model refers to info, and the labels
    // refer to info, settings and buttons, so labels must stay last.
    BasicInfoViewModel info;
    LensPresence presence;
    LensSettingViewModel settings;
    ButtonItemModel buttons{info};
    SettingLabels labels{info, settings, buttons};
};

// A lens with every setting item and a ring angle of 90 to 360 degrees.
BasicInfoBlockBuilder lensBlock(quint8 afLimitFixedInf = 0, quint8 settingItems = 0x3F)
{
    // Bit 0x20 of settingItems makes the ring angle settable, as the ring response rows show with
    // 0x20 and 0x1F. Bit 0 of afLimitFixedInf fixes the far end at infinity. Ring angle limits 0
    // and 3 are steps of 90 degrees starting at 90.
    return BasicInfoBlockBuilder()
        .mount(quint8(MountType::SonyE))
        .lensSettingSupport(0, settingItems)
        .ringAngleLimits(0, 3)
        .pintoLimit(10)
        .focusSpeedLimit(7)
        .longestFocusTime(99)
        .afLimitFixedInf(afLimitFixedInf)
        .afLimitTable(AF_LIMIT_TABLE);
}

// Different ranges and speeds on every position, so that a label taken from the wrong position
// or preset shows.
SettingsImageBuilder settingsImage()
{
    // Button positions 0, 1, 2 and 3 use AF-limit presets 0, 3, 4 and 5. Presets 1 and 2 hold 3m
    // at both ends, a range that no button row expects, so a position used directly as the preset
    // number would fail for positions 1 and 2. Focus times are in tenths of a second.
    return SettingsImageBuilder()
        .afLimitPreset(0, MOD, INF)
        .afLimitPreset(1, M3, M3)
        .afLimitPreset(2, M3, M3)
        .afLimitPreset(3, CM30, M3)
        .afLimitPreset(4, CM50, M1)
        .afLimitPreset(5, M1, INF)
        .speed(0, 2)
        .speed(1, 5)
        .speed(2, 3)
        .speed(3, 7)
        .focusTime(0, 123)
        .focusTime(1, 5)
        .focusTime(2, 300)
        .focusTime(3, 45);
}

} // namespace

class TestSettingLabels : public QObject
{
    Q_OBJECT
private slots:
    // A failure here makes Qt Test skip the test functions, which could not tell a missing text
    // from a right one.
    void initTestCase() { QVERIFY(LocalizedText::install()); }

    void everyKeyHasAnEnglishText_data()
    {
        QTest::addColumn<QString>("key");
        for (const char *key : {"CustomSetting_AfInf", "Home_FocusSpeed", "Home_FocusTime",
                                "Home_RingDefault", "Home_RingReverse", "Home_RingFollowCamera",
                                "Home_RingResponseLinear", "Home_RingResponseNonLinear",
                                "Home_RingAngleSetting"})
            QTest::newRow(key) << QString::fromLatin1(key);
    }
    void everyKeyHasAnEnglishText()
    {
        QFETCH(QString, key);
        const QString shown = LocalizedText::text(key);
        QVERIFY(!shown.isEmpty());
        // The other tests look up both sides of the comparison, so a key without a translation
        // could match itself there and pass unnoticed.
        QVERIFY2(shown != key, "the key has no text");
    }

    void afLimitLabel_data()
    {
        QTest::addColumn<quint8>("fixedInf");
        QTest::addColumn<int>("preset");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("index"); // assigned to that end of the preset
        QTest::addColumn<QString>("expected");
        // The casts are needed: Qt Test matches the type of a value against its column, and a
        // plain 0 would be an int in a quint8 column.
        QTest::newRow("near end") << quint8(0) << 3 << 0 << int(CM30) << afLimitName(CM30);
        QTest::newRow("far end") << quint8(0) << 3 << 1 << int(M3) << afLimitName(M3);
        QTest::newRow("preset 5, near end") << quint8(0) << 5 << 0 << int(MOD) << afLimitName(MOD);
        // The stored index is 0.3m, yet infinity is expected: with bit 0 set, the far end's own
        // index is ignored. The next row shows that the near end still follows its index.
        QTest::newRow("far end fixed at infinity")
            << quint8(1) << 3 << 1 << int(CM30) << afLimitName(INF);
        QTest::newRow("near end, far end fixed")
            << quint8(1) << 4 << 0 << int(CM50) << afLimitName(CM50);
        // The value 2 leaves bit 0 clear, so the far end is read from its index as usual. A test
        // for any non-zero value would wrongly give infinity.
        QTest::newRow("far end, other bit set") << quint8(2) << 4 << 1 << int(M1) << afLimitName(M1);
        // Index 12 lies past the six table entries, and the label falls back to infinity rather
        // than to an empty text.
        QTest::newRow("beyond the table") << quint8(0) << 2 << 1 << 12 << afLimitName(INF);
        // The ends are 0 and 1. An end of 2 gives an empty text even when the far end is fixed, so
        // the fixed bit must not be applied to anything but end 1.
        QTest::newRow("end 2") << quint8(0) << 3 << 2 << int(M1) << QString();
        QTest::newRow("end 2, far end fixed") << quint8(1) << 3 << 2 << int(M1) << QString();
        // Presets run from 0 to 5, so 6 is the first one out of range.
        QTest::newRow("preset 6") << quint8(0) << 6 << 0 << int(M1) << QString();
    }
    void afLimitLabel()
    {
        QFETCH(quint8, fixedInf);
        QFETCH(int, preset);
        QFETCH(int, end);
        QFETCH(int, index);
        QFETCH(QString, expected);
        Lens lens;
        lens.connect(lensBlock(fixedInf), settingsImage());
        // Replaces one end of the loaded preset, so the row's index decides the label and not the
        // value from settingsImage().
        lens.settings.setAflim_posAt(preset, end, index);
        QCOMPARE(lens.labels.afLimitLabel(preset, end), expected);
    }

    void afLimitLabelBeforeAnyLens()
    {
        // Without connect() there is no decoded AF-limit table, and the label must be empty even
        // for a valid preset and end.
        Lens lens;
        QCOMPARE(lens.labels.afLimitLabel(0, 0), QString());
    }

    void buttonFunctionLabel_data()
    {
        QTest::addColumn<MountType>("mount");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("detailed");
        QTest::addColumn<QString>("expected");

        const QString part = QStringLiteral("  /  ");
        const QString to = QStringLiteral("  -  ");
        const QString afMf = text("ButtonSelect_FunctionAfMfSwitch");
        const QString afLimit = text("ButtonSelect_FunctionAfLimitOnOff");
        const QString hold = text("ButtonSelect_FunctionAsign");
        const QString preset = text("ButtonSelect_FunctionFocusPreset");
        const QString ab = text("ButtonSelect_FunctionABFocus");
        const QString ringSwitch = text("ButtonSelect_FunctionMfMiSwitch");
        const QString speed = part + text("Home_FocusSpeed") + ": ";
        const QString time = part + text("Home_FocusTime") + ": ";
        // Ends with a separator because the way of pressing follows: CM30 and M3 give "  /  0.3m
        // -  3m  /  " before the click text.
        const auto range = [&](AfLimitEntry nearEnd, AfLimitEntry farEnd) {
            return part + afLimitName(nearEnd) + to + afLimitName(farEnd) + part;
        };
        // Fixes the mount to Sony E; the two rows for another mount are added directly at the end.
        const auto row = [](const char *name, int position, int code, bool detailed,
                            const QString &expected) {
            QTest::newRow(name) << MountType::SonyE << position << code << detailed << expected;
        };

        // Position 1 shows preset 3, which runs from 0.3m to 3m.
        row("AF limit click, position 1", 1, 4, true,
            afLimit + range(CM30, M3) + text("ButtonSelect_LabelAFLimitClick"));
        row("AF limit long press, position 0", 0, 3, true,
            afLimit + range(MOD, INF) + text("ButtonSelect_LabelAFLimitLongClick"));
        row("AF limit while press, position 2", 2, 6, true,
            afLimit + range(CM50, M1) + text("ButtonSelect_LabelWhilePress"));
        row("AF limit while release, position 3", 3, 7, true,
            afLimit + range(M1, INF) + text("ButtonSelect_LabelWhileRelease"));
        // The speed belongs to the button's position: position 0 holds speed 2, position 3 holds
        // speed 7.
        row("focus preset, position 0", 0, 8, true, preset + speed + text("ButtonSelect_Speed2"));
        row("A-B focus, position 3", 3, 9, true, ab + speed + text("ButtonSelect_Speed7"));
        // The stored 123 is shown as 12.3 seconds. The following rows cover a value below one
        // second, 5 as 0.5, and a whole one, 300 as 30.0, which keeps its decimal.
        row("focus preset time, position 0", 0, 22, true, preset + time + "12.3 [s]");
        row("A-B focus time, position 1", 1, 23, true, ab + time + "0.5 [s]");
        row("focus preset time, position 2", 2, 22, true, preset + time + "30.0 [s]");
        row("AF/MF long press", 1, 1, true, afMf + part + text("ButtonSelect_LabelLongClick"));
        row("AF/MF click", 2, 2, true, afMf + part + text("ButtonSelect_LabelClick"));
        row("ring switch long press", 3, 12, true,
            ringSwitch + part + text("ButtonSelect_LabelLongClick"));
        row("ring switch click", 0, 13, true, ringSwitch + part + text("ButtonSelect_LabelClick"));
        row("unused", 1, 0, true, text("ButtonSelect_FunctionUnused"));
        // Codes 5 and 10 share one text on this mount; on Nikon Z a suffix tells them apart.
        row("focus hold", 0, 5, true, hold);
        row("focus hold 2", 0, 10, true, hold);
        row("ZS on/off", 2, 16, true, QString());
        // Codes past 23 have no function text, so the label is empty instead of showing a bare
        // number.
        row("code 24", 1, 24, true, QString());
        row("code 200", 1, 200, true, QString());
        row("code 24, not detailed", 1, 24, false, QString());
        QTest::newRow("focus hold on Z") << MountType::NikonZ << 0 << 5 << true << hold + "(L-Fn)";
        QTest::newRow("focus hold on Z, not detailed")
            << MountType::NikonZ << 0 << 10 << false << hold + "(L-Fn2)";
    }
    void buttonFunctionLabel()
    {
        QFETCH(MountType, mount);
        QFETCH(int, position);
        QFETCH(int, code);
        QFETCH(bool, detailed);
        QFETCH(QString, expected);
        Lens lens;
        // The later mount() call overrides the one in lensBlock(). Only codes 5 and 10 are
        // declared as supported, yet rows with other codes expect their text: a function already
        // assigned is named whether or not the lens lists it.
        lens.connect(lensBlock().mount(quint8(mount)).supportedButtonFunctions({5, 10}),
                     settingsImage().buttonFunction(position, quint8(code)));
        QCOMPARE(lens.labels.buttonFunctionLabel(position, detailed), expected);
    }

    void buttonFunctionLabelNotDetailedIsTheFunctionLabel()
    {
        // Goes through codes 0 to 23 with a new lens for each, so no state carries over from the
        // code before.
        for (int code = 0; code < 24; ++code) {
            Lens lens;
            lens.connect(lensBlock(), settingsImage().buttonFunction(2, quint8(code)));
            QCOMPARE(lens.labels.buttonFunctionLabel(2, false), lens.buttons.functionLabel(code));
        }
    }

    void buttonFunctionLabelOfNoPosition()
    {
        Lens lens;
        lens.connect(lensBlock(), settingsImage());
        // Positions run from 0 to 3; these are the nearest values outside on either side.
        QCOMPARE(lens.labels.buttonFunctionLabel(-1, true), QString());
        QCOMPARE(lens.labels.buttonFunctionLabel(4, true), QString());
    }

    void ringDirectionLabel_data()
    {
        QTest::addColumn<quint8>("direction");
        QTest::addColumn<QString>("key");
        QTest::newRow("0") << quint8(0) << "Home_RingDefault";
        QTest::newRow("1") << quint8(1) << "Home_RingReverse";
        QTest::newRow("2") << quint8(2) << "Home_RingFollowCamera";
        // Unknown directions fall back to the default text, unlike unknown button codes, which
        // give none.
        QTest::newRow("5") << quint8(5) << "Home_RingDefault";
        QTest::newRow("255") << quint8(255) << "Home_RingDefault";
    }
    void ringDirectionLabel()
    {
        QFETCH(quint8, direction);
        QFETCH(QString, key);
        Lens lens;
        lens.connect(lensBlock(), settingsImage().direction(direction));
        QCOMPARE(lens.labels.ringDirectionLabel(), LocalizedText::text(key));
    }

    void ringResponseLabels_data()
    {
        QTest::addColumn<quint8>("settingItems");
        QTest::addColumn<quint8>("response");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("detail");
        const QString linear = text("Home_RingResponseLinear");
        const QString nonLinear = text("Home_RingResponseNonLinear");
        // The stored angle is 2 in these rows, which is 90 + 2 * 90 = 270 degrees.
        const QString angle = linear + "  /  " + text("Home_RingAngleSetting") + ": 270";
        QTest::newRow("non-linear, angle settable") << quint8(0x3F) << quint8(0) << nonLinear
                                                    << nonLinear;
        QTest::newRow("linear, angle settable") << quint8(0x3F) << quint8(1) << linear << angle;
        QTest::newRow("linear, only the angle settable")
            << quint8(0x20) << quint8(1) << linear << angle;
        QTest::newRow("linear, angle not settable")
            << quint8(0x1F) << quint8(1) << linear << linear;
        // Any response other than 0 is named linear, but the angle is added only for exactly 1.
        // Values 2 and 255 therefore get the plain text although the angle is settable.
        QTest::newRow("2, angle settable") << quint8(0x3F) << quint8(2) << linear << linear;
        QTest::newRow("255, angle settable") << quint8(0x3F) << quint8(255) << linear << linear;
    }
    void ringResponseLabels()
    {
        QFETCH(quint8, settingItems);
        QFETCH(quint8, response);
        QFETCH(QString, label);
        QFETCH(QString, detail);
        Lens lens;
        lens.connect(lensBlock(0, settingItems), settingsImage().ringResponse(response).ringAngle(2));
        QCOMPARE(lens.labels.ringResponseLabel(), label);
        QCOMPARE(lens.labels.ringResponseDetailLabel(), detail);
    }

    void ringAngleLabel_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0") << 0.0 << "90";
        QTest::newRow("1") << 1.0 << "180";
        // Fractions of a step count: 90 + 1.5 * 90 = 225.
        QTest::newRow("1.5") << 1.5 << "225";
        QTest::newRow("3") << 3.0 << "360";
        // 90 + 0.99 * 90 is 179.1, shown without its decimals.
        QTest::newRow("0.99") << 0.99 << "179";
    }
    void ringAngleLabel()
    {
        QFETCH(double, angle);
        QFETCH(QString, expected);
        Lens lens;
        lens.connect(lensBlock(), settingsImage());
        // Set on the model after loading, since the angle in the image is a whole step and could
        // not carry 1.5.
        lens.settings.setRing_angle(angle);
        QCOMPARE(lens.labels.ringAngleLabel(), expected);
    }

    void ringAngleLabelOfAStoredAngle()
    {
        Lens lens;
        // Covers the path from the image, which the rows above bypass by setting the angle
        // directly.
        lens.connect(lensBlock(), settingsImage().ringAngle(3));
        QCOMPARE(lens.labels.ringAngleLabel(), QStringLiteral("360"));
    }

    void pintoLabel_data()
    {
        QTest::addColumn<qint8>("stored");
        QTest::addColumn<QString>("expected");
        // The stored byte is signed: read as unsigned, -3 would appear as 253.
        QTest::newRow("-3") << qint8(-3) << "-3";
        QTest::newRow("0") << qint8(0) << "0";
        QTest::newRow("7") << qint8(7) << "7";
        QTest::newRow("-10") << qint8(-10) << "-10";
    }
    void pintoLabel()
    {
        QFETCH(qint8, stored);
        QFETCH(QString, expected);
        Lens lens;
        lens.connect(lensBlock(), settingsImage().pinto(stored));
        QCOMPARE(lens.labels.pintoLabel(), expected);
    }

    void pintoLabelTruncates_data()
    {
        QTest::addColumn<double>("pinto");
        QTest::addColumn<QString>("expected");
        QTest::newRow("2.7") << 2.7 << "2";
        // Truncation goes towards zero. Rounding down would give -3 here, and rounding to nearest
        // would turn the 2.7 above into 3.
        QTest::newRow("-2.5") << -2.5 << "-2";
        QTest::newRow("-3.0") << -3.0 << "-3";
    }
    void pintoLabelTruncates()
    {
        QFETCH(double, pinto);
        QFETCH(QString, expected);
        Lens lens;
        lens.connect(lensBlock(), settingsImage());
        lens.settings.setPinto(pinto);
        QCOMPARE(lens.labels.pintoLabel(), expected);
    }
};

// The models need no window, so a core application without a GUI is enough to run these tests.
QTEST_GUILESS_MAIN(TestSettingLabels)
#include "tst_settinglabels.moc"
