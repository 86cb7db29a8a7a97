#pragma once

#include "LensSimulator.h"

#include <QString>

// A simulated lens over a real pty that the link's port list names as its only device, while the
// lens has one.
class SimulatedLink
{
public:
    SimulatedLink();
    ~SimulatedLink();

    LensSimulator &lens() { return simulator; }
    QString devicePath() const { return simulator.devicePath(); }
    // Makes the link's device list exactly `paths`.
    static void usePaths(const QStringList &paths);
    // Makes the link's device list follow the lens again (after usePaths): its current path, or
    // nothing while it is away.
    void followLens();

private:
    LensSimulator simulator;
};
