// The lens-sim program: its options, and the link it makes to its device, which never costs the
// user a file.
#include "DeviceLink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// The upper limit of each single wait, not a pause: a wait ends as soon as what it waits for
// happens.
constexpr int waitMs = 30000;

// The program, running until it is ended or ends by itself.
class LensSim
{
public:
    explicit LensSim(const QStringList &arguments)
    {
        process.start(QStringLiteral(LENS_SIM), arguments);
    }
    ~LensSim()
    {
        // A failed check returns from the test at once, so the program may still be running here.
        // It is killed, which it cannot ignore, and waited for, so that no process outlives its
        // test.
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(waitMs);
        }
    }

    // The device it printed; empty when it ended first.
    QString device()
    {
        // Goes on until a whole line is there; a part of one only leads to another wait. The wait
        // fails when the program ends or stays quiet for 30 seconds, and then the line read below
        // may be empty.
        while (!process.canReadLine() && process.waitForReadyRead(waitMs)) {
        }
        const QString line = QString::fromUtf8(process.readLine()).trimmed();
        // 8 is the length of the prefix: "device: /dev/pts/4" gives "/dev/pts/4".
        return line.startsWith(QLatin1String("device: ")) ? line.mid(8) : QString();
    }
    // Ends it as an interrupt does; its exit code, -1 when it did not end normally.
    int stop()
    {
        // On Unix this sends SIGTERM. A program that did not handle it would die of the signal,
        // which finish() reports as -1 and not as an exit code.
        process.terminate();
        return finish();
    }
    int finish()
    {
        // The wait also returns false for a process already seen to have ended, so finish() gives
        // the exit code once and a second call gives -1.
        if (!process.waitForFinished(waitMs) || process.exitStatus() != QProcess::NormalExit)
            return -1;
        return process.exitCode();
    }
    // Reading empties the buffer, so a second call returns only what came since. The text is
    // complete only after finish() or stop().
    QString errors() { return QString::fromUtf8(process.readAllStandardError()); }

    QProcess process;
};

// Empty for a file that cannot be opened as well as for an empty one, so the tests compare with
// text that is not empty.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Most tests run the program as a process of its own and judge it by its exit code, its output and
// what is left in the folder. The last one uses DeviceLink directly, since it has to choose the
// device paths itself.
class TestLensSimProgram : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void refusesAValueOutsideTheListed_data();
    void refusesAValueOutsideTheListed();
    void startsWithTheListedValues_data();
    void startsWithTheListedValues();
    void refusesALinkPathThatExists_data();
    void refusesALinkPathThatExists();
    void makesTheLinkAndRemovesItAtTheEnd_data();
    void makesTheLinkAndRemovesItAtTheEnd();
    void leavesWhatReplacedItsLink();
    void followsTheDeviceWhileTheLinkIsItsOwn();

private:
    QString linkPath() const { return folder->filePath(QStringLiteral("lens")); }
    // The arguments with "{folder}" standing for the test's folder.
    QStringList inFolder(QStringList arguments) const;

    std::unique_ptr<QTemporaryDir> folder;
};

void TestLensSimProgram::init()
{
    // Runs before every test and every data row. Replacing the pointer deletes the folder before
    // it with all it held, so no link or file carries over.
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    for (const int size : {9, 256, 512, 513}) {
        QFile block(folder->filePath(QStringLiteral("%1 bytes").arg(size)));
        QVERIFY(block.open(QIODevice::WriteOnly));
        QCOMPARE(block.write(QByteArray(size, '\x5A')), size);
    }
}

QStringList TestLensSimProgram::inFolder(QStringList arguments) const
{
    for (QString &argument : arguments)
        argument.replace(QLatin1String("{folder}"), folder->path());
    return arguments;
}

