#pragma once

#include <QtGlobal>

// A loopback port that refuses every connection for as long as this object lives: bound, never
// listening. Holding the port keeps it from going to a server of another test process, which a
// port merely closed again may do while tests run in parallel.
class RefusingPort
{
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort &) = delete;
    RefusingPort &operator=(const RefusingPort &) = delete;

    // 0 when no port could be had.
    quint16 port() const { return number; }

private:
    int descriptor = -1;
    quint16 number = 0;
};
