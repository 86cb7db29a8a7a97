#include "TerminalSpeed.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

qint32 TerminalSpeed::of(int descriptor)
{
    // The kernel keeps the rate as a number beside the old Bxxx code, whichever way it was set.
    termios2 settings{};
    if (::ioctl(descriptor, TCGETS2, &settings) != 0)
        return 0;
    return qint32(settings.c_ospeed);
}
