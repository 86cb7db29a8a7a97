/*
 * Turns firmware images into one enciphered byte string. pack() first derives the key with
 * fileKey(), then joins a plainHeader() and the data for each image, and enciphers the result in a
 * single pass at the end. XOR is its own inverse, so the same key applied again restores the plain
 * layout.
 */
#include "FirmwarePacker.h"

#include "Crc.h"

#include <QRegularExpression>
#include <QtEndian>

namespace {

QByteArray plainHeader(const FirmwareImage &image)
{
    QByteArray header(FirmwarePacker::HEADER_SIZE, '\0');
    char *bytes = header.data();
    // The overrides replace only what the header claims; the data that pack() appends stays as it
    // is.
    qToLittleEndian<quint32>(image.declaredSize.value_or(quint32(image.data.size())), bytes + 64);
    qToLittleEndian<quint16>(image.version, bytes + 68);
    const quint16 crc = image.crcOverride.value_or(Crc::value(image.data));
    bytes[70] = char(crc & 0xFF);
    bytes[71] = char(crc >> 8);
    bytes[72] = char(image.device);
    bytes[73] = char(image.area);
    return header;
}

} // namespace

std::optional<QByteArray> FirmwarePacker::fileKey(const QString &keyString,
                                                   const QString &passPhrase)
{
    // QByteArray::fromHex skips characters that are not hex digits, so without this check a bad
    // string could give fewer than KEY_SIZE bytes and the loop below would index past the end.
    static const QRegularExpression hexDigits(QStringLiteral("^[0-9A-Fa-f]{64}$"));
    const QByteArray phrase = passPhrase.toUtf8();
    if (phrase.isEmpty() || !hexDigits.match(keyString).hasMatch())
        return std::nullopt;

    QByteArray key = QByteArray::fromHex(keyString.toLatin1());
    // A short phrase repeats: with 3 bytes, key byte 4 meets phrase byte 1. The empty phrase was
    // turned away above, which keeps the modulo from dividing by zero.
    for (int i = 0; i < KEY_SIZE; ++i)
        key[i] = char(key[i] ^ phrase[i % phrase.size()]);
    return key;
}

std::optional<QByteArray> FirmwarePacker::pack(const QList<FirmwareImage> &images,
                                               const QString &keyString,
                                               const QString &passPhrase)
{
    const std::optional<QByteArray> key = fileKey(keyString, passPhrase);
    if (!key)
        return std::nullopt;

    QByteArray file;
    for (const FirmwareImage &image : images)
        file += plainHeader(image) + image.data;
    // The key position runs on across image borders. After a first image with 10 data bytes, the
    // second header starts at byte 1034 and so with key byte 10.
    for (qsizetype p = 0; p < file.size(); ++p)
        file[p] = char(file[p] ^ (*key)[p % KEY_SIZE]);
    return file;
}
