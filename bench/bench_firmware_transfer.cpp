// One 1 MiB image (the zero block, 1024 data blocks and both EOTs) sent to the simulated lens's
// loader, which acknowledges at once over a pty: the software time per block.
#include "BenchOutput.h"
#include "LensClient.h"
#include "LensLink.h"
#include "LensSimulator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSemaphore>

namespace {

// Runs one step and waits for its completion on this (non-link) thread.
bool step(const std::function<void(LensClient::Completion)> &start)
{
    QSemaphore done;
    bool result = false;
    start([&](bool ok, const QByteArray &) {
        result = ok;
        done.release();
    });
    done.acquire();
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    LensSimulator lens;
    if (!lens.start())
        qFatal("no pseudo-terminal");
    LensLink::setUsbSerialPortList(UsbSerialPortList(std::nullopt, {lens.devicePath()}, {}));

    QByteArray image(1024 * 1024, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i * 13 + i / 1024);

    constexpr int runs = 3;
    std::vector<double> perBlock;
    {
        QuietStdout quiet;
        if (!LensClient::connect({}))
            qFatal("cannot open the simulated lens");
        for (int run = 0; run < runs; ++run) {
            if (!step([](auto done) { LensClient::updateFirmware(UpdateMode::NORMAL, 1, 0, done); }))
                qFatal("the loader did not answer");
            QElapsedTimer timer;
            timer.start();
            bool ok = step([](auto done) { LensClient::sendFirmwareBlock(QByteArray(1024, '\0'), done); });
            for (int offset = 0; ok && offset < image.size(); offset += 1024) {
                const QByteArray block = image.mid(offset, 1024);
                ok = step([&](auto done) { LensClient::sendFirmwareBlock(block, done); });
            }
            ok = ok && step([](auto done) { LensClient::sendFirmwareData(FrmupSendReceiveMode::eot1, QByteArray(1, '\x04'), done); });
            ok = ok && step([](auto done) { LensClient::sendFirmwareData(FrmupSendReceiveMode::eot2, QByteArray(1, '\x04'), done); });
            if (!ok)
                qFatal("the transfer failed");
            perBlock.push_back(double(timer.nsecsElapsed()) / 1e6 / 1025.0);
            LensLink::usbSerialInterface().setFirmwareUpdating(false);
            LensLink::usbSerialInterface().setBaudRate(UsbSerialInterface::normalBaudRate);
        }
        LensClient::closePort();
    }
    if (!lens.waitForFirmwareImages(runs, 2000) || lens.firmwareImages().value(0).data != image)
        qFatal("the loader did not receive the image intact");
    const double wireMs = 1029.0 * 10.0 / 3000000.0 * 1000.0;
    const double med = median(perBlock);
    std::printf("firmware transfer (1 MiB image, %d runs): median %.4f ms per block, %.1f %% of the %.2f ms"
                " a block takes on the wire (target: at most 10 %%, 0.34 ms)\n",
                runs, med, med / wireMs * 100.0, wireMs);
    return 0;
}
