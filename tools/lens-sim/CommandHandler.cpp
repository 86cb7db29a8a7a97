/*
 * Turns one decoded command into its reply, reading or changing the lens memory through LensState.
 * answer() picks the action by function code; read() and write() take the command's data apart
 * with accessOf() and begin their replies with replyHeader(). Requests that cannot be met still
 * get a reply with a refusal status, and an unknown function gets an error reply.
 */
#include "CommandHandler.h"

#include "LensState.h"

namespace {

constexpr int dataHeaderSize = 5;
constexpr quint8 statusOk = 0x00;
constexpr quint8 statusRefused = 0x81;
constexpr quint8 errorUnknownFunction = 0x01;
// The length is passed explicitly because the text holds zero bytes, at which a plain C string
// would end.
const QByteArray returnToDefaults("\x01\x01\x00\x00\x00", dataHeaderSize);

// The reply header: the status, then select, address and count as the command gave them.
QByteArray replyHeader(quint8 status, const QByteArray &data)
{
    QByteArray header = data.left(dataHeaderSize);
    // Data shorter than the header is filled up with zeros, so even a refusal of a cut-off command
    // has all five bytes.
    header.resize(dataHeaderSize, '\0');
    header[0] = char(status);
    return header;
}

// A decoded memory range; count lies between 1 and 256.
struct Access
{
    quint8 select;
    int address;
    int count;
};

// The select, address and count of a read or write; none when the data cannot hold them.
std::optional<Access> accessOf(const QByteArray &data)
{
    if (data.size() < dataHeaderSize || data[0] != '\0')
        return std::nullopt;
    // One byte cannot hold 256, so a count byte of 0 stands for it.
    const int count = quint8(data[4]) == 0 ? 256 : quint8(data[4]);
    // The address comes high byte first: 0x01, 0x20 gives 0x0120, which is 288.
    return Access{quint8(data[1]), (quint8(data[2]) << 8) | quint8(data[3]), count};
}

} // namespace

CommandHandler::CommandHandler(LensState &state)
    : m_state(state)
{
}

LensFrame CommandHandler::answer(const LensFrame &command, bool carryOut)
{
    // Number, destination and function are echoed from the command; the cases below fill in the
    // data, and a disconnect is answered with none.
    LensFrame reply{command.number, command.destination, command.function, {}};
    switch (command.function) {
    case functionConnect:
        reply.data = QByteArray(1, char(m_state.connectStatus()));
        break;
    case functionDisconnect:
        break;
    case functionRead:
        reply.data = read(command.data);
        break;
    case functionWrite:
        reply.data = write(command.data, carryOut);
        break;
    // functionFirmwareUpdate has no case here and would also end as an unknown function, so a
    // caller has to handle it before calling answer().
    default:
        reply.function = functionError;
        reply.data = QByteArray(1, char(errorUnknownFunction));
        break;
    }
    return reply;
}

QByteArray CommandHandler::read(const QByteArray &data)
{
    const auto access = accessOf(data);
    const auto bytes = access ? m_state.withMemory([&](const LensMemory &memory) {
        return memory.read(access->select, access->address, access->count);
    })
                              : std::nullopt;
    if (!bytes)
        return replyHeader(statusRefused, data);
    return replyHeader(statusOk, data) + *bytes;
}

QByteArray CommandHandler::write(const QByteArray &data, bool carryOut)
{
    // Must be compared before accessOf(), which refuses data whose first byte is not 0; this
    // command starts with 1.
    if (data == returnToDefaults) {
        if (carryOut)
            m_state.withMemory([](LensMemory &memory) { memory.restoreDefaults(); });
        return replyHeader(statusOk, data);
    }
    const auto access = accessOf(data);
    const QByteArray payload = data.mid(dataHeaderSize);
    // The payload must match the announced count exactly; a shorter or longer one changes nothing.
    if (!access || payload.size() != access->count)
        return replyHeader(statusRefused, data);
    // Without carryOut the memory is not asked at all, so a well-formed write reports success even
    // for a range that the memory might refuse.
    const bool written = !carryOut || m_state.withMemory([&](LensMemory &memory) {
        return memory.write(access->select, access->address, payload);
    });
    return replyHeader(written ? statusOk : statusRefused, data);
}
