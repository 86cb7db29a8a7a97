#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>

// Whether the user's last input to a window was a key or a pointer: the focus frame shows only
// after a key, as a browser's focus ring does, so that a click leaves no frame on what it
// pressed or opened. Until the first input the keys are taken as last.
class LastInput : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(bool keyboard READ keyboard NOTIFY keyboardChanged)

public:
    using QObject::QObject;

    QQuickWindow *window() const { return watched; }
    void setWindow(QQuickWindow *window);
    bool keyboard() const { return byKeyboard; }

signals:
    void windowChanged();
    void keyboardChanged();

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    void setKeyboard(bool keyboard);

    QPointer<QQuickWindow> watched;
    bool byKeyboard = true;
};
