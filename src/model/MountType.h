#pragma once

#include <QObject>
#include <QString>
#include <optional>

// The camera mount a lens is made for (byte 5 of its basic information).
namespace MountTypes {
Q_NAMESPACE

enum class MountType {
    SonyE = 0,
    CanonRF = 1,
    NikonZ = 2,
    FujiX = 3,
};
Q_ENUM_NS(MountType)

// The case with that raw value; none for any other value.
inline std::optional<MountType> mountTypeFromRaw(int raw)
{
    if (raw < int(MountType::SonyE) || raw > int(MountType::FujiX))
        return std::nullopt;
    return MountType(raw);
}

// The code the firmware page's release-notes link ends with.
inline QString mountCode(MountType mount)
{
    switch (mount) {
    case MountType::SonyE: return QStringLiteral("SO");
    case MountType::CanonRF: return QStringLiteral("CA");
    case MountType::NikonZ: return QStringLiteral("NI");
    case MountType::FujiX: return QStringLiteral("FU");
    }
    return {};
}

// What follows the model name in the name of the lens's information file.
inline QString lensInfoFileSuffix(MountType mount)
{
    switch (mount) {
    case MountType::SonyE: return QStringLiteral("SE");
    case MountType::CanonRF: return QStringLiteral("RF");
    case MountType::NikonZ: return QStringLiteral("Z");
    case MountType::FujiX: return QStringLiteral("X");
    }
    return {};
}

} // namespace MountTypes
