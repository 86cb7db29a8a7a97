// The Qt Quick tests of the window's views, over the real application model, a simulated lens on
// a pty and a content server on 127.0.0.1. Each tst_*.qml file runs in a process of its own.
#include "IsolatedSettings.h"
#include "SceneEffects.h"
#include "ScreenReader.h"
#include "TestBench.h"
#include "ViewModules.h"

#include <QAccessible>
#include <QQmlEngine>
#include <memory>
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
        settings = std::make_unique<IsolatedSettings>();
        SceneEffects::chooseRenderer();
        ScreenReader::install();
        // As under a screen reader: the controls then give the accessible tree their roles.
        QAccessible::setActive(true);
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
    std::unique_ptr<IsolatedSettings> settings;
    TestBench *bench = nullptr;
};

QUICK_TEST_MAIN_WITH_SETUP(views, Setup)

#include "tst_views.moc"
