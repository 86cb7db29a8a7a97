#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class BasicInfoViewModel;

// The texts of the AF fine adjustment: its name and its help text, which carries the camera
// maker's note for the connected lens's mount.
class AdjustItemModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList function_labels READ function_labels CONSTANT)

public:
    // The label is looked up once, here; the mount is read from `basicInfo` whenever asked.
    explicit AdjustItemModel(const BasicInfoViewModel &basicInfo, QObject *parent = nullptr);

    // The name of the AF fine adjustment.
    QStringList function_labels() const { return m_function_labels; }

    // The camera maker's note for the mount, followed by an empty line; empty without a note.
    Q_INVOKABLE QString cameraNote() const;
    // The help text of an AdjustFunc value; empty for any other integer.
    Q_INVOKABLE QString explanation(int adjustFunc) const;

private:
    const BasicInfoViewModel &basicInfo;
    QStringList m_function_labels;
};
