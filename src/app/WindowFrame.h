#pragma once

#include <QRect>
#include <QSize>

class QWindow;

// The main window's frame, kept in the settings under "Main Window" from one run to the next.
// A first launch, or a frame that no longer fits any screen, gets the default size centred on
// the primary screen.
class WindowFrame
{
public:
    WindowFrame() = delete;

    static constexpr const char *SETTINGS_GROUP = "Main Window";

    static void restore(QWindow &window, QSize defaultSize);
    static void save(const QWindow &window);

    // The stored frame when it lies within a screen's available area.
    static bool fitsAScreen(const QRect &frame);
};
