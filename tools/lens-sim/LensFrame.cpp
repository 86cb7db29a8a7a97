/*
 * Builds, checks and cuts out the frames of the lens link. cut() only uses the length field to
 * find where a frame ends, so a damaged frame still leaves the input whole, and decode() then
 * decides whether it is valid.
 */
#include "LensFrame.h"

#include "ReferenceCrc.h"

namespace {

int lengthField(const QByteArray &wire)
{
    // The casts keep bytes from 0x80 up from turning negative: 04 01 gives 4 + 256 = 260.
    return quint8(wire[4]) | (quint8(wire[5]) << 8);
}

} // namespace

QByteArray LensFrame::encode() const
{
    // The function byte counts too: 3 data bytes give length 4 and 13 bytes on the wire.
    const int length = int(data.size()) + 1;
    QByteArray body;
    body.reserve(headerSize + data.size());
    body.append(char(startMark));
    body.append(char(number));
    body.append(char(destination));
    body.append('\0');
    body.append(char(length & 0xFF));
    body.append(char(length >> 8));
    body.append(char(function));
    body.append(data);
    return seal(body);
}

QByteArray LensFrame::seal(QByteArray body)
{
    const quint16 crc = ReferenceCrc::xmodem(body);
    body.append(char(crc & 0xFF));
    body.append(char(crc >> 8));
    body.append(char(endMark));
    return body;
}

std::optional<LensFrame> LensFrame::decode(const QByteArray &wire)
{
    if (wire.size() < headerSize || quint8(wire[0]) != startMark)
        return std::nullopt;
    const int length = lengthField(wire);
    if (length < 1 || wire.size() != length + overhead || quint8(wire.back()) != endMark)
        return std::nullopt;
    // With length 4 the CRC lies at 10 and 11 and the end mark at 12.
    const int crcAt = 6 + length;
    const quint16 crc = ReferenceCrc::xmodem(QByteArrayView(wire).first(crcAt));
    if (quint8(wire[crcAt]) != (crc & 0xFF) || quint8(wire[crcAt + 1]) != (crc >> 8))
        return std::nullopt;
    LensFrame frame;
    frame.number = quint8(wire[1]);
    frame.destination = quint8(wire[2]);
    frame.function = quint8(wire[6]);
    frame.data = wire.mid(headerSize, length - 1);
    return frame;
}

std::optional<QByteArray> LensFrame::cut(QByteArray &input)
{
    const qsizetype start = input.indexOf(char(startMark));
    // Without a start mark the whole input is dropped.
    input.remove(0, start < 0 ? input.size() : start);
    if (input.size() < headerSize)
        return std::nullopt;
    const int size = lengthField(input) + overhead;
    if (input.size() < size)
        return std::nullopt;
    QByteArray frame = input.first(size);
    input.remove(0, size);
    return frame;
}
