#include "AppDelegate.h"
#include "AppViewModel.h"
#include "ApplicationSetup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Widgets for the platform's file dialogs; the window itself is Qt Quick.
    QApplication application(argc, argv);
    ApplicationSetup::prepare();
    AppDelegate delegate(AppViewModel::shared());
    delegate.applicationDidFinishLaunching();
    return QApplication::exec();
}
