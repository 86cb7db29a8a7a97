#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

class AppViewModel;

// The current function of one switch position (`sw_id`: 0 the custom button, 1 to 3 the custom
// switch's positions) in words, shown only while the lens supports the function it holds.
class ReferenceButtonItem : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int sw_id READ sw_id WRITE setSw_id NOTIFY sw_idChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)

public:
    explicit ReferenceButtonItem(QObject *parent = nullptr);

    int sw_id() const { return position; }
    void setSw_id(int swId);
    bool shown() const { return m_shown; }
    QString text() const { return m_text; }

signals:
    void sw_idChanged();
    void changed();

private:
    void refresh();

    AppViewModel &vm;
    int position = 0;
    bool m_shown = false;
    QString m_text;
};
