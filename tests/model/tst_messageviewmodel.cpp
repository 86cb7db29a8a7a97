/*
 * Exercises the message panel's model, which serves two kinds of content. Messages and questions
 * may be asked from any thread; they wait in a queue, appear one at a time from the event loop and
 * hold the panel until answered. Tooltips appear at once, within the call, and do not occupy the
 * queue. In both cases an answer hides the panel and then runs the action given for that button.
 * Tests therefore wait with waitForMessage after asking for a message, but check a tooltip
 * directly.
 */
#include "LocalizedText.h"
#include "MessageViewModel.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <thread>
#include <vector>

using MessageTypes::ButtonMode;
using MessageTypes::MessageType;

namespace {

// Waits until a queued message holds the panel.
bool waitForMessage(const MessageViewModel &model)
{
    // qWaitFor keeps processing events while it waits, and that lets a queued message reach the
    // panel. It returns false when its timeout passes, so callers wrap the call in QVERIFY.
    return QTest::qWaitFor([&] { return model.isMessageVisible(); });
}

// Selects the call a tooltip row makes. The rows store it as an int, which needs no metatype
// declaration.
enum Operation { ThreeRowTooltip, TwoRowTooltip, ButtonFunctionTooltip };

} // namespace

// Lets an optional be the type of a data column, so that a row can say that no message type is
// expected.
Q_DECLARE_METATYPE(std::optional<MessageType>)

