/*
 * Drives a simulated lens through a serial port opened on its device path and compares the bytes
 * that come back with frames put together here, using a separate reference CRC. init() starts a
 * fresh lens with known memory contents and opens one Client on it. A test then sends a command,
 * reads as many bytes as the expected reply has, and looks at what the simulator recorded. Surplus
 * bytes stay in the port's buffer and spoil the next comparison, so a plain exchange at the end of
 * a test also shows that nothing stray was sent.
 */
#include "LensSimulator.h"
#include "ReferenceCrc.h"

#include <QDir>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using Fault = LensSimulator::Fault;
using Kind = Fault::Kind;

// Lets a Fault be a column of the data tables below.
Q_DECLARE_METATYPE(Fault)

namespace {

// A limit for waits that fail, not a delay: a wait ends as soon as its bytes or frames are there.
constexpr int waitMs = 5000;

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// A frame written out from the layout: 0F, number, destination, 00, length LE, function, data,
// CRC low first, F0.
QByteArray frame(quint8 number, quint8 function, const QByteArray &data, quint8 destination = 0)
{
    // The length counts the function byte along with the data, so it is 1 for a frame without
    // data. A whole frame is ten bytes longer than its data, which is where the reply sizes in the
    // tests come from: five bytes of data make 15.
    const int length = int(data.size()) + 1;
    QByteArray bytes;
    bytes += char(0x0F);
    bytes += char(number);
    bytes += char(destination);
    bytes += char(0x00);
    bytes += char(length & 0xFF);
    bytes += char(length >> 8);
    bytes += char(function);
    bytes += data;
    // The CRC covers everything written so far, the start mark included. For the connect command
    // it is 0x16A3, sent as A3 16.
    const quint16 crc = ReferenceCrc::xmodem(bytes);
    bytes += char(crc & 0xFF);
    bytes += char(crc >> 8);
    bytes += char(0xF0);
    return bytes;
}

// A block of the firmware transfer: 02, the number, its complement to 255, the data, and a CRC
// over the data alone. Unlike in a frame, the CRC goes high byte first. Block 3 starts with 02 03
// FC, and 1024 bytes of data make a block of 1029.
QByteArray block(quint8 number, const QByteArray &data)
{
    const quint16 crc = ReferenceCrc::xmodem(data);
    return QByteArray(1, 0x02) + char(number) + char(255 - number) + data + char(crc >> 8)
           + char(crc & 0xFF);
}

// Counts the links in /proc/self/fd, one for each open descriptor. System is needed beside Files
// because many of them lead to devices, pipes or sockets. Only the difference between two counts
// matters.
int openDescriptors()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

// Steps of 7 modulo 256 pass through all 256 values before they repeat, so neighbouring bytes
// differ and a reply read from a slightly wrong address shows. With seed 3 the bytes start 3, 10,
// 17.
QByteArray pattern(int size, int seed)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + seed) & 0xFF);
    return bytes;
}

// Sets the fields most tests need; those used by one kind only, such as pieceSizes or length, are
// filled in by the test itself.
Fault fault(Kind kind, int delayMs = 0, quint8 status = 0)
{
    Fault f;
    f.kind = kind;
    f.delayMs = delayMs;
    f.status = status;
    return f;
}

// The tests also use this pair to see that the lens answers plainly again after a fault or a
// transfer.
const QByteArray connectCommand = hex("0F0100000200F800A316F0");
const QByteArray connectReply = hex("0F0100000200F8018206F0");
const QByteArray basicInfo = pattern(256, 3);
const QByteArray settings = pattern(512, 100);
// The same byte throughout, unlike the settings pattern, so one comparison tells whether the whole
// image was replaced.
const QByteArray defaults(512, '\x5A');

// The application's side of the link: a QSerialPort on the slave path.
class Client
{
public:
    bool open(const QString &path)
    {
        port.setPortName(path);
        return port.open(QIODevice::ReadWrite);
    }

    bool send(const QByteArray &bytes)
    {
        return port.write(bytes) == bytes.size() && port.waitForBytesWritten(waitMs);
    }

