// Firmware updates end to end: a real HTTP server on 127.0.0.1 serves a firmware file made by the
// packer, and the simulated lens's loader over a pty receives the images.
#include "ContentServer.h"
#include "DiagnosticCapture.h"
#include "FirmwarePacker.h"
#include "FirmwareUpdateModel.h"
#include "LensClient.h"
#include "LensLink.h"
#include "SimulatedLink.h"

#include "TestContentServer.h"
#include <QHttpServerResponder>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QMutex>
#include <atomic>
#include <termios.h>
#include <memory>
#include <thread>

using UpdateState = UpdateStates::UpdateState;

// Runs whole firmware updates: images are packed under a test key, put on a local HTTP server,
// downloaded and decoded by FirmwareUpdateModel, and sent block by block to the simulated lens's
// loader. The outcome is seen from three sides that have to agree: the images and commands the
// lens received, the values published to a RecordingOwner, and the calls of the progress callback
// kept in Reports. runUpdate starts an update and waits for its end, and verifyEnd then checks
// what is common to success and failure. The link has to be connected before the update starts,
// which init does for each test.
Q_DECLARE_METATYPE(QList<FirmwareImage>)
Q_DECLARE_METATYPE(UpdateMode)

namespace {

using Status = QHttpServerResponder::StatusCode;

// Made-up values: the real ones belong to the installation.
const QString PASS_PHRASE = QStringLiteral("QuietHarborMapleTrail");
const QString KEY_STRING =
    QStringLiteral("6D3B7A652A2C70BEA0EEFAB7EE43E37A1D7332A6CF461088FCB95D8C9FCD015B");
// Packs a well-formed file that holds no image for KEY_STRING.
const QString OTHER_KEY_STRING =
    QStringLiteral("00112233445566778899AABBCCDDEEFF00112233445566778899AABBCCDDEEFF");
// Has to stay the last segment of FILE_PATH: the model is given an address built from this name,
// while the server answers under that path.
const QString FILE_NAME = QStringLiteral("FE8518_0201.bin");
const QString FILE_PATH = QStringLiteral("/varnelo/lens/FE8518_0201.bin");
// The data bytes of one loader block. Images are filled up to a multiple of it, and progress and
// sendedSize() count in it.
constexpr int BLOCK = 1024;
// A bound for an update that never ends, not a time that one is expected to take.
constexpr int END_WAIT_MS = 30000;

// The term i / 251 keeps blocks apart: i * 31 alone repeats every 256 bytes, so all blocks of 1024
// would be equal and a swapped or repeated one would pass. With seed 1, block 0 starts with 97,
// block 1 with 97 + 1024 / 251 = 101 and block 2 with 105. The seed does the same for whole
// images.
QByteArray pattern(int size, int seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 31 + seed * 97 + i / 251) & 0xFF);
    return bytes;
}

// Leaves crcOverride alone; the one test that wants a wrong checksum sets it afterwards.
FirmwareImage image(quint8 device, quint8 area, int size, int seed)
{
    FirmwareImage result;
    result.device = device;
    result.area = area;
    result.data = pattern(size, seed);
    return result;
}

QByteArray pack(const QList<FirmwareImage> &images, const QString &keyString = KEY_STRING)
{
    const std::optional<QByteArray> file = FirmwarePacker::pack(images, keyString, PASS_PHRASE);
    // Ends the whole program, since no test that needs a file could mean anything after this.
    if (!file)
        qFatal("the test key does not pack");
    return *file;
}

// What the loader holds after a whole image: its data filled up with zeros to whole blocks.
QByteArray asReceived(const QByteArray &data)
{
    // Rounds up: 1500 bytes give (1500 + 1023) / 1024 = 2 blocks and 548 zeros, 2048 bytes give 2
    // blocks and no zeros, and an empty image stays empty.
    const qsizetype blocks = (data.size() + BLOCK - 1) / BLOCK;
    return data + QByteArray(blocks * BLOCK - data.size(), '\0');
}

