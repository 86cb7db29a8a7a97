// The application delegate and the window delegate: the quit check in every state, the window,
// and the sleep and wake notices from a logind of the tests' own on a private bus.
#include "AppDelegate.h"
#include "AppViewModel.h"
#include "ApplicationSetup.h"
#include "BasicInfoBlockBuilder.h"
#include "DiagnosticCapture.h"
#include "FakeLogind.h"
#include "FirmwareInfoFlow.h"
#include "FirmwarePacker.h"
#include "IsolatedSettings.h"
#include "LensClient.h"
#include "LensLink.h"
#include "LocalizedText.h"
#include "MessagePanel.h"
#include "ProductInfoFileModel.h"
#include "SettingsImageBuilder.h"
#include "SimulatedLink.h"
#include "SleepNotifier.h"
#include "TestContentServer.h"
#include "WindowFrame.h"

#include <QGuiApplication>
#include <QQuickView>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QTest>

using ConnectStates::ConnectState;
using UpdateStates::UpdateState;

namespace {

// Made-up values: the real ones belong to the installation.
const QString PASS_PHRASE = QStringLiteral("QuietHarborMapleTrail");
// The update test uses this key twice, to pack the firmware file and in the DescriptionKey of the
// served XML; the two must stay the same for the download to be readable.
const QString KEY_STRING = QStringLiteral("6D3B7A652A2C70BEA0EEFAB7EE43E37A1D7332A6CF461088FCB95D8C9FCD015B");

UsbSerialInterface &usb()
{
    return LensLink::usbSerialInterface();
}

// The frame of a disconnect command, as the lens received it: 0F, packet number, 00 00 01 00 F9.
bool isDisconnect(const QByteArray &frame)
{
    // Offsets 2 to 6 are compared. Offset 1, the packet number, changes from frame to frame, and
    // offsets 0 and 7 to 9 are left out, so only the length of 10 speaks for them.
    return frame.size() == 10 && frame.mid(2, 5) == QByteArray::fromHex("00000100F9");
}

int disconnectsIn(const QList<QByteArray> &frames)
{
    return int(std::count_if(frames.cbegin(), frames.cend(), isDisconnect));
}

// The lens of these tests: one that has something to set.
BasicInfoBlockBuilder settableLens()
{
    // Returned as a builder, not as a block, so that a test can add to it before build(): init()
    // adds a button and switch states, the update test a firmware type.
    return BasicInfoBlockBuilder().modelName("VL50").lensSettingSupport(0, 0xFF);
}

} // namespace

// The view model, the USB interface, the simulated lens and `delegate` live through the whole run,
// so what one test leaves in them would reach the next; init() puts them back before each test and
// each data row. Tests about a window make a second AppDelegate of their own on the same view
// model, and only `delegate` is given the private bus.
class TestAppDelegate : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<IsolatedSettings> settings;
    TestContentServer server;
    // These three stay null when initTestCase() stops early; cleanupTestCase() still runs then,
    // and deleting a null pointer does nothing.
    SimulatedLink *link = nullptr;
    FakeLogind *logind = nullptr;
    AppDelegate *delegate = nullptr;

    AppViewModel &vm() { return AppViewModel::shared(); }
    MessageViewModel &messages() { return *vm().message(); }

    void connectLens()
    {
        vm().connectLens(true);
        QTRY_COMPARE_WITH_TIMEOUT(vm().connect_state(), ConnectState::CONNECT_COMPLETE, 5000);
        // Connecting itself exchanges frames with the lens. Dropping them here lets a test count
        // from zero what is sent afterwards.
        link->lens().clearReceivedFrames();
    }

    // Answers every message that is up or still comes up, until none is left.
    void answerAllMessages()
    {
        // Ends after three rounds in a row without a message, at least 150 ms. An answer sets the
        // counter to -1, which the loop's increment turns into 0, so a message that follows from
        // an answer gets three full rounds to appear.
        for (int quietRounds = 0; quietRounds < 3; ++quietRounds) {
            QTest::qWait(50);
            if (messages().show_message()) {
                messages().answerOk();
                quietRounds = -1;
            }
        }
    }

    // The messages that come up, answering each: the `expected` first ones each waited for as long
    // as a message may take, then any more that come up within a while.
    QStringList messagesShown(int expected)
    {
        QStringList shown;
        // One round more than expected: with 1 expected, the first wait lasts up to 5000 ms and
        // the second up to 400 ms; with 0 there is just the 400 ms wait. A surplus message thus
        // ends up in the list and makes the caller's comparison fail.
        for (int i = 0; i <= expected; ++i) {
            if (!QTest::qWaitFor([&] { return messages().show_message(); }, i < expected ? 5000 : 400))
                break;
            shown.append(messages().message());
            messages().answerOk();
        }
        return shown;
    }

