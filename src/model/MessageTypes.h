#pragma once

#include <QObject>
#include <optional>

// What the message panel holds and which buttons it offers.
namespace MessageTypes {
Q_NAMESPACE

enum class MessageType {
    Message = 0,        // an OK or Yes/No message: a text and its buttons
    TooltipDefault = 1, // a tooltip: title, explanation and up to four label and description rows
    ButtonFunction = 2, // the tooltip of one button function, its texts from the button item model
};
Q_ENUM_NS(MessageType)

enum class ButtonMode {
    OK = 0,
    YES_NO = 1,
};
Q_ENUM_NS(ButtonMode)

// The case with that raw value; none for a value outside 0 to 2.
inline std::optional<MessageType> messageTypeFromRaw(int raw)
{
    if (raw < int(MessageType::Message) || raw > int(MessageType::ButtonFunction))
        return std::nullopt;
    return MessageType(raw);
}

} // namespace MessageTypes