    // Waits until `count` bytes are there, or until nothing has come for waitMs, and returns what
    // it has. A short result then fails the caller's comparison. Bytes beyond `count` stay
    // buffered for the next read.
    QByteArray read(int count)
    {
        while (port.bytesAvailable() < count && port.waitForReadyRead(waitMs)) {
        }
        return port.read(count);
    }

    // A reply size of 0 returns at once with nothing, so an expected silence is only proved by
    // what the next exchange reads. A failed send looks like an empty reply.
    QByteArray exchange(const QByteArray &bytes, int replySize)
    {
        return send(bytes) ? read(replySize) : QByteArray();
    }

    // Open to the tests, which change its baud rate and watch its errors.
    QSerialPort port;
};

} // namespace

// Each test slot runs between init() and cleanup(), once per data row, so no fault, recorded frame
// or changed image carries over from one row to the next.
class TestLensSimulator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void referenceCrc_data();
    void referenceCrc();
    void replies_data();
    void replies();
    void writeAndReturnToDefaults();
    void faults_data();
    void faults();
    void replyHeldUntilReleased();
    void queuedFaultsComeBeforeTheStandingOne();
    void writeIsCarriedOutUnlessRefused_data();
    void writeIsCarriedOutUnlessRefused();
    void faultForOneFunctionLetsTheOthersPass();
    void disappearAndReappear();
    void noDescriptorLeaks();
    void firmwareTransfer();
    void recordsTheRateOfWhatArrives();
    void loaderAnswers_data();
    void loaderAnswers();
    void systemUpdateRestartsTheLens();

private:
    // Declared before the client, so the client is also destroyed first if cleanup() has not run.
    std::unique_ptr<LensSimulator> lens;
    std::unique_ptr<Client> client;
};

void TestLensSimulator::init()
{
    lens = std::make_unique<LensSimulator>();
    lens->setBasicInfo(basicInfo);
    // Settings and defaults differ, so the tests can tell a return to defaults from an untouched
    // image.
    lens->setSettingsImage(settings);
    lens->setDefaultSettingsImage(defaults);
    QVERIFY(lens->start());
    client = std::make_unique<Client>();
    QVERIFY2(client->open(lens->devicePath()), qPrintable(client->port.errorString()));
}

// The port is closed before the pty behind it goes away.
void TestLensSimulator::cleanup()
{
    client.reset();
    lens.reset();
}

void TestLensSimulator::referenceCrc_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("crc");
    QTest::newRow("empty") << QByteArray() << 0x0000;
    QTest::newRow("check value") << QByteArray("123456789") << 0x31C3;
    // The first eight bytes of connectCommand; the same CRC stands in it as A3 16.
    QTest::newRow("connect command") << hex("0F0100000200F800") << 0x16A3;
}

void TestLensSimulator::referenceCrc()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, crc);
    QCOMPARE(ReferenceCrc::xmodem(bytes), quint16(crc));
}

