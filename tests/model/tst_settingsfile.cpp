// Settings file export and import, and the return to the lens's defaults, end to end against the
// simulated lens over a pty, with real files in a temporary folder.
#include "AppViewModel.h"
#include "MessagePanel.h"
#include "BasicInfoBlockBuilder.h"
#include "Crc.h"
#include "FilePanels.h"
#include "LensLink.h"
#include "SettingsFile.h"
#include "SettingsImageBuilder.h"
#include "SimulatedLink.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

using ConnectStates::ConnectState;
using Fault = LensSimulator::Fault;
using MenuIds::MenuId;
// The data tables carry faults as columns, and QTest passes column values through Qt's meta-type
// system. The macro specialises a Qt template, so it has to stand outside any namespace.
Q_DECLARE_METATYPE(Fault::Kind)
Q_DECLARE_METATYPE(Fault)

namespace {

// Answers the panels with the paths a test sets; remembers what they proposed.
class ScriptedPanels : public FilePanels
{
public:
    // An empty path, as a fresh object has it, stands for a panel the user cancelled. The path has
    // to be set before the request, because the answer is given during the call.
    QString savePath;
    QString openPath;
    QStringList proposedNames;
    int opened = 0;

    // Runs the callback before returning, so whatever the application does with the path begins
    // inside this call. The name is recorded first; an empty list therefore means that no save
    // panel was requested.
    void chooseFileToSave(const QString &proposedName, Chosen chosen) override
    {
        proposedNames.append(proposedName);
        chosen(savePath);
    }
    void chooseFileToOpen(Chosen chosen) override
    {
        ++opened;
        chosen(openPath);
    }
};

// The length is passed explicitly because a conversion from the literal alone would stop at the
// first zero and give 3 bytes instead of the full 8-byte name field.
QByteArray basicInfo(const QByteArray &name = QByteArray("VL5\0\0\0\0\0", 8), quint8 major = 2, quint8 minor = 1)
{
    return BasicInfoBlockBuilder().modelName(name).firmwareVersion(major, minor).lensSettingSupport(0, 0xFF).build();
}

// Sets values in both 256-byte blocks: the direction at 0x001 lies in block 0, the focus time of
// position 1 at 0x122 in block 1. imageB sets values in block 0 only, so the tests can tell which
// image a block came from.
QByteArray imageA()
{
    return SettingsImageBuilder().direction(1).ringResponse(2).buttonFunction(0, 5).focusTime(1, 123).build();
}

QByteArray imageB()
{
    return SettingsImageBuilder().direction(0).ringResponse(0).buttonFunction(0, 8).build();
}

// The checksum covers header and image and comes last. A well-formed file has 16 header bytes, two
// blocks of 256 and 2 checksum bytes, 530 in all; the refusal rows lie just beside that size.
QByteArray settingsFile(const QByteArray &header, const QByteArray &image)
{
    const QByteArray body = header + image;
    return body + Crc::crc16(body);
}

QByteArray header(const QByteArray &name, quint8 major, quint8 minor)
{
    // The third argument truncates, so a longer name cannot push the version out of its place:
    // bytes 0 to 7 hold the name, byte 8 the minor and byte 9 the major number. Firmware 2.1
    // becomes 01 02, and zeros fill the rest.
    QByteArray h = name.leftJustified(8, '\0', true);
    h.append(char(minor));
    h.append(char(major));
    return h.leftJustified(16, '\0');
}


// Opens a named pipe for writing unless stopped first: a reader that waits on the pipe then
// gets its end of file, and stop() tells that there was one.
class PipeRescue
{
public:
    explicit PipeRescue(const QString &path)
        : worker([this, name = QFile::encodeName(path)] {
            std::unique_lock lock(mutex);
            // True means that stop() came first and the pipe is left alone; false means that two
            // seconds passed. That is less than the 3000 ms importFile() waits, so a reader
            // released here still has time to report its result.
            if (wake.wait_for(lock, std::chrono::seconds(2), [this] { return stopping; }))
                return;
            // Succeeds only while a reader has the pipe open.
            const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            // A write-only, non-blocking open of a pipe without a reader fails at once instead of
            // waiting. When it succeeds, closing this writer again is what gives the waiting
            // reader its end of file.
            if (fd >= 0) {
                rescued = true;
                ::close(fd);
            }
        })
    {
    }
    // A std::thread destroyed while still joinable ends the program, so the worker is joined here
    // as well, for the tests that return early on a failed check.
    ~PipeRescue() { stop(); }

