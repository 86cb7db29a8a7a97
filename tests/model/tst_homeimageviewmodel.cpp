/*
 * Checks the layout values that HomeImageViewModel publishes for its lens classifications. The
 * tests drive the model through selectLensType and applyLensType, count lensTypeChanged with a
 * signal spy, and hand the model to verifyPublished, which compares its properties with one of
 * three constant shapes and an image name. Selecting is expected to change only the
 * classification; the published layout follows when the selection is applied.
 */
#include "HomeImageViewModel.h"

#include <QSignalSpy>
#include <QTest>

using Classification = HomeImageViewModel::LensClassification;

namespace {

// The geometry that differs between the three lens shapes.
struct Shape
{
    QPointF switchCircle;
    QList<QPointF> switchLines;
    QPointF buttonCircle;
    QList<QPointF> buttonLines;
    QSizeF buttonOffset;
    QList<QPointF> ringLines;
    QSizeF ringSize;
    QSizeF ringOffset;
};

// The initialisers follow the field order of Shape. In these numbers the ring line starts at the
// ring offset plus half the ring width: 78 + 48 / 2 = 102. Changing one of the two means changing
// the other.
const Shape zoomBackRing{{147, 24}, {{175, 35}, {195, 20}, {400, 20}}, {147, 84},
                         {{176, 98}, {400, 98}}, {250, 80},
                         {{102, 160}, {122, 180}, {400, 180}}, {48, 198}, {78, 1}};
// Only the ring values differ from zoomBackRing. Line and offset both move right by 124 (102 to
// 226, 78 to 202), and the lower height keeps the vertical middle: 3 + 194 / 2 = 100, as 1 + 198 /
// 2 = 100.
const Shape zoomFrontRing{{147, 24}, {{175, 35}, {195, 20}, {400, 20}}, {147, 84},
                          {{176, 98}, {400, 98}}, {250, 80},
                          {{226, 160}, {246, 180}, {400, 180}}, {48, 194}, {202, 3}};
const Shape single{{194, 24}, {{224, 35}, {244, 20}, {400, 20}}, {194, 84},
                   {{224, 100}, {400, 100}}, {250, 82},
                   {{149, 160}, {169, 180}, {400, 180}}, {48, 198}, {125, 1}};

QList<QPointF> points(const QObject &model, const char *name)
{
    // An unknown or misspelt property name gives an invalid variant and so an empty list, which
    // fails against the expected lines because none of the shapes has an empty one.
    return model.property(name).value<QList<QPointF>>();
}

// Compares every published value with the layout of one shape and picture; read through the
// meta-object, as the view reads them.
void verifyPublished(const QObject &model, const QString &image, const Shape &shape)
{
    // A failing QCOMPARE returns from this helper only, not from the calling test. The tests
    // therefore call it as their last step, so nothing runs on after a mismatch.
    QCOMPARE(model.property("lensImage").toString(), image);
    QCOMPARE(QPointF(model.property("switchCircleX").toDouble(),
                     model.property("switchCircleY").toDouble()),
             shape.switchCircle);
    QCOMPARE(QSizeF(model.property("switchCircleWidth").toDouble(),
                    model.property("switchCircleHeight").toDouble()),
             QSizeF(30, 30));
    QCOMPARE(points(model, "switchLines"), shape.switchLines);
    QCOMPARE(model.property("switchOffset").toSizeF(), QSizeF(250, 2));
    QCOMPARE(QPointF(model.property("buttonCircleX").toDouble(),
                     model.property("buttonCircleY").toDouble()),
             shape.buttonCircle);
    QCOMPARE(QSizeF(model.property("buttonCircleWidth").toDouble(),
                    model.property("buttonCircleHeight").toDouble()),
             QSizeF(30, 30));
    QCOMPARE(points(model, "buttonLines"), shape.buttonLines);
    QCOMPARE(model.property("buttonOffset").toSizeF(), shape.buttonOffset);
    QCOMPARE(points(model, "ringLines"), shape.ringLines);
    QCOMPARE(QSizeF(model.property("ringWidth").toDouble(), model.property("ringHeight").toDouble()),
             shape.ringSize);
    QCOMPARE(model.property("ringOffset").toSizeF(), shape.ringOffset);
    QCOMPARE(model.property("ringTextOffset").toSizeF(), QSizeF(250, 162));
}

} // namespace