// Each row gives the bytes sent, the exact reply and the frames the simulator should have
// recorded. Where they can, the expected replies come from frame(), so a row shows only the data
// that matters.
void TestLensSimulator::replies_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArrayList>("recorded");

    QTest::newRow("connect") << connectCommand << connectReply << QByteArrayList{connectCommand};
    const QByteArray disconnect = hex("0F0700000100F9AE0BF0");
    QTest::newRow("disconnect") << disconnect << disconnect << QByteArrayList{disconnect};

    // The data of a memory command: an operation byte, the memory (00 basic info, 01 settings),
    // the address high byte first, and the count. Here four bytes are read from address 0x0010,
    // hence basicInfo.mid(16, 4). The reply repeats these five bytes, with a status in place of
    // the operation, and adds what was read.
    const QByteArray readInfo = frame(2, 0xF4, hex("0000001004"));
    QTest::newRow("read basic info")
        << readInfo << frame(2, 0xF4, hex("0000001004") + basicInfo.mid(16, 4))
        << QByteArrayList{readInfo};
    // A count of 00 stands for 256 bytes, here the second half of the image from address 0x0100.
    // The destination 05 must come back in the reply.
    const QByteArray readBlock1 = frame(3, 0xF4, hex("0001010000"), 0x05);
    const QByteArray block1Reply = frame(3, 0xF4, hex("0001010000") + settings.mid(256), 0x05);
    QTest::newRow("read settings block 1, destination copied")
        << readBlock1 << block1Reply << QByteArrayList{readBlock1};

    // Two bytes from 0x1FF would reach 0x200, one past the last address of the 512-byte image. The
    // reply has status 81 and no data.
    const QByteArray pastEnd = frame(4, 0xF4, hex("000101FF02"));
    QTest::newRow("read past the end") << pastEnd << frame(4, 0xF4, hex("810101FF02"))
                                       << QByteArrayList{pastEnd};
    const QByteArray noSuchMemory = frame(5, 0xF4, hex("0002000001"));
    QTest::newRow("read of no memory") << noSuchMemory << frame(5, 0xF4, hex("8102000001"))
                                       << QByteArrayList{noSuchMemory};
    // Basic info can be read but not written: status 81 comes back, as for a memory that does not
    // exist.
    const QByteArray writeInfo = frame(6, 0xF5, hex("0000000001") + char(0x11));
    QTest::newRow("write of basic info") << writeInfo << frame(6, 0xF5, hex("8100000001"))
                                         << QByteArrayList{writeInfo};
    // A function the lens does not know is answered under function FF, with 01 as its data.
    const QByteArray unknown = frame(7, 0x42, hex("00"));
    QTest::newRow("unknown function") << unknown << frame(7, 0xFF, hex("01"))
                                      << QByteArrayList{unknown};

    QByteArray badCrc = connectCommand;
    // The CRC's low byte is A3 in the right command. The good command behind it shows that the
    // reader finds the next frame after a bad one.
    badCrc[8] = char(0xA4);
    QTest::newRow("bad crc is recorded, not answered")
        << badCrc + connectCommand << connectReply << QByteArrayList{badCrc, connectCommand};
    // Bytes before the 0F are dropped and do not appear in the record.
    QTest::newRow("noise before the start mark")
        << hex("00F033") + connectCommand << connectReply << QByteArrayList{connectCommand};
}

void TestLensSimulator::replies()
{
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, reply);
    QFETCH(QByteArrayList, recorded);

    // The spy has to exist before the command goes out, or it could miss the signal.
    QSignalSpy received(lens.get(), &LensSimulator::frameReceived);
    QCOMPARE(client->exchange(command, int(reply.size())), reply);
    // With a bad frame first, the reply alone does not tell how many frames were recorded, so the
    // record is awaited by its size.
    QVERIFY(lens->waitForFrames(int(recorded.size()), waitMs));
    QCOMPARE(lens->receivedFrames(), recorded);
    // The signal may reach the spy later than the frame reaches the record, so the count is polled
    // with the event loop running.
    QTRY_COMPARE(received.count(), recorded.size());
    QCOMPARE(received.last().first().toByteArray(), recorded.last());
}

void TestLensSimulator::writeAndReturnToDefaults()
{
    // Writes AB CD to the last two bytes of the image, at 0x1FE and 0x1FF, which held 56 5D. The
    // reply repeats the header without the data: 15 bytes.
    QCOMPARE(client->exchange(frame(1, 0xF5, hex("000101FE02ABCD")), 15),
             frame(1, 0xF5, hex("000101FE02")));
    QByteArray expected = settings;
    expected[0x1FE] = char(0xAB);
    expected[0x1FF] = char(0xCD);
    QCOMPARE(lens->settingsImage(), expected);
    QCOMPARE(client->exchange(frame(2, 0xF4, hex("000101FE02")), 17),
             frame(2, 0xF4, hex("000101FE02ABCD")));

    // Operation 01 instead of 00 on the settings memory puts the default image back; the reply has
    // status 00 in that place.
    QCOMPARE(client->exchange(frame(3, 0xF5, hex("0101000000")), 15),
             frame(3, 0xF5, hex("0001000000")));
    QCOMPARE(lens->settingsImage(), defaults);
}

