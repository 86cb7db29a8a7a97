#pragma once

#include "CommDataFormat.h"

#include <QByteArray>
#include <QLatin1String>
#include <optional>

// The bytes received from the lens and not yet consumed. In normal mode reply frames are cut out
// of them and validated against the bytes last written; in firmware mode they are judged as the
// loader's control bytes. It knows nothing of ports or threads.
class ReceiveBuffer
{
public:
    // A whole reply frame: whether it passed validation, and what was parsed of it.
    struct Reply
    {
        bool ok = false;
        CommDataFormat resData;
    };
    // Control bytes that end a firmware-mode wait.
    struct ControlAnswer
    {
        bool ok = false;
        QLatin1String line; // the diagnostic line that tells the answer
        QByteArray bytes;   // every byte received, the answer among them
    };

    void append(const QByteArray &bytes) { buffer.append(bytes); }
    bool isEmpty() const { return buffer.isEmpty(); }
    void clear() { buffer.clear(); }

    // Drops what stands before the first start mark. Once a whole frame (by its length field)
    // stands at the front, validates it against `sendBuffer` and empties the buffer: what came
    // after the frame goes with it. Nothing while the frame is incomplete.
    std::optional<Reply> takeReply(const QByteArray &sendBuffer);
    // Judges the bytes by `waitType` (a UsbSerialInterface::WaitType) and empties the buffer;
    // nothing when the awaited byte is not among them.
    std::optional<ControlAnswer> takeControlAnswer(int waitType);

    // Parses the frame at the front of `received` into `resData` and validates it against
    // `sendBuffer`, the bytes last written: prints the line of the first test that fails, or all
    // of `received` when every test passes.
    static bool checkResponse(const QByteArray &received, const QByteArray &sendBuffer, CommDataFormat &resData);

private:
    QByteArray buffer;
};
