/*
 * Carries out the buttons and help icons of the ring and fine-adjustment popups. back() looks at
 * which popup is open and asks the popup model for the matching restore, while keep() needs no
 * such choice. The help methods combine localised texts with texts from the item models and pass
 * them to the message panel.
 */
#include "SettingPopupActions.h"

#include "AdjustFunc.h"
#include "AppViewModel.h"
#include "LocalizedText.h"
#include "RingFunc.h"

using PopupIds::PopupId;

namespace {

QString text(const char *key)
{
    // fromLatin1 turns each byte into one character, so keys have to stay within Latin-1.
    return LocalizedText::text(QString::fromLatin1(key));
}

// The item models are asked by plain int, so the enum values are converted once here.
constexpr int RING_DIRECTION = int(RingFuncs::RingFunc::RING_DIRECTION);
constexpr int RING_RESPONSE = int(RingFuncs::RingFunc::RING_RESPONSE);
constexpr int ADJUST_PINTO = int(AdjustFuncs::AdjustFunc::ADJUST_PINTO);

} // namespace

SettingPopupActions::SettingPopupActions(QObject *parent)
    : QObject(parent)
    , app(AppViewModel::shared())
{
}

void SettingPopupActions::back() const
{
    PopupViewModel &popup = *app.popup();
    switch (popup.popup_id()) {
    case PopupId::RingDirection:
        popup.restoreRingDirection();
        break;
    case PopupId::RingResponse:
        popup.restoreRingResponse();
        break;
    case PopupId::AdjustmentPinto:
        popup.restorePinto();
        break;
    // Named instead of covered by a default, so a compiler that warns about unhandled enum values
    // points here when a PopupId is added.
    case PopupId::None:
    case PopupId::FunctionSelect:
        break;
    }
}

void SettingPopupActions::keep() const
{
    app.popup()->keepAndClose();
}

void SettingPopupActions::showRingDirectionHelp() const
{
    const RingItemModel &ring = *app.ring_item();
    // Labels and descriptions pair up by position: the empty third label belongs to description3,
    // which therefore stands without a heading.
    app.message()->showTooltip3(text("Home_RingDirectionSetting"), ring.explanation(RING_DIRECTION),
                                text("RingSetting_RingDirectionDefault"),
                                text("RingSetting_RingDirectionReverse"), QString(),
                                text("RingSetting_RingDirectionExplanationDescription1"),
                                text("RingSetting_RingDirectionExplanationDescription2"),
                                ring.description3(RING_DIRECTION));
}

void SettingPopupActions::showRingResponseHelp() const
{
    const RingItemModel &ring = *app.ring_item();
    app.message()->showTooltip(text("Home_RingResponseSetting"), ring.explanation(RING_RESPONSE),
                               text("RingSetting_RingResponseNonLinear"),
                               text("RingSetting_RingResponseLinear"),
                               text("RingSetting_RingResponseExplanationDescription1"),
                               ring.description2(RING_RESPONSE));
}

void SettingPopupActions::showAdjustmentHelp() const
{
    // This setting has no options to explain, so the label and description arguments stay empty.
    app.message()->showTooltip(text("Adjustment_AfRevision"), app.adjust_item()->explanation(ADJUST_PINTO),
                               QString(), QString(), QString(), QString());
}
