#pragma once

#include <QObject>
#include <QQmlEngine>

// Whether the start page is wanted, from the stored "showStartPage" (true once the user asked not
// to see it again; absent counts as false). Nothing stores false or removes the key.
class StartPagePreference : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit StartPagePreference(QObject *parent = nullptr);

    Q_INVOKABLE bool isStartPageWanted() const;
    // The start button: stores the user's choice when `dontShowNext` is ticked.
    Q_INVOKABLE void close(bool dontShowNext) const;

    static constexpr const char *KEY = "showStartPage";
};