// Function number and data of every frame the lens received.
QList<QByteArray> commands(const LensSimulator &lens)
{
    QList<QByteArray> result;
    // Cuts the 6 bytes before the function number and the 3 after the data, 9 in all: a 12-byte
    // frame leaves the function number and 2 bytes of data.
    for (const QByteArray &frame : lens.receivedFrames())
        result.append(frame.mid(6, frame.size() - 9));
    return result;
}

// The command that begins an image: the function number 0xFD, then the device and the area it goes
// to.
QByteArray updateCommand(quint8 device, quint8 area)
{
    return QByteArray::fromHex("FD") + char(device) + char(area);
}

// The application model's side: every value published, and whether all came on the GUI thread.
class RecordingOwner final : public FirmwareUpdateOwner
{
public:
    QList<float> progress;
    QList<UpdateState> states;
    // Combined with &= on each call, so a single call on another thread leaves it false for good.
    bool onGuiThread = true;

    void setDownloadProgress(float value) override
    {
        check();
        progress.append(value);
    }
    // Answers with what the model set last, as a real owner would, so the model can rely on the
    // state it has published.
    UpdateState downloadState() const override { return state; }
    void setDownloadState(UpdateState value) override
    {
        check();
        state = value;
        states.append(value);
    }

private:
    // The thread of the application object, which is the one running the tests.
    void check() { onGuiThread &= QThread::currentThread() == qApp->thread(); }

    UpdateState state = UpdateState::Idle;
};

using Report = std::pair<float, UpdateState>;

// The calls of one update's progress callback.
struct Reports
{
    QList<Report> calls;
    bool onGuiThread = true;

    // The callback holds a pointer to this object, so the object has to outlive the model that
    // keeps the callback. The test class sees to that: reports is a member, and init assigns to it
    // in place once cleanup has destroyed the old model.
    FirmwareUpdateModel::ProgressCallback callback()
    {
        return [this](float progress, UpdateState state) {
            onGuiThread &= QThread::currentThread() == qApp->thread();
            calls.append({progress, state});
        };
    }
    // The first call reports Start, and so does each block, so any other state is the end. The
    // size is tested first because last() must not be called on an empty list.
    bool ended() const { return calls.size() > 1 && calls.last().second != UpdateState::Start; }
    // The reports between the start and the end: one per acknowledged block.
    QList<Report> blocks() const { return calls.mid(1, calls.size() - 2); }
};

} // namespace

class TestFirmwareUpdateModel : public QObject
{
    Q_OBJECT

    TestContentServer server;
    QString silentAddress;
    QString closedAddress;

    // Atomic because the provider given to LensClient may be asked on another thread than the one
    // on which the tests set it.
    std::atomic<quint8> firmwareType{0};
    std::unique_ptr<SimulatedLink> link;
    // The model holds a reference to the owner, so the owner is declared first and destroyed last,
    // in cleanup as well.
    std::unique_ptr<RecordingOwner> owner;
    std::unique_ptr<FirmwareUpdateModel> model;
    Reports reports;

    UsbSerialInterface &usb() { return LensLink::usbSerialInterface(); }

    void serveFirmware(Status status, const QByteArray &body)
    {
        server.serve(FILE_PATH, status, body);
    }

    // Starts an update and waits for its end; false when it never ends.
    bool runUpdate(UpdateMode mode, const QString &address = ContentServer::firmwareAddress(FILE_NAME))
    {
        model->startUpdate(mode, address, KEY_STRING, reports.callback());
        // Waits with the event loop running, since the model publishes its values on this thread.
        const bool ended = QTest::qWaitFor([this] { return reports.ended(); }, END_WAIT_MS);
        QCoreApplication::processEvents(); // anything published after the end would show now
        return ended;
    }

