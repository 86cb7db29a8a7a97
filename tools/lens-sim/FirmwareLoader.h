#pragma once

#include <QByteArray>
#include <optional>

// The lens's firmware loader: cuts the blocks (STX, number, 255 - number, 1024 data bytes,
// CRC-16/XMODEM of the data high byte first) and the two EOTs of one image off the input.
class FirmwareLoader
{
public:
    static constexpr char stx = 0x02;
    static constexpr char eot = 0x04;
    static constexpr char ack = 0x06;
    static constexpr char nak = 0x15;
    static constexpr char crcRequest = 0x43;
    static constexpr int blockDataSize = 1024;
    static constexpr int blockSize = blockDataSize + 5;

    struct Unit
    {
        enum class Kind {
            Block,
            FirstEot,
            SecondEot,
            Command, // a frame's start mark where a block or EOT belongs: the transfer was given up
        };
        Kind kind = Kind::Block;
        quint8 number = 0;
        bool intact = false; // the complement and the CRC are right
        QByteArray data;
    };

    // A new image: no EOT seen yet.
    void begin();
    // The next unit at the front of `input`, once it is complete. Bytes that begin no unit are
    // dropped; a start mark is left in `input` for the frame receiver.
    std::optional<Unit> take(QByteArray &input);

private:
    static Unit block(const QByteArray &bytes);

    int m_eots = 0;
};
