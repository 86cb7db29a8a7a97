#pragma once

#include <QByteArray>
#include <array>
#include <cstdint>

// One command frame before it is sent, or one reply after it was parsed.
//
// Frame on the wire (n data bytes, L = n + 1):
//   0x0F | packet number | destination | 0x00 | L low | L high | function | data (n) |
//   CRC-16/XMODEM of bytes 0 .. 6+n, low byte first (2) | 0xF0
// There is no escaping; a receiver finds the end of a frame from the length field alone.
class CommDataFormat
{
public:
    static constexpr quint8 START_MARKER = 0x0F;
    static constexpr quint8 END_MARKER = 0xF0;
    static constexpr int FRAME_OVERHEAD = 9;  // start, number, destination, reserved, 2 length, 2 CRC, end
    static constexpr int FRAME_MIN_SIZE = 7;  // enough to read the length and the function number
    static constexpr int MAX_DATA_SIZE = 65534;
    static constexpr int DATA_HEADER_SIZE = 5; // read and write data: 0x00, select, address high, low, count

    // Offsets within a frame.
    static constexpr int OFFSET_PACKET_NUMBER = 1;
    static constexpr int OFFSET_DESTINATION = 2;
    static constexpr int OFFSET_LENGTH = 4;
    static constexpr int OFFSET_FUNCTION = 6;
    static constexpr int OFFSET_DATA = 7;

    static constexpr quint8 FUNC_CONNECT = 0xF8;
    static constexpr quint8 FUNC_DISCONNECT = 0xF9;
    static constexpr quint8 FUNC_READ = 0xF4;
    static constexpr quint8 FUNC_WRITE = 0xF5;
    static constexpr quint8 FUNC_FIRMWARE_UPDATE = 0xFD;
    static constexpr quint8 FUNC_ERROR = 0xFF;

    static constexpr quint8 SELECT_BASIC_INFO = 0;
    static constexpr quint8 SELECT_E2P = 1;

    // Connection status, data byte 0 of the connect reply.
    static constexpr quint8 CONNECT_LENS_ONLY = 1;
    static constexpr quint8 CONNECT_WITH_BODY = 2;
    static constexpr quint8 CONNECT_FIRMUP_REQUEST = 3;

    // Status, data byte 0 of a read or write reply.
    static constexpr quint8 bitStatusError = 0x80;
    static constexpr quint8 STATUS_CAMERA_CONNECTION_ERROR = 0x83;

    quint8 startMarker = START_MARKER;
    quint8 packetNumber = 0;
    quint8 destination = 0;
    quint8 reserved = 0;
    std::array<quint8, 2> commandLength{0, 0};
    quint8 funcNumber = 0;
    QByteArray data;
    std::array<quint8, 2> crc{0, 0};
    quint8 endMarker = END_MARKER;

    void makeConnectCommand();
    void makeDisconnectCommand();
    void makeReadCommand(bool select, quint8 addressHigh, quint8 addressLow, quint8 count);
    void makeWriteCommand(bool select, quint8 addressHigh, quint8 addressLow, quint8 count,
                          const QByteArray &payload);
    void makeReturnToDefaultCommand();
    void makeFirmwareUpdateCommand(quint8 device, quint8 area);

    // The frame as it goes on the wire under the given packet number.
    QByteArray encode(quint8 number) const;

    // The length field L of a frame that starts at bytes[0] (at least FRAME_MIN_SIZE bytes).
    static int lengthField(const QByteArray &bytes);

private:
    void setCommand(quint8 function, const QByteArray &commandData);
};
