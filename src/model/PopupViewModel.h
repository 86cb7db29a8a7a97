#pragma once

#include "LensSettingViewModel.h"
#include "MessageTypes.h"
#include "PopupId.h"

#include <QObject>
#include <functional>

// The settings popup that is open: which one, for which switch position, on which page. Opening
// a popup saves the settings it can change; since every change in a popup is written at once,
// going back writes the saved values back one write after another, each step waiting for the
// previous write's result. Lives on the GUI thread.
class PopupViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool show_popup READ show_popup WRITE setShow_popup NOTIFY show_popupChanged)
    Q_PROPERTY(PopupIds::PopupId popup_id READ popup_id NOTIFY popup_idChanged)
    Q_PROPERTY(int sw_id READ sw_id NOTIFY sw_idChanged)
    Q_PROPERTY(int page_index READ page_index WRITE setPage_index NOTIFY page_indexChanged)
    Q_PROPERTY(MessageTypes::ButtonMode button_mode READ button_mode CONSTANT)
    Q_PROPERTY(int select_bt_func_id READ select_bt_func_id WRITE setSelect_bt_func_id
                   NOTIFY select_bt_func_idChanged)
    Q_PROPERTY(LensSettingViewModel *lens_setting READ lens_setting NOTIFY lens_settingChanged)

public:
    using Action = std::function<void()>;

    // `shared` is the application's lens-setting model, which every popup works on; until the
    // first popup opens the model looks at a private one that is never loaded and never writes.
    explicit PopupViewModel(LensSettingViewModel &shared, QObject *parent = nullptr);

    bool show_popup() const { return m_show_popup; }
    void setShow_popup(bool show);
    PopupIds::PopupId popup_id() const { return m_popup_id; }
    int sw_id() const { return m_sw_id; }
    int page_index() const { return m_page_index; }
    void setPage_index(int index);
    MessageTypes::ButtonMode button_mode() const { return MessageTypes::ButtonMode::OK; }
    int select_bt_func_id() const { return m_select_bt_func_id; }
    void setSelect_bt_func_id(int code);
    LensSettingViewModel *lens_setting() const { return lensSetting; }
    // The AF-limit preset of the switch position last opened (0, 3, 4 or 5).
    int aflim_id() const { return aflimId; }

    // Opens a popup for a switch position (0 to 3; -1 for the ring and adjustment popups) and
    // saves the values it can change. "Common_Return" runs `onYes`; `onNo` is only kept.
    void showPopup(PopupIds::PopupId id, int swId, Action onYes, Action onNo);
    Q_INVOKABLE void showPopup(PopupIds::PopupId id, int swId);
    // "Common_Return": keeps what was written and closes.
    Q_INVOKABLE void keepAndClose();
    Q_INVOKABLE void prevPage();
    // A row of the button-function editor's first page chosen: the second page at once when it
    // stands for the function set (`isSelected`), else once the lens took the row's code.
    Q_INVOKABLE void selectButtonFunction(int code, bool isSelected);

    // "ButtonSelect_Back": the saved values written back, then the popup closed (the editor's
    // second page returns to the first instead). A failed write stops the chain, popup open.
    Q_INVOKABLE void restoreRingDirection();
    Q_INVOKABLE void restoreRingResponse();
    Q_INVOKABLE void restoreRingAngle();
    Q_INVOKABLE void restorePinto();
    Q_INVOKABLE void restoreFunctionSelect();
    Q_INVOKABLE void restoreFocusDriveTime();
    Q_INVOKABLE void restoreButtonFunction();

signals:
    void show_popupChanged();
    void popup_idChanged();
    void sw_idChanged();
    void page_indexChanged();
    void select_bt_func_idChanged();
    void lens_settingChanged();

private:
    using CallbackSetter = void (LensSettingViewModel::*)(LensSettingViewModel::ResultCallback);

    void saveLastValues();
    // After the lens was read again (a write without an answer), what the open popup keeps of
    // its own is what the lens holds.
    void followLoadedSettings();
    // Arms the one-shot callback that `setter` sets: it clears itself and, when the write
    // succeeded, runs `next`.
    void onNextWrite(CallbackSetter setter, Action next);

    bool m_show_popup = false;
    PopupIds::PopupId m_popup_id = PopupIds::PopupId::None;
    int m_sw_id = 0;
    int m_page_index = 0;
    int m_select_bt_func_id = -1;
    int lastFunction = 0;
    int lastFocusSec2 = 0;
    int lastFocusSec1 = 0;
    int lastFocusSec0 = 0;
    int lastAflimitInf = 0;
    int lastAflimitMod = 0;
    int lastDirection = 0;
    int lastResponse = 0;
    double lastAngle = 0;
    double lastPinto = 0;
    int aflimId = 0;
    LensSettingViewModel &sharedSetting;
    LensSettingViewModel *lensSetting;
    Action onYes = [] {};
    Action onNo = [] {};
};
