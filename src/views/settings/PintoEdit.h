#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

class AppViewModel;

// The AF fine-adjustment slider's rules: its range, the lens's declared range limited to what the
// one signed byte in the lens can hold, and its edits. One edit is a press, the moves that follow
// and the release; nothing is written while it lasts, and the release writes the value the slider
// ends on, once, also when it did not move. A key press is an edit of its own.
class PintoEdit : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int lowerBound READ lowerBound NOTIFY changed)
    Q_PROPERTY(int upperBound READ upperBound NOTIFY changed)
    Q_PROPERTY(QString valueText READ valueText NOTIFY changed)

public:
    static constexpr int STORED_MIN = -128;
    static constexpr int STORED_MAX = 127;

    explicit PintoEdit(QObject *parent = nullptr);

    int lowerBound() const { return state.lowerBound; }
    int upperBound() const { return state.upperBound; }
    // The whole part of the value, as the popup shows it.
    QString valueText() const { return state.valueText; }

    // The slider pressed: an edit begins.
    Q_INVOKABLE void begin();
    // The slider moved to `value` during an edit: the model follows, the lens does not yet.
    Q_INVOKABLE void moveTo(double value);
    // The slider released: the value it ends on is written.
    Q_INVOKABLE void end();
    // The slider moved to `value` by a key: an edit of its own, written at once.
    Q_INVOKABLE void step(double value);

signals:
    void changed();

private:
    struct State
    {
        int lowerBound = 0;
        int upperBound = 0;
        QString valueText;
        bool operator==(const State &) const = default;
    };

    void refresh();

    AppViewModel &app;
    State state;
};
