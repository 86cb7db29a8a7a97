// The firmware transfer steps against the simulated lens's loader over a real pty.
#include "CompletionRecorder.h"
#include "Crc.h"
#include "DiagnosticCapture.h"
#include "LensClient.h"
#include "LensLink.h"
#include "SimulatedLink.h"

#include <QElapsedTimer>
#include <QTest>
#include <atomic>
#include <termios.h>

namespace {

QByteArray bytes(const char *hex)
{
    return QByteArray::fromHex(hex);
}

QByteArray pattern(int size, int seed)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 31 + seed * 7 + i / 256) & 0xFF);
    return data;
}

// Runs one step and waits for its completion.
CompletionRecorder::Call run(const std::function<void(LensClient::Completion)> &step, int timeoutMs = 3000)
{
    CompletionRecorder recorder;
    step(recorder.completion());
    if (!recorder.waitForCalls(1, timeoutMs))
        return {false, QByteArray("no completion"), nullptr};
    return recorder.call();
}

CompletionRecorder::Call updateFirmware(UpdateMode mode, quint8 device, quint8 area, int timeoutMs = 3000)
{
    return run([&](auto done) { LensClient::updateFirmware(mode, device, area, done); }, timeoutMs);
}

CompletionRecorder::Call sendBlock(const QByteArray &block)
{
    return run([&](auto done) { LensClient::sendFirmwareBlock(block, done); });
}

CompletionRecorder::Call sendEot(FrmupSendReceiveMode mode)
{
    return run([&](auto done) { LensClient::sendFirmwareData(mode, QByteArray(1, '\x04'), done); });
}

// The rate the port with this descriptor is set to send at; 0 for any other than the two used.
qint32 outputRate(int descriptor)
{
    termios settings{};
    if (::tcgetattr(descriptor, &settings) != 0)
        return 0;
    switch (::cfgetospeed(&settings)) {
    case B19200:
        return UsbSerialInterface::normalBaudRate;
    case B3000000:
        return UsbSerialInterface::firmwareBaudRate;
    default:
        return 0;
    }
}

// Whether the step just completed was ended by its time-out, which prints its line only after it
// has called the completion. Where the line is expected it is waited for; elsewhere the link
// thread first finishes the handler that completed the step, so that a late line is not missed.
bool endedByTimeOut(const DiagnosticCapture &log, bool expected)
{
    if (expected)
        return log.waitFor("recv timeout");
    SimulatedLink::waitForLinkThread();
    return log.contains("recv timeout");
}

} // namespace

class TestFirmwareTransfer : public QObject
{
    Q_OBJECT
private:
    SimulatedLink *link = nullptr;
    std::atomic<quint8> firmwareType{0};
    std::atomic<int> removals{0};

    UsbSerialInterface &usb() { return LensLink::usbSerialInterface(); }

    // What the application model does after each image.
    void leaveFirmwareMode()
    {
        usb().setFirmwareUpdating(false);
        usb().setBaudRate(UsbSerialInterface::normalBaudRate);
    }

    // The whole image as the update model sends it: the zero block, the data, the two EOTs.
    bool transferImage(const QByteArray &data)
    {
        if (!sendBlock(QByteArray(1024, '\0')).ok)
            return false;
        for (qsizetype offset = 0; offset < data.size(); offset += 1024) {
            QByteArray block(1024, '\0');
            const QByteArray part = data.mid(offset, 1024);
            block.replace(0, part.size(), part);
            if (!sendBlock(block).ok)
                return false;
        }
        return sendEot(FrmupSendReceiveMode::eot1).ok && sendEot(FrmupSendReceiveMode::eot2).ok;
    }

private slots:
    void initTestCase()
    {
        LensClient::setFirmwareTypeProvider([this] { return firmwareType.load(); });
    }
    void init()
    {
        firmwareType = 0;
        removals = 0;
        link = new SimulatedLink;
        QVERIFY(LensClient::connect([this] { ++removals; }));
    }
    void cleanup()
    {
        usb().setOutputQueue({});
        leaveFirmwareMode();
        delete link;
        link = nullptr;
    }

