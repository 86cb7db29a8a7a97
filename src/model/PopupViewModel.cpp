#include "PopupViewModel.h"

#include "ButtonFunc.h"

#include <array>

using ButtonFuncs::ButtonFunc;
using PopupIds::PopupId;

namespace {

// The AF-limit preset that belongs to each switch position.
constexpr std::array<int, 4> AF_LIMIT_PRESET_OF_POSITION{0, 3, 4, 5};

// The button-function editor's pages.
constexpr int SECOND_PAGE = 1;

bool isAFLimitFunction(int code)
{
    // A code that matches none of the four cases, known or not, counts as no AF-limit function.
    switch (ButtonFunc(code)) {
    case ButtonFunc::AFLIMIT_LONG_PRESS:
    case ButtonFunc::AFLIMIT_CLICK:
    case ButtonFunc::AFLIMIT_WHILE_PRESS:
    case ButtonFunc::AFLIMIT_WHILE_RELEASE:
        return true;
    default:
        return false;
    }
}

bool isFocusTimeFunction(int code)
{
    return ButtonFunc(code) == ButtonFunc::FOCUS_PRESET_TIME
        || ButtonFunc(code) == ButtonFunc::AB_FOCUS_TIME;
}

} // namespace

PopupViewModel::PopupViewModel(LensSettingViewModel &shared, QObject *parent)
    : QObject(parent), sharedSetting(shared), lensSetting(new LensSettingViewModel(this))
{
    connect(&sharedSetting, &LensSettingViewModel::loaded, this, &PopupViewModel::followLoadedSettings);
}

void PopupViewModel::setShow_popup(bool show)
{
    if (m_show_popup == show)
        return;
    m_show_popup = show;
    emit show_popupChanged();
}

void PopupViewModel::setPage_index(int index)
{
    if (m_page_index == index)
        return;
    m_page_index = index;
    emit page_indexChanged();
}

void PopupViewModel::setSelect_bt_func_id(int code)
{
    if (m_select_bt_func_id == code)
        return;
    m_select_bt_func_id = code;
    emit select_bt_func_idChanged();
}

void PopupViewModel::showPopup(PopupId id, int swId, Action onYesAction, Action onNoAction)
{
    if (m_popup_id != id) {
        m_popup_id = id;
        emit popup_idChanged();
    }
    if (m_sw_id != swId) {
        m_sw_id = swId;
        emit sw_idChanged();
    }
    setShow_popup(true);
    onYes = std::move(onYesAction);
    onNo = std::move(onNoAction);
    setPage_index(0);
    // True only for the first popup; it must come before the snapshot, which reads through
    // lensSetting.
    if (lensSetting != &sharedSetting) {
        lensSetting = &sharedSetting;
        emit lens_settingChanged();
    }
    // Unsigned, so that -1 (the ring and adjustment popups) keeps the preset as it was.
    if (unsigned(swId) < AF_LIMIT_PRESET_OF_POSITION.size())
        aflimId = AF_LIMIT_PRESET_OF_POSITION[swId];
    // Last, because the snapshot depends on the popup id, switch position, preset and model set
    // above. For the function editor at position 2, it reads the AF limits of preset 4 and the
    // focus times of entry 2.
    saveLastValues();
}

void PopupViewModel::showPopup(PopupId id, int swId)
{
    showPopup(id, swId, [] {}, [] {});
}

void PopupViewModel::keepAndClose()
{
    // An empty std::function passed to showPopup would throw when called.
    if (onYes)
        onYes();
    setShow_popup(false);
}

void PopupViewModel::prevPage()
{
    setPage_index(std::max(0, m_page_index - 1));
}

void PopupViewModel::selectButtonFunction(int code, bool isSelected)
{
    // To the second page itself, not to the next one: a callback left waiting by a selection that
    // wrote nothing (the lock was set) must not take the editor past it when a later write reports.
    if (isSelected) {
        // Drops a callback still waiting, since this path starts no write of its own.
        lensSetting->setOnChangeButtonFunction({});
        setPage_index(SECOND_PAGE);
        return;
    }
    // Armed before the write, so the result finds it. The selection and page follow only on
    // success; a failed write leaves both as they were.
    onNextWrite(&LensSettingViewModel::setOnChangeButtonFunction, [this, code] {
        setSelect_bt_func_id(code);
        setPage_index(SECOND_PAGE);
    });
    lensSetting->setBt_funcAt(m_sw_id, code);
}

void PopupViewModel::saveLastValues()
{
    const LensSettingViewModel &lens = *lensSetting;
    switch (m_popup_id) {
    case PopupId::None:
        break;
    case PopupId::FunctionSelect:
        // value() yields 0 for a position or preset the lists do not hold, so a short list gives
        // zeros in the snapshot. The function code goes through the published selection first and
        // is copied to lastFunction below.
        setSelect_bt_func_id(lens.bt_func().value(m_sw_id));
        lastFocusSec2 = lens.focusSec2().value(m_sw_id);
        lastFocusSec1 = lens.focusSec1().value(m_sw_id);
        lastFocusSec0 = lens.focusSec0().value(m_sw_id);
        lastAflimitMod = lens.aflim_pos().value(aflimId).value(0);
        lastAflimitInf = lens.aflim_pos().value(aflimId).value(1);
        lastFunction = m_select_bt_func_id;
        break;
    case PopupId::RingDirection:
        lastDirection = lens.direction();
        break;
    case PopupId::RingResponse:
        lastResponse = lens.ring_response();
        lastAngle = lens.ring_angle();
        break;
    case PopupId::AdjustmentPinto:
        lastPinto = lens.pinto();
        break;
    }
}

