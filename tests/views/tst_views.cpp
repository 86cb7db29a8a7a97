// The Qt Quick tests of the window's views, over the real application model, a simulated lens on
// a pty and a content server on 127.0.0.1. Each tst_*.qml file runs in a process of its own.
#include "SceneEffects.h"
#include "TestBench.h"
#include "ViewModules.h"

#include <QQmlEngine>
#include <QSettings>
#include <QStandardPaths>
#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("VarneloTest"));
        QCoreApplication::setApplicationName(QStringLiteral("Varnelo Lens Utility"));
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));
        // A settings store of the tests' own, empty at the start.
        QStandardPaths::setTestModeEnabled(true);
        QSettings().clear();
        SceneEffects::chooseRenderer();
        bench = new TestBench(this);
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        qmlRegisterSingletonInstance("Lens.Test", 1, 0, "Bench", bench);
    }

    // While the application, and with it the lens link, still exists.
    void cleanupTestCase()
    {
        delete bench;
        bench = nullptr;
    }

private:
    TestBench *bench = nullptr;
};

QUICK_TEST_MAIN_WITH_SETUP(views, Setup)

#include "tst_views.moc"
