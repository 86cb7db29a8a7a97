/*
 * Rebuilds the panel's whole content when the message model or the button model reports a change,
 * then announces it with one signal. update() empties the stored texts and rows, picks the source
 * by tooltip type and lets one of the two fill methods set them. The getters for texts and rows
 * return that stored result.
 */
#include "MessagePanelContent.h"

#include "AppViewModel.h"
#include "ModelChanges.h"

using MessageTypes::MessageType;

MessagePanelContent::MessagePanelContent(QObject *parent)
    : QObject(parent)
    , messageModel(*AppViewModel::shared().message())
    , buttons(*AppViewModel::shared().button_item())
{
    // Any published change of the panel's content, or of the mount the function texts follow.
    const auto refresh = [this] { update(); };
    ModelChanges::follow(&messageModel, this, refresh);
    ModelChanges::follow(&buttons, this, refresh);
    update();
}

bool MessagePanelContent::isTooltip() const
{
    // Read straight from the message model, not from what update() stored.
    return messageModel.tooltip_type() != MessageType::Message;
}

void MessagePanelContent::update()
{
    m_title.clear();
    m_explanation.clear();
    m_note.clear();
    m_labels = QStringList(ROW_COUNT);
    m_descs = QStringList(ROW_COUNT);
    // The fill methods write this list by row index, so it must have its full size before they
    // run.
    m_shown = QList<bool>(ROW_COUNT, false);
    // A plain message takes the default branch too, not only the other tooltips.
    if (messageModel.tooltip_type() == MessageType::ButtonFunction)
        fillFunctionTooltip(messageModel.func_id());
    else
        fillDefaultTooltip();
    emit contentChanged();
}

void MessagePanelContent::fillFunctionTooltip(int code)
{
    // The plain label of the function, without the suffix some labels carry.
    m_title = buttons.function_labels().value(code);
    m_explanation = buttons.explanation(code);
    m_labels = {buttons.clickLabel(code), buttons.longClickLabel(code),
                buttons.afLimitClickLabel(code), buttons.afLimitLongClickLabel(code)};
    m_descs = {buttons.clickDescription(code), buttons.longClickDescription(code),
               buttons.afLimitClickDescription(code), buttons.afLimitLongClickDescription(code)};
    // Either text is enough to show a function's row: a label without a description is shown here,
    // while fillDefaultTooltip() would hide it.
    for (int row = 0; row < ROW_COUNT; ++row)
        m_shown[row] = !m_labels[row].isEmpty() || !m_descs[row].isEmpty();
    m_note = buttons.explanationDescription(code);
}

void MessagePanelContent::fillDefaultTooltip()
{
    m_title = messageModel.title();
    m_explanation = messageModel.message();
    m_labels = {messageModel.label1(), messageModel.label2(), messageModel.label3(), messageModel.label4()};
    m_descs = {messageModel.desc1(), messageModel.desc2(), messageModel.desc3(), messageModel.desc4()};
    // Both texts are needed here, so a row with only a label stays hidden.
    for (int row = 0; row < ROW_COUNT; ++row)
        m_shown[row] = !m_labels[row].isEmpty() && !m_descs[row].isEmpty();
}
