#include "UsbSerialInterface.h"

#include "Crc.h"
#include "DiagnosticLog.h"

#include <QDeadlineTimer>
#include <QFile>

#include <cerrno>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// How long one write may take to go out before it counts as refused.
constexpr int WRITE_TIMEOUT_MS = 5000;
// How long a firmware block's answer is waited for before the event loop takes over.
constexpr int BRIEF_ANSWER_WAIT_MS = 1;
// How long answers are read that way before the link thread serves its other calls again.
constexpr int BRIEF_ANSWERS_LIMIT_MS = 20;
// How long the bytes written may take to leave the port before a rate change goes ahead anyway:
// far longer than a command takes at 19200 baud.
constexpr int SENT_WAIT_LIMIT_MS = 2000;
// How often the driver's output queue is looked at meanwhile.
constexpr int SENT_POLL_INTERVAL_US = 200;

} // namespace

UsbSerialInterface::UsbSerialInterface(QObject *parent)
    : QObject(parent)
    , replyTimer(new QTimer(this))
{
    replyTimer->setSingleShot(true);
    replyTimer->setTimerType(Qt::PreciseTimer);
    connect(replyTimer, &QTimer::timeout, this, &UsbSerialInterface::onTimeout);
}

// ---- opening and closing -------------------------------------------------------------------

bool UsbSerialInterface::open(const QString &devicePath, RemovalCallback removal)
{
    return onLinkThread([&] {
        if (serialPort && serialPort->isOpen())
            return true;
        DiagnosticLog::print(QStringLiteral("Port Open"));
        const bool opened = openPort(devicePath);
        if (opened)
            onRemove = std::move(removal);
        return opened;
    });
}

bool UsbSerialInterface::reOpen(const QString &devicePath)
{
    return onLinkThread([&] {
        DiagnosticLog::print(QStringLiteral("Port ReOpen"));
        return openPort(devicePath);
    });
}

bool UsbSerialInterface::openPort(const QString &devicePath)
{
    discardPort();
    serialPort = new QSerialPort(devicePath, this);
    connect(serialPort, &QSerialPort::readyRead, this, &UsbSerialInterface::onReadyRead);
    connect(serialPort, &QSerialPort::errorOccurred, this, &UsbSerialInterface::onPortError);
    serialPort->setBaudRate(normalBaudRate);
    serialPort->setParity(QSerialPort::NoParity);
    serialPort->setStopBits(QSerialPort::OneStop);
    // Whatever an earlier, interrupted frame left behind would spoil the next reply.
    receiveBuffer.clear();
    const OpenResult result = portOpener(*serialPort, devicePath);
    openLackedPermission = result == OpenResult::NoPermission;
    if (openLackedPermission)
        DiagnosticLog::print(QStringLiteral("Port Open Error: no permission to read and write ") + devicePath);
    return result == OpenResult::Opened;
}

UsbSerialInterface::OpenResult UsbSerialInterface::openDevice(QSerialPort &port, const QString &devicePath)
{
    if (port.open(QIODevice::ReadWrite))
        return OpenResult::Opened;
    if (port.error() == QSerialPort::PermissionError && !mayReadAndWrite(devicePath))
        return OpenResult::NoPermission;
    return OpenResult::Failed;
}

bool UsbSerialInterface::lastOpenLackedPermission() const
{
    return onLinkThread([&] { return openLackedPermission; });
}

void UsbSerialInterface::setPortOpener(PortOpener opener)
{
    onLinkThread([&] { portOpener = opener ? std::move(opener) : PortOpener(openDevice); });
}

bool UsbSerialInterface::mayReadAndWrite(const QString &devicePath)
{
#ifdef Q_OS_UNIX
    // The serial library reports a device locked by another program as a permission error too.
    return ::access(QFile::encodeName(devicePath).constData(), R_OK | W_OK) == 0 || errno != EACCES;
#else
    Q_UNUSED(devicePath);
    return true;
#endif
}

bool UsbSerialInterface::hasPort() const
{
    return onLinkThread([&] { return !serialPort.isNull(); });
}

bool UsbSerialInterface::isOpen() const
{
    return onLinkThread([&] { return serialPort && serialPort->isOpen(); });
}

void UsbSerialInterface::closePort()
{
    onLinkThread([&] {
        if (serialPort && serialPort->isOpen())
            serialPort->close();
    });
}

void UsbSerialInterface::discardPort()
{
    if (!serialPort)
        return;
    // Closing a port that is not open would report an error of its own.
    serialPort->disconnect(this);
    if (serialPort->isOpen())
        serialPort->close();
    serialPort->deleteLater();
    serialPort = nullptr;
}

