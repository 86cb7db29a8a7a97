#include "SimulatedLink.h"

#include "LensClient.h"
#include "LensLink.h"
#include "UsbSerialInterface.h"

namespace {

// Made up: the simulated lens is listed as a device of an accepted vendor and product.
constexpr quint16 LENS_VENDOR_ID = 0x0F0E;
constexpr quint16 LENS_PRODUCT_ID = 2;

} // namespace

SimulatedLink::SimulatedLink()
{
    if (!simulator.start())
        qFatal("no pseudo-terminal for the simulated lens");
    followLens();
}

SimulatedLink::~SimulatedLink()
{
    LensClient::closePort();
    usePaths({}); // the list must not look at a lens that is gone
}

void SimulatedLink::usePaths(const QStringList &paths)
{
    LensLink::setUsbSerialPortList(UsbSerialPortList(std::nullopt, paths, {}));
}

void SimulatedLink::followLens()
{
    // Looked up at every search, as the system lists its USB devices: the lens's path after a
    // restart, and nothing while it is away. A path it left may meanwhile name another process's
    // pty, which must never be opened.
    const LensSimulator *lens = &simulator;
    LensLink::setUsbSerialPortList(UsbSerialPortList(LENS_VENDOR_ID, {}, [lens] {
        const QString path = lens->devicePath();
        if (path.isEmpty())
            return QList<SerialPortDescription>();
        return QList<SerialPortDescription>{{path, LENS_VENDOR_ID, LENS_PRODUCT_ID}};
    }));
}

void SimulatedLink::waitForLinkThread()
{
    // Queued behind the running handler, so it runs only when that one has returned.
    QMetaObject::invokeMethod(&LensLink::usbSerialInterface(), [] {}, Qt::BlockingQueuedConnection);
}
