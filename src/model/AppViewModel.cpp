/*
 * Carries one lens connection from the window's side: it opens the port, reads the basic
 * information and the settings image, moves settings to and from files, starts the safe-mode
 * update and reacts to removal. Most steps are asynchronous: a request's completion starts the
 * next step, usually posted to the GUI thread first. The connect state ties the steps together,
 * and assigning NOT_CONNECT is the common way out, which closes the port and releases the lock.
 * Delayed work compares its connection with the one in `presence`, so that it does not act on a
 * later one.
 */
#include "AppViewModel.h"

#include "BasicInfoViewModel.h"
#include "ContentServer.h"
#include "DiagnosticLog.h"
#include "LensClient.h"
#include "LensLink.h"
#include "LensSettingViewModel.h"
#include "LocalizedText.h"
#include "ModelChanges.h"
#include "MessageViewModel.h"
#include "ProductInfoFileModel.h"
#include "SettingsFile.h"
#include "SettingsImageWrite.h"
#include "UtilityInfoFileModel.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QThreadPool>
#include <QSettings>
#include <QTimer>

using ConnectStates::ConnectMode;
using ConnectStates::ConnectState;
using MenuIds::MenuId;

namespace {

// The payload of a read reply. The status byte in front is judged separately, from the data with
// its header still on.
QByteArray withoutStatusHeader(const QByteArray &data)
{
    // The offset is capped at the data's size, so a reply shorter than the header, such as the
    // empty data of a time-out, gives an empty payload.
    return data.mid(qMin<qsizetype>(data.size(), CommDataFormat::DATA_HEADER_SIZE));
}

// Selects what is read: with `settingsImage` false the basic information, with true the settings
// image, whose blocks are told apart by the high address byte (the export reads 0, then 1). The
// low address byte is 0 in either case.
CommDataFormat readCommand(bool settingsImage, quint8 addressHigh)
{
    CommDataFormat frame;
    frame.makeReadCommand(settingsImage, addressHigh, 0x00, 0);
    return frame;
}

// A read or write completion passed through the lens's status rule.
LensClient::Completion checkingStatus(LensClient::Completion completion)
{
    // The wrapper runs on the thread that delivers the reply. Put around onGuiThread, it judges
    // the status there first and only the verdict is posted.
    return [completion = std::move(completion)](bool ok, const QByteArray &data) {
        LensClient::checkResponseStatus(ok, data, completion);
    };
}

} // namespace

AppViewModel::AppViewModel(QObject *parent)
    : QObject(parent)
{
    // The item models look their labels up once, when they are made.
    LocalizedText::install();
    // Comes before the item models and the labels, which are handed a reference to it.
    basicInfo_ = new BasicInfoViewModel(this);
    buttonItem = new ButtonItemModel(*basicInfo_, this);
    ringItem = new RingItemModel(*basicInfo_, this);
    adjustItem = new AdjustItemModel(*basicInfo_, this);
    isSafemode = false;
    lensSetting = new LensSettingViewModel(this);
    utilityFile = new UtilityInfoFileModel(this);
    lensFile = new ProductInfoFileModel(this);
    firmwareUpdate = new FirmwareUpdateModel(*this, this);
    messages = new MessageViewModel(this);
    popup_ = new PopupViewModel(*lensSetting, this);
    // Reads from three of the models above, so it can only be made once they exist.
    labels = std::make_unique<SettingLabels>(*basicInfo_, *lensSetting, *buttonItem);
    appName = QCoreApplication::applicationName();
    appVersion = QCoreApplication::applicationVersion();

    // Any change of this model or of the models it forwards announces objectWillChange.
    for (QObject *model : std::initializer_list<QObject *>{this, lensSetting, messages, popup_})
        ModelChanges::follow(model, this, [this] { emit objectWillChange(); });

    // The callback is in place before the request starts, so even a load that ends quickly finds
    // it.
    utilityFile->setOnComplete([this](bool success) { onUtilityInfoLoaded(success); });
    utilityFile->requestInfo(ContentServer::utilityInfoAddress());

    basicInfo_->setOwner(this);
    lensSetting->setOwner(this);
    connect(basicInfo_, &BasicInfoViewModel::firmwareTypeChanged, this,
            [this] { firmwareType = basicInfo_->firmwareType(); });
    // The provider reads the copy in `firmwareType` through load() and not the view model, so a
    // request may ask for the type from a thread other than the GUI's. The connection above keeps
    // the copy current.
    LensClient::setFirmwareTypeProvider([this] { return quint8(firmwareType.load()); });
}