void UsbSerialInterface::dropPort()
{
    onLinkThread([&] { discardPort(); });
}

bool UsbSerialInterface::setBaudRate(qint32 rate)
{
    return onLinkThread([&] { return serialPort && serialPort->setBaudRate(rate); });
}

void UsbSerialInterface::waitUntilSent()
{
    onLinkThread([&] {
        if (!serialPort || !serialPort->isOpen())
            return;
        const QDeadlineTimer deadline(SENT_WAIT_LIMIT_MS);
        // The link writes past the port's own buffer (writeAll); anything left there goes first.
        while (serialPort->bytesToWrite() > 0) {
            if (!serialPort->waitForBytesWritten(int(deadline.remainingTime())))
                return;
        }
#ifdef Q_OS_UNIX
        // tcdrain has no time limit of its own: it is asked only once the driver holds nothing
        // more, and then waits for the device's own buffer alone.
        const int descriptor = int(serialPort->handle());
        while (outputQueue(descriptor) > 0) {
            if (deadline.hasExpired())
                return;
            QThread::usleep(SENT_POLL_INTERVAL_US);
        }
        while (::tcdrain(descriptor) != 0 && errno == EINTR) {
        }
#endif
    });
}

int UsbSerialInterface::driverOutputQueue(int descriptor)
{
#ifdef Q_OS_UNIX
    int count = 0;
    return ::ioctl(descriptor, TIOCOUTQ, &count) == 0 ? count : 0;
#else
    Q_UNUSED(descriptor);
    return 0;
#endif
}

void UsbSerialInterface::setOutputQueue(OutputQueue queue)
{
    onLinkThread([&] { outputQueue = queue ? std::move(queue) : OutputQueue(driverOutputQueue); });
}

void UsbSerialInterface::setOnRemove(RemovalCallback removal)
{
    onLinkThread([&] { onRemove = std::move(removal); });
}

void UsbSerialInterface::clearOnRemove()
{
    onLinkThread([&] { onRemove = nullptr; });
}

bool UsbSerialInterface::firmwareUpdating() const
{
    return onLinkThread([&] { return firmwareMode; });
}

void UsbSerialInterface::setFirmwareUpdating(bool on)
{
    onLinkThread([&] { firmwareMode = on; });
}

int UsbSerialInterface::waitType() const
{
    return onLinkThread([&] { return currentWaitType; });
}

void UsbSerialInterface::setWaitType(int type)
{
    onLinkThread([&] { currentWaitType = type; });
}

quint8 UsbSerialInterface::packetNumber() const
{
    return onLinkThread([&] { return lastPacketNumber; });
}

quint8 UsbSerialInterface::blockNumber() const
{
    return onLinkThread([&] { return lastBlockNumber; });
}

// ---- writing --------------------------------------------------------------------------------

int UsbSerialInterface::send(const CommDataFormat &frame)
{
    return onLinkThread([&] {
        if (!serialPort || !serialPort->isOpen())
            return int(SEND_PORT_NOT_OPEN);
        // Numbers run 1 .. 255 and wrap to 1; 0 is never sent.
        const quint8 next = lastPacketNumber == 255 ? 1 : quint8(lastPacketNumber + 1);
        sendBuffer = frame.encode(next);
        if (!sendCommand()) {
            sendBuffer.clear();
            return int(SEND_WRITE_FAILED);
        }
        lastPacketNumber = next;
        return int(SEND_OK);
    });
}

int UsbSerialInterface::sendBlock(const QByteArray &data)
{
    return onLinkThread([&] {
        if (!serialPort || !serialPort->isOpen())
            return int(SEND_PORT_NOT_OPEN);
        const quint8 number = lastBlockNumber == 255 ? 1 : quint8(lastBlockNumber + 1);
        const quint16 crc = Crc::value(data);
        sendBuffer.clear();
        sendBuffer.reserve(data.size() + 5);
        sendBuffer.append(char(STX));
        sendBuffer.append(char(number));
        sendBuffer.append(char(255 - number));
        sendBuffer.append(data);
        sendBuffer.append(char(crc >> 8));
        sendBuffer.append(char(crc & 0xFF));
        // The firmware is a secret: only the block's framing is shown, never its contents.
        const QString shown = DiagnosticLog::hexText(QStringLiteral("Send Command "), sendBuffer.first(3))
                              + QLatin1Char('(') + QString::number(sendBuffer.size()) + QLatin1String(" bytes)");
        if (!writeAndReport(shown)) {
            sendBuffer.clear();
            return int(SEND_WRITE_FAILED);
        }
        lastBlockNumber = number;
        return int(SEND_OK);
    });
}

