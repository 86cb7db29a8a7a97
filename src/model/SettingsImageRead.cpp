/*
 * Reads the image as a chain of asynchronous requests: a whole block starts the request for the
 * next one, and the bytes gathered so far travel along as an argument. The completion runs after
 * the last block or at the first failure.
 */
#include "SettingsImageRead.h"

#include "CommDataFormat.h"
#include "LensClient.h"

#include <QMetaObject>

void SettingsImageRead::start(QObject *context, Completion completion)
{
    readBlock(context, 0, QByteArray(), std::move(completion));
}

void SettingsImageRead::readBlock(QObject *context, int block, const QByteArray &collected,
                                  Completion completion)
{
    CommDataFormat frame;
    frame.makeReadCommand(true, quint8(block), 0x00, 0);
    auto onResult = [context, block, collected, completion = std::move(completion)](
                        bool ok, const QByteArray &data) {
        // For a missing or short reply this is empty, which then fails the size test.
        const QByteArray payload = data.mid(CommDataFormat::DATA_HEADER_SIZE);
        // A block of any other size is no image of this lens.
        const bool whole = ok && payload.size() == BLOCK_SIZE;
        // Queued, so the next request is not made from inside the client's callback. Everything is
        // captured by copy because this runs after the callback has returned.
        QMetaObject::invokeMethod(context, [=] {
            if (!whole)
                completion(false, data);
            else if (block + 1 < BLOCK_COUNT)
                readBlock(context, block + 1, collected + payload, completion);
            else
                completion(true, collected + payload);
        }, Qt::QueuedConnection);
    };
    LensClient::request(frame, [onResult = std::move(onResult)](bool ok, const QByteArray &data) {
        LensClient::checkResponseStatus(ok, data, onResult);
    });
}
