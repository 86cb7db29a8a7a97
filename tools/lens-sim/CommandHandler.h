#pragma once

#include "LensFrame.h"

class LensState;

// How the lens answers an intact command frame other than the firmware-update command.
class CommandHandler
{
public:
    static constexpr quint8 functionConnect = 0xF8;
    static constexpr quint8 functionDisconnect = 0xF9;
    static constexpr quint8 functionRead = 0xF4;
    static constexpr quint8 functionWrite = 0xF5;
    static constexpr quint8 functionFirmwareUpdate = 0xFD;
    static constexpr quint8 functionError = 0xFF;

    explicit CommandHandler(LensState &state);

    // The reply to `command`; with `carryOut` false a write changes nothing.
    LensFrame answer(const LensFrame &command, bool carryOut);

private:
    QByteArray read(const QByteArray &data);
    QByteArray write(const QByteArray &data, bool carryOut);

    LensState &m_state;
};
