/*
 * Reads, builds and checks settings files as bytes; saving them is left to the caller. Reading
 * vouches only for the file's type and size, while imageFor compares the model name and the CRC,
 * so bytes from a chosen file have to pass both before their image is used.
 */
#include "SettingsFile.h"

#include "Crc.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

SettingsFile::Read SettingsFile::read(const QString &path)
{
    // Without O_NONBLOCK, opening a pipe waits for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {Read::Status::CannotOpen, {}};
    struct stat info {};
    const bool known = ::fstat(fd, &info) == 0;
    // Asking the descriptor and not the path means that the file examined is the one read, even if
    // the path is replaced meanwhile.
    if (!known || !S_ISREG(info.st_mode) || info.st_size != FILE_SIZE) {
        ::close(fd);
        return {known ? Read::Status::NotASettingsFile : Read::Status::CannotOpen, {}};
    }
    QFile file;
    // After a successful open, QFile closes the descriptor when it goes out of scope; after a
    // failed one it is still ours to close.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {Read::Status::CannotOpen, {}};
    }
    const QByteArray bytes = file.read(FILE_SIZE);
    // The size was right a moment ago, so a short read means an error or a file that shrank since.
    if (bytes.size() != FILE_SIZE)
        return {Read::Status::CannotOpen, {}};
    return {Read::Status::Read, bytes};
}

QByteArray SettingsFile::build(const QByteArray &header, const QByteArray &image)
{
    if (header.size() != HEADER_SIZE || image.size() != BODY_SIZE)
        return {};
    QByteArray file = header + image;
    // The CRC covers the 528 bytes joined so far, so it has to come last; the result has 530
    // bytes.
    file.append(Crc::crc16(file));
    return file;
}

std::optional<QByteArray> SettingsFile::imageFor(const QByteArray &file, const QByteArray &rom)
{
    if (file.size() != FILE_SIZE)
        return std::nullopt;
    // A lens of the same model with other firmware may take the file: only the name is compared.
    if (rom.size() < MODEL_NAME_OFFSET + MODEL_NAME_SIZE
        || file.left(MODEL_NAME_SIZE) != rom.mid(MODEL_NAME_OFFSET, MODEL_NAME_SIZE))
        return std::nullopt;
    if (Crc::crc16(file.left(HEADER_SIZE + BODY_SIZE)) != file.right(FOOTER_SIZE))
        return std::nullopt;
    return file.mid(HEADER_SIZE, BODY_SIZE);
}

QString SettingsFile::proposedName(const QString &modelName)
{
    QString name = modelName + QStringLiteral("_export");
    // A model name "A/B" gives "A_B_export", so the name cannot be taken for a path.
    for (QChar &c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    return name;
}
