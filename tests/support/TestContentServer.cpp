#include "TestContentServer.h"

#include <QHttpServerRequest>
#include <QTcpSocket>

TestContentServer::TestContentServer()
{
    server.setMissingHandler([this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        const QString path = request.url().path();
        requested.append(path);
        const auto answer = answers.value(path, {Status::NotFound, QByteArray()});
        responder.write(answer.second, "application/octet-stream", answer.first);
    });
    QObject::connect(&silentServer, &QTcpServer::newConnection, &silentServer, [this] {
        while (hangingUp && silentServer.hasPendingConnections())
            delete silentServer.nextPendingConnection();
    });
}

bool TestContentServer::start()
{
    const quint16 port = server.listen(QHostAddress::LocalHost, 0);
    if (port == 0 || !silentServer.listen(QHostAddress::LocalHost, 0))
        return false;
    serverAddress = QStringLiteral("http://127.0.0.1:%1").arg(port);
    silent = QStringLiteral("http://127.0.0.1:%1").arg(silentServer.serverPort());
    QTcpServer unused;
    if (!unused.listen(QHostAddress::LocalHost, 0))
        return false;
    closed = QStringLiteral("http://127.0.0.1:%1").arg(unused.serverPort());
    return true;
}

void TestContentServer::serve(const QString &path, Status status, const QByteArray &body)
{
    answers.insert(path, {status, body});
}

void TestContentServer::hangUpSilently()
{
    hangingUp = true;
    while (QTcpSocket *socket = silentServer.nextPendingConnection())
        delete socket;
}

void TestContentServer::clear()
{
    answers.clear();
    requested.clear();
    hangingUp = false;
}