AppViewModel::~AppViewModel()
{
    // Completions of requests still under way reach this model and its children; let them end
    // (each within its reply time-out) so none arrives after they are gone.
    LensClient::waitUntilIdle(SHUTDOWN_WAIT_MS);
    // An import task captures this model and posts its outcome to it, so it has to end before the
    // model goes.
    settingsWriter.waitForDone();
    // The provider captures this model too; it must not be called once the model is gone.
    LensClient::setFirmwareTypeProvider({});
}

// The one instance, made at the first call and owned by the application object, which deletes it
// with its other children. The first call therefore has to come after the application object
// exists, on its thread.
AppViewModel &AppViewModel::shared()
{
    static AppViewModel *instance = new AppViewModel(QCoreApplication::instance());
    return *instance;
}

// ---- published state ------------------------------------------------------------------------

void AppViewModel::setSelected_menu(MenuId menu)
{
    // As in the setters below, assigning the value already held announces nothing, so a binding
    // that writes the value back cannot set off a loop of signals.
    if (selectedMenu == menu)
        return;
    selectedMenu = menu;
    emit selected_menuChanged();
}

void AppViewModel::setShow_menu(bool show)
{
    if (showMenu == show)
        return;
    showMenu = show;
    emit show_menuChanged();
}

void AppViewModel::setLock(bool on)
{
    if (locked == on)
        return;
    locked = on;
    emit lockChanged();
}

// The signal is sent only on a change, but the follow-up runs at each assignment. Assigning
// NOT_CONNECT a second time thus still closes a port that was opened while the state stayed the
// same.
void AppViewModel::setConnect_state(ConnectState state)
{
    if (connectState != state) {
        connectState = state;
        emit connect_stateChanged();
    }
    onConnectStateAssigned();
}

// The clean-up of a connection that is over. Other states pass through without effect.
void AppViewModel::onConnectStateAssigned()
{
    if (connectState != ConnectState::NOT_CONNECT)
        return;
    // Nothing of the connection left may go on: no read waits for its lens, and no write of it
    // holds the window.
    presence.nextConnection();
    setLock(false);
    // Posted, not done at once: the footer text and the safe mode flag keep their values until the
    // calling code has returned to the event loop.
    QMetaObject::invokeMethod(this, [this] {
        setFooterMessage(QString());
        setSafemode(false);
    }, Qt::QueuedConnection);
    popup_->setShow_popup(false);
    LensClient::closePort();
}

void AppViewModel::setFooterMessage(const QString &text)
{
    if (footerMessage == text)
        return;
    footerMessage = text;
    emit footer_messageChanged();
}

void AppViewModel::setSafemode(bool on)
{
    if (isSafemode == on)
        return;
    isSafemode = on;
    emit is_safemodeChanged();
}

void AppViewModel::setDownloadProgress(float progress)
{
    // An exact comparison is enough here, since it only holds back repeats of the same value.
    if (downloadProgress == progress)
        return;
    downloadProgress = progress;
    emit download_progressChanged();
}

void AppViewModel::setDownloadState(UpdateStates::UpdateState state)
{
    if (downloadState_ == state)
        return;
    downloadState_ = state;
    emit download_stateChanged();
}

