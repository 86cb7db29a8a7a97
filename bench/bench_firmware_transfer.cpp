// Firmware blocks sent to the simulated lens's loader, which acknowledges at once over a pty. Our
// sender (the transfer steps, each started from the completion of the step before it, as the
// firmware update model drives them) and two trivial senders take turns on the same pty against
// the same loader: one that reads the answer byte with a blocking read and writes the next block,
// computed beforehand, at once; and one that does the same from an event loop (a socket notifier on
// a thread of its own), as a sender that must not block its thread does. The figures are the median
// time per block of each, and the ratios of ours to theirs.
#include "BenchOutput.h"
#include "Crc.h"
#include "LensClient.h"
#include "LensLink.h"
#include "LensSimulator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSemaphore>
#include <QSocketNotifier>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr int BLOCK = 1024;
constexpr int ROUNDS = 15;
constexpr int ROUND_LIMIT_MS = 60000;

QByteArray testImage()
{
    QByteArray image(BLOCK * BLOCK, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i * 13 + i / BLOCK);
    return image;
}

// Appends the time since the last mark, in milliseconds.
class BlockClock
{
public:
    void start() { clock.start(); }
    void mark(std::vector<double> &samples)
    {
        samples.push_back(double(clock.nsecsElapsed()) / 1e6);
        clock.start();
    }

private:
    QElapsedTimer clock;
};

// One image through LensClient's transfer steps, each step started from the previous one's
// completion (on whatever thread that completion runs), the block cut from the image as the
// update model cuts it.
class ChainedSender
{
public:
    explicit ChainedSender(const QByteArray &image) : image(image) {}

    bool run(std::vector<double> &samples)
    {
        this->samples = &samples;
        ok = false;
        LensClient::updateFirmware(UpdateMode::NORMAL, 1, 0, [this](bool answered, const QByteArray &) {
            if (!answered)
                return finish(false);
            offset = 0;
            clock.start();
            LensClient::sendFirmwareBlock(QByteArray(BLOCK, '\0'), [this](bool acked, const QByteArray &) {
                onBlock(acked);
            });
        });
        if (!done.tryAcquire(1, ROUND_LIMIT_MS))
            qFatal("the chained transfer stalled");
        UsbSerialInterface &usb = LensLink::usbSerialInterface();
        usb.setFirmwareUpdating(false);
        usb.setBaudRate(UsbSerialInterface::normalBaudRate);
        return ok;
    }

private:
    void onBlock(bool acked)
    {
        if (!acked)
            return finish(false);
        clock.mark(*samples);
        if (offset >= image.size()) {
            sendEot(FrmupSendReceiveMode::eot1, [this](bool first, const QByteArray &) {
                if (!first)
                    return finish(false);
                sendEot(FrmupSendReceiveMode::eot2, [this](bool second, const QByteArray &) { finish(second); });
            });
            return;
        }
        QByteArray block(BLOCK, '\0');
        const QByteArray part = image.mid(offset, BLOCK);
        block.replace(0, part.size(), part);
        offset += BLOCK;
        LensClient::sendFirmwareBlock(block, [this](bool next, const QByteArray &) { onBlock(next); });
    }
    static void sendEot(FrmupSendReceiveMode mode, LensClient::Completion completion)
    {
        LensClient::sendFirmwareData(mode, QByteArray(1, char(UsbSerialInterface::EOT)), std::move(completion));
    }
    void finish(bool success)
    {
        ok = success;
        done.release();
    }

    const QByteArray image;
    std::vector<double> *samples = nullptr;
    BlockClock clock;
    qsizetype offset = 0;
    bool ok = false;
    QSemaphore done;
};

// Everything a trivial sender writes for one image, computed beforehand, with the byte that answers
// each write: the update command ('C'), the zero block and the data blocks (ACK), two EOTs (NAK, ACK).
struct Exchanges
{
    explicit Exchanges(const QByteArray &image)
    {
        CommDataFormat command;
        command.makeFirmwareUpdateCommand(1, 0);
        add(command.encode(1), UsbSerialInterface::CRC_REQUEST);
        // Numbered 1 .. 255 and on from 1 again, as the lens expects.
        add(block(1, QByteArray(BLOCK, '\0')), UsbSerialInterface::ACK);
        for (int offset = 0; offset < image.size(); offset += BLOCK)
            add(block(quint8((offset / BLOCK + 1) % 255 + 1), image.mid(offset, BLOCK)), UsbSerialInterface::ACK);
        add(QByteArray(1, char(UsbSerialInterface::EOT)), UsbSerialInterface::NAK);
        add(QByteArray(1, char(UsbSerialInterface::EOT)), UsbSerialInterface::ACK);
    }
    // Whether the answer to write `index` ends a block.
    bool endsBlock(qsizetype index) const { return index > 0 && index < writes.size() - 2; }

    QList<QByteArray> writes;
    QList<quint8> answers;

private:
    void add(const QByteArray &bytes, quint8 answer)
    {
        writes.append(bytes);
        answers.append(answer);
    }
    static QByteArray block(quint8 number, const QByteArray &data)
    {
        const quint16 crc = Crc::value(data);
        return QByteArray(1, char(UsbSerialInterface::STX)) + char(number) + char(255 - number) + data
               + char(crc >> 8) + char(crc & 0xFF);
    }
};