    // Every end: the final state published once, the link out of firmware mode, the port closed.
    void verifyEnd(UpdateState expected, const DiagnosticCapture &log)
    {
        // Needs an update that has ended: first() and last() must not meet an empty list. A failed
        // comparison returns from this helper only, so the calling test goes on with its own
        // checks, already marked as failed.
        QCOMPARE(reports.calls.first(), Report(0.0f, UpdateState::Start));
        QCOMPARE(reports.calls.last(), Report(1.0f, expected));
        // The callback repeats Start with each block, but the owner gets it once.
        QCOMPARE(owner->states, QList<UpdateState>({UpdateState::Start, expected}));
        QCOMPARE(owner->progress.first(), 0.0f);
        // The owner's progress goes back to 0 at the end, where the callback reports 1.0, on
        // failure as on success.
        QCOMPARE(owner->progress.last(), 0.0f);
        // Each report comes with one published progress value: for 8 blocks, 10 of each, counting
        // the start and the end.
        QCOMPARE(owner->progress.size(), reports.calls.size());
        QVERIFY(owner->onGuiThread);
        QVERIFY(reports.onGuiThread);
        QVERIFY(!usb().firmwareUpdating());
        QVERIFY(!usb().isOpen());
        QVERIFY(log.contains("Port Close"));
    }

private slots:
    void initTestCase()
    {
        // The server has to be running before its address can be handed to the application through
        // the environment.
        QVERIFY(server.start());
        qputenv("VARNELO_CONTENT_SERVER", server.address().toUtf8());
        qputenv("VARNELO_FIRMWARE_PASSPHRASE", PASS_PHRASE.toUtf8());
        silentAddress = server.silentAddress() + FILE_PATH;
        closedAddress = server.closedAddress() + FILE_PATH;

        // Captures this, which holds for the whole run because Qt Test uses one object for all the
        // tests.
        LensClient::setFirmwareTypeProvider([this] { return firmwareType.load(); });
    }

    void init()
    {
        server.clear();
        // Back to a lens that does not include the system; sendsImagesInOrder changes it for some
        // rows.
        firmwareType = 0;
        reports = Reports();
        link = std::make_unique<SimulatedLink>();
        // Opens the link without sending a frame: the commands the tests expect begin with the
        // update command, and a refused file leaves the list of received frames empty.
        QVERIFY(LensClient::connect([] {}));
        owner = std::make_unique<RecordingOwner>();
        model = std::make_unique<FirmwareUpdateModel>(*owner);
    }

    void cleanup()
    {
        // The hook of everyRateChangeWaitsForTheBytesBeforeIt lives in the shared interface and
        // would otherwise answer for the tests that follow.
        usb().setOutputQueue({});
        // The model goes before the owner it refers to, and both before the lens.
        model.reset();
        owner.reset();
        link.reset();
    }

