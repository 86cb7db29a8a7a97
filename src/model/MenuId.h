#pragma once

#include <QObject>

// The page shown in the main area of the window.
namespace MenuIds {
Q_NAMESPACE

enum class MenuId {
    CONNECT = 0,
    HOME = 1,
    CSW_CBT_SETTING = 2,
    CBT_SETTING = 3,
    RING_SETTING = 4,
    ADJUSTMENT = 5,
    FIRMWARE_INFO = 6,
    VERSION_INFO = 7,
    FUNCTION_DESCRIPTION = 8,
};
Q_ENUM_NS(MenuId)

} // namespace MenuIds
