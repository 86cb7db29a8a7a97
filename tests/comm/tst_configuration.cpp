/*
 * Checks how configuration values are read from environment variables and from QSettings, and what
 * is reported when a value cannot be used. A test sets a value, asks Configuration for it and
 * compares both the result and the complete list of captured diagnostic lines, so an unexpected
 * line fails as much as a missing one. The environment takes precedence over the settings, which
 * is why cleanup() empties both after each test and each data row. The settings are isolated ones,
 * set up once for the run after the organisation and application names that QSettings depends on.
 */
#include "Configuration.h"
#include "DiagnosticCapture.h"
#include "IsolatedSettings.h"

#include <QSettings>
#include <QTest>
#include <memory>

namespace {

// The end of the message from the reason on; unreadable() puts the name and the shown value before
// it.
const QString noVendorId = QStringLiteral("not a USB vendor ID (decimal, or hexadecimal after 0x, up to 0xFFFF); "
                                          "going on without one: no USB device is taken for the lens");
const QString noServer = QStringLiteral("not a server address (a scheme and a host, as in https://content.example.com); "
                                        "going on without one: no newer firmware or utility is looked for");

// Builds the whole expected line. The name is the variable or the settings key the value came
// from, and shownValue brings its own quotes: VARNELO_USB_VENDOR_ID and "zzz" in quotes give:
// configuration: VARNELO_USB_VENDOR_ID is "zzz", followed by the rest.
QString unreadable(const QString &name, const QString &shownValue, const QString &rest)
{
    return QStringLiteral("configuration: ") + name + QStringLiteral(" is ") + shownValue + QStringLiteral(", ") + rest;
}

} // namespace

