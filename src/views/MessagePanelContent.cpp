#include "MessagePanelContent.h"

#include <QMetaMethod>
#include <QMetaProperty>

using MessageTypes::MessageType;

MessagePanelContent::MessagePanelContent(QObject *parent)
    : QObject(parent)
{
    update();
}

void MessagePanelContent::setMessage(MessageViewModel *model)
{
    if (messageModel == model)
        return;
    if (messageModel)
        messageModel->disconnect(this);
    messageModel = model;
    watch(model);
    emit sourcesChanged();
    update();
}

void MessagePanelContent::setButtonItem(ButtonItemModel *model)
{
    if (buttons == model)
        return;
    if (buttons)
        buttons->disconnect(this);
    buttons = model;
    watch(model);
    emit sourcesChanged();
    update();
}

void MessagePanelContent::watch(QObject *model)
{
    if (!model)
        return;
    // Any published change of the panel's content, or of the mount the function texts follow.
    const QMetaMethod refresh = metaObject()->method(metaObject()->indexOfSlot("update()"));
    const QMetaObject *meta = model->metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.hasNotifySignal())
            connect(model, property.notifySignal(), this, refresh);
    }
}

bool MessagePanelContent::isTooltip() const
{
    return messageModel && messageModel->tooltip_type() != MessageType::Message;
}

void MessagePanelContent::update()
{
    m_title.clear();
    m_explanation.clear();
    m_note.clear();
    m_labels = QStringList(ROW_COUNT);
    m_descs = QStringList(ROW_COUNT);
    m_shown = QList<bool>(ROW_COUNT, false);
    if (messageModel) {
        if (messageModel->tooltip_type() == MessageType::ButtonFunction && buttons)
            fillFunctionTooltip(messageModel->func_id());
        else
            fillDefaultTooltip();
    }
    emit contentChanged();
}

void MessagePanelContent::fillFunctionTooltip(int code)
{
    // The plain label of the function, without the suffix some labels carry.
    m_title = buttons->function_labels().value(code);
    m_explanation = buttons->explanation(code);
    m_labels = {buttons->clickLabel(code), buttons->longClickLabel(code),
                buttons->afLimitClickLabel(code), buttons->afLimitLongClickLabel(code)};
    m_descs = {buttons->clickDescription(code), buttons->longClickDescription(code),
               buttons->afLimitClickDescription(code), buttons->afLimitLongClickDescription(code)};
    for (int row = 0; row < ROW_COUNT; ++row)
        m_shown[row] = !m_labels[row].isEmpty() || !m_descs[row].isEmpty();
    m_note = buttons->explanationDescription(code);
}

void MessagePanelContent::fillDefaultTooltip()
{
    m_title = messageModel->title();
    m_explanation = messageModel->message();
    m_labels = {messageModel->label1(), messageModel->label2(), messageModel->label3(), messageModel->label4()};
    m_descs = {messageModel->desc1(), messageModel->desc2(), messageModel->desc3(), messageModel->desc4()};
    for (int row = 0; row < ROW_COUNT; ++row)
        m_shown[row] = !m_labels[row].isEmpty() && !m_descs[row].isEmpty();
}
