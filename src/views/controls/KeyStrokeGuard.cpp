/*
 * Remembers which item had the focus when a key that acts once was first pressed, and swallows
 * that key's repeats and release if the focus has moved elsewhere by then.
 */
#include "KeyStrokeGuard.h"

#include <QKeyEvent>
#include <QQuickItem>

bool KeyStrokeGuard::actsOnce(int key)
{
    switch (key) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}

bool KeyStrokeGuard::eventFilter(QObject *object, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QObject::eventFilter(object, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (!actsOnce(key->key()))
        return false;
    QObject *focus = window()->activeFocusItem();
    if (event->type() == QEvent::KeyPress && !key->isAutoRepeat()) {
        pressedOn.insert(key->key(), focus);
        return false;
    }
    const auto press = pressedOn.constFind(key->key());
    // A key pressed before the window had the focus, or on a control that is gone, counts as
    // pressed on another.
    const bool sameControl = press != pressedOn.cend() && !press->isNull() && press->data() == focus;
    // Auto-repeat can send releases while the key is still held, so only the real one drops the
    // entry. Removal invalidates `press`, which is why sameControl is worked out first.
    if (event->type() == QEvent::KeyRelease && !key->isAutoRepeat())
        pressedOn.remove(key->key());
    return !sameControl;
}
