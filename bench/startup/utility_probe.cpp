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
    // A window whose content failed to load would draw its first frame early: that is no start.
    if (delegate.window()->status() != QQuickView::Ready)
        return 1;
    reportFirstFrame(*delegate.window());
    return QApplication::exec();
}