bool AppViewModel::visibleAFCustomize() const
{
    // Read from the stored settings at each call, so an edited value counts without a restart; a
    // missing entry means false.
    return QSettings().value(QStringLiteral("visibleAFCustomize"), false).toBool();
}

bool AppViewModel::autoConnectTimerActive() const
{
    // The timer does not exist until a removal first needs it, hence the null test.
    return auto_connect_timer && auto_connect_timer->isActive();
}

// ---- version checks -------------------------------------------------------------------------

void AppViewModel::onUtilityInfoLoaded(bool success)
{
    // The comparison and the changes it brings run in the posted step, on this model's own thread,
    // whichever thread the load ended on.
    QMetaObject::invokeMethod(this, [this, success] {
        const auto check = utilityFile->checkVersion(success, appVersion);
        if (isNew != check.isNew) {
            isNew = check.isNew;
            emit is_newChanged();
        }
        setFooterMessage(check.footerMessage);
    }, Qt::QueuedConnection);
}

void AppViewModel::requestProductInfo(const QString &modelName, const QString &mountSuffix,
                                       LensInfoCompletion completion)
{
    // The version texts are read from `lensFile` when the load ends, not when it is asked for.
    lensFile->setOnComplete([this, completion = std::move(completion)](bool success) {
        completion(success, lensFile->version(), lensFile->displayNewVersion());
    });
    lensFile->requestInfo(ContentServer::lensInfoAddress(modelName, mountSuffix));
}

// ---- connecting and reading -----------------------------------------------------------------

std::function<void(bool, const QByteArray &)>
AppViewModel::onGuiThread(std::function<void(bool, const QByteArray &)> work)
{
    return [this, work = std::move(work)](bool ok, const QByteArray &data) {
        // `data` is a reference that holds only during this call, so the posted step takes a copy.
        // With this model as its context, the step is dropped if the model is destroyed first.
        QMetaObject::invokeMethod(this, [work, ok, data] { work(ok, data); }, Qt::QueuedConnection);
    };
}

// Starts a connection from nothing: port, connect command, then the reads that onConnectReply
// chooses by the lens's answer. `customize` only decides which menu is shown when the reads are
// done.
void AppViewModel::connectLens(bool customize)
{
    // Done first, so that a reopen or a reconnect timer left from the previous connection finds
    // itself out of date.
    presence.nextConnection();
    setConnect_state(ConnectState::CONNECTING);
    mode = customize ? ConnectMode::customize : ConnectMode::firmwareUpdate;
    // Only an answer of CONNECT_WITH_BODY sets this, so the value of the last connection has to be
    // cleared here.
    connectBody = false;
    setSafemode(false);
    basicInfo_->forgetNewVersion();
    DiagnosticLog::print(QStringLiteral("connectLens"));
    bool lackedPermission = false;
    if (!openLensPort(&lackedPermission)) {
        // The cable is fine when the user may not open the port.
        showConnectError(lackedPermission ? QStringLiteral("Connect_LensPortPermissionError")
                                          : QStringLiteral("Connect_LensConnectError"));
        return;
    }
    CommDataFormat frame;
    frame.makeConnectCommand();
    // Sent without checkingStatus: the first byte of this answer is the kind of connection, and
    // onConnectReply judges it itself.
    LensClient::request(frame, onGuiThread([this](bool ok, const QByteArray &data) { onConnectReply(ok, data); }));
}

bool AppViewModel::openLensPort(bool *lackedPermission)
{
    // The link calls the removal callback on its own thread, and onLensRemoved moves the work
    // over. Reconnecting also comes through here, so a reopened port reports its removal in the
    // same way.
    return LensClient::connect([this] { onLensRemoved(); }, lackedPermission);
}

