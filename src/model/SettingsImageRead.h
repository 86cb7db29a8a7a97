#pragma once

#include <QByteArray>
#include <QObject>
#include <functional>

// Reads the lens's 512-byte settings image, block 0 then block 1, each through the lens's status
// rule. The result is handed to the thread of `context`, which outlives the requests (its owner
// waits for the lens client to be idle before it goes).
class SettingsImageRead
{
public:
    // ok with the whole image; false with the reply data of the read that failed (empty without
    // a reply), whose status byte tells the caller which message to show.
    using Completion = std::function<void(bool ok, const QByteArray &result)>;

    static constexpr int BLOCK_SIZE = 256;
    static constexpr int BLOCK_COUNT = 2;

    SettingsImageRead() = delete;

    static void start(QObject *context, Completion completion);

private:
    static void readBlock(QObject *context, int block, const QByteArray &collected, Completion completion);
};
