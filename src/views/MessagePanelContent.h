#pragma once

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>

class ButtonItemModel;
class MessageViewModel;

// What the message panel shows for the application's message model: the title and explanation
// of a tooltip and its four label and description rows, each with whether it is shown. A
// function's tooltip takes its texts from the button item model; any other from the message model.
class MessagePanelContent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isTooltip READ isTooltip NOTIFY contentChanged)
    Q_PROPERTY(QString titleText READ titleText NOTIFY contentChanged)
    Q_PROPERTY(QString explanation READ explanation NOTIFY contentChanged)
    Q_PROPERTY(QStringList rowLabels READ rowLabels NOTIFY contentChanged)
    Q_PROPERTY(QStringList rowDescriptions READ rowDescriptions NOTIFY contentChanged)
    Q_PROPERTY(QList<bool> rowsShown READ rowsShown NOTIFY contentChanged)
    Q_PROPERTY(QString descriptionNote READ descriptionNote NOTIFY contentChanged)

public:
    static constexpr int ROW_COUNT = 4;

    explicit MessagePanelContent(QObject *parent = nullptr);

    bool isTooltip() const;
    QString titleText() const { return m_title; }
    QString explanation() const { return m_explanation; }
    QStringList rowLabels() const { return m_labels; }
    QStringList rowDescriptions() const { return m_descs; }
    QList<bool> rowsShown() const { return m_shown; }
    QString descriptionNote() const { return m_note; }

signals:
    void contentChanged();

private:
    void update();
    void fillFunctionTooltip(int code);
    void fillDefaultTooltip();

    MessageViewModel &messageModel;
    ButtonItemModel &buttons;
    QString m_title;
    QString m_explanation;
    QStringList m_labels;
    QStringList m_descs;
    QList<bool> m_shown;
    QString m_note;
};