void AppViewModel::onConnectReply(bool ok, const QByteArray &data)
{
    // Failure and an empty answer both become -1 and end in the default case. A received 0xFF
    // becomes 255 through quint8, so no byte from the lens can be taken for that -1.
    const int status = ok && !data.isEmpty() ? quint8(data[0]) : -1;
    switch (status) {
    case CommDataFormat::CONNECT_FIRMUP_REQUEST:
        DiagnosticLog::print(QStringLiteral("  and firmup request from lens."));
        setSafemode(true);
        // Safe mode takes another path: the block serves only to find the lens's firmware
        // information file, and no settings image is read.
        readBasicInfo([this](bool readOk, const QByteArray &block) { requestLensInfoFile(readOk, block); });
        break;
    case CommDataFormat::CONNECT_WITH_BODY:
        DiagnosticLog::print(QStringLiteral("  with body."));
        readBasicInfo([this](bool readOk, const QByteArray &block) { onBasicInfoRead(readOk, block, true); });
        // Still in time although the read has been requested: its completion is posted to this
        // thread and cannot run before this function returns. The removal handling looks at this
        // flag.
        connectBody = true;
        break;
    case CommDataFormat::CONNECT_LENS_ONLY:
        DiagnosticLog::print(QStringLiteral("  without body."));
        readBasicInfo([this](bool readOk, const QByteArray &block) { onBasicInfoRead(readOk, block, true); });
        break;
    default:
        DiagnosticLog::print(QStringLiteral("  but error."));
        showConnectError();
    }
}

void AppViewModel::readBasicInfo(std::function<void(bool, const QByteArray &)> next)
{
    // The status is checked on the thread that delivers the reply; `next` then runs on the GUI
    // thread, with the header still in front of its data.
    LensClient::request(readCommand(false, 0x00), checkingStatus(onGuiThread(std::move(next))));
}

// Second step of connecting, and first step of a reload. `closePortOnFailure` is true while
// connecting and false for a reload, where the port stays open until the error message's callback
// resets the connection.
void AppViewModel::onBasicInfoRead(bool ok, const QByteArray &data, bool closePortOnFailure)
{
    // A block of any other size cannot be decoded: the previous lens's values would stay.
    if (!ok || withoutStatusHeader(data).size() != BasicInfoViewModel::BLOCK_SIZE) {
        readFailed(data, closePortOnFailure);
        return;
    }
    basicInfo_->setRom(withoutStatusHeader(data));
    basicInfo_->updateBasicInfo();
    readE2PImage(closePortOnFailure);
    buttonItem->setMountType(basicInfo_->mountType());
}

void AppViewModel::readE2PImage(bool closePortOnFailure)
{
    SettingsImageRead::start(this, [this, closePortOnFailure](bool ok, const QByteArray &result) {
        onE2PImageRead(ok, result, closePortOnFailure);
    });
}

// `result` has two meanings: the settings image on success, and on failure the reply data from
// which the error message is chosen.
void AppViewModel::onE2PImageRead(bool ok, const QByteArray &result, bool closePortOnFailure)
{
    if (!ok) {
        readFailed(result, closePortOnFailure);
        return;
    }
    setConnect_state(ConnectState::CONNECT_COMPLETE);
    lensSetting->setE2P(result);
    lensSetting->applyE2P();
    if (mode == ConnectMode::customize) {
        setSelected_menu(basicInfo_->initialMenu());
    } else {
        setSelected_menu(MenuId::FIRMWARE_INFO);
        // The wish for the firmware page holds for one connection's first read only. A reload
        // later on, for instance after an import, goes to the initial menu.
        mode = ConnectMode::customize;
    }
}

// Shows the message in either case; the flag only decides whether the port is closed now or by the
// message's callback, through NOT_CONNECT.
void AppViewModel::readFailed(const QByteArray &data, bool closePortOnFailure)
{
    showLensReadError(data);
    if (closePortOnFailure)
        LensClient::closePort();
}

// Gives a read that failed elsewhere the same ending as one that failed while connecting: the
// message, and the port closed at once.
void AppViewModel::endConnectionAfterReadError(const QByteArray &replyData)
{
    readFailed(replyData, true);
}

