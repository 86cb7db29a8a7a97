#pragma once

#include <QByteArray>
#include <optional>

// One frame of the lens link: 0F, number, destination, 00, length (LE, data + 1), function,
// data, CRC-16/XMODEM (low byte first), F0. Frames are found by their length, never by escaping.
struct LensFrame
{
    static constexpr quint8 startMark = 0x0F;
    static constexpr quint8 endMark = 0xF0;
    static constexpr int overhead = 9;
    static constexpr int headerSize = 7;

    quint8 number = 0;
    quint8 destination = 0;
    quint8 function = 0;
    QByteArray data;

    QByteArray encode() const;
    // Appends the CRC of `body` (low byte first) and the end mark.
    static QByteArray seal(QByteArray body);
    // The frame in `wire` when its length, CRC and end mark are right.
    static std::optional<LensFrame> decode(const QByteArray &wire);
    // Drops bytes in front of a start mark and cuts off the first complete frame, if one is in.
    static std::optional<QByteArray> cut(QByteArray &input);
};
