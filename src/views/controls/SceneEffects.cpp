#include "SceneEffects.h"

#include <QGuiApplication>
#include <QQuickWindow>

SceneEffects::SceneEffects(QObject *parent)
    : QObject(parent)
{
}

bool SceneEffects::available() const
{
    return QQuickWindow::graphicsApi() != QSGRendererInterface::Software;
}

void SceneEffects::chooseRenderer()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}