    // Which images reach the lens, in which order, and where.
    void sendsImagesInOrder_data()
    {
        QTest::addColumn<UpdateMode>("mode");
        QTest::addColumn<bool>("includesSystem");
        QTest::addColumn<QList<FirmwareImage>>("images");
        QTest::addColumn<QList<int>>("order"); // indices into images
        QTest::addColumn<QList<int>>("areas"); // where each of them arrives

        const UpdateMode normal = UpdateMode::NORMAL;
        const UpdateMode safe = UpdateMode::SAFEMODE;
        // In normal mode the image for (0,0) is held back until the others are through, wherever
        // it stands in the file.
        QTest::newRow("normal: (1,0) (0,0) (2,0)")
            << normal << false << QList{image(1, 0, 3000, 1), image(0, 0, 2048, 2), image(2, 0, 1500, 3)}
            << QList{0, 2, 1} << QList{0, 0, 0};
        // Only the first (0,0) is held back; the second keeps its place among the others.
        QTest::newRow("normal: the first of two (0,0) goes last")
            << normal << false << QList{image(0, 0, 1024, 1), image(1, 0, 100, 2), image(0, 0, 2500, 3)}
            << QList{1, 2, 0} << QList{0, 0, 0};
        QTest::newRow("normal: a single (0,0)") << normal << false << QList{image(0, 0, 4096, 1)}
                                                << QList{0} << QList{0};
        QTest::newRow("normal: a single other image") << normal << false << QList{image(3, 1, 1000, 1)}
                                                      << QList{0} << QList{1};
        QTest::newRow("normal: no image for (0,0)")
            << normal << false << QList{image(2, 1, 700, 1), image(1, 0, 2100, 2)} << QList{0, 1}
            << QList{1, 0};
        // Without data there is still an update command and the leading block of zeros, so this
        // image counts as one block and the 10-byte one as two.
        QTest::newRow("normal: an image of 0 bytes") << normal << false
                                                     << QList{image(2, 0, 0, 1), image(1, 0, 10, 2)}
                                                     << QList{0, 1} << QList{0, 0};
        QTest::newRow("normal: 1500 bytes, the last block filled with zeros")
            << normal << false << QList{image(1, 0, 1500, 1)} << QList{0} << QList{0};
        // Safe mode leaves out images for other devices even though the file holds them.
        QTest::newRow("safe mode: only (0,0)") << safe << false
                                               << QList{image(1, 0, 2000, 1), image(0, 0, 3000, 2)}
                                               << QList{1} << QList{0};
        QTest::newRow("safe mode: the first (0,0)")
            << safe << false << QList{image(0, 0, 1200, 1), image(1, 0, 2000, 2), image(0, 0, 3000, 3)}
            << QList{0} << QList{0};
        // The area changes on the way, from 0 in the file to 2 on the lens, which is why the areas
        // are a column of their own.
        QTest::newRow("system-including lens: (0,0) restarts the lens and goes to area 2")
            << normal << true << QList{image(0, 0, 3000, 1), image(1, 0, 2000, 2)} << QList{1, 0}
            << QList{0, 2};
        // The same kind of lens, but safe mode keeps area 0 and so avoids the restart.
        QTest::newRow("system-including lens in safe mode: area 0, no restart")
            << safe << true << QList{image(1, 0, 2000, 1), image(0, 0, 3000, 2)} << QList{1} << QList{0};
    }
    void sendsImagesInOrder()
    {
        QFETCH(UpdateMode, mode);
        QFETCH(bool, includesSystem);
        QFETCH(QList<FirmwareImage>, images);
        QFETCH(QList<int>, order);
        QFETCH(QList<int>, areas);
        firmwareType = includesSystem ? LensClient::FM_INCLUDE_OS : 0;
        // The model and the simulator have to agree: one expects a restart after the command for
        // area 2, the other carries it out.
        link->lens().setRestartsOnSystemUpdate(includesSystem);
        serveFirmware(Status::Ok, pack(images));

        DiagnosticCapture log;
        QVERIFY(runUpdate(mode));
        verifyEnd(UpdateState::Complete, log);

        const auto received = link->lens().firmwareImages();
        QCOMPARE(received.size(), order.size());
        QList<QByteArray> expectedCommands;
        int blocks = 0;
        for (int i = 0; i < order.size(); ++i) {
            const FirmwareImage &sent = images[order[i]];
            QCOMPARE(received[i].device, sent.device);
            QCOMPARE(int(received[i].area), areas[i]);
            // Each transfer opens with a block of zeros before the image's own data.
            QCOMPARE(received[i].zeroBlock, QByteArray(BLOCK, '\0'));
            QCOMPARE(received[i].data, asReceived(sent.data));
            QCOMPARE(received[i].badBlocks, 0);
            QVERIFY(received[i].finished);
            // The block numbers include that leading block, so an image of 3000 bytes adds 1 + 3 =
            // 4.
            blocks += received[i].blockNumbers.size();
            expectedCommands << updateCommand(sent.device, quint8(areas[i]));
            // For the first system-including row the list becomes FD 01 00, FD 00 02, F8 00, FD 00
            // 02.
            if (areas[i] == 2) // the lens restarted: connect, then the same command again
                expectedCommands << QByteArray::fromHex("F800") << updateCommand(sent.device, 2);
        }
        QCOMPARE(commands(link->lens()), expectedCommands);
        // Every command at 19200 baud, the next image's update command too; every block at 3,000,000.
        QCOMPARE(link->lens().receivedFrameRates(), QList<qint32>(expectedCommands.size(), 19200));
        for (const auto &arrived : received)
            QCOMPARE(arrived.blockRates, QList<qint32>(arrived.blockNumbers.size(), 3000000));

        // One report per block, rising to exactly 1.0 with the last one.
        const QList<Report> perBlock = reports.blocks();
        // Counted over all images together: the progress runs once from 0 to 1 for the whole
        // update and does not start again with the next image.
        QCOMPARE(perBlock.size(), blocks);
        for (int i = 0; i < perBlock.size(); ++i) {
            QCOMPARE(perBlock[i].second, UpdateState::Start);
            if (i > 0)
                QVERIFY(perBlock[i].first > perBlock[i - 1].first);
        }
        QCOMPARE(perBlock.last().first, 1.0f);
        // Bytes sent, not bytes of firmware: the leading blocks and the filling are counted too.
        QCOMPARE(model->sendedSize(), blocks * BLOCK);
    }

