/*
 * Turns a correct reply into the deliveries that a chosen fault calls for, each a delay with its
 * bytes. carriesOut() tells whether the command may take effect. shape() first lets encode()
 * damage the content of the frame, then decides on timing, repetition or pieces, so a fault kind
 * normally matters in just one of the two steps.
 */
#include "FaultShaper.h"

#include "CommandHandler.h"

namespace {

using Kind = LensSimulator::Fault::Kind;

quint8 nextPacketNumber(quint8 number)
{
    // Packet numbers wrap from 255 to 1 and skip 0.
    return number == 255 ? 1 : number + 1;
}

} // namespace

bool FaultShaper::carriesOut(const std::optional<Fault> &fault)
{
    // These two kinds answer that the command failed, so the memory must stay unchanged to agree
    // with the reply.
    return !fault || (fault->kind != Kind::Refuse && fault->kind != Kind::ErrorReply);
}

QList<FaultShaper::Delivery> FaultShaper::shape(const LensFrame &reply,
                                                const std::optional<Fault> &fault)
{
    if (!fault)
        return {{0, reply.encode()}};
    const QByteArray bytes = encode(reply, *fault);
    switch (fault->kind) {
    case Kind::Silent:
        return {};
    case Kind::Late:
        return {{fault->delayMs, bytes}};
    case Kind::Held:
        return {{Delivery::held, bytes}};
    case Kind::Noise:
        // The extra bytes come in front of an intact frame, in the same delivery.
        return {{0, fault->bytes + bytes}};
    case Kind::Split:
        return split(bytes, *fault);
    case Kind::DoubleFrame:
        return {{0, bytes + bytes}};
    default:
        return {{0, bytes}};
    }
}

QByteArray FaultShaper::encode(LensFrame reply, const Fault &fault)
{
    switch (fault.kind) {
    case Kind::Refuse:
        // A reply without data gets one byte, so that the status has a place to go.
        if (reply.data.isEmpty())
            reply.data.append(char(fault.status));
        else
            reply.data[0] = char(fault.status);
        break;
    case Kind::CorruptPacketNumber:
        reply.number = nextPacketNumber(reply.number);
        break;
    case Kind::CorruptDestination:
        reply.destination ^= 0x01;
        break;
    case Kind::CorruptFunction:
        // The replacement differs from the original function in every case: a disconnect becomes a
        // connect, and anything else becomes a disconnect.
        reply.function = reply.function == CommandHandler::functionDisconnect
                             ? CommandHandler::functionConnect
                             : CommandHandler::functionDisconnect;
        break;
    case Kind::ErrorReply:
        reply.function = CommandHandler::functionError;
        reply.data = QByteArray(1, char(fault.status));
        break;
    case Kind::EmptyData:
        reply.data.clear();
        break;
    case Kind::ShortData:
        // Has no effect if the data is already no longer than fault.length.
        reply.data.truncate(fault.length);
        break;
    case Kind::ZeroLength:
        // Built by hand and returned at once, because the normal encoding of the reply would not
        // give this frame.
        return LensFrame::seal(QByteArray{"\x0F", 1} + char(reply.number) + char(reply.destination)
                               + QByteArray(3, '\0'));
    default:
        break;
    }
    QByteArray bytes = reply.encode();
    // The faults above alter fields before encoding. Those below alter the finished bytes, counted
    // from the end: low CRC byte, high CRC byte, end mark. XOR with 0xFF makes sure that the byte
    // really changes.
    const qsizetype end = bytes.size() - 1;
    switch (fault.kind) {
    case Kind::CorruptCrcLow:
        bytes[end - 2] = char(bytes[end - 2] ^ 0xFF);
        break;
    case Kind::CorruptCrcHigh:
        bytes[end - 1] = char(bytes[end - 1] ^ 0xFF);
        break;
    case Kind::CorruptEndMark:
        bytes[end] = '\0';
        break;
    default:
        break;
    }
    return bytes;
}

// Cuts the frame into pieces sent delayMs apart. With 10 bytes, sizes 3, 0, 4 and a delay of 20,
// it gives 3 bytes at 0 ms, 4 at 20 ms and the remaining 3 at 40 ms.
QList<FaultShaper::Delivery> FaultShaper::split(const QByteArray &bytes, const Fault &fault)
{
    QList<Delivery> pieces;
    qsizetype position = 0;
    int atMs = 0;
    for (const int size : fault.pieceSizes) {
        if (position >= bytes.size())
            break;
        // Skipped sizes add no delay. A negative one must not reach mid(), which would take it as
        // "all the rest".
        if (size <= 0)
            continue;
        pieces.append({atMs, bytes.mid(position, size)});
        position += size;
        atMs += fault.delayMs;
    }
    // Whatever the sizes did not cover goes out as a last piece, so the whole frame is delivered.
    if (position < bytes.size())
        pieces.append({atMs, bytes.mid(position)});
    return pieces;
}
