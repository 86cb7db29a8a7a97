#include "HomeTiles.h"

#include "AppViewModel.h"
#include "ModelChanges.h"

#include <algorithm>

namespace {

// Setting items of the lens's support bits.
constexpr int ITEM_CUSTOM_BUTTON = 0;
constexpr int ITEM_CUSTOM_SWITCH = 1;
constexpr int ITEM_RING_DIRECTION = 3;
constexpr int ITEM_RING_RESPONSE = 4;
constexpr int ITEM_RING_ANGLE = 5;
constexpr int ITEM_AF_ADJUSTMENT = 6;
constexpr int RING_ITEMS[] = {2, 3, 4, 5};
constexpr int MAX_SWITCH_ROWS = 3;
constexpr int RING_RESPONSE_LINEAR = 1;

} // namespace

HomeTiles::HomeTiles(QObject *parent)
    : QObject(parent)
    , vm(AppViewModel::shared())
{
    const auto update = [this] { refresh(); };
    ModelChanges::follow(&vm, this, update);
    ModelChanges::follow(vm.lens_setting(), this, update);
    ModelChanges::follow(vm.basic_info(), this, update);
    ModelChanges::follow(vm.button_item(), this, update);
    connect(vm.basic_info(), &BasicInfoViewModel::supportChanged, this, update);
    refresh();
}

void HomeTiles::refresh()
{
    const BasicInfoViewModel &info = *vm.basic_info();
    const auto supported = [&](int item) { return info.isLensSettingSupported(item); };
    Content next;
    next.switchTile = supported(ITEM_CUSTOM_SWITCH);
    next.buttonTile = !supported(ITEM_CUSTOM_SWITCH) && supported(ITEM_CUSTOM_BUTTON);
    next.ringTile = std::any_of(std::begin(RING_ITEMS), std::end(RING_ITEMS), supported);
    next.adjustTile = info.isAFCustomizeVisible();
    next.switchRows = std::clamp(info.customSwitchStateCount(), 0, MAX_SWITCH_ROWS);
    next.directionRow = supported(ITEM_RING_DIRECTION);
    next.responseRow = supported(ITEM_RING_RESPONSE);
    next.angleRow = supported(ITEM_RING_ANGLE) && vm.lens_setting()->ring_response() == RING_RESPONSE_LINEAR;
    next.adjustRow = supported(ITEM_AF_ADJUSTMENT);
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
