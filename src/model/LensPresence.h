#pragma once

#include <QtGlobal>
#include <functional>

// Whether the lens of the connection under way can be reached, for work that needs it. Each
// connection has a number of its own, so that work begun on one is never carried out on a later
// one. From the removal of the lens's device until the reconnection timer has its port open
// again, the lens is away: work waits meanwhile, and is dropped when the connection is left.
// GUI thread only.
class LensPresence
{
public:
    using Connection = quint64;

    Connection connection() const { return number; }
    bool isCurrent(Connection connection) const { return connection == number; }
    // Counts the removals of the lens's device: a request during which the count moved may have
    // failed only because the device went away.
    int removals() const { return removalCount; }

    // A connection begins or is left: waiting work is dropped, the lens counts as there, and what
    // follows has a new number.
    void nextConnection();
    // The lens's device went away.
    void lensRemoved();
    // The reconnection timer has the port open again: waiting work runs.
    void lensBack();
    // Runs `work` at once while the lens of `connection` is there, once it is back while it is
    // away, and never once `connection` has been left. Only the latest work waits.
    void whenThere(Connection connection, std::function<void()> work);

private:
    Connection number = 0;
    int removalCount = 0;
    bool away = false;
    std::function<void()> waiting;
};
