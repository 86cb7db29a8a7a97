#include "FirmwareUpdateModel.h"

#include "Configuration.h"
#include "DecodeFirmware.h"
#include "LensLink.h"

#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <algorithm>
#include <atomic>

using UpdateState = FirmwareUpdateModel::UpdateState;

// What the chain of transfer steps carries. One per update; the update worker sets the image
// before each image's first step and reads `success` only after the image's last step, and the
// steps of one image follow one another strictly, so no plain field is ever touched by two threads
// at once.
struct FirmwareUpdateModel::Transfer
{
    explicit Transfer(int total) : total(total) {}

    const int total;      // bytes that the whole update counts, 1024 for every block
    int sended = 0;       // bytes counted so far
    OutputDecrypt image;  // the image being sent
    int offset = 0;       // end of its block just acknowledged
    bool success = false; // the lens acknowledged the image's second EOT
    // Signalled once by the last step of each image; the update worker waits on it.
    QSemaphore imageDone{0};
    // Steps completed so far: while they advance, the transfer is alive.
    std::atomic<int> stepsDone{0};
    // Set when the worker gave up waiting: a step that still completes then ends the chain.
    std::atomic<bool> abandoned{false};
};

namespace {

const QByteArray EOT(1, char(UsbSerialInterface::EOT));

bool isSystemImage(const OutputDecrypt &image)
{
    return image.device == 0 && image.area == 0;
}

// Whether the decoder used every byte: it stops early at a damaged image, keeping the ones before,
// and a file cut or damaged in that way must not be flashed in part.
bool consumesWholeFile(const QByteArray &file, const QList<OutputDecrypt> &images)
{
    qint64 used = 0;
    for (const OutputDecrypt &image : images)
        used += FwHeaderInfo::headerLength + qint64(image.dataSize);
    return used == file.size();
}

// The images in the order they go to the lens: in safe mode only the first for device 0 and area 0;
// otherwise all in file order, except that the first for device 0 and area 0 goes last.
QList<OutputDecrypt> imagesToSend(QList<OutputDecrypt> images, UpdateMode mode)
{
    const auto system = std::find_if(images.cbegin(), images.cend(), isSystemImage);
    if (mode == UpdateMode::SAFEMODE)
        return system == images.cend() ? QList<OutputDecrypt>() : QList<OutputDecrypt>{*system};
    if (images.size() >= 2 && system != images.cend()) {
        const OutputDecrypt last = *system;
        images.erase(system);
        images.append(last);
    }
    return images;
}

int blockCount(const OutputDecrypt &image)
{
    const int size = int(image.odata.size());
    return 1 + (size + FirmwareUpdateModel::BLOCK_SIZE - 1) / FirmwareUpdateModel::BLOCK_SIZE;
}

// Every block that is sent, the zero block of each image included, so the progress reaches 1.0
// exactly with the last block.
int totalSize(const QList<OutputDecrypt> &images)
{
    int total = 0;
    for (const OutputDecrypt &image : images)
        total += blockCount(image) * FirmwareUpdateModel::BLOCK_SIZE;
    return total;
}

} // namespace

FirmwareUpdateModel::FirmwareUpdateModel(FirmwareUpdateOwner &owner, QObject *parent)
    : QObject(parent)
    , owner(owner)
{
    updateQueue.setMaxThreadCount(1);
}

FirmwareUpdateModel::~FirmwareUpdateModel() = default;

void FirmwareUpdateModel::startUpdate(UpdateMode mode, const QString &address,
                                      const QString &keyString, ProgressCallback progressChanged)
{
    onGuiThread([=, this] { requestFirmware(mode, address, keyString, progressChanged); });
}

void FirmwareUpdateModel::setTransferTimeout(std::chrono::milliseconds timeout)
{
    transferTimeout = timeout;
}

void FirmwareUpdateModel::setTimeLimit(std::chrono::milliseconds limit)
{
    timeLimit = limit;
}

