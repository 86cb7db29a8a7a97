#pragma once

#include <QByteArray>
#include <QHash>
#include <QHttpServer>
#include <QHttpServerResponder>
#include <QString>
#include <QStringList>
#include <QTcpServer>

// A content server on 127.0.0.1 for tests: answers each path it was given (404 for others), and
// beside it a server that accepts connections and never answers, and a port where nothing listens.
class TestContentServer
{
public:
    using Status = QHttpServerResponder::StatusCode;

    TestContentServer();

    // False when no port could be had.
    bool start();
    // "http://127.0.0.1:PORT": the value of the content-server setting.
    QString address() const { return serverAddress; }
    QString silentAddress() const { return silent; }
    QString closedAddress() const { return closed; }

    void serve(const QString &path, Status status, const QByteArray &body);
    void clear();
    // From now until clear(), the silent server hangs up on every connection, those it holds
    // and those to come (a client tries again on a connection closed before any answer).
    void hangUpSilently();
    QStringList requestedPaths() const { return requested; }

private:
    QHttpServer server;
    QTcpServer silentServer;
    QHash<QString, std::pair<Status, QByteArray>> answers;
    QStringList requested;
    bool hangingUp = false;
    QString serverAddress;
    QString silent;
    QString closed;
};