void TestLensSimulator::faults_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("reply");

    const QByteArray read = frame(9, 0xF4, hex("0001000003"));
    const QByteArray readReply = frame(9, 0xF4, hex("0001000003") + settings.left(3));

    Fault split = fault(Kind::Split, 20);
    // The two sizes cover 7 of the 18 reply bytes; the rest must still arrive.
    split.pieceSizes = {1, 6};
    QTest::newRow("split") << split << read << readReply;
    QTest::newRow("late") << fault(Kind::Late, 50) << read << readReply;
    Fault noise = fault(Kind::Noise);
    noise.bytes = hex("F0F000");
    QTest::newRow("noise") << noise << read << noise.bytes + readReply;
    QTest::newRow("double frame") << fault(Kind::DoubleFrame) << read << readReply + readReply;
    // A refused read still carries its data, and only the status byte changes from 00 to 83.
    QTest::newRow("refuse read") << fault(Kind::Refuse, 0, 0x83) << read
                                 << frame(9, 0xF4, hex("8301000003") + settings.left(3));
    QTest::newRow("refuse write, image unchanged")
        << fault(Kind::Refuse, 0, 0x81) << frame(8, 0xF5, hex("0001000001EE"))
        << frame(8, 0xF5, hex("8101000001"));
    QTest::newRow("refuse connect") << fault(Kind::Refuse, 0, 3) << connectCommand
                                    << hex("0F0100000200F803C026F0");
    // The packet number after 255 is 1, not 0. A plain number would not show this, so the row
    // starts from 255.
    QTest::newRow("packet number 255 becomes 1")
        << fault(Kind::CorruptPacketNumber) << frame(255, 0xF9, {}) << frame(1, 0xF9, {});
    QTest::newRow("destination") << fault(Kind::CorruptDestination) << read
                                 << frame(9, 0xF4, hex("0001000003") + settings.left(3), 0x01);
    // What the function turns into depends on the one sent: F9 becomes F8, while F4 in the next
    // row becomes F9.
    QTest::newRow("function of a disconnect")
        << fault(Kind::CorruptFunction) << frame(2, 0xF9, {}) << frame(2, 0xF8, {});
    QTest::newRow("function of a read")
        << fault(Kind::CorruptFunction) << read
        << frame(9, 0xF9, hex("0001000003") + settings.left(3));

    // The last three bytes of a frame are CRC low, CRC high and the end mark, so the offsets from
    // the end are 3, 2 and 1. XOR with 0xFF changes the byte whatever its value.
    QByteArray crcLow = readReply;
    crcLow[crcLow.size() - 3] = char(crcLow[crcLow.size() - 3] ^ 0xFF);
    QTest::newRow("crc low") << fault(Kind::CorruptCrcLow) << read << crcLow;
    QByteArray crcHigh = readReply;
    crcHigh[crcHigh.size() - 2] = char(crcHigh[crcHigh.size() - 2] ^ 0xFF);
    QTest::newRow("crc high") << fault(Kind::CorruptCrcHigh) << read << crcHigh;
    QByteArray endMark = readReply;
    endMark[endMark.size() - 1] = '\0';
    QTest::newRow("end mark") << fault(Kind::CorruptEndMark) << read << endMark;

    // Written out by hand, since frame() counts the function byte and so cannot make a length of
    // 0. This reply has no function byte at all, and its CRC is right for what is there.
    QTest::newRow("zero length") << fault(Kind::ZeroLength) << connectCommand
                                 << hex("0F0100000000526FF0");
    QTest::newRow("error reply, overcurrent")
        << fault(Kind::ErrorReply, 0, 0x20) << frame(3, 0xF8, hex("00"))
        << hex("0F0300000200FF20B5CBF0");
    QTest::newRow("empty data") << fault(Kind::EmptyData) << read << frame(9, 0xF4, {});
    Fault shortData = fault(Kind::ShortData);
    // Keeps the first two of the eight data bytes; length and CRC fit the shortened frame.
    shortData.length = 2;
    QTest::newRow("short data") << shortData << read << frame(9, 0xF4, hex("0001"));
}

void TestLensSimulator::faults()
{
    // From here on this local variable hides the fault() helper.
    QFETCH(Fault, fault);
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, reply);

    lens->addFault(fault);
    QCOMPARE(client->exchange(command, int(reply.size())), reply);
    // In the refused write row this shows that the EE did not reach the image; the other rows do
    // not write.
    QCOMPARE(lens->settingsImage(), settings);
    // The fault was used up: the next reply is a plain one.
    QCOMPARE(client->exchange(connectCommand, int(connectReply.size())), connectReply);
}

