/*
 * Computes the checksum by shifting each byte through a 16-bit register that starts at zero, so
 * empty input gives 0.
 */
#include "ReferenceCrc.h"

quint16 ReferenceCrc::xmodem(QByteArrayView bytes)
{
    constexpr quint16 polynomial = 0x1021;
    quint16 crc = 0;
    for (const char byte : bytes) {
        // The byte enters at the top of the register because the highest bit is handled first.
        crc ^= quint16(quint8(byte) << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ polynomial) : quint16(crc << 1);
    }
    return crc;
}
