#pragma once

#include <QList>
#include <QObject>
#include <QQmlEngine>

class AppViewModel;

// The ring angle selector's rules: one button per angle index (0 = 90, 1 = 180, 2 = 270,
// 3 = 360 degrees) that the connected lens allows, the current index, and the two steps. Every
// click is one edit, written to the lens at once; a step at an end of the allowed range does
// nothing. The angle only matters for a linear ring response: the selector is enabled only then.
class RingAngleSelection : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<bool> selectable READ selectable NOTIFY changed)
    Q_PROPERTY(int current READ current NOTIFY changed)
    Q_PROPERTY(bool enabled READ enabled NOTIFY changed)

public:
    // The angles that have a button.
    static constexpr int ANGLE_COUNT = 4;

    explicit RingAngleSelection(QObject *parent = nullptr);

    // Whether index 0 to 3 has a button.
    QList<bool> selectable() const { return state.selectable; }
    // The integer part of the angle index the lens holds.
    int current() const { return state.current; }
    bool enabled() const { return state.enabled; }

    Q_INVOKABLE bool isAngleSelectable(int index) const;
    // Writes `index`, also when it is the current one.
    Q_INVOKABLE void setRingAngle(int index);
    Q_INVOKABLE void decrementAngle();
    Q_INVOKABLE void incrementAngle();

signals:
    void changed();

private:
    struct State
    {
        QList<bool> selectable;
        int current = 0;
        bool enabled = false;
        bool operator==(const State &) const = default;
    };

    // The allowed indices, as far as they have a button: a lens that declares more steps
    // cannot be moved to an angle no button names.
    int lowest() const;
    int highest() const;
    void refresh();

    AppViewModel &app;
    State state;
};
