// The panels open in the user's home folder, whatever the working folder; the save panel's answer
// gets the settings file's extension when the user left it out.
#include "FileDialogPanels.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QPointer>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

class TestFileDialogPanels : public QObject
{
    Q_OBJECT
    // Where the dialogs keep their state. Qt takes the settings folder from the home folder once,
    // at the first use, and the dialogs write it when they go: without this folder of the test's
    // own, they would make a home folder again that a test has removed.
    QTemporaryDir settingsFolder;

private slots:
    void initTestCase()
    {
        QVERIFY(settingsFolder.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());
    }

    void panelsOpenInTheHomeFolder_data()
    {
        QTest::addColumn<bool>("saving");
        QTest::newRow("save panel") << true;
        QTest::newRow("open panel") << false;
    }

    void panelsOpenInTheHomeFolder()
    {
        QFETCH(bool, saving);
        QTemporaryDir home;
        QTemporaryDir working;
        const QByteArray userHome = qgetenv("HOME");
        const QString userWorking = QDir::currentPath();
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", userHome);
            QDir::setCurrent(userWorking);
        });
        qputenv("HOME", home.path().toUtf8());
        QDir::setCurrent(working.path());

        FileDialogPanels panels;
        std::optional<QString> answer;
        const auto chosen = [&answer](const QString &path) { answer = path; };
        if (saving)
            panels.chooseFileToSave(QStringLiteral("VL50_export"), chosen);
        else
            panels.chooseFileToOpen(chosen);
        QFileDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())));
        const QString folder = QDir(dialog->directory()).canonicalPath();
        const QPointer<QFileDialog> closing(dialog);
        dialog->reject();
        QTRY_VERIFY(answer.has_value());
        // Gone within the row: one left to the end of the run would write its state after the
        // settings folder went.
        QTRY_VERIFY(closing.isNull());
        QCOMPARE(folder, QDir(home.path()).canonicalPath());
        QCOMPARE(*answer, QString());
    }

    void suffixIsAddedWhenMissing_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("saved");
        QTest::newRow("without extension") << "/home/u/VL50_export" << "/home/u/VL50_export.vdat";
        QTest::newRow("with extension") << "/home/u/VL50_export.vdat" << "/home/u/VL50_export.vdat";
        // The suffix is matched without regard to case and kept as typed, while a different one is
        // extended, not replaced: a.txt becomes a.txt.vdat.
        QTest::newRow("upper-case extension") << "/home/u/A.VDAT" << "/home/u/A.VDAT";
        QTest::newRow("another extension") << "/home/u/a.txt" << "/home/u/a.txt.vdat";
        QTest::newRow("a dot in the folder") << "/home/u.v/a" << "/home/u.v/a.vdat";
        QTest::newRow("cancelled") << "" << "";
    }

    void suffixIsAddedWhenMissing()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, saved);
        QCOMPARE(FileDialogPanels::withSuffix(chosen), saved);
    }
};

QTEST_MAIN(TestFileDialogPanels)
#include "tst_filedialogpanels.moc"