    // First in this process: block numbers start at 1.
    void firstBlockIsNumberOneAndTheZeroBlockHasCrcZero()
    {
        DiagnosticCapture log;
        QVERIFY(updateFirmware(UpdateMode::NORMAL, 1, 0).ok);
        QVERIFY(sendBlock(QByteArray(1024, '\0')).ok);
        const auto image = link->lens().firmwareImages().value(0);
        QCOMPARE(image.blockNumbers, QList<quint8>({1}));
        QCOMPARE(image.badBlocks, 0); // the loader checked complement 0xFE and CRC 00 00
        QCOMPARE(Crc::crc16(QByteArray(1024, '\0')), bytes("0000"));
        // The block is shown by its framing only: the firmware never reaches the output.
        QCOMPARE(log.linesStartingWith("Send Command : 02 "), QStringList({"Send Command : 02 01 FE (1029 bytes)"}));
    }

    void imageArrivesByteForByte()
    {
        const QByteArray data = pattern(5000, 1); // not a multiple of 1024: the last block is padded
        QVERIFY(updateFirmware(UpdateMode::NORMAL, 1, 3).ok);
        QVERIFY(transferImage(data));
        QVERIFY(link->lens().waitForFirmwareImages(1, 2000));
        const auto image = link->lens().firmwareImages().value(0);
        QCOMPARE(int(image.device), 1);
        QCOMPARE(int(image.area), 3);
        QCOMPARE(image.zeroBlock, QByteArray(1024, '\0'));
        QCOMPARE(image.data.left(data.size()), data);
        QCOMPARE(image.data.mid(data.size()), QByteArray(5 * 1024 - data.size(), '\0'));
        QCOMPARE(image.badBlocks, 0);
    }

    void blockNumbersContinueAcrossImagesAndWrap()
    {
        QVERIFY(updateFirmware(UpdateMode::NORMAL, 1, 0).ok);
        QVERIFY(transferImage(pattern(200 * 1024, 2)));
        leaveFirmwareMode();
        QVERIFY(updateFirmware(UpdateMode::NORMAL, 2, 0).ok);
        QVERIFY(transferImage(pattern(100 * 1024, 3)));
        QVERIFY(link->lens().waitForFirmwareImages(2, 2000));
        const auto images = link->lens().firmwareImages();
        QList<quint8> numbers = images[0].blockNumbers + images[1].blockNumbers;
        for (qsizetype i = 1; i < numbers.size(); ++i)
            QCOMPARE(int(numbers[i]), numbers[i - 1] == 255 ? 1 : numbers[i - 1] + 1);
        QVERIFY(numbers.contains(255));
        QVERIFY(!numbers.contains(0));
        QCOMPARE(images[1].badBlocks, 0);
    }

    // The rate changes only once the command has left the port: while the device still holds
    // some of its bytes, the link stays at 19200 baud and the loader's answer waits.
    void rateSwitchWaitsUntilTheCommandHasLeft()
    {
        // Shared with the link thread, which may still ask after a failed check.
        struct Device
        {
            std::atomic<int> inFlight{12};
            std::atomic<qint32> rateWhileInFlight{0};
        };
        const auto device = std::make_shared<Device>();
        std::atomic<int> &inFlight = device->inFlight;
        std::atomic<qint32> &rateWhileInFlight = device->rateWhileInFlight;
        usb().setOutputQueue([device](int descriptor) {
            if (device->inFlight > 0)
                device->rateWhileInFlight = outputRate(descriptor);
            return device->inFlight.load();
        });
        CompletionRecorder recorder;
        LensClient::updateFirmware(UpdateMode::NORMAL, 1, 0, recorder.completion());
        QTRY_VERIFY(rateWhileInFlight != 0);
        QTRY_COMPARE(link->lens().firmwareImages().size(), 1); // the loader has answered "C"
        QCOMPARE(rateWhileInFlight.load(), UsbSerialInterface::normalBaudRate);
        QCOMPARE(recorder.count(), 0);

        inFlight = 0;
        QVERIFY(recorder.waitForCalls(1));
        QVERIFY(recorder.call().ok);
        QCOMPARE(rateWhileInFlight.load(), UsbSerialInterface::normalBaudRate);
        QVERIFY(sendBlock(QByteArray(1024, '\0')).ok);
        QCOMPARE(link->lens().receivedFrameRates(), QList<qint32>{UsbSerialInterface::normalBaudRate});
        QCOMPARE(link->lens().firmwareImages().value(0).blockRates,
                 QList<qint32>{UsbSerialInterface::firmwareBaudRate});
    }

