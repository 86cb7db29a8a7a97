#pragma once

#include "ContentServer.h"
#include "FirmwareUpdateOwner.h"
#include "LensClient.h"
#include "OutputDecrypt.h"
#include "UpdateMode.h"
#include "UpdateState.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSemaphore>
#include <QString>
#include <QThreadPool>
#include <chrono>
#include <functional>
#include <memory>

class QNetworkReply;

// Carries out one lens firmware update: downloads the firmware file, has it deciphered into its
// images, orders them for the update mode and sends each one to the lens (the update command, a
// zero block, the data in 1024-byte blocks, two EOTs), then closes the port, whatever the outcome.
//
// The download runs on the GUI thread's HTTP client; the update itself on a worker of its own that
// waits once per image until that image's chain of transfer steps has ended. Published values (the
// two properties here, the owner's progress and state) change on the GUI thread only, and the
// progress callback is called there.
class FirmwareUpdateModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int sendedSize READ sendedSize NOTIFY sendedSizeChanged)
    Q_PROPERTY(int blockOffset READ blockOffset NOTIFY blockOffsetChanged)

public:
    using UpdateState = UpdateStates::UpdateState;
    using ProgressCallback = std::function<void(float progress, UpdateState state)>;

    static constexpr int BLOCK_SIZE = 1024;
    // Larger downloads are refused as they arrive: no firmware file comes near this size.
    static constexpr qint64 MAX_FILE_SIZE = 64 * 1024 * 1024;
    // How long the update waits for the next step of an image to complete before giving up on it:
    // longer than any step's time-out.
    static constexpr int STEP_WAIT_LIMIT_MS = 2 * LensClient::FIRMWARE_RESPONSE_TIMEOUT_MS;

    explicit FirmwareUpdateModel(FirmwareUpdateOwner &owner, QObject *parent = nullptr);
    // Waits for an update still running (each of its steps ends by its time-out at the latest).
    ~FirmwareUpdateModel() override;

    // Callable from any thread; returns at once. `address` is the firmware file's full URL,
    // `keyString` the lens information file's description key; `progressChanged` replaces the
    // callback of the previous start.
    void startUpdate(UpdateMode mode, const QString &address, const QString &keyString,
                     ProgressCallback progressChanged);
    // The callback of the last start (one that does nothing before the first).
    ProgressCallback progressChanged() const { return m_progressChanged; }
    // How long a server that sends nothing is waited for.
    void setTransferTimeout(std::chrono::milliseconds timeout);
    // How long the request may take in all.
    void setTimeLimit(std::chrono::milliseconds limit);

    // Bytes counted as sent in this update, 1024 per acknowledged block.
    int sendedSize() const { return m_sendedSize; }
    // Within the image being sent, the end of the block just acknowledged (the zero block first).
    int blockOffset() const { return m_blockOffset; }

signals:
    void sendedSizeChanged();
    void blockOffsetChanged();

private:
    struct Transfer;
    using TransferPtr = std::shared_ptr<Transfer>;

    void requestFirmware(UpdateMode mode, const QString &address, const QString &keyString,
                         ProgressCallback progressChanged);
    void onReplyFinished(QNetworkReply *reply, const QString &keyString, UpdateMode mode);
    void onFirmwareDownloaded(bool responded, const QByteArray &data, const QString &keyString,
                              UpdateMode mode);
    void sendImages(const QList<OutputDecrypt> &images, UpdateMode mode);
    // Waits until the image's last step signalled (true), or until its steps stopped advancing.
    bool waitForImage(Transfer &transfer);
    // The completion of one transfer step: runs `next` with the step's success flag.
    using Step = void (FirmwareUpdateModel::*)(const TransferPtr &transfer, bool ok);
    LensClient::Completion then(const TransferPtr &transfer, Step next);
    void sendFirstBlock(const TransferPtr &transfer, bool ok);
    void sendBlock(const TransferPtr &transfer);
    void onBlockSent(const TransferPtr &transfer, bool ok);
    void onSegmentSent(const TransferPtr &transfer, bool ok);
    void onFirstEotDone(const TransferPtr &transfer, bool ok);
    void onSecondEotDone(const TransferPtr &transfer, bool ok);
    void finishUpdate(UpdateState finalState);
    void publishFinalState(UpdateState finalState);

    void publishProgress(int sended, int offset, float progress);
    void setSendedSize(int size);
    void setBlockOffset(int offset);
    void onGuiThread(std::function<void()> work);
    void onUpdateWorker(std::function<void()> work);

    FirmwareUpdateOwner &owner;
    ProgressCallback m_progressChanged = [](float, UpdateState) {};
    std::chrono::milliseconds transferTimeout = ContentServer::TRANSFER_TIMEOUT;
    std::chrono::milliseconds timeLimit = ContentServer::FIRMWARE_FILE_TIME_LIMIT;
    bool downloadTooLarge = false; // of the download running; GUI thread only
    int m_sendedSize = 0;
    int m_blockOffset = 0;
    // Last, so that it is destroyed first: it waits for a running update before anything goes.
    QThreadPool updateQueue;
};
