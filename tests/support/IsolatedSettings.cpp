/*
 * Redirects native and INI settings, user and system scope alike, into one temporary folder;
 * without that folder the process aborts.
 */
#include "IsolatedSettings.h"

#include <QSettings>

IsolatedSettings::IsolatedSettings()
{
    if (!folder.isValid())
        qFatal("no temporary folder for the settings");
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (const auto scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, folder.path());
}