// Needed for the Shape column of appliedLayout_data. It specialises a Qt template, so it has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Shape)

class TestHomeImageViewModel : public QObject
{
    Q_OBJECT
private slots:
    void newModelPublishesTheFirstLayout()
    {
        const HomeImageViewModel model;
        QCOMPARE(model.classification(), Classification::Zoom_Back_Ring_Switch_Button);
        verifyPublished(model, "image_lens_zoom_sw_btn", zoomBackRing);
    }

    void appliedLayout_data()
    {
        // Front and back ring rows share their image names, so only the ring geometry tells them
        // apart. The three images within one ring position share a shape.
        QTest::addColumn<Classification>("classification");
        QTest::addColumn<QString>("image");
        QTest::addColumn<Shape>("shape");
        QTest::newRow("zoom, back ring, switch and button")
            << Classification::Zoom_Back_Ring_Switch_Button << "image_lens_zoom_sw_btn"
            << zoomBackRing;
        QTest::newRow("zoom, back ring, button")
            << Classification::Zoom_Back_Ring_Button << "image_lens_zoom_btn" << zoomBackRing;
        QTest::newRow("zoom, back ring, nothing")
            << Classification::Zoom_Back_Ring_Nothing << "image_lens_zoom_nothing" << zoomBackRing;
        QTest::newRow("zoom, front ring, switch and button")
            << Classification::Zoom_Front_Ring_Switch_Button << "image_lens_zoom_sw_btn"
            << zoomFrontRing;
        QTest::newRow("zoom, front ring, button")
            << Classification::Zoom_Front_Ring_Button << "image_lens_zoom_btn" << zoomFrontRing;
        QTest::newRow("zoom, front ring, nothing")
            << Classification::Zoom_Front_Ring_Nothing << "image_lens_zoom_nothing"
            << zoomFrontRing;
        QTest::newRow("single, switch and button")
            << Classification::Single_Switch_Button << "image_lens_single_sw_btn" << single;
        QTest::newRow("single, button")
            << Classification::Single_Button << "image_lens_single_btn" << single;
        QTest::newRow("single, nothing")
            << Classification::Single_Nothing << "image_lens_single_nothing" << single;
    }
    void appliedLayout()
    {
        QFETCH(Classification, classification);
        QFETCH(QString, image);
        QFETCH(Shape, shape);
        HomeImageViewModel model;
        QSignalSpy published(&model, &HomeImageViewModel::lensTypeChanged);

        model.selectLensType(classification);
        model.applyLensType();

        // One signal is expected in every row, including the first, which selects the
        // classification a new model already has.
        QCOMPARE(published.count(), 1);
        QCOMPARE(model.classification(), classification);
        verifyPublished(model, image, shape);
    }

    void selectingAloneLeavesThePublishedLayout()
    {
        HomeImageViewModel model;
        QSignalSpy published(&model, &HomeImageViewModel::lensTypeChanged);

        // This choice differs from the initial one in both image and shape, so a layout published
        // too early would show up in either.
        model.selectLensType(Classification::Single_Nothing);

        QCOMPARE(published.count(), 0);
        QCOMPARE(model.classification(), Classification::Single_Nothing);
        verifyPublished(model, "image_lens_zoom_sw_btn", zoomBackRing);
    }
};

QTEST_GUILESS_MAIN(TestHomeImageViewModel)
#include "tst_homeimageviewmodel.moc"
