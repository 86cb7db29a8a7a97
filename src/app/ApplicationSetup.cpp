#include "ApplicationSetup.h"

#include "SceneEffects.h"
#include "ViewModules.h"

#include <QGuiApplication>
#include <QIcon>

void ApplicationSetup::prepare()
{
    QGuiApplication::setOrganizationName(QStringLiteral(LENS_ORGANIZATION));
    QGuiApplication::setApplicationName(QStringLiteral(LENS_APPLICATION_NAME));
    QGuiApplication::setApplicationVersion(QStringLiteral(LENS_APPLICATION_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(LENS_DESKTOP_FILE));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/lensutility.svg")));
    SceneEffects::chooseRenderer();
}
