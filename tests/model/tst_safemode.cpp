// A lens that asks for a firmware update when it connects, end to end: the simulated lens over a
// pty, its information file and firmware on a content server on 127.0.0.1.
#include "AppViewModel.h"
#include "MessagePanel.h"
#include "BasicInfoBlockBuilder.h"
#include "DiagnosticCapture.h"
#include "FirmwarePacker.h"
#include "LensLink.h"
#include "SimulatedLink.h"
#include "TestContentServer.h"

#include <QTest>
#include <memory>

using ConnectStates::ConnectState;
using MenuIds::MenuId;
using UpdateStates::UpdateState;
using Status = TestContentServer::Status;
using Fault = LensSimulator::Fault;
// Fault has to be a metatype because the data-driven test below stores one in each row of its
// table through addColumn<Fault> and reads it back with QFETCH.
Q_DECLARE_METATYPE(Fault)

namespace {

// The same pass phrase goes to FirmwarePacker here and to the application through the environment
// in initTestCase(). The two must agree, or the application could not open the packed file.
const QString PASS_PHRASE = QStringLiteral("QuietHarborLanternsXY");
// Used twice as well: the firmware is packed with it, and infoFile() hands it to the application
// as DescriptionKey.
const QString KEY = QStringLiteral("00112233445566778899aabbccddeeff00112233445566778899AABBCCDDEEFF");

// Byte i is i * 3 + seed, cut to eight bits: seed 1 gives 1, 4, 7 and so on. Images made with
// seeds 1 and 2 differ at every offset, so a mix-up between them cannot go unnoticed.
QByteArray data(int size, int seed)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 3 + seed);
    return bytes;
}

QByteArray infoFile(const QString &firmwareFileName)
{
    return QStringLiteral("<?xml version=\"1.0\"?><Info><Version>02.00</Version>"
                          "<DescriptionKey>%1</DescriptionKey><FirmwareFileName>%2</FirmwareFileName></Info>")
        .arg(KEY, firmwareFileName)
        .toUtf8();
}

} // namespace

// Each test runs against its own simulated lens and application model, made in init() and dropped
// in cleanup(), while one content server lives for the whole class. A test first says what the
// server serves, then connects the lens, then waits for messages and answers them. What was
// requested and what the lens received is checked afterwards.
class TestSafeMode : public QObject
{
    Q_OBJECT
private:
    TestContentServer server;
    std::unique_ptr<SimulatedLink> link;
    std::unique_ptr<AppViewModel> app;

