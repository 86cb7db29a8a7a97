#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// The settings file: a 16-byte header naming the lens model and firmware, the 512-byte settings
// image, and the CRC-16/XMODEM of both, low byte first.
//   0..7   the lens's model-name field (basic information bytes 16..23, as stored)
//   8, 9   firmware version minor, major
//   10..15 zero
//   16..527 the settings image, block 0 then block 1
//   528, 529 CRC of bytes 0..527
class SettingsFile
{
public:
    static constexpr int HEADER_SIZE = 16;
    static constexpr int BODY_SIZE = 512;
    static constexpr int FOOTER_SIZE = 2;
    static constexpr int FILE_SIZE = HEADER_SIZE + BODY_SIZE + FOOTER_SIZE;
    static constexpr int MODEL_NAME_SIZE = 8;
    static constexpr int MODEL_NAME_OFFSET = 16; // in the basic information
    static constexpr const char *EXTENSION = "vdat";

    SettingsFile() = delete;

    // What reading a chosen file gave: its bytes, or why there are none.
    struct Read
    {
        enum class Status { Read, CannotOpen, NotASettingsFile };
        Status status = Status::CannotOpen;
        QByteArray bytes;
    };

    // The bytes of the file at `path` when it is a regular file of a settings file's size. Its
    // type and size are checked on the path before anything is opened, and again on the opened
    // file before anything is read: a pipe, a device or a folder is no settings file, and is
    // never opened.
    static Read read(const QString &path);
    // What runs between the look at the path and its opening, with the path (tests: something
    // else takes the file's place there); nothing when empty, as by default.
    using BeforeOpen = std::function<void(const QString &path)>;
    static void setBeforeOpen(BeforeOpen hook);
    // The file for `header` and `image`; empty unless both have their sizes.
    static QByteArray build(const QByteArray &header, const QByteArray &image);
    // The image of `file` when it is a settings file of the lens whose basic information is `rom`.
    static std::optional<QByteArray> imageFor(const QByteArray &file, const QByteArray &rom);
    // The name proposed for an export: the model name with "_export", fit to be a file name.
    static QString proposedName(const QString &modelName);
};
