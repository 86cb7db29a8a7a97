#pragma once

// The window's QML modules, linked in statically. Include this in exactly one source file of
// each program that shows the window.
#include <QQmlEngineExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Lens_ViewsPlugin)
Q_IMPORT_QML_PLUGIN(Lens_Views_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Lens_Views_SettingsPlugin)
