#pragma once

#include <QObject>
#include <QQmlEngine>

// Whether the scene can draw shadows and blurs. They are shader effects, which the software
// renderer (used where there is no GPU, and headless) cannot draw: there the screens go without.
class SceneEffects : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool available READ available CONSTANT)

public:
    explicit SceneEffects(QObject *parent = nullptr);

    bool available() const;

    // Chooses the software renderer on platforms without a screen; call before any window exists.
    static void chooseRenderer();
};