void FirmwareUpdateModel::requestFirmware(UpdateMode mode, const QString &address,
                                          const QString &keyString, ProgressCallback progressChanged)
{
    owner.setDownloadProgress(0.0f);
    owner.setDownloadState(UpdateState::Start);
    m_progressChanged = std::move(progressChanged);
    m_progressChanged(0.0f, UpdateState::Start);

    // Plain http only to this machine: the file is written to the lens.
    const QUrl url = ContentServer::requestUrl(address);
    if (!url.isValid()) {
        onUpdateWorker([this] { finishUpdate(UpdateState::Error); });
        return;
    }
    downloadTooLarge = false;
    QNetworkReply *reply = ContentServer::get(url, transferTimeout, timeLimit);
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64 total) {
        if (received > MAX_FILE_SIZE || total > MAX_FILE_SIZE) {
            downloadTooLarge = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this,
            [=, this] { onReplyFinished(reply, keyString, mode); });
}

void FirmwareUpdateModel::onReplyFinished(QNetworkReply *reply, const QString &keyString, UpdateMode mode)
{
    reply->deleteLater();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const bool responded = status.isValid() || downloadTooLarge;
    const bool delivered = !downloadTooLarge && status.toInt() == 200
                           && reply->error() == QNetworkReply::NoError;
    const QByteArray data = delivered ? reply->readAll() : QByteArray();
    onUpdateWorker([=, this] { onFirmwareDownloaded(responded, data, keyString, mode); });
}

void FirmwareUpdateModel::onFirmwareDownloaded(bool responded, const QByteArray &data,
                                               const QString &keyString, UpdateMode mode)
{
    if (!responded) {
        finishUpdate(UpdateState::NetworkError);
        return;
    }
    if (data.isEmpty()) { // refused, too large, cut off, or empty
        finishUpdate(UpdateState::Error);
        return;
    }
    DecodeFirmware decoder(Configuration::firmwareBasePassPhrase());
    QList<OutputDecrypt> images;
    if (decoder.decode(data, images, keyString) < 1 || !consumesWholeFile(data, images)) {
        finishUpdate(UpdateState::Error);
        return;
    }
    sendImages(imagesToSend(images, mode), mode);
}

void FirmwareUpdateModel::sendImages(const QList<OutputDecrypt> &images, UpdateMode mode)
{
    if (images.isEmpty()) {
        finishUpdate(UpdateState::Error);
        return;
    }
    const auto transfer = std::make_shared<Transfer>(totalSize(images));
    onGuiThread([this] { setSendedSize(0); });
    UsbSerialInterface &usb = LensLink::usbSerialInterface();
    for (const OutputDecrypt &image : images) {
        transfer->image = image;
        transfer->success = false;
        LensClient::updateFirmware(mode, image.device, image.area,
                                   then(transfer, &FirmwareUpdateModel::sendFirstBlock));
        const bool ended = waitForImage(*transfer);
        usb.setFirmwareUpdating(false);
        if (usb.hasPort()) {
            // The last EOT leaves at the firmware rate.
            usb.waitUntilSent();
            usb.setBaudRate(UsbSerialInterface::normalBaudRate);
        }
        if (!ended || !transfer->success) {
            finishUpdate(UpdateState::Error);
            return;
        }
    }
    finishUpdate(UpdateState::Complete);
}

bool FirmwareUpdateModel::waitForImage(Transfer &transfer)
{
    // Every step ends by its answer or its time-out, so a chain that stops advancing for longer
    // than the longest time-out has lost a completion: the image counts as failed.
    int seen = transfer.stepsDone;
    while (!transfer.imageDone.tryAcquire(1, STEP_WAIT_LIMIT_MS)) {
        const int now = transfer.stepsDone;
        if (now == seen) {
            transfer.abandoned = true;
            return false;
        }
        seen = now;
    }
    return true;
}

