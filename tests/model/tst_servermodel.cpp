/*
 * Checks the help and privacy addresses that ServerModel looks up in the installed texts, and the
 * lens names it reports while no lens has connected. The expected addresses come from the same
 * text table, so the tests also check that each one is a real https address.
 */
#include "LocalizedText.h"
#include "ServerModel.h"

#include <QTest>
#include <QUrl>

class TestServerModel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(LocalizedText::install());
    }

    void helpURL_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("key");
        // Together the lists cover each code from -1 to 26 once; those in the last list have no
        // help page and expect an empty string.
        const QList<std::pair<QList<int>, QString>> table = {
            {{1, 2}, "HelpURL_AfMfSwitch"},
            {{3, 4, 6, 7}, "HelpURL_AFLimit"},
            {{5}, "HelpURL_CameraFunction"},
            {{8, 22}, "HelpURL_FocusPreset"},
            {{9, 23}, "HelpURL_ABFocus"},
            {{12, 13}, "HelpURL_RingFunction"},
            {{-1, 0, 10, 11, 14, 15, 16, 17, 18, 19, 20, 21, 24, 25, 26}, ""},
        };
        for (const auto &[codes, key] : table)
            for (const int code : codes)
                QTest::addRow("code %d", code) << code << key;
    }
    void helpURL()
    {
        QFETCH(int, code);
        QFETCH(QString, key);
        const QString url = ServerModel::helpURL(code);
        if (key.isEmpty()) {
            QCOMPARE(url, QString());
            return;
        }
        QCOMPARE(url, LocalizedText::text(key));
        // Equality alone would also hold if a text were missing on both sides.
        QVERIFY2(QUrl(url, QUrl::StrictMode).isValid() && url.startsWith("https://"), qPrintable(url));
    }

    void helpPagesDiffer()
    {
        QSet<QString> pages;
        // One code from each group with a page; the set drops duplicates, so six entries mean six
        // different addresses.
        for (const int code : {1, 3, 5, 8, 9, 12})
            pages.insert(ServerModel::helpURL(code));
        QCOMPARE(pages.size(), 6);
    }

    void personalInformationURL()
    {
        const QString url = ServerModel::personalInformationURL();
        QCOMPARE(url, LocalizedText::text("VersionInfo_PersonalInformation_URL"));
        QVERIFY2(QUrl(url, QUrl::StrictMode).isValid() && url.startsWith("https://"), qPrintable(url));
    }

    void lensNamesAreEmptyBeforeAnyLens()
    {
        QCOMPARE(ServerModel::currentModelName(), QString());
        QCOMPARE(ServerModel::currentMountCode(), QString());
    }
};

QTEST_GUILESS_MAIN(TestServerModel)
#include "tst_servermodel.moc"
