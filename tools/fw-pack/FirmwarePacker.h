#pragma once

#include "FirmwareImage.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// Makes enciphered firmware files as the content server offers them.
//
// Plain layout: the images back to back, each a 1024-byte header followed by its data. Header:
// data size (u32 LE) at 64, version (u16 LE) at 68, CRC-16/XMODEM of the data (low, high) at 70,
// device at 72, area at 73, zeros elsewhere. The whole plain file is then XORed with the file key,
// byte p with key byte p mod 32.
class FirmwarePacker
{
public:
    FirmwarePacker() = delete;

    static constexpr int KEY_SIZE = 32;
    static constexpr int HEADER_SIZE = 1024;

    // The 32-byte file key: the key string's 32 hex bytes XORed with the pass phrase's UTF-8 bytes
    // repeated to 32 bytes. Absent when the key string is not 64 hex digits or the phrase is empty.
    static std::optional<QByteArray> fileKey(const QString &keyString, const QString &passPhrase);

    // The enciphered file; absent when no file key can be made.
    static std::optional<QByteArray> pack(const QList<FirmwareImage> &images,
                                          const QString &keyString, const QString &passPhrase);
};
