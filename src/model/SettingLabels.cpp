/*
 * Composes display texts from the lens's current settings on each call and caches nothing. A
 * button label is the function's name, and the detailed form appends a suffix chosen by the
 * function code. For the AF-limit functions that suffix leads from the switch position to a
 * preset, then to two positions in the distance table and their names. The private helpers do not
 * check the switch position themselves; they rely on buttonFunctionLabel having done so.
 */
#include "SettingLabels.h"

#include "BasicInfoViewModel.h"
#include "ButtonFunc.h"
#include "ButtonItemModel.h"
#include "LensSettingViewModel.h"
#include "LocalizedText.h"

#include <algorithm>

namespace {

using ButtonFuncs::ButtonFunc;

// Between the parts of a label, between the ends of a range, between a name and its value.
const QString PART_SEPARATOR = QStringLiteral("  /  ");
// The blanks belong to the separators, so the parts are joined without adding any.
const QString RANGE_SEPARATOR = QStringLiteral("  -  ");
const QString VALUE_SEPARATOR = QStringLiteral(": ");

// The setting item of the basic information that lets the ring angle be changed.
constexpr int RING_ANGLE_ITEM = 5;

constexpr int DIRECTION_REVERSE = 1;
constexpr int RESPONSE_LINEAR = 1;
constexpr int FAR_END = 1;

// Bit of `specialSpecAFLimitFixedInf`: the far end of every AF-limit range is infinity.
constexpr int FAR_END_FIXED_AT_INFINITY = 0x01;

// The AF-limit preset of each switch position.
constexpr int afLimitPreset(int position)
{
    // Position 0 uses preset 0, and positions 1, 2 and 3 use presets 3, 4 and 5; presets 1 and 2
    // belong to no switch position.
    return position == 0 ? 0 : position + 2;
}

} // namespace

// The three objects are held by reference, so they must outlive this one, and later changes in
// them show in the next label.
SettingLabels::SettingLabels(const BasicInfoViewModel &basicInfo,
                             const LensSettingViewModel &lensSetting,
                             const ButtonItemModel &buttonItem)
    : basicInfo(basicInfo), lensSetting(lensSetting), buttonItem(buttonItem)
{
}

QString SettingLabels::afLimitLabel(int preset, int end) const
{
    const QList<QList<int>> presets = lensSetting.aflim_pos();
    // Both indexes are checked before the nested list is read. Each preset is expected to hold a
    // near and a far entry.
    if (preset < 0 || preset >= presets.size() || end < 0 || end > FAR_END)
        return {};
    // Tested before the table is read: on such a lens the far end shows infinity whatever position
    // the setting holds.
    if (end == FAR_END && (basicInfo.specialSpecAFLimitFixedInf() & FAR_END_FIXED_AT_INFINITY))
        return LocalizedText::text("CustomSetting_AfInf");
    const QList<LimitPosition> table = basicInfo.limitPosition();
    if (table.isEmpty())
        return {};
    // A position outside the table is moved to its nearest entry: with 8 entries, 12 reads entry 7
    // and -1 reads entry 0. The empty table has to be ruled out first, because std::clamp needs an
    // upper bound that is not below the lower one.
    const int index = std::clamp(presets[preset][end], 0, int(table.size()) - 1);
    return table[index].name;
}

QString SettingLabels::buttonFunctionLabel(int position, bool detailed) const
{
    const QList<int> codes = lensSetting.bt_func();
    if (position < 0 || position >= codes.size())
        return {};
    const int code = codes[position];
    // A code past the end of the label list has no name, so the whole label stays empty, even the
    // detailed one.
    if (code >= buttonItem.function_labels().size())
        return {};
    const QString label = buttonItem.functionLabel(code);
    return detailed ? label + functionDetail(code, position) : label;
}

