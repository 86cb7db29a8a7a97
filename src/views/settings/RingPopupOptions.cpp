/*
 * Derives three display flags for the ring popups from the mount type, the direction setting and
 * the supported items. refresh() runs once at construction and again on model changes, and emits
 * changed only when a flag flips.
 */
#include "RingPopupOptions.h"

#include "ModelChanges.h"
#include "AppViewModel.h"
#include "SettingItems.h"

RingPopupOptions::RingPopupOptions(QObject *parent)
    : QObject(parent)
    , app(AppViewModel::shared())
{
    ModelChanges::followApplication(app, this, [this] { refresh(); });
    refresh();
}

void RingPopupOptions::refresh()
{
    const Options now{app.basic_info()->mountType() == MountTypes::MountType::NikonZ,
                      app.lens_setting()->direction() != LensSettingViewModel::DIRECTION_FOLLOW_CAMERA,
                      app.basic_info()->isLensSettingSupported(SettingItems::RING_ANGLE)};
    if (now == options)
        return;
    options = now;
    emit changed();
}