// A held reply stays back, while later commands are answered, until it is released.
void TestLensSimulator::replyHeldUntilReleased()
{
    const QByteArray read = frame(9, 0xF4, hex("0001000003"));
    const QByteArray readReply = frame(9, 0xF4, hex("0001000003") + settings.left(3));
    // Only the next reply is held; the connect command below finds no fault left in the queue.
    lens->addFault(fault(Kind::Held));
    QVERIFY(client->send(read));
    // Waiting for the record makes sure the read has met the fault before the next command is
    // sent.
    QVERIFY(lens->waitForFrames(1, 2000));
    // Had the read's reply not been held, its bytes would come first and differ from the connect
    // reply.
    QCOMPARE(client->exchange(connectCommand, int(connectReply.size())), connectReply);
    lens->releaseHeldReplies();
    QCOMPARE(client->read(int(readReply.size())), readReply);
}

void TestLensSimulator::queuedFaultsComeBeforeTheStandingOne()
{
    // The queue is used up in order, one fault per reply: packet 1 gets silence, packet 2 the
    // status 02. The standing fault then applies to packets 3 and 4 alike, until clearFaults()
    // removes it.
    lens->addFault(fault(Kind::Silent));
    lens->addFault(fault(Kind::Refuse, 0, 2));
    lens->setStandingFault(fault(Kind::DoubleFrame));

    // The silent fault swallows the first reply, so the first bytes read belong to the second.
    QVERIFY(client->send(frame(1, 0xF8, hex("00"))));
    QCOMPARE(client->exchange(frame(2, 0xF8, hex("00")), 11), frame(2, 0xF8, hex("02")));
    // Two whole frames of 11 bytes each, the reply and its repeat.
    QCOMPARE(client->exchange(frame(3, 0xF8, hex("00")), 22),
             frame(3, 0xF8, hex("01")) + frame(3, 0xF8, hex("01")));
    QCOMPARE(client->exchange(frame(4, 0xF8, hex("00")), 22),
             frame(4, 0xF8, hex("01")) + frame(4, 0xF8, hex("01")));
    lens->clearFaults();
    QCOMPARE(client->exchange(frame(5, 0xF8, hex("00")), 11), frame(5, 0xF8, hex("01")));
}

// A fault in the reply leaves the write itself done, so a client that sees no usable reply cannot
// conclude that nothing was written. Only the refusing and the error reply leave the image as it
// was.
void TestLensSimulator::writeIsCarriedOutUnlessRefused_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<int>("replySize"); // 0: no reply
    QTest::addColumn<bool>("carriedOut");
    QTest::newRow("reply lost") << fault(Kind::Silent) << 0 << true;
    QTest::newRow("reply garbled") << fault(Kind::CorruptCrcLow) << 15 << true;
    QTest::newRow("reply with another packet number") << fault(Kind::CorruptPacketNumber) << 15 << true;
    QTest::newRow("refused") << fault(Kind::Refuse, 0, 0x81) << 15 << false;
    QTest::newRow("error reply") << fault(Kind::ErrorReply, 0, 0x01) << 11 << false;
}

void TestLensSimulator::writeIsCarriedOutUnlessRefused()
{
    QFETCH(Fault, fault);
    QFETCH(int, replySize);
    QFETCH(bool, carriedOut);
    // The settings hold 56 5D at these two addresses, so a write that was carried out can be seen.
    QByteArray written = settings;
    written[0x1FE] = char(0xAB);
    written[0x1FF] = char(0xCD);
    lens->addFault(fault);

    const QByteArray write = frame(1, 0xF5, hex("000101FE02ABCD"));
    // Without a reply there is nothing to wait for on the port, so the image is polled instead.
    if (replySize == 0) {
        QVERIFY(client->send(write));
        QTRY_COMPARE_WITH_TIMEOUT(lens->settingsImage(), written, waitMs);
    } else {
        // The reply goes out after the write was handled.
        QCOMPARE(client->exchange(write, replySize).size(), replySize);
        QCOMPARE(lens->settingsImage(), carriedOut ? written : settings);
    }
}

