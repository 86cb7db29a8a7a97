// What the program sets up at start: a configuration value it cannot read is named then, once,
// and not again when the value is used.
#include "ApplicationSetup.h"
#include "Configuration.h"
#include "DiagnosticCapture.h"
#include "IsolatedSettings.h"
#include "UsbSerialPortList.h"

#include <QTest>
#include <memory>

class TestApplicationSetup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { settings = std::make_unique<IsolatedSettings>(); }
    void cleanup()
    {
        // A value left over from one row would add its own line in the next, where exactly one
        // line is expected.
        for (const char *name : {Configuration::USB_VENDOR_ID_ENV, Configuration::CONTENT_SERVER_ENV})
            qunsetenv(name);
    }

    void namesAnUnreadableValueAtStart_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("line");
        // The value has the hexadecimal prefix but no digits. The message quotes it and says what
        // the program does without it.
        QTest::newRow("vendor ID") << Configuration::USB_VENDOR_ID_ENV << "0x"
                                   << "configuration: VARNELO_USB_VENDOR_ID is \"0x\", not a USB vendor ID (decimal, "
                                      "or hexadecimal after 0x, up to 0xFFFF); going on without one: no USB device "
                                      "is taken for the lens";
        QTest::newRow("content server") << Configuration::CONTENT_SERVER_ENV << "content.example.com"
                                        << "configuration: VARNELO_CONTENT_SERVER is \"content.example.com\", not a "
                                           "server address (a scheme and a host, as in https://content.example.com); "
                                           "going on without one: no newer firmware or utility is looked for";
    }
    void namesAnUnreadableValueAtStart()
    {
        QFETCH(QString, variable);
        QFETCH(QString, value);
        QFETCH(QString, line);
        qputenv(qPrintable(variable), value.toUtf8());
        // Capturing starts before prepare(), which is where the line is printed.
        DiagnosticCapture diagnostics;
        ApplicationSetup::prepare();
        // The whole list is compared, so a second line about any other value fails the row too.
        QCOMPARE(diagnostics.lines(), QStringList{line});

        // Using it (the vendor ID at every connection) names it no more.
        const UsbSerialPortList devices = UsbSerialPortList::fromConfiguration();
        // The list is built only because building it reads the vendor ID; its contents do not
        // matter here.
        Q_UNUSED(devices);
        // An unreadable address counts as none. In the vendor ID row the address is simply not
        // set, with the same empty result.
        QCOMPARE(Configuration::contentServerAddress(), QString());
        QCOMPARE(diagnostics.lines(), QStringList{line});
    }

private:
    std::unique_ptr<IsolatedSettings> settings;
};

QTEST_MAIN(TestApplicationSetup)
#include "tst_applicationsetup.moc"
