#pragma once

#include <QNetworkRequest>
#include <QString>
#include <QUrl>
#include <chrono>

class QNetworkAccessManager;

// Where the files of the content server are and how every request to it is made. The server's
// address is one setting holding scheme and host. Requests go over https only, except plain http
// to this machine's loopback interface (tests and the demo): downloaded firmware is written to the
// lens, so it must not come unauthenticated from elsewhere.
class ContentServer
{
public:
    ContentServer() = delete;

    static constexpr std::chrono::milliseconds TRANSFER_TIMEOUT{60000};

    static QString utilityInfoAddress();
    // Both give an empty address, which no request accepts, when the name from the lens or the
    // server would not stay exactly one path segment; a diagnostic line says so.
    static QString lensInfoAddress(const QString &modelName, const QString &mountSuffix);
    static QString firmwareAddress(const QString &firmwareFileName);

    // Only letters, digits, '.', '_' and '-', and neither "." nor "..".
    static bool isPathSegment(const QString &text);
    // The URL of `address` when a request may go there; an invalid URL otherwise.
    static QUrl requestUrl(const QString &address);
    // A GET that ignores every cache and gives up after `transferTimeout` without data.
    static QNetworkRequest request(const QUrl &url,
                                   std::chrono::milliseconds transferTimeout = TRANSFER_TIMEOUT);
    // The process's one HTTP client; created on first use, on the GUI thread, and used there only.
    static QNetworkAccessManager *network();
};