class TestConfiguration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A QSettings made without arguments finds its file by these two names, so they have to be
        // set before the first one is made.
        QCoreApplication::setOrganizationName(QStringLiteral("VarneloTest"));
        QCoreApplication::setApplicationName(QStringLiteral("Configuration"));
        settings = std::make_unique<IsolatedSettings>();
    }

    void cleanup()
    {
        for (const char *name : {Configuration::USB_VENDOR_ID_ENV, Configuration::CONTENT_SERVER_ENV,
                                 Configuration::PASS_PHRASE_ENV, Configuration::EXTRA_DEVICES_ENV})
            qunsetenv(name);
        // Clears the user's own scope only; a test that writes to the system scope has to clear
        // that itself.
        QSettings().clear();
    }

    void vendorIdFromTheEnvironment_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");  // -1: absent
        QTest::addColumn<QString>("shown"); // the value as the message shows it; empty: no message
        QTest::newRow("hexadecimal") << "0x1234" << 0x1234 << QString();
        QTest::newRow("hexadecimal, upper case") << "0X12AB" << 0x12AB << QString();
        QTest::newRow("decimal") << "4660" << 4660 << QString();
        // A leading zero does not mean octal: read that way, 04660 would be 2480.
        QTest::newRow("decimal with a leading zero") << "04660" << 4660 << QString();
        QTest::newRow("blanks around") << " 0x1234 " << 0x1234 << QString();
        QTest::newRow("the largest") << "65535" << 0xFFFF << QString();
        // A variable that is set but empty counts as absent and is not reported.
        QTest::newRow("empty") << "" << -1 << QString();
        QTest::newRow("not a number") << "zzz" << -1 << "\"zzz\"";
        QTest::newRow("too large, hexadecimal") << "0x10000" << -1 << "\"0x10000\"";
        QTest::newRow("too large, decimal") << "65536" << -1 << "\"65536\"";
        QTest::newRow("too large for any number") << "99999999999999999999" << -1 << "\"99999999999999999999\"";
        QTest::newRow("nothing after 0x") << "0x" << -1 << "\"0x\"";
        // Without the prefix the text is read as decimal, where A and B are no digits; it is
        // refused, not guessed to be hexadecimal.
        QTest::newRow("hexadecimal digits without 0x") << "12AB" << -1 << "\"12AB\"";
        QTest::newRow("a sign") << "-1" << -1 << "\"-1\"";
        // The line break is shown as %0A, which keeps the message on one line.
        QTest::newRow("a line break") << "0x12\n34" << -1 << "\"0x12%0A34\"";
    }
    void vendorIdFromTheEnvironment()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        QFETCH(QString, shown);
        DiagnosticCapture diagnostics;
        qputenv(Configuration::USB_VENDOR_ID_ENV, text.toUtf8());
        const auto id = Configuration::usbVendorId();
        // -1 cannot be mistaken for an ID, as valid ones run from 0 to 65535.
        QCOMPARE(id ? int(*id) : -1, expected);
        const QStringList expectedLines = shown.isEmpty()
                                              ? QStringList()
                                              : QStringList{unreadable("VARNELO_USB_VENDOR_ID", shown, noVendorId)};
        QCOMPARE(diagnostics.lines(), expectedLines);
    }

    void vendorIdFromTheSettings()
    {
        DiagnosticCapture diagnostics;
        // Blanks are dropped around a value but not inside it, so this one is unreadable. The
        // message names the settings key, as that is where the value stands.
        QSettings().setValue(Configuration::USB_VENDOR_ID_KEY, "0x12 34");
        QVERIFY(!Configuration::usbVendorId());
        QCOMPARE(diagnostics.lines(), QStringList{unreadable("lens/usbVendorId", "\"0x12 34\"", noVendorId)});

        // The environment overrides the setting, which is then not read.
        diagnostics.clear();
        // The unreadable setting is still there; the empty list of lines shows that it is passed
        // over without a word.
        qputenv(Configuration::USB_VENDOR_ID_ENV, "0x4321");
        QCOMPARE(Configuration::usbVendorId().value_or(0), quint16(0x4321));
        QCOMPARE(diagnostics.lines(), QStringList());
    }

    // The installation writes the vendor ID into the organisation's system-wide file; the other
    // installation values stand in the application's, which the installation never rewrites,
    // and a vendor ID there is the one taken.
    void installedVendorIdBesideTheOtherValues()
    {
        const QString organisation = QCoreApplication::organizationName();
        // Without an application name this is the organisation's file, which QSettings falls back
        // on when the application's file lacks a key.
        QSettings installed(QSettings::SystemScope, organisation);
        installed.setValue(Configuration::USB_VENDOR_ID_KEY, "0x1234");
        // Writes the value out, so that it is there for the QSettings that Configuration reads
        // from.
        installed.sync();
        QSettings administered(QSettings::SystemScope, organisation, QCoreApplication::applicationName());
        administered.setValue(QLatin1String(Configuration::CONTENT_SERVER_KEY), "https://content.example.com");
        administered.sync();
        QCOMPARE(Configuration::usbVendorId().value_or(0), quint16(0x1234));
        QCOMPARE(Configuration::contentServerAddress(), QStringLiteral("https://content.example.com"));
        // Now both files hold a vendor ID, and the application's file is searched before the
        // organisation's.
        administered.setValue(Configuration::USB_VENDOR_ID_KEY, "0x4321");
        administered.sync();
        QCOMPARE(Configuration::usbVendorId().value_or(0), quint16(0x4321));
        // These are system-scope files, which the clear() in cleanup() does not touch; left in
        // place, they would supply values to the tests that follow.
        installed.clear();
        administered.clear();
    }

    // Read again at every reconnection: said once, not at every try.
    void anUnreadableValueIsReportedOnce()
    {
        DiagnosticCapture diagnostics;
        // No other test uses this value, so an earlier report cannot be the reason for the single
        // line.
        qputenv(Configuration::USB_VENDOR_ID_ENV, "lens");
        for (int i = 0; i < 3; ++i)
            QVERIFY(!Configuration::usbVendorId());
        QCOMPARE(diagnostics.lines(), QStringList{unreadable("VARNELO_USB_VENDOR_ID", "\"lens\"", noVendorId)});
    }

    void contentServerAddress_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("reported");
        QTest::newRow("https") << "https://content.example.com" << "https://content.example.com" << false;
        // The blanks around the address go, while the slash at its end stays.
        QTest::newRow("a port and a slash") << " http://127.0.0.1:8080/ " << "http://127.0.0.1:8080/" << false;
        QTest::newRow("empty") << "" << "" << false;
        QTest::newRow("no scheme") << "content.example.com" << "" << true;
        QTest::newRow("no host") << "https://" << "" << true;
        QTest::newRow("a blank in the host") << "https://content example.com" << "" << true;
        // Scheme and host are both there, but a query is refused as well: the address is a base to
        // which paths are added.
        QTest::newRow("a query") << "https://content.example.com?a=1" << "" << true;
    }
    void contentServerAddress()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QFETCH(bool, reported);
        DiagnosticCapture diagnostics;
        qputenv(Configuration::CONTENT_SERVER_ENV, text.toUtf8());
        QCOMPARE(Configuration::contentServerAddress(), expected);
        // The message shows the value without the blanks around it, hence trimmed().
        const QStringList expectedLines =
            reported ? QStringList{unreadable("VARNELO_CONTENT_SERVER", '"' + text.trimmed() + '"', noServer)}
                     : QStringList();
        QCOMPARE(diagnostics.lines(), expectedLines);
    }

    // An unquoted "a, b" in the settings file is read as a list, which is no one text.
    void aListIsNoText_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("instead");
        QTest::newRow("vendor ID") << Configuration::USB_VENDOR_ID_KEY << "\"0x1234, 5\""
                                   << "without one: no USB device is taken for the lens";
        QTest::newRow("content server") << Configuration::CONTENT_SERVER_KEY << "\"0x1234, 5\""
                                        << "without one: no newer firmware or utility is looked for";
        // A secret: never shown.
        QTest::newRow("pass phrase") << Configuration::PASS_PHRASE_KEY << "a list (not shown)"
                                     << "without one: no firmware file can be read";
    }
    void aListIsNoText()
    {
        QFETCH(QString, key);
        QFETCH(QString, shown);
        QFETCH(QString, instead);
        DiagnosticCapture diagnostics;
        // Stored as a list, just as QSettings would read the unquoted text; the message shows it
        // joined again as "0x1234, 5".
        QSettings().setValue(key, QStringList{"0x1234", "5"});
        // All three values are asked for in every row though only one key is set. The other two
        // are absent and stay silent, so one line is expected, about the key of the row.
        QVERIFY(!Configuration::usbVendorId());
        QCOMPARE(Configuration::contentServerAddress(), QString());
        QCOMPARE(Configuration::firmwareBasePassPhrase(), QString());
        QCOMPARE(diagnostics.lines(),
                 QStringList{unreadable(key, shown,
                                        QStringLiteral("not one text (double quotes keep a comma in it); going on ")
                                            + instead)});
    }

    void passPhraseAsItIs()
    {
        // Unlike the vendor ID and the server address, a pass phrase keeps its blanks, since they
        // may be part of it.
        QSettings().setValue(Configuration::PASS_PHRASE_KEY, " FromTheSettings ");
        QCOMPARE(Configuration::firmwareBasePassPhrase(), QStringLiteral(" FromTheSettings "));
        qputenv(Configuration::PASS_PHRASE_ENV, "FromTheEnvironment");
        QCOMPARE(Configuration::firmwareBasePassPhrase(), QStringLiteral("FromTheEnvironment"));
    }

    void extraPathsFromTheEnvironment()
    {
        // One variable holds several paths, separated by colons, and their order is kept.
        qputenv(Configuration::EXTRA_DEVICES_ENV, "/tmp/a:/tmp/b");
        QCOMPARE(Configuration::extraDevicePaths(), QStringList({"/tmp/a", "/tmp/b"}));
    }

private:
    std::unique_ptr<IsolatedSettings> settings;
};

// Runs on a QCoreApplication: nothing here needs a display.
QTEST_GUILESS_MAIN(TestConfiguration)
#include "tst_configuration.moc"
