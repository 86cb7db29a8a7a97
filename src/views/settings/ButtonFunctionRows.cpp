/*
 * Builds the list of function rows from a fixed order, filtered by label and lens support, and
 * works out which row stands for the chosen function. The list is cached and rebuilt when the
 * lens's support changes, while the selection is worked out from the popup model at the moment a
 * row is selected. Row codes, not row indices, are what pass between these methods and the models.
 */
#include "ButtonFunctionRows.h"

#include "AppViewModel.h"
#include "ButtonFunc.h"

#include <algorithm>

using ButtonFuncs::ButtonFunc;

ButtonFunctionRows::ButtonFunctionRows(QObject *parent)
    : QObject(parent)
    , app(AppViewModel::shared())
{
    connect(app.basic_info(), &BasicInfoViewModel::supportChanged, this, [this] { refresh(); });
    refresh();
}

QList<int> ButtonFunctionRows::entries()
{
    return {int(ButtonFunc::FOCUS_HOLD),        int(ButtonFunc::AFMF_SWITCH_CLICK),
            int(ButtonFunc::AFLIMIT_WHILE_RELEASE), int(ButtonFunc::FOCUS_PRESET_TIME),
            int(ButtonFunc::AB_FOCUS_TIME),     int(ButtonFunc::RING_SWITCH_CLICK),
            int(ButtonFunc::NONE)};
}

// The numbers are the raw codes of the other family members, so a code added to a family must be
// entered in each of its members' cases. The order within a result does not matter to isSelected.
ButtonFunctionRows::Buddies ButtonFunctionRows::buddies(int code)
{
    switch (ButtonFunc(code)) {
    case ButtonFunc::AFMF_SWITCH_LONG_PRESS:
        return {2, -1, -1};
    case ButtonFunc::AFMF_SWITCH_CLICK:
        return {1, -1, -1};
    case ButtonFunc::AFLIMIT_LONG_PRESS:
        return {4, 6, 7};
    case ButtonFunc::AFLIMIT_CLICK:
        return {3, 6, 7};
    case ButtonFunc::AFLIMIT_WHILE_PRESS:
        return {4, 3, 7};
    case ButtonFunc::AFLIMIT_WHILE_RELEASE:
        return {4, 3, 6};
    case ButtonFunc::RING_SWITCH_LONG_PRESS:
        return {13, -1, -1};
    case ButtonFunc::RING_SWITCH_CLICK:
        return {12, -1, -1};
    default:
        return {-1, -1, -1};
    }
}

bool ButtonFunctionRows::isSelected(int selected, int id)
{
    if (selected == id)
        return true;
    const Buddies others = buddies(id);
    // With 3 chosen, the AFLIMIT_WHILE_RELEASE row matches through its buddies 4, 3 and 6. The
    // test for negative buddies keeps a chosen value of -1 from matching the filler.
    return std::any_of(others.begin(), others.end(), [selected](int buddy) { return buddy >= 0 && buddy == selected; });
}

QList<int> ButtonFunctionRows::shownRows(const QStringList &labels, const Supported &supported)
{
    QList<int> shown;
    for (int code : entries()) {
        // A code beyond the end of the labels reads as an empty string, so its row is dropped
        // rather than failing.
        if (!labels.value(code).isEmpty() && supported(code))
            shown.append(code);
    }
    return shown;
}

void ButtonFunctionRows::selectAction(int id) const
{
    PopupViewModel &popup = *app.popup();
    popup.selectButtonFunction(id, isSelected(popup.select_bt_func_id(), id));
}

void ButtonFunctionRows::refresh()
{
    const BasicInfoViewModel &info = *app.basic_info();
    const QList<int> now = shownRows(app.button_item()->function_labels(),
                                     [&info](int code) { return info.isButtonFunctionSupported(code); });
    if (now == m_rows)
        return;
    m_rows = now;
    emit changed();
}
