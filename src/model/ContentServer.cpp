/*
 * Builds the addresses of the server's files and starts the downloads. File names pass
 * isPathSegment before they enter an address, and a refused name gives an empty address, which
 * requestUrl in turn answers with an invalid QUrl. requestUrl lets through https, or http to this
 * same machine, and get applies it again to each redirect target. All requests share one network
 * manager.
 */
#include "ContentServer.h"

#include "Configuration.h"
#include "DiagnosticLog.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

namespace {

const QString LENS_PATH = QStringLiteral("/varnelo/lens/");

QString address(const QString &path)
{
    // The paths passed in begin with a slash, so every trailing one of the configured base is
    // removed to avoid a double slash at the joint.
    QString base = Configuration::contentServerAddress();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + path;
}

QString lensFileAddress(const QString &fileName)
{
    if (!ContentServer::isPathSegment(fileName)) {
        // Percent-encoded: the refused text may hold anything, line breaks too.
        DiagnosticLog::print(QStringLiteral("refused file name: ")
                             + QString::fromLatin1(QUrl::toPercentEncoding(fileName)));
        return QString();
    }
    return address(LENS_PATH + fileName);
}

bool isLoopback(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress hostAddress(host);
    return !hostAddress.isNull() && hostAddress.isLoopback();
}

} // namespace

QString ContentServer::utilityInfoAddress()
{
    return address(QStringLiteral("/varnelo/utility/VarneloInfoMac.xml"));
}

QString ContentServer::lensInfoAddress(const QString &modelName, const QString &mountSuffix)
{
    return lensFileAddress(modelName + mountSuffix + QLatin1String(".xml"));
}

QString ContentServer::firmwareAddress(const QString &firmwareFileName)
{
    return lensFileAddress(firmwareFileName);
}

bool ContentServer::isPathSegment(const QString &text)
{
    if (text.isEmpty() || text == QLatin1String(".") || text == QLatin1String(".."))
        return false;
    // Only ASCII is listed: QChar::isLetterOrNumber would also accept letters of other scripts.
    // Slash and percent are left out, so a name cannot add a path level, plain or encoded.
    for (const QChar c : text) {
        const bool allowed = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')
                             || (c >= u'0' && c <= u'9') || c == u'.' || c == u'_' || c == u'-';
        if (!allowed)
            return false;
    }
    return true;
}

QUrl ContentServer::requestUrl(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return QUrl();
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https") || (scheme == QLatin1String("http") && isLoopback(url.host())))
        return url;
    DiagnosticLog::print(QStringLiteral("refused server address: ") + url.toDisplayString());
    return QUrl();
}

QNetworkReply *ContentServer::get(const QUrl &url, std::chrono::milliseconds transferTimeout,
                                  std::chrono::milliseconds timeLimit)
{
    // The platform's background service type and its cellular switch have no counterpart here.
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // With this policy a redirect waits until redirectAllowed is emitted, which gives the handler
    // below the chance to decide.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setTransferTimeout(int(transferTimeout.count()));
    QNetworkReply *reply = network()->get(request);
    // A redirect leads to where the first address could not: it keeps to the same rule.
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl &target) {
        // The target is written out fully encoded because requestUrl parses in strict mode.
        if (requestUrl(target.toString(QUrl::FullyEncoded)).isValid())
            emit reply->redirectAllowed();
        else
            reply->abort();
    });
    // The transfer time-out counts only time without data: a server that trickles is ended here,
    // as that time-out ends a silent one.
    QTimer::singleShot(timeLimit, reply, [reply] {
        // The reply is also the timer's context, so nothing runs once it is deleted; one that has
        // already finished is left alone.
        if (reply->isRunning())
            reply->abort();
    });
    return reply;
}

QNetworkAccessManager *ContentServer::network()
{
    // The application object owns the manager and deletes it; QPointer then becomes null, so a
    // later call creates a new one instead of using a dangling pointer.
    static QPointer<QNetworkAccessManager> manager;
    if (!manager)
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    return manager;
}
