#pragma once

#include <QObject>

class QuitCheck;
class QWindow;

// Decides whether the main window may close, and ends the application when it closes.
class MainWindowDelegate : public QObject
{
    Q_OBJECT
public:
    MainWindowDelegate(QWindow &window, QuitCheck &quitCheck, QObject *parent = nullptr);

    bool windowShouldClose();
    // Closes the port, then ends the application.
    void windowWillClose();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWindow &window;
    QuitCheck &quitCheck;
};