void PopupViewModel::followLoadedSettings()
{
    // The editor's chosen function is its own copy, set on opening and by its own writes: it must
    // be the function the lens holds, or Select would go on without a write to a function the
    // lens no longer holds. The saved values stay those of the opening, for Back.
    if (m_show_popup && m_popup_id == PopupId::FunctionSelect)
        setSelect_bt_func_id(lensSetting->bt_func().value(m_sw_id));
}

void PopupViewModel::onNextWrite(CallbackSetter setter, Action next)
{
    (lensSetting->*setter)([this, setter, next = std::move(next)](bool success) {
        (lensSetting->*setter)({});
        // The slot was cleared above for failure too, so a later write of the same kind does not
        // resume this chain. Clearing after the step would remove a callback the step itself had
        // set.
        if (success)
            next();
    });
}

void PopupViewModel::restoreRingDirection()
{
    // Nothing to write means no result to wait for, so the popup closes here.
    if (lensSetting->direction() == lastDirection) {
        setShow_popup(false);
        return;
    }
    onNextWrite(&LensSettingViewModel::setOnChangeRingDirection, [this] { setShow_popup(false); });
    lensSetting->setDirection(lastDirection);
}

void PopupViewModel::restoreRingResponse()
{
    // The angle is checked on both paths: at once if the response is unchanged, otherwise after
    // its write succeeds.
    if (lensSetting->ring_response() == lastResponse) {
        restoreRingAngle();
        return;
    }
    onNextWrite(&LensSettingViewModel::setOnChangeRingResponse, [this] { restoreRingAngle(); });
    lensSetting->setRing_response(lastResponse);
}

void PopupViewModel::restoreRingAngle()
{
    if (lensSetting->ring_angle() == lastAngle) {
        setShow_popup(false);
        return;
    }
    onNextWrite(&LensSettingViewModel::setOnChangeRingAngle, [this] { setShow_popup(false); });
    lensSetting->setRing_angle(lastAngle);
    // The callback is armed before the value is set and committed, so it is in place when the
    // result arrives.
    lensSetting->commitRingAngle(false);
}

void PopupViewModel::restorePinto()
{
    if (lensSetting->pinto() == lastPinto) {
        setShow_popup(false);
        return;
    }
    // Same order as for the angle: arm, set the saved value, commit; the popup closes on success.
    onNextWrite(&LensSettingViewModel::setOnChangeAdjustmentPinto, [this] { setShow_popup(false); });
    lensSetting->setPinto(lastPinto);
    lensSetting->commitPinto(false);
}

void PopupViewModel::restoreFunctionSelect()
{
    LensSettingViewModel &lens = *lensSetting;
    // Read before the saved limits are put back, because commitAFLimit is given the values that
    // were in force until now.
    const QList<int> pair = lens.aflim_pos().value(aflimId);
    const int nearNow = pair.value(0);
    const int farNow = pair.value(1);
    // The limits count only while the lens is set to an AF-limit function. This step and the next
    // test the current function, so the function must be restored last; put back first, it could
    // make them skip values that were edited.
    if (!isAFLimitFunction(lens.bt_func().value(m_sw_id))
        || (nearNow == lastAflimitMod && farNow == lastAflimitInf)) {
        restoreFocusDriveTime();
        return;
    }
    onNextWrite(&LensSettingViewModel::setOnChangeAFLimit, [this] { restoreFocusDriveTime(); });
    lens.setAflim_posAt(aflimId, 0, lastAflimitMod);
    lens.setAflim_posAt(aflimId, 1, lastAflimitInf);
    lens.commitAFLimit(aflimId, nearNow, farNow);
}

void PopupViewModel::restoreFocusDriveTime()
{
    LensSettingViewModel &lens = *lensSetting;
    const bool changed = lens.focusSec2().value(m_sw_id) != lastFocusSec2
                      || lens.focusSec1().value(m_sw_id) != lastFocusSec1
                      || lens.focusSec0().value(m_sw_id) != lastFocusSec0;
    // Skipped unless the current function uses a focus time and at least one of the three saved
    // values differs.
    if (!isFocusTimeFunction(lens.bt_func().value(m_sw_id)) || !changed) {
        restoreButtonFunction();
        return;
    }
    onNextWrite(&LensSettingViewModel::setOnChangeFocusDriveTime, [this] { restoreButtonFunction(); });
    // All three parts are set first, then one commit covers the position, so the chain waits for a
    // single result.
    lens.setFocusSec2At(m_sw_id, lastFocusSec2);
    lens.setFocusSec1At(m_sw_id, lastFocusSec1);
    lens.setFocusSec0At(m_sw_id, lastFocusSec0);
    lens.commitFocusTime(m_sw_id);
}

void PopupViewModel::restoreButtonFunction()
{
    // End of the chain: the editor goes from page 1 to page 0 and stays open. When a write is
    // needed, the page and the selection change only after it succeeds.
    if (lensSetting->bt_func().value(m_sw_id) == lastFunction) {
        prevPage();
        return;
    }
    onNextWrite(&LensSettingViewModel::setOnChangeButtonFunction, [this] {
        prevPage();
        setSelect_bt_func_id(lastFunction);
    });
    lensSetting->setBt_funcAt(m_sw_id, lastFunction);
}
