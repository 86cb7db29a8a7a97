/*
 * Presents a ProgressShare to screen readers as a read-only value, asked of the item afresh at
 * each query.
 */
#include "ProgressAccessible.h"

#include "ProgressShare.h"

ProgressAccessible::ProgressAccessible(ProgressShare *bar)
    : ItemAccessible(bar)
{
}

QAccessible::Role ProgressAccessible::role() const
{
    return QAccessible::ProgressBar;
}

void *ProgressAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // With two bases, the pointer must be adjusted to the value base before it becomes void.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return ItemAccessible::interface_cast(type);
}

QVariant ProgressAccessible::currentValue() const
{
    // The constructor takes only a ProgressShare, so this downcast holds.
    return static_cast<ProgressShare *>(item())->percent();
}

// The share follows the update alone.
void ProgressAccessible::setCurrentValue(const QVariant &)
{
}

QVariant ProgressAccessible::maximumValue() const
{
    return 100;
}

QVariant ProgressAccessible::minimumValue() const
{
    return 0;
}

QVariant ProgressAccessible::minimumStepSize() const
{
    return 1;
}
