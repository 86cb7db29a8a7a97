#pragma once

#include <QList>
#include <QObject>
#include <QQmlEngine>

class AppViewModel;

// The sections of the function-description page and their entries, as far as the connected lens
// has them: the button functions (on a lens with a custom switch or button), the focus-ring
// settings (on a lens with any focus-ring item) and the AF fine adjustment (where it is visible).
// Each entry list holds the ids of its function type, in the order the page lists them.
class FunctionDescriptionSections : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool customShown READ customShown NOTIFY changed)
    Q_PROPERTY(bool ringShown READ ringShown NOTIFY changed)
    Q_PROPERTY(bool adjustShown READ adjustShown NOTIFY changed)
    Q_PROPERTY(QList<int> customEntries READ customEntries NOTIFY changed)
    Q_PROPERTY(QList<int> ringEntries READ ringEntries NOTIFY changed)
    Q_PROPERTY(QList<int> adjustEntries READ adjustEntries NOTIFY changed)

public:
    explicit FunctionDescriptionSections(QObject *parent = nullptr);

    bool customShown() const { return sections.customShown; }
    bool ringShown() const { return sections.ringShown; }
    bool adjustShown() const { return sections.adjustShown; }
    // ButtonFunc codes.
    QList<int> customEntries() const { return sections.customEntries; }
    // RingFunc values.
    QList<int> ringEntries() const { return sections.ringEntries; }
    // AdjustFunc values.
    QList<int> adjustEntries() const { return sections.adjustEntries; }

signals:
    void changed();

private:
    struct Sections
    {
        bool customShown = false;
        bool ringShown = false;
        bool adjustShown = false;
        QList<int> customEntries;
        QList<int> ringEntries;
        QList<int> adjustEntries;
        bool operator==(const Sections &) const = default;
    };

    void refresh();

    const AppViewModel &app;
    Sections sections;
};
