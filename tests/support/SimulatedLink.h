#pragma once

#include "LensSimulator.h"

#include <QString>

// A simulated lens over a real pty that the link's port list names as its only device.
class SimulatedLink
{
public:
    SimulatedLink();
    ~SimulatedLink();

    LensSimulator &lens() { return simulator; }
    QString devicePath() const { return simulator.devicePath(); }
    // Makes the link's device list exactly `paths`.
    static void usePaths(const QStringList &paths);
    // Makes the lens's current path the only device again (the list also follows the lens by
    // itself whenever its path changes).
    void followLens();

private:
    LensSimulator simulator;
};
