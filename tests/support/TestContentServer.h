#pragma once

#include "RefusingPort.h"

#include <QByteArray>
#include <QHash>
#include <QHttpServer>
#include <QHttpServerResponder>
#include <QString>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;

// A content server on 127.0.0.1 for tests: answers each path it was given (404 for others) or
// redirects it, and beside it a server that accepts connections and never answers, one that
// answers every request with a file whose bytes come one at a time without end, and a port where
// nothing listens.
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
    QString tricklingAddress() const { return trickling; }
    QString closedAddress() const { return closed; }

    void serve(const QString &path, Status status, const QByteArray &body);
    // Answers `path` with a redirect (302) to `location`.
    void redirect(const QString &path, const QString &location);
    // Answers `path` `delayMs` after each request for it, until clear().
    void delay(const QString &path, int delayMs);
    void clear();
    // From now until clear(), the silent server hangs up on every connection, those it holds
    // and those to come (a client tries again on a connection closed before any answer).
    void hangUpSilently();
    QStringList requestedPaths() const { return requested; }

    // Beside them, a server on an address of this machine outside its loopback interface that
    // answers nothing; false when the machine has no such address.
    bool startOutside();
    // "http://ADDRESS:PORT" of that server.
    QString outsideAddress() const { return outside; }
    // Whether anything has connected to it.
    bool outsideContacted();

private:
    void trickle(QTcpSocket *socket);

    QHttpServer server;
    QTcpServer silentServer;
    QTcpServer tricklingServer;
    QTcpServer outsideServer;
    RefusingPort refusing;
    QHash<QString, std::pair<Status, QByteArray>> answers;
    QHash<QString, QString> redirects;
    QHash<QString, int> delays;
    QStringList requested;
    bool hangingUp = false;
    QString serverAddress;
    QString silent;
    QString trickling;
    QString outside;
    QString closed;
};
