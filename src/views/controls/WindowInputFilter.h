#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>

// What looks at the input to one window, ahead of its items: set `window`, and eventFilter()
// sees each of its events.
class WindowInputFilter : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)

public:
    using QObject::QObject;

    QQuickWindow *window() const { return watched; }
    void setWindow(QQuickWindow *window);

signals:
    void windowChanged();

protected:
    // What was seen of the window before is no longer of use.
    virtual void forgetWindow() {}

private:
    QPointer<QQuickWindow> watched;
};