    // Each answer's line comes before the line of the write it starts, though both go out together.
    void linesOfATransferInOrder()
    {
        // 1500 bytes make three blocks on the wire: the leading zeros, 1024 bytes, and the
        // remaining 476 filled up.
        serveFirmware(Status::Ok, pack({image(1, 0, 1500, 1)}));
        DiagnosticCapture log;
        QVERIFY(runUpdate(UpdateMode::NORMAL));
        QStringList steps;
        // Keeps just the steps of the transfer. Commands and blocks are known by their first byte,
        // since more bytes follow; an EOT is a single byte, so its line is compared whole.
        for (const QString &line : log.lines()) {
            if (line.startsWith("Send Command : 0F "))
                steps << "command";
            else if (line.startsWith("Send Command : 02 "))
                steps << "block";
            else if (line == "Send Command : 04 ")
                steps << "EOT";
            else if (line.startsWith("receive "))
                steps << line;
        }
        // The refusal of the first EOT belongs to a good transfer: it is sent again, and the
        // second has to be acknowledged.
        QCOMPARE(steps, QStringList({"command", "receive 'C'", "block", "receive ack", "block", "receive ack",
                                     "block", "receive ack", "EOT", "receive nac", "EOT", "receive ack"}));
    }

    // Two images of 4096 and 2048 bytes; started from another thread.
    void publishesTheProgressOfEveryBlock()
    {
        serveFirmware(Status::Ok, pack({image(1, 0, 4096, 1), image(2, 0, 2048, 2)}));
        QList<int> offsets;
        QList<int> sizes;
        bool onGuiThread = true;
        connect(model.get(), &FirmwareUpdateModel::blockOffsetChanged, this, [&] {
            onGuiThread &= QThread::currentThread() == qApp->thread();
            offsets << model->blockOffset();
        });
        connect(model.get(), &FirmwareUpdateModel::sendedSizeChanged, this, [&] {
            onGuiThread &= QThread::currentThread() == qApp->thread();
            sizes << model->sendedSize();
        });

        DiagnosticCapture log;
        // The starting thread has ended before the wait begins, so the update cannot depend on
        // that thread or on an event loop there.
        std::thread([this] {
            model->startUpdate(UpdateMode::NORMAL, ContentServer::firmwareAddress(FILE_NAME), KEY_STRING,
                               reports.callback());
        }).join();
        QVERIFY(QTest::qWaitFor([this] { return reports.ended(); }, END_WAIT_MS));
        QCoreApplication::processEvents();
        verifyEnd(UpdateState::Complete, log);

        const auto S = UpdateState::Start;
        // 4096 bytes make 1 + 4 blocks and 2048 bytes 1 + 2, so each of the 8 blocks adds 1/8.
        // Eighths are exact in binary, which lets the floats be compared as equal.
        QCOMPARE(reports.calls, QList<Report>({{0.0f, S}, {0.125f, S}, {0.25f, S}, {0.375f, S},
                                               {0.5f, S}, {0.625f, S}, {0.75f, S}, {0.875f, S},
                                               {1.0f, S}, {1.0f, UpdateState::Complete}}));
        QCOMPARE(owner->progress,
                 QList<float>({0.0f, 0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f, 1.0f, 0.0f}));
        // The offset counts within one image: five blocks up to 5120, back to 0, then three for
        // the second image.
        QCOMPARE(offsets, QList<int>({1024, 2048, 3072, 4096, 5120, 0, 1024, 2048, 3072}));
        // The sent size runs on across the images, to 8 * 1024 = 8192.
        QCOMPARE(sizes, QList<int>({1024, 2048, 3072, 4096, 5120, 6144, 7168, 8192}));
        QVERIFY(onGuiThread);

        // The callback stays reachable for the owner's reset after the end.
        model->progressChanged()(0.0f, UpdateState::Idle);
        QCOMPARE(reports.calls.last(), Report(0.0f, UpdateState::Idle));
    }

