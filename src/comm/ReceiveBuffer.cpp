/*
 * Turns raw bytes from the port into at most one answer per call, by two separate paths. Outside
 * firmware mode takeReply finds a frame, waits until it is whole and has checkResponse test it
 * against the request; in firmware mode takeControlAnswer looks for single control bytes. An empty
 * result leaves the caller's wait running, while a result with ok false ends it as failed.
 */
#include "ReceiveBuffer.h"

#include "Crc.h"
#include "DiagnosticLog.h"
#include "UsbSerialInterface.h"

std::optional<ReceiveBuffer::Reply> ReceiveBuffer::takeReply(const QByteArray &sendBuffer)
{
    const qsizetype start = buffer.indexOf(char(CommDataFormat::START_MARKER));
    if (start < 0) {
        buffer.clear();
        return std::nullopt;
    }
    buffer.remove(0, start);
    // The minimum size is tested first because the length field can be read only once the header
    // is there. An incomplete frame stays buffered, so later deliveries can finish it.
    if (buffer.size() < CommDataFormat::FRAME_MIN_SIZE
        || buffer.size() < CommDataFormat::lengthField(buffer) + CommDataFormat::FRAME_OVERHEAD)
        return std::nullopt;
    Reply reply;
    reply.ok = checkResponse(buffer, sendBuffer, reply.resData);
    // One reply per wait: whatever followed the frame in this buffer goes with it.
    buffer.clear();
    return reply;
}

std::optional<ReceiveBuffer::ControlAnswer> ReceiveBuffer::takeControlAnswer(int waitType)
{
    std::optional<ControlAnswer> answer;
    switch (waitType) {
    case UsbSerialInterface::WAIT_NAK:
        if (buffer.contains(char(UsbSerialInterface::NAK)))
            answer = {true, QLatin1String("receive nac"), {}};
        break;
    case UsbSerialInterface::WAIT_ACK:
        if (buffer.contains(char(UsbSerialInterface::ACK)))
            answer = {true, QLatin1String("receive ack"), {}};
        break;
    default:
        // Only the first byte counts here, unlike the searches above, so the buffer must not be
        // empty. A CAN fails the wait at once, whereas under WAIT_ACK or WAIT_NAK it is dropped
        // and the wait goes on.
        switch (quint8(buffer.at(0))) {
        case UsbSerialInterface::ACK: answer = {true, QLatin1String("receive ack"), {}}; break;
        case UsbSerialInterface::NAK: answer = {true, QLatin1String("receive nak"), {}}; break;
        case UsbSerialInterface::CRC_REQUEST: answer = {true, QLatin1String("receive 'C'"), {}}; break;
        case UsbSerialInterface::CAN: answer = {false, QLatin1String("receive can"), {}}; break;
        default: answer = {false, QLatin1String("receive any"), {}}; break;
        }
    }
    // Without the awaited byte the bytes go too: a later delivery or the time-out ends the wait.
    if (answer)
        answer->bytes = buffer;
    buffer.clear();
    return answer;
}

bool ReceiveBuffer::checkResponse(const QByteArray &received, const QByteArray &sendBuffer, CommDataFormat &resData)
{
    const auto fail = [](const char *line) {
        DiagnosticLog::print(QLatin1String(line));
        return false;
    };
    resData = CommDataFormat();
    if (received.size() < CommDataFormat::FRAME_MIN_SIZE)
        return fail("Error recv length");
    if (quint8(received[0]) != CommDataFormat::START_MARKER)
        return fail("Error start mark");

    resData.packetNumber = quint8(received[CommDataFormat::OFFSET_PACKET_NUMBER]);
    resData.destination = quint8(received[CommDataFormat::OFFSET_DESTINATION]);
    const int length = CommDataFormat::lengthField(received);
    resData.commandLength = {quint8(length & 0xFF), quint8(length >> 8)};
    resData.funcNumber = quint8(received[CommDataFormat::OFFSET_FUNCTION]);

    if (received.size() < length + CommDataFormat::FRAME_OVERHEAD)
        return fail("Error length");
    // A length of 0 would make the count passed to mid below -1, which means everything to the
    // end.
    if (length < 1)
        return fail("Error length zero");

    resData.data = received.mid(CommDataFormat::OFFSET_DATA, length - 1);
    // The length counts the function byte and the data: with length 5 there are 4 data bytes, the
    // CRC stands at 11 and 12 and the end mark at 13, and the CRC covers the first 11 bytes.
    resData.crc = {quint8(received[6 + length]), quint8(received[7 + length])};

    if (quint8(received[8 + length]) != CommDataFormat::END_MARKER)
        return fail("Error end mark");
    if (resData.funcNumber == CommDataFormat::FUNC_ERROR && !resData.data.isEmpty()
        && (quint8(resData.data[0]) & UsbSerialInterface::bitOverCurrent))
        return fail("Error overcurrent");
    if (sendBuffer.size() < CommDataFormat::FRAME_MIN_SIZE)
        return fail("Error not adapter mode 1");
    if (quint8(sendBuffer[0]) != CommDataFormat::START_MARKER)
        return fail("Error not adapter mode 2");
    // A late reply to an earlier request is caught here: if the answer to packet 7 comes after 8
    // was sent, the test fails and the wait for 8 ends as failed.
    if (resData.packetNumber != quint8(sendBuffer[CommDataFormat::OFFSET_PACKET_NUMBER]))
        return fail("Error packet number");
    if (resData.destination != quint8(sendBuffer[CommDataFormat::OFFSET_DESTINATION]))
        return fail("Error destination");
    if (resData.funcNumber != quint8(sendBuffer[CommDataFormat::OFFSET_FUNCTION]))
        return fail("Error function number");
    // A framed reply to the update command never passes, even when it matches the request.
    if (resData.funcNumber == CommDataFormat::FUNC_FIRMWARE_UPDATE)
        return fail("Error update firmware");
    const QByteArray crc = Crc::crc16(received.left(6 + length));
    if (quint8(crc[0]) != resData.crc[0])
        return fail("Error crc check 1");
    if (quint8(crc[1]) != resData.crc[1])
        return fail("Error crc check 2");

    DiagnosticLog::hexDump(QStringLiteral("Recv Response "), received);
    return true;
}
