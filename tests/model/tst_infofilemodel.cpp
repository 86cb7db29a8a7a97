/*
 * Tests how ProductInfoFileModel and UtilityInfoFileModel fetch an XML information file over HTTP,
 * parse it and report the outcome. One local QHttpServer runs for the whole test case; a test
 * fills its table of answers, starts a request and runs the event loop until the reader's
 * completion has been recorded in an Outcome. The fields read are then compared as a LensFields
 * snapshot or through the version check. Other local servers stand in for silence, refusal,
 * trickling data and redirects. The server's address goes into the environment before the first
 * address is built, and the tables are emptied before each test run.
 */
#include "ContentServer.h"
#include "DiagnosticCapture.h"
#include "LocalizedText.h"
#include "ProductInfoFileModel.h"
#include "RefusingPort.h"
#include "TestContentServer.h"
#include "UtilityInfoFileModel.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <optional>
#include <thread>

namespace {

using Status = QHttpServerResponder::StatusCode;

// Has to match the path of the address that ContentServer builds from "FE8518" and "SE"; lensFile
// compares it with the path that was really requested.
const QString LENS_PATH = QStringLiteral("/varnelo/lens/FE8518SE.xml");
const QString UTILITY_PATH = QStringLiteral("/varnelo/utility/VarneloInfoMac.xml");
const QString KEY = QStringLiteral("00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff");

// An information file holding `elements` (raw XML, so that a test can split a text).
QByteArray infoFile(const QList<std::pair<QString, QString>> &elements)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VarneloInfo>\n";
    // The text goes in unescaped, so a caller can pass CDATA sections, but a plain "<" or "&"
    // would break the file. Name and text are replaced in one arg call, so a "%1" within a text
    // stays as it is.
    for (const auto &[name, text] : elements)
        xml += QString("<%1>%2</%1>\n").arg(name, text).toUtf8();
    return xml + "</VarneloInfo>\n";
}

QByteArray fullLensFile(const QString &version = "02.01")
{
    return infoFile({{"Version", version}, {"DescriptionKey", KEY}, {"FirmwareFileName", "FE8518_0201.bin"}});
}

// The completions of one reader: how many came, and the last outcome.
struct Outcome
{
    int count = 0;
    bool success = false;
    // Starts true and can only turn false, so one completion on a wrong thread is remembered. It
    // means something only once count is above zero.
    bool onGuiThread = true;

    // The returned function points at this object. The Outcome must stay in place and alive for as
    // long as the reader may still call it.
    InfoFileModel::Completion completion()
    {
        return [this](bool ok) {
            ++count;
            success = ok;
            onGuiThread &= QThread::currentThread() == qApp->thread();
        };
    }
    bool wait() const
    {
        // Runs the event loop, which both the reader and the local server need to make progress.
        // It returns at the first completion, so a test that forbids a second one has to check
        // count later.
        return QTest::qWaitFor([this] { return count > 0; });
    }
};

// A snapshot of what a lens reader shows. The defaults are the state expected when nothing is
// known: "--" for the two versions and empty strings for the rest.
struct LensFields
{
    QString version = "--";
    QString displayNewVersion = "--";
    QString descriptionKey;
    QString firmwareFileName;

    static LensFields of(const ProductInfoFileModel &reader)
    {
        return {reader.version(), reader.displayNewVersion(), reader.descriptionKey(),
                reader.firmwareFileName()};
    }
    bool operator==(const LensFields &) const = default;
};

// QCOMPARE finds this overload through the namespace of LensFields and prints its text on a
// mismatch. Qt Test frees the returned buffer.
char *toString(const LensFields &fields)
{
    return QTest::toString(QStringList({fields.version, fields.displayNewVersion,
                                        fields.descriptionKey, fields.firmwareFileName})
                               .join(" | "));
}

} // namespace

// Lets LensFields be a test data column; the macro has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(LensFields)

class TestInfoFileModel : public QObject
{
    Q_OBJECT