void AppViewModel::showLensReadError(const QByteArray &data)
{
    // Data is empty after a time-out, so the size is tested before the first byte is read; such a
    // failure gets the general load error.
    const bool cameraError = !data.isEmpty() && quint8(data[0]) == CommDataFormat::STATUS_CAMERA_CONNECTION_ERROR;
    messages->showMessage(cameraError ? QStringLiteral("Connect_CameraConnectionStatusError")
                                      : QStringLiteral("Home_LensSettingLoadError"),
                          [this] { resetAfterReadError(); });
}

void AppViewModel::resetAfterReadError()
{
    // This assignment also hides the popup, lifts the lock and closes the port.
    setConnect_state(ConnectState::NOT_CONNECT);
    setSelected_menu(MenuId::CONNECT);
}

void AppViewModel::showConnectError(const QString &key)
{
    // Closed before the message is shown, so the device is not held while the message waits for
    // the user.
    LensClient::closePort();
    messages->showMessage(key, [this] { resetAfterConnectError(); });
}

void AppViewModel::resetAfterConnectError()
{
    setConnect_state(ConnectState::NOT_CONNECT);
}

// ---- settings file and return to defaults ---------------------------------------------------

void AppViewModel::exportSettings()
{
    // The settings image is read as two blocks, one after the other. This asks for the first, with
    // nothing collected yet.
    LensClient::request(readCommand(true, 0), checkingStatus([this](bool ok, const QByteArray &data) {
        onExportBlockRead(ok, data, false, QByteArray());
    }));
}

// Called once for each block. The progress travels in the arguments: the first call has `last`
// false and `collected` empty and requests block 1 with its bytes in hand; the second has `last`
// true, appends its own and saves. A failure at either block ends the export without a file.
void AppViewModel::onExportBlockRead(bool ok, const QByteArray &data, bool last, const QByteArray &collected)
{
    if (!ok) {
        messages->showMessage(QStringLiteral("Home_SettingOutputError"), {});
        return;
    }
    const QByteArray bytes = collected + withoutStatusHeader(data);
    if (!last) {
        LensClient::request(readCommand(true, 1), checkingStatus([this, bytes](bool readOk, const QByteArray &block) {
            onExportBlockRead(readOk, block, true, bytes);
        }));
        return;
    }
    saveSettingsFile(bytes);
}

void AppViewModel::saveSettingsFile(const QByteArray &collected)
{
    // The reads end on the thread that delivers replies, while the file panel belongs to the GUI
    // thread.
    QMetaObject::invokeMethod(this, [this, collected] { writeSettingsFile(collected); }, Qt::QueuedConnection);
}

void AppViewModel::writeSettingsFile(const QByteArray &collected)
{
    if (!filePanels)
        return;
    filePanels->chooseFileToSave(SettingsFile::proposedName(basicInfo_->modelName()), [this, collected](const QString &path) {
        // An empty path means that no file was chosen; the export ends without a message.
        if (path.isEmpty())
            return;
        const QByteArray file = SettingsFile::build(basicInfo_->makeSettingsFileHeader(), collected);
        if (file.isEmpty()) {
            messages->showMessage(QStringLiteral("Home_SettingOutputError"), {});
            return;
        }
        // Written aside and moved into place: a failed write never leaves a damaged file behind.
        QSaveFile out(path);
        // The tests run from left to right, so commit() is reached only after every byte was
        // accepted. Without it QSaveFile leaves a file already at that path as it was.
        const bool saved = out.open(QIODevice::WriteOnly) && out.write(file) == file.size() && out.commit();
        messages->showMessage(saved ? QStringLiteral("Home_SettingOutputEnd") : QStringLiteral("Home_FileSaveError"), {});
    });
}

void AppViewModel::loadSettingsFile()
{
    QMetaObject::invokeMethod(this, [this] { readSettingsFile(); }, Qt::QueuedConnection);
}

