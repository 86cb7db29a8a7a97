// Renders the main screens of the utility against a simulated lens into PNG files, for the
// README. Run it under a display with OpenGL (xvfb-run) to get the shadows and blurs; headless
// it draws them without.
#include "AppDelegate.h"
#include "AppViewModel.h"
#include "ApplicationSetup.h"
#include "DemoLens.h"
#include "LensSimulator.h"
#include "MessageViewModel.h"
#include "SimulatedLink.h"
#include "TestContentServer.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDBusConnection>
#include <QDir>
#include <QQuickView>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

namespace {

QString outputFolder;
QQuickView *window = nullptr;

void shoot(const QString &name, int settleMs = 600)
{
    QTest::qWait(settleMs);
    const QString path = QDir(outputFolder).filePath(name + QStringLiteral(".png"));
    if (!window->grabWindow().save(path))
        qFatal("cannot write %s", qPrintable(path));
    QTextStream(stdout) << "wrote " << path << Qt::endl;
}

bool waitUntil(const std::function<bool()> &condition)
{
    return QTest::qWaitFor(condition, 10000);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    ApplicationSetup::prepare();
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("Where the PNG files go."));
    parser.process(application);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(1);
    outputFolder = parser.positionalArguments().first();
    QDir().mkpath(outputFolder);

    // A settings store of its own, so that the start page shows and nothing of the user's changes.
    QStandardPaths::setTestModeEnabled(true);
    QSettings().clear();

    TestContentServer server;
    if (!server.start())
        qFatal("no port for the content server");
    qputenv("VARNELO_CONTENT_SERVER", server.address().toUtf8());
    SimulatedLink link;
    link.lens().setBasicInfo(DemoLens::basicInformation());
    link.lens().setSettingsImage(DemoLens::settingsImage());

    AppViewModel &vm = AppViewModel::shared();
    AppDelegate delegate(vm, QDBusConnection(QStringLiteral("none")));
    delegate.applicationDidFinishLaunching();
    window = delegate.window();
    window->resize(1024, 720);

    shoot(QStringLiteral("start-page"), 1000);
    QSettings().setValue(QStringLiteral("showStartPage"), true);

    // The other screens without the start page: a second window content, as at the next launch.
    window->setSource(QUrl());
    window->setSource(QUrl(QStringLiteral("qrc:/Lens/Views/ContentView.qml")));
    shoot(QStringLiteral("connection-page"));

    // Connecting to a lens that does not answer: the busy indicator, then the error.
    link.lens().addFault(LensSimulator::Fault::of(LensSimulator::Fault::Kind::Silent));
    vm.connectLens(true);
    shoot(QStringLiteral("connecting"), 150);
    if (!waitUntil([&] { return vm.message()->show_message(); }))
        qFatal("the silent lens gave no message");
    shoot(QStringLiteral("message"));
    vm.message()->answerOk();

    vm.connectLens(true);
    if (!waitUntil([&] { return vm.connect_state() == ConnectStates::ConnectState::CONNECT_COMPLETE; }))
        qFatal("the simulated lens did not connect");
    shoot(QStringLiteral("connected-menu"));
    return 0;
}
