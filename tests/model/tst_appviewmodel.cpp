// The application model end to end against the simulated lens over a real pty: connecting,
// reading, the first page, the connect and read errors, removal and reconnection.
#include "AppViewModel.h"
#include "MessagePanel.h"
#include "BasicInfoBlockBuilder.h"
#include "BasicInfoViewModel.h"
#include "DiagnosticCapture.h"
#include "LensClient.h"
#include "LensLink.h"
#include "LensSettingViewModel.h"
#include "MessageViewModel.h"
#include "SettingsImageBuilder.h"
#include "SimulatedLink.h"
#include "TestContentServer.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

using ConnectStates::ConnectMode;
using ConnectStates::ConnectState;
using Fault = LensSimulator::Fault;
using MenuIds::MenuId;
// Drives an AppViewModel against a LensSimulator behind a pty: a test prepares the simulated lens
// or its faults, calls connectLens, and spins the event loop until a connection state or a message
// shows the outcome. What reached the lens is read back from its received frames, and what the
// application did on the way from the lines a DiagnosticCapture collects, so a capture is created
// before the action it checks. init makes the link before the model and cleanup drops the model
// first, because the model reaches the device through the process-wide
// LensLink::usbSerialInterface().
Q_DECLARE_METATYPE(Fault::Kind)

namespace {


// The lens that init installs. The tests of timed reconnection pass another firmware type;
// firstPage swaps in a block without the setting support to get a lens with nothing to set.
QByteArray settableLens(quint8 firmwareType = 0)
{
    return BasicInfoBlockBuilder()
        .modelName("VL50")
        .mount(0)
        .firmwareType(firmwareType)
        .customButtonCount(1)
        .customSwitchStateCount(3)
        .lensSettingSupport(0, 0xFF)
        .build();
}

// The values differ from one another, so a setting read from the wrong place shows up: direction
// 1, ring response 2 and function 5 for button 0 are compared one by one after connecting, and the
// image as a whole against e2p().
QByteArray image()
{
    return SettingsImageBuilder().direction(1).ringResponse(2).swFunc(1).buttonFunction(0, 5).build();
}

} // namespace

class TestAppViewModel : public QObject
{
    Q_OBJECT
private:
    // Declared before app, so that even without cleanup the model would be destroyed before the
    // lens it talks to.
    std::unique_ptr<SimulatedLink> link;
    std::unique_ptr<AppViewModel> app;

    LensSimulator &lens() { return link->lens(); }

    // The tests take an empty string to mean that no message is showing.
    QString shownMessage() const { return MessagePanel::shown(*app->message()); }
    bool waitForMessage(const QString &key, int timeoutMs = 3000)
    {
        return MessagePanel::waitFor(*app->message(), key, timeoutMs);
    }
    // Waits by running the event loop, which the model needs to go on at all; a plain sleep would
    // hold it up. Returns false when the time runs out, so callers wrap it in QVERIFY.
    bool waitForState(ConnectState state, int timeoutMs = 3000)
    {
        return QTest::qWaitFor([&] { return app->connect_state() == state; }, timeoutMs);
    }
    // Functions of the frames the lens received, in order.
    QList<int> functions() const
    {
        QList<int> out;
        // Byte 6 of a frame is its function number. It goes through quint8 because a signed char
        // would turn 0xF8 into -8, and the comparison with the list of functions would fail.
        for (const QByteArray &frame : link->lens().receivedFrames())
            out.append(quint8(frame.at(6)));
        return out;
    }
    // True only when the whole sequence has ended in CONNECT_COMPLETE within three seconds; a
    // connection that stops at a message stays in CONNECTING and gives false.
    bool connectAndRead(bool customize = true)
    {
        app->connectLens(customize);
        return waitForState(ConnectState::CONNECT_COMPLETE);
    }

private slots:
    void init()
    {
        link = std::make_unique<SimulatedLink>();
        // The lens holds its data before the model exists; a test may still replace it, up to its
        // call of connectLens.
        lens().setBasicInfo(settableLens());
        lens().setSettingsImage(image());
        app = std::make_unique<AppViewModel>();
    }
    void cleanup()
    {
        // The model goes first, while the device it may still be using exists.
        app.reset();
        link.reset();
        // connectWithoutPermission puts an opener into the shared interface. Qt Test runs cleanup
        // after a failed test too, so the refusals never reach the next one.
        LensLink::usbSerialInterface().setPortOpener({});
    }

