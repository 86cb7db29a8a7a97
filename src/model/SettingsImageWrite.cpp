#include "SettingsImageWrite.h"

#include "CommDataFormat.h"
#include "LensClient.h"
#include "SettingsImageRead.h"

#include <QSemaphore>
#include <memory>

SettingsImageWrite::Outcome SettingsImageWrite::importImage(const QByteArray &image,
                                                            const QByteArray &before)
{
    int written = 0;
    Result result = Result::Written;
    while (written < SettingsImageRead::BLOCK_COUNT) {
        result = writeBlock(written, image);
        if (result != Result::Written)
            break;
        ++written;
    }
    if (written == SettingsImageRead::BLOCK_COUNT)
        return Outcome::Written;
    // A block without an answer may have been taken all the same.
    const int taken = written + (result == Result::NoAnswer ? 1 : 0);
    if (taken == 0)
        return Outcome::NotWritten;
    // Never half of two configurations: the blocks the lens may have taken get their old bytes.
    if (before.size() != SettingsImageRead::BLOCK_COUNT * SettingsImageRead::BLOCK_SIZE)
        return Outcome::PartlyWritten;
    for (int block = 0; block < taken; ++block) {
        if (writeBlock(block, before) != Result::Written)
            return Outcome::PartlyWritten;
    }
    return Outcome::PutBack;
}

SettingsImageWrite::Result SettingsImageWrite::writeBlock(int block, const QByteArray &image)
{
    CommDataFormat frame;
    frame.makeWriteCommand(true, quint8(block), 0x00, 0,
                           image.mid(block * SettingsImageRead::BLOCK_SIZE, SettingsImageRead::BLOCK_SIZE));
    // Shared: the completion may still be inside release() when this thread wakes and returns.
    const auto done = std::make_shared<QSemaphore>();
    Result result = Result::NoAnswer;
    LensClient::request(frame, [&result, done](bool ok, const QByteArray &data) {
        LensClient::checkResponseStatus(ok, data, [&](bool accepted, const QByteArray &) {
            result = accepted ? Result::Written : ok ? Result::Refused : Result::NoAnswer;
        });
        done->release();
    });
    done->acquire();
    return result;
}
