#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// One serial device of the system as the port source reports it.
struct SerialPortDescription
{
    QString path;
    std::optional<quint16> vendorId;
    std::optional<quint16> productId;
};

// The lens's USB serial devices: the system's serial ports whose USB vendor and product IDs form
// an accepted pair, after any extra device paths of the configuration.
class UsbSerialPortList
{
public:
    using PortSource = std::function<QList<SerialPortDescription>()>;

    UsbSerialPortList(std::optional<quint16> makerVendorId, QStringList extraPaths, PortSource source);
    // From the configuration, over the system's serial ports.
    static UsbSerialPortList fromConfiguration();
    static QList<SerialPortDescription> systemPorts();

    // The extra paths, then the accepted devices' paths in the order the system lists them.
    QStringList findPorts() const;

    // Accepted pairs, by index: the maker's vendor ID with product 2 or 5.
    QList<int> usbVendor;
    QList<int> usbProduct;

private:
    bool accepts(const SerialPortDescription &port) const;

    QStringList extraPaths;
    PortSource source;
};
