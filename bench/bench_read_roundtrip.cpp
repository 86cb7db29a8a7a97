// Round trip of one 256-byte settings read against the simulated lens answering at once over a
// pty. A pty moves bytes at memory speed, so the time measured is the software's own.
#include "BenchOutput.h"
#include "LensClient.h"
#include "LensLink.h"
#include "LensSimulator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSemaphore>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    LensSimulator lens;
    if (!lens.start())
        qFatal("no pseudo-terminal");
    lens.setSettingsImage(QByteArray(512, '\x5A'));
    LensLink::setUsbSerialPortList(UsbSerialPortList(std::nullopt, {lens.devicePath()}, {}));

    constexpr int warmUp = 50;
    constexpr int rounds = 2000;
    std::vector<double> millis;
    millis.reserve(rounds);
    {
        QuietStdout quiet;
        if (!LensClient::connect({}))
            qFatal("cannot open the simulated lens");
        CommDataFormat read;
        read.makeReadCommand(true, 0x00, 0x00, 0);
        QSemaphore done;
        bool allOk = true;
        for (int i = 0; i < warmUp + rounds; ++i) {
            QElapsedTimer timer;
            timer.start();
            LensClient::request(read, [&](bool ok, const QByteArray &data) {
                allOk = allOk && ok && data.size() == 261;
                done.release();
            });
            done.acquire();
            if (i >= warmUp)
                millis.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        LensClient::closePort();
        if (!allOk)
            qFatal("a read failed");
    }
    const double wireMs = 271.0 * 10.0 / 19200.0 * 1000.0; // 10 bits a byte at 19200 baud
    const double med = median(millis);
    std::printf("read round trip (256-byte block, %d rounds): median %.3f ms, %.2f %% of the %.0f ms on the wire"
                " (target: under 1.5 ms, 1 %%)\n",
                rounds, med, med / wireMs * 100.0, wireMs);
    return 0;
}
