#pragma once

#include <QByteArray>

// Builds a lens's 512-byte settings image setting by setting; every byte not set is zero.
// Setters return the builder:
//     SettingsImageBuilder().ringAngle(-1).buttonFunction(1, 13).focusTime(2, 123).build()
class SettingsImageBuilder
{
public:
    static constexpr int SIZE = 512;

    SettingsImageBuilder();

    SettingsImageBuilder &ringFunction(quint8 value);
    SettingsImageBuilder &direction(quint8 value);
    SettingsImageBuilder &ringResponse(quint8 value);
    SettingsImageBuilder &ringAngle(qint8 index);
    // Preset 0 to 5: the near index in the low nibble, the far index in the high one (0 to 15).
    SettingsImageBuilder &afLimitPreset(int preset, quint8 nearIndex, quint8 farIndex);
    SettingsImageBuilder &pinto(qint8 value);
    SettingsImageBuilder &swFunc(quint8 value);
    // Switch position 0 to 3.
    SettingsImageBuilder &buttonFunction(int position, quint8 code);
    SettingsImageBuilder &speed(int position, quint8 value);
    // Tenths of a second, stored low byte first.
    SettingsImageBuilder &focusTime(int position, quint16 tenths);

    QByteArray build() const { return image; }

private:
    SettingsImageBuilder &put(int address, quint8 value);

    QByteArray image;
};
