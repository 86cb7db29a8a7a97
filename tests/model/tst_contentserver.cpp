/*
 * Runs table-driven checks on the ContentServer functions that judge a path segment, build
 * download addresses and turn an address into a request URL. Each slot ending in `_data` fills a
 * table, and Qt Test then calls the slot of the same name once per row, which fetches its columns
 * by name. initTestCase runs before them all and sets the server through the environment, so the
 * base address expected in addresses_data has to match it.
 */
#include "ContentServer.h"
#include "DiagnosticCapture.h"

#include <QTest>

class TestContentServer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A trailing slash in the setting does not double the path's first one.
        qputenv("VARNELO_CONTENT_SERVER", "https://content.example.com/");
    }

    void pathSegment_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("model file") << "FE8518SE.xml" << true;
        QTest::newRow("firmware file") << "FE-85_18.v0201.bin" << true;
        // Only one dot or two dots mean a directory step; three are an ordinary name.
        QTest::newRow("dots only, but not a step") << "..." << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow(".") << "." << false;
        QTest::newRow("..") << ".." << false;
        QTest::newRow("a slash") << "../lens/x.bin" << false;
        QTest::newRow("a backslash") << "a\\b" << false;
        QTest::newRow("a blank") << "a b" << false;
        // Refused as it stands, because the percent sign is not accepted: decoded later, the text
        // would be the parent step.
        QTest::newRow("percent-encoded step") << "%2e%2e" << false;
        QTest::newRow("query") << "a?b" << false;
        QTest::newRow("fragment") << "a#b" << false;
        QTest::newRow("line feed") << "a\nb" << false;
        QTest::newRow("non-ASCII letter") << QString::fromUtf8("\xc3\xa9") << false;
    }
    void pathSegment()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QCOMPARE(ContentServer::isPathSegment(text), accepted);
    }

    void addresses_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("diagnostic");

        const QString base = "https://content.example.com";
        QTest::newRow("utility file") << "utility" << "" << "" << base + "/varnelo/utility/VarneloInfoMac.xml" << "";
        QTest::newRow("lens file") << "lens" << "FE8518" << "RF" << base + "/varnelo/lens/FE8518RF.xml" << "";
        // An empty model name still leaves a usable file name, SE.xml, whereas an empty firmware
        // name leaves nothing and is refused.
        QTest::newRow("lens without a model name") << "lens" << "" << "SE" << base + "/varnelo/lens/SE.xml" << "";
        // The line shows the whole file name, suffix and extension included, percent-encoded:
        // ../../x with Z becomes ..%2F..%2FxZ.xml.
        QTest::newRow("model name stepping out")
            << "lens" << "../../x" << "Z" << "" << "refused file name: ..%2F..%2FxZ.xml";
        QTest::newRow("model name with a line break")
            << "lens" << "A\nB" << "X" << "" << "refused file name: A%0ABX.xml";
        QTest::newRow("firmware file") << "firmware" << "FE8518_0201.bin" << "" << base + "/varnelo/lens/FE8518_0201.bin" << "";
        QTest::newRow("no firmware file name") << "firmware" << "" << "" << "" << "refused file name: ";
        QTest::newRow("firmware file elsewhere")
            << "firmware" << "/etc/passwd" << "" << "" << "refused file name: %2Fetc%2Fpasswd";
    }
    void addresses()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QString, suffix);
        QFETCH(QString, address);
        QFETCH(QString, diagnostic);

        // Has to exist before the address is built, since a refusal prints its line during that
        // call.
        DiagnosticCapture capture;
        const QString built = kind == "utility" ? ContentServer::utilityInfoAddress()
                              : kind == "lens"  ? ContentServer::lensInfoAddress(name, suffix)
                                                : ContentServer::firmwareAddress(name);
        QCOMPARE(built, address);
        // Compares the full list, so an accepted name must print nothing and a refused one exactly
        // one line.
        QCOMPARE(capture.lines(), diagnostic.isEmpty() ? QStringList() : QStringList{diagnostic});
    }

    void requestUrl_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("https") << "https://content.example.com/varnelo/lens/A.xml" << true;
        QTest::newRow("HTTPS in capitals") << "HTTPS://content.example.com/a" << true;
        QTest::newRow("http to 127.0.0.1") << "http://127.0.0.1:8080/a" << true;
        QTest::newRow("http to 127.1.2.3") << "http://127.1.2.3/a" << true;
        QTest::newRow("http to ::1") << "http://[::1]:8080/a" << true;
        QTest::newRow("http to localhost") << "http://localhost:8080/a" << true;
        QTest::newRow("http to another host") << "http://content.example.com/a" << false;
        // A comparison of the host's beginning would let this one through; the whole host name has
        // to count.
        QTest::newRow("http to a host named like loopback") << "http://127.0.0.1.example.com/a" << false;
        QTest::newRow("http to a local network") << "http://10.0.0.1/a" << false;
        QTest::newRow("another scheme") << "ftp://127.0.0.1/a" << false;
        QTest::newRow("no host") << "https:///a" << false;
        QTest::newRow("empty") << "" << false;
        // QUrl reads this as a relative path and calls it valid, so requestUrl has to ask for more
        // than a valid URL.
        QTest::newRow("no URL") << "content.example.com/a" << false;
    }
    void requestUrl()
    {
        QFETCH(QString, address);
        QFETCH(bool, accepted);
        const QUrl url = ContentServer::requestUrl(address);
        // Refusal is reported as an invalid QUrl.
        QCOMPARE(url.isValid(), accepted);
        if (accepted)
            QCOMPARE(url, QUrl(address));
    }
};

QTEST_GUILESS_MAIN(TestContentServer)
#include "tst_contentserver.moc"