void TestLensSimulator::faultForOneFunctionLetsTheOthersPass()
{
    // The connect and the read below neither suffer this fault nor use it up; it waits for the
    // first write.
    lens->addFault(fault(Kind::Silent).forFunction(0xF5));
    QCOMPARE(client->exchange(connectCommand, int(connectReply.size())), connectReply);
    QCOMPARE(client->exchange(frame(2, 0xF4, hex("0001000003")), 18),
             frame(2, 0xF4, hex("0001000003") + settings.left(3)));
    // The write's reply is the one lost: the next bytes read answer the command after it.
    QVERIFY(client->send(frame(3, 0xF5, hex("00010000015A"))));
    QCOMPARE(client->exchange(frame(4, 0xF5, hex("00010001015B")), 15), frame(4, 0xF5, hex("0001000101")));
    // Both bytes are there, so the unanswered write was carried out as well.
    QCOMPARE(lens->settingsImage().left(2), hex("5A5B"));

    // A standing fault can be bound to a function too: the read passes, the write after it is
    // refused.
    lens->setStandingFault(fault(Kind::Refuse, 0, 0x81).forFunction(0xF5));
    QCOMPARE(client->exchange(frame(5, 0xF4, hex("0001000002")), 17),
             frame(5, 0xF4, hex("0001000002") + hex("5A5B")));
    QCOMPARE(client->exchange(frame(6, 0xF5, hex("00010000010F")), 15), frame(6, 0xF5, hex("8101000001")));
    // Still 5A and not the 0F of the refused write.
    QCOMPARE(lens->settingsImage().left(1), hex("5A"));
}

void TestLensSimulator::disappearAndReappear()
{
    // Marks the first settings byte, so the read after the return can tell that the image was
    // kept.
    QCOMPARE(client->exchange(frame(1, 0xF5, hex("0001000001EE")), 15),
             frame(1, 0xF5, hex("0001000001")));
    const QString oldPath = lens->devicePath();

    // Set up before the lens goes, as the error may come at any time after that.
    QSignalSpy errors(&client->port, &QSerialPort::errorOccurred);
    lens->disappear();
    QVERIFY(lens->devicePath().isEmpty());
    // Either error is taken as the sign that the other end has gone. The port reports it through
    // the event loop, which the polling runs.
    QTRY_VERIFY(std::any_of(errors.cbegin(), errors.cend(), [](const QList<QVariant> &args) {
        const auto error = args.first().value<QSerialPort::SerialPortError>();
        return error == QSerialPort::ReadError || error == QSerialPort::ResourceError;
    }));
    // The old path is dead; a new port on the new path takes over below.
    client->port.close();

    QSignalSpy paths(lens.get(), &LensSimulator::devicePathChanged);
    QVERIFY(lens->reappear());
    QVERIFY(!lens->devicePath().isEmpty() && lens->devicePath() != oldPath);
    QTRY_VERIFY(!paths.isEmpty() && paths.last().first().toString() == lens->devicePath());

    Client again;
    QVERIFY(again.open(lens->devicePath()));
    // EE is the byte written before the lens went away; the second byte still comes from the
    // original pattern.
    QCOMPARE(again.exchange(frame(2, 0xF4, hex("0001000002")), 17),
             frame(2, 0xF4, hex("0001000002EE") + settings.mid(1, 1)));
    // One write before and one read after: the record outlives the absence.
    QCOMPARE(lens->receivedFrames().size(), 2);
}

void TestLensSimulator::noDescriptorLeaks()
{
    // The client's descriptor must not be in the first count, since its end of the pty goes with
    // the first disappear().
    client.reset();
    const int before = openDescriptors();
    for (int i = 0; i < 3; ++i) {
        lens->disappear();
        QVERIFY(lens->reappear());
    }
    // init() has already started this lens, so a second start must not leave another descriptor
    // open.
    QVERIFY(lens->start());
    QCOMPARE(openDescriptors(), before);
    {
        // A second simulator raises the count while it lives, which shows that the counting
        // notices a pty at all, and its destructor must bring it back down.
        LensSimulator another;
        QVERIFY(another.start());
        QVERIFY(openDescriptors() > before);
    }
    QCOMPARE(openDescriptors(), before);
}

