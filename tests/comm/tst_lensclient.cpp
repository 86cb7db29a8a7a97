// The request client against a simulated lens over a real pty: order, reopening, removal.
#include "CompletionRecorder.h"
#include "DiagnosticCapture.h"
#include "LensClient.h"
#include "LensLink.h"
#include "SimulatedLink.h"

#include <QSemaphore>
#include <QTest>
#include <atomic>

using Fault = LensSimulator::Fault;

namespace {

// Reads a single byte, so the reply's data byte can be compared directly with the address asked
// for.
CommDataFormat readBasicInfo(quint8 address)
{
    CommDataFormat frame;
    frame.makeReadCommand(false, 0x00, address, 1);
    return frame;
}

CommDataFormat connectCommand()
{
    CommDataFormat frame;
    frame.makeConnectCommand();
    return frame;
}

} // namespace

class TestLensClient : public QObject
{
    Q_OBJECT
private:
    // One simulated lens serves the whole class, so a test that makes it disappear brings it back
    // before it ends, and init() restores the rest.
    SimulatedLink *link = nullptr;
    UsbSerialInterface &usb() { return LensLink::usbSerialInterface(); }

private slots:
    void initTestCase()
    {
        link = new SimulatedLink;
        QByteArray block(256, '\0');
        // Every byte holds its own offset: a read at address 5 returns 5, which ties a reply to
        // the request that caused it.
        for (int i = 0; i < 256; ++i)
            block[i] = char(i);
        link->lens().setBasicInfo(block);
    }
    void cleanupTestCase() { delete link; }
    // The order matters: the paths must point at the lens before a closed port can be opened, and
    // the frame list is emptied last so that a test's counts and indexes start at zero.
    void init()
    {
        link->lens().clearFaults();
        // An earlier test may have emptied the path list or moved the lens to another path.
        link->followLens();
        if (!usb().isOpen())
            QVERIFY(LensClient::connect({}));
        link->lens().clearReceivedFrames();
    }
    // A removal callback set by a test refers to that test's locals: no later removal may reach it.
    void cleanup() { usb().clearOnRemove(); }

    void requestsRunOneAtATimeInOrder()
    {
        // Each completion holds the link a while; the next frame must not go out before it returns,
        // so as each completion ends the lens has seen exactly the frames up to its own.
        const int count = 8;
        CompletionRecorder order;
        std::atomic<bool> overlapped{false};
        for (int i = 0; i < count; ++i) {
            // The wrapper makes its checks first and calls the recorder's completion last, so a
            // recorded call means the checks for that request are done.
            LensClient::request(readBasicInfo(quint8(i)), [this, i, &overlapped, done = order.completion()](bool ok, const QByteArray &data) {
                QThread::msleep(20);
                // For i = 2 the lens must have seen 3 frames; a fourth would mean the next request
                // went out while this completion was still running.
                if (link->lens().receivedFrames().size() != i + 1)
                    overlapped = true;
                // The && keeps a failed request, whose data may be empty, from being indexed. Byte
                // 5 of the reply data is the value read.
                done(ok && quint8(data.at(5)) == i, data);
            });
        }
        QVERIFY(order.waitForCalls(count, 5000));
        QVERIFY(!overlapped);
        const QList<QByteArray> frames = link->lens().receivedFrames();
        QCOMPARE(frames.size(), count);
        for (int i = 0; i < count; ++i) {
            QVERIFY2(order.call(i).ok, "completions in order, each with its own reply");
            // The function code sits at offset 6 of a frame, so its parameters start at 7, and the
            // address is the fourth of them.
            QCOMPARE(int(quint8(frames[i][7 + 3])), i); // the address byte of each read, in order
        }
    }

