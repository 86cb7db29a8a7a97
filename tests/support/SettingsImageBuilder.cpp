/*
 * Fills a zeroed 512-byte image one setting at a time. Each setter works out where its setting
 * lies and hands the bytes to put(), which overwrites what was there and returns the builder for
 * chaining. Settings held per switch position follow one another from a base address.
 */
#include "SettingsImageBuilder.h"

#include <QtGlobal>

namespace {

constexpr int RING_FUNCTION = 0x000;
constexpr int DIRECTION = 0x001;
constexpr int RING_RESPONSE = 0x002;
constexpr int RING_ANGLE = 0x003;
constexpr int AF_LIMIT_FIRST = 0x010;  // presets 0 to 2
constexpr int AF_LIMIT_SECOND = 0x0E0; // presets 3 to 5
constexpr int PINTO = 0x013;
constexpr int SW_FUNC = 0x040;
constexpr int BT_FUNC = 0x050;
constexpr int SPEED = 0x060;
constexpr int FOCUS_TIME = 0x120;

constexpr int POSITIONS = 4;
constexpr int AF_LIMIT_PRESETS = 6;

} // namespace

SettingsImageBuilder::SettingsImageBuilder() : image(SIZE, '\0') {}

SettingsImageBuilder &SettingsImageBuilder::put(int address, quint8 value)
{
    image[address] = char(value);
    return *this;
}

SettingsImageBuilder &SettingsImageBuilder::ringFunction(quint8 value)
{
    return put(RING_FUNCTION, value);
}

SettingsImageBuilder &SettingsImageBuilder::direction(quint8 value)
{
    return put(DIRECTION, value);
}

SettingsImageBuilder &SettingsImageBuilder::ringResponse(quint8 value)
{
    return put(RING_RESPONSE, value);
}

SettingsImageBuilder &SettingsImageBuilder::ringAngle(qint8 index)
{
    // The signed index is stored in two's complement: -1 becomes 0xFF.
    return put(RING_ANGLE, quint8(index));
}

SettingsImageBuilder &SettingsImageBuilder::afLimitPreset(int preset, quint8 nearIndex,
                                                          quint8 farIndex)
{
    Q_ASSERT(preset >= 0 && preset < AF_LIMIT_PRESETS && nearIndex < 16 && farIndex < 16);
    // The six presets lie in two separate runs: preset 2 goes to 0x012, preset 3 to 0x0E0.
    const int address = preset < 3 ? AF_LIMIT_FIRST + preset : AF_LIMIT_SECOND + (preset - 3);
    // Near 3 and far 10 make 0xA3. An index above 15 would spill out of its nibble.
    return put(address, quint8(farIndex << 4 | nearIndex));
}

SettingsImageBuilder &SettingsImageBuilder::pinto(qint8 value)
{
    return put(PINTO, quint8(value));
}

SettingsImageBuilder &SettingsImageBuilder::swFunc(quint8 value)
{
    return put(SW_FUNC, value);
}

SettingsImageBuilder &SettingsImageBuilder::buttonFunction(int position, quint8 code)
{
    Q_ASSERT(position >= 0 && position < POSITIONS);
    return put(BT_FUNC + position, code);
}

SettingsImageBuilder &SettingsImageBuilder::speed(int position, quint8 value)
{
    Q_ASSERT(position >= 0 && position < POSITIONS);
    return put(SPEED + position, value);
}

SettingsImageBuilder &SettingsImageBuilder::focusTime(int position, quint16 tenths)
{
    Q_ASSERT(position >= 0 && position < POSITIONS);
    // Each position takes two bytes: 123 tenths at position 2 put 0x7B at 0x124 and 0x00 at 0x125.
    put(FOCUS_TIME + 2 * position, quint8(tenths & 0xFF));
    return put(FOCUS_TIME + 2 * position + 1, quint8(tenths >> 8));
}
