// run.sh checks its options and looks for a display before it installs or builds anything. The
// programs that the set-up and the build run first are stand-ins here, which note that they ran
// and fail: a run that stops in time leaves no note. Then the demo: however run.sh ends, nothing
// it made or started is left.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

const QString script = QStringLiteral(RUN_SCRIPT);
const QString usage = QStringLiteral("usage: ") + script + QStringLiteral(" [--real-lens]");

struct Outcome
{
    int exitCode = -1;
    QString out;
    QString err;
    QString ran; // the stand-ins that ran, one a line
};

bool writeProgram(const QString &path, const QString &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile program(path);
    return program.open(QIODevice::WriteOnly) && program.write(text.toUtf8()) == text.toUtf8().size()
           && program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Running, and not merely a process that has ended and waits to be reaped.
bool isRunning(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype nameEnd = line.lastIndexOf(')');
    return nameEnd > 0 && line.mid(nameEnd + 2, 1) != "Z";
}

// The running processes whose command line names `text`.
QList<qint64> processesNaming(const QString &text)
{
    QList<qint64> found;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(entry));
        if (isPid && commandLine.open(QIODevice::ReadOnly) && commandLine.readAll().contains(text.toUtf8())
            && isRunning(pid))
            found.append(pid);
    }
    return found;
}

// A copy of run.sh among stand-ins for what it runs: the set-up and the build do nothing, the demo
// content is a folder, and the simulated lens (which makes its link) and the utility (which makes
// its runtime folder) each note their process ID and wait until they are ended. The content
// server is the real one. The demo's folder goes into a temporary folder of the tree's own.
class Demo
{
public:
    Demo()
    {
        // As Qt does where the session has none.
        const QString makeRuntimeFolder =
            QStringLiteral("mkdir -p -m 700 \"${XDG_RUNTIME_DIR:-${TMPDIR:-/tmp}/runtime-$(id -un)}\"\n");
        const QString noteAndWait = QStringLiteral("echo $$ >\"$NOTES/.%1\" && mv \"$NOTES/.%1\" \"$NOTES/%1\"\n"
                                                   "exec sleep 600\n");
        valid = root.isValid() && QDir(root.path()).mkpath(QStringLiteral("tmp"))
                && QDir(root.path()).mkpath(QStringLiteral("notes")) && QFile::copy(script, path("run.sh"))
                && writeProgram(path("scripts/install-deps.sh"), QStringLiteral("#!/bin/sh\n"))
                && writeProgram(path("scripts/build.sh"), QStringLiteral("#!/bin/sh\n"))
                && writeProgram(path("build/tools/demo/demo-content"),
                                QStringLiteral("#!/bin/sh\nmkdir -p \"$1/www\" && echo phrase >\"$1/pass-phrase\"\n"))
                && writeProgram(path("build/tools/lens-sim/lens-sim"),
                                QStringLiteral("#!/bin/sh\nwhile [ $# -gt 0 ]; do\n"
                                               "    [ \"$1\" = --link ] && ln -s /dev/null \"$2\"\n"
                                               "    shift\ndone\n")
                                    + noteAndWait.arg(QLatin1String("lens-sim")))
                && writeProgram(path("build/src/app/varnelo-lens-utility"),
                                QStringLiteral("#!/bin/sh\n") + makeRuntimeFolder
                                    + noteAndWait.arg(QLatin1String("utility")));
    }
    ~Demo()
    {
        // What a failed run left running goes, by the process IDs found here.
        for (const qint64 pid : leftRunning())
            ::kill(pid_t(pid), SIGKILL);
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
    Demo(const Demo &) = delete;
    Demo &operator=(const Demo &) = delete;

    bool isValid() const { return valid; }

    void start()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"})
            environment.remove(QLatin1String(name));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("TMPDIR"), path("tmp"));
        environment.insert(QStringLiteral("NOTES"), path("notes"));
        process.setProcessEnvironment(environment);
        process.start(path("run.sh"), {});
    }
    // False when run.sh ended before it started the utility.
    bool waitForTheUtility()
    {
        return QTest::qWaitFor([&] { return noted("utility") > 0 || process.state() == QProcess::NotRunning; },
                               waitMs)
               && noted("utility") > 0;
    }
    QString errors() { return QString::fromUtf8(process.readAllStandardError()); }

    // Ends the utility as quitting does.
    void quitTheUtility() const { ::kill(pid_t(noted("utility")), SIGTERM); }
    void signalRunScript(int signal) const { ::kill(pid_t(process.processId()), signal); }
    bool waitUntilItEnds() { return process.waitForFinished(waitMs); }

    QStringList leftInTheTemporaryFolder() const
    {
        return QDir(path("tmp")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    }
    // The stand-ins, and the content server, which names the demo's folder.
    QList<qint64> leftRunning() const
    {
        QList<qint64> running = processesNaming(path("tmp/"));
        for (const char *name : {"lens-sim", "utility"})
            if (const qint64 pid = noted(name); pid > 0 && isRunning(pid))
                running.append(pid);
        return running;
    }

private:
    static constexpr int waitMs = 60000;

    QString path(const char *relative) const { return root.filePath(QLatin1String(relative)); }
    // The process ID a stand-in noted; 0 while it has none.
    qint64 noted(const char *name) const
    {
        QFile note(path("notes/") + QLatin1String(name));
        return note.open(QIODevice::ReadOnly) ? note.readAll().trimmed().toLongLong() : 0;
    }

    QTemporaryDir root;
    bool valid = false;
    QProcess process;
};

} // namespace