    void lensAloneIsReadAndShowsHome_data()
    {
        // The status the lens reports on connecting: 1 and 2 both lead to the home page and differ
        // in the printed line and in isConnectBody().
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("body");
        QTest::newRow("alone") << 1 << "  without body." << false;
        QTest::newRow("on a body") << 2 << "  with body." << true;
    }
    void lensAloneIsReadAndShowsHome()
    {
        QFETCH(int, status);
        QFETCH(QString, line);
        QFETCH(bool, body);
        lens().setConnectStatus(quint8(status));
        DiagnosticCapture log;
        QVERIFY(connectAndRead());
        const QStringList lines = log.lines();
        // Checked before the next line uses the index: a missing line would give -1, and -1 + 1
        // would quietly look at the first line of the log.
        QVERIFY(lines.indexOf("connectLens") >= 0);
        // Some text has to follow the line connectLens. value() gives an empty string past the
        // end, so this also fails when nothing was printed after it.
        QCOMPARE(lines.value(lines.indexOf("connectLens") + 1).isEmpty(), false);
        QVERIFY(lines.contains(line));
        // The connect command, then three reads: the basic information, block 0 and block 1 of the
        // settings.
        QCOMPARE(functions(), QList<int>({0xF8, 0xF4, 0xF4, 0xF4}));
        QCOMPARE(app->isConnectBody(), body);
        QCOMPARE(app->selected_menu(), MenuId::HOME);
        // Every setting comes from the image the lens holds; nothing is written back.
        QCOMPARE(app->lens_setting()->direction(), 1);
        QCOMPARE(app->lens_setting()->ring_response(), 2);
        QCOMPARE(app->lens_setting()->bt_func().value(0), 5);
        QCOMPARE(app->lens_setting()->e2p(), image());
        // Gives a stray write time to arrive; the count then still has to be the four frames of
        // connecting and reading.
        QTest::qWait(100);
        QCOMPARE(functions().size(), 4);
    }

    void firstPage_data()
    {
        QTest::addColumn<bool>("customize");
        QTest::addColumn<bool>("settable");
        QTest::addColumn<MenuId>("page");
        // The home page needs both: connecting to customize, and a lens with something to set.
        // Either one missing leads to the firmware page.
        QTest::newRow("customize, settable") << true << true << MenuId::HOME;
        QTest::newRow("customize, nothing settable") << true << false << MenuId::FIRMWARE_INFO;
        QTest::newRow("firmware-update procedure") << false << true << MenuId::FIRMWARE_INFO;
    }
    void firstPage()
    {
        QFETCH(bool, customize);
        QFETCH(bool, settable);
        QFETCH(MenuId, page);
        if (!settable)
            lens().setBasicInfo(BasicInfoBlockBuilder().modelName("VL50").build());
        QVERIFY(connectAndRead(customize));
        QCOMPARE(app->selected_menu(), page);
        // Holds for each row, also for the connection begun with customize false: that choice
        // decides the first page and does not stay behind in connectMode().
        QCOMPARE(app->connectMode(), ConnectMode::customize);
    }

    void firmwareRequestIsHandedOnWithoutReadingSettings()
    {
        // With status 3 the lens itself asks for a firmware update. The model then enters safe
        // mode.
        lens().setConnectStatus(3);
        DiagnosticCapture log;
        app->connectLens(true);
        // The hand-over ends with the server's answer about the lens's firmware: a message.
        QVERIFY(QTest::qWaitFor([&] { return !shownMessage().isEmpty(); }, 5000));
        QVERIFY(log.contains("  and firmup request from lens."));
        QVERIFY(app->is_safemode());
        // One read after the connect command, where an ordinary connection makes three: the two
        // settings blocks are left out.
        QCOMPARE(functions(), QList<int>({0xF8, 0xF4}));
        // The connection never counts as complete on this path, even once the message is up.
        QCOMPARE(app->connect_state(), ConnectState::CONNECTING);
    }

