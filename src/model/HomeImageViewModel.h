#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <array>

// The picture of the connected lens on the home screen and where its three callouts (custom
// switch, custom button, focus ring) are drawn over it. Lengths are in points of the 400 × 200
// picture frame, x to the right and y downwards from its top-left corner. Every layout carries all
// the callouts; which ones are drawn the view decides from the lens's counts.
class HomeImageViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString lensImage READ lensImage NOTIFY lensTypeChanged)
    Q_PROPERTY(double switchCircleX READ switchCircleX NOTIFY lensTypeChanged)
    Q_PROPERTY(double switchCircleY READ switchCircleY NOTIFY lensTypeChanged)
    Q_PROPERTY(double switchCircleWidth READ switchCircleWidth NOTIFY lensTypeChanged)
    Q_PROPERTY(double switchCircleHeight READ switchCircleHeight NOTIFY lensTypeChanged)
    Q_PROPERTY(QList<QPointF> switchLines READ switchLines NOTIFY lensTypeChanged)
    Q_PROPERTY(QSizeF switchOffset READ switchOffset NOTIFY lensTypeChanged)
    Q_PROPERTY(double buttonCircleX READ buttonCircleX NOTIFY lensTypeChanged)
    Q_PROPERTY(double buttonCircleY READ buttonCircleY NOTIFY lensTypeChanged)
    Q_PROPERTY(double buttonCircleWidth READ buttonCircleWidth NOTIFY lensTypeChanged)
    Q_PROPERTY(double buttonCircleHeight READ buttonCircleHeight NOTIFY lensTypeChanged)
    Q_PROPERTY(QList<QPointF> buttonLines READ buttonLines NOTIFY lensTypeChanged)
    Q_PROPERTY(QSizeF buttonOffset READ buttonOffset NOTIFY lensTypeChanged)
    Q_PROPERTY(QList<QPointF> ringLines READ ringLines NOTIFY lensTypeChanged)
    Q_PROPERTY(double ringWidth READ ringWidth NOTIFY lensTypeChanged)
    Q_PROPERTY(double ringHeight READ ringHeight NOTIFY lensTypeChanged)
    Q_PROPERTY(QSizeF ringOffset READ ringOffset NOTIFY lensTypeChanged)
    Q_PROPERTY(QSizeF ringTextOffset READ ringTextOffset NOTIFY lensTypeChanged)

public:
    // The kinds of lens picture: where the focus ring sits, and which of switch and button the
    // lens has.
    enum class LensClassification {
        Zoom_Back_Ring_Switch_Button,
        Zoom_Back_Ring_Button,
        Zoom_Back_Ring_Nothing,
        Zoom_Front_Ring_Switch_Button,
        Zoom_Front_Ring_Button,
        Zoom_Front_Ring_Nothing,
        Single_Switch_Button,
        Single_Button,
        Single_Nothing,
    };
    Q_ENUM(LensClassification)

    // The first layout is current and published from the start.
    explicit HomeImageViewModel(QObject *parent = nullptr);

    // Makes the layout of `classification` the current one; publishes nothing by itself.
    void selectLensType(LensClassification classification);
    // Publishes the current layout.
    void applyLensType();

    // The kind of the current layout.
    LensClassification classification() const { return lensType.classification; }

    QString lensImage() const { return published.lensImage; }
    double switchCircleX() const { return published.switchCircleX; }
    double switchCircleY() const { return published.switchCircleY; }
    double switchCircleWidth() const { return published.switchCircleWidth; }
    double switchCircleHeight() const { return published.switchCircleHeight; }
    QList<QPointF> switchLines() const { return published.switchLines; }
    QSizeF switchOffset() const { return published.switchOffset; }
    double buttonCircleX() const { return published.buttonCircleX; }
    double buttonCircleY() const { return published.buttonCircleY; }
    double buttonCircleWidth() const { return published.buttonCircleWidth; }
    double buttonCircleHeight() const { return published.buttonCircleHeight; }
    QList<QPointF> buttonLines() const { return published.buttonLines; }
    QSizeF buttonOffset() const { return published.buttonOffset; }
    QList<QPointF> ringLines() const { return published.ringLines; }
    double ringWidth() const { return published.ringWidth; }
    double ringHeight() const { return published.ringHeight; }
    QSizeF ringOffset() const { return published.ringOffset; }
    QSizeF ringTextOffset() const { return published.ringTextOffset; }

signals:
    // Every published value comes from one layout, so they change together.
    void lensTypeChanged();

private:
    // One picture layout.
    struct LensType
    {
        LensClassification classification;
        QString lensImage;
        double switchCircleX, switchCircleY, switchCircleWidth, switchCircleHeight;
        QList<QPointF> switchLines;
        QSizeF switchOffset;
        double buttonCircleX, buttonCircleY, buttonCircleWidth, buttonCircleHeight;
        QList<QPointF> buttonLines;
        QSizeF buttonOffset;
        QList<QPointF> ringLines;
        double ringWidth, ringHeight;
        QSizeF ringOffset;
        QSizeF ringTextOffset;
    };

    static const std::array<LensType, 9> &lensTypes();

    LensType lensType;  // the current layout
    LensType published; // the layout the properties show
};
