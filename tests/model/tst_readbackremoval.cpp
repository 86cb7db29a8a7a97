// A lens pulled, or its connection left, after a write it has not answered: a real application
// model and the simulated lens over a pty.
#include "ConnectedLens.h"
#include "SettingsImageBuilder.h"

#include <QTest>
#include <memory>

using ConnectStates::ConnectState;
using Fault = LensSimulator::Fault;

namespace {

const QString noReply = QStringLiteral("Common_LensCommunicationError");
const QString removal = QStringLiteral("Common_LensRemovalMessage");
const QString loadError = QStringLiteral("Home_LensSettingLoadError");
const QString cameraError = QStringLiteral("Connect_CameraConnectionStatusError");

// How long a further message is waited for once the expected ones were answered: twice the
// reply time-out after which a request still in flight has failed.
constexpr int BRIEFLY_MS = 1000;
constexpr int LONG_MS = 10000;

QByteArray image()
{
    return SettingsImageBuilder().direction(1).ringAngle(1).swFunc(1).buttonFunction(0, 5).build();
}

} // namespace

class TestReadBackRemoval : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<ConnectedLens> bench;

    LensSettingViewModel &setting() { return bench->setting(); }
    AppViewModel &app() { return *bench->app; }

    void connectTo()
    {
        bench = std::make_unique<ConnectedLens>(image());
        QVERIFY(bench->connect());
    }

    // The key of the message shown, among those that a pulled lens can bring; else its text.
    QString shownKey() const
    {
        for (const QString &key : {noReply, removal, loadError, cameraError}) {
            if (MessagePanel::shows(*bench->app->message(), key))
                return key;
        }
        return MessagePanel::shown(*bench->app->message());
    }

    // Answers `count` messages as they come, then waits briefly for a further one; the keys of
    // every message answered, in the order shown.
    QStringList answerMessages(int count)
    {
        QStringList keys;
        for (int i = 0; i <= count; ++i) {
            if (!QTest::qWaitFor([&] { return app().message()->show_message(); }, i < count ? LONG_MS : BRIEFLY_MS))
                break;
            keys.append(shownKey());
            app().message()->answerOk();
        }
        return keys;
    }

private slots:
    void cleanup()
    {
        bench.reset();
    }

    // However the connection is left, the lock of a write still waiting for its reply goes with it,
    // and the write's own message, which may still come, leaves it so.
    void leavingTheConnectionReleasesTheLock_data()
    {
        QTest::addColumn<bool>("pulled");
        QTest::newRow("OK on the removal message") << true;
        QTest::newRow("left by the window") << false;
    }
    void leavingTheConnectionReleasesTheLock()
    {
        QFETCH(bool, pulled);
        connectTo();
        bench->lens().addFault(Fault::of(Fault::Kind::Held));
        setting().setDirection(0);
        QVERIFY(QTest::qWaitFor([&] { return bench->lens().receivedFrames().size() >= 1; }, LONG_MS));
        QVERIFY(app().lock());

        if (pulled) {
            bench->lens().disappear();
            // The write's own message may come first.
            QStringList shown;
            while (!shown.contains(removal)) {
                QVERIFY(QTest::qWaitFor([&] { return app().message()->show_message(); }, LONG_MS));
                shown.append(shownKey());
                app().message()->answerOk();
            }
        } else {
            app().setConnect_state(ConnectState::NOT_CONNECT);
        }
        QCOMPARE(app().connect_state(), ConnectState::NOT_CONNECT);
        QVERIFY(!app().lock());

        answerMessages(0);
        QVERIFY(!app().lock());
    }
};

QTEST_MAIN(TestReadBackRemoval)
#include "tst_readbackremoval.moc"
