#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

class AppViewModel;

// The help of a function-description entry, in the message panel: a button function's tooltip
// comes from the button item model; a focus-ring setting's shows its two options with what each
// does; the AF fine adjustment's its explanation with the camera maker's note.
class FunctionHelp : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit FunctionHelp(QObject *parent = nullptr);

    // Every entry has help but the unused button function.
    Q_INVOKABLE static bool hasTooltip(int type, int id);
    // `type` is a FunctionType, `id` the function within it; `title` the entry's label.
    Q_INVOKABLE void showTooltip(int type, int id, const QString &title) const;

private:
    void showRingTooltip(int ring, const QString &title) const;

    AppViewModel &app;
};
