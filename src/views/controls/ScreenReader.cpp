#include "ScreenReader.h"

#include "PickerAccessible.h"
#include "ProgressAccessible.h"
#include "ProgressShare.h"

#include <QAccessible>

namespace {

ScreenReader::Receiver testReceiver = nullptr;

// Asked for each class of an object, the most derived first: the pickers are Qt Quick's combo
// boxes, and a progress bar's share is a `ProgressShare`; the rest stays with Qt Quick.
QAccessibleInterface *nodeFor(const QString &className, QObject *object)
{
    if (className == QLatin1String("QQuickComboBox") && ItemAccessible::isRead(object))
        return new PickerAccessible(static_cast<QQuickItem *>(object));
    if (className == QLatin1String(ProgressShare::staticMetaObject.className()) && ItemAccessible::isRead(object))
        return new ProgressAccessible(static_cast<ProgressShare *>(object));
    return nullptr;
}

} // namespace

ScreenReader::ScreenReader(QObject *parent)
    : QObject(parent)
{
}

void ScreenReader::focusMoved(QQuickItem *item) const
{
    if (!item)
        return;
    QAccessibleEvent event(item, QAccessible::Focus);
    tell(event);
}

void ScreenReader::listShownChanged(QQuickItem *picker) const
{
    if (!picker)
        return;
    QAccessible::State changed;
    changed.expanded = true;
    changed.collapsed = true;
    QAccessibleStateChangeEvent event(picker, changed);
    tell(event);
}

void ScreenReader::install()
{
    QAccessible::installFactory(nodeFor);
}

void ScreenReader::tell(QAccessibleEvent &event)
{
    if (testReceiver)
        testReceiver(&event);
    QAccessible::updateAccessibility(&event);
}

void ScreenReader::setReceiver(Receiver receiver)
{
    testReceiver = receiver;
}
