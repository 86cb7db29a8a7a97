#include "SettingsFile.h"

#include "Crc.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isSettingsFileSized(const struct stat &info)
{
    return S_ISREG(info.st_mode) && info.st_size == SettingsFile::FILE_SIZE;
}

SettingsFile::BeforeOpen &beforeOpen()
{
    static SettingsFile::BeforeOpen hook;
    return hook;
}

} // namespace

void SettingsFile::setBeforeOpen(BeforeOpen hook)
{
    beforeOpen() = std::move(hook);
}

SettingsFile::Read SettingsFile::read(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    // Looked at before anything is opened: opening a device can change it (a serial port raises
    // its modem lines), opening a pipe shows its writer a reader.
    struct stat named {};
    if (::stat(name.constData(), &named) != 0)
        return {Read::Status::CannotOpen, {}};
    if (!isSettingsFileSized(named))
        return {Read::Status::NotASettingsFile, {}};
    if (const BeforeOpen &hook = beforeOpen())
        hook(path);
    // Should something else have taken the file's place meanwhile, the opening neither waits
    // (a pipe without a writer) nor makes a terminal the process's own, and an opened file that
    // is not the one looked at is refused.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {Read::Status::CannotOpen, {}};
    struct stat opened {};
    const bool known = ::fstat(fd, &opened) == 0;
    if (!known || !isSettingsFileSized(opened) || opened.st_dev != named.st_dev || opened.st_ino != named.st_ino) {
        ::close(fd);
        return {known ? Read::Status::NotASettingsFile : Read::Status::CannotOpen, {}};
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {Read::Status::CannotOpen, {}};
    }
    const QByteArray bytes = file.read(FILE_SIZE);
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
