// A lens pulled, or its connection left, after a write it did not answer validly: while the write
// waits, while its message is open or while the lens is read back. A real application model and
// the simulated lens over a pty. The read belongs to its connection: it waits while the
// reconnection timer runs, is dropped when the connection is left, and never reaches a later
// connection; the write lock goes with the connection.
#include "BasicInfoViewModel.h"
#include "ConnectedLens.h"
#include "DiagnosticCapture.h"
#include "LensClient.h"
#include "LensLink.h"
#include "SettingsImageBuilder.h"

#include <QTest>
#include <algorithm>
#include <memory>

using ConnectStates::ConnectState;
using Fault = LensSimulator::Fault;
using MenuIds::MenuId;
using Writes = QList<SettingWrite>;

namespace {

const QString noReply = QStringLiteral("Common_LensCommunicationError");
const QString removal = QStringLiteral("Common_LensRemovalMessage");
const QString loadError = QStringLiteral("Home_LensSettingLoadError");
const QString cameraError = QStringLiteral("Connect_CameraConnectionStatusError");

// How long a further message is waited for once the expected ones were answered: twice the
// reply time-out after which a read still in flight would have failed.
constexpr int BRIEFLY_MS = 1000;
constexpr int LONG_MS = 10000;

// When the lens is pulled after the write.
struct Pull
{
    QList<Fault> faults;     // the write's reply, then the reads'
    int frames = 0;          // what the lens has received by then
    bool answered = false;   // the write's message was answered before
    bool messageOpen = false; // the write's message is shown at the pull
    int timeouts = 0;        // replies waited for in vain once the request in flight then has ended
};

// How the lens is attached: its firmware type, and its connect status (1 alone, 2 on a body).
struct Attachment
{
    quint8 firmwareType = 0;
    quint8 connectStatus = 1;
};
const Attachment alone{0, 1};
// Reconnected by the timer: a lens whose firmware asks for it, and a lens on a body whose device
// is still missing 0.5 s after it went away.
const Attachment timedAlone{BasicInfoViewModel::FM_APPLY_TIMING, 1};
const Attachment onABody{0, 2};

QByteArray image()
{
    return SettingsImageBuilder().direction(1).ringAngle(1).swFunc(1).buttonFunction(0, 5).build();
}

} // namespace

Q_DECLARE_METATYPE(Pull)
Q_DECLARE_METATYPE(Attachment)

