// The yardstick: a minimal Qt Quick window holding one Text, ending at its first frame.
#include "FirstFrameReport.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQuickView window;
    QQmlComponent text(window.engine());
    text.setData("import QtQuick\nText { text: \"Hello\" }\n", QUrl());
    auto *item = qobject_cast<QQuickItem *>(text.create());
    if (!item)
        return 1;
    window.setContent(QUrl(), &text, item);
    window.resize(1024, 720);
    reportFirstFrame(window);
    window.show();
    return QGuiApplication::exec();
}
