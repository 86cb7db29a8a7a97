#pragma once

#include <QAccessible>
#include <QObject>
#include <QQmlEngine>
#include <QQuickItem>

// What screen readers are told beyond what Qt Quick 6.4 tells them. `install` gives the pickers
// a node that tells whether their list is open and the progress bar one with its share done;
// the views tell of a focus that the keyboard focus does not follow (the highlighted choice of
// an open list, while the keys stay with its picker) and of a list that opened or closed.
class ScreenReader : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ScreenReader(QObject *parent = nullptr);

    // Screen readers now take `item` as the one with the focus.
    Q_INVOKABLE void focusMoved(QQuickItem *item) const;
    // The list of the picker `picker` opened or closed.
    Q_INVOKABLE void listShownChanged(QQuickItem *picker) const;

    // Call once, before any window exists.
    static void install();

    // Tells screen readers `event`, and the receiver a test set besides: a platform without a
    // screen (the tests') has no accessibility to tell.
    static void tell(QAccessibleEvent &event);
    using Receiver = void (*)(QAccessibleEvent *event);
    static void setReceiver(Receiver receiver);
};
