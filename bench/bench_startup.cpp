// Cold start of the utility to its first frame, and its resident memory then, each against a
// minimal Qt Quick window (one Text) started the same way in the same run, alternating.
#include "BenchOutput.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct Start
{
    double millis = 0;
    double residentMb = 0;
};

// Runs one probe to its exit and returns its figures. The clock starts before the process is
// launched, so process creation and library loading count toward the time. Output that isn't
// exactly two words beginning with first-frame aborts the whole benchmark.
Start startOnce(const QString &program, const QProcessEnvironment &environment)
{
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer timer;
    timer.start();
    probe.start(program, {});
    QByteArray line;
    // The line may arrive in pieces, so they are gathered until the newline. The 30 seconds limit
    // each wait, not the whole start; a wait that fails, on timeout or because the probe ended,
    // leaves the loop with what has come.
    while (!line.contains('\n') && probe.waitForReadyRead(30000))
        line += probe.readAllStandardOutput();
    // Taken before waiting for the exit, so the probe's shutdown is not counted.
    const double millis = double(timer.nsecsElapsed()) / 1e6;
    probe.waitForFinished(5000);
    const QList<QByteArray> words = line.trimmed().split(' ');
    if (words.size() != 2 || words[0] != "first-frame")
        qFatal("%s gave no first frame: %s", qPrintable(program), line.constData());
    // The probe reports kilobytes: "first-frame 81920" becomes 80.0 MB.
    return {millis, words[1].toDouble() / 1024.0};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Headless, with settings of its own and no content server: a first launch, nothing waited for.
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    environment.insert(QStringLiteral("VARNELO_CONTENT_SERVER"), QString());

    constexpr int rounds = 15;
    std::vector<double> utilityMillis, minimalMillis, utilityMb, minimalMb;
    startOnce(QStringLiteral(UTILITY_PROBE), environment); // warms the file cache for both
    startOnce(QStringLiteral(MINIMAL_PROBE), environment);
    // Each round starts both programs back to back, so a slow drift in the machine's load falls on
    // both alike.
    for (int i = 0; i < rounds; ++i) {
        const Start minimal = startOnce(QStringLiteral(MINIMAL_PROBE), environment);
        const Start utility = startOnce(QStringLiteral(UTILITY_PROBE), environment);
        minimalMillis.push_back(minimal.millis);
        utilityMillis.push_back(utility.millis);
        minimalMb.push_back(minimal.residentMb);
        utilityMb.push_back(utility.residentMb);
    }
    // With 15 samples the median is the eighth in sorted order, so a few outlying starts hardly
    // move it.
    const double utilityTime = median(utilityMillis), minimalTime = median(minimalMillis);
    const double utilityMemory = median(utilityMb), minimalMemory = median(minimalMb);
    std::printf("startup to first frame (%s, %d starts each, alternating):\n",
                qPrintable(environment.value(QStringLiteral("QT_QPA_PLATFORM"))), rounds);
    std::printf("  utility %.1f ms, minimal window %.1f ms: %.2f times (target at most 2)\n", utilityTime,
                minimalTime, utilityTime / minimalTime);
    std::printf("  resident memory: utility %.1f MB, minimal window %.1f MB: %.2f times (target under 120 MB)\n",
                utilityMemory, minimalMemory, utilityMemory / minimalMemory);
    return 0;
}
