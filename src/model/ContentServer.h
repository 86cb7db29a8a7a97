#pragma once

#include <QString>
#include <QUrl>
#include <chrono>

class QNetworkAccessManager;
class QNetworkReply;

// Where the files of the content server are and how every request to it is made. The server's
// address is one setting holding scheme and host. Requests go over https only, except plain http
// to this machine's loopback interface (tests and the demo): downloaded firmware is written to the
// lens, so it must not come unauthenticated from elsewhere.
class ContentServer
{
public:
    ContentServer() = delete;

    // How long a request waits for data before it gives up.
    static constexpr std::chrono::milliseconds TRANSFER_TIMEOUT{60000};
    // How long a request may take in all, however its data trickle in.
    static constexpr std::chrono::milliseconds INFO_FILE_TIME_LIMIT{60000};
    static constexpr std::chrono::milliseconds FIRMWARE_FILE_TIME_LIMIT{600000};

    static QString utilityInfoAddress();
    // Both give an empty address, which no request accepts, when the name from the lens or the
    // server would not stay exactly one path segment; a diagnostic line says so.
    static QString lensInfoAddress(const QString &modelName, const QString &mountSuffix);
    static QString firmwareAddress(const QString &firmwareFileName);

    // Only letters, digits, '.', '_' and '-', and neither "." nor "..".
    static bool isPathSegment(const QString &text);
    // The URL of `address` when a request may go there; an invalid URL otherwise.
    static QUrl requestUrl(const QString &address);
    // Starts a GET of `url` (a URL that requestUrl gave) on the process's one HTTP client, on the
    // GUI thread. It ignores every cache, follows a redirect only to an address that requestUrl
    // accepts, and is aborted after `transferTimeout` without data or `timeLimit` in all; a refused
    // redirect and both limits end the reply as aborted (OperationCanceledError).
    static QNetworkReply *get(const QUrl &url, std::chrono::milliseconds transferTimeout,
                              std::chrono::milliseconds timeLimit);

private:
    static QNetworkAccessManager *network();
};
