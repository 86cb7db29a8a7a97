// The link's receive path fed arbitrary bytes in arbitrary deliveries: frame resynchronisation,
// the wait for a whole frame and its validation against the bytes last written, and the judging of
// the firmware loader's control bytes.
//
// Input: what was written last (byte 0: 0 nothing, 1 a firmware block, 2 the EOT byte, any other
// value a command frame of that function, numbered by byte 1), the mode (byte 2: even for frames,
// odd for control bytes awaited as (byte 2 / 2) mod 3), then deliveries, each a length byte and
// that many bytes.
#include "FuzzInput.h"
#include "ReceiveBuffer.h"
#include "UsbSerialInterface.h"

namespace {

QByteArray lastWrite(quint8 kind, quint8 number)
{
    switch (kind) {
    case 0:
        return {};
    case 1:
        return QByteArray::fromHex("0201FE") + QByteArray(1026, '\0');
    case 2:
        return QByteArray(1, char(UsbSerialInterface::EOT));
    default: {
        CommDataFormat frame;
        frame.funcNumber = kind;
        frame.data = QByteArray(1, '\0');
        return frame.encode(number);
    }
    }
}

// A reply that passed validation is a frame in its own right: built again from what was parsed,
// it carries the same CRC, and it answers the frame last written.
void checkValidReply(const CommDataFormat &reply, const QByteArray &sent)
{
    FUZZ_CHECK(sent.size() >= CommDataFormat::FRAME_MIN_SIZE);
    FUZZ_CHECK(reply.packetNumber == quint8(sent[CommDataFormat::OFFSET_PACKET_NUMBER]));
    FUZZ_CHECK(reply.funcNumber == quint8(sent[CommDataFormat::OFFSET_FUNCTION]));
    FUZZ_CHECK(reply.funcNumber != CommDataFormat::FUNC_FIRMWARE_UPDATE);
    FUZZ_CHECK(int(reply.commandLength[0] | reply.commandLength[1] << 8) == reply.data.size() + 1);
    CommDataFormat again;
    again.destination = reply.destination;
    again.funcNumber = reply.funcNumber;
    again.data = reply.data;
    const QByteArray wire = again.encode(reply.packetNumber);
    FUZZ_CHECK(quint8(wire[wire.size() - 3]) == reply.crc[0]);
    FUZZ_CHECK(quint8(wire[wire.size() - 2]) == reply.crc[1]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const quint8 kind = input.byte();
    const QByteArray sent = lastWrite(kind, input.byte());
    const quint8 mode = input.byte();
    const bool controlBytes = mode & 1;
    const int waitType = (mode >> 1) % 3;

    ReceiveBuffer buffer;
    while (!input.atEnd()) {
        const QByteArray delivery = input.take(input.byte());
        buffer.append(delivery);
        if (buffer.isEmpty())
            continue;
        if (controlBytes) {
            const auto answer = buffer.takeControlAnswer(waitType);
            FUZZ_CHECK(buffer.isEmpty());
            if (answer && waitType == UsbSerialInterface::WAIT_NAK)
                FUZZ_CHECK(answer->ok && answer->bytes.contains(char(UsbSerialInterface::NAK)));
            if (answer && waitType == UsbSerialInterface::WAIT_ACK)
                FUZZ_CHECK(answer->ok && answer->bytes.contains(char(UsbSerialInterface::ACK)));
            continue;
        }
        if (const auto reply = buffer.takeReply(sent)) {
            FUZZ_CHECK(buffer.isEmpty());
            if (reply->ok)
                checkValidReply(reply->resData, sent);
        }
    }
    return 0;
}
