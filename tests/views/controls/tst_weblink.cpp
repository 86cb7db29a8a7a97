// Which texts open in the browser: only strict absolute http and https addresses with a host.
#include "LocalizedText.h"
#include "WebLink.h"

#include <QCoreApplication>
#include <QTest>

class TestWebLink : public QObject
{
    Q_OBJECT
private:
    // Filled by the opener in place of a browser, and emptied before each row so that addresses do
    // not add up.
    QList<QUrl> opened;

private slots:
    void initTestCase()
    {
        // The localized addresses below are looked up in the installed texts, so nothing can be
        // tested without them.
        QVERIFY(LocalizedText::install());
        WebLink::setOpener([this](const QUrl &address) { opened.append(address); });
    }
    // The opener captures this and has to go before the test object does.
    void cleanupTestCase() { WebLink::setOpener({}); }
    void init() { opened.clear(); }

    void onlyWebAddressesOpen_data()
    {
        QTest::addColumn<QString>("text");
        // An empty string means the text must be refused.
        QTest::addColumn<QString>("opens");
        QTest::newRow("https") << "https://example.com/help/af-limit" << "https://example.com/help/af-limit";
        QTest::newRow("http with a port") << "http://127.0.0.1:8080/x" << "http://127.0.0.1:8080/x";
        QTest::newRow("blanks around it") << "  https://example.com/a  " << "https://example.com/a";
        QTest::newRow("upper-case scheme") << "HTTPS://example.com/" << "https://example.com/";
        // A text that is not found shows as its key, which has no scheme and so must not open.
        QTest::newRow("a missing text, its key") << "HelpURL_Nothing" << "";
        QTest::newRow("no host") << "https:///path" << "";
        QTest::newRow("relative") << "/help/index.html" << "";
        QTest::newRow("another scheme") << "file:///etc/passwd" << "";
        QTest::newRow("script") << "javascript:alert(1)" << "";
        QTest::newRow("a blank inside") << "https://exa mple.com/" << "";
        QTest::newRow("empty") << "" << "";
    }

    void onlyWebAddressesOpen()
    {
        QFETCH(QString, text);
        QFETCH(QString, opens);
        const WebLink link;
        // Checks the answer and the effect apart: a refused text must return false and also leave
        // the opener uncalled.
        QCOMPARE(link.open(text), !opens.isEmpty());
        QCOMPARE(opened, opens.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(opens)});
    }

    void localizedAddressesOpenTheirText()
    {
        const WebLink link;
        QVERIFY(link.openLocalized(QStringLiteral("VersionInfo_OnlineHelpURL")));
        QCOMPARE(opened, QList<QUrl>{QUrl(LocalizedText::text(QStringLiteral("VersionInfo_OnlineHelpURL")))});
        QVERIFY(!link.openLocalized(QStringLiteral("No_SuchKey")));
        // Still the one address from the first call, so the unknown key opened nothing.
        QCOMPARE(opened.size(), 1);
    }
};

QTEST_MAIN(TestWebLink)
#include "tst_weblink.moc"
