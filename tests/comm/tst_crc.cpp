/*
 * Checks the CRC-16 with polynomial 0x1021 and start value 0 in three ways: entries of its lookup
 * table, known results, and agreement with a separate bitwise calculation.
 */
#include "Crc.h"
#include "ReferenceCrc.h"

#include <QRandomGenerator>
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
        // The CRC is 0x31C3; crc16 returns it as two bytes, low byte first.
        QTest::newRow("check value 1..9") << QByteArray("123456789") << QByteArray::fromHex("c331");
        QTest::newRow("connect frame head") << QByteArray::fromHex("0f01000002 00f800")
                                            << QByteArray::fromHex("a316");
        // With a start value of 0, zero bytes leave the CRC at 0, so it cannot tell how many there
        // were.
        QTest::newRow("1024 zero bytes") << QByteArray(1024, '\0') << QByteArray::fromHex("0000");
    }
    void crc16()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, expected);
        QCOMPARE(Crc::crc16(input), expected);
    }

    // Eight bytes a step and the bytes left over: every length up to a few steps, and a block.
    void agreesWithTheBitwiseCrc()
    {
        // A fixed seed gives the same bytes in each run, so a failure can be repeated.
        QRandomGenerator random(1029);
        QList<int> lengths;
        for (int length = 0; length <= 40; ++length)
            lengths.append(length);
        // 1024 is 128 whole steps; 1029 and 4093 leave 5 bytes over after 128 and 511 steps.
        lengths << 1024 << 1029 << 4093;
        for (const int length : lengths) {
            QByteArray bytes(length, '\0');
            for (char &byte : bytes)
                byte = char(random.bounded(256));
            QCOMPARE(Crc::value(bytes), ReferenceCrc::xmodem(bytes));
        }
    }
};

QTEST_GUILESS_MAIN(TestCrc)
#include "tst_crc.moc"