class TestRunScript : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void optionsAreCheckedFirst_data();
    void optionsAreCheckedFirst();
    void withoutADisplayItSaysSoInOneLine_data();
    void withoutADisplayItSaysSoInOneLine();
    void withADisplayItGoesOnToTheSetUp_data();
    void withADisplayItGoesOnToTheSetUp();
    void theDemoLeavesNothing_data();
    void theDemoLeavesNothing();

private:
    QString notePath() const { return folder.filePath(QStringLiteral("ran")); }
    // Runs the script with `display` (NAME=VALUE, or empty for none) as its only display variable.
    Outcome run(const QStringList &arguments, const QString &display);

    QTemporaryDir folder;
};

void TestRunScript::initTestCase()
{
    QVERIFY(folder.isValid());
    for (const char *name : {"dpkg-query", "apt-get", "sudo", "cmake", "ninja"})
        QVERIFY(writeProgram(folder.filePath(QLatin1String(name)), QStringLiteral("#!/bin/sh\necho %1 >>'%2'\nexit 1\n")
                                                                       .arg(QLatin1String(name), notePath())));
}

Outcome TestRunScript::run(const QStringList &arguments, const QString &display)
{
    QFile::remove(notePath());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    if (!display.isEmpty())
        environment.insert(display.section(QLatin1Char('='), 0, 0), display.section(QLatin1Char('='), 1));
    environment.insert(QStringLiteral("PATH"), folder.path() + QLatin1Char(':') + environment.value("PATH"));
    // A set-up that fails keeps its log in the temporary folder: this one.
    environment.insert(QStringLiteral("TMPDIR"), folder.path());

    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(script, arguments);
    Outcome outcome;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return outcome;
    outcome.exitCode = process.exitCode();
    outcome.out = QString::fromUtf8(process.readAllStandardOutput());
    outcome.err = QString::fromUtf8(process.readAllStandardError());
    QFile note(notePath());
    if (note.open(QIODevice::ReadOnly))
        outcome.ran = QString::fromUtf8(note.readAll());
    return outcome;
}

void TestRunScript::optionsAreCheckedFirst_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("display");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("onStandardOutput"); // else the usage is on standard error

    QTest::newRow("--help") << QStringList{"--help"} << "DISPLAY=:0" << 0 << true;
    QTest::newRow("-h without a display") << QStringList{"-h"} << QString() << 0 << true;
    QTest::newRow("an unknown option") << QStringList{"--bogus"} << "DISPLAY=:0" << 2 << false;
    QTest::newRow("a second option") << QStringList{"--real-lens", "--bogus"} << "DISPLAY=:0" << 2 << false;
    QTest::newRow("an unknown option without a display") << QStringList{"--bogus"} << QString() << 2 << false;
}

void TestRunScript::optionsAreCheckedFirst()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, display);
    QFETCH(int, exitCode);
    QFETCH(bool, onStandardOutput);

    const Outcome outcome = run(arguments, display);
    QVERIFY2(outcome.ran.isEmpty(), qPrintable(QStringLiteral("ran first: ") + outcome.ran));
    QCOMPARE(outcome.exitCode, exitCode);
    QCOMPARE((onStandardOutput ? outcome.out : outcome.err).section(QLatin1Char('\n'), 0, 0), usage);
    QCOMPARE((onStandardOutput ? outcome.err : outcome.out), QString());
}

