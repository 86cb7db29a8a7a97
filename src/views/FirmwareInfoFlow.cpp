#include "FirmwareInfoFlow.h"

#include "AppViewModel.h"
#include "ContentServer.h"
#include "LensClient.h"
#include "LocalizedText.h"
#include "ProductInfoFileModel.h"
#include "ServerModel.h"
#include "WebLink.h"

#include <QPointer>

using ConnectStates::ConnectState;
using MenuIds::MenuId;
using UpdateStates::UpdateState;

namespace {

// Runs `action` on the flow if it still exists when a message is answered or an update reports.
template <typename Action>
auto guarded(FirmwareInfoFlow *flow, Action action)
{
    return [self = QPointer<FirmwareInfoFlow>(flow), action] {
        if (self)
            action(*self);
    };
}

bool isHexDigits(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
            return false;
    }
    return true;
}

} // namespace

FirmwareInfoFlow::FirmwareInfoFlow(QObject *parent)
    : QObject(parent)
    , vm(AppViewModel::shared())
{
    connect(&vm, &AppViewModel::download_stateChanged, this, &FirmwareInfoFlow::contentChanged);
    connect(vm.basic_info(), &BasicInfoViewModel::newVersionChanged, this, &FirmwareInfoFlow::releaseNotesShownChanged);
}

FirmwareInfoFlow::Content FirmwareInfoFlow::content() const
{
    switch (vm.download_state()) {
    case UpdateState::Start:
        return Content::Download;
    case UpdateState::Complete:
    case UpdateState::Error:
        return Content::Complete;
    default:
        return Content::VersionPage;
    }
}

bool FirmwareInfoFlow::updateFailed() const
{
    return vm.download_state() == UpdateState::Error;
}

bool FirmwareInfoFlow::releaseNotesShown() const
{
    const auto major = majorVersion(vm.basic_info()->newVersion());
    return major && *major >= FIRST_VERSION_WITH_RELEASE_NOTES;
}

std::optional<int> FirmwareInfoFlow::majorVersion(const QString &version)
{
    const QString major = version.section(QLatin1Char('.'), 0, 0);
    // Plain digits only: no sign, no blanks, no "0x", and short enough to fit.
    if (!isHexDigits(major) || major.size() > 4)
        return std::nullopt;
    return major.toInt(nullptr, 16);
}

QString FirmwareInfoFlow::contentConfirmationAddress(const QString &modelName, const QString &mountCode)
{
    if (!ContentServer::isPathSegment(modelName) || !ContentServer::isPathSegment(mountCode))
        return QString();
    return LocalizedText::text(QStringLiteral("Firmware_ContentConfirmationURL")) + modelName.toLower()
           + QStringLiteral(".html#") + mountCode;
}

void FirmwareInfoFlow::openContentConfirmation() const
{
    const QString address = contentConfirmationAddress(ServerModel::currentModelName(), ServerModel::currentMountCode());
    if (!address.isEmpty())
        WebLink().open(address);
}

void FirmwareInfoFlow::confirmUpdate()
{
    MessageViewModel &message = *vm.message();
    if (vm.isConnectBody()) {
        message.showYesNoMessage(LocalizedText::text(QStringLiteral("Firmware_CameraConnectFirmupErrorMessage")),
                                 guarded(this, [](FirmwareInfoFlow &flow) { flow.disconnectForCameraBody(); }), {});
        return;
    }
    message.showYesNoMessage(LocalizedText::text(QStringLiteral("Firmware_UpdateConfirm")),
                             guarded(this, [](FirmwareInfoFlow &flow) { flow.startUpdate(); }),
                             guarded(this, [](FirmwareInfoFlow &flow) { flow.setIdle(); }));
}

void FirmwareInfoFlow::disconnectForCameraBody()
{
    vm.setConnect_state(ConnectState::NOT_CONNECT);
    vm.setSelected_menu(MenuId::CONNECT);
    LensClient::closePort();
}

void FirmwareInfoFlow::startUpdate()
{
    // A second Yes (the question asked twice) must not start a second update over the first, and
    // a lens that went away while the question waited is not updated.
    if (vm.download_state() != UpdateState::Idle || vm.connect_state() != ConnectState::CONNECT_COMPLETE)
        return;
    vm.setShow_menu(false);
    vm.setDownloadState(UpdateState::Start);
    const ProductInfoFileModel &lensFile = *vm.product_info();
    QPointer<FirmwareInfoFlow> self(this);
    vm.firmware_update()->startUpdate(UpdateMode::NORMAL, ContentServer::firmwareAddress(lensFile.firmwareFileName()),
                                      lensFile.descriptionKey(), [self](float, UpdateState state) {
                                          if (self)
                                              self->onUpdateState(state);
                                      });
}

void FirmwareInfoFlow::setIdle()
{
    // Only where the version page shows: a No answered late leaves a running or ended update alone.
    const UpdateState state = vm.download_state();
    if (state == UpdateState::Idle || state == UpdateState::Cancel)
        vm.setDownloadState(UpdateState::Idle);
}

void FirmwareInfoFlow::onUpdateState(UpdateState state)
{
    if (state == UpdateState::NetworkError) {
        vm.setShow_menu(true);
        vm.message()->showMessage(QStringLiteral("Firmware_DownLoadError"),
                                  guarded(this, [](FirmwareInfoFlow &flow) { flow.resetAfterDownloadError(); }));
    } else if (state == UpdateState::Error) {
        // The menu comes back with the acknowledgement, together with the connection page.
        vm.message()->showMessage(QStringLiteral("Firmware_UpdateError"),
                                  guarded(this, [](FirmwareInfoFlow &flow) { flow.disconnectAfterUpdate(); }));
    }
}

void FirmwareInfoFlow::disconnectAfterUpdate()
{
    vm.setConnect_state(ConnectState::NOT_CONNECT);
    vm.setSelected_menu(MenuId::CONNECT);
    resetProgress();
    vm.setShow_menu(true);
}

void FirmwareInfoFlow::resetAfterDownloadError()
{
    // The end of the update closed the port; a lens still connected gets it opened again, and one
    // whose port no longer opens is let go.
    if (vm.connect_state() == ConnectState::NOT_CONNECT) {
        vm.setSelected_menu(MenuId::CONNECT);
    } else if (!vm.openLensPort()) {
        vm.setConnect_state(ConnectState::NOT_CONNECT);
        vm.setSelected_menu(MenuId::CONNECT);
    }
    resetProgress();
}

void FirmwareInfoFlow::resetProgress()
{
    vm.setDownloadState(UpdateState::Idle);
    vm.setDownloadProgress(0);
    if (const auto progressChanged = vm.firmware_update()->progressChanged())
        progressChanged(0.0f, UpdateState::Idle);
}

void FirmwareInfoFlow::finishAndReturn()
{
    vm.setDownloadState(UpdateState::Idle);
    vm.setConnect_state(ConnectState::NOT_CONNECT);
    vm.setSelected_menu(MenuId::CONNECT);
    vm.setShow_menu(true);
}
