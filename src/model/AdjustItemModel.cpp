/*
 * Picks the camera note by the connected lens's mount and places it between the two fixed parts of
 * the help text.
 */
#include "AdjustItemModel.h"

#include "AdjustFunc.h"
#include "BasicInfoViewModel.h"
#include "LocalizedText.h"

AdjustItemModel::AdjustItemModel(const BasicInfoViewModel &basicInfo, QObject *parent)
    : QObject(parent),
      basicInfo(basicInfo),
      m_function_labels{LocalizedText::text("Adjustment_AfRevision")}
{
}

QString AdjustItemModel::cameraNote() const
{
    const char *key = nullptr;
    switch (basicInfo.mountType()) {
    case MountTypes::MountType::SonyE: key = "Adjustment_AFS_Sony"; break;
    case MountTypes::MountType::CanonRF: key = "Adjustment_AFS_CANON"; break;
    case MountTypes::MountType::NikonZ: key = "Adjustment_AFS_NIKON"; break;
    case MountTypes::MountType::FujiX: key = "Adjustment_AFS_FUJI"; break;
    }
    const QString note = LocalizedText::text(key);
    // The blank line belongs to the note, so without a note the two fixed texts follow each other
    // directly.
    return note.isEmpty() ? note : note + QStringLiteral("\n\n");
}

QString AdjustItemModel::explanation(int adjustFunc) const
{
    // An unknown number yields an empty optional, which compares unequal to ADJUST_PINTO and so
    // ends here too.
    if (AdjustFuncs::adjustFuncFromRaw(adjustFunc) != AdjustFuncs::AdjustFunc::ADJUST_PINTO)
        return {};
    return LocalizedText::text("Adjustment_AfRevisionExplanation") + cameraNote()
        + LocalizedText::text("Adjustment_AfRevisionDescription");
}
