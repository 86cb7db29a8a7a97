/*
 * Turns the integer of a ring setting into localized texts. Names, option labels and first
 * descriptions come from one table indexed by that integer, behind a lookup that checks the range.
 * The explanation and the second and third descriptions are chosen in code instead, since some of
 * them depend on the mount or on the angle support.
 */
#include "RingItemModel.h"

#include "BasicInfoViewModel.h"
#include "LocalizedText.h"
#include "RingFunc.h"

#include <array>

namespace {

using RingFuncs::RingFunc;

constexpr int DIRECTION = int(RingFunc::RING_DIRECTION);
constexpr int RESPONSE = int(RingFunc::RING_RESPONSE);

// The setting item of the basic information that lets the ring angle be changed.
constexpr int RING_ANGLE_ITEM = 5;

// What each ring setting is called and offers, indexed by its RingFunc value.
struct RingTexts
{
    const char *name;
    const char *label1;
    const char *label2;
    const char *description1;
    int settingItem; // the setting item of the basic information that lets it be changed
};

// The rows must stand in the order of the RingFunc values, direction at 0 and response at 1,
// because textsOf uses the value as the index. A new RingFunc value needs its row here, or that
// index would run past the array.
constexpr std::array<RingTexts, 2> ringTexts{{
    {"Home_RingDirectionSetting", "RingSetting_RingDirectionDefault",
     "RingSetting_RingDirectionReverse", "RingSetting_RingDirectionExplanationDescription1", 3},
    {"Home_RingResponseSetting", "RingSetting_RingResponseNonLinear",
     "RingSetting_RingResponseLinear", "RingSetting_RingResponseExplanationDescription1", 4},
}};

const RingTexts *textsOf(int ringFunc)
{
    // The range is checked before the array is touched: 1 gives the response row, while -1 and 2
    // give a null pointer that the callers test.
    return RingFuncs::ringFuncFromRaw(ringFunc) ? &ringTexts[ringFunc] : nullptr;
}

} // namespace

// Only a reference to `basicInfo` is kept, so it must outlive this object.
RingItemModel::RingItemModel(const BasicInfoViewModel &basicInfo, QObject *parent)
    : QObject(parent), basicInfo(basicInfo)
{
    // Appending in table order makes a name's position in the list equal to its RingFunc value.
    for (const RingTexts &texts : ringTexts)
        m_function_labels.append(LocalizedText::text(texts.name));
}

bool RingItemModel::isNikonZ() const
{
    return basicInfo.mountType() == MountTypes::MountType::NikonZ;
}

QString RingItemModel::explanation(int ringFunc) const
{
    if (ringFunc == DIRECTION)
        return LocalizedText::text(isNikonZ() ? "RingSetting_RingDirectionExplanationForZ"
                                              : "RingSetting_RingDirectionExplanation");
    if (ringFunc == RESPONSE)
        return LocalizedText::text("RingSetting_RingResponseExplanation");
    return {};
}

QString RingItemModel::label1(int ringFunc) const
{
    const RingTexts *texts = textsOf(ringFunc);
    return texts ? LocalizedText::text(texts->label1) : QString();
}

QString RingItemModel::label2(int ringFunc) const
{
    const RingTexts *texts = textsOf(ringFunc);
    return texts ? LocalizedText::text(texts->label2) : QString();
}

QString RingItemModel::description1(int ringFunc) const
{
    const RingTexts *texts = textsOf(ringFunc);
    return texts ? LocalizedText::text(texts->description1) : QString();
}

QString RingItemModel::description2(int ringFunc) const
{
    if (ringFunc == DIRECTION)
        return LocalizedText::text("RingSetting_RingDirectionExplanationDescription2");
    // The wording depends on item 5, the angle, and not on item 4, the response itself: a lens can
    // offer the response without a settable angle.
    if (ringFunc == RESPONSE)
        return LocalizedText::text(
            basicInfo.isLensSettingSupported(RING_ANGLE_ITEM)
                ? "RingSetting_RingResponseExplanationDescription2"
                : "RingSetting_RingResponseExplanationDescription2_AngleNotSupport");
    return {};
}

QString RingItemModel::description3(int ringFunc) const
{
    // Direction on another mount gets the empty text, and so does response on every mount.
    if (ringFunc == DIRECTION && isNikonZ())
        return LocalizedText::text("RingSetting_RingDirectionExplanationDescription3");
    return {};
}

bool RingItemModel::isFunctionAvailable(int ringFunc) const
{
    const RingTexts *texts = textsOf(ringFunc);
    // The null test has to come first, as an unknown value has no row from which to read the item.
    // Response, for example, asks about item 4.
    return texts && basicInfo.isLensSettingSupported(texts->settingItem);
}
