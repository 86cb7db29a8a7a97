#pragma once

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QString>

class AppViewModel;

// The rows of the custom setting screen: the custom switch's positions with their explanation
// where the lens has the switch, else the custom button's one row, else none; and the title and
// icon of each switch position.
class CustomSettingRows : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool explanation READ explanation NOTIFY changed)
    Q_PROPERTY(QList<int> positions READ positions NOTIFY changed)

public:
    explicit CustomSettingRows(QObject *parent = nullptr);

    bool explanation() const;
    QList<int> positions() const;

    // 0 the focus set button, 1 to 3 the custom switch's positions; any other "CUSTOM N".
    static QString titleOf(int swId);
    static QString iconOf(int swId);
    Q_INVOKABLE QString title(int swId) const { return titleOf(swId); }
    Q_INVOKABLE QString icon(int swId) const { return iconOf(swId); }

signals:
    void changed();

private:
    AppViewModel &vm;
};
