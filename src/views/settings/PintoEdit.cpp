/*
 * Feeds the fine-adjustment slider and turns its gestures into calls on the lens setting model.
 * begin() and end() bracket an edit with commitPinto(true) and commitPinto(false), and moveTo()
 * belongs between them. refresh() keeps the bounds that moveTo() clamps to.
 */
#include "PintoEdit.h"

#include "ModelChanges.h"
#include "AppViewModel.h"

#include <algorithm>
#include <cmath>

PintoEdit::PintoEdit(QObject *parent)
    : QObject(parent)
    , app(AppViewModel::shared())
{
    ModelChanges::followApplication(app, this, [this] { refresh(); });
    refresh();
}

void PintoEdit::begin()
{
    app.lens_setting()->commitPinto(true);
}

void PintoEdit::moveTo(double value)
{
    // A whole step within the slider's range, whatever the pointer's position gave.
    const double step = std::clamp(std::round(value), double(lowerBound()), double(upperBound()));
    // With bounds of -10 and 10, 3.6 becomes 4 and 12.4 ends at 10.
    app.lens_setting()->setPinto(step);
}

void PintoEdit::end()
{
    app.lens_setting()->commitPinto(false);
}

void PintoEdit::step(double value)
{
    begin();
    moveTo(value);
    end();
}

void PintoEdit::refresh()
{
    const ClosedRange range = app.basic_info()->pintoRange();
    // A declared range of -200 to 150 becomes -128 to 127. The int cast of the value cuts toward
    // zero, so -3.7 is shown as -3.
    const State now{std::max(int(range.lowerBound), STORED_MIN), std::min(int(range.upperBound), STORED_MAX),
                    QString::number(int(app.lens_setting()->pinto()))};
    if (now == state)
        return;
    state = now;
    emit changed();
}