    // The content server: answers every path from `answers` (404 for others); a path in `held`
    // gets no answer until the test gives one.
    QHttpServer server;
    QHash<QString, std::pair<Status, QByteArray>> answers;
    // In order of arrival, including paths that are held and those answered with 404.
    QStringList requestedPaths;
    QSet<QString> held;
    // With their connections: a connection the client has closed is gone.
    std::vector<std::pair<QPointer<QTcpSocket>, QHttpServerResponder>> heldResponders;
    QString serverAddress;

    // A server that accepts connections and never answers, and a port that refuses them.
    QTcpServer silentServer;
    QString silentAddress;
    RefusingPort refusing;
    QString closedAddress;

    void serve(const QString &path, Status status, const QByteArray &body)
    {
        // A second call for the same path replaces the first answer.
        answers.insert(path, {status, body});
    }

    void answerHeld(size_t index, const QByteArray &body)
    {
        // The index is the order of arrival at the server. The tracked pointer becomes null when
        // the socket is deleted, and then nothing is written, since the responder would work on a
        // socket that no longer exists.
        auto &[socket, responder] = heldResponders.at(index);
        if (socket)
            responder.write(body, "application/xml", Status::Ok);
    }

    // One request of the test server by a client of its own, answered.
    bool roundTrip()
    {
        QNetworkAccessManager client;
        // The path is neither served nor held in these tests, so it gets a 404, which counts as an
        // answer here. Waiting for it gives earlier traffic time to be handled.
        QNetworkReply *reply = client.get(QNetworkRequest(QUrl(serverAddress + "/sync")));
        const bool answered = QTest::qWaitFor([reply] { return reply->isFinished(); });
        delete reply;
        return answered;
    }

    // Requests `path` of the test server with a fresh lens reader and waits for the outcome.
    bool readLensFile(ProductInfoFileModel &reader, const QString &address)
    {
        // The reader keeps a completion that refers to this local object after the return. A
        // caller that goes on to use the reader must set another completion before its next
        // request.
        Outcome outcome;
        reader.setOnComplete(outcome.completion());
        reader.requestInfo(address);
        return outcome.wait() && outcome.count == 1 && outcome.success;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(LocalizedText::install());
        // No routes are registered, so each request ends up in this handler.
        server.setMissingHandler([this](const QHttpServerRequest &request,
                                        QHttpServerResponder &&responder) {
            const QString path = request.url().path();
            requestedPaths << path;
            if (held.contains(path)) {
                // Taken while the responder is still intact, because the next line moves it into
                // the list. Returning without writing leaves the client waiting.
                QPointer<QTcpSocket> socket = responder.socket();
                heldResponders.emplace_back(socket, std::move(responder));
                return;
            }
            const auto answer = answers.value(path, {Status::NotFound, QByteArray()});
            responder.write(answer.second, "application/xml", answer.first);
        });
        // Port 0 lets the system choose a free port, so test runs side by side do not collide.
        const quint16 port = server.listen(QHostAddress::LocalHost, 0);
        QVERIFY(port != 0);
        serverAddress = QString("http://127.0.0.1:%1").arg(port);
        // Set before any test asks ContentServer for an address, so that those addresses lead to
        // the server above.
        qputenv("VARNELO_CONTENT_SERVER", serverAddress.toUtf8());

        QVERIFY(silentServer.listen(QHostAddress::LocalHost, 0));
        silentAddress = QString("http://127.0.0.1:%1/varnelo/lens/FE8518SE.xml").arg(silentServer.serverPort());
        QVERIFY(refusing.port() != 0);
        closedAddress = QString("http://127.0.0.1:%1/varnelo/lens/FE8518SE.xml").arg(refusing.port());
    }

    void init()
    {
        // Qt Test calls init before each test function and each data row, so answers and held
        // requests do not leak from one row into the next. The server and its port stay.
        answers.clear();
        requestedPaths.clear();
        held.clear();
        heldResponders.clear();
    }

