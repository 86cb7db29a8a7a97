/*
 * Derives the file key from the base pass phrase and the lens's key string, then walks the file
 * image by image, deciphering a header, checking the size it states, and deciphering and checking
 * the data behind it. One working key and index serve both stages, so the order of calls matters:
 * base key, file key, then the file's bytes from first to last. The walk ends at the end of the
 * file or at the first image that fails a check.
 */
#include "DecodeFirmware.h"

#include "Crc.h"
#include "DiagnosticLog.h"

#include <QtEndian>

namespace {

// The value of one hexadecimal digit, or -1. Bytes of multi-byte UTF-8 characters are never digits.
int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

DecodeFirmware::DecodeFirmware(const QString &basePassPhrase)
    : basePassPhrase(basePassPhrase)
{
}

int DecodeFirmware::decode(const QByteArray &file, QList<OutputDecrypt> &outputs,
                           const QString &keyString)
{
    // Must come first: the next step deciphers the key string with this base key.
    setBaseKey();
    if (createDecryptionKey(keyString) != KEY_CREATED) {
        DiagnosticLog::print(QStringLiteral("Decode: Error createDecryptionKey Failed"));
        return 0;
    }

    // Creating the key left the base key as the working key, so both key and index are set anew
    // for the file's first byte.
    keyIndex = 0;
    key = decryptionKeyInfo.key;
    int count = 0;
    qsizetype position = 0;
    for (;;) {
        const qsizetype left = file.size() - position;
        DiagnosticLog::print(QStringLiteral("data length = %1").arg(left));
        if (left == 0)
            break;
        if (left < headerInfo.headerLength) {
            DiagnosticLog::print(QStringLiteral("Decode: Error header section length"));
            break;
        }
        // The key index follows the file position, so no byte may be skipped or deciphered twice.
        // A header of 1024 bytes is 32 whole key lengths and leaves the index where it was, but 10
        // data bytes after the first header start the next header at key byte 10.
        const QByteArray header = decrypt(file.mid(position, headerInfo.headerLength));
        position += headerInfo.headerLength;

        const quint32 dataSize =
            qFromLittleEndian<quint32>(header.constData() + headerInfo.offsetDataSize);
        // Checked before the size is used to cut out data or converted to int; exactly 0x100000
        // still passes.
        if (dataSize > quint32(binaryDataLengthMax)) {
            DiagnosticLog::print(QStringLiteral("Decode: Error data length"));
            break;
        }
        const QByteArray storedCrc = header.mid(headerInfo.offsetDataCrc, crcValLength);
        if (file.size() - position < qsizetype(dataSize)) {
            DiagnosticLog::print(QStringLiteral("Decode: Error data section length"));
            break;
        }
        const QByteArray data = decrypt(file.mid(position, dataSize));
        // Both sides hold the low byte first, so they compare directly. The CRC is taken over the
        // deciphered data.
        if (Crc::crc16(data) != storedCrc) {
            DiagnosticLog::print(QStringLiteral("Decode: Error crc check"));
            break;
        }
        outputs.append(OutputDecrypt{data, quint8(header[headerInfo.offsetTargetDevice]),
                                     quint8(header[headerInfo.offsetTargetArea]), int(dataSize)});
        ++count;
        position += dataSize;
    }

    if (count > 0)
        return count;
    DiagnosticLog::print(QStringLiteral("Decode: Error FW Count"));
    return 0;
}

void DecodeFirmware::setBaseKey()
{
    baseKeyInfo.passPhrase = basePassPhrase;
    baseKeyInfo.key.clear();
    const QByteArray phrase = basePassPhrase.toUtf8();
    if (phrase.isEmpty())
        return;
    // A phrase of 5 bytes is appended seven times to reach 35 and then cut to 32; of a phrase
    // longer than 32 bytes only the first 32 count.
    while (baseKeyInfo.key.size() < keyLength)
        baseKeyInfo.key.append(phrase);
    baseKeyInfo.key.truncate(keyLength);
}

int DecodeFirmware::createDecryptionKey(const QString &keyString)
{
    // Without a pass phrase there is no base key to apply.
    if (baseKeyInfo.key.isEmpty())
        return KEY_FAILED;

    // Checked as UTF-8 bytes, so a character outside ASCII counts by its encoded length.
    const QByteArray text = keyString.toUtf8();
    if (text.size() != keyLength * 2) {
        DiagnosticLog::print(QStringLiteral("Decode: Error decryptionKeyData Length"));
        return KEY_FAILED;
    }
    QByteArray keyBytes(keyLength, Qt::Uninitialized);
    for (int i = 0; i < keyLength; ++i) {
        const int high = hexDigitValue(text[2 * i]);
        const int low = hexDigitValue(text[2 * i + 1]);
        if (high < 0 || low < 0) {
            DiagnosticLog::print(QStringLiteral("Decode: Error Invalid key"));
            return KEY_FAILED;
        }
        // The first digit is the upper half: "3F" gives 3 << 4 | 15, which is 0x3F.
        keyBytes[i] = char(high << 4 | low);
    }

    // XOR with the base key is the same operation as deciphering, so decrypt is borrowed with the
    // base key loaded for the moment.
    keyIndex = 0;
    key = baseKeyInfo.key;
    decryptionKeyInfo.key = decrypt(keyBytes);
    return KEY_CREATED;
}

QByteArray DecodeFirmware::decrypt(const QByteArray &bytes)
{
    // An empty key would make the modulo below divide by zero.
    Q_ASSERT(!key.isEmpty());
    QByteArray out(bytes.size(), Qt::Uninitialized);
    const char *in = bytes.constData();
    char *result = out.data();
    const char *keyBytes = key.constData();
    const int length = int(key.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        result[i] = char(in[i] ^ keyBytes[keyIndex]);
        keyIndex = (keyIndex + 1) % length;
    }
    return out;
}