    // Failures before anything reaches the lens.
    void sendsNothingWhenTheFileIsRefused_data()
    {
        QTest::addColumn<QString>("where"); // "server", "silent", "closed" or "elsewhere"
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<UpdateMode>("mode");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<UpdateState>("expected");
        QTest::addColumn<QString>("line"); // printed on the way, when not empty

        const UpdateMode normal = UpdateMode::NORMAL;
        // Shared by the rows that spoil a good file or its delivery, so that a refusal there comes
        // from the one thing the row changes.
        const QByteArray good = pack({image(1, 0, 3000, 1), image(0, 0, 2000, 2)});
        FirmwareImage badCrc = image(0, 0, 2000, 2);
        // Replaces the checksum the packer would have written, while lengths and data stay right.
        badCrc.crcOverride = 0x1234;
        const auto error = UpdateState::Error;

        QTest::newRow("404") << "server" << FILE_NAME << normal << 404 << QByteArray("gone") << error
                             << "";
        // The status decides before the content does: the same body with 200 would be sent to the
        // lens.
        QTest::newRow("500 with a good file") << "server" << FILE_NAME << normal << 500 << good << error
                                              << "";
        QTest::newRow("200 without data") << "server" << FILE_NAME << normal << 200 << QByteArray()
                                          << error << "";
        // NetworkError is for a server that cannot be reached or does not answer; one that answers
        // with something unusable gives Error.
        QTest::newRow("no server listening") << "closed" << FILE_NAME << normal << 0 << QByteArray()
                                             << UpdateState::NetworkError << "";
        QTest::newRow("a server that never answers") << "silent" << FILE_NAME << normal << 0 << QByteArray()
                                                     << UpdateState::NetworkError << "";
        // The first image is good, yet nothing is sent: the file is decoded to its end before the
        // first command.
        QTest::newRow("a crc error in the second image")
            << "server" << FILE_NAME << normal << 200 << pack({image(1, 0, 3000, 1), badCrc}) << error
            << "Decode: Error crc check";
        // The ten bytes are read as the start of another image, whose header is then too short.
        QTest::newRow("bytes after the last image")
            << "server" << FILE_NAME << normal << 200 << good + QByteArray(10, 'x') << error
            << "Decode: Error header section length";
        QTest::newRow("cut inside the last image")
            << "server" << FILE_NAME << normal << 200 << good.left(good.size() - 100) << error
            << "Decode: Error data section length";
        QTest::newRow("no image under the lens's key")
            << "server" << FILE_NAME << normal << 200 << pack({image(1, 0, 3000, 1)}, OTHER_KEY_STRING)
            << error << "Decode: Error FW Count";
        // The image for (0,1) does not stand in: the area has to match as well as the device.
        QTest::newRow("safe mode without an image for (0,0)")
            << "server" << FILE_NAME << UpdateMode::SAFEMODE << 200
            << pack({image(1, 0, 3000, 1), image(0, 1, 100, 2)}) << error << "";
        // The slash appears encoded in the printed line, so the name stays one segment and cannot
        // lead out of the directory.
        QTest::newRow("a file name that is no single path segment")
            << "server" << "../" + FILE_NAME << normal << 200 << good << error
            << "refused file name: ..%2FFE8518_0201.bin";
        // An address from a range reserved for documentation, where no server answers. It is
        // refused before any connection, hence Error and not NetworkError.
        QTest::newRow("plain http to another host")
            << "elsewhere" << FILE_NAME << normal << 200 << good << error
            << "refused server address: http://192.0.2.1" + FILE_PATH;
    }
    void sendsNothingWhenTheFileIsRefused()
    {
        QFETCH(QString, where);
        QFETCH(QString, fileName);
        QFETCH(UpdateMode, mode);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(UpdateState, expected);
        QFETCH(QString, line);
        // Also done for the rows that go to another address, where the body is never fetched.
        serveFirmware(Status(status), body);

        DiagnosticCapture log;
        QString address = ContentServer::firmwareAddress(fileName);
        if (where == "silent") {
            // Short, for a short test: it is only ever raced by a server that stays silent, never
            // by a slow one.
            model->setTransferTimeout(std::chrono::milliseconds(300));
            address = silentAddress;
        }
        else if (where == "closed")
            address = closedAddress;
        else if (where == "elsewhere")
            address = "http://192.0.2.1/varnelo/lens/" + fileName;
        QVERIFY(runUpdate(mode, address));
        verifyEnd(expected, log);
        // The start and the end, with no block between them.
        QCOMPARE(reports.calls.size(), 2);
        QVERIFY(link->lens().receivedFrames().isEmpty());
        if (!line.isEmpty())
            QVERIFY2(log.contains(line), qPrintable(log.lines().join('\n')));
    }

