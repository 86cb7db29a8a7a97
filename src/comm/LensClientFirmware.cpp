// The firmware transfer steps of the request client. They do not take the request semaphore:
// while an update runs, nothing else talks to the lens. Each step is started from the completion of
// the step before it. The steps that sleep (the update command and the restart path) run on the
// firmware worker, never on the link thread; a block or EOT step runs on the link thread when it
// is started there, else on the firmware worker.
#include "LensClient.h"

#include "LensLink.h"

#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

namespace {

// Steps since the last firmware-update command; the first one waits long for the lens.
std::atomic<int> firmwareStepCount{0};

std::function<quint8()> &firmwareTypeProvider()
{
    static std::function<quint8()> provider;
    return provider;
}

bool includesOs(UpdateMode mode, quint8 device)
{
    const auto &provider = firmwareTypeProvider();
    return mode != UpdateMode::SAFEMODE && device == 0 && provider
           && (provider() & LensClient::FM_INCLUDE_OS);
}

// A completion that lets only its first call through: on the restart path both a removal and the
// stage's own answer or time-out may try to end it.
LensClient::Completion once(LensClient::Completion completion)
{
    auto called = std::make_shared<std::atomic<bool>>(false);
    return [called, completion = std::move(completion)](bool ok, const QByteArray &data) {
        if (!called->exchange(true))
            completion(ok, data);
    };
}

// Holds an answer that comes before the link runs at the firmware rate until it does: the answer's
// completion starts the next step at once, whose block must not go out at the old rate.
class RateGate : public std::enable_shared_from_this<RateGate>
{
public:
    explicit RateGate(LensClient::Completion completion) : completion(std::move(completion)) {}

    LensClient::Completion passing()
    {
        return [gate = shared_from_this()](bool ok, const QByteArray &data) {
            {
                std::lock_guard lock(gate->mutex);
                if (!gate->opened) {
                    gate->held = std::make_pair(ok, data);
                    return;
                }
            }
            gate->completion(ok, data);
        };
    }
    // From now on the answer passes at once; one that came before is handed on here.
    void open()
    {
        std::optional<std::pair<bool, QByteArray>> early;
        {
            std::lock_guard lock(mutex);
            opened = true;
            early = std::move(held);
        }
        if (early)
            completion(early->first, early->second);
    }

private:
    const LensClient::Completion completion;
    std::mutex mutex;
    bool opened = false;
    std::optional<std::pair<bool, QByteArray>> held;
};

constexpr int BAUD_SWITCH_PAUSE_MS = 10;
constexpr int RESTART_CLOSE_PAUSE_MS = 500;
constexpr int RESTART_COMMAND_PAUSE_MS = 100;

} // namespace

void LensClient::setFirmwareTypeProvider(std::function<quint8()> provider)
{
    firmwareTypeProvider() = std::move(provider);
}

void LensClient::updateFirmware(UpdateMode mode, quint8 device, quint8 area, Completion completion)
{
    const bool restarts = includesOs(mode, device);
    if (restarts)
        area = 2;
    firmwareStepCount = 0;
    CommDataFormat frame;
    frame.makeFirmwareUpdateCommand(device, area);
    LensLink::firmwareQueue().start([=, completion = std::move(completion)]() mutable {
        beginFirmwareUpdate(frame, std::move(completion), restarts, device, area);
    });
}

void LensClient::beginFirmwareUpdate(CommDataFormat frame, Completion completion, bool restartsIntoLoader,
                                     quint8 device, quint8 area)
{
    if (!restartsIntoLoader) {
        enterFirmwareMode(frame, std::move(completion));
        return;
    }
    // The lens is about to restart and leave: that is no removal for whoever connected it.
    UsbSerialInterface &usb = LensLink::usbSerialInterface();
    usb.clearOnRemove();
    if (usb.send(frame) != UsbSerialInterface::SEND_OK) {
        completion(false, QByteArray());
        return;
    }
    reconnectForOsUpdate(std::move(completion), device, area);
}

