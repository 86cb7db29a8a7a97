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
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(waitMs);
        }
    }

    // The device it printed; empty when it ended first.
    QString device()
    {
        while (!process.canReadLine() && process.waitForReadyRead(waitMs)) {
        }
        const QString line = QString::fromUtf8(process.readLine()).trimmed();
        return line.startsWith(QLatin1String("device: ")) ? line.mid(8) : QString();
    }
    // Ends it as an interrupt does; its exit code, -1 when it did not end normally.
    int stop()
    {
        process.terminate();
        return finish();
    }
    int finish()
    {
        if (!process.waitForFinished(waitMs) || process.exitStatus() != QProcess::NormalExit)
            return -1;
        return process.exitCode();
    }
    QString errors() { return QString::fromUtf8(process.readAllStandardError()); }

    QProcess process;
};

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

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

    std::unique_ptr<QTemporaryDir> folder;
};

void TestLensSimProgram::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
}

void TestLensSimProgram::refusesAValueOutsideTheListed_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    const QString statuses = QStringLiteral(" is not 1 (lens), 2 (body) or 3 (update)\n");
    QTest::newRow("status, no number") << QStringList{"--status", "x"} << "--status \"x\"" + statuses;
    QTest::newRow("status 0") << QStringList{"--status", "0"} << "--status \"0\"" + statuses;
    QTest::newRow("status 5") << QStringList{"--status", "5"} << "--status \"5\"" + statuses;
    QTest::newRow("status -1") << QStringList{"--status=-1"} << "--status \"-1\"" + statuses;
    QTest::newRow("write fault") << QStringList{"--write-fault", "bogus"}
                                 << "--write-fault \"bogus\" is not lost or garbled\n";
}

void TestLensSimProgram::refusesAValueOutsideTheListed()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    LensSim lens(arguments + QStringList{"--link", linkPath()});
    QCOMPARE(lens.finish(), 1);
    QCOMPARE(lens.errors(), error);
    QCOMPARE(lens.process.readAllStandardOutput(), QByteArray());
    QVERIFY(!QFileInfo(linkPath()).isSymLink());
}

void TestLensSimProgram::startsWithTheListedValues_data()
{
    QTest::addColumn<QStringList>("arguments");
    for (const char *status : {"1", "2", "3"})
        QTest::newRow(qPrintable(QStringLiteral("status ") + QLatin1String(status))) << QStringList{"--status", status};
    QTest::newRow("write fault lost") << QStringList{"--write-fault", "lost"};
    QTest::newRow("write fault garbled") << QStringList{"--write-fault", "garbled"};
}

void TestLensSimProgram::startsWithTheListedValues()
{
    QFETCH(QStringList, arguments);
    LensSim lens(arguments);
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
    user.close();
    if (kind == QLatin1String("file"))
        QVERIFY(QFile::rename(file, linkPath()));
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("lens")));
    else
        QVERIFY(QFile::link(file, linkPath()));

    LensSim lens({"--link", linkPath()});
    QCOMPARE(lens.finish(), 1);
    QCOMPARE(lens.errors(), linkPath()
                                + QStringLiteral(" exists, and only a link to nothing is replaced: remove it, or "
                                                 "name another path\n"));
    const QFileInfo left(linkPath());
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
    if (staleLink)
        QVERIFY(QFile::link(folder->filePath(QStringLiteral("gone")), linkPath()));

    LensSim lens({"--link", linkPath()});
    const QString device = lens.device();
    QVERIFY(!device.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(linkPath()).symLinkTarget(), device, waitMs);
    QCOMPARE(lens.stop(), 0);
    QVERIFY(!QFileInfo(linkPath()).isSymLink());
    QVERIFY(!QFileInfo::exists(linkPath()));
    QCOMPARE(lens.errors(), QString());
}

// Someone put a file of their own where the link was: the end leaves it.
void TestLensSimProgram::leavesWhatReplacedItsLink()
{
    LensSim lens({"--link", linkPath()});
    QVERIFY(!lens.device().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(linkPath()).isSymLink(), waitMs);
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
        DeviceLink link(linkPath());
        QCOMPARE(link.pointAt(QStringLiteral("/dev/pts/first")), QString());
        QCOMPARE(QFileInfo(linkPath()).symLinkTarget(), QStringLiteral("/dev/pts/first"));
        QCOMPARE(link.pointAt(QStringLiteral("/dev/pts/second")), QString());
        QCOMPARE(QFileInfo(linkPath()).symLinkTarget(), QStringLiteral("/dev/pts/second"));

        // Replaced by a link of someone else's, also one to nothing: no longer its own.
        QVERIFY(QFile::remove(linkPath()));
        QVERIFY(QFile::link(QStringLiteral("/dev/pts/theirs"), linkPath()));
    }
    QCOMPARE(QFileInfo(linkPath()).symLinkTarget(), QStringLiteral("/dev/pts/theirs"));
}

QTEST_GUILESS_MAIN(TestLensSimProgram)
#include "tst_lenssimprogram.moc"
