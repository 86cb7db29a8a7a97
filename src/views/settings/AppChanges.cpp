#include "AppChanges.h"

#include "AppViewModel.h"

void followAppChanges(const AppViewModel &app, QObject *context, const std::function<void()> &refresh)
{
    QObject::connect(&app, &AppViewModel::objectWillChange, context, refresh);
    // What the setting screens read of the lens itself: its mount, its ranges and its support.
    const BasicInfoViewModel *info = app.basic_info();
    for (auto changed : {&BasicInfoViewModel::supportChanged, &BasicInfoViewModel::mountTypeChanged,
                         &BasicInfoViewModel::ringAngleMinChanged, &BasicInfoViewModel::ringAngleMaxChanged,
                         &BasicInfoViewModel::pintoRangeChanged})
        QObject::connect(info, changed, context, refresh);
}
