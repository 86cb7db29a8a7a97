#pragma once

#include <QObject>
#include <optional>

// Which settings popup is open.
namespace PopupIds {
Q_NAMESPACE

enum class PopupId {
    None = 0,
    FunctionSelect = 1,  // the button-function editor, two pages
    RingDirection = 2,
    RingResponse = 3,    // focus-ring response and rotation angle
    AdjustmentPinto = 4, // AF fine adjustment
};
Q_ENUM_NS(PopupId)

// The case with that raw value; none for any other value.
inline std::optional<PopupId> popupIdFromRaw(int raw)
{
    if (raw < int(PopupId::None) || raw > int(PopupId::AdjustmentPinto))
        return std::nullopt;
    return PopupId(raw);
}

} // namespace PopupIds
