// The firmware file decoder fed arbitrary files and key strings.
//
// Input: byte 0 chooses what the rest is: 0 the enciphered file, decoded with a valid key string;
// 1 the deciphered file, which the target enciphers with that key first, so that the fuzzer writes
// headers and data sections as the decoder reads them; any other value a key string of byte 1
// bytes (UTF-8, anything) followed by the file.
#include "DecodeFirmware.h"
#include "FirmwarePacker.h"
#include "FuzzInput.h"

namespace {

const QString PASS_PHRASE = QStringLiteral("FuzzingHarborLanterns");
const QString KEY_STRING = QStringLiteral("00112233445566778899aabbccddeeff00112233445566778899AABBCCDDEEFF");

QByteArray encipher(const QByteArray &plain)
{
    static const QByteArray key = *FirmwarePacker::fileKey(KEY_STRING, PASS_PHRASE);
    QByteArray file = plain;
    for (qsizetype i = 0; i < file.size(); ++i)
        file[i] = char(file[i] ^ key[i % key.size()]);
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const quint8 mode = input.byte();
    QString keyString = KEY_STRING;
    QByteArray file;
    QByteArray plain;
    if (mode == 0) {
        file = input.rest();
    } else if (mode == 1) {
        plain = input.rest();
        file = encipher(plain);
    } else {
        keyString = QString::fromUtf8(input.take(input.byte()));
        file = input.rest();
    }

    DecodeFirmware decoder(PASS_PHRASE);
    QList<OutputDecrypt> images;
    const int count = decoder.decode(file, images, keyString);
    FUZZ_CHECK(count == images.size());
    qint64 position = 0;
    for (const OutputDecrypt &image : images) {
        FUZZ_CHECK(image.dataSize >= 0 && image.dataSize <= 0x100000);
        FUZZ_CHECK(image.odata.size() == image.dataSize);
        position += FwHeaderInfo::headerLength;
        // What the fuzzer wrote in the clear is what comes out.
        if (!plain.isEmpty())
            FUZZ_CHECK(image.odata == plain.mid(position, image.dataSize));
        position += image.dataSize;
    }
    FUZZ_CHECK(position <= file.size());
    return 0;
}
