#pragma once

// The setting items that the connected lens may support (BasicInfoViewModel::isLensSettingSupported).
namespace SettingItems {

constexpr int CUSTOM_BUTTON = 0;
constexpr int CUSTOM_SWITCH = 1;
// A focus-ring item that no screen edits; it only counts toward the focus-ring pages.
constexpr int RING_OTHER = 2;
constexpr int RING_DIRECTION = 3;
constexpr int RING_RESPONSE = 4;
constexpr int RING_ANGLE = 5;
constexpr int AF_FINE_ADJUSTMENT = 6;

// The focus-ring items: any of them makes a lens's focus ring settable.
constexpr int RING_ITEMS[] = {RING_OTHER, RING_DIRECTION, RING_RESPONSE, RING_ANGLE};

} // namespace SettingItems
