#pragma once

#include <QByteArrayView>

// CRC-16/XMODEM computed bit by bit, MSB first, with no table: a slow but plainly correct
// second opinion on the CRC the application computes.
class ReferenceCrc
{
public:
    static quint16 xmodem(QByteArrayView bytes);
};
