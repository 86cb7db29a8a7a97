/*
 * Keeps two copies of a picture layout, so that choosing a lens kind and showing it are separate
 * steps. selectLensType copies a table row into lensType; applyLensType copies that into
 * published, which the property getters read, and signals the change. Between the two calls
 * classification() already gives the new kind while the properties still show the old layout.
 */
#include "HomeImageViewModel.h"

#include <algorithm>

namespace {

using Classification = HomeImageViewModel::LensClassification;

} // namespace

// The values are positional and follow the member order of LensType, so reordering its doubles
// would still compile but misplace callouts.
const std::array<HomeImageViewModel::LensType, 9> &HomeImageViewModel::lensTypes()
{
    // The three lens shapes; a row takes its shape's geometry and names its own picture.
    static const LensType zoomBackRing{
        Classification::Zoom_Back_Ring_Switch_Button, QString(),
        147, 24, 30, 30, {{175, 35}, {195, 20}, {400, 20}}, {250, 2},
        147, 84, 30, 30, {{176, 98}, {400, 98}}, {250, 80},
        {{102, 160}, {122, 180}, {400, 180}}, 48, 198, {78, 1}, {250, 162}};
    // Differs from the back-ring shape only in the ring callout, whose line starts at the ring's
    // middle: 202 + 48 / 2 = 226.
    static const LensType zoomFrontRing{
        Classification::Zoom_Front_Ring_Switch_Button, QString(),
        147, 24, 30, 30, {{175, 35}, {195, 20}, {400, 20}}, {250, 2},
        147, 84, 30, 30, {{176, 98}, {400, 98}}, {250, 80},
        {{226, 160}, {246, 180}, {400, 180}}, 48, 194, {202, 3}, {250, 162}};
    static const LensType single{
        Classification::Single_Switch_Button, QString(),
        194, 24, 30, 30, {{224, 35}, {244, 20}, {400, 20}}, {250, 2},
        194, 84, 30, 30, {{224, 100}, {400, 100}}, {250, 82},
        {{149, 160}, {169, 180}, {400, 180}}, 48, 198, {125, 1}, {250, 162}};

    // Works on a copy, so the shape's own classification and empty picture name never reach the
    // table.
    const auto row = [](const LensType &shape, Classification classification, const char *image) {
        LensType type = shape;
        type.classification = classification;
        type.lensImage = QLatin1String(image);
        return type;
    };
    static const std::array<LensType, 9> table{
        row(zoomBackRing, Classification::Zoom_Back_Ring_Switch_Button, "image_lens_zoom_sw_btn"),
        row(zoomBackRing, Classification::Zoom_Back_Ring_Button, "image_lens_zoom_btn"),
        row(zoomBackRing, Classification::Zoom_Back_Ring_Nothing, "image_lens_zoom_nothing"),
        row(zoomFrontRing, Classification::Zoom_Front_Ring_Switch_Button, "image_lens_zoom_sw_btn"),
        row(zoomFrontRing, Classification::Zoom_Front_Ring_Button, "image_lens_zoom_btn"),
        row(zoomFrontRing, Classification::Zoom_Front_Ring_Nothing, "image_lens_zoom_nothing"),
        row(single, Classification::Single_Switch_Button, "image_lens_single_sw_btn"),
        row(single, Classification::Single_Button, "image_lens_single_btn"),
        row(single, Classification::Single_Nothing, "image_lens_single_nothing"),
    };
    return table;
}

// published copies lensType, which must therefore stay declared before it.
HomeImageViewModel::HomeImageViewModel(QObject *parent)
    : QObject(parent), lensType(lensTypes().front()), published(lensType)
{
}

void HomeImageViewModel::selectLensType(LensClassification classification)
{
    const auto &table = lensTypes();
    const auto found = std::find_if(table.begin(), table.end(), [&](const LensType &type) {
        return type.classification == classification;
    });
    // A value without a row leaves the current layout unchanged.
    if (found != table.end())
        lensType = *found;
}

void HomeImageViewModel::applyLensType()
{
    // Copied before the signal, because directly connected slots read the getters at once.
    published = lensType;
    emit lensTypeChanged();
}
