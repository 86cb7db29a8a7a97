#pragma once

#include "AdjustItemModel.h"
#include "BasicInfoOwner.h"
#include "BasicInfoViewModel.h"
#include "ButtonItemModel.h"
#include "ConnectState.h"
#include "FirmwareUpdateModel.h"
#include "FirmwareUpdateOwner.h"
#include "FilePanels.h"
#include "LensPresence.h"
#include "LensSettingOwner.h"
#include "LensSettingViewModel.h"
#include "MenuId.h"
#include "MessageViewModel.h"
#include "PopupViewModel.h"
#include "RingItemModel.h"
#include "SettingLabels.h"
#include "SettingsImageRead.h"
#include "SettingsImageWrite.h"
#include "UtilityInfoFileModel.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <atomic>
#include <memory>

class ProductInfoFileModel;
class QTimer;

// The process-wide application model: it owns every other model, holds the connection state and
// the page shown, connects to a lens and reads it, and reacts to the lens's device going away.
// Published state changes on the GUI thread only; lens completions are handed to it first.
class AppViewModel : public QObject, public BasicInfoOwner, public LensSettingOwner, public FirmwareUpdateOwner
{
    Q_OBJECT
    Q_PROPERTY(QString app_name READ app_name CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(MenuIds::MenuId selected_menu READ selected_menu WRITE setSelected_menu NOTIFY selected_menuChanged)
    Q_PROPERTY(bool show_menu READ show_menu WRITE setShow_menu NOTIFY show_menuChanged)
    Q_PROPERTY(bool lock READ lock WRITE setLock NOTIFY lockChanged)
    Q_PROPERTY(ConnectStates::ConnectState connect_state READ connect_state WRITE setConnect_state NOTIFY connect_stateChanged)
    Q_PROPERTY(bool is_new READ is_new NOTIFY is_newChanged)
    Q_PROPERTY(QString footer_message READ footer_message NOTIFY footer_messageChanged)
    Q_PROPERTY(BasicInfoViewModel *basic_info READ basic_info CONSTANT)
    Q_PROPERTY(ButtonItemModel *button_item READ button_item CONSTANT)
    Q_PROPERTY(RingItemModel *ring_item READ ring_item CONSTANT)
    Q_PROPERTY(AdjustItemModel *adjust_item READ adjust_item CONSTANT)
    Q_PROPERTY(bool is_safemode READ is_safemode NOTIFY is_safemodeChanged)
    Q_PROPERTY(LensSettingViewModel *lens_setting READ lens_setting CONSTANT)
    Q_PROPERTY(UtilityInfoFileModel *utility_file READ utility_file CONSTANT)
    Q_PROPERTY(FirmwareUpdateModel *firmware_update READ firmware_update CONSTANT)
    Q_PROPERTY(MessageViewModel *message READ message CONSTANT)
    Q_PROPERTY(PopupViewModel *popup READ popup CONSTANT)
    Q_PROPERTY(float download_progress READ download_progress NOTIFY download_progressChanged)
    Q_PROPERTY(UpdateStates::UpdateState download_state READ download_state NOTIFY download_stateChanged)

public:
    static constexpr int HEADER_SIZE = 16;
    static constexpr int FOOTER_SIZE = 2;
    static constexpr int E2P_BLOCK_MAX_COUNT = SettingsImageRead::BLOCK_COUNT;
    static constexpr int E2P_BLOCK_SIZE = SettingsImageRead::BLOCK_SIZE;
    static constexpr int BODY_SIZE = 512;
    static constexpr int AUTO_CONNECT_INTERVAL_MS = 1000;
    static constexpr int BODY_REOPEN_DELAY_MS = 500;
    static constexpr int SHUTDOWN_WAIT_MS = 3000;
    // Where a lens that asks for a firmware update keeps its name and mount in its basic information.
    static constexpr int SAFEMODE_MOUNT_OFFSET = 5;
    static constexpr int SAFEMODE_NAME_OFFSET = 16;
    static constexpr int SAFEMODE_NAME_LENGTH = 8;

    explicit AppViewModel(QObject *parent = nullptr);
    ~AppViewModel() override;

    // The one instance of the application, made on first use.
    static AppViewModel &shared();

    QString app_name() const { return appName; }
    QString version() const { return appVersion; }
    MenuIds::MenuId selected_menu() const { return selectedMenu; }
    void setSelected_menu(MenuIds::MenuId menu);
    bool show_menu() const { return showMenu; }
    void setShow_menu(bool show);
    bool lock() const override { return locked; }
    void setLock(bool on) override;
    ConnectStates::ConnectState connect_state() const { return connectState; }
    // Every assignment runs the observer, also one that does not change the value.
    void setConnect_state(ConnectStates::ConnectState state);
    bool is_new() const { return isNew; }
    QString footer_message() const { return footerMessage; }
    bool is_safemode() const { return isSafemode; }

    BasicInfoViewModel *basic_info() const { return basicInfo_; }
    ButtonItemModel *button_item() const { return buttonItem; }
    RingItemModel *ring_item() const { return ringItem; }
    AdjustItemModel *adjust_item() const { return adjustItem; }
    LensSettingViewModel *lens_setting() const { return lensSetting; }
    UtilityInfoFileModel *utility_file() const { return utilityFile; }
    FirmwareUpdateModel *firmware_update() const { return firmwareUpdate; }
    MessageViewModel *message() const override { return messages; }
    PopupViewModel *popup() const { return popup_; }
    // The reader of the connected lens's information file (newest firmware, its file and key).
    ProductInfoFileModel *product_info() const { return lensFile; }
    float download_progress() const { return downloadProgress; }
    UpdateStates::UpdateState download_state() const { return downloadState_; }

    bool isConnectBody() const { return connectBody; }
    ConnectStates::ConnectMode connectMode() const { return mode; }
    bool autoConnectTimerActive() const;

    // Starts a connection: true for the two customizing procedures, false for the firmware update.
    Q_INVOKABLE void connectLens(bool customize);
    // Opens the first accepted port with this model's removal handling (connecting, reconnecting,
    // and after the end of a firmware update closed the port); false when none opens, and then
    // `lackedPermission` (if given) tells whether one was refused for lack of permission.
    bool openLensPort(bool *lackedPermission = nullptr);

    // BasicInfoOwner and LensSettingOwner
    void setFooterMessage(const QString &text) override;
    void requestProductInfo(const QString &modelName, const QString &mountSuffix,
                             LensInfoCompletion completion) override;
    bool visibleAFCustomize() const override;
    const BasicInfoViewModel &basicInfo() const override { return *basicInfo_; }

    // FirmwareUpdateOwner
    void setDownloadProgress(float progress) override;
    UpdateStates::UpdateState downloadState() const override { return downloadState_; }
    void setDownloadState(UpdateStates::UpdateState state) override;

    void showLensReadError(const QByteArray &data);
    void endConnectionAfterReadError(const QByteArray &replyData) override;
    LensPresence &lensPresence() override { return presence; }

    // The settings file and the return to the lens's defaults; the panels come from the window.
    void setFilePanels(FilePanels *panels) { filePanels = panels; }
    // Reads both settings blocks and saves them to a file the user chooses.
    Q_INVOKABLE void exportSettings();
    void onExportBlockRead(bool ok, const QByteArray &data, bool last, const QByteArray &collected);
    Q_INVOKABLE void loadSettingsFile();
    Q_INVOKABLE void confirmReturnToDefault();
    // Reads the lens again, leaving the port open when a read fails.
    void reloadLensInfo();
    // An imported settings file is being written to the lens.
    bool settingsImportRunning() const { return importRunning; }

    // The texts of the home screen and the setting rows.
    Q_INVOKABLE QString afLimitLabel(int preset, int end) const { return labels->afLimitLabel(preset, end); }
    Q_INVOKABLE QString buttonFunctionLabel(int position, bool detailed) const
    {
        return labels->buttonFunctionLabel(position, detailed);
    }
    Q_INVOKABLE QString ringDirectionLabel() const { return labels->ringDirectionLabel(); }
    Q_INVOKABLE QString ringResponseLabel() const { return labels->ringResponseLabel(); }
    Q_INVOKABLE QString ringAngleLabel() const { return labels->ringAngleLabel(); }
    Q_INVOKABLE QString ringResponseDetailLabel() const { return labels->ringResponseDetailLabel(); }
    Q_INVOKABLE QString pintoLabel() const { return labels->pintoLabel(); }

signals:
    void selected_menuChanged();
    void show_menuChanged();
    void lockChanged();
    void connect_stateChanged();
    void is_newChanged();
    void footer_messageChanged();
    void is_safemodeChanged();
    void download_progressChanged();
    void download_stateChanged();
    // Any change of this model or of the lens-setting, message and popup models it forwards.
    void objectWillChange();

private:
    void onConnectStateAssigned();
    void onUtilityInfoLoaded(bool success);
    void onConnectReply(bool ok, const QByteArray &data);
    void readBasicInfo(std::function<void(bool, const QByteArray &)> next);
    void onBasicInfoRead(bool ok, const QByteArray &data, bool closePortOnFailure);
    void onE2PImageRead(bool ok, const QByteArray &result, bool closePortOnFailure);
    // The read error shown; the port closed at once when asked, else by the OK.
    void readFailed(const QByteArray &data, bool closePortOnFailure);
    void readE2PImage(bool closePortOnFailure);
    void resetAfterReadError();
    // "Connect_LensConnectError", or the message `key` with the same acknowledgement.
    void showConnectError(const QString &key = QStringLiteral("Connect_LensConnectError"));
    void resetAfterConnectError();
    void setSafemode(bool on);

    // The lens asked for a firmware update: its information file, then the user's go-ahead.
    void requestLensInfoFile(bool ok, const QByteArray &data);
    void onLensInfoLoaded(bool success, ProductInfoFileModel *reader);
    void confirmSafeModeUpdate(bool success, ProductInfoFileModel *reader);
    void startSafeModeUpdate(const QString &firmwareFileName, const QString &descriptionKey);
    void onSafeModeUpdateState(float progress, UpdateStates::UpdateState state);
    void resetAfterUpdateError();

    void saveSettingsFile(const QByteArray &collected);
    void writeSettingsFile(const QByteArray &collected);
    void readSettingsFile();
    void writeSettingsBlocks(const QByteArray &image);
    void onSettingsWritten(SettingsImageWrite::Outcome outcome);
    void sendReturnToDefault();
    void onReturnToDefault(bool ok);

    void onLensRemoved();
    void onLensRemovedOnGuiThread();
    void startAutoConnectTimer();
    void autoConnectTimer();
    void closePortAndShowRemoval();
    void resetAfterRemoval();

    // Hands a lens completion to the GUI thread.
    std::function<void(bool, const QByteArray &)> onGuiThread(std::function<void(bool, const QByteArray &)> work);

    bool connectBody = false;
    ConnectStates::ConnectMode mode = ConnectStates::ConnectMode::customize;
    QString appName;
    QString appVersion;
    MenuIds::MenuId selectedMenu = MenuIds::MenuId::CONNECT;
    bool showMenu = true;
    bool locked = false;
    ConnectStates::ConnectState connectState = ConnectStates::ConnectState::NOT_CONNECT;
    bool isNew = false;
    QString footerMessage;
    bool isSafemode = false;

    BasicInfoViewModel *basicInfo_ = nullptr;
    ButtonItemModel *buttonItem = nullptr;
    RingItemModel *ringItem = nullptr;
    AdjustItemModel *adjustItem = nullptr;
    LensSettingViewModel *lensSetting = nullptr;
    UtilityInfoFileModel *utilityFile = nullptr;
    FirmwareUpdateModel *firmwareUpdate = nullptr;
    std::unique_ptr<SettingLabels> labels;
    float downloadProgress = 0;
    UpdateStates::UpdateState downloadState_ = UpdateStates::UpdateState::Idle;
    ProductInfoFileModel *lensFile = nullptr;
    MessageViewModel *messages = nullptr;
    PopupViewModel *popup_ = nullptr;
    QTimer *auto_connect_timer = nullptr;
    // The connection whose lens the timer reopens.
    LensPresence::Connection autoConnectFor = 0;
    LensPresence presence;
    FilePanels *filePanels = nullptr;
    bool importRunning = false; // GUI thread only
    // Writes an imported file's blocks one after the other, off the GUI thread.
    QThreadPool settingsWriter;
    // The connected lens's firmware type, readable from the link's threads.
    std::atomic<int> firmwareType{0};
};