class TestReadBackRemoval : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<ConnectedLens> bench;

    LensSettingViewModel &setting() { return bench->setting(); }
    AppViewModel &app() { return *bench->app; }

    void connectTo(const Attachment &attachment)
    {
        bench = std::make_unique<ConnectedLens>(image(), attachment.firmwareType);
        bench->lens().setConnectStatus(attachment.connectStatus);
        QVERIFY(bench->connect());
    }

    // Every moment, by name.
    static QList<std::pair<const char *, Pull>> pullMoments()
    {
        const Fault silent = Fault::of(Fault::Kind::Silent);
        const Fault held = Fault::of(Fault::Kind::Held);
        const Fault ordinary = Fault::of(Fault::Kind::Late);
        return {
            {"while the write waits", {{held}, 1, false, false, 1}},
            {"while the write's message is open", {{silent}, 1, false, true, 1}},
            {"during the first read", {{silent, held}, 2, true, false, 2}},
            {"during the second read", {{silent, silent, held}, 3, true, false, 3}},
            {"during the second read's block 1", {{silent, silent, ordinary, held}, 4, true, false, 3}},
        };
    }

    // The rows of the moments named, or of every moment.
    static void addPullMoments(const QStringList &only = {})
    {
        QTest::addColumn<Pull>("pull");
        for (const auto &[name, pull] : pullMoments()) {
            if (only.isEmpty() || only.contains(QLatin1String(name)))
                QTest::newRow(name) << pull;
        }
    }

    // Connects to a lens attached as given, changes the ring direction with its popup open, and
    // pulls the lens at `pull`'s moment.
    void connectWriteAndPull(const Attachment &attachment, const Pull &pull)
    {
        connectAndWrite(attachment, pull);
        if (!QTest::currentTestFailed())
            bench->lens().disappear();
    }

    // The same up to `pull`'s moment, where the lens stays.
    void connectAndWrite(const Attachment &attachment, const Pull &pull)
    {
        connectTo(attachment);
        if (QTest::currentTestFailed())
            return;
        for (const Fault &fault : pull.faults)
            bench->lens().addFault(fault);
        app().popup()->showPopup(PopupIds::PopupId::RingDirection, 0);
        setting().setDirection(0);
        if (pull.answered) {
            QVERIFY(bench->waitForMessage(noReply, LONG_MS));
            app().message()->answerOk();
        }
        QVERIFY(QTest::qWaitFor([&] { return bench->lens().receivedFrames().size() >= pull.frames; }, LONG_MS));
        if (pull.messageOpen)
            QVERIFY(bench->waitForMessage(noReply, LONG_MS));
    }

    // Leaves the connection as the header's removal button does once the lens has answered.
    void leaveTheConnection()
    {
        LensClient::closePort();
        app().setConnect_state(ConnectState::NOT_CONNECT);
        app().setSelected_menu(MenuId::CONNECT);
    }

    // The key of the message shown, among those that a pulled lens can bring; else its text.
    QString shownKey() const
    {
        for (const QString &key : {noReply, removal, loadError, cameraError}) {
            if (MessagePanel::shows(*bench->app->message(), key))
                return key;
        }
        return MessagePanel::shown(*bench->app->message());
    }

    // Answers `count` messages as they come, then waits briefly for a further one; the keys of
    // every message answered, in the order shown.
    QStringList answerMessages(int count)
    {
        QStringList keys;
        for (int i = 0; i <= count; ++i) {
            if (!QTest::qWaitFor([&] { return app().message()->show_message(); }, i < count ? LONG_MS : BRIEFLY_MS))
                break;
            keys.append(shownKey());
            app().message()->answerOk();
        }
        return keys;
    }

    // A lens reconnected by the timer, pulled at `pull`'s moment, and away for 300 ms once the
    // timer runs, the request then in flight has ended and the write's message has been answered:
    // meanwhile the screen stays as the write left it, and locked.
    void pullTimedLensFor300Ms(const Attachment &attachment, const Pull &pull, const DiagnosticCapture &log)
    {
        connectWriteAndPull(attachment, pull);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(QTest::qWaitFor([&] { return app().autoConnectTimerActive(); }, LONG_MS));
        QVERIFY(log.waitForCount(QStringLiteral("recv timeout"), pull.timeouts, LONG_MS));
        if (!pull.answered) {
            QVERIFY(bench->waitForMessage(noReply, LONG_MS));
            app().message()->answerOk();
        }
        QTest::qWait(300);

        QVERIFY(shownKey().isEmpty());
        QVERIFY(app().lock());
        QCOMPARE(app().connect_state(), ConnectState::CONNECT_COMPLETE);
        QCOMPARE(app().selected_menu(), MenuId::HOME);
        QVERIFY(app().popup()->show_popup());
        QCOMPARE(setting().direction(), 0);
    }

