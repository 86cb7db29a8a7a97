#include "LensPresence.h"

#include <utility>

void LensPresence::nextConnection()
{
    ++number;
    away = false;
    waiting = nullptr;
}

void LensPresence::lensRemoved()
{
    ++removalCount;
    away = true;
}

void LensPresence::lensBack()
{
    away = false;
    // Taken first: the work may have to wait again, should the lens go away at once.
    if (const std::function<void()> work = std::exchange(waiting, nullptr))
        work();
}

void LensPresence::whenThere(Connection connection, std::function<void()> work)
{
    if (!isCurrent(connection))
        return;
    if (away)
        waiting = std::move(work);
    else
        work();
}