    void loaderGreeting_data()
    {
        QTest::addColumn<QByteArray>("greeting");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("line");
        QTest::newRow("C") << bytes("43") << true << "receive 'C'";
        QTest::newRow("ACK") << bytes("06") << true << "receive ack";
        QTest::newRow("NAK") << bytes("15") << true << "receive nak";
        QTest::newRow("CAN") << bytes("18") << false << "receive can";
        QTest::newRow("other byte") << bytes("55") << false << "receive any";
    }
    void loaderGreeting()
    {
        QFETCH(QByteArray, greeting);
        QFETCH(bool, ok);
        QFETCH(QString, line);
        link->lens().setLoaderGreeting(greeting);
        DiagnosticCapture log;
        const auto call = updateFirmware(UpdateMode::NORMAL, 1, 0);
        QCOMPARE(call.ok, ok);
        QCOMPARE(call.data, greeting);
        QVERIFY(log.waitFor(line)); // the answer's line goes out with the link's next one
        QVERIFY(usb().firmwareUpdating());
        // The command went out at the normal rate as a frame: 0F nn 00 00 03 00 FD 01 00 ...
        const QByteArray command = link->lens().receivedFrames().value(0);
        QCOMPARE(command.mid(4, 5), bytes("03 00 FD 01 00"));
    }

