#pragma once

#include <QObject>
#include <functional>

class AppViewModel;

// Runs `refresh` in `context` whenever any property of `model` that announces its changes
// changes: for the screens' helpers that compose what they show from several model values.
class ModelChanges
{
public:
    ModelChanges() = delete;

    static void follow(QObject *model, QObject *context, const std::function<void()> &refresh);
    // Runs `refresh` after every change the application model announces (its own, its lens
    // settings', messages' and popups'), every change of the connected lens's information and
    // support, and of the button function texts.
    static void followApplication(const AppViewModel &app, QObject *context, const std::function<void()> &refresh);
};
