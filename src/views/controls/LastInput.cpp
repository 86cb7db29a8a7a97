/*
 * Sorts the presses it sees into keyboard or pointer, keeps the latest kind as one flag, and lets
 * the events go on to their target.
 */
#include "LastInput.h"

#include <QKeyEvent>

bool LastInput::eventFilter(QObject *object, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        // A modifier alone is no use of the keys: it may go with a click.
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
            break;
        default:
            setKeyboard(true);
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        setKeyboard(false);
        break;
    default:
        break;
    }
    return QObject::eventFilter(object, event);
}

void LastInput::setKeyboard(bool keyboard)
{
    // A held key or a run of clicks comes through here again and again; the signal goes out only
    // when the kind changes.
    if (keyboard == byKeyboard)
        return;
    byKeyboard = keyboard;
    emit keyboardChanged();
}
