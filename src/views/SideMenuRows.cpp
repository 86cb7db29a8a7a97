/*
 * Derives both menu groups from the application model given to setVm(). A change of connection
 * state or lens support rebuilds the rows and then the bands; a change of either is_new flag
 * redoes the bands alone. The two row models are created once as children and refilled, so their
 * pointers stay the same for the life of this object.
 */
#include "SideMenuRows.h"

#include "SettingItems.h"

#include <algorithm>
#include <iterator>

using ConnectStates::ConnectState;
using MenuIds::MenuId;

SideMenuRows::SideMenuRows(QObject *parent)
    : QObject(parent)
    , upper(new MenuRowModel(this))
    , lower(new MenuRowModel(this))
{
    // No model is set yet, so this fills in the unconnected rows: CONNECT above and VERSION_INFO
    // below.
    updateRows();
}

void SideMenuRows::setVm(AppViewModel *vm)
{
    if (app == vm)
        return;
    // The old model must stop driving these rows before the new one is connected. The guarded
    // pointer reads as null once its model is destroyed, and then there is nothing to disconnect.
    if (app) {
        app->disconnect(this);
        app->basic_info()->disconnect(this);
    }
    app = vm;
    if (app) {
        connect(app, &AppViewModel::connect_stateChanged, this, &SideMenuRows::updateRows);
        connect(app->basic_info(), &BasicInfoViewModel::supportChanged, this, &SideMenuRows::updateRows);
        connect(app, &AppViewModel::is_newChanged, this, &SideMenuRows::updateBands);
        connect(app->basic_info(), &BasicInfoViewModel::is_newChanged, this, &SideMenuRows::updateBands);
    }
    emit vmChanged();
    updateRows();
}

bool SideMenuRows::isSettingMenuVisible() const
{
    if (!app)
        return false;
    return app->basic_info()->hasSettableItem();
}

void SideMenuRows::updateRows()
{
    QList<int> above;
    QList<int> below{int(MenuId::VERSION_INFO)};
    if (!app || app->connect_state() != ConnectState::CONNECT_COMPLETE) {
        above = {int(MenuId::CONNECT)};
    } else {
        const BasicInfoViewModel &info = *app->basic_info();
        // This decides one row in each group: without a settable item, HOME is left out above and
        // FUNCTION_DESCRIPTION below, while FIRMWARE_INFO stays.
        const bool settable = isSettingMenuVisible();
        if (settable)
            above.append(int(MenuId::HOME));
        // The switch page also covers the custom button.
        if (info.isLensSettingSupported(SettingItems::CUSTOM_SWITCH))
            above.append(int(MenuId::CSW_CBT_SETTING));
        else if (info.isLensSettingSupported(SettingItems::CUSTOM_BUTTON))
            above.append(int(MenuId::CBT_SETTING));
        if (std::any_of(std::begin(SettingItems::RING_ITEMS), std::end(SettingItems::RING_ITEMS),
                        [&](int item) { return info.isLensSettingSupported(item); }))
            above.append(int(MenuId::RING_SETTING));
        if (info.isAFCustomizeVisible())
            above.append(int(MenuId::ADJUSTMENT));
        above.append(int(MenuId::FIRMWARE_INFO));
        if (settable)
            below.append(int(MenuId::FUNCTION_DESCRIPTION));
    }
    upper->setMenuIds(above);
    lower->setMenuIds(below);
    // setVm() calls only updateRows(), so the flags of a newly set model reach the bands through
    // here.
    updateBands();
}

void SideMenuRows::updateBands()
{
    QList<int> rows;
    if (app && app->is_new())
        rows.append(int(MenuId::VERSION_INFO));
    if (app && app->basic_info()->is_new())
        rows.append(int(MenuId::FIRMWARE_INFO));
    // Both groups get the same list, and each marks only the ids it holds: FIRMWARE_INFO stands
    // above, VERSION_INFO below.
    upper->setNewRows(rows);
    lower->setNewRows(rows);
}