void TestLensSimulator::firmwareTransfer()
{
    const QByteArray data = pattern(2048, 9);
    // Function FD with data 00 00 starts a transfer for device 0 and area 0. The lens then speaks
    // the block protocol and greets with 43, the letter C; from here on 06 accepts and 15 rejects.
    QCOMPARE(client->exchange(hex("0F0600000300FD00004E57F0"), 1), hex("43"));

    // The first block is all zeros. It is kept apart as zeroBlock and does not become part of the
    // image data.
    QCOMPARE(client->exchange(block(1, QByteArray(1024, '\0')), 1), hex("06"));
    // A block written in pieces is joined by its length.
    const QByteArray second = block(2, data.left(1024));
    QVERIFY(client->send(second.left(500)));
    QCOMPARE(client->exchange(second.mid(500), 1), hex("06"));
    QByteArray damaged = block(3, data.mid(1024));
    // The complement of 3 is FC, so 00 makes the block header wrong while data and CRC stay right.
    // The block is turned down and then sent again whole.
    damaged[2] = char(0x00);
    QCOMPARE(client->exchange(damaged, 1), hex("15"));
    QCOMPARE(client->exchange(block(3, data.mid(1024)), 1), hex("06"));
    // The first EOT is answered with 15 and only the second with 06. In between the image is not
    // finished, which the check without waiting shows.
    QCOMPARE(client->exchange(hex("04"), 1), hex("15"));
    QVERIFY(!lens->waitForFirmwareImages(1, 0));
    QCOMPARE(client->exchange(hex("04"), 1), hex("06"));
    QVERIFY(lens->waitForFirmwareImages(1, waitMs));

    const auto images = lens->firmwareImages();
    QCOMPARE(images.size(), 1);
    QCOMPARE(images[0].device, quint8(0));
    QCOMPARE(images[0].area, quint8(0));
    QCOMPARE(images[0].zeroBlock, QByteArray(1024, '\0'));
    // Blocks 2 and 3 joined, each with 1024 bytes. The damaged try adds to badBlocks but not to
    // the data or the block numbers.
    QCOMPARE(images[0].data, data);
    QCOMPARE(images[0].blockNumbers, (QList<quint8>{1, 2, 3}));
    QCOMPARE(images[0].badBlocks, 1);
    QVERIFY(images[0].finished);
    // Frames again after the second EOT.
    QCOMPARE(client->exchange(connectCommand, int(connectReply.size())), connectReply);
}

// The rate the application set on its side of the pty when each frame and block arrived.
void TestLensSimulator::recordsTheRateOfWhatArrives()
{
    QVERIFY(client->port.setBaudRate(19200));
    QCOMPARE(client->exchange(connectCommand, int(connectReply.size())), connectReply);
    QCOMPARE(client->exchange(hex("0F0600000300FD00004E57F0"), 1), hex("43"));
    // Changed only after the answer to the previous command has been read, so the simulator has
    // handled that one under the old rate.
    QVERIFY(client->port.setBaudRate(3000000));
    QCOMPARE(client->exchange(block(1, QByteArray(1024, '\0')), 1), hex("06"));
    QVERIFY(client->port.setBaudRate(115200));
    QCOMPARE(client->exchange(block(2, pattern(1024, 1)), 1), hex("06"));
    // The command that starts the transfer is a frame and counts here; the blocks have their own
    // list.
    QCOMPARE(lens->receivedFrameRates(), (QList<qint32>{19200, 19200}));
    // The transfer has had no EOT yet, but its image is already listed. The zero block's rate is
    // recorded too.
    QCOMPARE(lens->firmwareImages().value(0).blockRates, (QList<qint32>{3000000, 115200}));
}

// Each row sets the greeting, the answer to one block and the answers to the two EOTs; an empty
// one means silence.
void TestLensSimulator::loaderAnswers_data()
{
    QTest::addColumn<QByteArray>("greeting");
    QTest::addColumn<QByteArray>("blockAnswer");
    QTest::addColumn<QByteArray>("firstEot");
    QTest::addColumn<QByteArray>("secondEot");

    QTest::newRow("ACK greeting, NAK block") << hex("06") << hex("15") << hex("15") << hex("06");
    QTest::newRow("NAK greeting, C block") << hex("15") << hex("43") << hex("15") << hex("06");
    QTest::newRow("silent greeting, CAN block") << QByteArray() << hex("18") << hex("15")
                                                << hex("06");
    QTest::newRow("another byte for a block") << hex("43") << hex("7E") << hex("15") << hex("06");
    QTest::newRow("ACK and NAK for the first EOT") << hex("43") << hex("06") << hex("0615")
                                                   << hex("06");
    QTest::newRow("ACK alone, then NAK") << hex("43") << hex("06") << hex("06") << hex("15");
    QTest::newRow("silent block and second EOT") << hex("43") << QByteArray() << hex("15") << QByteArray();
}

