/*
 * Sets the process-wide names first, then reports unreadable settings, then picks the renderer and
 * installs the screen reader.
 */
#include "ApplicationSetup.h"

#include "Configuration.h"
#include "SceneEffects.h"
#include "ScreenReader.h"
#include "ViewModules.h"

#include <QGuiApplication>

void ApplicationSetup::prepare()
{
    // QStringLiteral works at compile time, so these LENS_ macros must expand to quoted literals.
    QGuiApplication::setOrganizationName(QStringLiteral(LENS_ORGANIZATION));
    QGuiApplication::setApplicationName(QStringLiteral(LENS_APPLICATION_NAME));
    QGuiApplication::setApplicationVersion(QStringLiteral(LENS_APPLICATION_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(LENS_DESKTOP_FILE));
    // The settings are found by the names above.
    Configuration::reportUnreadableValues();
    SceneEffects::chooseRenderer();
    ScreenReader::install();
}
