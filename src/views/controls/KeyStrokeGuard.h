#pragma once

#include "WindowInputFilter.h"

#include <QHash>
#include <QPointer>
#include <QQmlEngine>

// Space, Enter, Return and Escape act once, on the control they were pressed on: their repeats
// and their release reach no other. Where a press opens, answers or closes an overlay the focus
// moves on before the key is let go, and the control that has it then would act a second time
// (a picker opens its list on release, a button takes a repeat as a press).
class KeyStrokeGuard : public WindowInputFilter
{
    Q_OBJECT
    QML_ELEMENT

public:
    using WindowInputFilter::WindowInputFilter;

    // Whether `key` is one that acts once.
    static bool actsOnce(int key);

protected:
    bool eventFilter(QObject *object, QEvent *event) override;
    void forgetWindow() override { pressedOn.clear(); }

private:
    // The item that had the focus at each key's press, until the key is let go.
    QHash<int, QPointer<QObject>> pressedOn;
};
