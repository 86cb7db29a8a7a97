#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

class AppViewModel;

// The second page of the button-function editor: which section follows the chosen function
// (the page keeps it while the user switches among the family's variants), and the picture of the
// position being edited, which alone tells the two positions of a two-position switch apart.
class ButtonFunctionPage : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(Section section READ section NOTIFY changed)
    Q_PROPERTY(QString headerIcon READ headerIcon NOTIFY changed)

public:
    enum class Section {
        // An empty space instead.
        None,
        AfMfOperation,
        RingOperation,
        FocusHold,
        FocusTime,
        // The AF-limit range above the AF-limit operation.
        AFLimit,
    };
    Q_ENUM(Section)

    explicit ButtonFunctionPage(QObject *parent = nullptr);

    // `lFn2Supported`: the lens has the second focus-hold button.
    static Section sectionFor(int chosen, bool lFn2Supported);
    // Empty where a position has no picture.
    static QString headerIconFor(int swId, int switchPositions);
    // The AF-limit preset of a switch position (0 to 3); -1 for any other.
    Q_INVOKABLE static int afLimitPreset(int swId);
    // A section's option chosen: the position gets the option's code. The code it already holds
    // is not assigned again, which would write the custom button's entry instead (an unchanged
    // array writes its first entry).
    Q_INVOKABLE void chooseVariant(int swId, int code) const;

    Section section() const { return state.section; }
    QString headerIcon() const { return state.headerIcon; }

signals:
    void changed();

private:
    struct State
    {
        Section section = Section::None;
        QString headerIcon;
        bool operator==(const State &) const = default;
    };

    void refresh();

    AppViewModel &app;
    State state;
};
