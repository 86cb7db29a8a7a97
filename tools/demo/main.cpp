// demo-content FOLDER: writes what the demo serves and simulates: the lens's basic information
// and settings image, a content-server tree (FOLDER/www) with the utility and lens information
// files and the newer firmware, and the pass phrase the firmware is enciphered with.
#include "DemoLens.h"
#include "FirmwarePacker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {

bool write(const QString &path, const QByteArray &bytes)
{
    // QFile does not create missing folders. The result of mkpath can be ignored because open()
    // then fails and is reported below.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // QFile::write gives -1 on an error and may give a smaller count, so comparing with the full
    // size catches both.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        return true;
    QTextStream(stderr) << "demo-content: cannot write " << path << Qt::endl;
    return false;
}

// Builds a flat XML file with one element per field, in the order given. The text goes in
// unescaped, so callers must pass none that contains '<' or '&'.
QByteArray infoFile(const QList<std::pair<const char *, QString>> &fields)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Info>\n";
    for (const auto &[name, text] : fields)
        xml += "  <" + QByteArray(name) + '>' + text.toUtf8() + "</" + QByteArray(name) + ">\n";
    return xml + "</Info>\n";
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Exit code 2 means wrong usage; 1 means that packing or writing failed.
    if (argc != 2) {
        QTextStream(stderr) << "usage: demo-content FOLDER" << Qt::endl;
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString lensFolder = out.filePath(QStringLiteral("www/varnelo/lens/"));
    // Packing comes before the first write, so a key that cannot be made leaves the folder
    // untouched. The same KEY_STRING goes into the lens information file below, which lets a
    // reader with the pass phrase derive the same file key.
    const auto firmware = FirmwarePacker::pack(DemoLens::firmwareImages(), QLatin1String(DemoLens::KEY_STRING),
                                               QLatin1String(DemoLens::PASS_PHRASE));
    if (!firmware)
        return 1;
    // The && chain stops at the first failure: write() has then named that file, later files are
    // not attempted and earlier ones stay. The pass phrase is written without a line end, so a
    // reader gets exactly its bytes.
    const bool written =
        write(out.filePath(QStringLiteral("basic-info.bin")), DemoLens::basicInformation())
        && write(out.filePath(QStringLiteral("settings.bin")), DemoLens::settingsImage())
        && write(out.filePath(QStringLiteral("www/varnelo/utility/VarneloInfoMac.xml")),
                 infoFile({{"Version", QLatin1String(DemoLens::NEWEST_UTILITY)}}))
        && write(lensFolder + QLatin1String(DemoLens::INFO_FILE),
                 infoFile({{"Version", QLatin1String(DemoLens::NEWEST_FIRMWARE)},
                           {"DescriptionKey", QLatin1String(DemoLens::KEY_STRING)},
                           {"FirmwareFileName", QLatin1String(DemoLens::FIRMWARE_FILE)}}))
        && write(lensFolder + QLatin1String(DemoLens::FIRMWARE_FILE), *firmware)
        && write(out.filePath(QStringLiteral("pass-phrase")), DemoLens::PASS_PHRASE);
    return written ? 0 : 1;
}
