#pragma once

#include "WindowInputFilter.h"

#include <QQmlEngine>

// Whether the user's last input to a window was a key or a pointer: the focus frame shows only
// after a key, as a browser's focus ring does, so that a click leaves no frame on what it
// pressed or opened. Until the first input the keys are taken as last.
class LastInput : public WindowInputFilter
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool keyboard READ keyboard NOTIFY keyboardChanged)

public:
    using WindowInputFilter::WindowInputFilter;

    bool keyboard() const { return byKeyboard; }

signals:
    void keyboardChanged();

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    void setKeyboard(bool keyboard);

    bool byKeyboard = true;
};
