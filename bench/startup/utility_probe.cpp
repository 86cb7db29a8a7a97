// The utility started as its main() starts it, ending at its window's first frame.
#include "AppDelegate.h"
#include "AppViewModel.h"
#include "ApplicationSetup.h"
#include "FirstFrameReport.h"

#include <QApplication>
#include <QQuickView>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    ApplicationSetup::prepare();
    AppDelegate delegate(AppViewModel::shared());
    delegate.applicationDidFinishLaunching();
    reportFirstFrame(*delegate.window());
    return QApplication::exec();
}
