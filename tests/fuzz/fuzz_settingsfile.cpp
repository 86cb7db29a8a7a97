// The import check of settings files fed arbitrary files, against the basic information of a lens
// whose model name field is the file's first eight bytes (byte 0 even) or another lens's (odd).
#include "Crc.h"
#include "FuzzInput.h"
#include "SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const bool sameModel = (input.byte() & 1) == 0;
    const QByteArray file = input.rest();
    QByteArray rom(256, '\x11');
    if (sameModel)
        rom.replace(SettingsFile::MODEL_NAME_OFFSET, SettingsFile::MODEL_NAME_SIZE,
                    file.left(SettingsFile::MODEL_NAME_SIZE).leftJustified(SettingsFile::MODEL_NAME_SIZE, '\0'));

    const auto image = SettingsFile::imageFor(file, rom);
    if (!image)
        return 0;
    // Taken only whole, of this model, and intact; and the same file is built from it again.
    FUZZ_CHECK(file.size() == SettingsFile::FILE_SIZE);
    FUZZ_CHECK(file.left(SettingsFile::MODEL_NAME_SIZE)
               == rom.mid(SettingsFile::MODEL_NAME_OFFSET, SettingsFile::MODEL_NAME_SIZE));
    FUZZ_CHECK(Crc::crc16(file.left(SettingsFile::FILE_SIZE - SettingsFile::FOOTER_SIZE))
               == file.right(SettingsFile::FOOTER_SIZE));
    FUZZ_CHECK(*image == file.mid(SettingsFile::HEADER_SIZE, SettingsFile::BODY_SIZE));
    FUZZ_CHECK(SettingsFile::build(file.left(SettingsFile::HEADER_SIZE), *image) == file);
    return 0;
}
