#pragma once

#include <QObject>
#include <QQmlEngine>

class AppViewModel;

// What the ring direction and ring response popups offer the connected lens: the follow-the-camera
// box only on a Nikon Z lens, the direction options only while the direction is not left to the
// camera, the angle section only on a lens whose rotation angle can be set.
class RingPopupOptions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool followCameraShown READ followCameraShown NOTIFY changed)
    Q_PROPERTY(bool directionChoicesEnabled READ directionChoicesEnabled NOTIFY changed)
    Q_PROPERTY(bool angleSectionShown READ angleSectionShown NOTIFY changed)

public:
    explicit RingPopupOptions(QObject *parent = nullptr);

    bool followCameraShown() const { return options.followCameraShown; }
    bool directionChoicesEnabled() const { return options.directionChoicesEnabled; }
    bool angleSectionShown() const { return options.angleSectionShown; }

signals:
    void changed();

private:
    struct Options
    {
        bool followCameraShown = false;
        bool directionChoicesEnabled = true;
        bool angleSectionShown = false;
        bool operator==(const Options &) const = default;
    };

    void refresh();

    const AppViewModel &app;
    Options options;
};
