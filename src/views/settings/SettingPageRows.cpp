/*
 * Gathers the visibility and the labels of the setting rows from the view models, at construction
 * and again on model changes.
 */
#include "SettingPageRows.h"

#include "ModelChanges.h"
#include "AppViewModel.h"
#include "SettingItems.h"

SettingPageRows::SettingPageRows(QObject *parent)
    : QObject(parent)
    , app(AppViewModel::shared())
{
    ModelChanges::followApplication(app, this, [this] { refresh(); });
    refresh();
}

void SettingPageRows::refresh()
{
    const BasicInfoViewModel &info = *app.basic_info();
    // The initialisers follow the member order of Rows, three flags and then three labels; two
    // swapped values of the same type would still compile.
    const Rows now{info.isLensSettingSupported(SettingItems::RING_DIRECTION),
                   info.isLensSettingSupported(SettingItems::RING_RESPONSE),
                   info.isLensSettingSupported(SettingItems::AF_FINE_ADJUSTMENT),
                   app.ringDirectionLabel(),
                   app.ringResponseDetailLabel(),
                   app.pintoLabel()};
    if (now == rows)
        return;
    rows = now;
    emit changed();
}
