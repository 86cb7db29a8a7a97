#pragma once

#include "FileDialogPanels.h"
#include "QuitCheck.h"

#include <QDBusConnection>
#include <QObject>
#include <memory>

class AppViewModel;
class MainWindowDelegate;
class QQuickView;
class SleepNotifier;

// The application: builds the main window around the window's content, releases the lens before
// the computer sleeps and answers whether the application may end.
class AppDelegate : public QObject
{
    Q_OBJECT
public:
    static constexpr int DEFAULT_WIDTH = 1024;
    static constexpr int DEFAULT_HEIGHT = 720;
    static constexpr int MINIMUM_WIDTH = 800;
    static constexpr int MINIMUM_HEIGHT = 600;

    // `bus` carries the sleep and wake notices (the system bus; tests give one of their own).
    explicit AppDelegate(AppViewModel &vm, const QDBusConnection &bus = QDBusConnection::systemBus(),
                         QObject *parent = nullptr);
    ~AppDelegate() override;

    void applicationDidFinishLaunching();
    QQuickView *window() const { return mainWindow.get(); }
    QuitCheck &quitCheck() { return quit; }

    void receiveSleepNote();
    void receiveWakeNote();
    // The quit key: ends the application when the quit check allows it.
    void willClose();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createWindow();
    void stampTime();
    QString stampedTime() const;
    // The disconnect before sleep goes out only over an open port, and never into a firmware
    // update or a settings import, which it would break.
    bool maySendDisconnect() const;
    void onDownloadStateChanged();

    AppViewModel &vm;
    QuitCheck quit;
    FileDialogPanels filePanels;
    std::unique_ptr<QQuickView> mainWindow;
    std::unique_ptr<MainWindowDelegate> mainDelegate;
    SleepNotifier *nc = nullptr;
    int hour = 0;
    int minute = 0;
    int second = 0;
};
