#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <memory>

// A simulated lens on the far side of a pseudo-terminal. It owns the master side of a pty and
// answers the frames written to the slave side (devicePath()) as the lens does. All its I/O runs
// on a thread of its own, so a test may block its own thread while the lens keeps answering.
// Every public function may be called from any thread.
class LensSimulator : public QObject
{
    Q_OBJECT
public:
    // One way of misbehaving, applied to one reply. A write is carried out unless its reply is a
    // refusal or an error reply: a write whose reply is lost or garbled has changed the lens.
    struct Fault
    {
        enum class Kind {
            Silent,              // do not answer
            Late,                // answer after delayMs
            Held,                // answer when told to (releaseHeldReplies)
            Refuse,              // read/write reply with data byte 0 = status
            Noise,               // send `bytes` before the reply
            Split,               // deliver the reply in pieces of `pieceSizes` (rest last), delayMs apart
            DoubleFrame,         // send the reply twice in one write
            CorruptPacketNumber, // packet number + 1 (255 -> 1)
            CorruptDestination,  // destination XOR 0x01
            CorruptFunction,     // function number of another command
            CorruptCrcLow,       // CRC low byte XOR 0xFF
            CorruptCrcHigh,      // CRC high byte XOR 0xFF
            CorruptEndMark,      // end mark 0x00
            ZeroLength,          // a frame whose length field is 0 (0F nn dd 00 00 00 + CRC + F0 = 9 bytes)
            ErrorReply,          // function 0xFF with data byte 0 = status (0x20 set = overcurrent)
            EmptyData,           // the right function, no data bytes
            ShortData,           // the reply's data cut to `length` bytes
        };
        Kind kind = Kind::Silent;
        int delayMs = 0;
        quint8 status = 0;
        QByteArray bytes;
        QList<int> pieceSizes;
        int length = 0;
        // 0: the next reply; otherwise the next reply to a command of this function (0xF5 for
        // the writes), later replies to other commands passing it by.
        quint8 function = 0;

        static Fault of(Kind kind, quint8 status = 0)
        {
            Fault fault;
            fault.kind = kind;
            fault.status = status;
            return fault;
        }
        // The fault for the replies to commands of `function` only.
        Fault forFunction(quint8 commandFunction) const
        {
            Fault fault = *this;
            fault.function = commandFunction;
            return fault;
        }
    };

    // What the firmware loader received for one image.
    struct FirmwareImage
    {
        quint8 device = 0;
        quint8 area = 0;
        QByteArray zeroBlock;        // the data of the image's first block
        QByteArray data;             // the data of every later block, joined in order
        QList<quint8> blockNumbers;  // the number of every block, the first block's included
        QList<qint32> blockRates;    // the rate the device was set to when each of them arrived
        int badBlocks = 0;           // blocks with a wrong complement or CRC (answered NAK, not kept)
        bool finished = false;       // the second EOT arrived
    };

    explicit LensSimulator(QObject *parent = nullptr);
    ~LensSimulator() override;

    // Opens a new pty; false when none could be had.
    bool start();
    // The slave side's path (e.g. "/dev/pts/7"), the device the application opens.
    QString devicePath() const;

    // Connect reply's data byte 0 (1 alone, 2 on a body, 3 asks for a firmware update).
    void setConnectStatus(quint8 status);
    // The 256-byte basic-information block and the 512-byte settings image the lens holds.
    // The defaults image is what the return to default settings copies into the image.
    void setBasicInfo(const QByteArray &block);
    void setSettingsImage(const QByteArray &image);
    void setDefaultSettingsImage(const QByteArray &image);
    QByteArray settingsImage() const;

    // The next reply (to a command of the fault's function, if it names one) misbehaves as
    // `fault`; faults queue up and are used one per reply.
    void addFault(const Fault &fault);
    // Every reply (to commands of the fault's function, if it names one) misbehaves as `fault`
    // until cleared; queued faults come first.
    void setStandingFault(const Fault &fault);
    void clearFaults();
    // Sends the replies that Held faults kept back, in order.
    void releaseHeldReplies();

    // Every complete frame received, as its bytes on the wire, in order.
    QList<QByteArray> receivedFrames() const;
    // The rate the device was set to (by its user, the application) when each of them arrived.
    QList<qint32> receivedFrameRates() const;
    void clearReceivedFrames();
    // Waits until at least `count` frames have been received; false on time-out.
    bool waitForFrames(int count, int timeoutMs) const;

    // The loader's first answer after a firmware-update command (default "C"; empty: none).
    void setLoaderGreeting(const QByteArray &bytes);
    // The next block is answered with `bytes` instead of ACK (empty: no answer); answers queue up.
    void addBlockAnswer(const QByteArray &bytes);
    // The answers to the first and the second EOT (default NAK and ACK; empty: none).
    void setEotAnswers(const QByteArray &first, const QByteArray &second);
    // Firmware that includes its own system: the update command for device 0, area 2 restarts the
    // lens (it vanishes and comes back on a new path 300 ms later), which then awaits the connect
    // command and the same update command again before its loader answers.
    void setRestartsOnSystemUpdate(bool restarts);
    // Every image the loader received, in order, the one in progress last.
    QList<FirmwareImage> firmwareImages() const;
    // Waits until at least `count` images have been received to their second EOT; false on time-out.
    bool waitForFirmwareImages(int count, int timeoutMs) const;

    // Closes the master side: the application sees its device vanish.
    void disappear();
    // A new pty (a new device path) after disappear(); false when none could be had.
    bool reappear();

signals:
    // Both are emitted on the thread this object lives in, queued from the simulator's thread.
    void frameReceived(const QByteArray &frame);
    // A new pty was opened (start, reappear, or the lens came back after a restart).
    void devicePathChanged(const QString &path);

private:
    class Private;
    std::unique_ptr<Private> d;
};