    // Whether a reader was found waiting.
    bool stop()
    {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        if (worker.joinable())
            worker.join();
        // After the join the worker can no longer write the result, so it is read without the
        // lock. A second call, such as the destructor's, finds nothing to join and gives the same
        // answer.
        return rescued;
    }

private:
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    bool rescued = false;
    // Declared last because members are constructed in this order: the thread starts running in
    // its initialiser and already uses the mutex, the condition and both flags.
    std::thread worker;
};

// Tells whether anything opened a path since the watch began: the kernel records every open,
// however short, so that nothing has to be caught in the act. Stat calls are not opens.
class OpenWatch
{
public:
    explicit OpenWatch(const QString &path)
        : fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        watching = fd >= 0 && ::inotify_add_watch(fd, QFile::encodeName(path).constData(), IN_OPEN) >= 0;
    }
    ~OpenWatch()
    {
        if (fd >= 0)
            ::close(fd);
    }

    // False when either inotify call failed. A test checks it first, since a watch that was not
    // set up would report no opens and let the test pass for the wrong reason.
    bool watching = false;

    // Reading takes the events out of the queue, so a second call can answer no after a yes. The
    // descriptor does not block: with an empty queue read() fails at once, which counts as no.
    bool opened() const
    {
        alignas(inotify_event) char events[4096];
        return ::read(fd, events, sizeof events) > 0;
    }

private:
    int fd;
};

} // namespace

// Each test gets its own simulated lens and application through init(). The usual course is
// connectTo(), then files and faults, then the action, then a look at the message, the frames and
// the lens's image. Faults are queued after connectTo(), because its own reads would use them up.
class TestSettingsFile : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<SimulatedLink> link;
    std::unique_ptr<AppViewModel> app;
    ScriptedPanels panels;
    QTemporaryDir folder;

    LensSimulator &lens() { return link->lens(); }
    QString shownMessage() const { return MessagePanel::shown(*app->message()); }
    bool waitForMessage(const QString &key, int timeoutMs = 3000)
    {
        return MessagePanel::waitFor(*app->message(), key, timeoutMs);
    }
    // Byte 6 of a frame is its function: 0xF4 for the reads and 0xF5 for the writes looked for
    // here. The cast to quint8 is needed where char is signed, because the byte 0xF5 would
    // otherwise compare as -11. A frame must have at least 7 bytes.
    QList<QByteArray> framesOf(int function) const
    {
        QList<QByteArray> out;
        for (const QByteArray &frame : link->lens().receivedFrames())
            if (quint8(frame.at(6)) == function)
                out.append(frame);
        return out;
    }
    // The file is flushed and closed when it goes out of scope, before the import looks at it. A
    // failed QVERIFY leaves only this helper; the calling test goes on with the failure recorded.
    void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Connected and read, with the frames of the reading forgotten.
    void connectTo(const QByteArray &block, const QByteArray &image)
    {
        lens().setBasicInfo(block);
        lens().setSettingsImage(image);
        app->connectLens(true);
        QVERIFY(QTest::qWaitFor([&] { return app->connect_state() == ConnectState::CONNECT_COMPLETE; }, 3000));
        lens().clearReceivedFrames();
    }
    // Returns true as soon as a message has text, whether it tells of success or failure; the
    // caller checks which one. A message left open from before would end the wait at once, so it
    // has to be answered first.
    bool importFile(const QString &path)
    {
        panels.openPath = path;
        app->loadSettingsFile();
        return QTest::qWaitFor([&] { return !shownMessage().isEmpty(); }, 3000);
    }