void TestLensSimulator::loaderAnswers()
{
    QFETCH(QByteArray, greeting);
    QFETCH(QByteArray, blockAnswer);
    QFETCH(QByteArray, firstEot);
    QFETCH(QByteArray, secondEot);

    lens->setLoaderGreeting(greeting);
    // Holds for the first block only, so block 8 is answered with the usual 06 in all rows.
    lens->addBlockAnswer(blockAnswer);
    lens->setEotAnswers(firstEot, secondEot);
    // Silence shows as the next answer arriving first: every expected answer is read in turn,
    // and the connect reply at the end must follow without stray bytes.
    QCOMPARE(client->exchange(frame(1, 0xFD, hex("0100")), int(greeting.size())), greeting);
    // Numbering starts at 7 here: the simulator records the numbers it is sent and does not insist
    // on 1.
    QCOMPARE(client->exchange(block(7, QByteArray(1024, '\0')), int(blockAnswer.size())),
             blockAnswer);
    QCOMPARE(client->exchange(block(8, pattern(1024, 1)), 1), hex("06"));
    QCOMPARE(client->exchange(hex("04"), int(firstEot.size())), firstEot);
    QCOMPARE(client->exchange(hex("04"), int(secondEot.size())), secondEot);
    // Frames are answered again after the second EOT, even in the rows where that EOT gets 15 or
    // nothing.
    QCOMPARE(client->exchange(connectCommand, int(connectReply.size())), connectReply);

    const auto image = lens->firmwareImages().value(0);
    QCOMPARE(image.device, quint8(1));
    // Block 7 is recorded in all rows, whatever answer it got.
    QCOMPARE(image.blockNumbers, (QList<quint8>{7, 8}));
    QCOMPARE(image.data, pattern(1024, 1));
}

void TestLensSimulator::systemUpdateRestartsTheLens()
{
    lens->setRestartsOnSystemUpdate(true);
    const QString oldPath = lens->devicePath();
    QSignalSpy paths(lens.get(), &LensSimulator::devicePathChanged);
    // Data 00 02 means device 0 and area 2, as the image's area below shows.
    const QByteArray systemUpdate = frame(1, 0xFD, hex("0002"));

    // Sent without reading an answer, as this command makes the lens go away and come back on
    // another path.
    QVERIFY(client->send(systemUpdate));
    QTRY_VERIFY(!lens->devicePath().isEmpty() && lens->devicePath() != oldPath);
    QTRY_VERIFY(!paths.isEmpty() && paths.last().first().toString() == lens->devicePath());
    // The old port belongs to the path the lens has left, so a new client is needed for the new
    // one.
    client = std::make_unique<Client>();
    QVERIFY(client->open(lens->devicePath()));

    QCOMPARE(client->exchange(frame(2, 0xF8, hex("00")), 11), frame(2, 0xF8, hex("01")));
    // The same command after the restart is greeted with 43 and starts a transfer instead of
    // another restart.
    QCOMPARE(client->exchange(frame(3, 0xFD, hex("0002")), 1), hex("43"));
    QCOMPARE(client->exchange(block(1, QByteArray(1024, '\0')), 1), hex("06"));
    // The command that caused the restart left no image, only a frame in the record.
    QCOMPARE(lens->firmwareImages().size(), 1);
    QCOMPARE(lens->firmwareImages()[0].area, quint8(2));
    QCOMPARE(lens->receivedFrames(), (QByteArrayList{systemUpdate, frame(2, 0xF8, hex("00")),
                                                     frame(3, 0xFD, hex("0002"))}));
}

// A QCoreApplication is enough: the tests need an event loop for signals and polling but no
// display.
QTEST_GUILESS_MAIN(TestLensSimulator)
#include "tst_lenssimulator.moc"
