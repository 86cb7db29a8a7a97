#pragma once

#include "OutputDecrypt.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Where the fields of a firmware image header lie (offsets in its deciphered bytes).
struct FwHeaderInfo
{
    static constexpr int headerLength = 1024;
    static constexpr int offsetDataSize = 64;    // unsigned 32-bit, little-endian
    static constexpr int offsetVersion = 68;     // 2 bytes, carried only
    static constexpr int offsetDataCrc = 70;     // CRC of the data section, low byte first
    static constexpr int offsetTargetDevice = 72;
    static constexpr int offsetTargetArea = 73;
};

struct KeyInfo
{
    QString passPhrase;
    QByteArray key;
};

// Deciphers a downloaded firmware file and splits it into its images.
//
// The file is a run of images, each a 1024-byte header and its data section, enciphered as a
// whole with a repeating 32-byte XOR key: byte p of the file with key byte p mod 32. The key is
// the lens's 64-digit key string read as 32 bytes, XORed with the base key (the base pass phrase
// repeated to 32 bytes). Reasons for stopping are printed as diagnostic lines.
class DecodeFirmware
{
public:
    // `basePassPhrase` is the installation's configured value; an empty one decodes nothing.
    explicit DecodeFirmware(const QString &basePassPhrase);
    DecodeFirmware(const DecodeFirmware &) = delete;
    DecodeFirmware &operator=(const DecodeFirmware &) = delete;

    // Appends one entry per image to `outputs`, in file order, and returns how many it appended;
    // 0 on failure. Images before a damaged one are kept and counted.
    int decode(const QByteArray &file, QList<OutputDecrypt> &outputs, const QString &keyString);

private:
    static constexpr int KEY_CREATED = 0;
    static constexpr int KEY_FAILED = 8;

    void setBaseKey();
    int createDecryptionKey(const QString &keyString);
    // XORs with `key` from `keyIndex` on; the index runs on across calls.
    QByteArray decrypt(const QByteArray &bytes);

    static constexpr int keyLength = 32;
    static constexpr int binaryDataLengthMax = 0x100000;
    static constexpr int crcValLength = 2;
    static constexpr FwHeaderInfo headerInfo{};

    const QString basePassPhrase;
    int keyIndex = 0;
    QByteArray key;
    KeyInfo decryptionKeyInfo;
    KeyInfo baseKeyInfo;
};