void AppViewModel::readSettingsFile()
{
    if (!filePanels)
        return;
    filePanels->chooseFileToOpen([this](const QString &path) {
        if (path.isEmpty())
            return;
        const SettingsFile::Read file = SettingsFile::read(path);
        if (file.status == SettingsFile::Read::Status::CannotOpen) {
            messages->showMessage(QStringLiteral("Home_FileLoadError"), {});
            return;
        }
        // The file is judged against the basic information block of the connected lens. Without a
        // resulting image the import stops before anything is sent to the lens.
        const auto image = SettingsFile::imageFor(file.bytes, basicInfo_->rom());
        if (!image) {
            messages->showMessage(QStringLiteral("Home_FileIllegal"), {});
            return;
        }
        writeSettingsBlocks(*image);
    });
}

void AppViewModel::writeSettingsBlocks(const QByteArray &image)
{
    // Set here, before the task starts, and cleared in onSettingsWritten, which each task reaches
    // through its posted outcome.
    importRunning = true;
    // The import returns only when it has an outcome, so it runs on a pool thread to keep the
    // window alive. `before` is copied here, on the calling thread, so the task never reads
    // `lensSetting` while it may change.
    settingsWriter.start([this, image, before = lensSetting->e2p()] {
        const SettingsImageWrite::Outcome outcome = SettingsImageWrite::importImage(image, before);
        QMetaObject::invokeMethod(this, [this, outcome] { onSettingsWritten(outcome); }, Qt::QueuedConnection);
    });
}

void AppViewModel::onSettingsWritten(SettingsImageWrite::Outcome outcome)
{
    using Outcome = SettingsImageWrite::Outcome;
    importRunning = false;
    switch (outcome) {
    case Outcome::Written:
        messages->showMessage(QStringLiteral("Home_SettingInputEnd"), [this] { reloadLensInfo(); });
        break;
    // The one outcome without a reload. The other three read the lens again, so that the window
    // shows what it holds after the attempt.
    case Outcome::NotWritten:
        messages->showMessage(QStringLiteral("Home_SettingInputError"), {});
        break;
    case Outcome::PutBack:
        messages->showMessage(QStringLiteral("Home_SettingInputUndone"), [this] { reloadLensInfo(); });
        break;
    case Outcome::PartlyWritten:
        messages->showMessage(QStringLiteral("Home_SettingInputPartial"), [this] { reloadLensInfo(); });
        break;
    }
}

void AppViewModel::confirmReturnToDefault()
{
    // This message is given its finished text, where showMessage is given a key; hence the lookup
    // here. The answer No has no action.
    messages->showYesNoMessage(LocalizedText::text(QStringLiteral("Home_SettingReturnQuestion")),
                               [this] { sendReturnToDefault(); }, {});
}

void AppViewModel::sendReturnToDefault()
{
    CommDataFormat frame;
    frame.makeReturnToDefaultCommand();
    LensClient::request(frame, checkingStatus(onGuiThread([this](bool ok, const QByteArray &) { onReturnToDefault(ok); })));
}

void AppViewModel::onReturnToDefault(bool ok)
{
    if (ok) {
        messages->showMessage(QStringLiteral("Home_SettingReturnEnd"), [this] { reloadLensInfo(); });
        return;
    }
    // When the port is no longer open the lens has gone, and the removal handling takes over; a
    // second message about the failed reset would only get in its way.
    if (LensLink::usbSerialInterface().isOpen())
        messages->showMessage(QStringLiteral("Home_SettingReturnError"), {});
}

// Reads everything again over the open port, through the same steps as connecting but without a
// new connect command.
void AppViewModel::reloadLensInfo()
{
    readBasicInfo([this](bool ok, const QByteArray &data) { onBasicInfoRead(ok, data, false); });
}

// ---- safe mode ------------------------------------------------------------------------------