    void blockAnswer_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("ok");
        QTest::newRow("ACK") << bytes("06") << true;
        QTest::newRow("NAK counts as acknowledged") << bytes("15") << true;
        QTest::newRow("C counts as acknowledged") << bytes("43") << true;
        QTest::newRow("CAN") << bytes("18") << false;
        QTest::newRow("another byte") << bytes("7E") << false;
        QTest::newRow("silence") << QByteArray() << false;
    }
    void blockAnswer()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, ok);
        QVERIFY(updateFirmware(UpdateMode::NORMAL, 1, 0).ok);
        QVERIFY(sendBlock(QByteArray(1024, '\0')).ok); // the first step, with the long time-out
        link->lens().addBlockAnswer(answer);
        DiagnosticCapture log;
        QCOMPARE(sendBlock(pattern(1024, 4)).ok, ok);
        QCOMPARE(endedByTimeOut(log, answer.isEmpty()), answer.isEmpty());
        // Nothing is sent twice.
        QCOMPARE(link->lens().firmwareImages().value(0).blockNumbers.size(), 2);
    }

    void eotAnswers_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<bool>("firstOk");
        QTest::addColumn<bool>("secondOk");
        QTest::newRow("NAK then ACK") << bytes("15") << bytes("06") << true << true;
        QTest::newRow("ACK and NAK in one delivery") << bytes("06 15") << bytes("06") << true << true;
        QTest::newRow("ACK alone for the first") << bytes("06") << bytes("06") << false << true;
        QTest::newRow("NAK for the second") << bytes("15") << bytes("15") << true << false;
        QTest::newRow("silence for the second") << bytes("15") << QByteArray() << true << false;
    }
    void eotAnswers()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(bool, firstOk);
        QFETCH(bool, secondOk);
        link->lens().setEotAnswers(first, second);
        QVERIFY(updateFirmware(UpdateMode::NORMAL, 1, 0).ok);
        QVERIFY(sendBlock(QByteArray(1024, '\0')).ok);
        DiagnosticCapture log;
        QCOMPARE(sendEot(FrmupSendReceiveMode::eot1).ok, firstOk);
        QCOMPARE(endedByTimeOut(log, !firstOk), !firstOk);
        QCOMPARE(sendEot(FrmupSendReceiveMode::eot2).ok, secondOk);
        // Every EOT step leaves the link waiting for any byte again.
        QCOMPARE(usb().waitType(), int(UsbSerialInterface::WAIT_ANY));
    }

    void firstStepWaitsTenSecondsLaterOnesHalfASecond()
    {
        link->lens().setLoaderGreeting(QByteArray());
        CompletionRecorder greeting;
        QElapsedTimer clock;
        clock.start();
        LensClient::updateFirmware(UpdateMode::NORMAL, 1, 0, greeting.completion());
        QTest::qWait(2000);
        QCOMPARE(greeting.count(), 0); // still waiting, long past the reply time-out
        QVERIFY(greeting.waitForCalls(1, 12000));
        QVERIFY(!greeting.call().ok);
        QVERIFY(clock.elapsed() >= 9500);

        // After the command, the first step again has the long wait; the step after it the short one.
        link->lens().setLoaderGreeting(bytes("43"));
        leaveFirmwareMode();
        QVERIFY(updateFirmware(UpdateMode::NORMAL, 1, 0).ok);
        link->lens().addBlockAnswer(QByteArray());
        CompletionRecorder zero;
        LensClient::sendFirmwareBlock(QByteArray(1024, '\0'), zero.completion());
        QTest::qWait(1500);
        QCOMPARE(zero.count(), 0);
        QVERIFY(zero.waitForCalls(1, 12000));
        link->lens().addBlockAnswer(QByteArray());
        CompletionRecorder next;
        LensClient::sendFirmwareBlock(pattern(1024, 5), next.completion());
        QVERIFY(next.waitForCalls(1, 1500));
        QVERIFY(!next.call().ok);
    }

    void systemIncludingLensRestartsIntoItsLoader()
    {
        firmwareType = LensClient::FM_INCLUDE_OS;
        link->lens().setRestartsOnSystemUpdate(true);
        DiagnosticCapture log;
        const auto call = updateFirmware(UpdateMode::NORMAL, 0, 0, 8000);
        QVERIFY2(call.ok, call.data.constData());
        // The link lets go of the old device (closed, or already gone with the restart) and opens
        // the one the lens came back on.
        QStringList events;
        for (const QString &line : log.lines())
            if (line == "Port Close" || line == "Port Removed From System" || line == "Port Open"
                || line.startsWith("path = "))
                events.append(line.startsWith("path = ") ? "path = " : line);
        QCOMPARE(events.size(), 3);
        QVERIFY(events[0] == "Port Close" || events[0] == "Port Removed From System");
        QCOMPARE(events.mid(1), QStringList({"path = ", "Port Open"}));
        // Update command for area 2, then after the restart the connect and the same command.
        QList<QByteArray> functions;
        for (const QByteArray &frame : link->lens().receivedFrames())
            functions.append(frame.mid(6, frame.size() - 9));
        QCOMPARE(functions, QList<QByteArray>({bytes("FD 00 02"), bytes("F8 00"), bytes("FD 00 02")}));
        // The restart is expected: it never reached the removal callback of whoever connected.
        QCOMPARE(removals.load(), 0);
        QVERIFY(transferImage(pattern(2048, 6)));
        QVERIFY(link->lens().waitForFirmwareImages(1, 2000));
        QCOMPARE(int(link->lens().firmwareImages().value(0).area), 2);
        QCOMPARE(link->lens().firmwareImages().value(0).data, pattern(2048, 6));
    }

    void safeModeSendsTheSystemImageToArea0()
    {
        firmwareType = LensClient::FM_INCLUDE_OS;
        link->lens().setRestartsOnSystemUpdate(true);
        DiagnosticCapture log;
        QVERIFY(updateFirmware(UpdateMode::SAFEMODE, 0, 0).ok);
        QVERIFY(!log.contains("Port Close"));
        QCOMPARE(link->lens().receivedFrames().size(), 1);
        QCOMPARE(link->lens().receivedFrames().value(0).mid(6, 3), bytes("FD 00 00"));
    }

    void restartThatNeverComesBackFails()
    {
        firmwareType = LensClient::FM_INCLUDE_OS;
        link->lens().setRestartsOnSystemUpdate(true);
        SimulatedLink::usePaths({}); // the lens comes back where the link does not look
        const auto call = updateFirmware(UpdateMode::NORMAL, 0, 0, 8000);
        QVERIFY(!call.ok);
        QVERIFY(call.data.isEmpty());
    }

    void removalInFirmwareModeCallsNothing()
    {
        QVERIFY(updateFirmware(UpdateMode::NORMAL, 1, 0).ok);
        DiagnosticCapture log;
        link->lens().disappear();
        QVERIFY(log.waitFor("Port Removed From System"));
        // The removal handler calls the callback, if at all, after printing its line.
        SimulatedLink::waitForLinkThread();
        QTest::qWait(100);
        QCOMPARE(removals.load(), 0);
        QVERIFY(!usb().hasPort());
        // The next step finds no port and fails at once.
        QVERIFY(!sendBlock(QByteArray(1024, '\0')).ok);
    }
};

QTEST_GUILESS_MAIN(TestFirmwareTransfer)
#include "tst_firmwaretransfer.moc"
