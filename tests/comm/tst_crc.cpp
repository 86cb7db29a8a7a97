#include "Crc.h"

#include <QTest>

class TestCrc : public QObject
{
    Q_OBJECT
private slots:
    void table()
    {
        const auto &table = Crc::crcTable();
        QCOMPARE(table[0], quint16(0x0000));
        QCOMPARE(table[1], quint16(0x1021));
        QCOMPARE(table[2], quint16(0x2042));
        QCOMPARE(table[128], quint16(0x9188));
    }

    void crc16_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("empty") << QByteArray() << QByteArray::fromHex("0000");
        QTest::newRow("check value 1..9") << QByteArray("123456789") << QByteArray::fromHex("c331");
        QTest::newRow("connect frame head") << QByteArray::fromHex("0f01000002 00f800")
                                            << QByteArray::fromHex("a316");
        QTest::newRow("1024 zero bytes") << QByteArray(1024, '\0') << QByteArray::fromHex("0000");
    }
    void crc16()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, expected);
        QCOMPARE(Crc::crc16(input), expected);
    }
};

QTEST_GUILESS_MAIN(TestCrc)
#include "tst_crc.moc"
