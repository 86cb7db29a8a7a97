#pragma once

#include <QObject>
#include <functional>

class AppViewModel;

// Runs `refresh` after every change that the application model announces (its own, its lens
// settings', messages' and popups') and after every change of the connected lens's mount, ranges
// and support, for as long as `context` lives. The setting screens' helpers publish what they
// read from the models this way, so that QML bindings follow every change.
void followAppChanges(const AppViewModel &app, QObject *context, const std::function<void()> &refresh);
