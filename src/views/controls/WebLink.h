#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

// Opens web addresses in the user's browser: the one way the screens reach the web. Only a text
// that parses strictly as an absolute http or https address with a host is opened, so a localized
// address that is missing (its key shows instead) or damaged opens nothing.
class WebLink : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using Opener = std::function<void(const QUrl &address)>;

    explicit WebLink(QObject *parent = nullptr);

    // Replaces the browser (tests record the addresses instead); empty restores it.
    static void setOpener(Opener opener);
    // The address `text` names, when it is one that may be opened.
    static std::optional<QUrl> webAddress(const QString &text);

    // True when the address was handed to the browser.
    Q_INVOKABLE bool open(const QString &address) const;
    // Opens the localized address of `key` ("VersionInfo_OnlineHelpURL").
    Q_INVOKABLE bool openLocalized(const QString &key) const;
};