    void requestsFromSeveralThreadsEachCompleteOnce()
    {
        // Shared by the four threads: 4 times 10 requests must give 40 completions, in whatever
        // order the threads get their turn.
        CompletionRecorder all;
        QList<QThread *> threads;
        for (int t = 0; t < 4; ++t) {
            threads.append(QThread::create([&all] {
                for (int i = 0; i < 10; ++i)
                    LensClient::request(connectCommand(), all.completion());
            }));
            threads.last()->start();
        }
        for (QThread *thread : threads) {
            QVERIFY(thread->wait(5000));
            delete thread;
        }
        QVERIFY(all.waitForCalls(40, 10000));
        // waitForCalls() is satisfied at 40; the extra wait gives a request completed twice time
        // to show up as call 41.
        QTest::qWait(100);
        QCOMPARE(all.count(), 40);
        for (int i = 0; i < 40; ++i)
            QVERIFY(all.call(i).ok);
    }

    void requestReopensAClosedPort()
    {
        LensClient::closePort();
        QVERIFY(!usb().isOpen());
        // Taken before the request, because sending the frame advances the counter.
        const quint8 before = usb().packetNumber();
        DiagnosticCapture log;
        CompletionRecorder reply;
        LensClient::request(connectCommand(), reply.completion());
        QVERIFY(reply.waitForCalls(1));
        QVERIFY(reply.call().ok);
        QVERIFY(log.contains("Port ReOpen"));
        QVERIFY(log.contains("path = " + link->devicePath()));
        // Byte 1 of the frame is the packet number. It goes up by one and skips 0 on wrapping: 7
        // is followed by 8, 255 by 1.
        QCOMPARE(int(quint8(link->lens().receivedFrames().value(0).at(1))), before == 255 ? 1 : before + 1);
    }

    void requestWithoutADeviceFailsAtOnce()
    {
        LensClient::closePort();
        SimulatedLink::usePaths({});
        CompletionRecorder reply;
        LensClient::request(connectCommand(), reply.completion());
        QVERIFY(reply.waitForCalls(1));
        QVERIFY(!reply.call().ok);
        QVERIFY(reply.call().data.isEmpty());
        // The semaphore is free again: the next request goes through once the device is back.
        link->followLens();
        CompletionRecorder next;
        LensClient::request(connectCommand(), next.completion());
        QVERIFY(next.waitForCalls(1));
        QVERIFY(next.call().ok);
    }

    void connectTriesEachPathInOrder()
    {
        LensClient::closePort();
        const QString missing = "/nonexistent/lens-device";
        // The path that cannot be opened comes first, so connecting succeeds only if the client
        // moves on to the second.
        SimulatedLink::usePaths({missing, link->devicePath()});
        DiagnosticCapture log;
        QVERIFY(LensClient::connect({}));
        QCOMPARE(log.linesStartingWith("path = "),
                 QStringList({"path = " + missing, "path = " + link->devicePath()}));
        // The line marks an attempt, not a success: it appears for the missing path too.
        QCOMPARE(log.count("Port Open"), 2);
    }

    void connectFailsWithoutDevices()
    {
        LensClient::closePort();
        SimulatedLink::usePaths({});
        DiagnosticCapture log;
        QVERIFY(!LensClient::connect({}));
        QVERIFY(log.linesStartingWith("path = ").isEmpty());
    }

    void removalCallsTheLatestCallback()
    {
        std::atomic<int> first{0}, second{0};
        // Starts from a closed port, so that the first connect really opens it and the second
        // meets an open one.
        LensClient::closePort();
        QVERIFY(LensClient::connect([&] { ++first; }));
        // Connecting again while open keeps the port and takes the new callback.
        QVERIFY(LensClient::connect([&] { ++second; }));
        DiagnosticCapture log;
        link->lens().disappear();
        QVERIFY(log.waitFor("Port Removed From System"));
        // The callback may run after the line is printed, so it needs a wait of its own.
        QVERIFY(QTest::qWaitFor([&] { return second.load() == 1; }, 2000));
        // Leaves time for a wrong second call, or a late call of the replaced callback, before the
        // counts are checked.
        QTest::qWait(100);
        QCOMPARE(first.load(), 0);
        QCOMPARE(second.load(), 1);
        QCOMPARE(log.count("Port Removed From System"), 1);
        QVERIFY(!usb().hasPort());

        // The lens comes back on another path; the next request finds it.
        QVERIFY(link->lens().reappear());
        link->followLens();
        CompletionRecorder reply;
        LensClient::request(connectCommand(), reply.completion());
        QVERIFY(reply.waitForCalls(1));
        QVERIFY(reply.call().ok);
    }