    QString shownMessage() const { return MessagePanel::shown(*app->message()); }
    bool waitForMessage(const QString &key, int timeoutMs = 5000)
    {
        return MessagePanel::waitFor(*app->message(), key, timeoutMs);
    }
    // The block must be in the simulated lens before the connect starts, because the application
    // reads it while connecting.
    void connectLens(const QByteArray &basicInfo)
    {
        link->lens().setBasicInfo(basicInfo);
        app->connectLens(true);
    }
    // State and safe mode are polled separately, since the state may change before safe mode is
    // left. The port is checked last, once both have settled. A failing QVERIFY here returns only
    // from this helper; the calling test carries on with its next line.
    void expectResetToConnectionPage()
    {
        QVERIFY(QTest::qWaitFor([&] { return app->connect_state() == ConnectState::NOT_CONNECT; }, 2000));
        QCOMPARE(app->selected_menu(), MenuId::CONNECT);
        QVERIFY(app->show_menu());
        QVERIFY(QTest::qWaitFor([&] { return !app->is_safemode(); }, 1000));
        QVERIFY(!LensLink::usbSerialInterface().isOpen());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server.start());
        qputenv("VARNELO_FIRMWARE_PASSPHRASE", PASS_PHRASE.toUtf8());
    }
    void init()
    {
        // Set again for each test because firmwareDownloadWithoutAResponse() points the variable
        // at a closed address. clear() does the same job for the files an earlier test served and
        // the paths it requested.
        qputenv("VARNELO_CONTENT_SERVER", server.address().toUtf8());
        server.clear();
        link = std::make_unique<SimulatedLink>();
        // This status travels in the connect reply, so it has to be set before a test connects.
        // With it the application is expected to enter safe mode.
        link->lens().setConnectStatus(3);
        app = std::make_unique<AppViewModel>();
    }
    void cleanup()
    {
        // The application goes first, so that it is torn down while the simulated lens and its pty
        // still exist.
        app.reset();
        link.reset();
    }

    void onlyTheSystemImageIsSentAfterTheUserAgrees()
    {
        const QByteArray system = data(3000, 1);
        // The image for device 1 comes first in the package and the system image second. Sending
        // just the first image, or both of them, would therefore fail the checks at the end.
        const auto file = FirmwarePacker::pack({FirmwareImage{1, 0, 0x0200, data(2048, 2), {}, {}},
                                                FirmwareImage{0, 0, 0x0200, system, {}, {}}},
                                               KEY, PASS_PHRASE);
        QVERIFY(file);
        // Mount 1 turns the name VL50 into VL50RF.xml. The firmware path below then comes from the
        // file name inside that information file.
        server.serve("/varnelo/lens/VL50RF.xml", Status::Ok, infoFile("VL50_200.bin"));
        server.serve("/varnelo/lens/VL50_200.bin", Status::Ok, *file);
        connectLens(BasicInfoBlockBuilder().modelName("VL50").mount(1).firmwareType(0x02).build());

        QVERIFY(waitForMessage("Common_UpdateConfirm"));
        // While the question is open the lens does not count as connected yet: the menu stays
        // hidden and the connection page stays selected.
        QVERIFY(!app->show_menu());
        QCOMPARE(app->connect_state(), ConnectState::CONNECTING);
        QCOMPARE(app->selected_menu(), MenuId::CONNECT);
        app->message()->answerOk();
        QVERIFY(QTest::qWaitFor([&] { return app->download_state() == UpdateState::Complete; }, 10000));
        QCOMPARE(app->connect_state(), ConnectState::CONNECT_COMPLETE);
        QCOMPARE(app->selected_menu(), MenuId::FIRMWARE_INFO);
        const auto images = link->lens().firmwareImages();
        QCOMPARE(images.size(), 1);
        QCOMPARE(int(images[0].device), 0);
        QCOMPARE(int(images[0].area), 0); // never area 2 in safe mode, whatever the firmware type
        // Only the first 3000 bytes are compared, so anything the lens holds after the image does
        // not affect the result.
        QCOMPARE(images[0].data.left(system.size()), system);
        QVERIFY(!LensLink::usbSerialInterface().isOpen());
    }

    // A server error leads to the network error, unlike the missing file in the next test, which
    // still reaches the update question.
    void informationFileNotFetched()
    {
        server.serve("/varnelo/lens/VL50SE.xml", Status::InternalServerError, QByteArray());
        connectLens(BasicInfoBlockBuilder().modelName("VL50").build());
        QVERIFY(waitForMessage("Common_NetworkError"));
        app->message()->answerOk();
        expectResetToConnectionPage();
    }

    void noInformationFileEndsInAnUpdateError()
    {
        // A 404 counts as read: nothing names a firmware file, so the update cannot start.
        connectLens(BasicInfoBlockBuilder().modelName("VL50").build());
        QVERIFY(waitForMessage("Common_UpdateConfirm"));
        app->message()->answerOk();
        QVERIFY(waitForMessage("Firmware_UpdateError"));
        QVERIFY(app->show_menu());
        // This is the second OK: the first accepted the update, this one dismisses its error. Only
        // after it are the connection page, the idle download state and zero progress expected.
        app->message()->answerOk();
        expectResetToConnectionPage();
        QCOMPARE(app->download_state(), UpdateState::Idle);
        QCOMPARE(app->download_progress(), 0.0f);
        QVERIFY(link->lens().firmwareImages().isEmpty());
    }

    // The basic-information read fails, or leaves too little to name the lens: the read error is
    // shown while the link is still connecting, and its OK leaves safe mode with the port closed.
    // Nothing is fetched and nothing is sent.
    void basicInformationThatCannotBeUsed_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("refused") << Fault::of(Fault::Kind::Refuse, 0x81) << "Home_LensSettingLoadError";
        QTest::newRow("camera connection status")
            << Fault::of(Fault::Kind::Refuse, 0x83) << "Connect_CameraConnectionStatusError";
        QTest::newRow("unanswered") << Fault::of(Fault::Kind::Silent) << "Home_LensSettingLoadError";
        Fault shortPayload = Fault::of(Fault::Kind::ShortData);
        shortPayload.length = 5 + 23; // the status header and 23 bytes: the name field ends at 24
        QTest::newRow("23 bytes") << shortPayload << "Home_LensSettingLoadError";
    }
    void basicInformationThatCannotBeUsed()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, message);
        // Faults apply to the replies in the order they were added. This first entry takes up the
        // connect reply without spoiling it, so that the fault under test lands on the
        // basic-information read.
        Fault ordinary;
        ordinary.kind = Fault::Kind::Late;
        link->lens().addFault(ordinary); // the connect reply: status 3
        link->lens().addFault(fault);
        connectLens(BasicInfoBlockBuilder().modelName("ABCDEFGH").build());

        QVERIFY(waitForMessage(message));
        QVERIFY(app->is_safemode());
        QCOMPARE(app->connect_state(), ConnectState::CONNECTING);
        QVERIFY(LensLink::usbSerialInterface().isOpen());
        app->message()->answerOk();
        expectResetToConnectionPage();
        // Only paths below the lens directory are ruled out; a request for something else would
        // not fail the test.
        for (const QString &path : server.requestedPaths())
            QVERIFY2(!path.startsWith("/varnelo/lens/"), qPrintable(path));
        QCOMPARE(link->lens().receivedFrames().size(), 2); // the connect command and the read
    }

    // The firmware file's server is gone by the time the user agrees: the download gets no
    // response at all. The end of the update closed the port; the OK leaves the connected state.
    void firmwareDownloadWithoutAResponse()
    {
        server.serve("/varnelo/lens/VL50SE.xml", Status::Ok, infoFile("VL50_200.bin"));
        connectLens(BasicInfoBlockBuilder().modelName("VL50").build());
        QVERIFY(waitForMessage("Common_UpdateConfirm"));
        // Switched only once the question is showing. By then the information file has come from
        // the live server, so the closed address affects the firmware download alone.
        qputenv("VARNELO_CONTENT_SERVER", server.closedAddress().toUtf8());
        app->message()->answerOk();

        QVERIFY(waitForMessage("Firmware_DownLoadError"));
        QCOMPARE(app->download_state(), UpdateState::NetworkError);
        QVERIFY(app->show_menu());
        QCOMPARE(app->connect_state(), ConnectState::CONNECT_COMPLETE);
        QCOMPARE(app->selected_menu(), MenuId::FIRMWARE_INFO);
        QVERIFY(!LensLink::usbSerialInterface().isOpen());
        app->message()->answerOk();
        expectResetToConnectionPage();
        QCOMPARE(app->download_state(), UpdateState::Idle);
        QCOMPARE(app->download_progress(), 0.0f);
        QVERIFY(link->lens().firmwareImages().isEmpty());
    }

    // The file name is the model name followed by a mount suffix: 2 gives Z and 3 gives X, while
    // 0, 4 and 255 give SE. An empty name leaves the suffix alone, and eight characters are kept
    // in full.
    void informationFileAddressFromTheRawBlock_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("mount");
        QTest::addColumn<QString>("path");
        QTest::newRow("empty name") << QByteArray() << 0 << "/varnelo/lens/SE.xml";
        QTest::newRow("eight characters") << QByteArray("ABCDEFGH") << 2 << "/varnelo/lens/ABCDEFGHZ.xml";
        QTest::newRow("Fuji X") << QByteArray("VL23") << 3 << "/varnelo/lens/VL23X.xml";
        QTest::newRow("mount 4") << QByteArray("VL23") << 4 << "/varnelo/lens/VL23SE.xml";
        QTest::newRow("mount 255") << QByteArray("VL23") << 255 << "/varnelo/lens/VL23SE.xml";
    }
    // Nothing is served, so the information file is answered with 404, which still leads to the
    // question. Once that is shown the request has been made, and the list of paths can be checked
    // without a further wait.
    void informationFileAddressFromTheRawBlock()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, mount);
        QFETCH(QString, path);
        connectLens(BasicInfoBlockBuilder().modelName(name).mount(quint8(mount)).build());
        QVERIFY(waitForMessage("Common_UpdateConfirm"));
        QVERIFY(server.requestedPaths().contains(path));
        QVERIFY(app->is_safemode());
    }
};

QTEST_MAIN(TestSafeMode)
#include "tst_safemode.moc"
