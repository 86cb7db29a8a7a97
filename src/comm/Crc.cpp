#include "Crc.h"

namespace {

// slices[k][b]: the CRC register after the byte b followed by k zero bytes, starting from 0. With
// them the CRC takes eight bytes a step: each byte's effect on the bytes after it is looked up,
// not computed one byte after another (a firmware block's CRC is on the path of every block).
using Slices = std::array<std::array<quint16, 256>, 8>;

Slices buildSlices()
{
    Slices slices{};
    for (int i = 0; i < 256; ++i) {
        quint16 reg = quint16(i << 8);
        for (int bit = 0; bit < 8; ++bit)
            reg = (reg & 0x8000) ? quint16((reg << 1) ^ 0x1021) : quint16(reg << 1);
        slices[0][i] = reg;
    }
    for (size_t k = 1; k < slices.size(); ++k)
        for (int i = 0; i < 256; ++i)
            slices[k][i] = quint16((slices[k - 1][i] << 8) ^ slices[0][slices[k - 1][i] >> 8]);
    return slices;
}

const Slices &slices()
{
    static const Slices tables = buildSlices();
    return tables;
}

} // namespace

const std::array<quint16, 256> &Crc::crcTable()
{
    return slices()[0];
}

quint16 Crc::value(const QByteArray &bytes)
{
    const Slices &t = slices();
    const auto *p = reinterpret_cast<const quint8 *>(bytes.constData());
    qsizetype left = bytes.size();
    quint16 crc = 0;
    // The register is folded into the next two bytes, which are then looked up with the six after them.
    for (; left >= 8; p += 8, left -= 8)
        crc = t[7][p[0] ^ (crc >> 8)] ^ t[6][p[1] ^ (crc & 0xFF)] ^ t[5][p[2]] ^ t[4][p[3]] ^ t[3][p[4]]
              ^ t[2][p[5]] ^ t[1][p[6]] ^ t[0][p[7]];
    for (; left > 0; ++p, --left)
        crc = quint16(t[0][quint8(*p ^ (crc >> 8))] ^ (crc << 8));
    return crc;
}

QByteArray Crc::crc16(const QByteArray &bytes)
{
    const quint16 crc = value(bytes);
    QByteArray out(2, '\0');
    out[0] = char(crc & 0xFF);
    out[1] = char(crc >> 8);
    return out;
}