    void removalDuringARequestEndsItByTimeOut()
    {
        // Without an answer the request stays pending, which leaves room to remove the device in
        // the middle of it.
        Fault silent;
        silent.kind = Fault::Kind::Silent;
        link->lens().addFault(silent);
        DiagnosticCapture log;
        CompletionRecorder reply;
        LensClient::request(connectCommand(), reply.completion());
        // The command must have reached the lens first; otherwise the removal could come before
        // the request is under way.
        QVERIFY(link->lens().waitForFrames(1, 2000));
        link->lens().disappear();
        QVERIFY(reply.waitForCalls(1));
        QVERIFY(!reply.call().ok);
        QVERIFY(log.waitFor("recv timeout")); // printed after the completion
        // The lens may now be on a different path; init() points the link at it before the next
        // test.
        QVERIFY(link->lens().reappear());
    }

    void closePortPrintsOnlyWhenItClosed()
    {
        DiagnosticCapture log;
        LensClient::closePort();
        // The second call finds the port already closed and must stay silent.
        LensClient::closePort();
        QCOMPARE(log.count("Port Close"), 1);
        // Closing keeps the port object, unlike a removal, after which hasPort() is false.
        QVERIFY(usb().hasPort());
        QVERIFY(!usb().isOpen());
    }

    void closedPortHasNoRemovalCallback()
    {
        std::atomic<int> removed{0};
        QVERIFY(LensClient::connect([&] { ++removed; }));
        LensClient::closePort();
        // If closing had kept the old callback, the removal below would still raise the counter.
        QVERIFY(LensClient::reconnect()); // reopened without a callback
        DiagnosticCapture log;
        link->lens().disappear();
        QVERIFY(log.waitFor("Port Removed From System"));
        // The removal handler calls the callback, if at all, after printing its line.
        SimulatedLink::waitForLinkThread();
        QTest::qWait(100);
        QCOMPARE(removed.load(), 0);
        QVERIFY(link->lens().reappear());
    }

    void sendWithoutReplyGoesOutAndFreesTheLink()
    {
        CommDataFormat disconnect;
        disconnect.makeDisconnectCommand();
        LensClient::sendWithoutReply(disconnect);
        QVERIFY(link->lens().waitForFrames(1, 2000));
        // 0xF9 is the disconnect command's function code, at offset 6 behind the header and
        // length.
        QCOMPARE(int(quint8(link->lens().receivedFrames().at(0).at(6))), 0xF9);
        CompletionRecorder next;
        LensClient::request(connectCommand(), next.completion());
        QVERIFY(next.waitForCalls(1));
        QVERIFY(next.call().ok);
    }

    void sendWithoutReplyGivesUpWhileTheLinkIsHeld()
    {
        // Another exchange holds the link for longer than the caller may be kept waiting.
        QSemaphore &semaphore = LensLink::requestSemaphore();
        // Held by the test's own thread, so sendWithoutReply() can return only by giving up its
        // wait.
        semaphore.acquire();
        CommDataFormat disconnect;
        disconnect.makeDisconnectCommand();
        LensClient::sendWithoutReply(disconnect);
        semaphore.release();
        // A frame sent late, once the semaphore is free, would arrive in this time and fail the
        // check.
        QTest::qWait(100);
        QVERIFY(link->lens().receivedFrames().isEmpty());
        // Nothing was left held: requests go on.
        CompletionRecorder next;
        LensClient::request(connectCommand(), next.completion());
        QVERIFY(next.waitForCalls(1));
        QVERIFY(next.call().ok);
    }
};

QTEST_GUILESS_MAIN(TestLensClient)
#include "tst_lensclient.moc"
