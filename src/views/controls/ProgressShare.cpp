/*
 * Stores a percent and announces real changes only, through the signal first and then to screen
 * readers.
 */
#include "ProgressShare.h"

#include "ScreenReader.h"

ProgressShare::ProgressShare(QQuickItem *parent)
    : QQuickItem(parent)
{
}

void ProgressShare::setPercent(int percent)
{
    if (percent == share)
        return;
    share = percent;
    emit percentChanged();
    QAccessibleValueChangeEvent event(this, share);
    ScreenReader::tell(event);
}