// "{folder}" in the arguments and the error stands for the test's folder, which holds files of
// 9, 256, 512 and 513 bytes, named so.
void TestLensSimProgram::refusesAValueOutsideTheListed_data()
{
    // Rows are made before init() runs for them, so the folder's path is not known yet; hence the
    // placeholder, filled in by the test itself.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    const QString statuses = QStringLiteral(" is not 1 (lens), 2 (body) or 3 (update)\n");
    QTest::newRow("status, no number") << QStringList{"--status", "x"} << "--status \"x\"" + statuses;
    QTest::newRow("status 0") << QStringList{"--status", "0"} << "--status \"0\"" + statuses;
    QTest::newRow("status 5") << QStringList{"--status", "5"} << "--status \"5\"" + statuses;
    // With the equals sign the value belongs to the same argument, so its minus cannot be read as
    // the start of another option.
    QTest::newRow("status -1") << QStringList{"--status=-1"} << "--status \"-1\"" + statuses;
    // This value and the two after it would all convert to the number 2, so they are refused only
    // if the text itself is compared.
    QTest::newRow("status with a blank") << QStringList{"--status", " 2"} << "--status \" 2\"" + statuses;
    QTest::newRow("status with a sign") << QStringList{"--status", "+2"} << "--status \"+2\"" + statuses;
    QTest::newRow("status with a leading zero") << QStringList{"--status", "02"} << "--status \"02\"" + statuses;
    QTest::newRow("write fault") << QStringList{"--write-fault", "bogus"}
                                 << "--write-fault \"bogus\" is not lost or garbled\n";
    // The 2 is taken as the value of --status, which leaves the 3 over.
    QTest::newRow("an argument that is no option") << QStringList{"--status", "2", "3"}
                                                   << "lens-sim: unexpected argument \"3\"\n";
    QTest::newRow("an unknown option") << QStringList{"--state", "2"} << "lens-sim: Unknown option 'state'.\n";
    QTest::newRow("basic information too short") << QStringList{"--basic-info", "{folder}/9 bytes"}
                                                  << "--basic-info \"{folder}/9 bytes\" is not a file of 256 bytes\n";
    QTest::newRow("basic information too long") << QStringList{"--basic-info", "{folder}/512 bytes"}
                                                 << "--basic-info \"{folder}/512 bytes\" is not a file of 256 bytes\n";
    QTest::newRow("settings too short") << QStringList{"--settings", "{folder}/256 bytes"}
                                        << "--settings \"{folder}/256 bytes\" is not a file of 512 bytes\n";
    QTest::newRow("settings too long") << QStringList{"--settings", "{folder}/513 bytes"}
                                       << "--settings \"{folder}/513 bytes\" is not a file of 512 bytes\n";
    QTest::newRow("settings, no file") << QStringList{"--settings", "{folder}/none"}
                                       << "--settings \"{folder}/none\" is not a file that can be read (No such "
                                          "file or directory)\n";
    // The last --link counts: these replace the one every row is given.
    QTest::newRow("link, empty") << QStringList{"--link", ""} << "--link \"\" is not a path\n";
    QTest::newRow("link in no folder") << QStringList{"--link", "{folder}/none/lens"}
                                       << "cannot make the link {folder}/none/lens (No such file or directory)\n";
}

void TestLensSimProgram::refusesAValueOutsideTheListed()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    // Every refused run is also given a usable link path, so the checks below can show that it was
    // refused before any link was made. It comes first, so that a row's own --link overrides it.
    LensSim lens(QStringList{"--link", linkPath()} + inFolder(arguments));
    QCOMPARE(lens.finish(), 2);
    QCOMPARE(lens.errors(), error.replace(QLatin1String("{folder}"), folder->path()));
    // No device line either: a script reading the output cannot take a refused run for a started
    // one.
    QCOMPARE(lens.process.readAllStandardOutput(), QByteArray());
    QVERIFY(!QFileInfo(linkPath()).isSymLink());
    // Neither the missing settings file nor the missing folder of the link was created on the way.
    QVERIFY(!QFileInfo::exists(folder->filePath(QStringLiteral("none"))));
}

void TestLensSimProgram::startsWithTheListedValues_data()
{
    QTest::addColumn<QStringList>("arguments");
    for (const char *status : {"1", "2", "3"})
        QTest::newRow(qPrintable(QStringLiteral("status ") + QLatin1String(status))) << QStringList{"--status", status};
    QTest::newRow("write fault lost") << QStringList{"--write-fault", "lost"};
    QTest::newRow("write fault garbled") << QStringList{"--write-fault", "garbled"};
    QTest::newRow("blocks of their sizes") << QStringList{"--basic-info", "{folder}/256 bytes", "--settings",
                                                          "{folder}/512 bytes"};
}

void TestLensSimProgram::startsWithTheListedValues()
{
    QFETCH(QStringList, arguments);
    LensSim lens(inFolder(arguments));
    // Waiting for the device line makes sure that the program is up before it is told to end.
    QVERIFY(lens.device().startsWith(QLatin1String("/dev/")));
    QCOMPARE(lens.stop(), 0);
    QCOMPARE(lens.errors(), QString());
}

void TestLensSimProgram::refusesALinkPathThatExists_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a file") << "file";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a link to a file") << "link";
}

