#pragma once

#include <QObject>
#include <QQmlEngine>

class AppViewModel;

// The focus time of one switch position as three digits (tens of seconds, seconds, tenths) with
// an up and a down step each. A step changes its digit alone, never carrying into the next, and
// writes the whole time, also when the digit is already at its end. The tens digit shows only on
// a lens whose longest focus time reaches ten seconds, and goes no higher than that time allows.
class FocusTimeEdit : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int sw_id READ sw_id WRITE setSw_id NOTIFY sw_idChanged)
    Q_PROPERTY(int tens READ tens NOTIFY changed)
    Q_PROPERTY(int units READ units NOTIFY changed)
    Q_PROPERTY(int tenths READ tenths NOTIFY changed)
    Q_PROPERTY(bool tensShown READ tensShown NOTIFY changed)

public:
    enum class Digit { Tens, Units, Tenths };
    Q_ENUM(Digit)

    static constexpr int HIGHEST_DIGIT = 9;

    explicit FocusTimeEdit(QObject *parent = nullptr);

    // The seconds and tenths steps.
    static int raised(int digit);
    static int lowered(int digit);

    int sw_id() const { return position; }
    void setSw_id(int swId);
    int tens() const { return state.tens; }
    int units() const { return state.units; }
    int tenths() const { return state.tenths; }
    bool tensShown() const { return state.tensShown; }

    Q_INVOKABLE void raise(FocusTimeEdit::Digit digit);
    Q_INVOKABLE void lower(FocusTimeEdit::Digit digit);

signals:
    void sw_idChanged();
    void changed();

private:
    struct State
    {
        int tens = 0;
        int units = 0;
        int tenths = 0;
        bool tensShown = false;
        bool operator==(const State &) const = default;
    };

    // Puts `value` into the digit's array and writes the position's time.
    void write(Digit digit, int value);
    void refresh();

    AppViewModel &app;
    int position = 0;
    State state;
};
