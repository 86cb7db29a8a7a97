#pragma once

#include "CommDataFormat.h"
#include "FrmupSendReceiveMode.h"
#include "UpdateMode.h"
#include "UsbSerialInterface.h"

// The request interface through which everything talks to the lens: one request at a time, each
// completion called exactly once (by the reply, by the 0.5 s time-out, or at once after a failed
// write). Requests from any thread are queued in order on the request worker.
class LensClient
{
public:
    using Completion = UsbSerialInterface::Completion;
    using RemovalCallback = UsbSerialInterface::RemovalCallback;

    static constexpr int RESPONSE_TIMEOUT_MS = 500;
    // How long the command sent before sleep waits for a request in flight before giving up.
    static constexpr int SEND_WITHOUT_REPLY_WAIT_MS = 1000;
    // How long closePort waits for a port to report closed before it drops the port object.
    static constexpr int CLOSE_GIVE_UP_SECONDS = 3;

    static constexpr int FIRMWARE_RESPONSE_TIMEOUT_MS = 10000;
    // Firmware type bit: the lens's firmware includes its own system (it restarts into its loader).
    static constexpr quint8 FM_INCLUDE_OS = 0x02;

    LensClient() = delete;

    // Queues the request and returns at once; the completion gets (ok, reply data).
    static void request(const CommDataFormat &frame, Completion completion);
    // Sends on the caller's thread; the reply is awaited but not examined. A closed port is
    // reopened first unless `reopenClosedPort` is false, when nothing is sent over a closed port.
    static void sendWithoutReply(const CommDataFormat &frame, bool reopenClosedPort = true);
    // Fails a reply whose status byte says the lens refused (bit 7 of data byte 0).
    static void checkResponseStatus(bool ok, const QByteArray &data, const Completion &completion);

    // Opens the first accepted port that opens, with the given removal callback. When none opens,
    // `lackedPermission` (if given) tells whether one was refused for lack of permission.
    static bool connect(RemovalCallback onRemove, bool *lackedPermission = nullptr);
    // Reopens the first accepted port that opens; the removal callback stays as it was.
    static bool reconnect();
    // The one way to end the link.
    static void closePort();
    // Waits until every request made so far has completed; false after `timeoutMs`. Whoever
    // handed completions that reach an object calls this before the object goes away.
    static bool waitUntilIdle(int timeoutMs);

    // The connected lens's firmware type, read when a firmware update starts (installed by the
    // application model, which holds the lens's information).
    static void setFirmwareTypeProvider(std::function<quint8()> provider);

    // Puts the lens into its loader for one image and switches the link to firmware mode; the
    // completion tells whether the lens answered with a byte that allows the transfer.
    static void updateFirmware(UpdateMode mode, quint8 device, quint8 area, Completion completion);
    static void sendFirmwareBlock(const QByteArray &block, Completion completion);
    // One transfer step: a data block, or the EOT byte.
    static void sendFirmwareData(FrmupSendReceiveMode mode, const QByteArray &bytes, Completion completion);

private:
    static void performRequest(const CommDataFormat &frame, Completion completion);
    static void reopenIfClosed();

    static void beginFirmwareUpdate(CommDataFormat frame, Completion completion, bool restartsIntoLoader,
                                    quint8 device, quint8 area);
    static void reconnectForOsUpdate(Completion completion, quint8 device, quint8 area);
    static void restartFirmwareUpdate(bool ok, const QByteArray &data, Completion completion,
                                      quint8 device, quint8 area);
    static void enterFirmwareMode(const CommDataFormat &frame, Completion completion);
    static void sendFirmwareDataWorker(FrmupSendReceiveMode mode, const QByteArray &bytes, Completion completion);
};