    // Every change of rate waits until the bytes before it have left the port: the update command
    // at 19200 baud, before the switch to 3,000,000, and each image's last EOT at 3,000,000, before
    // the return to 19200.
    void everyRateChangeWaitsForTheBytesBeforeIt()
    {
        // Shared with the link thread, which may still ask after a failed check.
        struct Asked
        {
            QMutex mutex;
            QList<qint32> rates;
        };
        const auto asked = std::make_shared<Asked>();
        // Stands in for the question of how many bytes are still waiting in the port. It notes the
        // rate set at that moment and answers 0, so the change goes ahead at once and is asked
        // about once.
        usb().setOutputQueue([asked](int descriptor) {
            termios settings{};
            ::tcgetattr(descriptor, &settings);
            QMutexLocker lock(&asked->mutex);
            // Two rates are told apart here: whatever is not 3,000,000 baud counts as the normal
            // one.
            asked->rates.append(::cfgetospeed(&settings) == B3000000 ? UsbSerialInterface::firmwareBaudRate
                                                                     : UsbSerialInterface::normalBaudRate);
            return 0;
        });
        serveFirmware(Status::Ok, pack({image(1, 0, 3000, 1), image(0, 0, 2000, 2)}));
        DiagnosticCapture log;
        QVERIFY(runUpdate(UpdateMode::NORMAL));
        verifyEnd(UpdateState::Complete, log);
        const qint32 normal = UsbSerialInterface::normalBaudRate;
        const qint32 fast = UsbSerialInterface::firmwareBaudRate;
        QMutexLocker lock(&asked->mutex);
        // Two questions per image: at the normal rate before switching up for the blocks, and at
        // the fast rate before switching back for the next command.
        QCOMPARE(asked->rates, QList<qint32>({normal, fast, normal, fast}));
    }

    // A server that sends a byte now and then never lets the time without data pass: the download
    // ends at its time limit instead, aborted as a silent server is.
    void aTricklingDownloadEndsAtItsTimeLimit()
    {
        // The limit for the whole download, apart from setTransferTimeout, which concerns the time
        // without data. Reaching it ends in Error, while the silent server of the earlier test
        // ends in NetworkError.
        model->setTimeLimit(std::chrono::milliseconds(1000));
        DiagnosticCapture log;
        QVERIFY(runUpdate(UpdateMode::NORMAL, server.tricklingAddress() + FILE_PATH));
        verifyEnd(UpdateState::Error, log);
        QCOMPARE(reports.calls.size(), 2);
        QVERIFY(link->lens().receivedFrames().isEmpty());
    }

    // Firmware comes over plain http from this machine only: a redirect to another host is not
    // followed, not even to a connection, and the update ends before anything reaches the lens.
    void aRedirectToAnotherHostIsNotFollowed()
    {
        // A second listener on an address other than loopback plays the other host, so a machine
        // without such an address cannot run this test.
        if (!server.startOutside())
            QSKIP("this machine has no address outside its loopback interface");
        server.redirect(FILE_PATH, server.outsideAddress() + FILE_PATH);

        DiagnosticCapture log;
        QVERIFY(runUpdate(UpdateMode::NORMAL));
        verifyEnd(UpdateState::Error, log);
        QVERIFY(link->lens().receivedFrames().isEmpty());
        // The Error alone would look the same if the other host had been asked and its answer
        // thrown away; this shows that it never was.
        QVERIFY(!server.outsideContacted());
    }