private slots:
    void cleanup()
    {
        bench.reset();
    }

    // A lens that is not reconnected by the timer: its removal message is the only one besides
    // the write's own, which comes before it or not at all, and its OK leaves the connection with
    // the lock released.
    void pulledLensEndsWithItsRemovalMessage_data()
    {
        addPullMoments();
    }
    void pulledLensEndsWithItsRemovalMessage()
    {
        QFETCH(Pull, pull);
        connectWriteAndPull(alone, pull);
        if (QTest::currentTestFailed())
            return;

        // The write's message, when still to come, before the removal's, or not at all once the
        // removal's OK has left the connection; the removal's last.
        QStringList shown;
        for (int i = 0; i < 2 && !shown.contains(removal); ++i) {
            QVERIFY(QTest::qWaitFor([&] { return app().message()->show_message(); }, LONG_MS));
            shown.append(shownKey());
            app().message()->answerOk();
        }
        shown += answerMessages(0);
        QVERIFY2(!shown.isEmpty() && shown.last() == removal, qPrintable(shown.join(QLatin1Char(' '))));
        if (shown.size() == 2)
            QVERIFY2(!pull.answered && shown.first() == noReply, qPrintable(shown.join(QLatin1Char(' '))));

        QCOMPARE(app().connect_state(), ConnectState::NOT_CONNECT);
        QCOMPARE(app().selected_menu(), MenuId::CONNECT);
        QVERIFY(!app().lock());
        QVERIFY(!app().popup()->show_popup());
        QVERIFY(!LensLink::usbSerialInterface().isOpen());
        QCOMPARE(bench->writes().size(), 1);
    }

    // A lens reconnected by the timer and back after 300 ms: the read waits for the port, then
    // shows what the lens holds, and the next write goes through.
    void pulledLensThatComesBackIsReadOnceItsPortReopens_data()
    {
        QTest::addColumn<Pull>("pull");
        QTest::addColumn<Attachment>("attachment");
        for (const auto &[name, pull] : pullMoments())
            QTest::addRow("%s", name) << pull << timedAlone;
        const QStringList onABodyToo{"while the write's message is open", "during the second read"};
        for (const auto &[name, pull] : pullMoments()) {
            if (onABodyToo.contains(QLatin1String(name)))
                QTest::addRow("on a body, %s", name) << pull << onABody;
        }
    }
    void pulledLensThatComesBackIsReadOnceItsPortReopens()
    {
        QFETCH(Pull, pull);
        QFETCH(Attachment, attachment);
        const DiagnosticCapture log;
        pullTimedLensFor300Ms(attachment, pull, log);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(bench->lens().reappear());

        QVERIFY(log.waitFor(QStringLiteral("connected!! stop timer."), LONG_MS));
        QVERIFY(QTest::qWaitFor([&] { return !app().lock(); }, LONG_MS));
        QCOMPARE(setting().e2p(), bench->lens().settingsImage());
        QCOMPARE(setting().direction(), 0);
        QCOMPARE(answerMessages(0), QStringList());
        QCOMPARE(app().connect_state(), ConnectState::CONNECT_COMPLETE);
        QCOMPARE(app().selected_menu(), MenuId::HOME);
        QVERIFY(app().popup()->show_popup());
        QVERIFY(bench->writeSentinel());
        QCOMPARE(bench->writes(), (Writes{{0x001, bytes({0})}, ConnectedLens::sentinel()}));
    }

    // A lens reconnected by the timer, and the connection left before the lens is back, as the
    // header's removal button leaves it: the read is dropped, nothing more is shown or read.
    void readOfAPulledLensIsDroppedWhenTheConnectionIsLeft_data()
    {
        addPullMoments({"while the write's message is open", "during the second read"});
    }
    void readOfAPulledLensIsDroppedWhenTheConnectionIsLeft()
    {
        QFETCH(Pull, pull);
        const DiagnosticCapture log;
        pullTimedLensFor300Ms(timedAlone, pull, log);
        if (QTest::currentTestFailed())
            return;
        const int reads = bench->reads();

        leaveTheConnection();
        QVERIFY(!app().lock());
        QVERIFY(bench->lens().reappear());

        QVERIFY(log.waitFor(QStringLiteral("try connect end!"), LONG_MS));
        QCOMPARE(answerMessages(0), QStringList());
        QCOMPARE(bench->reads(), reads);
        QVERIFY(!app().lock());
        QVERIFY(!LensLink::usbSerialInterface().isOpen());
    }

    // A lens reconnected by the timer, the connection left before the lens is back and Connect
    // pressed at once: the timer of the connection left only stops, and reopens nothing of the
    // new connection's.
    void timerOfALeftConnectionOnlyStops()
    {
        const DiagnosticCapture log;
        pullTimedLensFor300Ms(timedAlone, pullMoments().at(1).second, log);
        if (QTest::currentTestFailed())
            return;
        leaveTheConnection();
        QVERIFY(bench->lens().reappear());
        app().connectLens(true);
        QVERIFY(QTest::qWaitFor([&] { return app().connect_state() == ConnectState::CONNECT_COMPLETE; }, LONG_MS));

        QVERIFY(log.waitFor(QStringLiteral("try connect end!"), LONG_MS));
        QVERIFY(!log.lines().contains(QStringLiteral("connected!! stop timer.")));
        QVERIFY(!app().autoConnectTimerActive());
        QCOMPARE(answerMessages(0), QStringList());
        QVERIFY(LensLink::usbSerialInterface().isOpen());
        QVERIFY(bench->writeSentinel());
    }

    // A lens on a body pulled, and the connection left before the body has had its moment to
    // hand the device back: nothing of that connection is reopened, and no removal is told.
    void bodyLensOfALeftConnectionIsNotLookedFor()
    {
        const DiagnosticCapture log;
        connectTo(onABody);
        if (QTest::currentTestFailed())
            return;
        bench->lens().disappear();
        QVERIFY(log.waitFor(QStringLiteral("detect detach."), LONG_MS));
        leaveTheConnection();
        QVERIFY(bench->lens().reappear());

        // Past the body's moment.
        QTest::qWait(BRIEFLY_MS);
        QCOMPARE(answerMessages(0), QStringList());
        QVERIFY(!app().autoConnectTimerActive());
        QVERIFY(!LensLink::usbSerialInterface().isOpen());
    }

    // The removal answered, or the connection left, and Connect pressed at once while the read of
    // the connection before still waits for its answer: the new connection is read, shown and
    // written to as any other.
    void readOfAnEndedConnectionLeavesTheNextOneAlone_data()
    {
        QTest::addColumn<Pull>("pull");
        QTest::addColumn<bool>("pulled");
        const QStringList moments{"while the write waits", "during the second read", "during the second read's block 1"};
        for (const auto &[name, pull] : pullMoments()) {
            if (moments.contains(QLatin1String(name))) {
                QTest::addRow("pulled %s", name) << pull << true;
                QTest::addRow("left %s", name) << pull << false;
            }
        }
    }
    void readOfAnEndedConnectionLeavesTheNextOneAlone()
    {
        QFETCH(Pull, pull);
        QFETCH(bool, pulled);
        connectAndWrite(alone, pull);
        if (QTest::currentTestFailed())
            return;
        if (pulled) {
            bench->lens().disappear();
            QVERIFY(bench->waitForMessage(removal, LONG_MS));
            app().message()->answerOk();
            QVERIFY(bench->lens().reappear());
        } else {
            leaveTheConnection();
        }

        app().connectLens(true);
        QVERIFY(QTest::qWaitFor([&] { return app().connect_state() == ConnectState::CONNECT_COMPLETE; }, LONG_MS));
        bench->lens().clearReceivedFrames();

        QCOMPARE(answerMessages(0), QStringList());
        QVERIFY(!app().lock());
        QVERIFY(LensLink::usbSerialInterface().isOpen());
        QCOMPARE(app().selected_menu(), MenuId::HOME);
        QCOMPARE(setting().e2p(), bench->lens().settingsImage());
        QVERIFY(bench->writeSentinel());
        QCOMPARE(bench->writes(), Writes{ConnectedLens::sentinel()});
    }

    // However the connection is left, the lock of a write still waiting for its reply goes with it;
    // the write's own message may come before, not after, and nothing is read.
    void leavingTheConnectionReleasesTheLock_data()
    {
        QTest::addColumn<bool>("pulled");
        QTest::newRow("OK on the removal message") << true;
        QTest::newRow("left by the window") << false;
    }
    void leavingTheConnectionReleasesTheLock()
    {
        QFETCH(bool, pulled);
        connectTo(alone);
        bench->lens().addFault(Fault::of(Fault::Kind::Held));
        setting().setDirection(0);
        QVERIFY(QTest::qWaitFor([&] { return bench->lens().receivedFrames().size() >= 1; }, LONG_MS));
        QVERIFY(app().lock());

        QStringList shown;
        if (pulled) {
            bench->lens().disappear();
            // The write's own message may come first.
            while (!shown.contains(removal)) {
                QVERIFY(QTest::qWaitFor([&] { return app().message()->show_message(); }, LONG_MS));
                shown.append(shownKey());
                app().message()->answerOk();
            }
        } else {
            app().setConnect_state(ConnectState::NOT_CONNECT);
        }
        QCOMPARE(app().connect_state(), ConnectState::NOT_CONNECT);
        QVERIFY(!app().lock());

        // Past the write's time-out.
        QTest::qWait(LONG_MS / 4);
        QCOMPARE(answerMessages(0), QStringList());
        QVERIFY(!app().lock());
        QCOMPARE(bench->reads(), 0);
        QVERIFY(!LensLink::usbSerialInterface().isOpen());
    }
};

QTEST_MAIN(TestReadBackRemoval)
#include "tst_readbackremoval.moc"