int UsbSerialInterface::sendRaw(const QByteArray &bytes)
{
    return onLinkThread([&] {
        if (!serialPort || !serialPort->isOpen())
            return int(SEND_PORT_NOT_OPEN);
        sendBuffer = bytes;
        if (!sendCommand()) {
            sendBuffer.clear();
            return int(SEND_WRITE_FAILED);
        }
        return int(SEND_OK);
    });
}

bool UsbSerialInterface::sendCommand()
{
    return writeAndReport(DiagnosticLog::hexText(QStringLiteral("Send Command "), sendBuffer));
}

bool UsbSerialInterface::writeAndReport(const QString &shown)
{
    DiagnosticLog::print(shown);
    // A removal may have raced with the write: the port object is then gone.
    const QSerialPort::SerialPortError error = serialPort ? writeAll(sendBuffer) : QSerialPort::NotOpenError;
    if (error != QSerialPort::NoError && serialPort)
        onPortError(error);
    return error == QSerialPort::NoError;
}

// Straight to the (POSIX) descriptor: the port's own write buffer arms a write notifier for every
// write and disarms it once the bytes are out, which wakes this thread's event loop twice per block
// for nothing. The port's write buffer stays empty, since nothing else writes to the port.
QSerialPort::SerialPortError UsbSerialInterface::writeAll(const QByteArray &bytes)
{
    const int descriptor = int(serialPort->handle());
    const QDeadlineTimer deadline(WRITE_TIMEOUT_MS);
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(descriptor, bytes.constData() + written, size_t(bytes.size() - written));
        if (count >= 0) {
            written += count;
            continue;
        }
        if (errno == EINTR)
            continue;
        // As the port judges it: a device that went away, or another write error.
        if (errno != EAGAIN)
            return errno == EIO || errno == EBADF || errno == ENXIO ? QSerialPort::ResourceError
                                                                   : QSerialPort::WriteError;
        pollfd writable{descriptor, POLLOUT, 0};
        const qint64 remaining = deadline.remainingTime();
        if (remaining <= 0 || ::poll(&writable, 1, int(remaining)) == 0)
            return QSerialPort::TimeoutError;
        if (writable.revents & (POLLERR | POLLHUP))
            return QSerialPort::ResourceError;
    }
    return QSerialPort::NoError;
}

// ---- waiting --------------------------------------------------------------------------------

void UsbSerialInterface::waitResponse(Completion completion, int timeoutMs)
{
    onLinkThread([&] {
        // A wait still pending is ended, as failed, before the new one takes its place: dropping
        // it would leave its caller waiting for ever. Its completion may itself arm a wait.
        while (Completion pending = takePending())
            pending(false, QByteArray());
        onReceive = std::move(completion);
        replyTimer->start(timeoutMs);
    });
}

UsbSerialInterface::Exchange UsbSerialInterface::armThenSend(Completion completion, int timeoutMs,
                                                             const std::function<int()> &write)
{
    return onLinkThread([&] {
        waitResponse(std::move(completion), timeoutMs);
        Exchange exchange;
        exchange.result = write();
        if (exchange.result != SEND_OK)
            exchange.takenBack = takePending();
        return exchange;
    });
}

UsbSerialInterface::Exchange UsbSerialInterface::sendAndWait(const CommDataFormat &frame,
                                                             Completion completion, int timeoutMs)
{
    return armThenSend(std::move(completion), timeoutMs, [&] { return send(frame); });
}

UsbSerialInterface::Exchange UsbSerialInterface::sendBlockAndWait(const QByteArray &data,
                                                                  Completion completion, int timeoutMs)
{
    return onLinkThread([&] {
        Exchange exchange = armThenSend(std::move(completion), timeoutMs, [&] { return sendBlock(data); });
        if (exchange.result == SEND_OK)
            awaitAnswersBriefly();
        return exchange;
    });
}

void UsbSerialInterface::awaitAnswersBriefly()
{
    // A loader that answers within a moment is read here, without a round through the event
    // loop: its answer's completion sends the next block, whose own call returns at once (the
    // loop below goes on waiting for that block's answer), so the chain never nests. A slower
    // answer, a removal, the end of the chain or a while spent here (calls from other threads
    // wait meanwhile) ends the loop; the event loop and the reply timer take over as for any
    // answer.
    if (awaitingBriefly)
        return;
    awaitingBriefly = true;
    const QDeadlineTimer enough(BRIEF_ANSWERS_LIMIT_MS);
    while (firmwareMode && onReceive && serialPort && serialPort->isOpen() && !enough.hasExpired()
           && readBriefly())
        onReceivedControlBytes();
    awaitingBriefly = false;
}

