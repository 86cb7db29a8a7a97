#pragma once

#include "MessageTypes.h"

#include <QObject>
#include <QString>
#include <array>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

// The content of the one modal panel. OK and Yes/No messages are queued: each waits, on a worker
// thread, until the one before it was answered, so the user sees one at a time, first asked first
// shown. Tooltips are shown at once in place of whatever the panel holds. Published state changes
// on the thread the model lives on (the GUI thread) only.
class MessageViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool show_message READ show_message NOTIFY show_messageChanged)
    Q_PROPERTY(MessageTypes::MessageType tooltip_type READ tooltip_type NOTIFY tooltip_typeChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(int sw_id READ sw_id NOTIFY sw_idChanged)
    Q_PROPERTY(int func_id READ func_id NOTIFY func_idChanged)
    Q_PROPERTY(MessageTypes::ButtonMode button_mode READ button_mode NOTIFY button_modeChanged)
    Q_PROPERTY(QString label1 READ label1 NOTIFY label1Changed)
    Q_PROPERTY(QString label2 READ label2 NOTIFY label2Changed)
    Q_PROPERTY(QString label3 READ label3 NOTIFY label3Changed)
    Q_PROPERTY(QString label4 READ label4 NOTIFY label4Changed)
    Q_PROPERTY(QString desc1 READ desc1 NOTIFY desc1Changed)
    Q_PROPERTY(QString desc2 READ desc2 NOTIFY desc2Changed)
    Q_PROPERTY(QString desc3 READ desc3 NOTIFY desc3Changed)
    Q_PROPERTY(QString desc4 READ desc4 NOTIFY desc4Changed)

public:
    using Action = std::function<void()>;

    explicit MessageViewModel(QObject *parent = nullptr);
    ~MessageViewModel() override;

    // Queued messages: callable from any thread, never blocking. `key` is looked up when the
    // message comes up; the Yes/No `text` is shown as passed. Actions run on the GUI thread.
    void showMessage(const QString &key, Action onOk);
    void showYesNoMessage(const QString &text, Action onYes, Action onNo);

    // Tooltips, shown at once; called on the GUI thread.
    void showButtonFunctionTooltip(int swId, int funcId, Action onOk);
    Q_INVOKABLE void showTooltip(const QString &title, const QString &message,
                                 const QString &label1, const QString &label2,
                                 const QString &desc1, const QString &desc2);
    Q_INVOKABLE void showTooltip3(const QString &title, const QString &message,
                                  const QString &label1, const QString &label2,
                                  const QString &label3, const QString &desc1,
                                  const QString &desc2, const QString &desc3);

    // The panel's buttons: hide the panel, let the next queued message come, then run the action
    // the button stands for.
    Q_INVOKABLE void answerYes();
    Q_INVOKABLE void answerNo();
    Q_INVOKABLE void answerOk();

    // A queued message is on the panel and not yet answered.
    bool isMessageVisible() const { return messageVisible; }

    bool show_message() const { return m_show_message; }
    MessageTypes::MessageType tooltip_type() const { return m_tooltip_type; }
    QString title() const { return m_title; }
    QString message() const { return m_message; }
    int sw_id() const { return m_sw_id; }
    int func_id() const { return m_func_id; }
    MessageTypes::ButtonMode button_mode() const { return m_button_mode; }
    QString label1() const { return m_labels[0]; }
    QString label2() const { return m_labels[1]; }
    QString label3() const { return m_labels[2]; }
    QString label4() const { return m_labels[3]; }
    QString desc1() const { return m_descs[0]; }
    QString desc2() const { return m_descs[1]; }
    QString desc3() const { return m_descs[2]; }
    QString desc4() const { return m_descs[3]; }

signals:
    void show_messageChanged();
    void tooltip_typeChanged();
    void titleChanged();
    void messageChanged();
    void sw_idChanged();
    void func_idChanged();
    void button_modeChanged();
    void label1Changed();
    void label2Changed();
    void label3Changed();
    void label4Changed();
    void desc1Changed();
    void desc2Changed();
    void desc3Changed();
    void desc4Changed();

private:
    using Rows = std::array<QString, 4>;

    // Queues `present` (the GUI-thread assignments of one message) behind the waiting ones.
    void enqueue(Action present);
    // The worker: admits one waiting message at a time, each after the one shown was answered.
    void admitMessages(std::stop_token stop);
    void answer(const Action &pressed);

    void setContent(MessageTypes::MessageType type, const QString &title, const QString &message,
                    const Rows &labels, const Rows &descs);
    void setShowMessage(bool show);
    void setIds(int swId, int funcId);
    void setButtonMode(MessageTypes::ButtonMode mode);

    bool m_show_message = false;
    MessageTypes::MessageType m_tooltip_type = MessageTypes::MessageType::Message;
    QString m_title;
    QString m_message;
    int m_sw_id = -1;
    int m_func_id = -1;
    MessageTypes::ButtonMode m_button_mode = MessageTypes::ButtonMode::OK;
    Rows m_labels;
    Rows m_descs;
    Action onYesInternal = [] {};
    Action onNoInternal = [] {};
    Action onOkInternal = [] {};
    bool messageVisible = false; // GUI thread only

    // The message semaphore (value 1: one message on the panel) and the messages waiting on it,
    // in the order asked. Only these cross threads.
    std::mutex semMutex;
    std::condition_variable_any semChanged;
    int sem = 1;
    std::deque<Action> waiting;
    std::jthread worker; // last: starts when everything above exists, stops first
};
