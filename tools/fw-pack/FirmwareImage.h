#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <optional>

// One image to be packed into a firmware file. The two overrides make deliberately damaged files
// for tests of the reader.
struct FirmwareImage
{
    quint8 device = 0;
    quint8 area = 0;
    quint16 version = 0;
    QByteArray data;
    // Stored in place of the CRC of `data`.
    std::optional<quint16> crcOverride;
    // Written as the header's data size in place of the size of `data`; the file still holds
    // `data` only, so a larger value makes a file that ends inside the data section.
    std::optional<quint32> declaredSize;
};
