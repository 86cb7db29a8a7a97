#pragma once

#include <QString>

// A symbolic link to the simulated lens's device, at a path the user names. It takes the path only
// when nothing is there, or a link to nothing (left by an earlier run that was killed), and it
// replaces or removes only the link it made: a file or link of anyone else's is never touched.
class DeviceLink
{
public:
    explicit DeviceLink(const QString &path);
    ~DeviceLink();
    DeviceLink(const DeviceLink &) = delete;
    DeviceLink &operator=(const DeviceLink &) = delete;

    // Why the path cannot be taken; empty when it can.
    QString refusal() const;
    // Points the link at `device`: made anew, or moved from the device it pointed at before. An
    // error text when it could not be.
    QString pointAt(const QString &device);

private:
    bool isFree() const;
    bool isOurs() const;
    void removeOurs();

    const QString path;
    QString device; // what our link points at; empty while there is none
};