    // A download is cut off as soon as it is known to be too large; one at the limit is decoded.
    void refusesAnOversizedDownload_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("decoded");
        QTest::newRow("64 MiB") << FirmwareUpdateModel::MAX_FILE_SIZE << true;
        QTest::newRow("one byte more") << FirmwareUpdateModel::MAX_FILE_SIZE + 1 << false;
    }
    void refusesAnOversizedDownload()
    {
        QFETCH(qint64, size);
        QFETCH(bool, decoded);
        // Zeros are no firmware file, so both rows end in Error. What tells them apart is whether
        // the line with the data length, printed for a download that goes on to decoding, appears.
        serveFirmware(Status::Ok, QByteArray(size, '\0'));

        DiagnosticCapture log;
        QVERIFY(runUpdate(UpdateMode::NORMAL));
        // Lets go of the large body as soon as the update has ended.
        server.clear();
        verifyEnd(UpdateState::Error, log);
        QCOMPARE(log.contains(QString("data length = %1").arg(size)), decoded);
        // Looks for the line with any length, so a download cut short and decoded in part would be
        // caught too.
        QCOMPARE(log.linesStartingWith("data length = ").isEmpty(), !decoded);
        QVERIFY(link->lens().receivedFrames().isEmpty());
    }

    // A lens that fails a step: the image ends there and no later image is sent.
    void endsWithErrorWhenTheLensFailsAStep_data()
    {
        QTest::addColumn<QByteArray>("greeting");
        QTest::addColumn<QList<QByteArray>>("blockAnswers"); // for the first blocks; ACK after them
        QTest::addColumn<QByteArray>("secondEot");
        QTest::addColumn<int>("acknowledged");                // blocks counted as sent

        const QByteArray C("C"), ack("\x06"), nak("\x15"), can("\x18");
        // The empty answer stands for silence. The leading block and the first data block are
        // acknowledged, so two count as sent.
        QTest::newRow("the lens stops answering mid-image")
            << C << QList<QByteArray>{ack, ack, QByteArray()} << ack << 2;
        QTest::newRow("a block refused with CAN") << C << QList<QByteArray>{ack, can} << ack << 1;
        // Refused in place of the greeting, before any block.
        QTest::newRow("the loader refuses the transfer") << can << QList<QByteArray>{} << ack << 0;
        // All 1 + 3 blocks of the 3000-byte image got through, so the progress of a failed update
        // can include a whole image.
        QTest::newRow("the second EOT answered by NAK") << C << QList<QByteArray>{} << nak << 4;
    }
    void endsWithErrorWhenTheLensFailsAStep()
    {
        QFETCH(QByteArray, greeting);
        QFETCH(QList<QByteArray>, blockAnswers);
        QFETCH(QByteArray, secondEot);
        QFETCH(int, acknowledged);
        LensSimulator &lens = link->lens();
        lens.setLoaderGreeting(greeting);
        for (const QByteArray &answer : blockAnswers)
            lens.addBlockAnswer(answer);
        // The first EOT is refused as in a good transfer; only the answer to the second differs
        // between the rows.
        lens.setEotAnswers(QByteArray("\x15"), secondEot);
        serveFirmware(Status::Ok, pack({image(1, 0, 3000, 1), image(0, 0, 2000, 2)}));

        DiagnosticCapture log;
        QVERIFY(runUpdate(UpdateMode::NORMAL));
        verifyEnd(UpdateState::Error, log);
        // Only the first image was begun; it got its command and nothing more than it answered.
        QCOMPARE(commands(lens), QList<QByteArray>({updateCommand(1, 0)}));
        // The image for (0,0) must not follow a failed one.
        QCOMPARE(lens.firmwareImages().size(), 1);
        QCOMPARE(reports.blocks().size(), acknowledged);
        for (const Report &report : reports.blocks())
            QCOMPARE(report.second, UpdateState::Start);
        // Only acknowledged blocks count: in the first row the third block was sent too, but the
        // size stays at 2 * 1024 = 2048.
        QCOMPARE(model->sendedSize(), acknowledged * BLOCK);
    }
};

QTEST_GUILESS_MAIN(TestFirmwareUpdateModel)
#include "tst_firmwareupdatemodel.moc"
