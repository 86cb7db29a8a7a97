// run.sh checks its options and looks for a display before it installs or builds anything. The
// programs that the set-up and the build run first are stand-ins here, which note that they ran
// and fail: a run that stops in time leaves no note.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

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

private:
    QString notePath() const { return folder.filePath(QStringLiteral("ran")); }
    // Runs the script with `display` (NAME=VALUE, or empty for none) as its only display variable.
    Outcome run(const QStringList &arguments, const QString &display);

    QTemporaryDir folder;
};

void TestRunScript::initTestCase()
{
    QVERIFY(folder.isValid());
    for (const char *name : {"dpkg-query", "apt-get", "sudo", "cmake", "ninja"}) {
        QFile standIn(folder.filePath(QLatin1String(name)));
        QVERIFY(standIn.open(QIODevice::WriteOnly));
        standIn.write(QStringLiteral("#!/bin/sh\necho %1 >>'%2'\nexit 1\n").arg(QLatin1String(name), notePath()).toUtf8());
        standIn.close();
        QVERIFY(standIn.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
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

QTEST_GUILESS_MAIN(TestRunScript)
#include "tst_runscript.moc"
