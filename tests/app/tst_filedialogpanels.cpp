// The save panel's answer gets the settings file's extension when the user left it out.
#include "FileDialogPanels.h"

#include <QTest>

class TestFileDialogPanels : public QObject
{
    Q_OBJECT
private slots:
    void suffixIsAddedWhenMissing_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("saved");
        QTest::newRow("without extension") << "/home/u/VL50_export" << "/home/u/VL50_export.vdat";
        QTest::newRow("with extension") << "/home/u/VL50_export.vdat" << "/home/u/VL50_export.vdat";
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
