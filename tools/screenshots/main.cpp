// Renders the main screens of the utility against a simulated lens into PNG files, for the
// README. Run it under a display with OpenGL (xvfb-run) to get the shadows and blurs; headless
// it draws them without.
#include "AppDelegate.h"
#include "AppViewModel.h"
#include "BasicInfoBlockBuilder.h"
#include "LensSimulator.h"
#include "MessageViewModel.h"
#include "SceneEffects.h"
#include "SettingsImageBuilder.h"
#include "SimulatedLink.h"
#include "TestContentServer.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDBusConnection>
#include <QDir>
#include <QQmlEngineExtensionPlugin>
#include <QQuickStyle>
#include <QQuickView>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

Q_IMPORT_QML_PLUGIN(Lens_ViewsPlugin)
Q_IMPORT_QML_PLUGIN(Lens_Views_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Lens_Views_SettingsPlugin)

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

// A lens that supports every setting.
QByteArray demoLens()
{
    return BasicInfoBlockBuilder()
        .productName("Varnelo 50mm F1.4 DG")
        .modelName("VL50")
        .mount(0)
        .firmwareVersion(0x01, 0x02)
        .customButtonCount(1)
        .customSwitchStateCount(3)
        .lensSettingSupport(0, 0xFF)
        .customSwitchSupport(0xFF)
        .supportedButtonFunctions({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 22, 23})
        .ringAngleLimits(0, 3)
        .pintoLimit(10)
        .focusSpeedLimit(6)
        .longestFocusTime(250)
        .afLimitTable({0, 3, 5, 8, 10, 15, 20, 30, 50, 70, 100, 255})
        .build();
}

// The pages of a lens that newer firmware exists for: home, custom setting, version, firmware,
// and the firmware page during an update.
void shootLensPages(AppViewModel &vm, TestContentServer &server)
{
    server.serve(QStringLiteral("/varnelo/lens/VL50SE.xml"), TestContentServer::Status::Ok,
                 "<Info><Version>02.00</Version><FirmwareFileName>VL50SE_0200.bin</FirmwareFileName></Info>");
    vm.setConnect_state(ConnectStates::ConnectState::NOT_CONNECT);
    vm.connectLens(true);
    if (!waitUntil([&] { return vm.basic_info()->is_new() && vm.selected_menu() == MenuIds::MenuId::HOME; }))
        qFatal("the simulated lens did not connect with newer firmware");
    shoot(QStringLiteral("home"));
    vm.setSelected_menu(MenuIds::MenuId::CSW_CBT_SETTING);
    shoot(QStringLiteral("custom-setting"));
    vm.setSelected_menu(MenuIds::MenuId::VERSION_INFO);
    shoot(QStringLiteral("version-info"));
    vm.setSelected_menu(MenuIds::MenuId::FIRMWARE_INFO);
    shoot(QStringLiteral("firmware-info"));
    // An update part-way through, as the firmware model publishes it.
    vm.setShow_menu(false);
    vm.setDownloadState(UpdateStates::UpdateState::Start);
    vm.setDownloadProgress(0.42f);
    shoot(QStringLiteral("firmware-download"));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Varnelo"));
    QApplication::setApplicationName(QStringLiteral("Varnelo Lens Utility"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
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
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
    SceneEffects::chooseRenderer();

    TestContentServer server;
    if (!server.start())
        qFatal("no port for the content server");
    qputenv("VARNELO_CONTENT_SERVER", server.address().toUtf8());
    server.serve(QStringLiteral("/varnelo/utility/VarneloInfoMac.xml"), TestContentServer::Status::Ok,
                 "<Info><Version>1.1</Version></Info>");
    SimulatedLink link;
    link.lens().setBasicInfo(demoLens());
    link.lens().setSettingsImage(SettingsImageBuilder().build());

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
    shootLensPages(vm, server);
    return 0;
}
