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
    // Returns once the link thread has finished the handler it is running. A handler goes on after
    // the completion or callback it calls (the time-out prints its line afterwards): what it does
    // then has happened once this returns. Not for the link thread itself.
    static void waitForLinkThread();

private:
    LensSimulator simulator;
};
