// Replays one fuzz target over its seeds and over every input that ever crashed it or made it hang
// (FUZZ_CASE_FOLDERS, ':'-separated). A case that crashes ends the test; one that hangs, its time.
#include <QDir>
#include <QFile>
#include <QTest>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

class TestFuzzCases : public QObject
{
    Q_OBJECT
private slots:
    void replay_data()
    {
        QTest::addColumn<QString>("path");
        for (const QString &folder : QStringLiteral(FUZZ_CASE_FOLDERS).split(QLatin1Char(':'))) {
            // Rows named "seeds/NAME" and "cases/NAME".
            const QDir cases(folder);
            const QString kind = cases.absolutePath().section(QLatin1Char('/'), -2, -2);
            for (const QString &name : cases.entryList(QDir::Files | QDir::Hidden, QDir::Name))
                QTest::newRow(qPrintable(kind + QLatin1Char('/') + name)) << cases.filePath(name);
        }
    }
    void replay()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size())), 0);
    }
};

QTEST_GUILESS_MAIN(TestFuzzCases)
#include "tst_fuzzcases.moc"
