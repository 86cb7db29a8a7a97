#include "PickerAccessible.h"

QAccessible::Role PickerAccessible::role() const
{
    return QAccessible::ComboBox;
}

QAccessible::State PickerAccessible::state() const
{
    QAccessible::State state = ItemAccessible::state();
    // The combo box's list by its property's name: Qt Quick publishes no C++ class for either.
    const QObject *list = item()->property("popup").value<QObject *>();
    state.expandable = true;
    state.expanded = list && list->property("visible").toBool();
    state.collapsed = !state.expanded;
    return state;
}
