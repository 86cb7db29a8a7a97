/*
 * Builds a snapshot of everything the tiles show when a followed model changes, and publishes it
 * with one signal only if it differs from the last. The getters read just that snapshot, so a
 * value added to it must also be filled in refresh().
 */
#include "HomeTiles.h"

#include "AppViewModel.h"
#include "ModelChanges.h"
#include "SettingItems.h"

#include <algorithm>

namespace {

constexpr int MAX_SWITCH_ROWS = 3;
constexpr int RING_RESPONSE_LINEAR = 1;

} // namespace

HomeTiles::HomeTiles(QObject *parent)
    : QObject(parent)
    , vm(AppViewModel::shared())
{
    ModelChanges::followApplication(vm, this, [this] { refresh(); });
    refresh();
}

void HomeTiles::refresh()
{
    const BasicInfoViewModel &info = *vm.basic_info();
    const auto supported = [&](int item) { return info.isLensSettingSupported(item); };
    Content next;
    next.switchTile = supported(SettingItems::CUSTOM_SWITCH);
    // The button tile appears only where there is no custom switch, so these two tiles never show
    // together.
    next.buttonTile = !supported(SettingItems::CUSTOM_SWITCH) && supported(SettingItems::CUSTOM_BUTTON);
    next.ringTile = std::any_of(std::begin(SettingItems::RING_ITEMS), std::end(SettingItems::RING_ITEMS), supported);
    next.adjustTile = info.isAFCustomizeVisible();
    // A count of 5 gives 3 rows, a negative one gives 0.
    next.switchRows = std::clamp(info.customSwitchStateCount(), 0, MAX_SWITCH_ROWS);
    next.directionRow = supported(SettingItems::RING_DIRECTION);
    next.responseRow = supported(SettingItems::RING_RESPONSE);
    // Support alone is not enough: the row also goes away when the ring response is set to
    // anything but linear.
    next.angleRow = supported(SettingItems::RING_ANGLE) && vm.lens_setting()->ring_response() == RING_RESPONSE_LINEAR;
    next.adjustRow = supported(SettingItems::AF_FINE_ADJUSTMENT);
    next.ringDirectionText = vm.ringDirectionLabel();
    next.ringResponseText = vm.ringResponseLabel();
    next.ringAngleText = vm.ringAngleLabel();
    next.pintoText = vm.pintoLabel();
    next.fileButtons = vm.connect_state() == ConnectStates::ConnectState::CONNECT_COMPLETE && vm.show_menu();
    if (next == shown)
        return;
    shown = next;
    emit changed();
}
