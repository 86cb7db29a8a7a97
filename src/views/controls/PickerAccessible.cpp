#include "PickerAccessible.h"

QAccessible::Role PickerAccessible::role() const
{
    return QAccessible::ComboBox;
}

QAccessible::State PickerAccessible::state() const
{
    QAccessible::State state = ItemAccessible::state();
    const QObject *list = item()->property("popup").value<QObject *>();
    state.expandable = true;
    state.expanded = list && list->property("visible").toBool();
    state.collapsed = !state.expanded;
    return state;
}
