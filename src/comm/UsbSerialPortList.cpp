/*
 * Builds the list of device paths to try for the lens. The system's ports are first copied into
 * plain descriptions, then compared with the accepted vendor and product pairs. The listing comes
 * from a replaceable source that findPorts() asks anew on each call.
 */
#include "UsbSerialPortList.h"

#include "Configuration.h"

#include <QSerialPortInfo>

UsbSerialPortList::UsbSerialPortList(std::optional<quint16> makerVendorId, QStringList extras,
                                     PortSource portSource)
    : extraPaths(std::move(extras))
    , source(std::move(portSource))
{
    // Without a vendor ID both lists stay empty, so no system port matches and the extra paths
    // alone remain. With vendor V the pairs are (V, 2) and (V, 5); both lists must keep equal
    // length, as accepts() walks them by one index.
    if (makerVendorId) {
        usbVendor = {*makerVendorId, *makerVendorId};
        usbProduct = {2, 5};
    }
}

UsbSerialPortList UsbSerialPortList::fromConfiguration()
{
    return UsbSerialPortList(Configuration::usbVendorId(), Configuration::extraDevicePaths(), &systemPorts);
}

QList<SerialPortDescription> UsbSerialPortList::systemPorts()
{
    QList<SerialPortDescription> ports;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        SerialPortDescription port{info.systemLocation(), std::nullopt, std::nullopt};
        // Both IDs are filled in or neither is.
        if (info.hasVendorIdentifier() && info.hasProductIdentifier()) {
            port.vendorId = info.vendorIdentifier();
            port.productId = info.productIdentifier();
        }
        ports.append(port);
    }
    return ports;
}

bool UsbSerialPortList::accepts(const SerialPortDescription &port) const
{
    if (!port.vendorId || !port.productId)
        return false;
    for (qsizetype i = 0; i < usbVendor.size(); ++i)
        if (usbVendor[i] == *port.vendorId && usbProduct[i] == *port.productId)
            return true;
    return false;
}

QStringList UsbSerialPortList::findPorts() const
{
    QStringList paths = extraPaths;
    if (source)
        for (const SerialPortDescription &port : source())
            if (accepts(port))
                paths.append(port.path);
    return paths;
}
