#pragma once

#include <QObject>
#include <optional>

// The lens adjustments the utility offers.
namespace AdjustFuncs {
Q_NAMESPACE

enum class AdjustFunc {
    ADJUST_PINTO = 0, // AF fine adjustment
};
Q_ENUM_NS(AdjustFunc)

// The case with that raw value; none for any other value.
inline std::optional<AdjustFunc> adjustFuncFromRaw(int raw)
{
    if (raw != int(AdjustFunc::ADJUST_PINTO))
        return std::nullopt;
    return AdjustFunc(raw);
}

} // namespace AdjustFuncs
