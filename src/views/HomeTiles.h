#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

class AppViewModel;

// What the home screen's tiles show of the connected lens: which tiles and rows its support bits
// and counts call for, the texts of its current ring and adjustment settings, and whether the
// settings-file buttons are offered. Follows the models as they change.
class HomeTiles : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool switchTile READ switchTile NOTIFY changed)
    Q_PROPERTY(bool buttonTile READ buttonTile NOTIFY changed)
    Q_PROPERTY(bool ringTile READ ringTile NOTIFY changed)
    Q_PROPERTY(bool adjustTile READ adjustTile NOTIFY changed)
    // The custom-switch positions with a row, 1 up to this count.
    Q_PROPERTY(int switchRows READ switchRows NOTIFY changed)
    Q_PROPERTY(bool directionRow READ directionRow NOTIFY changed)
    Q_PROPERTY(bool responseRow READ responseRow NOTIFY changed)
    Q_PROPERTY(bool angleRow READ angleRow NOTIFY changed)
    Q_PROPERTY(bool adjustRow READ adjustRow NOTIFY changed)
    Q_PROPERTY(QString ringDirectionText READ ringDirectionText NOTIFY changed)
    Q_PROPERTY(QString ringResponseText READ ringResponseText NOTIFY changed)
    Q_PROPERTY(QString ringAngleText READ ringAngleText NOTIFY changed)
    Q_PROPERTY(QString pintoText READ pintoText NOTIFY changed)
    Q_PROPERTY(bool fileButtons READ fileButtons NOTIFY changed)

public:
    explicit HomeTiles(QObject *parent = nullptr);

    bool switchTile() const { return shown.switchTile; }
    bool buttonTile() const { return shown.buttonTile; }
    bool ringTile() const { return shown.ringTile; }
    bool adjustTile() const { return shown.adjustTile; }
    int switchRows() const { return shown.switchRows; }
    bool directionRow() const { return shown.directionRow; }
    bool responseRow() const { return shown.responseRow; }
    bool angleRow() const { return shown.angleRow; }
    bool adjustRow() const { return shown.adjustRow; }
    QString ringDirectionText() const { return shown.ringDirectionText; }
    QString ringResponseText() const { return shown.ringResponseText; }
    QString ringAngleText() const { return shown.ringAngleText; }
    QString pintoText() const { return shown.pintoText; }
    bool fileButtons() const { return shown.fileButtons; }

signals:
    void changed();

private:
    struct Content
    {
        bool switchTile = false;
        bool buttonTile = false;
        bool ringTile = false;
        bool adjustTile = false;
        int switchRows = 0;
        bool directionRow = false;
        bool responseRow = false;
        bool angleRow = false;
        bool adjustRow = false;
        QString ringDirectionText;
        QString ringResponseText;
        QString ringAngleText;
        QString pintoText;
        bool fileButtons = false;

        bool operator==(const Content &) const = default;
    };

    void refresh();

    AppViewModel &vm;
    Content shown;
};
