// The transport against a simulated lens over a real pty: framing, validation, time-outs.
#include "CompletionRecorder.h"
#include "DiagnosticCapture.h"
#include "LensClient.h"
#include "LensLink.h"
#include "SimulatedLink.h"

#include <QTest>

using Fault = LensSimulator::Fault;
// The fault kinds travel through a column of a QTest data table, which holds its values as
// metatypes.
Q_DECLARE_METATYPE(Fault::Kind)

namespace {

// Each byte is the low eight bits of 7 * i + seed. With seed 3 the bytes run 3, 10, 17 and so on;
// index 36 gives 255 and index 37 gives 262, stored as 6. Neighbouring bytes always differ, so a
// reply shifted by one byte does not compare equal.
QByteArray pattern(int size, int seed)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + seed) & 0xFF);
    return bytes;
}

// With these arguments the lens answers with 256 bytes of the settings image, starting at block *
// 256.
CommDataFormat readSettingsBlock(quint8 block)
{
    CommDataFormat frame;
    frame.makeReadCommand(true, block, 0x00, 0);
    return frame;
}

// A request without an address or data, used where a test is about the exchange itself and not
// about what the reply carries.
CommDataFormat connectCommand()
{
    CommDataFormat frame;
    frame.makeConnectCommand();
    return frame;
}


} // namespace

// One simulated lens and one open port serve all the tests. Packet numbers therefore run on from
// test to test, so a test that checks them first reads the current number instead of assuming one.
class TestUsbSerialInterface : public QObject
{
    Q_OBJECT
private:
    // Owned by the class: made in initTestCase() and deleted in cleanupTestCase().
    SimulatedLink *link = nullptr;
    QByteArray image;

    UsbSerialInterface &usb() { return LensLink::usbSerialInterface(); }

    // The completion is handed out before the recorder is returned by value, so the recorder a
    // test receives must still see calls made through that completion. The call may come at any
    // time after the request, so tests wait on the recorder before reading it.
    CompletionRecorder request(const CommDataFormat &frame)
    {
        CompletionRecorder recorder;
        LensClient::request(frame, recorder.completion());
        return recorder;
    }

private slots:
    // The simulated lens has to exist and hold its image before the port is opened on it.
    void initTestCase()
    {
        link = new SimulatedLink;
        image = pattern(512, 3);
        link->lens().setSettingsImage(image);
        QVERIFY(LensClient::connect({}));
    }
    void cleanupTestCase() { delete link; }
    // Runs before each test and each data row. A test that returned early may leave a fault
    // queued, which would hit the next test's first reply, or the port closed.
    void init()
    {
        link->lens().clearFaults();
        if (!usb().isOpen())
            QVERIFY(LensClient::connect({}));
    }

    void readReplyCarriesHeaderAndBlock()
    {
        DiagnosticCapture log;
        auto reply = request(readSettingsBlock(1));
        QVERIFY(reply.waitForCalls(1));
        QVERIFY(reply.call().ok);
        // Five header bytes, then the 256 bytes of the block.
        QCOMPARE(reply.call().data.size(), 261);
        QCOMPARE(reply.call().data.mid(5), image.mid(256));
        // The reply is printed in full once it validated: 271 bytes, three characters each.
        const QStringList received = log.linesStartingWith("Recv Response : ");
        QCOMPARE(received.size(), 1);
        // The 271 bytes are the 261 of data and 10 of framing: seven before the data and three
        // after it, the two CRC bytes and the end mark.
        QCOMPARE(received[0].size(), int(QString("Recv Response : ").size()) + 271 * 3);
        QVERIFY(received[0].startsWith("Recv Response : 0F "));
    }

    // More requests than there are numbers, so the wrap is passed wherever the count stands at the
    // start. From 2, for example, the frames carry 3 to 255 (253 frames) and then 1 to 47. Zero
    // must not appear.
    void packetNumbersWrapFrom255To1()
    {
        // Frames of earlier tests would upset both the count and the sequence.
        link->lens().clearReceivedFrames();
        const int before = usb().packetNumber();
        const int count = 300;
        CompletionRecorder all;
        for (int i = 0; i < count; ++i)
            LensClient::request(connectCommand(), all.completion());
        // The requests are issued without waiting in between, so the time allowed covers all 300
        // exchanges.
        QVERIFY(all.waitForCalls(count, 20000));
        const QList<QByteArray> frames = link->lens().receivedFrames();
        QCOMPARE(frames.size(), count);
        int expected = before;
        for (const QByteArray &frame : frames) {
            expected = expected == 255 ? 1 : expected + 1;
            QCOMPARE(int(quint8(frame[1])), expected);
        }
        for (int i = 0; i < count; ++i)
            QVERIFY(all.call(i).ok);
    }