    void lensFile_data()
    {
        QTest::addColumn<QString>("where"); // "server", "silent" or "closed"
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("success");
        QTest::addColumn<LensFields>("fields");

        // Rows for the silent and the refusing server carry status 0 and an empty body only to
        // fill the columns; their addresses do not lead to the server that uses them.
        const LensFields none;
        const LensFields full{"02.01", "02", KEY, "FE8518_0201.bin"};
        QTest::newRow("200 with a file") << "server" << 200 << fullLensFile() << true << full;
        // A 404 counts as a successful read that found nothing, and its body is not parsed. Other
        // failures, such as the 500 below with its perfectly valid file, report no success and
        // leave the fields at their defaults.
        QTest::newRow("404: read, nothing known") << "server" << 404 << QByteArray("gone") << true << none;
        QTest::newRow("500") << "server" << 500 << fullLensFile() << false << none;
        QTest::newRow("200 with an empty body") << "server" << 200 << QByteArray() << false << none;
        // The end tag mismatch comes after the version text, so the request fails but the version
        // read up to that point stays.
        QTest::newRow("200 with malformed XML")
            << "server" << 200 << QByteArray("<VarneloInfo><Version>02.01</VarneloInfo>") << false
            << LensFields{"02.01", "02", "", ""};
        QTest::newRow("no server listening") << "closed" << 0 << QByteArray() << false << none;
        QTest::newRow("a server that never answers") << "silent" << 0 << QByteArray() << false << none;

        QTest::newRow("without a file name")
            << "server" << 200 << infoFile({{"Version", "03.00"}}) << true
            << LensFields{"03.00", "03", "", ""};
        // CDATA splits each text into several runs: "02", "." and "01" have to end up as "02.01".
        // A reader that kept only the last run would show "01".
        QTest::newRow("texts in several runs are joined")
            << "server" << 200
            << infoFile({{"Version", "02<![CDATA[.]]>01"},
                         {"DescriptionKey", KEY.left(10) + "<![CDATA[" + KEY.mid(10) + "]]>"},
                         {"FirmwareFileName", "FE8518_<![CDATA[0201]]>.bin"}})
            << true << full;
        // The line feed must not replace the "--" default.
        QTest::newRow("a lone line feed is no text")
            << "server" << 200 << infoFile({{"Version", "<![CDATA[\n]]>"}}) << true << none;
        // The text of Note looks like a version but belongs to another element, so 1.5 is
        // expected, with "1" as its display form.
        QTest::newRow("other elements and attributes are ignored")
            << "server" << 200
            << QByteArray("<VarneloInfo><Note>02.01</Note><Version kind=\"x\">1.5</Version></VarneloInfo>")
            << true << LensFields{"1.5", "1", "", ""};

        // Entities: a small one is read; ones that make the text longer than the file are refused.
        const QByteArray declaring = "<?xml version=\"1.0\"?><!DOCTYPE VarneloInfo [<!ENTITY v \"02.01\">"
                                     "<!ENTITY x \"" + QByteArray(4000, 'x') + "\">]>";
        QTest::newRow("a small entity") << "server" << 200
                                        << declaring + "<VarneloInfo><Version>&v;</Version></VarneloInfo>"
                                        << true << LensFields{"02.01", "02", "", ""};
        // Twenty references to a 4000-character entity make 80,000 characters of text out of a
        // file of little more than 4,000 bytes. Version stands before Note, so it has been read by
        // the time the refusal comes.
        QByteArray expanding = declaring + "<VarneloInfo><Version>02.01</Version><Note>";
        for (int i = 0; i < 20; ++i)
            expanding += "&x;";
        QTest::newRow("entities that expand the text beyond the file")
            << "server" << 200 << expanding + "</Note></VarneloInfo>" << false
            << LensFields{"02.01", "02", "", ""};

        // Padding inside a comment keeps the file valid at any size.
        const QByteArray file = fullLensFile();
        const QByteArray frame = "<!---->";
        // The first four bytes of the frame open the comment and the last three close it. The
        // padding is the limit less the file and these seven bytes, so the sum is exactly
        // MAX_FILE_SIZE.
        const QByteArray atLimit = file + frame.left(4)
                                   + QByteArray(InfoFileModel::MAX_FILE_SIZE - file.size() - frame.size(), ' ')
                                   + frame.mid(4);
        QCOMPARE(atLimit.size(), InfoFileModel::MAX_FILE_SIZE);
        QTest::newRow("a file of 64 KiB") << "server" << 200 << atLimit << true << full;
        // The extra space goes in right after the comment opening, so the XML stays valid and size
        // alone decides. No fields are expected, unlike in the rows that fail halfway through
        // parsing.
        QTest::newRow("a file one byte larger")
            << "server" << 200 << QByteArray(atLimit).insert(file.size() + 4, ' ') << false << none;
    }
    void lensFile()
    {
        QFETCH(QString, where);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, success);
        QFETCH(LensFields, fields);

