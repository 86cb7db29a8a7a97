#include "ItemAccessible.h"

#include <QQuickWindow>

ItemAccessible::ItemAccessible(QQuickItem *item)
    : QAccessibleObject(item)
{
}

QQuickItem *ItemAccessible::item() const
{
    return static_cast<QQuickItem *>(object());
}

QWindow *ItemAccessible::window() const
{
    return item()->window();
}

// The nearest enclosing item that screen readers read, or the window above the topmost.
QAccessibleInterface *ItemAccessible::parent() const
{
    QQuickWindow *window = item()->window();
    for (QQuickItem *above = item()->parentItem(); above; above = above->parentItem()) {
        if (window && above == window->contentItem())
            return QAccessible::queryAccessibleInterface(window);
        if (QAccessibleInterface *node = QAccessible::queryAccessibleInterface(above))
            return node;
    }
    return nullptr;
}

QAccessibleInterface *ItemAccessible::child(int) const
{
    return nullptr;
}

int ItemAccessible::childCount() const
{
    return 0;
}

int ItemAccessible::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QString ItemAccessible::text(QAccessible::Text kind) const
{
    const QObject *properties = accessibleProperties(item());
    if (!properties)
        return {};
    switch (kind) {
    case QAccessible::Name: return properties->property("name").toString();
    case QAccessible::Description: return properties->property("description").toString();
    default: return {};
    }
}

QAccessible::Role ItemAccessible::role() const
{
    const QObject *properties = accessibleProperties(item());
    return properties ? QAccessible::Role(properties->property("role").toInt()) : QAccessible::Client;
}

QAccessible::State ItemAccessible::state() const
{
    QAccessible::State state;
    const QQuickItem *shown = item();
    if (!shown->window() || !shown->window()->isVisible() || !shown->isVisible() || qFuzzyIsNull(shown->opacity()))
        state.invisible = true;
    state.focusable = shown->activeFocusOnTab();
    state.focused = shown->hasActiveFocus();
    return state;
}

// Also while the item is hidden, which its state tells: a screen reader that first finds it
// hidden, without a place, takes it for one that never has one (a progress bar that appears as
// an update starts).
QRect ItemAccessible::rect() const
{
    const QQuickItem *shown = item();
    if (!shown->window())
        return {};
    return QRect(shown->mapToGlobal(QPointF(0, 0)).toPoint(), QSize(int(shown->width()), int(shown->height())));
}

void *ItemAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return QAccessibleObject::interface_cast(type);
}

QStringList ItemAccessible::actionNames() const
{
    const QQuickItem *shown = item();
    if (shown->activeFocusOnTab() && shown->isEnabled() && shown->isVisible())
        return {setFocusAction()};
    return {};
}

void ItemAccessible::doAction(const QString &name)
{
    if (name == setFocusAction() && actionNames().contains(name))
        item()->forceActiveFocus(Qt::OtherFocusReason);
}

QStringList ItemAccessible::keyBindingsForAction(const QString &) const
{
    return {};
}

QObject *ItemAccessible::accessibleProperties(const QObject *item)
{
    // QML makes them as a child of the item, of Qt Quick's own class, which it does not publish:
    // found by its name, as Qt Quick 6.4 names it.
    for (QObject *child : item->children())
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0)
            return child;
    return nullptr;
}

bool ItemAccessible::isRead(const QObject *item)
{
    const QObject *properties = accessibleProperties(item);
    return properties && !properties->property("ignored").toBool();
}
