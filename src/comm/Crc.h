#pragma once

#include <QByteArray>
#include <array>
#include <cstdint>

// CRC-16/XMODEM: polynomial 0x1021, initial value 0, no reflection, no final XOR.
class Crc
{
public:
    Crc() = delete;

    // The CRC of `bytes` as two bytes, low byte first.
    static QByteArray crc16(const QByteArray &bytes);
    // The same CRC as a 16-bit value.
    static quint16 value(const QByteArray &bytes);

    static const std::array<quint16, 256> &crcTable();
};