LensClient::Completion FirmwareUpdateModel::then(const TransferPtr &transfer, Step next)
{
    return [this, transfer, next](bool ok, const QByteArray &) {
        if (transfer->abandoned)
            return;
        ++transfer->stepsDone;
        (this->*next)(transfer, ok);
    };
}

void FirmwareUpdateModel::sendFirstBlock(const TransferPtr &transfer, bool ok)
{
    if (!ok) {
        transfer->imageDone.release();
        return;
    }
    transfer->offset = 0;
    onGuiThread([this] { setBlockOffset(0); });
    LensClient::sendFirmwareBlock(QByteArray(BLOCK_SIZE, '\0'),
                                  then(transfer, &FirmwareUpdateModel::onBlockSent));
}

void FirmwareUpdateModel::sendBlock(const TransferPtr &transfer)
{
    // The last block of an image whose size is no multiple of 1024 is filled up with zeros.
    QByteArray block(BLOCK_SIZE, '\0');
    const QByteArray part = transfer->image.odata.mid(transfer->offset - BLOCK_SIZE, BLOCK_SIZE);
    block.replace(0, part.size(), part);
    LensClient::sendFirmwareBlock(block, then(transfer, &FirmwareUpdateModel::onBlockSent));
}

void FirmwareUpdateModel::onBlockSent(const TransferPtr &transfer, bool ok)
{
    if (!ok) {
        onSegmentSent(transfer, false);
        return;
    }
    transfer->sended += BLOCK_SIZE;
    transfer->offset += BLOCK_SIZE;
    publishProgress(transfer->sended, transfer->offset,
                    float(transfer->sended) / float(transfer->total));
    if (transfer->offset >= transfer->image.odata.size() + BLOCK_SIZE)
        onSegmentSent(transfer, true);
    else
        sendBlock(transfer);
}

void FirmwareUpdateModel::onSegmentSent(const TransferPtr &transfer, bool ok)
{
    if (!ok) {
        transfer->imageDone.release();
        return;
    }
    LensClient::sendFirmwareData(FrmupSendReceiveMode::eot1, EOT,
                                 then(transfer, &FirmwareUpdateModel::onFirstEotDone));
}

void FirmwareUpdateModel::onFirstEotDone(const TransferPtr &transfer, bool ok)
{
    if (!ok) {
        transfer->imageDone.release();
        return;
    }
    LensClient::sendFirmwareData(FrmupSendReceiveMode::eot2, EOT,
                                 then(transfer, &FirmwareUpdateModel::onSecondEotDone));
}

void FirmwareUpdateModel::onSecondEotDone(const TransferPtr &transfer, bool ok)
{
    transfer->success = ok;
    transfer->imageDone.release();
}

void FirmwareUpdateModel::finishUpdate(UpdateState finalState)
{
    LensClient::closePort();
    onGuiThread([this, finalState] { publishFinalState(finalState); });
}

void FirmwareUpdateModel::publishFinalState(UpdateState finalState)
{
    owner.setDownloadState(finalState);
    owner.setDownloadProgress(0.0f);
    m_progressChanged(1.0f, finalState);
}

void FirmwareUpdateModel::publishProgress(int sended, int offset, float progress)
{
    onGuiThread([=, this] {
        setSendedSize(sended);
        setBlockOffset(offset);
        owner.setDownloadProgress(progress);
        m_progressChanged(progress, owner.downloadState());
    });
}

void FirmwareUpdateModel::setSendedSize(int size)
{
    if (m_sendedSize == size)
        return;
    m_sendedSize = size;
    emit sendedSizeChanged();
}

void FirmwareUpdateModel::setBlockOffset(int offset)
{
    if (m_blockOffset == offset)
        return;
    m_blockOffset = offset;
    emit blockOffsetChanged();
}

void FirmwareUpdateModel::onGuiThread(std::function<void()> work)
{
    QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}

void FirmwareUpdateModel::onUpdateWorker(std::function<void()> work)
{
    updateQueue.start(std::move(work));
}
