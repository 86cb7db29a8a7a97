/*
 * Gives the function codes stored in a lens an enum that Qt's meta-object system knows by name,
 * and a checked way to reach it from a plain integer. The numbers are stored data, so each
 * enumerator has to keep its value. A new code belongs in both the enum and the switch, or the
 * conversion turns it away.
 */
#pragma once

#include <QObject>
#include <optional>

// The function of a switch position, as the lens stores it (`LensSettingViewModel.bt_func`).
namespace ButtonFuncs {
Q_NAMESPACE

enum class ButtonFunc {
    NONE = 0,
    AFMF_SWITCH_LONG_PRESS = 1,
    AFMF_SWITCH_CLICK = 2,
    AFLIMIT_LONG_PRESS = 3,
    AFLIMIT_CLICK = 4,
    FOCUS_HOLD = 5,
    AFLIMIT_WHILE_PRESS = 6,
    AFLIMIT_WHILE_RELEASE = 7,
    FOCUS_PRESET = 8,
    AB_FOCUS = 9,
    FOCUS_HOLD2 = 10,
    RING_SWITCH_LONG_PRESS = 12,
    RING_SWITCH_CLICK = 13,
    ZS_ONOFF_LONG_PRESS = 16,
    ZS_ONOFF_CLICK = 17,
    ZS_MODE = 18,
    FOCUS_PRESET_TIME = 22,
    AB_FOCUS_TIME = 23,
    IRIS_PRESET_TIME = 24,
    AB_IRIS_TIME = 25,
};
Q_ENUM_NS(ButtonFunc)

// The case with that code; none for a code the lens does not define (11, 14, 15, 19 to 21, above
// 25, negative).
inline std::optional<ButtonFunc> buttonFuncFromRaw(int raw)
{
    // The cast is defined for every int, because a scoped enum without a stated type is int
    // underneath; an unlisted value just matches no case. So 12 returns RING_SWITCH_LONG_PRESS,
    // while 11 falls out of the switch.
    switch (ButtonFunc(raw)) {
    case ButtonFunc::NONE:
    case ButtonFunc::AFMF_SWITCH_LONG_PRESS:
    case ButtonFunc::AFMF_SWITCH_CLICK:
    case ButtonFunc::AFLIMIT_LONG_PRESS:
    case ButtonFunc::AFLIMIT_CLICK:
    case ButtonFunc::FOCUS_HOLD:
    case ButtonFunc::AFLIMIT_WHILE_PRESS:
    case ButtonFunc::AFLIMIT_WHILE_RELEASE:
    case ButtonFunc::FOCUS_PRESET:
    case ButtonFunc::AB_FOCUS:
    case ButtonFunc::FOCUS_HOLD2:
    case ButtonFunc::RING_SWITCH_LONG_PRESS:
    case ButtonFunc::RING_SWITCH_CLICK:
    case ButtonFunc::ZS_ONOFF_LONG_PRESS:
    case ButtonFunc::ZS_ONOFF_CLICK:
    case ButtonFunc::ZS_MODE:
    case ButtonFunc::FOCUS_PRESET_TIME:
    case ButtonFunc::AB_FOCUS_TIME:
    case ButtonFunc::IRIS_PRESET_TIME:
    case ButtonFunc::AB_IRIS_TIME:
        return ButtonFunc(raw);
    }
    return std::nullopt;
}

} // namespace ButtonFuncs