bool UsbSerialInterface::readBriefly()
{
#ifdef Q_OS_UNIX
    // Straight from the descriptor, as the block went out: the port's own buffer is empty
    // between deliveries, since every delivery is read out whole.
    const int descriptor = int(serialPort->handle());
    pollfd readable{descriptor, POLLIN, 0};
    if (::poll(&readable, 1, BRIEF_ANSWER_WAIT_MS) <= 0 || !(readable.revents & POLLIN))
        return false; // nothing yet, or a hang-up: the event loop's delivery deals with it
    char bytes[64];
    const ssize_t count = ::read(descriptor, bytes, sizeof bytes);
    if (count <= 0)
        return false;
    receiveBuffer.append(QByteArray(bytes, qsizetype(count)));
    return true;
#else
    return false;
#endif
}

UsbSerialInterface::Exchange UsbSerialInterface::sendRawAndWait(const QByteArray &bytes,
                                                                Completion completion, int timeoutMs)
{
    return armThenSend(std::move(completion), timeoutMs, [&] { return sendRaw(bytes); });
}

UsbSerialInterface::Exchange UsbSerialInterface::enterFirmwareMode(const CommDataFormat &frame,
                                                                   Completion completion, int timeoutMs)
{
    return armThenSend(std::move(completion), timeoutMs, [&] {
        firmwareMode = true;
        const int result = send(frame);
        if (result != SEND_OK)
            firmwareMode = false;
        return result;
    });
}

UsbSerialInterface::Completion UsbSerialInterface::takePending()
{
    replyTimer->stop();
    Completion pending = std::move(onReceive);
    onReceive = nullptr;
    return pending;
}

void UsbSerialInterface::onTimeout()
{
    Completion pending = std::move(onReceive);
    onReceive = nullptr;
    // A frame cut short would otherwise swallow the next reply.
    receiveBuffer.clear();
    if (pending)
        pending(false, QByteArray());
    DiagnosticLog::print(QStringLiteral("recv timeout"));
}

// ---- receiving ------------------------------------------------------------------------------

void UsbSerialInterface::onReadyRead()
{
    if (!serialPort)
        return;
    receiveBuffer.append(serialPort->readAll());
    if (receiveBuffer.isEmpty())
        return;
    if (firmwareMode)
        onReceivedControlBytes();
    else
        onReceivedFrameBytes();
}

void UsbSerialInterface::onReceivedFrameBytes()
{
    const auto reply = receiveBuffer.takeReply(sendBuffer);
    if (!reply)
        return; // a frame not yet whole, or nothing that starts one
    Completion pending = takePending();
    if (pending)
        pending(reply->ok, reply->resData.data);
}

void UsbSerialInterface::onReceivedControlBytes()
{
    const auto answer = receiveBuffer.takeControlAnswer(currentWaitType);
    if (!answer)
        return; // the awaited byte may still come, or the time-out ends the wait
    // The line goes out with the next one, in one write: the completion starts the next step at
    // once, which prints the line of its block before it writes the block.
    DiagnosticLog::printHeldBack(answer->line);
    // The time-out is stopped before the completion starts the next step, which arms its own.
    Completion pending = takePending();
    if (pending)
        pending(answer->ok, answer->bytes);
    DiagnosticLog::releaseHeldBack();
}

// ---- removal and errors ---------------------------------------------------------------------

void UsbSerialInterface::onPortError(QSerialPort::SerialPortError error)
{
    if (error == QSerialPort::NoError)
        return;
    // A vanished USB device reports ResourceError; a pty whose peer closed reports ReadError at
    // end of file, over and over until the port is closed.
    if (error == QSerialPort::ResourceError || (error == QSerialPort::ReadError && peerHungUp())) {
        onPortRemoved();
        return;
    }
    DiagnosticLog::print(QStringLiteral("Port Error"));
}

bool UsbSerialInterface::peerHungUp() const
{
#ifdef Q_OS_UNIX
    if (!serialPort || !serialPort->isOpen())
        return false;
    pollfd descriptor{int(serialPort->handle()), POLLIN, 0};
    return ::poll(&descriptor, 1, 0) > 0 && (descriptor.revents & (POLLHUP | POLLERR));
#else
    return false;
#endif
}

void UsbSerialInterface::onPortRemoved()
{
    DiagnosticLog::print(QStringLiteral("Port Removed From System"));
    discardPort();
    if (firmwareMode)
        return;
    // A request in flight is not touched: it ends by its time-out.
    if (onRemove)
        onRemove();
}
