/*
 * Gives a client under test the ways a download can go: answered, redirected, late, never
 * answered, endless or refused. Setters such as serve(), redirect() and delay() fill tables keyed
 * by path, and the request handler looks them up at each request, so a test may change them while
 * the server runs. start() must succeed before the addresses mean anything, and startOutside() is
 * a separate step. The handlers run from Qt's event loop, which therefore has to turn for anything
 * to be answered.
 */
#include "TestContentServer.h"

#include <QHttpServerRequest>
#include <QNetworkInterface>
#include <algorithm>
#include <memory>
#include <QTcpSocket>
#include <QTimer>

namespace {

// The trickling server's pause between two bytes.
constexpr int TRICKLE_INTERVAL_MS = 50;

} // namespace

TestContentServer::TestContentServer()
{
    // No route is registered, so every request lands here. A redirect wins over an answer or a
    // delay for the same path, and the query is not part of the key.
    server.setMissingHandler([this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        const QString path = request.url().path();
        requested.append(path);
        if (const auto location = redirects.constFind(path); location != redirects.cend()) {
            responder.write({{"Location", location->toUtf8()}}, Status::Found);
            return;
        }
        const auto answer = answers.value(path, {Status::NotFound, QByteArray()});
        if (const int delayMs = delays.value(path); delayMs > 0) {
            // The responder can only be moved and must outlive this handler, so the timer's lambda
            // shares ownership of it. The answer is captured now: a serve() or clear() during the
            // delay does not change it.
            auto later = std::make_shared<QHttpServerResponder>(std::move(responder));
            QTimer::singleShot(delayMs, &server, [later, answer] {
                later->write(answer.second, "application/octet-stream", answer.first);
            });
            return;
        }
        responder.write(answer.second, "application/octet-stream", answer.first);
    });
    // Unless hanging up, connections are left pending, which keeps them open and unanswered.
    QObject::connect(&silentServer, &QTcpServer::newConnection, &silentServer, [this] {
        while (hangingUp && silentServer.hasPendingConnections())
            delete silentServer.nextPendingConnection();
    });
    QObject::connect(&tricklingServer, &QTcpServer::newConnection, &tricklingServer, [this] {
        while (QTcpSocket *socket = tricklingServer.nextPendingConnection())
            trickle(socket);
    });
}

void TestContentServer::trickle(QTcpSocket *socket)
{
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // The request is not read: whatever it asks, the answer starts at once, and its body (of no
    // size given) would end only with the connection.
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n");
    // As a child of the socket, the timer ends with it. At 50 ms a byte, a client gets about 20
    // bytes a second.
    auto *timer = new QTimer(socket);
    QObject::connect(timer, &QTimer::timeout, socket, [socket] { socket->write("x", 1); });
    timer->start(TRICKLE_INTERVAL_MS);
}

bool TestContentServer::start()
{
    const quint16 port = server.listen(QHostAddress::LocalHost, 0);
    if (port == 0 || !silentServer.listen(QHostAddress::LocalHost, 0)
        || !tricklingServer.listen(QHostAddress::LocalHost, 0))
        return false;
    serverAddress = QStringLiteral("http://127.0.0.1:%1").arg(port);
    silent = QStringLiteral("http://127.0.0.1:%1").arg(silentServer.serverPort());
    trickling = QStringLiteral("http://127.0.0.1:%1").arg(tricklingServer.serverPort());
    if (refusing.port() == 0)
        return false;
    closed = QStringLiteral("http://127.0.0.1:%1").arg(refusing.port());
    return true;
}

void TestContentServer::serve(const QString &path, Status status, const QByteArray &body)
{
    answers.insert(path, {status, body});
}

void TestContentServer::redirect(const QString &path, const QString &location)
{
    redirects.insert(path, location);
}

void TestContentServer::hangUpSilently()
{
    // Set before the loop: the loop drops the connections already held, the newConnection handler
    // those to come.
    hangingUp = true;
    while (QTcpSocket *socket = silentServer.nextPendingConnection())
        delete socket;
}

void TestContentServer::delay(const QString &path, int delayMs)
{
    delays.insert(path, delayMs);
}

void TestContentServer::clear()
{
    answers.clear();
    redirects.clear();
    delays.clear();
    requested.clear();
    hangingUp = false;
}

bool TestContentServer::startOutside()
{
    if (outsideServer.isListening())
        return true;
    const QList<QHostAddress> addresses = QNetworkInterface::allAddresses();
    // Takes the first IPv4 address that is not loopback; an IPv6 one would need brackets in the
    // URL.
    const auto address = std::find_if(addresses.cbegin(), addresses.cend(), [](const QHostAddress &candidate) {
        return candidate.protocol() == QAbstractSocket::IPv4Protocol && !candidate.isLoopback();
    });
    if (address == addresses.cend() || !outsideServer.listen(*address, 0))
        return false;
    outside = QStringLiteral("http://%1:%2").arg(address->toString()).arg(outsideServer.serverPort());
    return true;
}

bool TestContentServer::outsideContacted()
{
    // Looks at the listening socket itself: a connection may not have been announced yet.
    return outsideServer.hasPendingConnections() || outsideServer.waitForNewConnection(0);
}