void AppViewModel::requestLensInfoFile(bool ok, const QByteArray &data)
{
    const QByteArray payload = withoutStatusHeader(data);
    if (!ok || payload.size() < SAFEMODE_NAME_OFFSET + SAFEMODE_NAME_LENGTH) {
        // The port is not closed here; the message's callback does that when it sets NOT_CONNECT.
        showLensReadError(data);
        return;
    }
    const QByteArray nameField = payload.mid(SAFEMODE_NAME_OFFSET, SAFEMODE_NAME_LENGTH);
    // A name shorter than its field ends at the first zero byte: 'A', 'B', 0, 0 gives "AB". A name
    // that fills the field has no zero byte and is taken whole.
    const qsizetype nameEnd = nameField.indexOf('\0');
    const QString modelName = QString::fromLatin1(nameEnd < 0 ? nameField : nameField.left(nameEnd));
    const auto mount = MountTypes::mountTypeFromRaw(quint8(payload[SAFEMODE_MOUNT_OFFSET]));
    // A mount byte that matches no known mount does not stop the update: the lookup goes on with
    // the mount named here as the default.
    const QString suffix = MountTypes::lensInfoFileSuffix(mount.value_or(MountTypes::MountType::SonyE));
    // A reader of its own: the shared one belongs to the normal lens check.
    auto *reader = new ProductInfoFileModel(this);
    // The reader has to outlive the download and the user's answer, since the file name is read
    // from it only then. Both ways out of confirmSafeModeUpdate delete it.
    reader->setOnComplete([this, reader](bool success) { onLensInfoLoaded(success, reader); });
    reader->requestInfo(ContentServer::lensInfoAddress(modelName, suffix));
}

void AppViewModel::onLensInfoLoaded(bool success, ProductInfoFileModel *reader)
{
    QMetaObject::invokeMethod(this, [=, this] { confirmSafeModeUpdate(success, reader); }, Qt::QueuedConnection);
}

void AppViewModel::confirmSafeModeUpdate(bool success, ProductInfoFileModel *reader)
{
    if (!success) {
        reader->deleteLater();
        messages->showMessage(QStringLiteral("Common_NetworkError"), [this] { resetAfterConnectError(); });
        return;
    }
    // The menu stays hidden during a safe-mode update. It returns when the update fails or after a
    // removal.
    setShow_menu(false);
    messages->showMessage(QStringLiteral("Common_UpdateConfirm"), [this, reader] {
        // Both texts are taken from the reader before it is marked for deletion.
        startSafeModeUpdate(reader->firmwareFileName(), reader->descriptionKey());
        reader->deleteLater();
    });
}

void AppViewModel::startSafeModeUpdate(const QString &firmwareFileName, const QString &descriptionKey)
{
    // The state is set to complete although no settings image was read: in safe mode the firmware
    // page is all that is needed.
    setConnect_state(ConnectState::CONNECT_COMPLETE);
    setSelected_menu(MenuId::FIRMWARE_INFO);
    firmwareUpdate->startUpdate(UpdateMode::SAFEMODE, ContentServer::firmwareAddress(firmwareFileName),
                                descriptionKey,
                                [this](float progress, UpdateStates::UpdateState state) {
                                    onSafeModeUpdateState(progress, state);
                                });
}

void AppViewModel::onSafeModeUpdateState(float, UpdateStates::UpdateState state)
{
    using UpdateStates::UpdateState;
    // Only the two failures are handled here; progress and the other states pass without effect.
    if (state != UpdateState::NetworkError && state != UpdateState::Error)
        return;
    setShow_menu(true);
    messages->showMessage(state == UpdateState::NetworkError ? QStringLiteral("Firmware_DownLoadError")
                                                             : QStringLiteral("Firmware_UpdateError"),
                          [this] { resetAfterUpdateError(); });
}

