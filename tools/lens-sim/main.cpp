// A simulated lens for trying the utility without one: prints the device to open and answers
// on it until interrupted.
#include "CommandHandler.h"
#include "DeviceLink.h"
#include "LensMemory.h"
#include "LensSimulator.h"
#include "ToolCommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QTextStream>

#include <csignal>
#include <memory>
#include <optional>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {

void printError(const QString &text)
{
    // Qt::endl also flushes, so the text is out before the program goes on or ends.
    QTextStream(stderr) << text << Qt::endl;
}

// Prints the device and points the link, if any, at it.
void announce(const QString &device, DeviceLink *link)
{
    // The flush in Qt::endl matters when the output is a pipe: a script waiting for this line gets
    // it while the program keeps running.
    QTextStream(stdout) << "device: " << device << Qt::endl;
    if (!link)
        return;
    // A failure here is only printed and the lens keeps answering, whereas main ends the program
    // when its own first pointAt fails.
    if (const QString error = link->pointAt(device); !error.isEmpty())
        printError(error);
}

// The option's value, quoted, and what it should have been.
int refuseValue(const QCommandLineOption &option, const QString &value, const QString &expected)
{
    // For example, a status of 7 gives: --status "7" is not 1 (lens), 2 (body) or 3 (update). The
    // result is the exit code for main to return.
    return ToolCommandLine::refuse(
        QStringLiteral("--%1 \"%2\" is not %3").arg(option.names().constFirst(), value, expected));
}

// The block a file option names, of exactly `size` bytes; empty when the option is not given, and
// absent (the refusal said) when the file is of no use.
std::optional<QByteArray> readBlock(const QCommandLineParser &parser, const QCommandLineOption &option, int size)
{
    // Empty and absent must stay distinct: main carries on with its defaults after the first and
    // exits after the second.
    if (!parser.isSet(option))
        return QByteArray();
    const QString path = parser.value(option);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // The exit code is dropped because this function returns bytes; main returns USAGE_ERROR
        // itself when it sees nullopt.
        refuseValue(option, path, QStringLiteral("a file that can be read (") + file.errorString() + u')');
        return std::nullopt;
    }
    // One byte more than fits tells a larger file without reading all of it.
    const QByteArray bytes = file.read(size + 1);
    // With a size of 256, a 255-byte file yields 255 bytes and a 300-byte file yields 257, so both
    // are refused. A read that fails part-way also comes out short and ends here.
    if (bytes.size() != size) {
        refuseValue(option, path, QStringLiteral("a file of %1 bytes").arg(size));
        return std::nullopt;
    }
    return bytes;
}

} // namespace

int main(int argc, char *argv[])
{
    // Blocked before any thread starts, so that only the signal descriptor receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Blocking also holds off the default action of these signals, which would end the process
    // without running any destructor.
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
                                  QStringLiteral("A symbolic link to the device, at a path where nothing is, or a "
                                                 "link to nothing; it is removed at the end."),
                                  QStringLiteral("PATH"));
    const QCommandLineOption writeFault(
        QStringLiteral("write-fault"),
        QStringLiteral("Every write is carried out and its reply lost (lost) or sent with a wrong CRC (garbled)."),
        QStringLiteral("KIND"));
    parser.addOptions({status, basicInfo, settings, link, writeFault});
    ToolCommandLine::parse(parser, app);

    LensSimulator lens;
    const QString statusText = parser.value(status);
    // The comparison is on text, so "01" is refused too, and the conversion below cannot fail.
    // Without the option the value is its default, "1".
    if (!QStringList{"1", "2", "3"}.contains(statusText))
        return refuseValue(status, statusText, QStringLiteral("1 (lens), 2 (body) or 3 (update)"));
    lens.setConnectStatus(quint8(statusText.toUInt()));
    const auto basicInfoBytes = readBlock(parser, basicInfo, LensMemory::basicInfoSize);
    if (!basicInfoBytes)
        return ToolCommandLine::USAGE_ERROR;
    const auto settingsBytes = readBlock(parser, settings, LensMemory::settingsSize);
    if (!settingsBytes)
        return ToolCommandLine::USAGE_ERROR;
    // Empty means the option was not given, and the lens then keeps the block it already has.
    if (!basicInfoBytes->isEmpty())
        lens.setBasicInfo(*basicInfoBytes);
    if (!settingsBytes->isEmpty()) {
        lens.setSettingsImage(*settingsBytes);
        lens.setDefaultSettingsImage(*settingsBytes);
    }

    if (parser.isSet(writeFault)) {
        const QString kind = parser.value(writeFault);
        if (kind != QLatin1String("lost") && kind != QLatin1String("garbled"))
            return refuseValue(writeFault, kind, QStringLiteral("lost or garbled"));
        using Kind = LensSimulator::Fault::Kind;
        // Only the two accepted words get this far, so whatever is not "lost" is "garbled".
        const Kind fault = kind == QLatin1String("lost") ? Kind::Silent : Kind::CorruptCrcLow;
        // The fault is limited to the write function, so replies to other commands are not
        // affected by it.
        lens.setStandingFault(LensSimulator::Fault::of(fault).forFunction(CommandHandler::functionWrite));
    }

    // Declared after the lens, so it is destroyed first on every return from here on. It stays
    // null without --link, which announce allows for.
    std::unique_ptr<DeviceLink> deviceLink;
    if (parser.isSet(link)) {
        if (parser.value(link).isEmpty())
            return refuseValue(link, QString(), QStringLiteral("a path"));
        deviceLink = std::make_unique<DeviceLink>(parser.value(link));
        // Asked before the lens starts, so an unusable path ends the program before a
        // pseudo-terminal is opened.
        if (const QString refusal = deviceLink->refusal(); !refusal.isEmpty())
            return ToolCommandLine::refuse(refusal);
    }
    // Being queued, the call waits for the event loop: a path change signalled during start() is
    // announced only after the link has been made below. It also runs on the application's thread,
    // whichever thread emits the signal.
    QObject::connect(&lens, &LensSimulator::devicePathChanged, &app,
                     [&](const QString &path) { announce(path, deviceLink.get()); }, Qt::QueuedConnection);
    if (!lens.start()) {
        printError(QStringLiteral("no pseudo-terminal could be opened"));
        return 1;
    }
    // Made before the device is announced: a link that cannot be made ends the program at once.
    if (deviceLink) {
        if (const QString error = deviceLink->pointAt(lens.devicePath()); !error.isEmpty())
            return ToolCommandLine::refuse(error);
    }

    // A signal that arrived since the mask was set is still pending and makes this descriptor
    // readable at once, so an interrupt during start-up is not lost.
    const int signalFd = signalfd(-1, &stopSignals, SFD_CLOEXEC);
    QSocketNotifier stopNotifier(signalFd, QSocketNotifier::Read);
    QObject::connect(&stopNotifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    // Leaving through quit rather than by the signal itself lets main return normally, so its
    // local objects are destroyed.
    const int result = app.exec();
    ::close(signalFd);
    return result;
}
