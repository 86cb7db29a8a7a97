// The fw-pack program: what it needs on its command line, and that it writes nothing without it.
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

constexpr int waitMs = 30000;
// Made up.
const QString KEY = QStringLiteral("00112233445566778899AABBCCDDEEFF00112233445566778899AABBCCDDEEFF");

} // namespace

class TestFwPackProgram : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void refusesWhatItCannotUse_data();
    void refusesWhatItCannotUse();
    void writesTheFileFromEverythingItNeeds();
    void takesALeadingZeroAsDecimal();

private:
    QString outPath() const { return folder->filePath(QStringLiteral("firmware.bin")); }
    QString image() const { return QStringLiteral("0:0:0x0102:") + folder->filePath(QStringLiteral("data")); }
    // Runs it with `arguments` and returns its exit code, -1 when it did not end normally.
    int run(const QStringList &arguments);

    std::unique_ptr<QTemporaryDir> folder;
    QString errors;
};

void TestFwPackProgram::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    QFile data(folder->filePath(QStringLiteral("data")));
    QVERIFY(data.open(QIODevice::WriteOnly));
    QCOMPARE(data.write(QByteArray(3000, '\x21')), 3000);
}

int TestFwPackProgram::run(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(FW_PACK), arguments);
    if (!process.waitForFinished(waitMs) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    errors = QString::fromUtf8(process.readAllStandardError());
    return process.exitCode();
}

// "{out}" and "{image}" in the arguments stand for the file to write and an image that can be read.
void TestFwPackProgram::refusesWhatItCannotUse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::newRow("no image") << QStringList{"--pass-phrase", "phrase", "--key", KEY, "--out", "{out}"}
                              << "fw-pack: --image is required\n";
    QTest::newRow("no pass phrase") << QStringList{"--key", KEY, "--out", "{out}", "--image", "{image}"}
                                    << "fw-pack: --pass-phrase is required\n";
    QTest::newRow("no key") << QStringList{"--pass-phrase", "phrase", "--out", "{out}", "--image", "{image}"}
                            << "fw-pack: --key is required\n";
    QTest::newRow("no output") << QStringList{"--pass-phrase", "phrase", "--key", KEY, "--image", "{image}"}
                               << "fw-pack: --out is required\n";
    QTest::newRow("an image without its file")
        << QStringList{"--pass-phrase", "phrase", "--key", KEY, "--out", "{out}", "--image", "0:0:1"}
        << "fw-pack: image \"0:0:1\" is not DEV:AREA:VERSION:DATAFILE\n";
    QTest::newRow("0x without digits")
        << QStringList{"--pass-phrase", "phrase", "--key", KEY, "--out", "{out}", "--image", "0x:0:1:{data}"}
        << "fw-pack: image \"0x:0:1:{data}\": device and area must be 0..255, version 0..65535\n";
}

void TestFwPackProgram::refusesWhatItCannotUse()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    arguments.replaceInStrings(QStringLiteral("{out}"), outPath());
    arguments.replaceInStrings(QStringLiteral("{image}"), image());
    arguments.replaceInStrings(QStringLiteral("{data}"), folder->filePath(QStringLiteral("data")));
    error.replace(QStringLiteral("{data}"), folder->filePath(QStringLiteral("data")));
    QCOMPARE(run(arguments), 2);
    QCOMPARE(errors, error);
    QVERIFY(!QFile::exists(outPath()));
}

void TestFwPackProgram::writesTheFileFromEverythingItNeeds()
{
    QCOMPARE(run({"--pass-phrase", "phrase", "--key", KEY, "--out", outPath(), "--image", image()}), 0);
    QCOMPARE(errors, QString());
    // One image: its 1024-byte header and its data.
    QCOMPARE(QFileInfo(outPath()).size(), 1024 + 3000);
}

// A number with a leading zero is decimal, as everywhere on the command line: 09 is nine.
void TestFwPackProgram::takesALeadingZeroAsDecimal()
{
    const QString data = folder->filePath(QStringLiteral("data"));
    QCOMPARE(run({"--pass-phrase", "phrase", "--key", KEY, "--out", outPath(), "--image", "09:010:0x0102:" + data}), 0);
    QCOMPARE(errors, QString());
}

QTEST_GUILESS_MAIN(TestFwPackProgram)
#include "tst_fwpackprogram.moc"
