#pragma once

#include <QByteArray>
#include <QList>

// Builds a lens's 256-byte basic-information block field by field; every field not set is zero.
// Setters return the builder, so a block reads as one expression:
//     BasicInfoBlockBuilder().modelName("ABC").mount(2).firmwareVersion(0x03, 0x10).build()
class BasicInfoBlockBuilder
{
public:
    static constexpr int SIZE = 256;

    BasicInfoBlockBuilder();

    BasicInfoBlockBuilder &lensType(quint8 bits);
    BasicInfoBlockBuilder &firmwareType(quint8 bits);
    BasicInfoBlockBuilder &customButtonCount(quint8 count);
    BasicInfoBlockBuilder &customSwitchStateCount(quint8 count);
    BasicInfoBlockBuilder &mount(quint8 code);
    BasicInfoBlockBuilder &supportConnectType(quint8 bits);
    // Angle indices 0 to 15 (high and low nibble of one byte).
    BasicInfoBlockBuilder &ringAngleLimits(quint8 min, quint8 max);
    BasicInfoBlockBuilder &pintoLimit(quint8 limit);
    BasicInfoBlockBuilder &focusSpeedLimit(quint8 limit);
    // The longest focus time as stored; its tens-of-seconds digit is the byte / 10.
    BasicInfoBlockBuilder &longestFocusTime(quint8 value);
    BasicInfoBlockBuilder &afLimitFixedInf(quint8 bits);
    // Up to 8 bytes, taken as they are (zero-filled after them).
    BasicInfoBlockBuilder &modelName(const QByteArray &name);
    BasicInfoBlockBuilder &firmwareVersion(quint8 major, quint8 minor);
    // Byte `index` (0 to 3) of the setting-item support bits.
    BasicInfoBlockBuilder &lensSettingSupport(int index, quint8 bits);
    BasicInfoBlockBuilder &customSwitchSupport(quint8 bits);
    // Sets the support bit of each button-function code (0 to 63).
    BasicInfoBlockBuilder &supportedButtonFunctions(const QList<int> &codes);
    // Up to 16 distance bytes from the start of the AF-limit table, as stored.
    BasicInfoBlockBuilder &afLimitTable(const QList<quint8> &distances);
    // Up to 64 bytes, taken as they are.
    BasicInfoBlockBuilder &productName(const QByteArray &name);

    QByteArray build() const { return block; }

private:
    BasicInfoBlockBuilder &put(int offset, quint8 value);
    BasicInfoBlockBuilder &putBytes(int offset, int size, const QByteArray &bytes);

    QByteArray block;
};