        serve(LENS_PATH, Status(status), body);
        QString address = ContentServer::lensInfoAddress("FE8518", "SE");
        ProductInfoFileModel reader;
        if (where == "silent") {
            // Short, for a short test: it is only ever raced by a server that stays silent, never
            // by a slow one.
            reader.setTransferTimeout(std::chrono::milliseconds(300));
            address = silentAddress;
        } else if (where == "closed") {
            address = closedAddress;
        }
        // What an earlier lens left must not survive into this answer.
        serve("/varnelo/lens/OLDSE.xml", Status::Ok, infoFile({{"Version", "09.09"}, {"FirmwareFileName", "OLD.bin"}}));
        // Fills the same reader with other values first. The rows that expect defaults then prove
        // that a new request clears them, which a new reader could not show.
        QVERIFY(readLensFile(reader, ContentServer::lensInfoAddress("OLD", "SE")));

        Outcome outcome;
        // Replaces the completion set inside readLensFile, whose Outcome is gone by now.
        reader.setOnComplete(outcome.completion());
        reader.requestInfo(address);
        QVERIFY(outcome.wait());
        QCOMPARE(outcome.success, success);
        QVERIFY(outcome.onGuiThread);
        QCOMPARE(LensFields::of(reader), fields);
        // The old lens was requested from the same server just before, so the last path is the one
        // that counts.
        if (where == "server")
            QCOMPARE(requestedPaths.last(), LENS_PATH);
        // Gives a second completion that is already queued the chance to arrive before the count
        // is checked.
        QCoreApplication::processEvents();
        QCOMPARE(outcome.count, 1);
    }

    // A server that sends a byte now and then never lets the time without data pass: the request
    // fails at its time limit instead.
    void aTricklingServerIsCutOffAtTheTimeLimit()
    {
        TestContentServer trickling;
        QVERIFY(trickling.start());
        ProductInfoFileModel reader;
        reader.setTransferTimeout(std::chrono::milliseconds(300));
        // Longer than the transfer timeout, so that the trickle keeps resetting the shorter one
        // and only this limit can end the request. Without it the wait below would run out and
        // fail.
        reader.setTimeLimit(std::chrono::milliseconds(1000));
        Outcome outcome;
        reader.setOnComplete(outcome.completion());
        reader.requestInfo(trickling.tricklingAddress() + LENS_PATH);
        QVERIFY(outcome.wait());
        QVERIFY(!outcome.success);
        QCOMPARE(LensFields::of(reader), LensFields());
    }

    // A redirect is followed only where a first address could go: plain http only to this
    // machine's loopback interface. Elsewhere not even a connection is made.
    void redirectsKeepToTheAddressRule_data()
    {
        QTest::addColumn<QStringList>("hops"); // where each redirect leads: "loopback" or "outside"
        QTest::addColumn<bool>("success");
        QTest::newRow("to another address on the loopback interface") << QStringList{"loopback"} << true;
        QTest::newRow("to plain http on another host") << QStringList{"outside"} << false;
        QTest::newRow("on the loopback interface, then to another host")
            << QStringList{"loopback", "outside"} << false;
    }
    void redirectsKeepToTheAddressRule()
    {
        QFETCH(QStringList, hops);
        QFETCH(bool, success);
        TestContentServer redirecting;
        QVERIFY(redirecting.start());
        // The rule can only be tested with a real address off the loopback interface; a machine
        // without one skips the rows.
        if (!redirecting.startOutside())
            QSKIP("this machine has no address outside its loopback interface");
        const QString elsewhereFile = redirecting.outsideAddress() + LENS_PATH;
        const QString movedPath = QStringLiteral("/moved/FE8518SE.xml");
        redirecting.serve(movedPath, Status::Ok, fullLensFile());
        QString from = LENS_PATH;
        // Builds the chain one redirect at a time. For "loopback", "outside" the lens path leads
        // to /hop0, and /hop0 leads to the outside address. With "loopback" alone the lens path
        // leads straight to the moved file, which the last hop uses whenever it stays local.
        for (int hop = 0; hop < hops.size(); ++hop) {
            const QString path = hop + 1 < hops.size() ? QString("/hop%1").arg(hop) : movedPath;
            redirecting.redirect(from, hops[hop] == "outside" ? elsewhereFile : redirecting.address() + path);
            from = path;
        }

        // Has to exist before the request starts, or the refusal message would not be captured.
        DiagnosticCapture log;
        ProductInfoFileModel reader;
        reader.setTransferTimeout(std::chrono::milliseconds(300));
        Outcome outcome;
        reader.setOnComplete(outcome.completion());
        reader.requestInfo(redirecting.address() + LENS_PATH);
        QVERIFY(outcome.wait());
        QCOMPARE(outcome.success, success);
        const LensFields full{"02.01", "02", KEY, "FE8518_0201.bin"};
        QCOMPARE(LensFields::of(reader), success ? full : LensFields());
        // Failing is not enough: the refusal has to come before any connection to the outside
        // address. The message must name the refused target, and must be absent when the redirect
        // was followed.
        QVERIFY(!redirecting.outsideContacted());
        QCOMPARE(log.contains("refused server address: " + elsewhereFile), !success);
    }

    void displayVersion_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("shown");
        // The rows expect the part before the first point, except when that part is zero: "02.01"
        // gives "02", while "00.05" is shown whole. A text without a point is shown as it is.
        QTest::newRow("02.01") << "02.01" << "02";
        QTest::newRow("00.05") << "00.05" << "00.05";
        QTest::newRow("0.5") << "0.5" << "0.5";
        QTest::newRow("3") << "3" << "3";
        QTest::newRow("1.2.3") << "1.2.3" << "1";
    }
    void displayVersion()
    {
        QFETCH(QString, version);
        QFETCH(QString, shown);
        serve(LENS_PATH, Status::Ok, infoFile({{"Version", version}}));
        ProductInfoFileModel reader;
        QVERIFY(readLensFile(reader, ContentServer::lensInfoAddress("FE8518", "SE")));
        QCOMPARE(reader.version(), version);
        QCOMPARE(reader.displayNewVersion(), shown);
    }

    void parseIsPrintedWithoutTheKey()
    {
        // Written without line feeds between the elements, so the whole body is the tags and texts
        // listed below.
        serve(LENS_PATH, Status::Ok,
              "<VarneloInfo><Version>02.01</Version><DescriptionKey>" + KEY.toUtf8()
                  + "</DescriptionKey></VarneloInfo>");
        DiagnosticCapture capture;
        ProductInfoFileModel reader;
        QVERIFY(readLensFile(reader, ContentServer::lensInfoAddress("FE8518", "SE")));
        // The key is hidden in the printed lines only; the reader itself still has to return it.
        // The full list is compared, so an extra line would fail the test too.
        QCOMPARE(reader.descriptionKey(), KEY);
        QCOMPARE(capture.lines(),
                 QStringList({"start [modelName].xml parse", "<VarneloInfo>", "<Version>", "02.01",
                              "</Version>", "<DescriptionKey>", "(hidden)", "</DescriptionKey>",
                              "</VarneloInfo>", "parse end"}));
    }

    void parseErrorIsPrintedOnce()
    {
        // The wrong end tag follows the text, so "1.1" is printed before the error. The expected
        // list ends with a single error line and has no "parse end".
        serve(UTILITY_PATH, Status::Ok, "<VarneloInfo><Version>1.1</Versio></VarneloInfo>");
        DiagnosticCapture capture;
        UtilityInfoFileModel reader;
        Outcome outcome;
        reader.setOnComplete(outcome.completion());
        reader.requestInfo(ContentServer::utilityInfoAddress());
        QVERIFY(outcome.wait());
        QVERIFY(!outcome.success);
        QCOMPARE(capture.lines(),
                 QStringList({"start VarneloInfo.xml parse", "<VarneloInfo>", "<Version>", "1.1",
                              "error:Opening and ending tag mismatch."}));
    }

    void addressRule_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("failsAtOnce");
        QTest::newRow("plain http to another host")
            << "http://content.example.com/varnelo/lens/FE8518SE.xml" << true;
        QTest::newRow("a refused file name (empty address)") << "" << true;
        QTest::newRow("no URL") << "http://" << true;
        // Passes the address rule and only then fails, because the port refuses connections. The
        // replacement works on a copy, so closedAddress keeps its http form for the next row.
        QTest::newRow("https is requested") << QString(closedAddress).replace("http:", "https:") << false;
        QTest::newRow("plain http to the loopback host is requested") << closedAddress << false;
    }
    void addressRule()
    {
        QFETCH(QString, address);
        QFETCH(bool, failsAtOnce);
        serve(LENS_PATH, Status::Ok, fullLensFile());
        ProductInfoFileModel reader;
        // Puts a complete file into the reader first, so that the defaults expected at the end
        // show that a refused address clears the fields as well.
        QVERIFY(readLensFile(reader, ContentServer::lensInfoAddress("FE8518", "SE")));

        Outcome outcome;
        reader.setOnComplete(outcome.completion());
        reader.requestInfo(address);
        // Checked before the event loop runs again. A count of 1 therefore means that the
        // completion was called inside requestInfo, and 0 that the request went out and will fail
        // later.
        QCOMPARE(outcome.count, failsAtOnce ? 1 : 0);
        QVERIFY(outcome.wait());
        QVERIFY(!outcome.success);
        QCOMPARE(LensFields::of(reader), LensFields());
    }

    void earlierRequestIsDropped()
    {
        const QString earlier = "/varnelo/lens/EARLIERSE.xml";
        held = {earlier, LENS_PATH};
        ProductInfoFileModel reader;
        Outcome outcome;
        reader.setOnComplete(outcome.completion());
        reader.requestInfo(ContentServer::lensInfoAddress("EARLIER", "SE"));
        // The second request starts only after the first has reached the server. That fixes the
        // order in heldResponders: index 0 is the earlier lens, index 1 the newer.
        QVERIFY(QTest::qWaitFor([&] { return heldResponders.size() == 1; }));
        reader.requestInfo(ContentServer::lensInfoAddress("FE8518", "SE"));
        QVERIFY(QTest::qWaitFor([&] { return heldResponders.size() == 2; }));

        // The earlier lens's file comes after the newer request started, naming other firmware.
        answerHeld(0, infoFile({{"Version", "07.00"}, {"FirmwareFileName", "OTHER.bin"}}));
        answerHeld(1, fullLensFile());
        QVERIFY(outcome.wait());
        QVERIFY(roundTrip()); // anything still on its way has arrived by now
        // Whether the first answer was still delivered or its connection had already closed, only
        // the newer request may complete.
        QCOMPARE(outcome.count, 1);
        QVERIFY(outcome.success);
        QCOMPARE(reader.firmwareFileName(), QString("FE8518_0201.bin"));
    }

    void requestFromAnotherThread()
    {
        serve(LENS_PATH, Status::Ok, fullLensFile());
        ProductInfoFileModel reader;
        Outcome outcome;
        // The thread has ended before the wait begins and runs no event loop of its own, so the
        // completion has to come through the main thread's loop. The join also keeps the two
        // threads from using outcome at the same time.
        std::thread([&] {
            reader.setOnComplete(outcome.completion());
            reader.requestInfo(ContentServer::lensInfoAddress("FE8518", "SE"));
        }).join();
        QVERIFY(outcome.wait());
        QVERIFY(outcome.success);
        QVERIFY(outcome.onGuiThread);
        QCOMPARE(reader.firmwareFileName(), QString("FE8518_0201.bin"));
    }

    void utilityCheck_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("serverVersion");
        QTest::addColumn<QString>("currentVersion");
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<bool>("footer");
        QTest::addColumn<QString>("readVersion");

        QTest::newRow("404: no update, no footer") << 404 << "" << "1.0" << false << false << "--";
        QTest::newRow("newer minor") << 200 << "1.1" << "1.0" << true << false << "1.1";
        QTest::newRow("newer major") << 200 << "2.0" << "1.9" << true << false << "2.0";
        QTest::newRow("the same") << 200 << "1.0" << "1.0" << false << false << "1.0";
        QTest::newRow("older on the server") << 200 << "1.0" << "2.0" << false << false << "1.0";
        // As formatVersion reads it, the minor part is hexadecimal, so "10" is 16 and greater than
        // 9. Compared as decimal fractions, 1.10 would be the older one.
        QTest::newRow("1.10 is newer than 1.9") << 200 << "1.10" << "1.9" << true << false << "1.10";
        // Three parts give -1 and -1 in the formatVersion rows, which is below 0.0, so even that
        // server version counts as new.
        QTest::newRow("a three-part utility version reads as no version")
            << 200 << "0.0" << "1.0.3" << true << false << "0.0";
        // The same happens on the server's side: "1.100" reads as -1 and -1 and is not newer than
        // 1.0, though the reader still returns the text unchanged.
        QTest::newRow("a malformed server version is nothing newer")
            << 200 << "1.100" << "1.0" << false << false << "1.100";
        // The body holds a newer version, but with a failed status it must not be read; the footer
        // message appears instead.
        QTest::newRow("500: footer text") << 500 << "2.0" << "1.0" << false << true << "--";
    }
    void utilityCheck()
    {
        QFETCH(int, status);
        QFETCH(QString, serverVersion);
        QFETCH(QString, currentVersion);
        QFETCH(bool, isNew);
        QFETCH(bool, footer);
        QFETCH(QString, readVersion);

        serve(UTILITY_PATH, Status(status), infoFile({{"Version", serverVersion}}));
        UtilityInfoFileModel reader;
        Outcome outcome;
        reader.setOnComplete(outcome.completion());
        reader.requestInfo(ContentServer::utilityInfoAddress());
        QVERIFY(outcome.wait());
        QCOMPARE(reader.version(), readVersion);

        // The outcome of the request is passed in as well, because that is what tells a missing
        // update from a failed check.
        const auto check = reader.checkVersion(outcome.success, currentVersion);
        QCOMPARE(check.isNew, isNew);
        const QString errorText = LocalizedText::text("Footer_UtilityVersionCheckError");
        // Makes sure there is a real text behind the key, so the comparison below is not made with
        // the key itself.
        QVERIFY(errorText != "Footer_UtilityVersionCheckError");
        QCOMPARE(check.footerMessage, footer ? errorText : QString());
    }

    void formatVersion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("majorNumber");
        QTest::addColumn<int>("minorNumber");
        QTest::newRow("1.0") << "1.0" << 1 << 0;
        QTest::newRow("hexadecimal 1.a") << "1.a" << 1 << 10;
        QTest::newRow("1.10") << "1.10" << 1 << 16;
        // 255 is the largest part these rows accept; "100" in the row below would be 256 and turns
        // both numbers into -1, not just the faulty one.
        QTest::newRow("FF.ff") << "FF.ff" << 255 << 255;
        QTest::newRow("1.100") << "1.100" << -1 << -1;
        QTest::newRow("1..2") << "1..2" << -1 << -1;
        QTest::newRow("1.0.3") << "1.0.3" << -1 << -1;
        QTest::newRow("no point") << "10" << -1 << -1;
        QTest::newRow("not hexadecimal") << "g.1" << -1 << -1;
        QTest::newRow("--") << "--" << -1 << -1;
    }
    void formatVersion()
    {
        QFETCH(QString, text);
        QFETCH(int, majorNumber);
        QFETCH(int, minorNumber);
        // The leading colons are needed because the test slot has the same name and would hide the
        // free function.
        QCOMPARE(::formatVersion(text), std::make_pair(majorNumber, minorNumber));
    }
};

// Creates a QCoreApplication without a GUI; its thread is the one that Outcome compares
// completions with.
QTEST_GUILESS_MAIN(TestInfoFileModel)
#include "tst_infofilemodel.moc"
