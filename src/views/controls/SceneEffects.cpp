#include "SceneEffects.h"

#include <QGuiApplication>
#include <QQuickWindow>

SceneEffects::SceneEffects(QObject *parent)
    : QObject(parent)
{
}

bool SceneEffects::available() const
{
    // A chosen software renderer shows as the backend's name; the API still reads as the default.
    return QQuickWindow::graphicsApi() != QSGRendererInterface::Software
           && QQuickWindow::sceneGraphBackend() != QLatin1String("software");
}

void SceneEffects::chooseRenderer()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}
