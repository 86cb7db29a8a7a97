#pragma once

#include <QAccessibleObject>
#include <QQuickItem>

// A Qt Quick item as one node, without children, of what screen readers read: its role, name
// and description as QML gave them (`Accessible`), where it lies, whether it shows and has the
// focus, as Qt Quick tells them, and, for one that Tab stops at, the action that gives it the
// focus. For the kinds of item of which Qt Quick 6.4 tells too little; each subclass adds what it
// tells besides.
class ItemAccessible : public QAccessibleObject, public QAccessibleActionInterface
{
public:
    explicit ItemAccessible(QQuickItem *item);

    QQuickItem *item() const;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QRect rect() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &name) override;
    QStringList keyBindingsForAction(const QString &name) const override;

    // What QML gave `item` as its `Accessible` properties; null where it gave none.
    static QObject *accessibleProperties(const QObject *item);
    // The item takes part in what screen readers read: QML gave it `Accessible` properties and
    // did not leave it out.
    static bool isRead(const QObject *item);
};
