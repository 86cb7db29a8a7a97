/*
 * Keeps one rectangle in the settings and checks it against the screens present at start before
 * using it again. Saving and restoring both use the window's geometry without its decorations, so
 * the position does not drift between runs.
 */
#include "WindowFrame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWindow>

namespace {

const QString FRAME_KEY = QStringLiteral("frame");

} // namespace

void WindowFrame::restore(QWindow &window, QSize defaultSize)
{
    QSettings settings;
    settings.beginGroup(QLatin1String(SETTINGS_GROUP));
    const QRect stored = settings.value(FRAME_KEY).toRect();
    // A missing entry reads as a null rectangle, which is not valid, so a first launch falls
    // through to the default.
    if (stored.isValid() && fitsAScreen(stored)) {
        window.setGeometry(stored);
        return;
    }
    QRect frame(QPoint(0, 0), defaultSize);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        frame.moveCenter(screen->availableGeometry().center());
    window.setGeometry(frame);
}

void WindowFrame::save(const QWindow &window)
{
    QSettings settings;
    settings.beginGroup(QLatin1String(SETTINGS_GROUP));
    settings.setValue(FRAME_KEY, window.geometry());
}

bool WindowFrame::fitsAScreen(const QRect &frame)
{
    const auto screens = QGuiApplication::screens();
    // One screen must hold the whole frame; one that spans two screens is refused.
    return std::any_of(screens.cbegin(), screens.cend(),
                       [&](const QScreen *screen) { return screen->availableGeometry().contains(frame); });
}
