#pragma once

#include "ItemAccessible.h"

// A picker as screen readers read it: a combo box that tells whether its list is open, which
// Qt Quick 6.4 does not.
class PickerAccessible : public ItemAccessible
{
public:
    using ItemAccessible::ItemAccessible;

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
};
