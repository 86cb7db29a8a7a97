/*
 * Turns a list of page ids into menu rows. The model holds only the ids and the list of ids with a
 * band; data() looks up the label key and picture names in a fixed table. A different id list
 * resets the whole model, while a change of bands signals only the rows concerned. The band list
 * is kept apart from the rows, so it may name pages that have no row here.
 */
#include "MenuRowModel.h"

#include "MenuId.h"

using MenuIds::MenuId;

namespace {

struct Row
{
    MenuId id;
    const char *labelKey;
    const char *icon; // the picture's name between "icon_menu_" and "_selected" / "_unselected"
};

// A page id without an entry here still gets a row, but with an empty label key and empty icon
// names.
constexpr Row ROWS[] = {
    {MenuId::CONNECT, "Menu_Connect", "connection"},
    {MenuId::HOME, "Menu_Home", "home"},
    {MenuId::CSW_CBT_SETTING, "Menu_SwitchSetting", "swich"},
    {MenuId::CBT_SETTING, "Menu_ButtonSetting", "button"},
    {MenuId::RING_SETTING, "Menu_RingFocusSetting", "ring"},
    {MenuId::ADJUSTMENT, "Menu_Adjustment", "adjust"},
    {MenuId::FIRMWARE_INFO, "Menu_FirmwareInfo", "version"},
    {MenuId::VERSION_INFO, "Menu_VersionInfo", "utility"},
    {MenuId::FUNCTION_DESCRIPTION, "Menu_FunctionDescription", "help"},
};

const Row *rowOf(int menuId)
{
    for (const Row &row : ROWS)
        if (int(row.id) == menuId)
            return &row;
    return nullptr;
}

} // namespace

MenuRowModel::MenuRowModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int MenuRowModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(ids.size());
}

QVariant MenuRowModel::data(const QModelIndex &index, int role) const
{
    // An invalid index covers negative rows; the size check catches an index kept from a longer
    // list.
    if (!index.isValid() || index.row() >= ids.size())
        return {};
    const int id = ids[index.row()];
    switch (role) {
    case MenuIdRole: return id;
    case LabelKeyRole: return labelKey(id);
    case IconSelectedRole: return iconName(id, true);
    case IconUnselectedRole: return iconName(id, false);
    case IsNewRole: return withBand.contains(id);
    default: return {};
    }
}

QHash<int, QByteArray> MenuRowModel::roleNames() const
{
    return {{MenuIdRole, "menuId"},
            {LabelKeyRole, "labelKey"},
            {IconSelectedRole, "iconSelected"},
            {IconUnselectedRole, "iconUnselected"},
            {IsNewRole, "isNew"}};
}

void MenuRowModel::setMenuIds(const QList<int> &menuIds)
{
    if (menuIds == ids)
        return;
    beginResetModel();
    ids = menuIds;
    endResetModel();
}

void MenuRowModel::setNewRows(const QList<int> &menuIds)
{
    // The old list is kept to find the rows whose band flips: going from {FIRMWARE_INFO} to
    // {FIRMWARE_INFO, VERSION_INFO} signals the VERSION_INFO row alone. The new list is stored
    // before the loop because a view may call data() while handling the signal.
    const QList<int> before = withBand;
    withBand = menuIds;
    for (int row = 0; row < ids.size(); ++row) {
        if (before.contains(ids[row]) != withBand.contains(ids[row])) {
            const QModelIndex changed = index(row);
            emit dataChanged(changed, changed, {IsNewRole});
        }
    }
}

QString MenuRowModel::labelKey(int menuId)
{
    const Row *row = rowOf(menuId);
    return row ? QString::fromLatin1(row->labelKey) : QString();
}

QString MenuRowModel::iconName(int menuId, bool selected)
{
    const Row *row = rowOf(menuId);
    if (!row)
        return QString();
    // HOME when selected gives "icon_menu_home_selected".
    return QStringLiteral("icon_menu_") + QLatin1String(row->icon)
           + (selected ? QLatin1String("_selected") : QLatin1String("_unselected"));
}
