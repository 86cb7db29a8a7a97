/*
 * Keeps this event filter on one window at a time.
 */
#include "WindowInputFilter.h"

void WindowInputFilter::setWindow(QQuickWindow *window)
{
    if (window == watched)
        return;
    // Also null once the old window is destroyed, as QPointer clears itself.
    if (watched)
        watched->removeEventFilter(this);
    watched = window;
    forgetWindow();
    if (watched)
        watched->installEventFilter(this);
    emit windowChanged();
}
