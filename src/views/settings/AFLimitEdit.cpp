/*
 * Turns a row picked in one of two lists into a stored pair of table indices. A choice first
 * writes its own end to the lens settings, then the order rule moves the other end if the two meet
 * or cross, and the pair is committed together with the ends held before. Nothing is kept here but
 * the preset number and a snapshot for the pickers. That snapshot is rebuilt when the lens
 * settings or the basic info change, and it is announced only when it differs.
 */
#include "AFLimitEdit.h"

#include "AppViewModel.h"
#include "DiagnosticLog.h"
#include "ModelChanges.h"

#include <algorithm>

namespace {

constexpr int NEAR_END = 0;
constexpr int FAR_END = 1;
// Bit of `specialSpecAFLimitFixedInf`: the far end is always infinity.
constexpr int FIXED_FAR_END = 0x01;

QStringList namesOf(const QList<LimitPosition> &choices)
{
    QStringList names;
    for (const LimitPosition &choice : choices)
        names.append(choice.name);
    return names;
}

// Maps a table index to a row of a picker, since a picker may list only some of the table. With
// ids 2, 5 and 7 in the list, index 5 gives row 1 and index 4 gives -1.
int choiceOf(const QList<LimitPosition> &choices, int index)
{
    for (int i = 0; i < choices.size(); ++i) {
        if (choices[i].id == index)
            return i;
    }
    return -1;
}

} // namespace

AFLimitEdit::AFLimitEdit(QObject *parent)
    : QObject(parent)
    , app(AppViewModel::shared())
{
    const auto update = [this] { refresh(); };
    ModelChanges::follow(app.lens_setting(), this, update);
    ModelChanges::follow(app.basic_info(), this, update);
    refresh();
}

// Moves the far end only when near has reached or passed it. With 8 entries, near 5 and far 3
// become 5 and 6; near 7 would need far 8, which is cut to 7, so both ends may meet on the last
// entry.
void AFLimitEdit::pushFarAbove(Ends &ends, int entries)
{
    if (ends.nearIndex < ends.farIndex)
        return;
    ends.farIndex = ends.nearIndex + 1;
    if (ends.farIndex >= entries)
        ends.farIndex = entries - 1;
}

void AFLimitEdit::pushNearBelow(Ends &ends)
{
    if (ends.nearIndex < ends.farIndex)
        return;
    // Near 5 with far 3 becomes 2; with far 0 it stops at 0, where both ends are equal.
    ends.nearIndex = std::max(ends.farIndex - 1, 0);
}

void AFLimitEdit::setAflim_id(int aflimId)
{
    if (preset == aflimId)
        return;
    preset = aflimId;
    emit aflim_idChanged();
    refresh();
}

void AFLimitEdit::chooseNear(int choice)
{
    const QList<LimitPosition> choices = app.basic_info()->limitPositionsNear();
    if (choice < 0 || choice >= choices.size())
        return;
    // Must be read before the next line overwrites it, because the commit needs the end from
    // before the choice.
    const int oldNear = ends().nearIndex;
    app.lens_setting()->setAflim_posAt(preset, NEAR_END, choices[choice].id);
    selectNear(oldNear);
}

void AFLimitEdit::chooseFar(int choice)
{
    const QList<LimitPosition> choices = app.basic_info()->limitPositionsFar();
    if (choice < 0 || choice >= choices.size())
        return;
    const int oldFar = ends().farIndex;
    app.lens_setting()->setAflim_posAt(preset, FAR_END, choices[choice].id);
    selectFar(oldFar);
}

AFLimitEdit::Ends AFLimitEdit::ends() const
{
    // A preset without a stored pair reads as 0 and 0, since value() falls back to defaults
    // instead of failing.
    const QList<int> pair = app.lens_setting()->aflim_pos().value(preset);
    return {pair.value(NEAR_END), pair.value(FAR_END)};
}

void AFLimitEdit::selectNear(int oldNear)
{
    Ends now = ends();
    // The choice has changed only the near end so far, so this is still the old far end; reading
    // it after the push would lose it.
    const int oldFar = now.farIndex;
    pushFarAbove(now, int(app.basic_info()->limitPosition().size()));
    store(now);
    DiagnosticLog::print(QStringLiteral("near ") + QString::number(preset));
    app.lens_setting()->commitAFLimit(preset, oldNear, oldFar);
}

void AFLimitEdit::selectFar(int oldFar)
{
    Ends now = ends();
    const int oldNear = now.nearIndex;
    pushNearBelow(now);
    store(now);
    DiagnosticLog::print(QStringLiteral("far  ") + QString::number(preset));
    app.lens_setting()->commitAFLimit(preset, oldNear, oldFar);
}

void AFLimitEdit::store(const Ends &now)
{
    LensSettingViewModel &setting = *app.lens_setting();
    // The chosen end is already stored by now, so normally only an end that the order rule moved
    // is written here.
    const Ends before = ends();
    if (now.nearIndex != before.nearIndex)
        setting.setAflim_posAt(preset, NEAR_END, now.nearIndex);
    if (now.farIndex != before.farIndex)
        setting.setAflim_posAt(preset, FAR_END, now.farIndex);
}

void AFLimitEdit::refresh()
{
    const BasicInfoViewModel &info = *app.basic_info();
    const QList<LimitPosition> nearList = info.limitPositionsNear();
    const QList<LimitPosition> farList = info.limitPositionsFar();
    const Ends held = ends();
    const State now{namesOf(nearList), namesOf(farList), choiceOf(nearList, held.nearIndex),
                    choiceOf(farList, held.farIndex), bool(info.specialSpecAFLimitFixedInf() & FIXED_FAR_END)};
    if (now == state)
        return;
    state = now;
    emit changed();
}