private slots:
    void initTestCase()
    {
        ApplicationSetup::prepare();
        settings = std::make_unique<IsolatedSettings>();
        QVERIFY(server.start());
        // Must be set before a lens connects, because connecting makes the program look up the
        // product's XML on this server.
        qputenv("VARNELO_CONTENT_SERVER", server.address().toUtf8());
        link = new SimulatedLink;
        link->lens().setSettingsImage(SettingsImageBuilder().build());
        logind = new FakeLogind;
        // When this fails, the test function returns before the delegate is made and no test runs.
        QVERIFY2(logind->start(), "no private bus (dbus-daemon)");
        // Comes after start(), since clientBus() connects to the address that the daemon printed
        // there. From here on this delegate is the one that answers the sleep notices.
        delegate = new AppDelegate(vm(), logind->clientBus());
    }

    void cleanupTestCase()
    {
        // The delegate goes first: it uses the bus connection that the FakeLogind destructor
        // closes, and the link to the lens.
        delete delegate;
        delete logind;
        delete link;
    }

    void init()
    {
        // A message left up by the test before would otherwise be taken for one of the next test's
        // own by messagesShown().
        answerAllMessages();
        usb().setFirmwareUpdating(false);
        vm().setConnect_state(ConnectState::NOT_CONNECT);
        link->lens().clearFaults();
        link->lens().setBasicInfo(settableLens().customButtonCount(1).customSwitchStateCount(3).build());
        link->lens().setRestartsOnSystemUpdate(false);
        link->lens().setConnectStatus(1);
        // Comes last, so that frames sent while the state was being reset are dropped as well.
        link->lens().clearReceivedFrames();
    }

    void quitCheckInEveryState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("transferring");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("message");
        // The states travel as int, a type QFETCH knows without registration, and are cast back to
        // ConnectState in the test.
        QTest::newRow("no lens") << int(ConnectState::NOT_CONNECT) << false << true << QString();
        QTest::newRow("connecting") << int(ConnectState::CONNECTING) << false << true << QString();
        QTest::newRow("lens connected") << int(ConnectState::CONNECT_COMPLETE) << false << false
                                        << QStringLiteral("Common_AppEndError");
        // Both reasons to refuse hold in this row, and the transfer's message has to win over
        // Common_AppEndError.
        QTest::newRow("firmware being sent") << int(ConnectState::CONNECT_COMPLETE) << true << false
                                             << QStringLiteral("Common_UpdatingCannotEnd");
        // The transfer alone is enough to refuse, whatever the connection state.
        QTest::newRow("firmware being sent, not connected") << int(ConnectState::NOT_CONNECT) << true << false
                                                            << QStringLiteral("Common_UpdatingCannotEnd");
    }

    void quitCheckInEveryState()
    {
        QFETCH(int, state);
        QFETCH(bool, transferring);
        QFETCH(bool, answer);
        QFETCH(QString, message);
        vm().setConnect_state(ConnectState(state));
        usb().setFirmwareUpdating(transferring);
        QCOMPARE(delegate->quitCheck().canTerminate(), answer);
        // A refused quit asks again and shows nothing more: one message, or none.
        if (!answer)
            QCOMPARE(delegate->quitCheck().canTerminate(), false);
        // An empty key in the row stands for no message. The list is then empty, and
        // messagesShown(0) still waits 400 ms to see that none comes.
        const QStringList expected = message.isEmpty() ? QStringList() : QStringList{LocalizedText::text(message)};
        QCOMPARE(messagesShown(int(expected.size())), expected);
    }

    void quitWhileTheMessageShowsAddsNothing()
    {
        vm().setConnect_state(ConnectState::CONNECT_COMPLETE);
        QVERIFY(!delegate->quitCheck().canTerminate());
        QVERIFY(MessagePanel::waitFor(messages(), QStringLiteral("Common_AppEndError")));
        QVERIFY(!delegate->quitCheck().canTerminate());
        messages().answerOk();
        // Had the second quit check queued a message behind the first, it would come up now that
        // the first is answered.
        QVERIFY(!QTest::qWaitFor([&] { return messages().show_message(); }, 400));
        // Once answered, a new quit tells again.
        QVERIFY(!delegate->quitCheck().canTerminate());
        // This message stays up at the end; init() answers it before the next test.
        QVERIFY(MessagePanel::waitFor(messages(), QStringLiteral("Common_AppEndError")));
    }

    // From the Yes to the end, between the images too (a lens whose firmware includes its system
    // restarts into its loader at 19200 baud for the last image), the update must run to its end.
    void quitDuringAnUpdateIsRefusedToItsEnd()
    {
        link->lens().setBasicInfo(settableLens().firmwareType(LensClient::FM_INCLUDE_OS).build());
        // Makes the simulated lens go through the restart between the two images, which gives the
        // test a moment when the update runs but no image is being sent.
        link->lens().setRestartsOnSystemUpdate(true);
        qputenv("VARNELO_FIRMWARE_PASSPHRASE", PASS_PHRASE.toUtf8());
        const auto file = FirmwarePacker::pack({FirmwareImage{1, 0, 0x0200, QByteArray(3000, 'a'), {}, {}},
                                                FirmwareImage{0, 0, 0x0200, QByteArray(2000, 'b'), {}, {}}},
                                               KEY_STRING, PASS_PHRASE);
        // The packed file is dereferenced below, so a failed pack has to stop the test here.
        QVERIFY(file);
        // Both files are served before connectLens(), as the connection starts the lookup. The XML
        // names VL50.bin, which leads the update to the second address.
        server.serve(QStringLiteral("/varnelo/lens/VL50SE.xml"), TestContentServer::Status::Ok,
                     QStringLiteral("<Info><Version>02.00</Version><DescriptionKey>%1</DescriptionKey>"
                                    "<FirmwareFileName>VL50.bin</FirmwareFileName></Info>")
                         .arg(KEY_STRING)
                         .toUtf8());
        server.serve(QStringLiteral("/varnelo/lens/VL50.bin"), TestContentServer::Status::Ok, *file);
        connectLens();
        // Once the file name has arrived the XML has been read; confirmUpdate() needs that to have
        // something to offer.
        QTRY_COMPARE(vm().product_info()->firmwareFileName(), QStringLiteral("VL50.bin"));

        FirmwareInfoFlow flow;
        flow.confirmUpdate();
        QVERIFY(MessagePanel::waitFor(messages(), QStringLiteral("Firmware_UpdateConfirm")));
        messages().answerYes();
        // Asked straight after the Yes: the refusal must not wait for the first image to go out.
        QVERIFY(!delegate->quitCheck().canTerminate());
        QCOMPARE(messagesShown(1), QStringList{LocalizedText::text(QStringLiteral("Common_UpdatingCannotEnd"))});

        // The command for the system image went out after the first image: the lens restarts.
        QTRY_VERIFY_WITH_TIMEOUT(link->lens().receivedFrames().size() >= 2, 20000);
        QCOMPARE(link->lens().firmwareImages().size(), 1);
        // Between the images the USB interface's own flag is down, so a quit check that looked at
        // this flag alone would let the program end in the middle of the update. The next line
        // demands a refusal all the same.
        QVERIFY(!usb().firmwareUpdating());
        QVERIFY(!delegate->quitCheck().canTerminate());
        QCOMPARE(messagesShown(1), QStringList{LocalizedText::text(QStringLiteral("Common_UpdatingCannotEnd"))});

        QTRY_COMPARE_WITH_TIMEOUT(vm().download_state(), UpdateState::Complete, 20000);
        QCOMPARE(link->lens().firmwareImages().size(), 2);
        // Quitting is checked again only after the flow has been left, not at the moment the state
        // becomes Complete.
        flow.finishAndReturn();
        QVERIFY(delegate->quitCheck().canTerminate());
        // Later tests connect a lens too and must not find this update on offer.
        server.clear();
    }

    void quitInSafeModeIsAllowed()
    {
        link->lens().setConnectStatus(3);
        // The XML names a file that is not served: this test stops at the question about the
        // update and never downloads.
        server.serve(QStringLiteral("/varnelo/lens/VL50SE.xml"), TestContentServer::Status::Ok,
                     "<Info><Version>02.00</Version><FirmwareFileName>none.bin</FirmwareFileName></Info>");
        vm().connectLens(false);
        QVERIFY(MessagePanel::waitFor(messages(), QStringLiteral("Common_UpdateConfirm"), 5000));
        messages().answerOk();
        QTRY_COMPARE(vm().connect_state(), ConnectState::CONNECT_COMPLETE);
        QVERIFY(vm().is_safemode());
        // The same CONNECT_COMPLETE refuses a quit in the other tests; safe mode is what makes the
        // difference here.
        QVERIFY(delegate->quitCheck().canTerminate());
        server.clear();
    }

    void windowOpensAtItsSizeCentred()
    {
        // A frame saved earlier would be restored in place of the default size and position.
        QSettings().remove(QLatin1String(WindowFrame::SETTINGS_GROUP));
        AppDelegate launched(vm());
        launched.applicationDidFinishLaunching();
        QQuickView *window = launched.window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->size(), QSize(1024, 720));
        QCOMPARE(window->minimumSize(), QSize(800, 600));
        // QRect::center() rounds down to whole pixels: a window 1024 wide at x = 0 spans 0 to 1023
        // and gives 511, not 511.5. Window and screen may therefore differ by a pixel on each
        // axis, 2 in Manhattan length.
        const QPoint offCentre = window->geometry().center() - QGuiApplication::primaryScreen()->availableGeometry().center();
        QVERIFY2(offCentre.manhattanLength() <= 2, "centred, to the rounding of an even size");
        QCOMPARE(window->title(), vm().app_name() + QLatin1Char(' ') + vm().version());
        QVERIFY(window->rootObject());
    }

    void savedFrameIsRestoredWhenItFits_data()
    {
        QTest::addColumn<QRect>("saved");
        QTest::addColumn<bool>("restored");
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QTest::newRow("inside the screen") << QRect(screen.topLeft(), QSize(800, 600)) << true;
        // On a screen 1920 wide at x = 0, right() is 1919, so the saved frame starts at 2419, past
        // the edge.
        QTest::newRow("off every screen") << QRect(screen.right() + 500, 0, 800, 600) << false;
    }

    void savedFrameIsRestoredWhenItFits()
    {
        QFETCH(QRect, saved);
        QFETCH(bool, restored);
        QWindow window;
        window.setGeometry(saved);
        WindowFrame::save(window);
        // A second window that has never had the saved geometry: it can get it only through the
        // settings.
        QWindow next;
        WindowFrame::restore(next, QSize(1024, 720));
        if (restored) {
            QCOMPARE(next.geometry(), saved);
        } else {
            QCOMPARE(next.size(), QSize(1024, 720));
            const QPoint offCentre = next.geometry().center() - QGuiApplication::primaryScreen()->availableGeometry().center();
            QVERIFY(offCentre.manhattanLength() <= 2);
        }
    }

    void closingWithALensConnectedKeepsTheWindow()
    {
        AppDelegate launched(vm());
        launched.applicationDidFinishLaunching();
        QQuickView *window = launched.window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        vm().setConnect_state(ConnectState::CONNECT_COMPLETE);
        // Closed twice on purpose. Both attempts are refused, yet the comparison below allows a
        // single message.
        window->close();
        window->close();
        QVERIFY(window->isVisible());
        QCOMPARE(messagesShown(1), QStringList{LocalizedText::text(QStringLiteral("Common_AppEndError"))});
    }

    void closingWithoutALensClosesThePort()
    {
        AppDelegate launched(vm());
        launched.applicationDidFinishLaunching();
        QQuickView *window = launched.window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Opens the port directly, without the view model, whose state stays NOT_CONNECT. The
        // close is therefore allowed while there is still an open port to shut.
        QVERIFY(LensClient::connect({}));
        // Starts after the connection, so that a "Port Close" in it can come only from closing the
        // window.
        DiagnosticCapture log;
        window->close();
        QVERIFY(!window->isVisible());
        QVERIFY(!usb().isOpen());
        QVERIFY(log.contains(QStringLiteral("Port Close")));
    }

    void quitShortcutPrintsWillClose_data()
    {
        QTest::addColumn<int>("state");
        QTest::newRow("allowed") << int(ConnectState::NOT_CONNECT);
        QTest::newRow("refused") << int(ConnectState::CONNECT_COMPLETE);
    }

    void quitShortcutPrintsWillClose()
    {
        QFETCH(int, state);
        vm().setConnect_state(ConnectState(state));
        DiagnosticCapture log;
        // Called directly, without a quit check before it: the line has to be printed once in both
        // states.
        delegate->willClose();
        QCOMPARE(log.count(QStringLiteral("will close")), 1);
    }

    // The quit key, Ctrl+Q, pressed in the window: the quit check, then "will close".
    void quitKeyInTheWindow_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("no lens: ends") << int(ConnectState::NOT_CONNECT) << QStringList();
        QTest::newRow("lens connected: refused") << int(ConnectState::CONNECT_COMPLETE)
                                                 << QStringList{LocalizedText::text(QStringLiteral("Common_AppEndError"))};
    }

    void quitKeyInTheWindow()
    {
        QFETCH(int, state);
        // Within this function the fetched list hides the messages() helper; messagesShown() still
        // uses the helper.
        QFETCH(QStringList, messages);
        AppDelegate launched(vm());
        launched.applicationDidFinishLaunching();
        QQuickView *window = launched.window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        vm().setConnect_state(ConnectState(state));
        // The port is open in both rows, so its state after the key press tells an accepted quit
        // from a refused one.
        QVERIFY(LensClient::connect({}));
        DiagnosticCapture log;
        QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(log.count(QStringLiteral("will close")), 1);
        // Ending closes the port; a refused quit leaves it open and tells why.
        QCOMPARE(log.contains(QStringLiteral("Port Close")), messages.isEmpty());
        QCOMPARE(usb().isOpen(), !messages.isEmpty());
        QCOMPARE(messagesShown(int(messages.size())), messages);
    }

    void delayLockIsHeldWhileWatching()
    {
        // FakeLogind appends each Inhibit call and never removes one, so the first entry stays the
        // earliest call even after an update has added its own.
        const auto calls = logind->inhibitors();
        QVERIFY(!calls.isEmpty());
        QCOMPARE(calls.first().what, QStringLiteral("sleep"));
        QCOMPARE(calls.first().mode, QStringLiteral("delay"));
        // Counts locks whose descriptor is still open, not calls: a lock taken and released
        // earlier adds nothing.
        QCOMPARE(logind->heldCount(QStringLiteral("delay")), 1);
    }

    void sleepReleasesTheLensThenTheLock()
    {
        connectLens();
        DiagnosticCapture log;
        logind->sendPrepareForSleep(true);
        QVERIFY(QTest::qWaitFor([&] { return !log.linesStartingWith(QStringLiteral("go to sleep,")).isEmpty(); }));
        const QString line = log.linesStartingWith(QStringLiteral("go to sleep,")).first();
        // The time has no leading zeros: "go to sleep,7:5:0" matches, "go to sleep,07:05:00" does
        // not. Hours are checked only as a number of one or two digits.
        QVERIFY2(QRegularExpression(QStringLiteral("^go to sleep,([1-9]?[0-9]):([1-5]?[0-9]):([1-5]?[0-9])$"))
                     .match(line).hasMatch(), qPrintable(line));
        QVERIFY(link->lens().waitForFrames(1, 2000));
        QCOMPARE(disconnectsIn(link->lens().receivedFrames()), 1);
        // Together with the line above: the disconnect is the one frame sent, with nothing before
        // or after it.
        QCOMPARE(link->lens().receivedFrames().size(), 1);
        // The count falls to 0 when the last copy of the descriptor is closed. A real logind holds
        // the sleep back for such a delay lock, so keeping it would delay the machine.
        QTRY_COMPARE(logind->heldCount(QStringLiteral("delay")), 0);

        logind->sendPrepareForSleep(false);
        QVERIFY(QTest::qWaitFor([&] { return !log.linesStartingWith(QStringLiteral("wake up,")).isEmpty(); }));
        // A released lock cannot be used again; waking has to take a new one, or the next sleep
        // would not wait for the lens.
        QTRY_COMPARE(logind->heldCount(QStringLiteral("delay")), 1);
        // Leaves time for a frame that waking might send. The count must still be 1, so the
        // connection is neither closed again nor set up anew.
        QTest::qWait(200);
        QCOMPARE(link->lens().receivedFrames().size(), 1);
        QCOMPARE(vm().connect_state(), ConnectState::CONNECT_COMPLETE);
    }

    // Nothing goes out before sleep over a closed port, into a firmware transfer or a download.
    void sleepSendsNothingWhenItWouldHarm_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::newRow("port closed") << QStringLiteral("closed");
        QTest::newRow("firmware being sent") << QStringLiteral("transfer");
        QTest::newRow("firmware downloading") << QStringLiteral("download");
    }

    void sleepSendsNothingWhenItWouldHarm()
    {
        QFETCH(QString, situation);
        connectLens();
        if (situation == QLatin1String("closed"))
            LensClient::closePort();
        if (situation == QLatin1String("transfer"))
            usb().setFirmwareUpdating(true);
        if (situation == QLatin1String("download")) {
            // The silent address accepts the request without an answer, which keeps the download
            // at Start for as long as the test needs it.
            vm().firmware_update()->startUpdate(UpdateMode::NORMAL, server.silentAddress() + QStringLiteral("/x.bin"),
                                                QString(), [](float, UpdateStates::UpdateState) {});
            QTRY_COMPARE(vm().download_state(), UpdateStates::UpdateState::Start);
            // While the update runs the machine may not sleep at all.
            QTRY_COMPARE(logind->heldCount(QStringLiteral("block")), 1);
        }
        DiagnosticCapture log;
        logind->sendPrepareForSleep(true);
        QVERIFY(QTest::qWaitFor([&] { return !log.linesStartingWith(QStringLiteral("go to sleep,")).isEmpty(); }));
        // The absence of a frame cannot be waited for, so the test gives a late one 200 ms to
        // arrive.
        QTest::qWait(200);
        QCOMPARE(link->lens().receivedFrames(), QList<QByteArray>());
        if (situation == QLatin1String("closed"))
            QVERIFY(!usb().isOpen());
        // Each row ends awake again, since the delegate and its delay lock serve the rows and
        // tests that follow.
        logind->sendPrepareForSleep(false);
        QVERIFY(QTest::qWaitFor([&] { return !log.linesStartingWith(QStringLiteral("wake up,")).isEmpty(); }));
        if (situation == QLatin1String("download")) {
            // The download runs until the server hangs up, not until some time-out.
            server.hangUpSilently();
            QTRY_VERIFY_WITH_TIMEOUT(vm().download_state() != UpdateStates::UpdateState::Start, 5000);
            // The block lock has to go with the update, also when the download fails; otherwise
            // the machine could not sleep any more.
            QTRY_COMPARE(logind->heldCount(QStringLiteral("block")), 0);
        }
    }

    void withoutABusThereAreNoNotices()
    {
        // Qt returns a disconnected QDBusConnection for a name that was never connected, which
        // stands in for a system without D-Bus.
        SleepNotifier notifier(QDBusConnection(QStringLiteral("no such connection")));
        QVERIFY(!notifier.isWatching());
        // There is no result to compare: the two calls only have to return with no bus behind
        // them.
        notifier.setBlockingSleep(true);
        notifier.setBlockingSleep(false);
    }
};

QTEST_MAIN(TestAppDelegate)
#include "tst_appdelegate.moc"
