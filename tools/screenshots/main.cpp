// Renders the main screens of the utility against a simulated lens into PNG files, for the
// README. Run it under a display with OpenGL (xvfb-run) to get the shadows and blurs; headless
// it draws them without.
#include "AppDelegate.h"
#include "AppViewModel.h"
#include "ApplicationSetup.h"
#include "ContentServer.h"
#include "DemoLens.h"
#include "FirmwarePacker.h"
#include "FirmwareUpdateModel.h"
#include "IsolatedSettings.h"
#include "LensSimulator.h"
#include "MessageViewModel.h"
#include "PopupViewModel.h"
#include "SimulatedLink.h"
#include "TestContentServer.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDBusConnection>
#include <QDir>
#include <QQuickView>
#include <QSettings>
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

// The pages of the demo lens, for which the content server offers newer firmware: home, custom
// setting, version and firmware pages, then a whole update of the lens's firmware as the
// firmware page starts it, part-way through and at its end.
// The focus-ring and AF fine-adjustment pages with their popups, and the function descriptions,
// of the connected lens.
void shootSettingPages(AppViewModel &vm)
{
    // A linear response at 270 degrees and an AF fine adjustment of -3, written to the lens as the
    // screens write them, so that the angle selector is live.
    LensSettingViewModel &setting = *vm.lens_setting();
    const auto written = [&] {
        if (!waitUntil([&] { return !vm.lock(); }))
            qFatal("the simulated lens did not take a setting");
    };
    setting.setRing_response(1);
    written();
    setting.setRing_angle(2);
    setting.commitRingAngle(false);
    written();
    setting.setPinto(-3);
    setting.commitPinto(false);
    written();

    // The focus-ring page and its popups: direction, and response with the rotation angle.
    PopupViewModel &popup = *vm.popup();
    vm.setSelected_menu(MenuIds::MenuId::RING_SETTING);
    shoot(QStringLiteral("ring-setting"));
    popup.showPopup(PopupIds::PopupId::RingDirection, -1, {}, {});
    shoot(QStringLiteral("ring-direction"));
    popup.keepAndClose();
    popup.showPopup(PopupIds::PopupId::RingResponse, -1, {}, {});
    shoot(QStringLiteral("ring-response"));
    popup.keepAndClose();

    // The AF fine-adjustment page and its popup.
    vm.setSelected_menu(MenuIds::MenuId::ADJUSTMENT);
    shoot(QStringLiteral("adjustment"));
    popup.showPopup(PopupIds::PopupId::AdjustmentPinto, -1, {}, {});
    shoot(QStringLiteral("adjustment-popup"));
    popup.keepAndClose();

    vm.setSelected_menu(MenuIds::MenuId::FUNCTION_DESCRIPTION);
    shoot(QStringLiteral("function-description"));
}

void shootLensPages(AppViewModel &vm, TestContentServer &server)
{
    const QString lensFolder = QStringLiteral("/varnelo/lens/");
    const auto firmware = FirmwarePacker::pack(DemoLens::firmwareImages(), QLatin1String(DemoLens::KEY_STRING),
                                               QLatin1String(DemoLens::PASS_PHRASE));
    if (!firmware)
        qFatal("the demo firmware does not pack");
    server.serve(lensFolder + QLatin1String(DemoLens::INFO_FILE), TestContentServer::Status::Ok,
                 QStringLiteral("<Info><Version>%1</Version><DescriptionKey>%2</DescriptionKey>"
                                "<FirmwareFileName>%3</FirmwareFileName></Info>")
                     .arg(QLatin1String(DemoLens::NEWEST_FIRMWARE), QLatin1String(DemoLens::KEY_STRING),
                          QLatin1String(DemoLens::FIRMWARE_FILE))
                     .toUtf8());
    server.serve(lensFolder + QLatin1String(DemoLens::FIRMWARE_FILE), TestContentServer::Status::Ok, *firmware);
    qputenv("VARNELO_FIRMWARE_PASSPHRASE", DemoLens::PASS_PHRASE);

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

    // The download view at a progress as the firmware model publishes it (the simulated lens
    // takes a whole update faster than a picture can be taken).
    using UpdateStates::UpdateState;
    vm.setShow_menu(false);
    vm.setDownloadState(UpdateState::Start);
    vm.setDownloadProgress(0.42f);
    shoot(QStringLiteral("firmware-download"));

    // Then the whole update, as the page's Yes starts it, to its end view.
    vm.setDownloadProgress(0);
    vm.firmware_update()->startUpdate(UpdateMode::NORMAL, ContentServer::firmwareAddress(QLatin1String(DemoLens::FIRMWARE_FILE)),
                                      QLatin1String(DemoLens::KEY_STRING), [](float, UpdateState) {});
    if (!QTest::qWaitFor([&] { return vm.download_state() != UpdateState::Start; }, 60000)
        || vm.download_state() != UpdateState::Complete)
        qFatal("the firmware update did not complete");
    shoot(QStringLiteral("firmware-complete"));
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
    const IsolatedSettings settings;

    TestContentServer server;
    if (!server.start())
        qFatal("no port for the content server");
    qputenv("VARNELO_CONTENT_SERVER", server.address().toUtf8());
    server.serve(QStringLiteral("/varnelo/utility/VarneloInfoMac.xml"), TestContentServer::Status::Ok,
                 "<Info><Version>1.1</Version></Info>");
    SimulatedLink link;
    link.lens().setBasicInfo(DemoLens::basicInformation());
    link.lens().setSettingsImage(DemoLens::settingsImage());
    // The AF fine adjustment shows only where the user default allows it.
    QSettings().setValue(QStringLiteral("visibleAFCustomize"), true);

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
    shootSettingPages(vm);
    shootLensPages(vm, server);
    return 0;
}
