#pragma once

#include <QObject>
#include <optional>

// The kind of a function-description entry, which says what its id is.
namespace FunctionTypes {
Q_NAMESPACE

enum class FunctionType {
    CUSTOM = 0, // a button function; the id is a ButtonFunc code
    RING = 1,   // a focus-ring setting; the id is a RingFunc value
    ADJUST = 2, // the AF fine adjustment; the id is an AdjustFunc value
};
Q_ENUM_NS(FunctionType)

// The case with that raw value; none for any other value.
inline std::optional<FunctionType> functionTypeFromRaw(int raw)
{
    if (raw < int(FunctionType::CUSTOM) || raw > int(FunctionType::ADJUST))
        return std::nullopt;
    return FunctionType(raw);
}

} // namespace FunctionTypes
