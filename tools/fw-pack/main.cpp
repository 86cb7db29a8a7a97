// fw-pack: writes an enciphered firmware file from image data files.
//   fw-pack --pass-phrase P --key KEYHEX64 --out FILE --image DEV:AREA:VERSION:DATAFILE ...

#include "FirmwarePacker.h"
#include "ToolCommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

namespace {

// Status 1 is kept for output that cannot be written; bad options and unreadable image files go
// through refuse() and end with USAGE_ERROR.
int fail(const QString &message)
{
    QTextStream(stderr) << "fw-pack: " << message << '\n';
    return 1;
}

// An option value it cannot use.
int refuse(const QString &message)
{
    return ToolCommandLine::refuse(QStringLiteral("fw-pack: ") + message);
}

// A number as the image option gives it: decimal, or hexadecimal after 0x; never octal, as a
// leading zero would make it of a C-style base.
uint imageNumber(const QString &text, bool *ok)
{
    // The prefix is cut off before the base 16 conversion: "0x1F" gives 31, while "010" falls
    // through to base 10 and gives 10. A bare "0x" leaves an empty text, which sets `ok` to false.
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        return text.mid(2).toUInt(ok, 16);
    return text.toUInt(ok, 10);
}

// DEV:AREA:VERSION:DATAFILE; the numbers decimal or 0x-prefixed hex. The path may hold ':'.
std::optional<FirmwareImage> parseImage(const QString &spec, QString &error)
{
    // Empty fields are kept, so "1::2:f" has its four parts and is refused below for its empty
    // area number, not for its form.
    const QStringList parts = spec.split(QLatin1Char(':'));
    if (parts.size() < 4) {
        error = QStringLiteral("image \"%1\" is not DEV:AREA:VERSION:DATAFILE").arg(spec);
        return std::nullopt;
    }
    bool deviceOk = false, areaOk = false, versionOk = false;
    const uint device = imageNumber(parts[0], &deviceOk);
    const uint area = imageNumber(parts[1], &areaOk);
    const uint version = imageNumber(parts[2], &versionOk);
    // Checked while the values are still uint: the narrowing casts below would silently turn
    // device 256 into 0.
    if (!deviceOk || !areaOk || !versionOk || device > 0xFF || area > 0xFF || version > 0xFFFF) {
        error = QStringLiteral("image \"%1\": device and area must be 0..255, version 0..65535")
                    .arg(spec);
        return std::nullopt;
    }
    // Puts back the colons that the split took out of the path: "1:0:0x0200:a:b.bin" splits into
    // five parts, and the last two become "a:b.bin" again.
    const QString path = parts.mid(3).join(QLatin1Char(':'));
    QFile dataFile(path);
    if (!dataFile.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1: %2").arg(path, dataFile.errorString());
        return std::nullopt;
    }
    // crcOverride and declaredSize stay absent, as the image option has no field for them.
    FirmwareImage image;
    image.device = quint8(device);
    image.area = quint8(area);
    image.version = quint16(version);
    image.data = dataFile.readAll();
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // ToolCommandLine::parse() begins its error lines with this name, so it must be set before
    // that call.
    QCoreApplication::setApplicationName(QStringLiteral("fw-pack"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes an enciphered lens firmware file."));
    parser.addHelpOption();
    const QCommandLineOption passPhraseOption(QStringLiteral("pass-phrase"),
                                              QStringLiteral("Base pass phrase of the cipher."),
                                              QStringLiteral("phrase"));
    const QCommandLineOption keyOption(QStringLiteral("key"),
                                       QStringLiteral("Key string: 64 hexadecimal digits."),
                                       QStringLiteral("hex"));
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("File to write."),
                                       QStringLiteral("file"));
    const QCommandLineOption imageOption(
        QStringLiteral("image"),
        QStringLiteral("An image, in file order (repeat the option for more)."),
        QStringLiteral("DEV:AREA:VERSION:DATAFILE"));
    parser.addOptions({passPhraseOption, keyOption, outOption, imageOption});
    // Comes before the check for required options, so that --help works without them.
    ToolCommandLine::parse(parser, app);

    // isSet() is also true for an option given an empty value; an empty key or pass phrase is left
    // for pack() to turn down.
    for (const QCommandLineOption &required : {passPhraseOption, keyOption, outOption, imageOption}) {
        if (!parser.isSet(required))
            return refuse(QStringLiteral("--%1 is required").arg(required.names().constFirst()));
    }

    QList<FirmwareImage> images;
    // values() keeps the order of the command line, which becomes the order of the images in the
    // file. The first image that cannot be used ends the run.
    for (const QString &spec : parser.values(imageOption)) {
        QString error;
        const std::optional<FirmwareImage> image = parseImage(spec, error);
        if (!image)
            return refuse(error);
        images.append(*image);
    }

    const std::optional<QByteArray> file = FirmwarePacker::pack(
        images, parser.value(keyOption), parser.value(passPhraseOption));
    if (!file)
        return refuse(QStringLiteral("the key must be 64 hexadecimal digits and the pass phrase "
                                     "must not be empty"));

    // Opened only after everything else has succeeded: WriteOnly truncates, so a run refused
    // earlier leaves an existing file as it was.
    QFile out(parser.value(outOption));
    if (!out.open(QIODevice::WriteOnly) || out.write(*file) != file->size())
        return fail(QStringLiteral("cannot write %1: %2").arg(out.fileName(), out.errorString()));
    return 0;
}
