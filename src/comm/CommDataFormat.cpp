/*
 * Builds command frames in two stages: the make functions set the function number and data through
 * setCommand, and encode lays them out as bytes under a packet number chosen by its caller.
 * Encoding leaves the object unchanged and works out length and CRC afresh, so the same command
 * can be encoded again under another number.
 */
#include "CommDataFormat.h"

#include "Crc.h"

void CommDataFormat::setCommand(quint8 function, const QByteArray &commandData)
{
    Q_ASSERT(commandData.size() <= MAX_DATA_SIZE);
    destination = 0;
    funcNumber = function;
    data = commandData;
    // The length counts the function byte too: five data bytes give 6, stored as 06 00. The
    // largest data size, 65534, gives 65535, which just fits the two bytes.
    const int length = int(data.size()) + 1;
    commandLength = {quint8(length & 0xFF), quint8(length >> 8)};
}

void CommDataFormat::makeConnectCommand()
{
    setCommand(FUNC_CONNECT, QByteArray(1, '\0'));
}

void CommDataFormat::makeDisconnectCommand()
{
    setCommand(FUNC_DISCONNECT, QByteArray());
}

void CommDataFormat::makeReadCommand(bool select, quint8 addressHigh, quint8 addressLow, quint8 count)
{
    const char header[] = {0x00, char(select ? 1 : 0), char(addressHigh), char(addressLow), char(count)};
    setCommand(FUNC_READ, QByteArray(header, sizeof header));
}

void CommDataFormat::makeWriteCommand(bool select, quint8 addressHigh, quint8 addressLow, quint8 count,
                                      const QByteArray &payload)
{
    // The count is sent as given, not derived from the payload's size.
    const char header[] = {0x00, char(select ? 1 : 0), char(addressHigh), char(addressLow), char(count)};
    setCommand(FUNC_WRITE, QByteArray(header, sizeof header) + payload);
}

void CommDataFormat::makeReturnToDefaultCommand()
{
    const char header[] = {0x01, 0x01, 0x00, 0x00, 0x00};
    setCommand(FUNC_WRITE, QByteArray(header, sizeof header));
}

void CommDataFormat::makeFirmwareUpdateCommand(quint8 device, quint8 area)
{
    const char body[] = {char(device), char(area)};
    setCommand(FUNC_FIRMWARE_UPDATE, QByteArray(body, sizeof body));
}

QByteArray CommDataFormat::encode(quint8 number) const
{
    const int length = int(data.size()) + 1;
    QByteArray frame;
    frame.reserve(length + FRAME_OVERHEAD);
    frame.append(char(START_MARKER));
    frame.append(char(number));
    frame.append(char(destination));
    frame.append('\0');
    frame.append(char(length & 0xFF));
    frame.append(char(length >> 8));
    frame.append(char(funcNumber));
    frame.append(data);
    // The CRC covers what has been appended so far, so this must follow the data and precede the
    // end marker.
    frame.append(Crc::crc16(frame));
    frame.append(char(END_MARKER));
    return frame;
}

int CommDataFormat::lengthField(const QByteArray &bytes)
{
    // Without the casts, a byte of 0x80 or more would be sign-extended where char is signed.
    return quint8(bytes[OFFSET_LENGTH]) | (quint8(bytes[OFFSET_LENGTH + 1]) << 8);
}
