/*
 * Gives QML a snapshot of the values its setting rows need. The getters read one private Rows
 * value, which refresh() replaces as a whole, so they do not mix a flag from one state with a
 * label from another. A single changed signal serves all the properties.
 */
#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

class AppViewModel;

// The rows of the focus-ring and the AF fine-adjustment pages: which the connected lens has
// (direction, response, AF fine adjustment) and the current value each shows.
class SettingPageRows : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool directionShown READ directionShown NOTIFY changed)
    Q_PROPERTY(bool responseShown READ responseShown NOTIFY changed)
    Q_PROPERTY(bool pintoShown READ pintoShown NOTIFY changed)
    Q_PROPERTY(QString directionLabel READ directionLabel NOTIFY changed)
    Q_PROPERTY(QString responseLabel READ responseLabel NOTIFY changed)
    Q_PROPERTY(QString pintoLabel READ pintoLabel NOTIFY changed)

public:
    explicit SettingPageRows(QObject *parent = nullptr);

    bool directionShown() const { return rows.directionShown; }
    bool responseShown() const { return rows.responseShown; }
    bool pintoShown() const { return rows.pintoShown; }
    QString directionLabel() const { return rows.directionLabel; }
    QString responseLabel() const { return rows.responseLabel; }
    QString pintoLabel() const { return rows.pintoLabel; }

signals:
    void changed();

private:
    struct Rows
    {
        bool directionShown = false;
        bool responseShown = false;
        bool pintoShown = false;
        QString directionLabel;
        QString responseLabel;
        QString pintoLabel;
        // The defaulted comparison covers every member, so a field added to Rows joins the change
        // check in refresh() by itself.
        bool operator==(const Rows &) const = default;
    };

    void refresh();

    // Held by reference, so the view model has to outlive this object.
    const AppViewModel &app;
    Rows rows;
};
