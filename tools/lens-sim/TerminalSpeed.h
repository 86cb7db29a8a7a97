#pragma once

#include <QtGlobal>

// The output rate a terminal device is set to, in bits per second; 0 when it cannot be read. In a
// file of its own: the kernel's termios header, which gives the rate as a number, clashes with the
// C library's.
class TerminalSpeed
{
public:
    TerminalSpeed() = delete;

    static qint32 of(int descriptor);
};
