#include "SimulatedLink.h"

#include "LensClient.h"
#include "LensLink.h"

SimulatedLink::SimulatedLink()
{
    // The lens's device path changes when it restarts or comes back; the link always looks there.
    QObject::connect(&simulator, &LensSimulator::devicePathChanged, &simulator,
                     [](const QString &path) { usePaths({path}); }, Qt::DirectConnection);
    if (!simulator.start())
        qFatal("no pseudo-terminal for the simulated lens");
    followLens();
}

SimulatedLink::~SimulatedLink()
{
    LensClient::closePort();
}

void SimulatedLink::usePaths(const QStringList &paths)
{
    LensLink::setUsbSerialPortList(UsbSerialPortList(std::nullopt, paths, {}));
}

void SimulatedLink::followLens()
{
    usePaths({simulator.devicePath()});
}
