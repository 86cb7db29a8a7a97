#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>

// Space, Enter, Return and Escape act once, on the control they were pressed on: their repeats
// and their release reach no other. Where a press opens, answers or closes an overlay the focus
// moves on before the key is let go, and the control that has it then would act a second time
// (a picker opens its list on release, a button takes a repeat as a press).
class KeyStrokeGuard : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)

public:
    using QObject::QObject;

    QQuickWindow *window() const { return watched; }
    void setWindow(QQuickWindow *window);

    // Whether `key` is one that acts once.
    static bool actsOnce(int key);

signals:
    void windowChanged();

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    QPointer<QQuickWindow> watched;
    // The item that had the focus at each key's press, until the key is let go.
    QHash<int, QPointer<QObject>> pressedOn;
};