    void connectFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("faulty");
        QTest::addColumn<Fault::Kind>("kind");
        // The first three rows spoil the reply to the connect command. The two status rows get an
        // ordinary reply with a status that is not accepted; faulty is false there, so their kind
        // is not used.
        QTest::newRow("refused") << 1 << true << Fault::Kind::Refuse;
        QTest::newRow("unanswered") << 1 << true << Fault::Kind::Silent;
        QTest::newRow("no data") << 1 << true << Fault::Kind::EmptyData;
        QTest::newRow("status 0") << 0 << false << Fault::Kind::Silent;
        QTest::newRow("status 4") << 4 << false << Fault::Kind::Silent;
    }
    void connectFailures()
    {
        QFETCH(int, status);
        QFETCH(bool, faulty);
        QFETCH(Fault::Kind, kind);
        lens().setConnectStatus(quint8(status));
        if (faulty)
            lens().addFault(Fault::of(kind, 0x81));
        DiagnosticCapture log;
        app->connectLens(true);
        QVERIFY(waitForMessage("Connect_LensConnectError"));
        QVERIFY(log.contains("  but error."));
        // The port is closed by the time the message shows, while the state stays CONNECTING. Only
        // the user's answer moves it to NOT_CONNECT and back to the connect page, so the two are
        // checked on either side of answerOk().
        QVERIFY(!LensLink::usbSerialInterface().isOpen());
        QCOMPARE(app->connect_state(), ConnectState::CONNECTING);
        app->message()->answerOk();
        QVERIFY(waitForState(ConnectState::NOT_CONNECT));
        QCOMPARE(app->selected_menu(), MenuId::CONNECT);
    }

    void connectWithoutDevice()
    {
        // No path to try at all ends in the same message as a lens that fails to answer.
        SimulatedLink::usePaths({});
        app->connectLens(true);
        QVERIFY(waitForMessage("Connect_LensConnectError"));
        app->message()->answerOk();
        QVERIFY(waitForState(ConnectState::NOT_CONNECT));
    }

    // Ports the user may not open (which root, as tests may run, never meets: the opening refuses
    // them here). The message then says what gives the permission rather than to check the cable.
    void connectWithoutPermission_data()
    {
        QTest::addColumn<QStringList>("paths");   // "lens" stands for the lens's device
        QTest::addColumn<QStringList>("refused"); // for lack of permission
        QTest::addColumn<bool>("connects");
        QTest::newRow("the lens's port") << QStringList{"lens"} << QStringList{"lens"} << false;
        // A path that does not exist is no lack of permission, but it must not hide the refusal
        // that follows it either.
        QTest::newRow("a port that is gone, then the lens's") << QStringList{"/nonexistent/tty", "lens"}
                                                              << QStringList{"lens"} << false;
        // A refused port does not end the search: the lens's port after it is still tried, and no
        // message is shown.
        QTest::newRow("another port, then the lens's that opens") << QStringList{"/dev/refused", "lens"}
                                                                  << QStringList{"/dev/refused"} << true;
    }
    void connectWithoutPermission()
    {
        QFETCH(QStringList, paths);
        QFETCH(QStringList, refused);
        QFETCH(bool, connects);
        // The device path is known only once init has made the link, hence the placeholder.
        // replaceInStrings replaces the text wherever it occurs in an entry, so the other paths of
        // the table must not contain "lens".
        paths.replaceInStrings(QStringLiteral("lens"), link->devicePath());
        refused.replaceInStrings(QStringLiteral("lens"), link->devicePath());
        SimulatedLink::usePaths(paths);
        // The list is captured by value because the opener stays in the shared interface after
        // this function has returned, until cleanup removes it. Paths not refused go to the real
        // openDevice, so the row that connects uses the pty as usual.
        LensLink::usbSerialInterface().setPortOpener([refused](QSerialPort &port, const QString &path) {
            return refused.contains(path) ? UsbSerialInterface::OpenResult::NoPermission
                                          : UsbSerialInterface::openDevice(port, path);
        });
        DiagnosticCapture log;
        app->connectLens(true);
        if (connects) {
            QVERIFY(waitForState(ConnectState::CONNECT_COMPLETE));
            QCOMPARE(shownMessage(), QString());
            return;
        }
        QVERIFY(waitForMessage("Connect_LensPortPermissionError"));
        QVERIFY(log.contains("Port Open Error: no permission to read and write " + link->devicePath()));
        QVERIFY(!LensLink::usbSerialInterface().isOpen());
        QCOMPARE(app->connect_state(), ConnectState::CONNECTING);
        app->message()->answerOk();
        QVERIFY(waitForState(ConnectState::NOT_CONNECT));
        QCOMPARE(app->selected_menu(), MenuId::CONNECT);
    }

    void readFailures_data()
    {
        QTest::addColumn<int>("failingRead"); // 1 basic information, 2 block 0, 3 block 1
        QTest::addColumn<Fault::Kind>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("key");
        // For the basic information, refusal status 0x83 has a message of its own, while 0x81
        // gives the general loading error.
        QTest::newRow("basic information, 0x83") << 1 << Fault::Kind::Refuse << 0x83 << "Connect_CameraConnectionStatusError";
        QTest::newRow("basic information, 0x81") << 1 << Fault::Kind::Refuse << 0x81 << "Home_LensSettingLoadError";
        QTest::newRow("basic information short") << 1 << Fault::Kind::ShortData << 0 << "Home_LensSettingLoadError";
        QTest::newRow("block 0 unanswered") << 2 << Fault::Kind::Silent << 0 << "Home_LensSettingLoadError";
        QTest::newRow("block 1 after block 0") << 3 << Fault::Kind::Refuse << 0x81 << "Home_LensSettingLoadError";
        QTest::newRow("block 1 short") << 3 << Fault::Kind::ShortData << 0 << "Home_LensSettingLoadError";
    }
    void readFailures()
    {
        QFETCH(int, failingRead);
        QFETCH(Fault::Kind, kind);
        QFETCH(int, status);
        QFETCH(QString, key);
        // Faults are used up one per command in order, and the connect command takes the first.
        // With failingRead 2 the list is ok, ok, failing: connecting and the basic information
        // succeed, and block 0 fails.
        const Fault ok = Fault::of(Fault::Kind::Late); // delay 0: an ordinary reply
        for (int i = 0; i < failingRead; ++i)
            lens().addFault(ok);
        Fault failing = Fault::of(kind, quint8(status));
        failing.length = 100;
        lens().addFault(failing);
        DiagnosticCapture log;
        app->connectLens(true);
        QVERIFY(waitForMessage(key));
        // Waited for, since the port need not be closed yet at the moment the message appears.
        QVERIFY(QTest::qWaitFor([] { return !LensLink::usbSerialInterface().isOpen(); }, 2000));
        QCOMPARE(app->connect_state(), ConnectState::CONNECTING);
        QCOMPARE(app->lens_setting()->e2p(), QByteArray()); // nothing of the lens was loaded
        app->message()->answerOk();
        QVERIFY(waitForState(ConnectState::NOT_CONNECT));
        QCOMPARE(app->selected_menu(), MenuId::CONNECT);
    }

    void removalOfALensAttachedDirectly()
    {
        QVERIFY(connectAndRead());
        DiagnosticCapture log;
        lens().disappear();
        QVERIFY(waitForMessage("Common_LensRemovalMessage"));
        QVERIFY(log.contains("detect detach."));
        // Losing the lens does not change the state by itself; the message has to be answered
        // first.
        QCOMPARE(app->connect_state(), ConnectState::CONNECT_COMPLETE);
        // Hidden here so that show_menu() being true at the end proves that the answer brought the
        // menu back.
        app->setShow_menu(false);
        app->message()->answerOk();
        QVERIFY(waitForState(ConnectState::NOT_CONNECT));
        QCOMPARE(app->selected_menu(), MenuId::CONNECT);
        QVERIFY(app->show_menu());
    }

    // The firmware page never shows the newest version of the lens before: a new connection
    // forgets it until the information file of the lens now connected has answered.
    void newConnectionForgetsTheNewestVersion()
    {
        TestContentServer server;
        QVERIFY(server.start());
        // The path the application asks for with the model name and mount of settableLens; under
        // another path the version would never arrive.
        server.serve(QStringLiteral("/varnelo/lens/VL50SE.xml"), TestContentServer::Status::Ok,
                     "<Info><Version>02.00</Version></Info>");
        qputenv("VARNELO_CONTENT_SERVER", server.address().toUtf8());
        const BasicInfoViewModel &info = *app->basic_info();
        QVERIFY(connectAndRead());
        // Retried, because the information file is fetched apart from the reading of the lens and
        // may answer after CONNECT_COMPLETE.
        QTRY_COMPARE(info.newVersion(), QStringLiteral("02.00"));
        QVERIFY(info.is_new());

        app->setConnect_state(ConnectState::NOT_CONNECT);
        // The next lens's file is long in coming.
        qputenv("VARNELO_CONTENT_SERVER", server.silentAddress().toUtf8());
        // The same model connects again, so any version left from the first connection would still
        // be showing now.
        QVERIFY(connectAndRead());
        // The environment belongs to the whole process, and a failing comparison below would
        // return at once, so the variable is removed first.
        qunsetenv("VARNELO_CONTENT_SERVER");
        QCOMPARE(info.newVersion(), QStringLiteral("--"));
        QCOMPARE(info.displayNewVersion(), QStringLiteral("--"));
        QVERIFY(!info.is_new());
    }

    void lensThatAsksForTimedReconnection()
    {
        lens().setBasicInfo(settableLens(BasicInfoViewModel::FM_APPLY_TIMING));
        QVERIFY(connectAndRead());
        const int framesBefore = int(functions().size());
        DiagnosticCapture log;
        lens().disappear();
        QVERIFY(log.waitFor("detect detach."));
        // The second try shows that the timer repeats while the device is gone, rather than trying
        // once.
        QVERIFY(log.waitForCount("try connect", 2, 4000));
        QVERIFY(app->autoConnectTimerActive());
        QCOMPARE(app->connect_state(), ConnectState::CONNECT_COMPLETE);
        QCOMPARE(app->selected_menu(), MenuId::HOME);
        QVERIFY(lens().reappear());
        QVERIFY(log.waitFor("connected!! stop timer.", 4000));
        QVERIFY(!app->autoConnectTimerActive());
        // Carried on with the values read before: nothing was read again.
        QTest::qWait(200);
        // Not even a connect command was sent: the port was opened again and the number of frames
        // is unchanged.
        QCOMPARE(int(functions().size()), framesBefore);
        QVERIFY(LensLink::usbSerialInterface().isOpen());
        QVERIFY(shownMessage().isEmpty());
    }

    void timerStopsOnceTheConnectionIsLeft()
    {
        lens().setBasicInfo(settableLens(BasicInfoViewModel::FM_APPLY_TIMING));
        QVERIFY(connectAndRead());
        DiagnosticCapture log;
        lens().disappear();
        QVERIFY(log.waitFor("try connect", 3000));
        // Leaving the state is all that is done here; the timer's next attempt has to notice it
        // and stop, which is why its last line is waited for.
        app->setConnect_state(ConnectState::NOT_CONNECT);
        QVERIFY(log.waitFor("try connect end!", 3000));
        QVERIFY(!app->autoConnectTimerActive());
    }

    void lensOnABody_data()
    {
        QTest::addColumn<bool>("comesBack");
        QTest::newRow("device back at once") << true;
        QTest::newRow("device still missing") << false;
    }
    void lensOnABody()
    {
        QFETCH(bool, comesBack);
        lens().setConnectStatus(2);
        QVERIFY(connectAndRead());
        DiagnosticCapture log;
        lens().disappear();
        // The device is back before this thread has run its event loop again.
        if (comesBack)
            QVERIFY(lens().reappear());
        QVERIFY(log.waitFor("detect detach."));
        if (comesBack) {
            QVERIFY(waitForMessage("Common_LensRemovalMessage"));
            // Opened once more, and closed again before the message.
            const QStringList lines = log.lines();
            QVERIFY(lines.indexOf("Port Open") >= 0);
            // indexOf finds the first of each line, so this also says that no Port Close was
            // printed ahead of the reopening.
            QVERIFY(lines.indexOf("Port Close") > lines.indexOf("Port Open"));
            QVERIFY(!LensLink::usbSerialInterface().isOpen());
        } else {
            // While the device is missing the model keeps trying, without a message.
            QVERIFY(log.waitFor("try connect", 3000));
            QVERIFY(shownMessage().isEmpty());
        }
    }

    void everyMessageOfTheApplicationHasAText_data()
    {
        QTest::addColumn<QString>("key");
        for (const char *key : {"Connect_LensConnectError", "Connect_LensPortPermissionError", "Home_LensSettingLoadError",
                                "Connect_CameraConnectionStatusError", "Common_LensRemovalMessage",
                                "Home_SettingOutputError", "Home_FileSaveError", "Home_SettingOutputEnd",
                                "Home_FileLoadError", "Home_FileIllegal", "Home_SettingInputError",
                                "Home_SettingInputEnd", "Home_SettingInputUndone", "Home_SettingInputPartial", "Home_SettingReturnQuestion", "Home_SettingReturnEnd",
                                "Home_SettingReturnError", "Common_UpdateConfirm", "Common_NetworkError",
                                "Firmware_DownLoadError", "Firmware_UpdateError"})
            QTest::newRow(key) << QString(key);
    }
    void everyMessageOfTheApplicationHasAText()
    {
        QFETCH(QString, key);
        const QString text = LocalizedText::text(key);
        // A key without a text may come back empty or as the key itself; both would reach the
        // user, so both fail. No lens is needed here.
        QVERIFY(!text.isEmpty());
        QVERIFY2(text != key, "shown as its key");
    }

    void leavingTheConnectedStateHidesThePopup()
    {
        QVERIFY(connectAndRead());
        app->popup()->showPopup(PopupIds::PopupId::RingDirection, 0);
        QVERIFY(app->popup()->show_popup());
        app->setConnect_state(ConnectState::NOT_CONNECT);
        QVERIFY(!app->popup()->show_popup());
    }

    void changesOfTheForwardedModelsAreAnnounced()
    {
        QVERIFY(connectAndRead());
        QSignalSpy announced(app.get(), &AppViewModel::objectWillChange);
        app->setShow_menu(!app->show_menu());
        // Exactly one for a property of the model itself. The forwarded models may announce more
        // than once per action, so for them any number above zero will do.
        QCOMPARE(announced.count(), 1);
        announced.clear();
        app->popup()->showPopup(PopupIds::PopupId::RingResponse, 0);
        QVERIFY(announced.count() > 0);
        announced.clear();
        app->lens_setting()->setDirection_follow_camera(true);
        QVERIFY(announced.count() > 0);
        announced.clear();
        app->message()->showMessage("Common_LensError", {});
        // wait() counts only signals that arrive while it waits: the announcement of a message
        // comes later through the event loop, not from within showMessage.
        QVERIFY(announced.wait(2000));
        // Not forwarded: its views observe it themselves. The block of another lens changes its
        // values; the decode also clears the footer, the application model's own, already empty.
        app->setFooterMessage(QString());
        // These two prove that the block really changed something, from VL50 to VL70 and from
        // mount 0 to 2. Without them, no announcement could just mean that nothing happened.
        QSignalSpy renamed(app->basic_info(), &BasicInfoViewModel::modelNameChanged);
        QSignalSpy remounted(app->basic_info(), &BasicInfoViewModel::mountTypeChanged);
        announced.clear();
        app->basic_info()->setRom(BasicInfoBlockBuilder().modelName("VL70").mount(2).build());
        app->basic_info()->updateBasicInfo();
        QCOMPARE(renamed.count(), 1);
        QCOMPARE(remounted.count(), 1);
        QCOMPARE(announced.count(), 0);
    }

    void leavingTheConnectedStateClosesThePort()
    {
        QVERIFY(connectAndRead());
        app->setFooterMessage("stale");
        DiagnosticCapture log;
        app->setConnect_state(ConnectState::NOT_CONNECT);
        QVERIFY(log.contains("Port Close"));
        // The footer is cleared through the event loop, not within setConnect_state.
        QVERIFY(QTest::qWaitFor([&] { return app->footer_message().isEmpty(); }, 1000));
        // Again while already there: the footer is cleared once more, nothing is closed.
        app->setFooterMessage("stale");
        app->setConnect_state(ConnectState::NOT_CONNECT);
        QVERIFY(QTest::qWaitFor([&] { return app->footer_message().isEmpty(); }, 1000));
        // The capture covers both changes of state, so one line means that the second closed
        // nothing.
        QCOMPARE(log.count("Port Close"), 1);
    }
};

QTEST_MAIN(TestAppViewModel)
#include "tst_appviewmodel.moc"
