#pragma once

#include "CommDataFormat.h"
#include "ReceiveBuffer.h"

#include <QByteArray>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QSerialPort>
#include <QThread>
#include <QTimer>
#include <functional>

// The one byte-level link to the lens. The serial port, the receive buffer and the reply timer
// live on the link thread; every operation may be called from any thread and runs there (a
// blocking queued call from other threads, a direct call on it). Received data, removal and
// time-outs are handled on the link thread, so taking the pending completion is always one step.
class UsbSerialInterface : public QObject
{
    Q_OBJECT
public:
    using Completion = std::function<void(bool ok, const QByteArray &data)>;
    using RemovalCallback = std::function<void()>;

    enum SendResult { SEND_OK = 0, SEND_PORT_NOT_OPEN = 1, SEND_WRITE_FAILED = 5 };
    // Which control byte ends a wait in firmware mode.
    enum WaitType { WAIT_ANY = 0, WAIT_NAK = 1, WAIT_ACK = 2 };

    static constexpr quint8 bitOverCurrent = 0x20;
    static constexpr qint32 normalBaudRate = 19200;
    static constexpr qint32 firmwareBaudRate = 3000000;

    // Firmware transfer control bytes.
    static constexpr quint8 STX = 0x02;
    static constexpr quint8 EOT = 0x04;
    static constexpr quint8 ACK = 0x06;
    static constexpr quint8 NAK = 0x15;
    static constexpr quint8 CAN = 0x18;
    static constexpr quint8 CRC_REQUEST = 0x43;

    // Created on the thread it is to live on (see LensLink).
    explicit UsbSerialInterface(QObject *parent = nullptr);

    bool open(const QString &devicePath, RemovalCallback onRemove);
    bool reOpen(const QString &devicePath);
    // Whether the last open or reopen failed because the user may not read and write the device.
    bool lastOpenLackedPermission() const;

    // How a device is opened, and why it did not open.
    enum class OpenResult { Opened, NoPermission, Failed };
    using PortOpener = std::function<OpenResult(QSerialPort &port, const QString &devicePath)>;
    // The serial library's open.
    static OpenResult openDevice(QSerialPort &port, const QString &devicePath);
    // Replaces how devices are opened (tests: a device the user may not open, which root never
    // meets); an empty function restores openDevice.
    void setPortOpener(PortOpener opener);
    int send(const CommDataFormat &frame);
    int sendBlock(const QByteArray &data);
    int sendRaw(const QByteArray &bytes);
    // Makes `completion` the one that the next answer, or the time-out, ends. A wait still
    // pending is first ended with failure.
    void waitResponse(Completion completion, int timeoutMs);

    // Arms the wait and then writes the bytes that provoke the answer, so that no answer can come
    // before the wait exists. When the write fails, the wait is taken back: its completion (still
    // to be called, exactly once, by the caller) is handed back with the result.
    struct Exchange
    {
        int result = SEND_OK;
        Completion takenBack;
    };
    Exchange sendAndWait(const CommDataFormat &frame, Completion completion, int timeoutMs);
    Exchange sendBlockAndWait(const QByteArray &data, Completion completion, int timeoutMs);
    Exchange sendRawAndWait(const QByteArray &bytes, Completion completion, int timeoutMs);
    // The firmware-update command: from here on received bytes are control bytes. A failed write
    // leaves firmware mode off again.
    Exchange enterFirmwareMode(const CommDataFormat &frame, Completion completion, int timeoutMs);

    // Whether the caller runs on the link thread (where answers, time-outs and removals are handled).
    bool isLinkThread() const { return QThread::currentThread() == thread(); }

    bool hasPort() const;
    bool isOpen() const;
    // Closes the port and keeps the (closed) port object.
    void closePort();
    // Drops the port object (a port that would not report closed).
    void dropPort();
    bool setBaudRate(qint32 rate);
    // Waits, for a while at most, until every byte written has left the port: its own write
    // buffer, the driver's output queue, then the device. A rate set before they have gone would
    // garble them.
    void waitUntilSent();
    // How many written bytes the driver of the port with this descriptor still holds.
    using OutputQueue = std::function<int(int descriptor)>;
    // Replaces how that is read (tests: a device whose bytes are still in flight); an empty
    // function restores the driver's own count.
    void setOutputQueue(OutputQueue queue);

    void setOnRemove(RemovalCallback onRemove);
    void clearOnRemove();

    bool firmwareUpdating() const;
    void setFirmwareUpdating(bool on);
    int waitType() const;
    void setWaitType(int type);

    quint8 packetNumber() const;
    quint8 blockNumber() const;

private:
    template<typename F>
    auto onLinkThread(F &&work) const;

    bool openPort(const QString &devicePath);
    // False when the user lacks the right to open the device for reading and writing.
    static bool mayReadAndWrite(const QString &devicePath);
    void discardPort();
    // Prints `shown`, then writes sendBuffer as one request.
    bool writeAndReport(const QString &shown);
    // Writes all of `bytes` within the write time-out; the port's error when they did not go out.
    QSerialPort::SerialPortError writeAll(const QByteArray &bytes);
    bool sendCommand();
    Exchange armThenSend(Completion completion, int timeoutMs, const std::function<int()> &write);
    Completion takePending();
    void onTimeout();
    // Waits a moment for the answer to the block just sent, and for the answers after it.
    void awaitAnswersBriefly();
    // Reads what came within a moment into the receive buffer; false when nothing came.
    bool readBriefly();
    void onReadyRead();
    void onReceivedFrameBytes();
    void onReceivedControlBytes();
    void onPortError(QSerialPort::SerialPortError error);
    bool peerHungUp() const;
    void onPortRemoved();

    static int driverOutputQueue(int descriptor);

    QPointer<QSerialPort> serialPort;
    OutputQueue outputQueue = driverOutputQueue;
    PortOpener portOpener = openDevice;
    bool openLackedPermission = false;
    QTimer *replyTimer = nullptr;
    Completion onReceive;
    RemovalCallback onRemove;
    QByteArray sendBuffer;
    ReceiveBuffer receiveBuffer;
    quint8 lastPacketNumber = 0;
    quint8 lastBlockNumber = 0;
    bool firmwareMode = false;
    int currentWaitType = WAIT_ANY;
    bool awaitingBriefly = false;
};

template<typename F>
auto UsbSerialInterface::onLinkThread(F &&work) const
{
    using Result = decltype(work());
    auto *self = const_cast<UsbSerialInterface *>(this);
    // Once the link thread has ended (the application is going), nothing else runs there.
    if (QThread::currentThread() == thread() || !thread()->isRunning()) {
        return work();
    } else if constexpr (std::is_void_v<Result>) {
        QMetaObject::invokeMethod(self, std::forward<F>(work), Qt::BlockingQueuedConnection);
    } else {
        Result result{};
        QMetaObject::invokeMethod(self, [&] { result = work(); }, Qt::BlockingQueuedConnection);
        return result;
    }
}
