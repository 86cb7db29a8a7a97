#pragma once

#include "ContentServer.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <chrono>
#include <functional>

class QNetworkReply;

// Reads one of the content server's flat XML information files: the character data of each known
// element goes to the field of that name, everything else is ignored. Every request starts from
// the fields' initial values; its outcome arrives once through the completion: true when the file
// was read or the server has no such file (404), false when it failed.
class InfoFileModel : public QObject
{
    Q_OBJECT
public:
    using Completion = std::function<void(bool success)>;

    // Larger answers are refused: nothing this small file holds needs more.
    static constexpr qint64 MAX_FILE_SIZE = 64 * 1024;

    // Set before requestInfo; called on the thread the reader lives on (the GUI thread).
    void setOnComplete(Completion completion);
    // Callable from any thread; the request is made on the reader's thread. A request still
    // running is dropped: its answer could belong to another lens.
    void requestInfo(const QString &address);
    // How long a server that sends nothing is waited for.
    void setTransferTimeout(std::chrono::milliseconds timeout);
    // How long the request may take in all.
    void setTimeLimit(std::chrono::milliseconds limit);
    // Reads the fields from the bytes of an information file (requestInfo does so with the
    // server's answer, after returning every field to its initial value); false on an XML error.
    bool parse(const QByteArray &data);

protected:
    // `documentStartLine` is printed when the parse begins.
    InfoFileModel(const QString &documentStartLine, QObject *parent);

    virtual void resetFields() = 0;
    // `text` is all character data read so far inside the element `key`.
    virtual void assignField(const QString &key, const QString &text) = 0;
    // The text of such an element is never printed.
    virtual bool isSecret(const QString &key) const;

private:
    void startRequest(const QString &address);
    void dropPendingReply();
    void onReplyFinished(QNetworkReply *reply);
    void onCharacters(const QString &run);
    void complete(bool success);

    const QString documentStartLine;
    QString parseKey;
    QString parseText; // the runs of character data joined since `parseKey` opened
    Completion onComplete = [](bool) {};
    std::chrono::milliseconds transferTimeout = ContentServer::TRANSFER_TIMEOUT;
    std::chrono::milliseconds timeLimit = ContentServer::INFO_FILE_TIME_LIMIT;
    QPointer<QNetworkReply> pendingReply;
    bool pendingTooLarge = false;
};