// The device in raw mode, as the application's port has it; -1 when it cannot be opened.
int openRaw(const QString &devicePath, int flags)
{
    const int fd = ::open(devicePath.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | flags);
    if (fd < 0)
        return -1;
    termios settings{};
    ::tcgetattr(fd, &settings);
    cfmakeraw(&settings);
    ::tcsetattr(fd, TCSANOW, &settings);
    return fd;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (count < 0 && errno != EINTR && errno != EAGAIN)
            return false;
        written += qMax<ssize_t>(count, 0);
    }
    return true;
}

// A blocking read of the answer byte, then the next write at once.
bool runBlocking(const Exchanges &exchanges, const QString &devicePath, std::vector<double> &samples)
{
    const int fd = openRaw(devicePath, 0);
    if (fd < 0)
        return false;
    BlockClock clock;
    bool ok = true;
    for (qsizetype i = 0; ok && i < exchanges.writes.size(); ++i) {
        if (i == 1)
            clock.start();
        char answer = 0;
        ssize_t count = 0;
        ok = writeAll(fd, exchanges.writes[i]);
        while (ok && (count = ::read(fd, &answer, 1)) < 0 && errno == EINTR) {
        }
        ok = ok && count == 1 && quint8(answer) == exchanges.answers[i];
        if (exchanges.endsBlock(i))
            clock.mark(samples);
    }
    ::close(fd);
    return ok;
}

// The answer byte read when the event loop of its own thread reports the device readable, then
// the next write at once.
class NotifiedSender : public QObject
{
public:
    NotifiedSender(const Exchanges &exchanges, int fd, std::vector<double> &samples)
        : exchanges(exchanges), fd(fd), samples(samples)
    {
    }

    // Runs on the sender's thread until the last answer; false when one was wrong.
    void start()
    {
        notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, &NotifiedSender::onReadable);
        writeAll(fd, exchanges.writes[0]);
    }
    bool wait()
    {
        if (!done.tryAcquire(1, ROUND_LIMIT_MS))
            qFatal("the event-driven transfer stalled");
        return ok;
    }

private:
    void onReadable()
    {
        char answer = 0;
        if (::read(fd, &answer, 1) != 1)
            return;
        if (quint8(answer) != exchanges.answers[next])
            return finish(false);
        if (next == 0)
            clock.start();
        else if (exchanges.endsBlock(next))
            clock.mark(samples);
        if (++next == exchanges.writes.size())
            return finish(true);
        writeAll(fd, exchanges.writes[next]);
    }
    void finish(bool success)
    {
        notifier->setEnabled(false);
        ok = success;
        done.release();
    }

    const Exchanges &exchanges;
    const int fd;
    std::vector<double> &samples;
    QSocketNotifier *notifier = nullptr;
    BlockClock clock;
    qsizetype next = 0;
    bool ok = false;
    QSemaphore done;
};

bool runNotified(const Exchanges &exchanges, const QString &devicePath, std::vector<double> &samples)
{
    const int fd = openRaw(devicePath, O_NONBLOCK);
    if (fd < 0)
        return false;
    QThread thread;
    auto *sender = new NotifiedSender(exchanges, fd, samples);
    sender->moveToThread(&thread);
    QObject::connect(&thread, &QThread::finished, sender, &QObject::deleteLater);
    thread.start();
    QMetaObject::invokeMethod(sender, [sender] { sender->start(); });
    const bool ok = sender->wait();
    thread.quit();
    thread.wait();
    ::close(fd);
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    LensSimulator lens;
    if (!lens.start())
        qFatal("no pseudo-terminal");
    LensLink::setUsbSerialPortList(UsbSerialPortList(std::nullopt, {lens.devicePath()}, {}));

    const QByteArray image = testImage();
    const Exchanges exchanges(image);
    ChainedSender ours(image);
    std::vector<double> oursMs;
    std::vector<double> blockingMs;
    std::vector<double> notifiedMs;
    {
        QuietStdout quiet;
        for (int round = 0; round < ROUNDS; ++round) {
            if (!LensClient::connect({}))
                qFatal("cannot open the simulated lens");
            if (!ours.run(oursMs))
                qFatal("our transfer failed");
            LensClient::closePort();
            if (!runBlocking(exchanges, lens.devicePath(), blockingMs))
                qFatal("the trivial transfer failed");
            if (!runNotified(exchanges, lens.devicePath(), notifiedMs))
                qFatal("the trivial event-driven transfer failed");
        }
    }
    if (!lens.waitForFirmwareImages(3 * ROUNDS, 2000))
        qFatal("the loader did not finish every image");
    for (const auto &received : lens.firmwareImages())
        if (received.data != image || received.badBlocks != 0)
            qFatal("the loader did not receive the image intact");

    const double oursMedian = median(oursMs);
    const double blockingMedian = median(blockingMs);
    const double notifiedMedian = median(notifiedMs);
    std::printf("firmware transfer (1 MiB image, %d alternating rounds of 1025 blocks): median per block"
                " %.4f ms ours, %.4f ms a trivial sender, ratio %.3f (target: at most 1.1);"
                " %.4f ms a trivial event-driven sender, ratio %.3f\n",
                ROUNDS, oursMedian, blockingMedian, oursMedian / blockingMedian, notifiedMedian,
                oursMedian / notifiedMedian);
    return 0;
}