class TestMessageViewModel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(LocalizedText::install());
    }

    // Read through property() and not through the getters, so the names exposed by the meta-object
    // system are checked too. Both ids start at -1, unlike the 0 they get from a text tooltip.
    void freshModel()
    {
        const MessageViewModel model;
        QCOMPARE(model.property("show_message").toBool(), false);
        QCOMPARE(model.property("sw_id").toInt(), -1);
        QCOMPARE(model.property("func_id").toInt(), -1);
        QCOMPARE(model.property("tooltip_type").value<MessageType>(), MessageType::Message);
        QCOMPARE(model.property("button_mode").value<ButtonMode>(), ButtonMode::OK);
        QCOMPARE(model.property("message").toString(), QString());
        QVERIFY(!model.isMessageVisible());
    }

    // The valid numbers are 0 to 2. The rows just outside, -1 and 3, must give an empty optional
    // and not an enum value that does not exist.
    void messageTypeFromRaw_data()
    {
        QTest::addColumn<int>("raw");
        QTest::addColumn<std::optional<MessageType>>("expected");
        QTest::newRow("-1") << -1 << std::optional<MessageType>();
        QTest::newRow("0") << 0 << std::optional(MessageType::Message);
        QTest::newRow("1") << 1 << std::optional(MessageType::TooltipDefault);
        QTest::newRow("2") << 2 << std::optional(MessageType::ButtonFunction);
        QTest::newRow("3") << 3 << std::optional<MessageType>();
    }
    void messageTypeFromRaw()
    {
        QFETCH(int, raw);
        QFETCH(std::optional<MessageType>, expected);
        QCOMPARE(MessageTypes::messageTypeFromRaw(raw), expected);
    }

    void okMessageShowsTheKeysText_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("shown");
        QTest::newRow("key with a text")
            << "Footer_FWCheckError" << "Could not check for newer lens firmware.";
        // A key without a text is shown as it is, so the user sees something rather than an empty
        // panel.
        QTest::newRow("key without a text") << "No_Such_Key" << "No_Such_Key";
    }
    void okMessageShowsTheKeysText()
    {
        QFETCH(QString, key);
        QFETCH(QString, shown);
        MessageViewModel model;
        // Fills the title, labels and descriptions first; otherwise the checks for empty texts
        // below would pass on a new model without showing that a message clears them.
        model.showTooltip3("t", "m", "l1", "l2", "l3", "d1", "d2", "d3");
        model.answerOk();
        model.showMessage(key, [] {});
        QVERIFY(waitForMessage(model));
        QCOMPARE(model.message(), shown);
        QVERIFY(model.show_message());
        QCOMPARE(model.tooltip_type(), MessageType::Message);
        QCOMPARE(model.button_mode(), ButtonMode::OK);
        QCOMPARE(model.title(), QString());
        // The joined string is empty only if each of the six parts is empty.
        QCOMPARE(QStringList({model.label1(), model.label2(), model.label3(), model.desc1(),
                              model.desc2(), model.desc3()}).join(QString()),
                 QString());
    }

    void answerRunsThePressedButtonsAction_data()
    {
        QTest::addColumn<bool>("question");
        QTest::addColumn<QString>("button");
        QTest::newRow("question, Yes") << true << "yes";
        QTest::newRow("question, No") << true << "no";
        QTest::newRow("OK message, OK") << false << "ok";
    }
    void answerRunsThePressedButtonsAction()
    {
        QFETCH(bool, question);
        QFETCH(QString, button);
        MessageViewModel model;
        QStringList ran;
        // Set inside the action, because only there can be seen whether the panel was already
        // hidden when the action started. An action may thus ask for something new without the
        // answer hiding it afterwards.
        bool hiddenFirst = false;
        auto action = [&](const QString &name) {
            // The name is captured by value: the action runs long after this factory's parameter
            // has gone. The other captures refer to locals of the test, which are still alive
            // then.
            return [&, name] {
                hiddenFirst = !model.show_message() && !model.isMessageVisible();
                ran << name;
            };
        };
        if (question)
            model.showYesNoMessage("Footer_FWCheckError", action("yes"), action("no"));
        else
            model.showMessage("Some_Key", action("ok"));
        QVERIFY(waitForMessage(model));
        if (question) {
            // Shown as passed: the caller looked the key up already.
            QCOMPARE(model.message(), QString("Footer_FWCheckError"));
            QCOMPARE(model.button_mode(), ButtonMode::YES_NO);
        }
        if (button == "yes")
            model.answerYes();
        else if (button == "no")
            model.answerNo();
        else
            model.answerOk();
        // Compared right after the answer, with no event processing between, so the action has to
        // run within the answer call. The full list also proves that the other button's action did
        // not run.
        QCOMPARE(ran, QStringList{button});
        QVERIFY(hiddenFirst);
    }

    // Four threads ask for 25 messages each, which gives 100 messages and 200 log entries: one
    // when a message appears and one when its action runs. The log needs no mutex, since the
    // asking threads only call showMessage while the entries are added on the thread that answers.
    void messagesFromSeveralThreadsComeOneAtATime()
    {
        constexpr int threads = 4;
        constexpr int perThread = 25;
        MessageViewModel model;
        QStringList log;
        bool actionsOnGuiThread = true;
        connect(&model, &MessageViewModel::messageChanged, this,
                [&] { log << "show " + model.message(); });

        std::vector<std::thread> askers;
        for (int t = 0; t < threads; ++t) {
            // The loop variable t is copied, since it changes while the threads run; the model and
            // the log are shared by reference.
            askers.emplace_back([&, t] {
                for (int i = 0; i < perThread; ++i) {
                    // The number is padded to two digits so that sorting as text gives the order
                    // of asking: t0-02 comes before t0-10, whereas t0-2 would come after it.
                    const QString key = QString("t%1-%2").arg(t).arg(i, 2, 10, QChar('0'));
                    model.showMessage(key, [&, key] {
                        actionsOnGuiThread &= QThread::currentThread() == qApp->thread();
                        log << "ok " + key;
                    });
                }
            });
        }
        // Joined before the first answer is given. This works only because showMessage returns
        // without waiting for the answer; a blocking call would hang here.
        for (auto &asker : askers)
            asker.join();

        for (int answered = 0; answered < threads * perThread; ++answered) {
            QVERIFY(waitForMessage(model));
            model.answerOk();
        }

        QVERIFY(actionsOnGuiThread);
        QCOMPARE(log.size(), 2 * threads * perThread);
        QStringList shown;
        // Entries come in pairs, the showing and then the action. mid(5) cuts off the five
        // characters of the word show and its space, which leaves the key.
        for (int i = 0; i < log.size(); i += 2) {
            const QString key = log[i].mid(5);
            // Each message is answered, and its action run, before the next one comes up.
            QCOMPARE(log[i], "show " + key);
            QCOMPARE(log[i + 1], "ok " + key);
            shown << key;
        }
        // The order between threads is left open, as it depends on scheduling. Within one thread
        // the messages must appear in the order asked, and none may be lost.
        for (int t = 0; t < threads; ++t) {
            const QStringList ofThread = shown.filter(QString("t%1-").arg(t));
            QStringList inAskedOrder = ofThread;
            inAskedOrder.sort();
            QCOMPARE(ofThread, inAskedOrder);
            QCOMPARE(ofThread.size(), perThread);
        }
    }

    void messageAskedByAnActionQueuesBehindTheWaitingOnes()
    {
        MessageViewModel model;
        QStringList shown;
        // The third message is asked for only while the first is being answered, when the second
        // is already in the queue.
        model.showMessage("first", [&] { model.showMessage("third", [] {}); });
        // Joining at once makes sure the second message has been asked for before the loop answers
        // the first.
        std::thread([&] { model.showMessage("second", [] {}); }).join();
        for (int i = 0; i < 3; ++i) {
            QVERIFY(waitForMessage(model));
            shown << model.message();
            model.answerOk();
        }
        QCOMPARE(shown, QStringList({"first", "second", "third"}));
    }

    void tooltipClosedWithOkLeavesTheQueueFree()
    {
        MessageViewModel model;
        model.showTooltip("title", "explanation", "l1", "l2", "d1", "d2");
        // The two flags differ here: show_message says that something is on the panel,
        // isMessageVisible that a queued message holds it. For a tooltip only the first is true.
        QVERIFY(model.show_message());
        QVERIFY(!model.isMessageVisible());
        model.answerOk();
        QVERIFY(!model.show_message());

        model.showMessage("after the tooltip", [] {});
        QVERIFY(waitForMessage(model));
        QCOMPARE(model.message(), QString("after the tooltip"));
    }

    // A message does not wait for a tooltip to be closed. It takes over the panel and the OK
    // button, so the tooltip's action is dropped and never runs.
    void messageReplacesAnOpenTooltip()
    {
        MessageViewModel model;
        QStringList ran;
        model.showButtonFunctionTooltip(2, 8, [&] { ran << "tooltip"; });
        model.showMessage("queued", [&] { ran << "message"; });
        QVERIFY(waitForMessage(model));
        QCOMPARE(model.tooltip_type(), MessageType::Message);
        QCOMPARE(model.message(), QString("queued"));
        // A message leaves the switch and function ids as the tooltip set them; 2 and 8 are still
        // there although the type has changed.
        QCOMPARE(model.sw_id(), 2);
        QCOMPARE(model.func_id(), 8);

        model.answerOk();
        QCOMPARE(ran, QStringList{"message"});
        model.showMessage("next", [] {});
        QVERIFY(waitForMessage(model)); // the answer released the queue
    }

    // Each row shows two tooltips in succession, because the fault to catch is content of the
    // first left standing in the second. The ids must fall back to 0 and an earlier OK action must
    // be gone after a text tooltip.
    void tooltipContents_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("texts"); // title, message, label1..4, desc1..4
        QTest::addColumn<int>("swId");
        QTest::addColumn<int>("funcId");
        QTest::addColumn<bool>("okRunsAction");

        QTest::newRow("two rows after three: rows 3 and 4 empty")
            << int(ThreeRowTooltip) << int(TwoRowTooltip) << int(MessageType::TooltipDefault)
            << QStringList({"T", "M", "L1", "L2", "", "", "D1", "D2", "", ""}) << 0 << 0 << false;
        QTest::newRow("two rows after a button function: ids 0, OK does nothing")
            << int(ButtonFunctionTooltip) << int(TwoRowTooltip) << int(MessageType::TooltipDefault)
            << QStringList({"T", "M", "L1", "L2", "", "", "D1", "D2", "", ""}) << 0 << 0 << false;
        QTest::newRow("three rows after a button function: row 4 empty")
            << int(ButtonFunctionTooltip) << int(ThreeRowTooltip)
            << int(MessageType::TooltipDefault)
            << QStringList({"T", "M", "L1", "L2", "L3", "", "D1", "D2", "D3", ""}) << 0 << 0
            << false;
        // QStringList(10) is a list of ten empty strings, one for each text that is compared.
        QTest::newRow("button function after three rows: all texts empty")
            << int(ThreeRowTooltip) << int(ButtonFunctionTooltip)
            << int(MessageType::ButtonFunction) << QStringList(10) << 3 << 9 << true;
    }
    void tooltipContents()
    {
        QFETCH(int, before);
        QFETCH(int, operation);
        QFETCH(int, type);
        QFETCH(QStringList, texts);
        QFETCH(int, swId);
        QFETCH(int, funcId);
        QFETCH(bool, okRunsAction);

        MessageViewModel model;
        QStringList ran;
        // The tag shows which of the two calls a value came from: it becomes the title of a text
        // tooltip, or the entry that the button function's action adds to the list.
        auto show = [&](int which, const QString &tag) {
            switch (which) {
            case ThreeRowTooltip:
                model.showTooltip3(tag, "M", "L1", "L2", "L3", "D1", "D2", "D3");
                break;
            case TwoRowTooltip:
                model.showTooltip(tag, "M", "L1", "L2", "D1", "D2");
                break;
            case ButtonFunctionTooltip:
                model.showButtonFunctionTooltip(3, 9, [&, tag] { ran << tag; });
                break;
            }
        };
        show(before, "old");
        show(operation, "T");

        QCOMPARE(model.tooltip_type(), MessageType(type));
        QCOMPARE(QStringList({model.title(), model.message(), model.label1(), model.label2(),
                              model.label3(), model.label4(), model.desc1(), model.desc2(),
                              model.desc3(), model.desc4()}),
                 texts);
        QCOMPARE(model.sw_id(), swId);
        QCOMPARE(model.func_id(), funcId);
        QVERIFY(model.show_message());
        QCOMPARE(model.button_mode(), ButtonMode::OK);
        QVERIFY(!model.isMessageVisible());

        model.answerOk();
        // An entry "old" here would mean that the first tooltip's action survived the second call.
        QCOMPARE(ran, okRunsAction ? QStringList{"T"} : QStringList());
    }

    void publishedChangesAreAnnounced()
    {
        MessageViewModel model;
        QSignalSpy shown(&model, &MessageViewModel::show_messageChanged);
        QSignalSpy ids(&model, &MessageViewModel::sw_idChanged);
        model.showButtonFunctionTooltip(1, 5, [] {});
        model.answerOk();
        // Once for opening and once for closing. The switch id changes only once, from -1 to 1,
        // because the answer leaves it alone.
        QCOMPARE(shown.count(), 2);
        QCOMPARE(ids.count(), 1);
    }

    // Deleting the model with one message on the panel and two waiting must neither hang nor run
    // an action.
    void destroyedWhileMessagesWait()
    {
        // Held by pointer so that the test can end the model's life before the variables captured
        // by its actions go out of scope.
        auto model = std::make_unique<MessageViewModel>();
        bool ran = false;
        for (int i = 0; i < 3; ++i)
            model->showMessage("waiting", [&] { ran = true; });
        QVERIFY(waitForMessage(*model));
        model.reset(); // the worker waiting for the next one stops with the model
        // Delivers whatever is still posted to this thread, so that a late call would show itself
        // before the check below.
        QCoreApplication::processEvents();
        QVERIFY(!ran);
    }
};

// Supplies the application object whose thread the actions are compared with and whose events
// waitForMessage processes.
QTEST_GUILESS_MAIN(TestMessageViewModel)
#include "tst_messageviewmodel.moc"