    // The status column matters to the ErrorReply rows, the others passing 0. A corrupted function
    // number and error status 0x01 print the same line; the data column tells the two apart, as
    // the error reply hands its status byte to the caller.
    void invalidRepliesFailWithTheirLine_data()
    {
        QTest::addColumn<Fault::Kind>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QByteArray>("data");
        // A null array, not merely an empty one: the test takes it to mean that the reply's data
        // is not checked.
        const QByteArray none;
        QTest::newRow("packet number") << Fault::Kind::CorruptPacketNumber << 0 << "Error packet number" << none;
        QTest::newRow("destination") << Fault::Kind::CorruptDestination << 0 << "Error destination" << none;
        QTest::newRow("function number") << Fault::Kind::CorruptFunction << 0 << "Error function number" << none;
        QTest::newRow("crc low byte") << Fault::Kind::CorruptCrcLow << 0 << "Error crc check 1" << none;
        QTest::newRow("crc high byte") << Fault::Kind::CorruptCrcHigh << 0 << "Error crc check 2" << none;
        QTest::newRow("end mark") << Fault::Kind::CorruptEndMark << 0 << "Error end mark" << none;
        QTest::newRow("length 0") << Fault::Kind::ZeroLength << 0 << "Error length zero" << none;
        QTest::newRow("error reply, overcurrent")
            << Fault::Kind::ErrorReply << 0x21 << "Error overcurrent" << QByteArray::fromHex("21");
        QTest::newRow("error reply") << Fault::Kind::ErrorReply << 0x01 << "Error function number"
                                     << QByteArray::fromHex("01");
    }
    void invalidRepliesFailWithTheirLine()
    {
        QFETCH(Fault::Kind, kind);
        QFETCH(int, status);
        QFETCH(QString, line);
        QFETCH(QByteArray, data);
        Fault f = Fault::of(kind);
        f.status = quint8(status);
        link->lens().addFault(f);
        DiagnosticCapture log;
        auto reply = request(connectCommand());
        QVERIFY(reply.waitForCalls(1));
        QVERIFY(!reply.call().ok);
        QVERIFY2(log.contains(line), qPrintable(log.lines().join('\n')));
        // That line is printed for replies that validated, so it must be missing here.
        QVERIFY(log.linesStartingWith("Recv Response").isEmpty());
        if (!data.isNull())
            QCOMPARE(reply.call().data, data);
        // Ended by the reply, not by the time-out, and only once.
        QTest::qWait(700);
        QCOMPARE(reply.count(), 1);
        QVERIFY(!log.contains("recv timeout"));
    }

    void refusalReachesTheCallerWithItsStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("0x81") << 0x81;
        QTest::newRow("0x83 camera connection") << 0x83;
        QTest::newRow("0x85") << 0x85;
    }
    // A refusal is a well-formed frame, so the transport reports success. checkResponseStatus()
    // then turns it into a failure and passes the data on, its first byte being the status.
    void refusalReachesTheCallerWithItsStatus()
    {
        QFETCH(int, status);
        Fault f = Fault::of(Fault::Kind::Refuse);
        f.status = quint8(status);
        link->lens().addFault(f);
        CompletionRecorder reply;
        CommDataFormat write;
        write.makeWriteCommand(true, 0x00, 0x10, 1, QByteArray(1, '\x02'));
        LensClient::request(write, [done = reply.completion()](bool ok, const QByteArray &data) {
            LensClient::checkResponseStatus(ok, data, done);
        });
        QVERIFY(reply.waitForCalls(1));
        QVERIFY(!reply.call().ok);
        // Through quint8 because char may be signed: 0x81 would otherwise compare as -127.
        QCOMPARE(int(quint8(reply.call().data.at(0))), status);
    }

    void noiseBeforeTheFrameIsSkipped()
    {
        Fault f = Fault::of(Fault::Kind::Noise);
        // None of these is 0x0F, the byte a frame starts with, so all four have to be skipped to
        // reach the reply.
        f.bytes = QByteArray::fromHex("AA F0 55 00");
        link->lens().addFault(f);
        auto reply = request(readSettingsBlock(0));
        QVERIFY(reply.waitForCalls(1));
        QVERIFY(reply.call().ok);
        QCOMPARE(reply.call().data.mid(5), image.left(256));
    }

    void splitReplyIsJoined()
    {
        Fault f = Fault::of(Fault::Kind::Split);
        // Cuts at the awkward places: the start byte alone, then the rest of the header up to the
        // end of the length field, then part of the data. Of the 271 bytes 165 are left after
        // these pieces.
        f.pieceSizes = {1, 5, 100};
        f.delayMs = 30;
        link->lens().addFault(f);
        auto reply = request(readSettingsBlock(1));
        QVERIFY(reply.waitForCalls(1));
        QVERIFY(reply.call().ok);
        QCOMPARE(reply.call().data.mid(5), image.mid(256));
    }

    // A copy left in the buffer would be taken for the answer to the next request and fail it,
    // since it carries the previous packet number.
    void secondFrameOfOneDeliveryIsDropped()
    {
        link->lens().addFault(Fault::of(Fault::Kind::DoubleFrame));
        DiagnosticCapture log;
        auto first = request(readSettingsBlock(0));
        QVERIFY(first.waitForCalls(1));
        QVERIFY(first.call().ok);
        // The line shows everything that came, both copies.
        const QStringList received = log.linesStartingWith("Recv Response : ");
        QCOMPARE(received.size(), 1);
        QCOMPARE(received[0].size(), int(QString("Recv Response : ").size()) + 2 * 271 * 3);
        // The copy went with the first: the next request gets its own reply.
        auto second = request(readSettingsBlock(1));
        QVERIFY(second.waitForCalls(1));
        QVERIFY(second.call().ok);
        QCOMPARE(second.call().data.mid(5), image.mid(256));
    }

    void silenceEndsByTimeOutOnce()
    {
        link->lens().addFault(Fault::of(Fault::Kind::Silent));
        DiagnosticCapture log;
        auto reply = request(connectCommand());
        QVERIFY(reply.waitForCalls(1));
        QVERIFY(!reply.call().ok);
        // A time-out has no reply to hand over, unlike an error reply, which brings its status.
        QVERIFY(reply.call().data.isEmpty());
        QVERIFY(log.waitFor("recv timeout")); // printed after the completion
        QTest::qWait(600);
        QCOMPARE(reply.count(), 1);
    }

    void newWaitEndsThePendingOneFirst()
    {
        // A wait nobody answers, such as a firmware step's, and then a request of its own.
        CompletionRecorder pending;
        // Five seconds is longer than the rest of the test needs, so it is the new request that
        // ends this wait and not its own time-out.
        usb().waitResponse(pending.completion(), 5000);
        auto reply = request(connectCommand());
        QVERIFY(reply.waitForCalls(1));
        QVERIFY(reply.call().ok);
        // Checked without waiting: by the time the new request is answered, the pending completion
        // has already been called.
        QCOMPARE(pending.count(), 1);
        QVERIFY(!pending.call().ok);
        QVERIFY(pending.call().data.isEmpty());
        QTest::qWait(600); // past the request's time-out: neither is called again
        QCOMPARE(pending.count(), 1);
        QCOMPARE(reply.count(), 1);
    }

    void lateReplyChangesNothing()
    {
        // Sent only once the wait has timed out, however long that takes.
        link->lens().addFault(Fault::of(Fault::Kind::Held));
        DiagnosticCapture log;
        auto reply = request(connectCommand());
        QVERIFY(reply.waitForCalls(1));
        QVERIFY(!reply.call().ok);
        QVERIFY(log.waitFor("recv timeout"));
        link->lens().releaseHeldReplies();
        // The late frame is parsed and dropped; no completion is called again.
        QVERIFY(QTest::qWaitFor([&] { return !log.linesStartingWith("Recv Response").isEmpty(); }, 2000));
        SimulatedLink::waitForLinkThread(); // a second call would come after the line
        QCOMPARE(reply.count(), 1);
        // The dropped frame must not linger either: the next exchange has to work as usual.
        auto next = request(connectCommand());
        QVERIFY(next.waitForCalls(1));
        QVERIFY(next.call().ok);
    }

    // Nine rounds, with delays of 480 to 520 ms in steps of 5, let the reply arrive just before,
    // at or just after the time-out. Either outcome is right, so the result is not checked, but
    // the completion must be called exactly once.
    void replyRacingItsTimeOutEndsTheWaitOnce()
    {
        for (int delay = 480; delay <= 520; delay += 5) {
            Fault late = Fault::of(Fault::Kind::Late);
            late.delayMs = delay;
            link->lens().addFault(late);
            auto reply = request(connectCommand());
            QVERIFY(reply.waitForCalls(1));
            QTest::qWait(400); // the other of reply and time-out has come by now
            QCOMPARE(reply.count(), 1);
        }
        auto next = request(connectCommand());
        QVERIFY(next.waitForCalls(1));
        QVERIFY(next.call().ok);
    }

    void incompleteFrameIsDiscardedAtTimeOut()
    {
        // A corrupted length field (0x00FF) in front of the reply makes the reply look like the
        // inside of a long frame; the time-out must clear it, or every later reply is lost too.
        Fault f = Fault::of(Fault::Kind::Noise);
        // Start byte, packet number, two more header bytes and the length 0x00FF, low byte first.
        // Such a frame would be 264 bytes long: 6 up to the length, the 255 it counts and 3 at the
        // end. The real reply is swallowed as part of it.
        f.bytes = QByteArray::fromHex("0F 01 00 00 FF 00");
        link->lens().addFault(f);
        auto jammed = request(connectCommand());
        QVERIFY(jammed.waitForCalls(1));
        QVERIFY(!jammed.call().ok);
        auto next = request(connectCommand());
        QVERIFY(next.waitForCalls(1));
        QVERIFY(next.call().ok);
    }

    void replyAfterRawBytesIsNotAFrameExchange_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QString>("line");
        QTest::newRow("EOT") << QByteArray::fromHex("04") << "Error not adapter mode 1";
        QTest::newRow("block-like bytes") << QByteArray::fromHex("02 01 FE 00 00 00 00 00")
                                          << "Error not adapter mode 2";
    }
    // A reply is judged against the bytes written last. Once raw bytes have gone out after the
    // request, even an intact reply to that request is refused, with a line that depends on what
    // the raw bytes were.
    void replyAfterRawBytesIsNotAFrameExchange()
    {
        QFETCH(QByteArray, raw);
        QFETCH(QString, line);
        // The reply comes once the raw bytes are out, however late they are sent.
        link->lens().addFault(Fault::of(Fault::Kind::Held));
        link->lens().clearReceivedFrames();
        DiagnosticCapture log;
        auto reply = request(connectCommand());
        // The request must have reached the lens before the raw bytes are sent, or the request
        // could become the last write and its reply would be valid.
        QVERIFY(link->lens().waitForFrames(1, 2000));
        QCOMPARE(usb().sendRaw(raw), int(UsbSerialInterface::SEND_OK));
        link->lens().releaseHeldReplies();
        QVERIFY(reply.waitForCalls(1));
        QVERIFY(!reply.call().ok);
        QVERIFY2(log.contains(line), qPrintable(log.lines().join('\n')));
    }

    void failedWriteKeepsTheNumberAndCompletesOnce()
    {
        // The lens vanishes while the link thread is busy, so the write meets a hung-up device
        // before the hang-up has been noticed.
        const quint8 before = usb().packetNumber();
        CompletionRecorder reply;
        UsbSerialInterface::Exchange exchange;
        // Run on the link thread, so that it cannot handle the hang-up between the two calls. The
        // blocking call also keeps the captured locals alive until the function has finished.
        QMetaObject::invokeMethod(&usb(), [&] {
            link->lens().disappear();
            exchange = usb().sendAndWait(connectCommand(), reply.completion(), LensClient::RESPONSE_TIMEOUT_MS);
        }, Qt::BlockingQueuedConnection);
        QCOMPARE(exchange.result, int(UsbSerialInterface::SEND_WRITE_FAILED));
        // After a failed write the completion comes back to the sender uncalled. Calling it is
        // then the sender's duty, done here by hand and counted below.
        QVERIFY(exchange.takenBack);
        exchange.takenBack(false, {});
        QTest::qWait(700); // no time-out may call it again
        QCOMPARE(reply.count(), 1);
        // A number is used up by a successful write alone, so the lens sees no gap in the
        // sequence.
        QCOMPARE(usb().packetNumber(), before);

        QVERIFY(link->lens().reappear());
        link->followLens();
        LensClient::closePort();
        // No connect() comes before this: the request opens the port by itself.
        auto next = request(connectCommand());
        QVERIFY(next.waitForCalls(1));
        QVERIFY(next.call().ok);
        QCOMPARE(usb().packetNumber(), quint8(before == 255 ? 1 : before + 1));
    }
};

QTEST_GUILESS_MAIN(TestUsbSerialInterface)
#include "tst_usbserialinterface.moc"
