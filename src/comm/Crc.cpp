#include "Crc.h"

namespace {

std::array<quint16, 256> buildTable()
{
    std::array<quint16, 256> table{};
    for (int i = 0; i < 256; ++i) {
        quint16 reg = quint16(i << 8);
        for (int bit = 0; bit < 8; ++bit)
            reg = (reg & 0x8000) ? quint16((reg << 1) ^ 0x1021) : quint16(reg << 1);
        table[i] = reg;
    }
    return table;
}

} // namespace

const std::array<quint16, 256> &Crc::crcTable()
{
    static const std::array<quint16, 256> table = buildTable();
    return table;
}

quint16 Crc::value(const QByteArray &bytes)
{
    const auto &table = crcTable();
    quint16 crc = 0;
    for (const char c : bytes) {
        const quint8 index = quint8(quint8(c) ^ (crc >> 8));
        crc = quint16(table[index] ^ (crc << 8));
    }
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