void TestLensSimProgram::refusesALinkPathThatExists()
{
    QFETCH(QString, kind);
    const QString file = folder->filePath(QStringLiteral("user's file"));
    QFile user(file);
    QVERIFY(user.open(QIODevice::WriteOnly));
    user.write("the user's");
    // Closing writes out the buffered text before the file is renamed or the program looks at it.
    user.close();
    if (kind == QLatin1String("file"))
        QVERIFY(QFile::rename(file, linkPath()));
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("lens")));
    else
        QVERIFY(QFile::link(file, linkPath()));

    LensSim lens({"--link", linkPath()});
    QCOMPARE(lens.finish(), 2);
    QCOMPARE(lens.errors(), linkPath()
                                + QStringLiteral(" exists, and only a link to nothing is replaced: remove it, or "
                                                 "name another path\n"));
    const QFileInfo left(linkPath());
    // isDir() follows links while isSymLink() looks at the path itself, so the two together tell
    // the three kinds apart. For the link, contents() reads through it and so checks the user's
    // file behind it.
    QCOMPARE(left.isDir(), kind == QLatin1String("folder"));
    QCOMPARE(left.isSymLink(), kind == QLatin1String("link"));
    if (kind != QLatin1String("folder"))
        QCOMPARE(contents(linkPath()), QByteArray("the user's"));
}

void TestLensSimProgram::makesTheLinkAndRemovesItAtTheEnd_data()
{
    QTest::addColumn<bool>("staleLink");
    QTest::newRow("nothing there") << false;
    QTest::newRow("a link to nothing, left by an earlier run") << true;
}

void TestLensSimProgram::makesTheLinkAndRemovesItAtTheEnd()
{
    QFETCH(bool, staleLink);
    // Nothing named "gone" is ever made, so this link leads nowhere, the one thing at the path
    // that may be replaced.
    if (staleLink)
        QVERIFY(QFile::link(folder->filePath(QStringLiteral("gone")), linkPath()));

    LensSim lens({"--link", linkPath()});
    const QString device = lens.device();
    QVERIFY(!device.isEmpty());
    // The device line does not tell that the link is in place already, so the link is polled for.
    QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(linkPath()).symLinkTarget(), device, waitMs);
    QCOMPARE(lens.stop(), 0);
    // Both checks are needed: exists() follows links and is false for a link to nothing, which
    // only isSymLink() would reveal.
    QVERIFY(!QFileInfo(linkPath()).isSymLink());
    QVERIFY(!QFileInfo::exists(linkPath()));
    QCOMPARE(lens.errors(), QString());
}

// Someone put a file of their own where the link was: the end leaves it.
void TestLensSimProgram::leavesWhatReplacedItsLink()
{
    LensSim lens({"--link", linkPath()});
    QVERIFY(!lens.device().isEmpty());
    // The link must be there before it is swapped; otherwise the removal would fail.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(linkPath()).isSymLink(), waitMs);
    // Removes the link itself, not the device it points to.
    QVERIFY(QFile::remove(linkPath()));
    QFile user(linkPath());
    QVERIFY(user.open(QIODevice::WriteOnly));
    user.write("the user's");
    user.close();

    QCOMPARE(lens.stop(), 0);
    QCOMPARE(contents(linkPath()), QByteArray("the user's"));
}

// A new pseudo-terminal after the lens restarted: the link moves to it, as long as it is the link
// that was made.
void TestLensSimProgram::followsTheDeviceWhileTheLinkIsItsOwn()
{
    {
        // The inner block ends the link's life before the last check, so that check sees what its
        // destructor left. An empty string from pointAt() means success, and the targets need not
        // exist.
        DeviceLink link(linkPath());
        QCOMPARE(link.pointAt(QStringLiteral("/dev/pts/first")), QString());
        QCOMPARE(QFileInfo(linkPath()).symLinkTarget(), QStringLiteral("/dev/pts/first"));
        QCOMPARE(link.pointAt(QStringLiteral("/dev/pts/second")), QString());
        QCOMPARE(QFileInfo(linkPath()).symLinkTarget(), QStringLiteral("/dev/pts/second"));

        // Replaced by a link of someone else's, also one to nothing: no longer its own.
        QVERIFY(QFile::remove(linkPath()));
        // Like a stale link it leads nowhere, so being a link to nothing is not enough to make it
        // DeviceLink's to remove.
        QVERIFY(QFile::link(QStringLiteral("/dev/pts/theirs"), linkPath()));
    }
    QCOMPARE(QFileInfo(linkPath()).symLinkTarget(), QStringLiteral("/dev/pts/theirs"));
}

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestLensSimProgram)
#include "tst_lenssimprogram.moc"
