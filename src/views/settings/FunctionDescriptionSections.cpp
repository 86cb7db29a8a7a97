/*
 * Works out which sections of the function-description page to show and which entries each one
 * holds. The constructor registers refresh() with ModelChanges and also runs it once itself, so
 * the getters have values from the start. Each refresh() builds a fresh Sections value from the
 * view models and swaps it in only when it differs.
 */
#include "FunctionDescriptionSections.h"

#include "AdjustFunc.h"
#include "ModelChanges.h"
#include "AppViewModel.h"
#include "ButtonFunc.h"
#include "RingFunc.h"
#include "SettingItems.h"

#include <algorithm>

using ButtonFuncs::ButtonFunc;
using RingFuncs::RingFunc;

namespace {

// The button functions in the order the page explains them.
constexpr ButtonFunc CUSTOM_ORDER[] = {
    ButtonFunc::FOCUS_HOLD,        ButtonFunc::AFMF_SWITCH_CLICK, ButtonFunc::AFLIMIT_CLICK,
    ButtonFunc::FOCUS_PRESET_TIME, ButtonFunc::AB_FOCUS_TIME,     ButtonFunc::RING_SWITCH_CLICK,
    ButtonFunc::NONE,
};
constexpr RingFunc RING_ORDER[] = {RingFunc::RING_DIRECTION, RingFunc::RING_RESPONSE};

} // namespace

FunctionDescriptionSections::FunctionDescriptionSections(QObject *parent)
    : QObject(parent)
    , app(AppViewModel::shared())
{
    ModelChanges::followApplication(app, this, [this] { refresh(); });
    refresh();
}

void FunctionDescriptionSections::refresh()
{
    const BasicInfoViewModel &info = *app.basic_info();
    Sections now;
    now.customShown = info.isLensSettingSupported(SettingItems::CUSTOM_SWITCH)
                      || info.isLensSettingSupported(SettingItems::CUSTOM_BUTTON);
    // One supported ring item is enough to show the section; ringEntries is filtered separately
    // below.
    now.ringShown = std::any_of(std::begin(SettingItems::RING_ITEMS), std::end(SettingItems::RING_ITEMS),
                                [&](int item) { return info.isLensSettingSupported(item); });
    now.adjustShown = info.isAFCustomizeVisible();
    // Walking the fixed array keeps the page order for whatever subset is available: with just
    // NONE and FOCUS_HOLD available, the list is FOCUS_HOLD, NONE.
    for (ButtonFunc code : CUSTOM_ORDER)
        if (app.button_item()->isFunctionAvailable(int(code)))
            now.customEntries.append(int(code));
    for (RingFunc ring : RING_ORDER)
        if (app.ring_item()->isFunctionAvailable(int(ring)))
            now.ringEntries.append(int(ring));
    if (info.isLensSettingSupported(SettingItems::AF_FINE_ADJUSTMENT))
        now.adjustEntries.append(int(AdjustFuncs::AdjustFunc::ADJUST_PINTO));
    // Without this check QML would re-read identical lists after a model change that concerns
    // other values.
    if (now == sections)
        return;
    sections = now;
    emit changed();
}
