// The firmware page's rules that need no window: which newest versions have release notes, and
// which lens names make a release-notes address.
#include "FirmwareInfoFlow.h"
#include "LocalizedText.h"

#include <QTest>

// Each test is a pair of slots: the one ending in _data fills a table, and Qt Test runs its
// partner once per row, fetching the columns by name and type. A new case therefore needs only a
// new row.
class TestFirmwareInfoFlow : public QObject
{
    Q_OBJECT

private slots:
    // A failure here makes Qt Test skip every row below.
    void initTestCase() { QVERIFY(LocalizedText::install()); }

    void majorVersionIsHexadecimal_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("major"); // -1: none
        QTest::newRow("no version") << "--" << -1;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("1") << "1.05" << 1;
        QTest::newRow("02") << "02.01" << 2;
        QTest::newRow("3") << "3" << 3;
        // The digits count as hexadecimal, so "0a" gives 10.
        QTest::newRow("0a") << "0a.01" << 10;
        QTest::newRow("empty") << "" << -1;
        // QString's own base 16 conversion accepts a sign, a 0x prefix and leading blanks, so
        // these three rows make sure that such versions are turned down.
        QTest::newRow("sign") << "+2.00" << -1;
        QTest::newRow("prefix") << "0x2.00" << -1;
        QTest::newRow("blank") << " 2.00" << -1;
    }

    void majorVersionIsHexadecimal()
    {
        QFETCH(QString, version);
        QFETCH(int, major);
        // An absent result becomes -1, so one int column can hold both outcomes.
        QCOMPARE(FirmwareInfoFlow::majorVersion(version).value_or(-1), major);
    }

    void releaseNotesAddressTakesPlainNamesOnly_data()
    {
        QTest::addColumn<QString>("modelName");
        QTest::addColumn<QString>("mountCode");
        QTest::addColumn<QString>("address");
        // The model name is put in lower case, while the mount code keeps its case after the '#'.
        QTest::newRow("plain") << "VL50" << "SO" << "https://example.com/firmware/vl50.html#SO";
        // The characters in this and the next three rows have a meaning in a URL: they would
        // change the path, start a query or add a second fragment.
        QTest::newRow("path") << "../VL50" << "SO" << "";
        QTest::newRow("slash") << "VL/50" << "SO" << "";
        QTest::newRow("query") << "VL50?x=1" << "SO" << "";
        QTest::newRow("fragment in mount") << "VL50" << "SO#x" << "";
        QTest::newRow("no model") << "" << "SO" << "";
        QTest::newRow("no mount") << "VL50" << "" << "";
    }

    void releaseNotesAddressTakesPlainNamesOnly()
    {
        QFETCH(QString, modelName);
        QFETCH(QString, mountCode);
        QFETCH(QString, address);
        QCOMPARE(FirmwareInfoFlow::contentConfirmationAddress(modelName, mountCode), address);
    }
};

QTEST_GUILESS_MAIN(TestFirmwareInfoFlow)

#include "tst_firmwareinfoflow.moc"
