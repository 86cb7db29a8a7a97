/*
 * Steps one digit of a position's focus time and writes the time to the lens settings. A step
 * starts from the digits in the cached state, stores the new digit in its own array and then
 * commits the position. The cache follows the lens settings and the basic info, so a new value
 * reaches the screen through refresh rather than from the step itself.
 */
#include "FocusTimeEdit.h"

#include "AppViewModel.h"
#include "ModelChanges.h"

FocusTimeEdit::FocusTimeEdit(QObject *parent)
    : QObject(parent)
    , app(AppViewModel::shared())
{
    const auto update = [this] { refresh(); };
    ModelChanges::follow(app.lens_setting(), this, update);
    ModelChanges::follow(app.basic_info(), this, update);
    refresh();
}

int FocusTimeEdit::raised(int digit)
{
    // From 12.5 seconds, raising the units gives 13.5; from 19.5 the units stay at 9 and the tens
    // are untouched.
    return digit < HIGHEST_DIGIT ? digit + 1 : digit;
}

int FocusTimeEdit::lowered(int digit)
{
    return digit >= 1 ? digit - 1 : digit;
}

void FocusTimeEdit::setSw_id(int swId)
{
    if (position == swId)
        return;
    position = swId;
    emit sw_idChanged();
    refresh();
}

void FocusTimeEdit::raise(Digit digit)
{
    switch (digit) {
    case Digit::Tens:
        // The highest tens digit depends on the lens, so the settings model works out this step;
        // lowering needs only the common floor of 0.
        write(digit, app.lens_setting()->incrementFocusSec2(state.tens));
        break;
    case Digit::Units:
        write(digit, raised(state.units));
        break;
    case Digit::Tenths:
        write(digit, raised(state.tenths));
        break;
    }
}

void FocusTimeEdit::lower(Digit digit)
{
    switch (digit) {
    case Digit::Tens:
        write(digit, lowered(state.tens));
        break;
    case Digit::Units:
        write(digit, lowered(state.units));
        break;
    case Digit::Tenths:
        write(digit, lowered(state.tenths));
        break;
    }
}

void FocusTimeEdit::write(Digit digit, int value)
{
    LensSettingViewModel &setting = *app.lens_setting();
    switch (digit) {
    case Digit::Tens:
        setting.setFocusSec2At(position, value);
        break;
    case Digit::Units:
        setting.setFocusSec1At(position, value);
        break;
    case Digit::Tenths:
        setting.setFocusSec0At(position, value);
        break;
    }
    // Must follow the digit's assignment, as the commit is given only the position and not the
    // value.
    setting.commitFocusTime(position);
}

void FocusTimeEdit::refresh()
{
    const LensSettingViewModel &setting = *app.lens_setting();
    // A position missing from an array reads as digit 0.
    const State now{setting.focusSec2().value(position), setting.focusSec1().value(position),
                    setting.focusSec0().value(position), app.basic_info()->maxSec2() >= 1};
    if (now == state)
        return;
    state = now;
    emit changed();
}
