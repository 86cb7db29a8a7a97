/*
 * Cuts the bytes of a firmware transfer into units, one per call, and leaves an incomplete block
 * in the input until the rest arrives. The EOT count is the only state kept between calls, so
 * begin() has to run before each image.
 */
#include "FirmwareLoader.h"

#include "LensFrame.h"
#include "ReferenceCrc.h"

void FirmwareLoader::begin()
{
    m_eots = 0;
}

std::optional<FirmwareLoader::Unit> FirmwareLoader::take(QByteArray &input)
{
    while (!input.isEmpty()) {
        switch (input[0]) {
        case stx: {
            if (input.size() < blockSize)
                return std::nullopt;
            const Unit unit = block(input.first(blockSize));
            input.remove(0, blockSize);
            return unit;
        }
        case eot:
            input.remove(0, 1);
            return Unit{++m_eots == 1 ? Unit::Kind::FirstEot : Unit::Kind::SecondEot, 0, false, {}};
        case char(LensFrame::startMark):
            // The mark is not removed, so calling again without handing the input to the frame
            // receiver gives this unit again.
            return Unit{Unit::Kind::Command, 0, false, {}};
        default:
            input.remove(0, 1);
        }
    }
    return std::nullopt;
}

FirmwareLoader::Unit FirmwareLoader::block(const QByteArray &bytes)
{
    const quint8 number = quint8(bytes[1]);
    const QByteArray data = bytes.mid(3, blockDataSize);
    const quint16 crc = ReferenceCrc::xmodem(data);
    // Block 1 must carry 254 as its complement.
    const bool intact = quint8(bytes[2]) == 255 - number && quint8(bytes[blockSize - 2]) == (crc >> 8)
                        && quint8(bytes[blockSize - 1]) == (crc & 0xFF);
    return Unit{Unit::Kind::Block, number, intact, data};
}
