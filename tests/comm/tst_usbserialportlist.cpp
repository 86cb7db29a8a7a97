/*
 * Checks which serial ports are offered for the lens and in what order, feeding the list fixed
 * port descriptions through a callback so that no device is needed.
 */
#include "UsbSerialPortList.h"

#include <QTest>

class TestUsbSerialPortList : public QObject
{
    Q_OBJECT
private:
    static QList<SerialPortDescription> systemLike()
    {
        return {
            {"/dev/ttyS0", std::nullopt, std::nullopt},       // the console: no USB device
            {"/dev/ttyACM0", quint16(0x1234), quint16(2)},    // the maker, product 2
            {"/dev/ttyACM1", quint16(0x1234), quint16(3)},    // the maker, another product
            {"/dev/ttyUSB0", quint16(0x0403), quint16(2)},    // another maker
            {"/dev/ttyACM2", quint16(0x1234), quint16(5)},    // the maker, product 5
        };
    }

private slots:
    // ttyUSB0 has product 2 and fails on its vendor alone; ttyACM1 fails on its product alone.
    void acceptsOnlyTheMakersProducts2And5InOrder()
    {
        UsbSerialPortList list(quint16(0x1234), {}, &systemLike);
        QCOMPARE(list.findPorts(), QStringList({"/dev/ttyACM0", "/dev/ttyACM2"}));
    }

    void extraPathsComeFirst()
    {
        // /tmp/lens is not among the described ports, so an extra path needs no matching ids.
        UsbSerialPortList list(quint16(0x1234), {"/tmp/lens"}, &systemLike);
        QCOMPARE(list.findPorts(), QStringList({"/tmp/lens", "/dev/ttyACM0", "/dev/ttyACM2"}));
    }

    // ttyS0 has no vendor id either, and two empty optionals compare equal, so comparing vendors
    // alone would match it.
    void withoutAVendorIdNoDeviceIsAccepted()
    {
        UsbSerialPortList list(std::nullopt, {}, &systemLike);
        QVERIFY(list.findPorts().isEmpty());
    }

    void emptySystem()
    {
        UsbSerialPortList list(quint16(0x1234), {}, [] { return QList<SerialPortDescription>(); });
        QVERIFY(list.findPorts().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestUsbSerialPortList)
#include "tst_usbserialportlist.moc"