void AppViewModel::resetAfterUpdateError()
{
    setConnect_state(ConnectState::NOT_CONNECT);
    setSelected_menu(MenuId::CONNECT);
    setDownloadState(UpdateStates::UpdateState::Idle);
    setDownloadProgress(0);
    // The receiver of progress reports is optional. One that exists is told to return to its idle
    // display, like the properties reset above.
    if (const auto progressChanged = firmwareUpdate->progressChanged())
        progressChanged(0.0f, UpdateStates::UpdateState::Idle);
}

// ---- removal and reconnection ---------------------------------------------------------------

void AppViewModel::onLensRemoved()
{
    // Reported on the link thread; everything that follows belongs to the GUI thread.
    QMetaObject::invokeMethod(this, [this] { onLensRemovedOnGuiThread(); }, Qt::QueuedConnection);
}

// Chooses between silent reconnecting and a removal message. A lens whose firmware type has
// FM_APPLY_TIMING is reconnected without a message, one without a body is reported at once, and
// with a body the decision waits for BODY_REOPEN_DELAY_MS. The link does not report removals in
// firmware mode, so a lens lost during an update does not arrive here.
void AppViewModel::onLensRemovedOnGuiThread()
{
    DiagnosticLog::print(QStringLiteral("detect detach."));
    presence.lensRemoved();
    if (basicInfo_->firmwareType() & BasicInfoViewModel::FM_APPLY_TIMING) {
        startAutoConnectTimer();
        return;
    }
    if (!connectBody) {
        closePortAndShowRemoval();
        return;
    }
    // A body may hand the lens's device back at once; give it a moment without freezing the window.
    QTimer::singleShot(BODY_REOPEN_DELAY_MS, this, [this, connection = presence.connection()] {
        // Nothing to reopen of a connection left meanwhile.
        if (!presence.isCurrent(connection))
            return;
        if (!openLensPort()) {
            startAutoConnectTimer();
            return;
        }
        closePortAndShowRemoval();
    });
}

void AppViewModel::closePortAndShowRemoval()
{
    LensClient::closePort();
    messages->showMessage(QStringLiteral("Common_LensRemovalMessage"), [this] { resetAfterRemoval(); });
}

void AppViewModel::resetAfterRemoval()
{
    setConnect_state(ConnectState::NOT_CONNECT);
    setSelected_menu(MenuId::CONNECT);
    setDownloadState(UpdateStates::UpdateState::Idle);
    // A safe-mode update may have hidden the menu, and without this it would stay hidden for the
    // next connection.
    setShow_menu(true);
}

void AppViewModel::startAutoConnectTimer()
{
    // One timer object serves every reconnection: a running one is stopped and started afresh, so
    // attempts never overlap.
    if (auto_connect_timer)
        auto_connect_timer->stop();
    else {
        auto_connect_timer = new QTimer(this);
        connect(auto_connect_timer, &QTimer::timeout, this, &AppViewModel::autoConnectTimer);
    }
    // Remembers which connection the attempts are for; autoConnectTimer gives up as soon as
    // another has begun.
    autoConnectFor = presence.connection();
    auto_connect_timer->start(AUTO_CONNECT_INTERVAL_MS);
}

// One attempt per tick, repeated until the port opens or the connection is no longer wanted. A
// failed attempt shows no message and leaves the timer running.
void AppViewModel::autoConnectTimer()
{
    DiagnosticLog::print(QStringLiteral("try connect"));
    // Also once a connection begun since has taken the connection's place.
    if (connectState == ConnectState::NOT_CONNECT || !presence.isCurrent(autoConnectFor)) {
        DiagnosticLog::print(QStringLiteral("try connect end!"));
        auto_connect_timer->stop();
        return;
    }
    if (openLensPort()) {
        DiagnosticLog::print(QStringLiteral("connectLens"));
        auto_connect_timer->stop();
        DiagnosticLog::print(QStringLiteral("connected!! stop timer."));
        // Only the port was reopened: the connect state and the values already read stay as they
        // were, and `presence` learns that the lens is there again.
        presence.lensBack();
    }
}
