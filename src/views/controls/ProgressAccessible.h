#pragma once

#include "ItemAccessible.h"

class ProgressShare;

// A progress bar as screen readers read it: its share done as a value from 0 to 100.
class ProgressAccessible : public ItemAccessible, public QAccessibleValueInterface
{
public:
    explicit ProgressAccessible(ProgressShare *bar);

    QAccessible::Role role() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;
};
