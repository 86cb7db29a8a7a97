#include "DeviceLink.h"

#include <QFile>
#include <QFileInfo>

#include <climits>
#include <unistd.h>

namespace {

// The link's own text (QFileInfo would make it absolute); empty for anything but a link.
QString linkText(const QString &path)
{
    char text[PATH_MAX];
    const ssize_t length = ::readlink(QFile::encodeName(path).constData(), text, sizeof text);
    return length > 0 ? QFile::decodeName(QByteArray(text, int(length))) : QString();
}

} // namespace

DeviceLink::DeviceLink(const QString &path)
    : path(path)
{
}

DeviceLink::~DeviceLink()
{
    removeOurs();
}

QString DeviceLink::refusal() const
{
    if (isFree())
        return QString();
    return path + QStringLiteral(" exists, and only a link to nothing is replaced: remove it, or name another path");
}

QString DeviceLink::pointAt(const QString &newDevice)
{
    if (isOurs() && device == newDevice)
        return QString();
    if (isOurs()) {
        removeOurs();
    } else if (isFree()) {
        QFile::remove(path); // a link to nothing, or nothing
    } else {
        device.clear();
        return path + QStringLiteral(" is no longer the link to the device; left as it is");
    }
    if (QFile target(newDevice); !target.link(path))
        return QStringLiteral("cannot make the link ") + path + QStringLiteral(" (") + target.errorString() + u')';
    device = newDevice;
    return QString();
}

bool DeviceLink::isFree() const
{
    // Follows a link: one to nothing does not exist.
    return !QFileInfo::exists(path);
}

bool DeviceLink::isOurs() const
{
    return !device.isEmpty() && QFileInfo(path).isSymLink() && linkText(path) == device;
}

void DeviceLink::removeOurs()
{
    if (isOurs())
        QFile::remove(path);
    device.clear();
}
