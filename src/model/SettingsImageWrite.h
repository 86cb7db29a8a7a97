#pragma once

#include <QByteArray>

// Writes a settings image to the lens block by block, each write only once the one before has
// its result. Blocks its thread: it runs off the GUI thread.
class SettingsImageWrite
{
public:
    enum class Outcome {
        Written,     // the whole image
        NotWritten,  // the lens refused the first block: it holds what it held
        PutBack,     // a block failed; the blocks the lens may have taken hold what they held
        PartlyWritten, // a block failed and putting the old blocks back failed too
    };

    SettingsImageWrite() = delete;

    // `image` and `before` (what the lens held) are 512-byte settings images.
    static Outcome importImage(const QByteArray &image, const QByteArray &before);

private:
    enum class Result { Written, Refused, NoAnswer };

    static Result writeBlock(int block, const QByteArray &image);
};
