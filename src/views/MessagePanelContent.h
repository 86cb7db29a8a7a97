#pragma once

#include "ButtonItemModel.h"
#include "MessageViewModel.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QString>
#include <QStringList>

// What the message panel shows for the message model's content: the title and explanation of a
// tooltip and its four label and description rows, each with whether it is shown. A function's
// tooltip takes its texts from the button item model; any other from the message model.
class MessagePanelContent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MessageViewModel *message READ message WRITE setMessage NOTIFY sourcesChanged)
    Q_PROPERTY(ButtonItemModel *buttonItem READ buttonItem WRITE setButtonItem NOTIFY sourcesChanged)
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

    MessageViewModel *message() const { return messageModel; }
    void setMessage(MessageViewModel *model);
    ButtonItemModel *buttonItem() const { return buttons; }
    void setButtonItem(ButtonItemModel *model);

    bool isTooltip() const;
    QString titleText() const { return m_title; }
    QString explanation() const { return m_explanation; }
    QStringList rowLabels() const { return m_labels; }
    QStringList rowDescriptions() const { return m_descs; }
    QList<bool> rowsShown() const { return m_shown; }
    QString descriptionNote() const { return m_note; }

signals:
    void sourcesChanged();
    void contentChanged();

private slots:
    void update();

private:
    void watch(QObject *model);
    void fillFunctionTooltip(int code);
    void fillDefaultTooltip();

    QPointer<MessageViewModel> messageModel;
    QPointer<ButtonItemModel> buttons;
    QString m_title;
    QString m_explanation;
    QStringList m_labels;
    QStringList m_descs;
    QList<bool> m_shown;
    QString m_note;
};
