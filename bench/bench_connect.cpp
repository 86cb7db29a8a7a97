// From AppViewModel::connectLens to CONNECT_COMPLETE against the simulated lens answering at once
// over a pty: the connect command and the three reads, all software time.
#include "AppViewModel.h"
#include "BasicInfoBlockBuilder.h"
#include "BenchOutput.h"
#include "LensLink.h"
#include "LensSimulator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    LensSimulator lens;
    if (!lens.start())
        qFatal("no pseudo-terminal");
    lens.setBasicInfo(BasicInfoBlockBuilder().modelName("VL50").lensSettingSupport(0, 0xFF).build());
    lens.setSettingsImage(QByteArray(512, '\0'));
    LensLink::setUsbSerialPortList(UsbSerialPortList(std::nullopt, {lens.devicePath()}, {}));

    constexpr int rounds = 200;
    std::vector<double> millis;
    {
        QuietStdout quiet;
        AppViewModel model;
        QEventLoop loop;
        QObject::connect(&model, &AppViewModel::connect_stateChanged, &loop, [&] {
            if (model.connect_state() == ConnectStates::ConnectState::CONNECT_COMPLETE)
                loop.quit();
        });
        for (int i = 0; i < rounds; ++i) {
            QElapsedTimer timer;
            timer.start();
            model.connectLens(true);
            loop.exec();
            millis.push_back(double(timer.nsecsElapsed()) / 1e6);
            model.setConnect_state(ConnectStates::ConnectState::NOT_CONNECT);
        }
    }
    // Connect (11 + 10 bytes) and three reads (15 + 271 bytes each), 10 bits a byte at 19200 baud.
    const double wireMs = (21.0 + 3 * 286.0) * 10.0 / 19200.0 * 1000.0;
    const double med = median(millis);
    std::printf("connect to CONNECT_COMPLETE (%d rounds): median %.3f ms, %.2f %% of the %.0f ms on the wire"
                " (target: under 5 %%)\n",
                rounds, med, med / wireMs * 100.0, wireMs);
    return 0;
}
