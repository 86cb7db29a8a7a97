#include "AppDelegate.h"

#include "AppViewModel.h"
#include "CommDataFormat.h"
#include "DiagnosticLog.h"
#include "LensClient.h"
#include "LensLink.h"
#include "MainWindowDelegate.h"
#include "SleepNotifier.h"
#include "UsbSerialInterface.h"
#include "WindowFrame.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickView>
#include <QTime>

namespace {

// The platform's quit key; Ctrl+Q, the Linux desktops' own, where the platform names none (the
// offscreen and minimal platforms have no key bindings for it).
bool isQuitKey(const QKeyEvent &key)
{
    if (!QKeySequence::keyBindings(QKeySequence::Quit).isEmpty())
        return key.matches(QKeySequence::Quit);
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    return QKeyCombination(modifiers, Qt::Key(key.key())) == (Qt::CTRL | Qt::Key_Q);
}

} // namespace

AppDelegate::AppDelegate(AppViewModel &vm, const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , vm(vm)
    , quit(vm)
    , nc(new SleepNotifier(bus, this))
{
    connect(nc, &SleepNotifier::willSleep, this, &AppDelegate::receiveSleepNote);
    connect(nc, &SleepNotifier::didWake, this, &AppDelegate::receiveWakeNote);
    connect(&vm, &AppViewModel::download_stateChanged, this, &AppDelegate::onDownloadStateChanged);
    vm.setFilePanels(&filePanels);
}

AppDelegate::~AppDelegate()
{
    vm.setFilePanels(nullptr);
}

void AppDelegate::applicationDidFinishLaunching()
{
    createWindow();
    // The icon's picture takes a while to load; the window shows first.
    connect(mainWindow.get(), &QQuickWindow::frameSwapped, this, [] {
        QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/lensutility.svg")));
    }, Qt::SingleShotConnection);
    mainWindow->show();
    mainWindow->requestActivate();
}

void AppDelegate::createWindow()
{
    mainWindow = std::make_unique<QQuickView>();
    mainWindow->engine()->addImportPath(QStringLiteral("qrc:/"));
    mainWindow->setTitle(vm.app_name() + QLatin1Char(' ') + vm.version());
    mainWindow->setMinimumSize(QSize(MINIMUM_WIDTH, MINIMUM_HEIGHT));
    mainWindow->setResizeMode(QQuickView::SizeRootObjectToView);
    WindowFrame::restore(*mainWindow, QSize(DEFAULT_WIDTH, DEFAULT_HEIGHT));
    mainWindow->setSource(QUrl(QStringLiteral("qrc:/Lens/Views/ContentView.qml")));
    mainDelegate = std::make_unique<MainWindowDelegate>(*mainWindow, quit);
    // The quit key is read from the window's own key presses: under QApplication a QShortcut
    // fires only while a widget window is active, which this Qt Quick window never is.
    mainWindow->installEventFilter(this);
}

bool AppDelegate::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mainWindow.get() && event->type() == QEvent::KeyPress
        && isQuitKey(*static_cast<QKeyEvent *>(event))) {
        willClose();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void AppDelegate::receiveSleepNote()
{
    if (maySendDisconnect()) {
        CommDataFormat frame;
        frame.makeDisconnectCommand();
        LensClient::sendWithoutReply(frame, false);
    }
    stampTime();
    DiagnosticLog::print(QStringLiteral("go to sleep,") + stampedTime());
}

void AppDelegate::receiveWakeNote()
{
    stampTime();
    DiagnosticLog::print(QStringLiteral("wake up,") + stampedTime());
}

void AppDelegate::willClose()
{
    if (quit.canTerminate()) {
        // Ending the application closes its window, with what that does.
        if (mainDelegate)
            mainDelegate->windowWillClose();
        else
            QCoreApplication::quit();
    }
    DiagnosticLog::print(QStringLiteral("will close"));
}

bool AppDelegate::maySendDisconnect() const
{
    UsbSerialInterface &usb = LensLink::usbSerialInterface();
    return usb.isOpen() && !usb.firmwareUpdating() && vm.download_state() != UpdateStates::UpdateState::Start
           && !vm.settingsImportRunning();
}

void AppDelegate::onDownloadStateChanged()
{
    nc->setBlockingSleep(vm.download_state() == UpdateStates::UpdateState::Start);
}

void AppDelegate::stampTime()
{
    const QTime now = QTime::currentTime();
    hour = now.hour();
    minute = now.minute();
    second = now.second();
}

QString AppDelegate::stampedTime() const
{
    return QStringLiteral("%1:%2:%3").arg(hour).arg(minute).arg(second);
}
