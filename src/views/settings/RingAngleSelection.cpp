/*
 * Limits the angle selector to the indices that the lens allows and that have a button, and writes
 * the chosen index through the lens setting model. lowest() and highest() supply the range to the
 * button list built in refresh() and to the two step methods alike, so both follow the same
 * limits.
 */
#include "RingAngleSelection.h"

#include "ModelChanges.h"
#include "AppViewModel.h"

#include <algorithm>

RingAngleSelection::RingAngleSelection(QObject *parent)
    : QObject(parent)
    , app(AppViewModel::shared())
{
    ModelChanges::followApplication(app, this, [this] { refresh(); });
    refresh();
}

bool RingAngleSelection::isAngleSelectable(int index) const
{
    return index >= lowest() && index <= highest();
}

void RingAngleSelection::setRingAngle(int index)
{
    LensSettingViewModel &setting = *app.lens_setting();
    // The model has to hold the new index before the commit, because the commit call is not given
    // one.
    setting.setRing_angle(index);
    setting.commitRingAngle(false);
}

void RingAngleSelection::decrementAngle()
{
    const int angle = int(app.lens_setting()->ring_angle());
    if (angle > lowest())
        setRingAngle(angle - 1);
}

void RingAngleSelection::incrementAngle()
{
    const int angle = int(app.lens_setting()->ring_angle());
    if (angle < highest())
        setRingAngle(angle + 1);
}

int RingAngleSelection::lowest() const
{
    return app.basic_info()->ringAngleMin();
}

int RingAngleSelection::highest() const
{
    // A declared maximum of 5 gives 3 here; together with a minimum of 1 the button list reads
    // false, true, true, true.
    return std::min(app.basic_info()->ringAngleMax(), ANGLE_COUNT - 1);
}

void RingAngleSelection::refresh()
{
    State now;
    for (int index = 0; index < ANGLE_COUNT; ++index)
        now.selectable.append(isAngleSelectable(index));
    now.current = int(app.lens_setting()->ring_angle());
    now.enabled = app.lens_setting()->ring_response() != 0;
    if (now == state)
        return;
    state = now;
    emit changed();
}
