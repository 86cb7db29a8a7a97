#include "AppDelegate.h"
#include "AppViewModel.h"
#include "SceneEffects.h"

#include <QApplication>
#include <QIcon>
#include <QQmlEngineExtensionPlugin>
#include <QQuickStyle>

Q_IMPORT_QML_PLUGIN(Lens_ViewsPlugin)
Q_IMPORT_QML_PLUGIN(Lens_Views_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Lens_Views_SettingsPlugin)

int main(int argc, char *argv[])
{
    // Widgets for the platform's file dialogs; the window itself is Qt Quick.
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral(LENS_ORGANIZATION));
    QApplication::setApplicationName(QStringLiteral(LENS_APPLICATION_NAME));
    QApplication::setApplicationVersion(QStringLiteral(LENS_APPLICATION_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(LENS_DESKTOP_FILE));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/lensutility.svg")));
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
    SceneEffects::chooseRenderer();

    AppDelegate delegate(AppViewModel::shared());
    delegate.applicationDidFinishLaunching();
    return QApplication::exec();
}