private slots:
    void initTestCase() { QVERIFY(folder.isValid()); }
    void init()
    {
        panels = ScriptedPanels();
        link = std::make_unique<SimulatedLink>();
        app = std::make_unique<AppViewModel>();
        app->setFilePanels(&panels);
    }
    void cleanup()
    {
        // The application goes first, so that it does not outlive the lens it is connected to.
        app.reset();
        link.reset();
    }

    void exportThenImportGivesTheLensTheSameImage()
    {
        connectTo(basicInfo(), imageA());
        panels.savePath = folder.filePath("round.vdat");
        app->exportSettings();
        QVERIFY(waitForMessage("Home_SettingOutputEnd"));
        QCOMPARE(panels.proposedNames, QStringList({"VL5_export"}));
        // The name field goes into the file as the lens holds it, zeros included.
        QCOMPARE(readFile(panels.savePath), settingsFile(header(QByteArray("VL5\0\0\0\0\0", 8), 2, 1), imageA()));
        // Closes the export's message, which importFile() below would otherwise take for the
        // import's.
        app->message()->answerOk();

        lens().setSettingsImage(imageB());
        lens().clearReceivedFrames();
        QVERIFY(importFile(panels.savePath));
        QVERIFY(MessagePanel::shows(*app->message(), "Home_SettingInputEnd"));
        QCOMPARE(lens().settingsImage(), imageA());
        const QList<QByteArray> writes = framesOf(0xF5);
        QCOMPARE(writes.size(), 2);
        QCOMPARE(writes[0].mid(7, 5), QByteArray::fromHex("00 01 00 00 00"));
        QCOMPARE(writes[1].mid(7, 5), QByteArray::fromHex("00 01 01 00 00"));
        // The lens is read again only once the user has seen the message.
        QVERIFY(framesOf(0xF4).isEmpty());
        app->message()->answerOk();
        // Three reads make up the reload: the basic information and the two settings blocks.
        QVERIFY(QTest::qWaitFor([&] { return framesOf(0xF4).size() == 3; }, 3000));
        QVERIFY(QTest::qWaitFor([&] { return app->lens_setting()->e2p() == imageA(); }, 3000));
        QCOMPARE(app->lens_setting()->direction(), 1);
    }

    void importRefusesFilesThatDoNotFit_data()
    {
        QTest::addColumn<QByteArray>("file");
        const QByteArray good = settingsFile(header(QByteArray("VL5\0\0\0\0\0", 8), 2, 1), imageA());
        QTest::newRow("529 bytes") << good.left(529);
        QTest::newRow("531 bytes") << good + QByteArray(1, '\0');
        // The checksum is made over the other name, so it is valid and only the model can be the
        // reason for the refusal.
        QTest::newRow("another model") << settingsFile(header("VL7", 2, 1), imageA());
        QByteArray changed = good;
        // One flipped bit in the image part, at byte 100 - 16 = 84 of the image, leaves size and
        // model intact, so only the checksum can catch it.
        changed[100] = char(changed[100] ^ 0x01);
        QTest::newRow("a changed body byte") << changed;
        QTest::newRow("empty") << QByteArray();
    }
    void importRefusesFilesThatDoNotFit()
    {
        QFETCH(QByteArray, file);
        connectTo(basicInfo(), imageB());
        writeFile(folder.filePath("bad.vdat"), file);
        QVERIFY(importFile(folder.filePath("bad.vdat")));
        QVERIFY(MessagePanel::shows(*app->message(), "Home_FileIllegal"));
        QTest::qWait(100);
        QVERIFY(lens().receivedFrames().isEmpty());
        QCOMPARE(lens().settingsImage(), imageB());
    }

    void importAcceptsAnotherFirmwareOfTheSameModel()
    {
        connectTo(basicInfo(), imageB());
        writeFile(folder.filePath("older.vdat"), settingsFile(header(QByteArray("VL5\0\0\0\0\0", 8), 1, 7), imageA()));
        QVERIFY(importFile(folder.filePath("older.vdat")));
        QVERIFY(MessagePanel::shows(*app->message(), "Home_SettingInputEnd"));
        QCOMPARE(lens().settingsImage(), imageA());
    }

    void importOfAFileThatCannotBeRead()
    {
        connectTo(basicInfo(), imageB());
        QVERIFY(importFile(folder.filePath("missing.vdat")));
        QVERIFY(MessagePanel::shows(*app->message(), "Home_FileLoadError"));
    }

    // Only a regular file of the right size is read; anything else is refused at once, and is
    // not even opened: opening a serial device raises its modem lines, opening a pipe shows its
    // writer a reader. (Other processes open /dev/zero and /dev/null, so those are not watched.)
    void importOfWhatIsNoRegularSettingsFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("watched");
        QTest::newRow("named pipe") << "pipe" << "Home_FileIllegal" << true;
        QTest::newRow("the lens's serial device") << "lens" << "Home_FileIllegal" << true;
        QTest::newRow("device /dev/zero") << "/dev/zero" << "Home_FileIllegal" << false;
        QTest::newRow("device /dev/null") << "/dev/null" << "Home_FileIllegal" << false;
        QTest::newRow("folder") << "folder" << "Home_FileIllegal" << true;
        QTest::newRow("10 MB file") << "large" << "Home_FileIllegal" << true;
        QTest::newRow("missing file") << "missing" << "Home_FileLoadError" << false;
    }
    void importOfWhatIsNoRegularSettingsFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QFETCH(bool, watched);
        connectTo(basicInfo(), imageB());
        QString path = kind.startsWith('/') ? kind : folder.filePath(kind);
        if (kind == "lens")
            path = link->devicePath();
        else if (kind == "pipe")
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        else if (kind == "folder")
            QVERIFY(QDir(folder.path()).mkdir(kind));
        else if (kind == "large") {
            // The file starts with a complete, valid settings file followed by 10 MiB of zeros, so
            // its first 530 bytes would pass and only the size is wrong.
            const QByteArray good = settingsFile(header(QByteArray("VL5\0\0\0\0\0", 8), 2, 1), imageA());
            writeFile(path, good + QByteArray(10 * 1024 * 1024, '\0'));
        }
        // Should the import wait on the pipe, a writer comes after a while and ends the wait.
        std::optional<PipeRescue> rescue;
        if (kind == "pipe")
            rescue.emplace(path);
        std::optional<OpenWatch> watch;
        if (watched) {
            // The watch starts after the file was made, because writeFile() opens the path itself.
            // The lens's device is already open for the connection by then, so only a new open
            // counts.
            watch.emplace(path);
            QVERIFY(watch->watching);
        }

        QVERIFY(importFile(path));
        QVERIFY(MessagePanel::shows(*app->message(), message));
        if (rescue)
            QVERIFY2(!rescue->stop(), "the import waited on the pipe");
        if (watch)
            QVERIFY2(!watch->opened(), "the import opened it");
        QVERIFY(lens().receivedFrames().isEmpty());
        QCOMPARE(lens().settingsImage(), imageB());
    }

    // Something else takes the chosen file's place after the import has looked at it and before
    // it opens it: the opening does not wait, and what it opened is refused for not being the file
    // looked at, even another settings file of the lens.
    void importOfAFileReplacedBeforeItIsOpened_data()
    {
        QTest::addColumn<QString>("replacement");
        QTest::newRow("by a named pipe") << "pipe";
        QTest::newRow("by another settings file of the lens") << "file";
    }
    void importOfAFileReplacedBeforeItIsOpened()
    {
        QFETCH(QString, replacement);
        connectTo(basicInfo(), imageB());
        const QByteArray lensHeader = header(QByteArray("VL5\0\0\0\0\0", 8), 2, 1);
        // The names carry the row's name because the folder is shared by the whole run: the first
        // row leaves a pipe at its chosen path, and writing the second row's file there would wait
        // for a reader.
        const QString chosen = folder.filePath("chosen-" + replacement + ".vdat");
        const QString other = folder.filePath("other-" + replacement + ".vdat");
        writeFile(chosen, settingsFile(lensHeader, imageA()));
        writeFile(other, settingsFile(lensHeader, SettingsImageBuilder().direction(2).build()));
        std::optional<PipeRescue> rescue;
        SettingsFile::setBeforeOpen([&](const QString &path) {
            QCOMPARE(path, chosen);
            if (replacement == "pipe") {
                QVERIFY(QFile::remove(path));
                QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
                // Should the import wait on the pipe, a writer comes after a while and ends the wait.
                rescue.emplace(path);
            } else {
                // POSIX rename() puts the other file over the existing one in a single step;
                // QFile::rename() refuses when the target exists.
                QVERIFY(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()) == 0);
            }
        });
        // Removes the hook on every way out, including a failed check. It refers to local
        // variables of this function and would otherwise still be set when later tests import a
        // file.
        const auto noHook = qScopeGuard([] { SettingsFile::setBeforeOpen({}); });

        QVERIFY(importFile(chosen));
        QVERIFY(MessagePanel::shows(*app->message(), "Home_FileIllegal"));
        QCOMPARE(rescue.has_value(), replacement == "pipe");
        if (rescue)
            QVERIFY2(!rescue->stop(), "the import waited on the pipe");
        QVERIFY(lens().receivedFrames().isEmpty());
        QCOMPARE(lens().settingsImage(), imageB());
    }

    void importCancelledDoesNothing()
    {
        connectTo(basicInfo(), imageB());
        panels.openPath.clear();
        app->loadSettingsFile();
        QVERIFY(QTest::qWaitFor([&] { return panels.opened == 1; }, 1000));
        QTest::qWait(100);
        QVERIFY(shownMessage().isEmpty());
        QVERIFY(lens().receivedFrames().isEmpty());
    }

    // A block that fails after the lens may have taken one: the blocks it may have taken get their
    // old bytes back, so that the lens never holds half of two configurations.
    void importWithAFailedBlock_data()
    {
        QTest::addColumn<QList<Fault>>("faults"); // the replies to the writes, in order
        QTest::addColumn<QString>("message");
        QTest::addColumn<QList<int>>("writes");   // block numbers, the file's blocks first
        QTest::addColumn<int>("fileBlocks");      // how many of them carry the file's bytes
        QTest::addColumn<bool>("lensAsBefore");   // else the file's block 0 and the old block 1
        QTest::addColumn<int>("readsAfterOk");
        // Each request the lens answers uses up one queued fault, so a reply that is to succeed
        // needs an entry as well. Late fills that place: the rows expect the block answered with
        // it to be taken.
        const Fault ok = Fault::of(Fault::Kind::Late);
        const Fault refused = Fault::of(Fault::Kind::Refuse, 0x85);
        const Fault silent = Fault::of(Fault::Kind::Silent);
        QTest::newRow("block 0 refused: block 1 is not sent, nothing is read")
            << QList<Fault>{refused} << "Home_SettingInputError" << QList<int>{0} << 1 << true << 0;
        QTest::newRow("block 1 refused: block 0 written back")
            << QList<Fault>{ok, refused} << "Home_SettingInputUndone" << QList<int>{0, 1, 0} << 2
            << true << 3;
        // Without a reply the application cannot know whether block 1 was taken, so it is written
        // back along with block 0. A refused block, as in the row above, needs no writing back.
        QTest::newRow("block 1 unanswered, taken: both written back")
            << QList<Fault>{ok, silent} << "Home_SettingInputUndone" << QList<int>{0, 1, 0, 1} << 2
            << true << 3;
        QTest::newRow("block 0 unanswered, taken: written back")
            << QList<Fault>{silent} << "Home_SettingInputUndone" << QList<int>{0, 0} << 1 << true << 3;
        // The write-back of block 0 is refused too, so the file's block 0 stays next to the old
        // block 1, and the message says so instead of reporting an undone import.
        QTest::newRow("block 1 refused, writing back refused too")
            << QList<Fault>{ok, refused, refused} << "Home_SettingInputPartial" << QList<int>{0, 1, 0}
            << 2 << false << 3;
    }
    void importWithAFailedBlock()
    {
        QFETCH(QList<Fault>, faults);
        QFETCH(QString, message);
        QFETCH(QList<int>, writes);
        QFETCH(int, fileBlocks);
        QFETCH(bool, lensAsBefore);
        QFETCH(int, readsAfterOk);
        connectTo(basicInfo(), imageB());
        writeFile(folder.filePath("in.vdat"), settingsFile(header(QByteArray("VL5\0\0\0\0\0", 8), 2, 1), imageA()));
        for (const Fault &fault : faults)
            lens().addFault(fault);
        QVERIFY(importFile(folder.filePath("in.vdat")));
        QVERIFY(MessagePanel::shows(*app->message(), message));

        const QList<QByteArray> sent = framesOf(0xF5);
        QCOMPARE(sent.size(), writes.size());
        // The first fileBlocks writes must carry the file's image and the rest the lens's earlier
        // one. For writes 0, 1, 0, 1 with fileBlocks 2, i = 0 and 1 are compared with blocks 0 and
        // 1 of imageA, i = 2 and 3 with the same blocks of imageB.
        for (int i = 0; i < writes.size(); ++i) {
            const int block = writes[i];
            QCOMPARE(sent[i].mid(7, 5), QByteArray::fromHex("0001") + char(block) + QByteArray(2, '\0'));
            const QByteArray &image = i < fileBlocks ? imageA() : imageB();
            QCOMPARE(sent[i].mid(12, 256), image.mid(block * 256, 256));
        }
        const QByteArray held = lensAsBefore ? imageB() : imageA().left(256) + imageB().mid(256);
        QCOMPARE(lens().settingsImage(), held);

        app->message()->answerOk();
        // Each read follows the reply to the one before: waited for, then given time for one too many.
        QVERIFY(QTest::qWaitFor([&] { return framesOf(0xF4).size() >= readsAfterOk; }, 3000));
        QTest::qWait(300);
        QCOMPARE(framesOf(0xF4).size(), readsAfterOk);
        // What the screens show is what the lens holds.
        QCOMPARE(app->lens_setting()->e2p(), held);
    }

    void importThatFailsKeepsTheSettingsWrittenSinceTheConnection()
    {
        connectTo(basicInfo(), imageB());
        // Changes one byte after the connection, so the image read while connecting is out of
        // date. Writing back that older image would put direction 0 in place of the 2.
        app->lens_setting()->setDirection(2);
        QVERIFY(QTest::qWaitFor([&] { return !app->lock(); }, 3000));
        QByteArray held = imageB();
        held[0x001] = 2;
        QCOMPARE(lens().settingsImage(), held);
        writeFile(folder.filePath("in.vdat"), settingsFile(header(QByteArray("VL5\0\0\0\0\0", 8), 2, 1), imageA()));
        lens().addFault(Fault::of(Fault::Kind::Late));
        lens().addFault(Fault::of(Fault::Kind::Refuse, 0x85));

        QVERIFY(importFile(folder.filePath("in.vdat")));
        QVERIFY(MessagePanel::shows(*app->message(), "Home_SettingInputUndone"));
        QCOMPARE(lens().settingsImage(), held);
    }

    void exportWhoseSecondReadFails()
    {
        connectTo(basicInfo(), imageA());
        Fault ordinary;
        ordinary.kind = Fault::Kind::Late;
        // The first block is read normally and the second is refused with 0x81. An image that is
        // only half read must lead neither to a save panel nor to a file.
        lens().addFault(ordinary);
        lens().addFault(Fault::of(Fault::Kind::Refuse, 0x81));
        panels.savePath = folder.filePath("never.vdat");
        app->exportSettings();
        QVERIFY(waitForMessage("Home_SettingOutputError"));
        QVERIFY(panels.proposedNames.isEmpty());
        QVERIFY(!QFile::exists(panels.savePath));
    }

    void exportToAFolderThatDoesNotExist()
    {
        connectTo(basicInfo(), imageA());
        panels.savePath = folder.filePath("no/such/folder/out.vdat");
        app->exportSettings();
        QVERIFY(waitForMessage("Home_FileSaveError"));
    }

    void proposedNameIsFitForAFileName()
    {
        // The literal is split because a hex escape takes in all hex digits that follow, and C is
        // one. The slash and the control character 0x01 each become an underscore in the proposal.
        connectTo(basicInfo(QByteArray("A/B\x01" "C", 5)), imageA());
        panels.savePath.clear(); // cancelled: nothing is written
        app->exportSettings();
        QVERIFY(QTest::qWaitFor([&] { return !panels.proposedNames.isEmpty(); }, 3000));
        QCOMPARE(panels.proposedNames.first(), QString("A_B_C_export"));
    }

    void returnToDefaults()
    {
        const QByteArray defaults = SettingsImageBuilder().direction(2).build();
        lens().setDefaultSettingsImage(defaults);
        connectTo(basicInfo(), imageA());
        app->confirmReturnToDefault();
        QVERIFY(QTest::qWaitFor([&] { return app->message()->show_message(); }, 2000));
        app->message()->answerYes();
        QVERIFY(waitForMessage("Home_SettingReturnEnd"));
        // The first of the five bytes is 01 here, where the block writes of an import have 00.
        // value(0) gives an empty array when no write was sent, so the comparison fails instead of
        // the access.
        QCOMPARE(framesOf(0xF5).value(0).mid(7, 5), QByteArray::fromHex("01 01 00 00 00"));
        QCOMPARE(lens().settingsImage(), defaults);
        app->message()->answerOk();
        QVERIFY(QTest::qWaitFor([&] { return app->lens_setting()->e2p() == defaults; }, 3000));
        QCOMPARE(app->lens_setting()->direction(), 2);
    }

    void returnToDefaultsDeclined()
    {
        connectTo(basicInfo(), imageA());
        app->confirmReturnToDefault();
        QVERIFY(QTest::qWaitFor([&] { return app->message()->show_message(); }, 2000));
        app->message()->answerNo();
        QTest::qWait(200);
        QVERIFY(lens().receivedFrames().isEmpty());
        QVERIFY(shownMessage().isEmpty());
    }

    void returnToDefaultsRefused()
    {
        connectTo(basicInfo(), imageA());
        lens().addFault(Fault::of(Fault::Kind::Refuse, 0x85));
        app->confirmReturnToDefault();
        QVERIFY(QTest::qWaitFor([&] { return app->message()->show_message(); }, 2000));
        app->message()->answerYes();
        QVERIFY(waitForMessage("Home_SettingReturnError"));
        QCOMPARE(lens().settingsImage(), imageA());
    }

    // A read of the reload that follows an import or a return to defaults fails: its message comes
    // with the port still open, and only the OK, which leaves the connected state, closes it.
    void reloadWhoseReadFails_data()
    {
        QTest::addColumn<bool>("import");
        QTest::addColumn<int>("failingRead"); // 0 the basic information, 1 and 2 the settings blocks
        QTest::addColumn<Fault::Kind>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("import, basic information refused")
            << true << 0 << Fault::Kind::Refuse << 0x81 << "Home_LensSettingLoadError";
        QTest::newRow("import, block 1: camera connection status")
            << true << 2 << Fault::Kind::Refuse << 0x83 << "Connect_CameraConnectionStatusError";
        QTest::newRow("defaults, basic information unanswered")
            << false << 0 << Fault::Kind::Silent << 0 << "Home_LensSettingLoadError";
        QTest::newRow("defaults, block 0 refused")
            << false << 1 << Fault::Kind::Refuse << 0x81 << "Home_LensSettingLoadError";
    }
    void reloadWhoseReadFails()
    {
        QFETCH(bool, import);
        QFETCH(int, failingRead);
        QFETCH(Fault::Kind, kind);
        QFETCH(int, status);
        QFETCH(QString, message);
        connectTo(basicInfo(), imageB());
        // Both ways end at a success message that is still open. The reload waits for its OK,
        // which leaves time to queue faults that meet the reload's reads and not the writes before
        // them.
        if (import) {
            writeFile(folder.filePath("in.vdat"), settingsFile(header(QByteArray("VL5\0\0\0\0\0", 8), 2, 1), imageA()));
            QVERIFY(importFile(folder.filePath("in.vdat")));
            QVERIFY(MessagePanel::shows(*app->message(), "Home_SettingInputEnd"));
        } else {
            app->confirmReturnToDefault();
            QVERIFY(QTest::qWaitFor([&] { return app->message()->show_message(); }, 2000));
            app->message()->answerYes();
            QVERIFY(waitForMessage("Home_SettingReturnEnd"));
        }
        Fault ordinary;
        ordinary.kind = Fault::Kind::Late;
        // Puts an ordinary reply in front for each read that is to succeed. With failingRead 2 the
        // queue is Late, Late, fault, so the third read fails and three reads are counted below.
        for (int read = 0; read < failingRead; ++read)
            lens().addFault(ordinary);
        lens().addFault(Fault::of(kind, quint8(status)));
        app->message()->answerOk(); // the reload starts

        QVERIFY(waitForMessage(message));
        QCOMPARE(framesOf(0xF4).size(), failingRead + 1);
        QVERIFY(LensLink::usbSerialInterface().isOpen());
        QCOMPARE(app->connect_state(), ConnectState::CONNECT_COMPLETE);
        app->message()->answerOk();
        QVERIFY(QTest::qWaitFor([&] { return app->connect_state() == ConnectState::NOT_CONNECT; }, 2000));
        QVERIFY(!LensLink::usbSerialInterface().isOpen());
        QCOMPARE(app->selected_menu(), MenuId::CONNECT);
    }

    void returnToDefaultsWithoutALens()
    {
        connectTo(basicInfo(), imageA());
        // With the port closed and the list of paths empty there is no lens left to open when the
        // yes is given. The question still appears, but neither a success nor an error message
        // follows it.
        LensClient::closePort();
        SimulatedLink::usePaths({});
        app->confirmReturnToDefault();
        QVERIFY(QTest::qWaitFor([&] { return app->message()->show_message(); }, 2000));
        app->message()->answerYes();
        QTest::qWait(300);
        QVERIFY(shownMessage().isEmpty());
    }
};

QTEST_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
