/*
 * Works out the custom setting rows from the lens's support each time they are read, and maps a
 * position number to its title and icon. Nothing is cached, so the constructor only passes the
 * lens's change signals on as one signal that makes bindings read both properties again. The same
 * position numbers serve the list, the titles and the icons.
 */
#include "CustomSettingRows.h"

#include "AppViewModel.h"
#include "LocalizedText.h"
#include "SettingItems.h"

#include <algorithm>

namespace {

constexpr int MAX_SWITCH_POSITIONS = 3;

} // namespace

CustomSettingRows::CustomSettingRows(QObject *parent)
    : QObject(parent)
    , vm(AppViewModel::shared())
{
    connect(vm.basic_info(), &BasicInfoViewModel::supportChanged, this, &CustomSettingRows::changed);
    connect(vm.basic_info(), &BasicInfoViewModel::customSwitchStateCountChanged, this, &CustomSettingRows::changed);
}

bool CustomSettingRows::explanation() const
{
    return vm.basic_info()->isLensSettingSupported(SettingItems::CUSTOM_SWITCH);
}

QList<int> CustomSettingRows::positions() const
{
    const BasicInfoViewModel &info = *vm.basic_info();
    QList<int> rows;
    if (info.isLensSettingSupported(SettingItems::CUSTOM_SWITCH)) {
        // A count of 2 gives rows 1 and 2, a count of 5 is cut to 1, 2 and 3, and a count of 0
        // gives no rows.
        for (int position = 1; position <= std::min(info.customSwitchStateCount(), MAX_SWITCH_POSITIONS); ++position)
            rows.append(position);
    } else if (info.isLensSettingSupported(SettingItems::CUSTOM_BUTTON)) {
        rows.append(0);
    }
    return rows;
}

QString CustomSettingRows::titleOf(int swId)
{
    switch (swId) {
    case 0:
        return LocalizedText::text(QStringLiteral("Home_LabelFocusSetButton"));
    case 1:
        return LocalizedText::text(QStringLiteral("Common_Custom1"));
    case 2:
        return LocalizedText::text(QStringLiteral("Common_Custom2"));
    case 3:
        return LocalizedText::text(QStringLiteral("Common_Custom3"));
    default:
        return QStringLiteral("CUSTOM ") + QString::number(swId);
    }
}

// Uses the three-position pictures whatever the switch has, unlike the editor page's header;
// position 1 and unknown ids share the upper one.
QString CustomSettingRows::iconOf(int swId)
{
    switch (swId) {
    case 0:
        return QStringLiteral("icon_custom_button");
    case 2:
        return QStringLiteral("icon_switch_3type_middle");
    case 3:
        return QStringLiteral("icon_switch_3type_low");
    default:
        return QStringLiteral("icon_switch_3type_up");
    }
}
