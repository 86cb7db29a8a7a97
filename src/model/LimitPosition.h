#pragma once

#include <QObject>
#include <QString>

// One AF-limit distance the lens offers: its index in the lens's table and what the screens show.
struct LimitPosition
{
    Q_GADGET
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)

public:
    int id = 0;
    QString name;

    bool operator==(const LimitPosition &) const = default;
};