void TestRunScript::withoutADisplayItSaysSoInOneLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("command"); // how to run it in a virtual display

    QTest::newRow("the demo") << QStringList() << QString() << script;
    QTest::newRow("the real lens") << QStringList{"--real-lens"} << QString() << script + " --real-lens";
    QTest::newRow("xcb named") << QStringList() << "QT_QPA_PLATFORM=xcb" << script;
    QTest::newRow("wayland named") << QStringList() << "QT_QPA_PLATFORM=wayland" << script;
}

void TestRunScript::withoutADisplayItSaysSoInOneLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, display);
    QFETCH(QString, command);

    const Outcome outcome = run(arguments, display);
    QVERIFY2(outcome.ran.isEmpty(), qPrintable(QStringLiteral("ran first: ") + outcome.ran));
    QCOMPARE(outcome.exitCode, 1);
    QCOMPARE(outcome.out, QString());
    QCOMPARE(outcome.err, script + QStringLiteral(": no display (DISPLAY and WAYLAND_DISPLAY are unset), which the "
                                                  "window needs; in a virtual one: xvfb-run -a ")
                              + command + QStringLiteral(" (package xvfb)\n"));
}

// The stand-ins themselves: a run that gets past the checks is seen.
void TestRunScript::withADisplayItGoesOnToTheSetUp_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("display");

    QTest::newRow("the demo on X") << QStringList() << "DISPLAY=:0";
    QTest::newRow("the real lens on Wayland") << QStringList{"--real-lens"} << "WAYLAND_DISPLAY=wayland-0";
    QTest::newRow("offscreen, which needs none") << QStringList() << "QT_QPA_PLATFORM=offscreen";
}

void TestRunScript::withADisplayItGoesOnToTheSetUp()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, display);

    const Outcome outcome = run(arguments, display);
    QVERIFY2(outcome.ran.startsWith(QLatin1String("dpkg-query\n")), qPrintable(outcome.ran));
    QVERIFY(outcome.exitCode > 0);
}

// The demo ends when the utility quits, or when run.sh gets a signal: Ctrl+C, TERM, a closed
// terminal. A second signal, as `timeout` sends one (to run.sh, then to its whole group), may
// come while the clean-up the first one started runs: a batch of demos, each with the second
// signal a little later than the one before, covers that moment.
void TestRunScript::theDemoLeavesNothing_data()
{
    QTest::addColumn<bool>("utilityQuits");
    QTest::addColumn<QList<int>>("signalsToRunScript");

    QTest::newRow("the utility quits") << true << QList<int>();
    QTest::newRow("the utility quits, TERM on its heels") << true << QList<int>{SIGTERM};
    QTest::newRow("TERM") << false << QList<int>{SIGTERM};
    QTest::newRow("TERM, then TERM") << false << QList<int>{SIGTERM, SIGTERM};
    QTest::newRow("INT, then TERM") << false << QList<int>{SIGINT, SIGTERM};
    QTest::newRow("HUP, then TERM") << false << QList<int>{SIGHUP, SIGTERM};
}

void TestRunScript::theDemoLeavesNothing()
{
    QFETCH(bool, utilityQuits);
    QFETCH(QList<int>, signalsToRunScript);

    // Microseconds between the two signals, from at once to well into the clean-up.
    const int gapStepUs = 4;
    const int demoCount = signalsToRunScript.size() > 1 ? 16 : 1;
    std::vector<std::unique_ptr<Demo>> demos;
    for (int i = 0; i < demoCount; ++i) {
        demos.push_back(std::make_unique<Demo>());
        QVERIFY(demos.back()->isValid());
        demos.back()->start();
    }
    for (const auto &demo : demos)
        QVERIFY2(demo->waitForTheUtility(), qPrintable(demo->errors()));

    for (int i = 0; i < demoCount; ++i) {
        if (utilityQuits)
            demos[i]->quitTheUtility();
        for (qsizetype s = 0; s < signalsToRunScript.size(); ++s) {
            if (s > 0)
                ::usleep(useconds_t(i * gapStepUs));
            demos[i]->signalRunScript(signalsToRunScript[s]);
        }
    }
    for (int i = 0; i < demoCount; ++i) {
        QVERIFY(demos[i]->waitUntilItEnds());
        const QStringList left = demos[i]->leftInTheTemporaryFolder();
        QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("left %1, with the signals %2 us apart")
                                                .arg(left.join(QLatin1String(", ")))
                                                .arg(i * gapStepUs)));
        QCOMPARE(demos[i]->leftRunning(), QList<qint64>());
    }
}

QTEST_GUILESS_MAIN(TestRunScript)
#include "tst_runscript.moc"
