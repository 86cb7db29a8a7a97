/*
 * Checks the bytes of the command frames and the rule that judges a response. The builder tests
 * look at what a make call leaves in the frame; the frame tests pass data and a running number to
 * encode and compare the finished bytes. On the wire a 7-byte head, ending in the function code,
 * is followed by the data, two CRC bytes and F0. The response rows need no client object, as
 * checkResponseStatus is static.
 */
#include "CommDataFormat.h"
#include "LensClient.h"

#include <QTest>

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

} // namespace

class TestCommDataFormat : public QObject
{
    Q_OBJECT
private slots:
    void frames_data()
    {
        QTest::addColumn<QByteArray>("frameData");
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("number");
        QTest::addColumn<QByteArray>("wire");

        CommDataFormat frame;
        frame.makeConnectCommand();
        // Read as start 0F, number 01, two zero bytes, length 02 00 low byte first, function F8,
        // data 00, CRC A3 16 and end F0. The length is 2 because it counts the function code with
        // the one data byte.
        QTest::newRow("connect, first after start-up")
            << frame.data << int(frame.funcNumber) << 1 << hex("0F 01 00 00 02 00 F8 00 A3 16 F0");
        frame.makeDisconnectCommand();
        const QByteArray head = hex("0F 07 00 00 01 00 F9");
        QTest::newRow("disconnect, no data")
            << frame.data << int(frame.funcNumber) << 7
            << head + hex("AE 0B") + hex("F0");
    }
    void frames()
    {
        QFETCH(QByteArray, frameData);
        QFETCH(int, function);
        QFETCH(int, number);
        QFETCH(QByteArray, wire);
        // commandLength is not set here, so encode has to work out the length from the data.
        CommDataFormat frame;
        frame.funcNumber = quint8(function);
        frame.data = frameData;
        QCOMPARE(frame.encode(quint8(number)).toHex(' ').toUpper(), wire.toHex(' ').toUpper());
    }

    void builders_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("function");
        QTest::addColumn<QByteArray>("data");

        QTest::newRow("connect") << 0 << 0xF8 << hex("00");
        QTest::newRow("disconnect") << 1 << 0xF9 << QByteArray();
        QTest::newRow("read basic information") << 2 << 0xF4 << hex("00 00 00 00 00");
        QTest::newRow("read settings block 1") << 3 << 0xF4 << hex("00 01 01 00 00");
        QTest::newRow("write two bytes") << 4 << 0xF5 << hex("00 01 00 2A 02 0F F0");
        QTest::newRow("return to defaults") << 5 << 0xF5 << hex("01 01 00 00 00");
        QTest::newRow("firmware update") << 6 << 0xFD << hex("00 02");
    }
    void builders()
    {
        QFETCH(int, which);
        QFETCH(int, function);
        QFETCH(QByteArray, data);
        CommDataFormat frame;
        // Leftovers that each builder must replace, even disconnect, whose data has to end up
        // empty.
        frame.data = "stale";
        frame.destination = 9;
        switch (which) {
        case 0: frame.makeConnectCommand(); break;
        case 1: frame.makeDisconnectCommand(); break;
        case 2: frame.makeReadCommand(false, 0, 0, 0); break;
        case 3: frame.makeReadCommand(true, 0x01, 0x00, 0); break;
        case 4: frame.makeWriteCommand(true, 0x00, 0x2A, 2, hex("0F F0")); break;
        case 5: frame.makeReturnToDefaultCommand(); break;
        case 6: frame.makeFirmwareUpdateCommand(0, 2); break;
        }
        QCOMPARE(int(frame.funcNumber), function);
        QCOMPARE(frame.data, data);
        QCOMPARE(int(frame.destination), 0);
        const int length = int(data.size()) + 1;
        QCOMPARE(int(frame.commandLength[0]), length & 0xFF);
        QCOMPARE(int(frame.commandLength[1]), length >> 8);
    }

    // 0F and F0 also mark the start and end of a frame, so a reader has to find the end from the
    // length field and not by searching for F0.
    void markerBytesAreNotEscaped()
    {
        CommDataFormat frame;
        frame.makeWriteCommand(true, 0x0F, 0xF0, 2, hex("0F F0"));
        const QByteArray wire = frame.encode(1);
        QCOMPARE(wire.size(), 7 + 7 + 2 + 1);
        QCOMPARE(wire.mid(7, 7), hex("00 01 0F F0 02 0F F0"));
    }

    void blockWriteLength()
    {
        CommDataFormat frame;
        // Five leading bytes and the 256 of the payload make 261, plus the function code 262, or
        // 0x0106, sent as 06 01. This is the case where the length needs its high byte.
        frame.makeWriteCommand(true, 0x01, 0x00, 0, QByteArray(256, '\x5A'));
        const QByteArray wire = frame.encode(3);
        QCOMPARE(wire.size(), 262 + CommDataFormat::FRAME_OVERHEAD);
        QCOMPARE(wire.mid(4, 2), hex("06 01"));
        QCOMPARE(CommDataFormat::lengthField(wire), 262);
    }

    void checkResponseStatus_data()
    {
        QTest::addColumn<bool>("result");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("expected");
        // With at most one byte the given result passes unchanged. From two bytes on the first is
        // a status, and 0x80 or more turns true into false; a false result stays false even with
        // status 0.
        QTest::newRow("one byte, any value") << true << hex("FF") << true;
        QTest::newRow("empty data") << true << QByteArray() << true;
        QTest::newRow("status 0") << true << hex("00 01 00 00 00") << true;
        QTest::newRow("status 0x7F") << true << hex("7F 00") << true;
        QTest::newRow("status 0x80") << true << hex("80 00") << false;
        QTest::newRow("status 0x83") << true << hex("83 01 00 00 00") << false;
        QTest::newRow("status 0xFF") << true << hex("FF 00") << false;
        QTest::newRow("false stays false") << false << hex("00 01 00 00 00") << false;
    }
    void checkResponseStatus()
    {
        QFETCH(bool, result);
        QFETCH(QByteArray, data);
        QFETCH(bool, expected);
        int calls = 0;
        LensClient::checkResponseStatus(result, data, [&](bool ok, const QByteArray &passed) {
            ++calls;
            QCOMPARE(ok, expected);
            QCOMPARE(passed, data);
        });
        QCOMPARE(calls, 1);
    }
};

QTEST_GUILESS_MAIN(TestCommDataFormat)
#include "tst_commdataformat.moc"
