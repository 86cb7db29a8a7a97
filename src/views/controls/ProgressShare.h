#pragma once

#include <QQmlEngine>
#include <QQuickItem>

// What screen readers read of a progress bar: the share done, from 0 to 100 percent, which they
// follow as it changes. Qt Quick 6.4 gives its own items of that role no value (`ProgressAccessible`).
class ProgressShare : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int percent READ percent WRITE setPercent NOTIFY percentChanged)

public:
    explicit ProgressShare(QQuickItem *parent = nullptr);

    int percent() const { return share; }
    void setPercent(int percent);

signals:
    void percentChanged();

private:
    int share = 0;
};
