/*
 * Filters the window's events to catch its close: a refusal from the quit check swallows the
 * event, otherwise the frame is saved, the port closed and the application told to quit.
 */
#include "MainWindowDelegate.h"

#include "LensClient.h"
#include "QuitCheck.h"
#include "WindowFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

MainWindowDelegate::MainWindowDelegate(QWindow &window, QuitCheck &quitCheck, QObject *parent)
    : QObject(parent)
    , window(window)
    , quitCheck(quitCheck)
{
    window.installEventFilter(this);
}

bool MainWindowDelegate::windowShouldClose()
{
    return quitCheck.canTerminate();
}

void MainWindowDelegate::windowWillClose()
{
    WindowFrame::save(window);
    LensClient::closePort();
    QCoreApplication::quit();
}

bool MainWindowDelegate::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &window || event->type() != QEvent::Close)
        return QObject::eventFilter(watched, event);
    if (!windowShouldClose()) {
        event->ignore();
        return true;
    }
    windowWillClose();
    // The event goes on to the window, which then closes as usual.
    return false;
}
