#include "InfoFileModel.h"

#include "DiagnosticLog.h"

#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QXmlStreamReader>

InfoFileModel::InfoFileModel(const QString &documentStartLine, QObject *parent)
    : QObject(parent)
    , documentStartLine(documentStartLine)
{
}

void InfoFileModel::setOnComplete(Completion completion)
{
    onComplete = std::move(completion);
}

void InfoFileModel::requestInfo(const QString &address)
{
    // Direct on the reader's thread, queued from any other (the HTTP client lives there).
    QMetaObject::invokeMethod(this, [this, address] { startRequest(address); });
}

void InfoFileModel::setTransferTimeout(std::chrono::milliseconds timeout)
{
    transferTimeout = timeout;
}

void InfoFileModel::setTimeLimit(std::chrono::milliseconds limit)
{
    timeLimit = limit;
}

bool InfoFileModel::isSecret(const QString &) const
{
    return false;
}

void InfoFileModel::startRequest(const QString &address)
{
    dropPendingReply();
    // Before anything can fail, so that no value read for an earlier lens outlives this request.
    resetFields();
    const QUrl url = ContentServer::requestUrl(address);
    if (!url.isValid()) {
        complete(false);
        return;
    }
    QNetworkReply *reply = ContentServer::get(url, transferTimeout, timeLimit);
    pendingReply = reply;
    pendingTooLarge = false;
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64 total) {
        if (received > MAX_FILE_SIZE || total > MAX_FILE_SIZE) {
            pendingTooLarge = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onReplyFinished(reply); });
}

void InfoFileModel::dropPendingReply()
{
    if (!pendingReply)
        return;
    QNetworkReply *reply = pendingReply;
    pendingReply = nullptr;
    disconnect(reply, nullptr, this, nullptr);
    reply->abort();
    reply->deleteLater();
}

void InfoFileModel::onReplyFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    if (reply != pendingReply)
        return;
    pendingReply = nullptr;

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (pendingTooLarge || !status.isValid()) {
        complete(false);
    } else if (status.toInt() == 404) {
        complete(true); // no such file: nothing newer is known
    } else if (status.toInt() != 200 || reply->error() != QNetworkReply::NoError) {
        complete(false);
    } else {
        const QByteArray data = reply->readAll();
        complete(!data.isEmpty() && parse(data));
    }
}

bool InfoFileModel::parse(const QByteArray &data)
{
    QXmlStreamReader xml(data);
    // Plain text is never longer than the file that holds it: more comes from entities, each of
    // which may expand a few bytes a thousandfold, and such a file is refused before it fills the
    // memory and the output.
    qsizetype characters = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartDocument:
            DiagnosticLog::print(documentStartLine);
            break;
        case QXmlStreamReader::StartElement:
            parseKey = xml.qualifiedName().toString();
            parseText.clear();
            DiagnosticLog::print(QLatin1Char('<') + parseKey + QLatin1Char('>'));
            break;
        case QXmlStreamReader::Characters:
            characters += xml.text().size();
            if (characters > data.size()) {
                xml.raiseError(QStringLiteral("Text longer than the file."));
                break;
            }
            onCharacters(xml.text().toString());
            break;
        case QXmlStreamReader::EndElement:
            DiagnosticLog::print(QLatin1String("</") + xml.qualifiedName().toString() + QLatin1Char('>'));
            parseKey.clear();
            break;
        case QXmlStreamReader::EndDocument:
            DiagnosticLog::print(QStringLiteral("parse end"));
            return true;
        default:
            break;
        }
    }
    DiagnosticLog::print(QLatin1String("error:") + xml.errorString());
    return false;
}

void InfoFileModel::onCharacters(const QString &run)
{
    // One element's text may come in several runs (around an entity or a CDATA section): joined,
    // so that a key or a file name is never cut.
    if (!parseKey.isEmpty() && run != QLatin1String("\n")) {
        parseText += run;
        assignField(parseKey, parseText);
    }
    DiagnosticLog::print(isSecret(parseKey) ? QStringLiteral("(hidden)") : run);
}

void InfoFileModel::complete(bool success)
{
    const Completion completion = onComplete; // the completion may set the next one
    if (completion)
        completion(success);
}
