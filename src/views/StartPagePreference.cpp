#include "StartPagePreference.h"

#include <QSettings>

StartPagePreference::StartPagePreference(QObject *parent)
    : QObject(parent)
{
}

bool StartPagePreference::isStartPageWanted() const
{
    // A store that cannot be read shows the page: the user can always still start.
    return !QSettings().value(QLatin1String(KEY), false).toBool();
}

void StartPagePreference::close(bool dontShowNext) const
{
    if (!dontShowNext)
        return;
    QSettings settings;
    settings.setValue(QLatin1String(KEY), true);
    settings.sync();
}
