/*
 * Assembles a fixed-size byte image in memory, starting from zeros, by writing values at the
 * offsets named below. Setters go through put for a single byte or putBytes for a zero-padded
 * range, and both overwrite in place, so calls may come in any order and the last write to an
 * offset wins. The exception is supportedButtonFunctions, which reads the block first, so its bits
 * add up over calls. Ranges are checked by Q_ASSERT alone, which release builds leave out by
 * default.
 */
#include "BasicInfoBlockBuilder.h"

#include <QtGlobal>

namespace {

// Names ending in _SIZE are lengths in bytes; the others are offsets from the start of the block.
constexpr int LENS_TYPE = 0;
constexpr int FIRMWARE_TYPE = 1;
constexpr int CUSTOM_BUTTON_COUNT = 3;
constexpr int CUSTOM_SWITCH_STATES = 4;
constexpr int MOUNT = 5;
constexpr int CONNECT_TYPES = 6;
constexpr int RING_ANGLE_LIMITS = 7;
constexpr int PINTO_LIMIT = 8;
constexpr int FOCUS_SPEED_LIMIT = 9;
constexpr int LONGEST_FOCUS_TIME = 10;
constexpr int AF_LIMIT_FIXED_INF = 15;
constexpr int MODEL_NAME = 16;
constexpr int MODEL_NAME_SIZE = 8;
constexpr int VERSION_MINOR = 24;
constexpr int VERSION_MAJOR = 25;
constexpr int LENS_SETTING_SUPPORT = 32;
constexpr int LENS_SETTING_SUPPORT_SIZE = 4;
constexpr int CUSTOM_SWITCH_SUPPORT = 40;
constexpr int BUTTON_FUNCTION_SUPPORT = 48;
constexpr int BUTTON_FUNCTION_SUPPORT_SIZE = 8;
constexpr int AF_LIMIT_TABLE = 64;
constexpr int AF_LIMIT_TABLE_SIZE = 16;
constexpr int PRODUCT_NAME = 96;
constexpr int PRODUCT_NAME_SIZE = 64;

} // namespace

BasicInfoBlockBuilder::BasicInfoBlockBuilder() : block(SIZE, '\0') {}

BasicInfoBlockBuilder &BasicInfoBlockBuilder::put(int offset, quint8 value)
{
    block[offset] = char(value);
    return *this;
}

BasicInfoBlockBuilder &BasicInfoBlockBuilder::putBytes(int offset, int size,
                                                       const QByteArray &bytes)
{
    Q_ASSERT(bytes.size() <= size);
    // leftJustified pads a short value with zeros and, through its last argument, cuts a long one
    // to size. The replacement is thus exactly as long as the range it replaces, so the block
    // keeps its length and later fields stay at their offsets.
    block.replace(offset, size, bytes.leftJustified(size, '\0', true));
    return *this;
}

BasicInfoBlockBuilder &BasicInfoBlockBuilder::lensType(quint8 bits)
{
    return put(LENS_TYPE, bits);
}

BasicInfoBlockBuilder &BasicInfoBlockBuilder::firmwareType(quint8 bits)
{
    return put(FIRMWARE_TYPE, bits);
}

BasicInfoBlockBuilder &BasicInfoBlockBuilder::customButtonCount(quint8 count)
{
    return put(CUSTOM_BUTTON_COUNT, count);
}

BasicInfoBlockBuilder &BasicInfoBlockBuilder::customSwitchStateCount(quint8 count)
{
    return put(CUSTOM_SWITCH_STATES, count);
}

BasicInfoBlockBuilder &BasicInfoBlockBuilder::mount(quint8 code)
{
    return put(MOUNT, code);
}

BasicInfoBlockBuilder &BasicInfoBlockBuilder::supportConnectType(quint8 bits)
{
    return put(CONNECT_TYPES, bits);
}

BasicInfoBlockBuilder &BasicInfoBlockBuilder::ringAngleLimits(quint8 min, quint8 max)
{
    Q_ASSERT(min < 16 && max < 16);
    // The minimum takes the high nibble: 2 and 9 give 0x29. A maximum above 15 would spill into
    // the minimum's bits.
    return put(RING_ANGLE_LIMITS, quint8(min << 4 | max));
}

BasicInfoBlockBuilder &BasicInfoBlockBuilder::pintoLimit(quint8 limit)
{
    return put(PINTO_LIMIT, limit);
}

BasicInfoBlockBuilder &BasicInfoBlockBuilder::focusSpeedLimit(quint8 limit)
{
    return put(FOCUS_SPEED_LIMIT, limit);
}

BasicInfoBlockBuilder &BasicInfoBlockBuilder::longestFocusTime(quint8 value)
{
    return put(LONGEST_FOCUS_TIME, value);
}

BasicInfoBlockBuilder &BasicInfoBlockBuilder::afLimitFixedInf(quint8 bits)
{
    return put(AF_LIMIT_FIXED_INF, bits);
}

BasicInfoBlockBuilder &BasicInfoBlockBuilder::modelName(const QByteArray &name)
{
    return putBytes(MODEL_NAME, MODEL_NAME_SIZE, name);
}

BasicInfoBlockBuilder &BasicInfoBlockBuilder::firmwareVersion(quint8 major, quint8 minor)
{
    // The minor byte comes first, so version 0x03, 0x10 is stored as 10 03.
    put(VERSION_MINOR, minor);
    return put(VERSION_MAJOR, major);
}

BasicInfoBlockBuilder &BasicInfoBlockBuilder::lensSettingSupport(int index, quint8 bits)
{
    Q_ASSERT(index >= 0 && index < LENS_SETTING_SUPPORT_SIZE);
    return put(LENS_SETTING_SUPPORT + index, bits);
}

BasicInfoBlockBuilder &BasicInfoBlockBuilder::customSwitchSupport(quint8 bits)
{
    return put(CUSTOM_SWITCH_SUPPORT, bits);
}

BasicInfoBlockBuilder &BasicInfoBlockBuilder::supportedButtonFunctions(const QList<int> &codes)
{
    for (int code : codes) {
        Q_ASSERT(code >= 0 && code < BUTTON_FUNCTION_SUPPORT_SIZE * 8);
        const int offset = BUTTON_FUNCTION_SUPPORT + code / 8;
        // Bits count from the lowest of each byte: code 10 sets bit 2 (0x04) of byte 49. The OR
        // keeps codes set earlier in the same byte, and a repeated code changes nothing.
        put(offset, quint8(block.at(offset)) | quint8(1 << (code % 8)));
    }
    return *this;
}

BasicInfoBlockBuilder &BasicInfoBlockBuilder::afLimitTable(const QList<quint8> &distances)
{
    Q_ASSERT(distances.size() <= AF_LIMIT_TABLE_SIZE);
    QByteArray bytes;
    for (quint8 distance : distances)
        bytes.append(char(distance));
    // Rewrites the whole table: three distances fill bytes 64 to 66 and zero 67 to 79, and an
    // empty list clears it.
    return putBytes(AF_LIMIT_TABLE, AF_LIMIT_TABLE_SIZE, bytes);
}

BasicInfoBlockBuilder &BasicInfoBlockBuilder::productName(const QByteArray &name)
{
    return putBytes(PRODUCT_NAME, PRODUCT_NAME_SIZE, name);
}
