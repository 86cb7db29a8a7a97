#pragma once

#include <QObject>
#include <optional>

// The focus-ring settings that have a setting row, a popup and a description entry.
namespace RingFuncs {
Q_NAMESPACE

enum class RingFunc {
    RING_DIRECTION = 0,
    RING_RESPONSE = 1,
};
Q_ENUM_NS(RingFunc)

// The case with that raw value; none for any other value.
inline std::optional<RingFunc> ringFuncFromRaw(int raw)
{
    if (raw < int(RingFunc::RING_DIRECTION) || raw > int(RingFunc::RING_RESPONSE))
        return std::nullopt;
    return RingFunc(raw);
}

} // namespace RingFuncs
