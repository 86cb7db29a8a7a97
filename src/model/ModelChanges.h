#pragma once

#include <QObject>
#include <functional>

// Runs `refresh` in `context` whenever any property of `model` that announces its changes
// changes: for the screens' helpers that compose what they show from several model values.
class ModelChanges
{
public:
    ModelChanges() = delete;

    static void follow(QObject *model, QObject *context, const std::function<void()> &refresh);
};