void LensClient::enterFirmwareMode(const CommDataFormat &frame, Completion completion)
{
    UsbSerialInterface &usb = LensLink::usbSerialInterface();
    // The wait and firmware mode are on before the command goes out, so the loader's first byte
    // cannot be missed, whatever rate it comes at; it is handed on once the rate is switched.
    const auto gate = std::make_shared<RateGate>(std::move(completion));
    auto exchange = usb.enterFirmwareMode(frame, gate->passing(), FIRMWARE_RESPONSE_TIMEOUT_MS);
    if (exchange.takenBack) {
        gate->open();
        exchange.takenBack(false, QByteArray());
        return;
    }
    // The command goes out at 19200 baud to its last bit; only then does the pause begin.
    usb.waitUntilSent();
    QThread::msleep(BAUD_SWITCH_PAUSE_MS);
    usb.setBaudRate(UsbSerialInterface::firmwareBaudRate);
    gate->open();
}

void LensClient::reconnectForOsUpdate(Completion completion, quint8 device, quint8 area)
{
    // The lens restarts into its loader: its device goes away and comes back.
    completion = once(std::move(completion));
    QThread::msleep(RESTART_CLOSE_PAUSE_MS);
    closePort();
    QThread::msleep(RESTART_CLOSE_PAUSE_MS);
    if (!connect([completion] { completion(false, QByteArray()); })) {
        completion(false, QByteArray());
        return;
    }
    CommDataFormat connectCommand;
    connectCommand.makeConnectCommand();
    auto exchange = LensLink::usbSerialInterface().sendAndWait(
        connectCommand,
        [=](bool ok, const QByteArray &data) {
            LensLink::firmwareQueue().start([=] { restartFirmwareUpdate(ok, data, completion, device, area); });
        },
        RESPONSE_TIMEOUT_MS);
    if (exchange.takenBack)
        completion(false, QByteArray());
}

void LensClient::restartFirmwareUpdate(bool ok, const QByteArray &data, Completion completion,
                                       quint8 device, quint8 area)
{
    if (!ok) {
        completion(false, data);
        return;
    }
    QThread::msleep(RESTART_COMMAND_PAUSE_MS);
    CommDataFormat frame;
    frame.makeFirmwareUpdateCommand(device, area);
    enterFirmwareMode(frame, std::move(completion));
}

void LensClient::sendFirmwareBlock(const QByteArray &block, Completion completion)
{
    sendFirmwareData(FrmupSendReceiveMode::firmup, block, std::move(completion));
}

void LensClient::sendFirmwareData(FrmupSendReceiveMode mode, const QByteArray &bytes, Completion completion)
{
    // The step that follows an answer is started from that answer's completion on the link thread:
    // it runs there at once, since it only builds, writes and arms its wait, and never sleeps. A
    // hop to the worker and a blocking call back would cost more than the block takes on the wire.
    if (LensLink::usbSerialInterface().isLinkThread()) {
        sendFirmwareDataWorker(mode, bytes, std::move(completion));
        return;
    }
    LensLink::firmwareQueue().start([=, completion = std::move(completion)]() mutable {
        sendFirmwareDataWorker(mode, bytes, std::move(completion));
    });
}

void LensClient::sendFirmwareDataWorker(FrmupSendReceiveMode mode, const QByteArray &bytes, Completion completion)
{
    UsbSerialInterface &usb = LensLink::usbSerialInterface();
    const int timeoutMs = firmwareStepCount++ == 0 ? FIRMWARE_RESPONSE_TIMEOUT_MS : RESPONSE_TIMEOUT_MS;
    if (mode == FrmupSendReceiveMode::firmup) {
        auto exchange = usb.sendBlockAndWait(bytes, std::move(completion), timeoutMs);
        if (exchange.takenBack)
            exchange.takenBack(false, QByteArray());
        return;
    }
    usb.setWaitType(mode == FrmupSendReceiveMode::eot1 ? UsbSerialInterface::WAIT_NAK : UsbSerialInterface::WAIT_ACK);
    Completion done = [&usb, completion = std::move(completion)](bool ok, const QByteArray &data) {
        usb.setWaitType(UsbSerialInterface::WAIT_ANY);
        completion(ok, data);
    };
    auto exchange = usb.sendRawAndWait(bytes, std::move(done), timeoutMs);
    if (exchange.takenBack)
        exchange.takenBack(false, QByteArray());
}
