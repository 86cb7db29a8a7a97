#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QStringList>

class AppViewModel;

// One AF-limit preset (0 to 5) as a near and a far end chosen from the lens's AF-limit table:
// the names each picker offers, which of them the preset holds, and the choices. A choice keeps
// the near end below the far end and writes the pair at once; a lens that fixes the far end at
// infinity offers only the near end.
class AFLimitEdit : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int aflim_id READ aflim_id WRITE setAflim_id NOTIFY aflim_idChanged)
    Q_PROPERTY(QStringList nearChoices READ nearChoices NOTIFY changed)
    Q_PROPERTY(QStringList farChoices READ farChoices NOTIFY changed)
    // The index among the choices of the end the preset holds; -1 when it is none of them.
    Q_PROPERTY(int nearChoice READ nearChoice NOTIFY changed)
    Q_PROPERTY(int farChoice READ farChoice NOTIFY changed)
    Q_PROPERTY(bool farFixed READ farFixed NOTIFY changed)

public:
    // A preset's ends, as indices into the lens's AF-limit table.
    struct Ends
    {
        int nearIndex = 0;
        int farIndex = 0;
        bool operator==(const Ends &) const = default;
    };

    explicit AFLimitEdit(QObject *parent = nullptr);

    // The order rules, after the near or the far end was chosen; `entries` is the table's size.
    static void pushFarAbove(Ends &ends, int entries);
    static void pushNearBelow(Ends &ends);

    int aflim_id() const { return preset; }
    void setAflim_id(int aflimId);
    QStringList nearChoices() const { return state.nearChoices; }
    QStringList farChoices() const { return state.farChoices; }
    int nearChoice() const { return state.nearChoice; }
    int farChoice() const { return state.farChoice; }
    bool farFixed() const { return state.farFixed; }

    // The user chose the entry at `choice` of a picker.
    Q_INVOKABLE void chooseNear(int choice);
    Q_INVOKABLE void chooseFar(int choice);

signals:
    void aflim_idChanged();
    void changed();

private:
    struct State
    {
        QStringList nearChoices;
        QStringList farChoices;
        int nearChoice = -1;
        int farChoice = -1;
        bool farFixed = false;
        bool operator==(const State &) const = default;
    };

    Ends ends() const;
    // After the chosen end is stored: the order rule, then the write of the pair, with the ends
    // from before the choice for a refusal to put back.
    void selectNear(int oldNear);
    void selectFar(int oldFar);
    void store(const Ends &now);
    void refresh();

    AppViewModel &app;
    int preset = 0;
    State state;
};
