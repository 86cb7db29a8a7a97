// A simulated lens for trying the utility without one: prints the device to open and answers
// on it until interrupted.
#include "CommandHandler.h"
#include "LensSimulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QTextStream>

#include <csignal>
#include <optional>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {

// Returns no value only when the file cannot be opened; an empty file gives an empty array, which
// is a different result to the caller.
std::optional<QByteArray> readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// Points `link` at `target` (replacing an older link) and prints the device.
void announce(const QString &target, const QString &link)
{
    // Qt::endl also flushes, so a program reading this output through a pipe gets the path at
    // once.
    QTextStream(stdout) << "device: " << target << Qt::endl;
    if (link.isEmpty())
        return;
    // QFile::link does not overwrite an existing name, so a link left from an earlier path has to
    // go first. The result is ignored because there is often nothing to remove.
    QFile::remove(link);
    if (!QFile::link(target, link))
        QTextStream(stderr) << "cannot make the link " << link << Qt::endl;
}

} // namespace

// Exits with 1 on a bad option value, an unreadable file or when the lens does not start;
// otherwise with the event loop's result.
int main(int argc, char *argv[])
{
    // Blocked before any thread starts, so that only the signal descriptor receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A simulated lens on a pseudo-terminal."));
    parser.addHelpOption();
    const QCommandLineOption status(QStringLiteral("status"),
                                    QStringLiteral("Connect status (1 lens, 2 body, 3 update)."),
                                    QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption basicInfo(QStringLiteral("basic-info"),
                                       QStringLiteral("The 256-byte basic-information block."),
                                       QStringLiteral("FILE"));
    const QCommandLineOption settings(QStringLiteral("settings"),
                                      QStringLiteral("The 512-byte settings image (also the defaults)."),
                                      QStringLiteral("FILE"));
    const QCommandLineOption link(QStringLiteral("link"),
                                  QStringLiteral("A symbolic link to the device."),
                                  QStringLiteral("PATH"));
    const QCommandLineOption writeFault(
        QStringLiteral("write-fault"),
        QStringLiteral("Every write is carried out and its reply lost (lost) or sent with a wrong CRC (garbled)."),
        QStringLiteral("KIND"));
    parser.addOptions({status, basicInfo, settings, link, writeFault});
    parser.process(app);

    LensSimulator lens;
    bool statusOk = false;
    const uint statusValue = parser.value(status).toUInt(&statusOk);
    // The range is checked before the cast to quint8, which would wrap: 256 would become 0.
    // Negative or non-numeric text already fails in toUInt.
    if (!statusOk || statusValue > 255)
        parser.showHelp(1);
    lens.setConnectStatus(quint8(statusValue));
    // Three outcomes: an empty array when the option is absent, no value when its file cannot be
    // read, else the content. An empty file therefore counts as an absent option below.
    const auto load = [&](const QCommandLineOption &option) -> std::optional<QByteArray> {
        if (!parser.isSet(option))
            return QByteArray();
        const auto bytes = readFile(parser.value(option));
        if (!bytes)
            QTextStream(stderr) << "cannot read " << parser.value(option) << Qt::endl;
        return bytes;
    };
    const auto basicInfoBytes = load(basicInfo);
    const auto settingsBytes = load(settings);
    // Tested after both loads, so that two unreadable files are both reported in one run.
    if (!basicInfoBytes || !settingsBytes)
        return 1;
    if (!basicInfoBytes->isEmpty())
        lens.setBasicInfo(*basicInfoBytes);
    if (!settingsBytes->isEmpty()) {
        lens.setSettingsImage(*settingsBytes);
        lens.setDefaultSettingsImage(*settingsBytes);
    }

    if (parser.isSet(writeFault)) {
        const QString kind = parser.value(writeFault);
        if (kind != QLatin1String("lost") && kind != QLatin1String("garbled"))
            parser.showHelp(1);
        using Kind = LensSimulator::Fault::Kind;
        // showHelp ends the process, so anything but "lost" is "garbled" here.
        const Kind fault = kind == QLatin1String("lost") ? Kind::Silent : Kind::CorruptCrcLow;
        lens.setStandingFault(LensSimulator::Fault::of(fault).forFunction(CommandHandler::functionWrite));
    }

    const QString linkPath = parser.value(link);
    // Connected before start() so that a path announced during it is not missed. Being queued,
    // announce() runs only once the event loop does; it is called again for each later path and
    // moves the link along.
    QObject::connect(&lens, &LensSimulator::devicePathChanged, &app,
                     [&](const QString &path) { announce(path, linkPath); }, Qt::QueuedConnection);
    if (!lens.start()) {
        QTextStream(stderr) << "no pseudo-terminal could be opened" << Qt::endl;
        return 1;
    }

    // A signal that arrived since the mask was set is still pending and makes this descriptor
    // readable at once, so an early interrupt also ends the loop.
    const int signalFd = signalfd(-1, &stopSignals, SFD_CLOEXEC);
    QSocketNotifier stopNotifier(signalFd, QSocketNotifier::Read);
    QObject::connect(&stopNotifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    const int result = app.exec();
    ::close(signalFd);
    // Removes the link itself, not the device it points to.
    if (!linkPath.isEmpty())
        QFile::remove(linkPath);
    return result;
}