QString SettingLabels::functionDetail(int code, int position) const
{
    // Each part brings its separator in front, so a detail can be appended straight to the name,
    // and a function without one leaves no dangling separator.
    const auto part = [](const char *key) { return PART_SEPARATOR + LocalizedText::text(key); };
    const auto func = ButtonFuncs::buttonFuncFromRaw(code);
    if (!func)
        return {};
    switch (*func) {
    case ButtonFunc::FOCUS_PRESET:
    case ButtonFunc::AB_FOCUS:
        return part("Home_FocusSpeed") + VALUE_SEPARATOR + lensSetting.focusSpeedLabel(position);
    case ButtonFunc::FOCUS_PRESET_TIME:
    case ButtonFunc::AB_FOCUS_TIME:
        // The time is spread over three lists, all indexed by the switch position, so each needs
        // an entry for every position that bt_func has.
        return part("Home_FocusTime") + VALUE_SEPARATOR
            + focusTimeLabel(lensSetting.focusSec2()[position], lensSetting.focusSec1()[position],
                             lensSetting.focusSec0()[position]);
    case ButtonFunc::AFLIMIT_LONG_PRESS:
        return afLimitRangeLabel(position) + part("ButtonSelect_LabelAFLimitLongClick");
    case ButtonFunc::AFLIMIT_CLICK:
        return afLimitRangeLabel(position) + part("ButtonSelect_LabelAFLimitClick");
    case ButtonFunc::AFLIMIT_WHILE_PRESS:
        return afLimitRangeLabel(position) + part("ButtonSelect_LabelWhilePress");
    case ButtonFunc::AFLIMIT_WHILE_RELEASE:
        return afLimitRangeLabel(position) + part("ButtonSelect_LabelWhileRelease");
    case ButtonFunc::AFMF_SWITCH_LONG_PRESS:
    case ButtonFunc::RING_SWITCH_LONG_PRESS:
        return part("ButtonSelect_LabelLongClick");
    case ButtonFunc::AFMF_SWITCH_CLICK:
    case ButtonFunc::RING_SWITCH_CLICK:
        return part("ButtonSelect_LabelClick");
    // These functions have no detail. They are listed instead of being caught by a default, so
    // that a compiler can warn when a new ButtonFunc value is not handled here.
    case ButtonFunc::NONE:
    case ButtonFunc::FOCUS_HOLD:
    case ButtonFunc::FOCUS_HOLD2:
    case ButtonFunc::ZS_ONOFF_LONG_PRESS:
    case ButtonFunc::ZS_ONOFF_CLICK:
    case ButtonFunc::ZS_MODE:
    case ButtonFunc::IRIS_PRESET_TIME:
    case ButtonFunc::AB_IRIS_TIME:
        break;
    }
    return {};
}

QString SettingLabels::afLimitRangeLabel(int position) const
{
    // For position 2 this is preset 4, and the text reads separator, near end, range separator,
    // far end.
    const int preset = afLimitPreset(position);
    return PART_SEPARATOR + afLimitLabel(preset, 0) + RANGE_SEPARATOR
        + afLimitLabel(preset, FAR_END);
}

QString SettingLabels::ringDirectionLabel() const
{
    switch (lensSetting.direction()) {
    case LensSettingViewModel::DIRECTION_FOLLOW_CAMERA:
        return LocalizedText::text("Home_RingFollowCamera");
    case DIRECTION_REVERSE:
        return LocalizedText::text("Home_RingReverse");
    // A value other than follow-camera and reverse is shown as the default direction.
    default:
        return LocalizedText::text("Home_RingDefault");
    }
}

QString SettingLabels::ringResponseLabel() const
{
    return LocalizedText::text(lensSetting.ring_response() != 0 ? "Home_RingResponseLinear"
                                                                : "Home_RingResponseNonLinear");
}

QString SettingLabels::ringAngleLabel() const
{
    // The setting counts quarter turns from zero: 0 gives "90", 1 gives "180" and 3 gives "360".
    return QString::number(int((lensSetting.ring_angle() + 1) * 90));
}

QString SettingLabels::ringResponseDetailLabel() const
{
    QString label = ringResponseLabel();
    if (basicInfo.isLensSettingSupported(RING_ANGLE_ITEM)
        && lensSetting.ring_response() == RESPONSE_LINEAR)
        label += PART_SEPARATOR + LocalizedText::text("Home_RingAngleSetting") + VALUE_SEPARATOR
            + ringAngleLabel();
    return label;
}

QString SettingLabels::pintoLabel() const
{
    // Printed as a plain whole number, without a unit and without a plus sign.
    return QString::number(int(lensSetting.pinto()));
}
