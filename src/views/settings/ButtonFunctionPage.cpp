/*
 * Decides what the second editor page shows from the function and switch position held by the
 * popup model and from the lens's abilities. The mappings are pure static functions, and refresh
 * feeds them the current model values and announces the result only when it differs. Choosing a
 * variant goes the other way, straight into the lens settings, and leaves this object's state
 * alone.
 */
#include "ButtonFunctionPage.h"

#include "AppViewModel.h"
#include "ButtonFunc.h"
#include "ModelChanges.h"

#include <array>

using ButtonFuncs::ButtonFunc;

ButtonFunctionPage::ButtonFunctionPage(QObject *parent)
    : QObject(parent)
    , app(AppViewModel::shared())
{
    const auto update = [this] { refresh(); };
    ModelChanges::follow(app.popup(), this, update);
    ModelChanges::follow(app.basic_info(), this, update);
    connect(app.basic_info(), &BasicInfoViewModel::supportChanged, this, update);
    refresh();
}

ButtonFunctionPage::Section ButtonFunctionPage::sectionFor(int chosen, bool lFn2Supported)
{
    switch (ButtonFunc(chosen)) {
    case ButtonFunc::AFMF_SWITCH_LONG_PRESS:
    case ButtonFunc::AFMF_SWITCH_CLICK:
        return Section::AfMfOperation;
    case ButtonFunc::RING_SWITCH_LONG_PRESS:
    case ButtonFunc::RING_SWITCH_CLICK:
        return Section::RingOperation;
    // Both focus-hold codes need the second button's support, whichever of them is chosen; without
    // it there is no section.
    case ButtonFunc::FOCUS_HOLD:
    case ButtonFunc::FOCUS_HOLD2:
        return lFn2Supported ? Section::FocusHold : Section::None;
    case ButtonFunc::FOCUS_PRESET_TIME:
    case ButtonFunc::AB_FOCUS_TIME:
        return Section::FocusTime;
    case ButtonFunc::AFLIMIT_LONG_PRESS:
    case ButtonFunc::AFLIMIT_CLICK:
    case ButtonFunc::AFLIMIT_WHILE_PRESS:
    case ButtonFunc::AFLIMIT_WHILE_RELEASE:
        return Section::AFLimit;
    default:
        return Section::None;
    }
}

QString ButtonFunctionPage::headerIconFor(int swId, int switchPositions)
{
    // Position 2 is the lower end of a two-position switch but the middle of a three-position one,
    // so the same id needs different pictures, and id 3 has one only in the second case.
    const bool twoPositions = switchPositions == 2;
    switch (swId) {
    case 0:
        return QStringLiteral("icon_custom_button");
    case 1:
        return twoPositions ? QStringLiteral("icon_switch_2type_up") : QStringLiteral("icon_switch_3type_up");
    case 2:
        return twoPositions ? QStringLiteral("icon_switch_2type_low") : QStringLiteral("icon_switch_3type_middle");
    case 3:
        return twoPositions ? QString() : QStringLiteral("icon_switch_3type_low");
    default:
        return QString();
    }
}

int ButtonFunctionPage::afLimitPreset(int swId)
{
    // Indexed by switch position: position 2 edits preset 4, for example. Presets 1 and 2 are not
    // reached from here.
    constexpr std::array<int, 4> presets{0, 3, 4, 5};
    return swId >= 0 && swId < int(presets.size()) ? presets[swId] : -1;
}

void ButtonFunctionPage::chooseVariant(int swId, int code) const
{
    LensSettingViewModel &setting = *app.lens_setting();
    // The code itself is the fallback for a position outside the array, so such a position
    // compares equal and nothing is assigned.
    if (setting.bt_func().value(swId, code) != code)
        setting.setBt_funcAt(swId, code);
}

void ButtonFunctionPage::refresh()
{
    const PopupViewModel &popup = *app.popup();
    const BasicInfoViewModel &info = *app.basic_info();
    const State now{sectionFor(popup.select_bt_func_id(), info.isButtonFunctionSupported(int(ButtonFunc::FOCUS_HOLD2))),
                    headerIconFor(popup.sw_id(), info.customSwitchStateCount())};
    if (now == state)
        return;
    state = now;
    emit changed();
}
