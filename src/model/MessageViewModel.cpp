/*
 * Fills one modal panel from two sources: queued messages and immediate tooltips. A queued message
 * is packed as a closure, waits in a deque, and is posted to the model's thread by the worker once
 * the counter sem shows the panel free. There it sets the published properties and stores the
 * button actions. An answer hides the panel, gives the slot back and runs the stored action.
 * Tooltips skip the queue and the counter and set the same properties directly.
 */
#include "MessageViewModel.h"

#include "LocalizedText.h"

#include <QMetaObject>

using MessageTypes::ButtonMode;
using MessageTypes::MessageType;

namespace {

// Assigns and announces a change; an unchanged value announces nothing.
template <typename T, typename Owner>
void assign(Owner *owner, T &field, const T &value, void (Owner::*changed)())
{
    if (field == value)
        return;
    field = value;
    emit(owner->*changed)();
}

} // namespace

MessageViewModel::MessageViewModel(QObject *parent)
    : QObject(parent)
    , worker([this](std::stop_token stop) { admitMessages(stop); })
{
}

MessageViewModel::~MessageViewModel() = default;

void MessageViewModel::showMessage(const QString &key, Action onOk)
{
    enqueue([this, key, onOk = std::move(onOk)] {
        messageVisible = true;
        setContent(MessageType::Message, QString(), LocalizedText::text(key), {}, {});
        setShowMessage(true);
        onOkInternal = onOk;
        setButtonMode(ButtonMode::OK);
    });
}

void MessageViewModel::showYesNoMessage(const QString &text, Action onYes, Action onNo)
{
    enqueue([this, text, onYes = std::move(onYes), onNo = std::move(onNo)] {
        messageVisible = true;
        setContent(MessageType::Message, QString(), text, {}, {});
        setShowMessage(true);
        onYesInternal = onYes;
        onNoInternal = onNo;
        setButtonMode(ButtonMode::YES_NO);
    });
}

void MessageViewModel::showButtonFunctionTooltip(int swId, int funcId, Action onOk)
{
    // The empty texts and rows clear what an earlier tooltip left; the two ids carry the content.
    setContent(MessageType::ButtonFunction, QString(), QString(), {}, {});
    setShowMessage(true);
    setIds(swId, funcId);
    onOkInternal = std::move(onOk);
    setButtonMode(ButtonMode::OK);
}

void MessageViewModel::showTooltip(const QString &title, const QString &message,
                                   const QString &label1, const QString &label2,
                                   const QString &desc1, const QString &desc2)
{
    showTooltip3(title, message, label1, label2, QString(), desc1, desc2, QString());
}

void MessageViewModel::showTooltip3(const QString &title, const QString &message,
                                    const QString &label1, const QString &label2,
                                    const QString &label3, const QString &desc1,
                                    const QString &desc2, const QString &desc3)
{
    // The fourth row stays empty here, and showTooltip leaves the third empty too.
    setContent(MessageType::TooltipDefault, title, message, {label1, label2, label3, QString()},
               {desc1, desc2, desc3, QString()});
    setShowMessage(true);
    setIds(0, 0);
    // Replaces the OK action of an earlier message, so closing this tooltip cannot run it.
    onOkInternal = [] {};
    setButtonMode(ButtonMode::OK);
}

void MessageViewModel::answerYes()
{
    answer(onYesInternal);
}

void MessageViewModel::answerNo()
{
    answer(onNoInternal);
}

void MessageViewModel::answerOk()
{
    answer(onOkInternal);
}

void MessageViewModel::answer(const Action &pressed)
{
    // A copy: the action may show a tooltip, which replaces the field it came from.
    const Action action = pressed;
    // Hidden before the action runs; the other way round, a tooltip opened by the action would be
    // hidden at once.
    setShowMessage(false);
    // Answering a tooltip while no queued message is up must not raise sem: at 2 it would admit
    // two messages together.
    if (messageVisible) {
        // Released before the action runs, so that a message the action asks for queues behind
        // the ones already waiting.
        {
            std::lock_guard lock(semMutex);
            ++sem;
        }
        semChanged.notify_all();
        messageVisible = false;
    }
    if (action)
        action();
}

void MessageViewModel::enqueue(Action present)
{
    {
        std::lock_guard lock(semMutex);
        waiting.push_back(std::move(present));
    }
    // Wakes the worker even while the panel is taken; its condition then fails and it sleeps until
    // an answer raises sem.
    semChanged.notify_all();
}

void MessageViewModel::admitMessages(std::stop_token stop)
{
    std::unique_lock lock(semMutex);
    // The wait gives up the mutex while asleep and returns false once a stop is requested and
    // nothing can be admitted. With A and B waiting and sem at 1, A is posted and sem drops to 0;
    // B stays until answer() brings it back to 1.
    while (semChanged.wait(lock, stop, [this] { return sem > 0 && !waiting.empty(); })) {
        --sem;
        Action present = std::move(waiting.front());
        waiting.pop_front();
        // Posted rather than called, because the closure changes properties that belong to the
        // model's thread.
        QMetaObject::invokeMethod(this, std::move(present), Qt::QueuedConnection);
    }
}

void MessageViewModel::setContent(MessageType type, const QString &title, const QString &message,
                                  const Rows &labels, const Rows &descs)
{
    // Entry n announces row n, so both tables must keep the order of the rows.
    static constexpr void (MessageViewModel::*labelChanged[])() = {
        &MessageViewModel::label1Changed, &MessageViewModel::label2Changed,
        &MessageViewModel::label3Changed, &MessageViewModel::label4Changed};
    static constexpr void (MessageViewModel::*descChanged[])() = {
        &MessageViewModel::desc1Changed, &MessageViewModel::desc2Changed,
        &MessageViewModel::desc3Changed, &MessageViewModel::desc4Changed};

    assign(this, m_title, title, &MessageViewModel::titleChanged);
    assign(this, m_message, message, &MessageViewModel::messageChanged);
    for (size_t row = 0; row < labels.size(); ++row)
        assign(this, m_labels[row], labels[row], labelChanged[row]);
    for (size_t row = 0; row < descs.size(); ++row)
        assign(this, m_descs[row], descs[row], descChanged[row]);
    // Assigned after the texts, so a handler of tooltip_typeChanged already reads the new title,
    // message and rows.
    assign(this, m_tooltip_type, type, &MessageViewModel::tooltip_typeChanged);
}

void MessageViewModel::setShowMessage(bool show)
{
    assign(this, m_show_message, show, &MessageViewModel::show_messageChanged);
}

void MessageViewModel::setIds(int swId, int funcId)
{
    assign(this, m_sw_id, swId, &MessageViewModel::sw_idChanged);
    assign(this, m_func_id, funcId, &MessageViewModel::func_idChanged);
}

void MessageViewModel::setButtonMode(ButtonMode mode)
{
    assign(this, m_button_mode, mode, &MessageViewModel::button_modeChanged);
}
