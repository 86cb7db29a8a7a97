#pragma once

// What the message panel shows, as the model tests read it.
#include "LocalizedText.h"
#include "MessageViewModel.h"

#include <QTest>

namespace MessagePanel {

// The text on the panel; empty while no message is shown.
inline QString shown(const MessageViewModel &messages)
{
    return messages.show_message() ? messages.message() : QString();
}

inline bool shows(const MessageViewModel &messages, const QString &key)
{
    return shown(messages) == LocalizedText::text(key);
}

// Spins the event loop until the message of `key` is shown.
inline bool waitFor(const MessageViewModel &messages, const QString &key, int timeoutMs = 3000)
{
    return QTest::qWaitFor([&] { return shows(messages, key); }, timeoutMs);
}

} // namespace MessagePanel
