#include "SettingsFile.h"

#include "Crc.h"

QByteArray SettingsFile::build(const QByteArray &header, const QByteArray &image)
{
    if (header.size() != HEADER_SIZE || image.size() != BODY_SIZE)
        return {};
    QByteArray file = header + image;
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
    for (QChar &c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    return name;
}
