#pragma once

#include "MountType.h"

#include <QObject>
#include <QString>
#include <QStringList>

class BasicInfoViewModel;

// The texts of the button functions: the label of each function code, its help text and the rows
// of its tooltip, chosen by the code, the camera mount and what the connected lens supports.
// Every operation takes a function code (a ButtonFunc value or any other integer).
class ButtonItemModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(MountTypes::MountType mountType READ mountType WRITE setMountType
                   NOTIFY mountTypeChanged)
    Q_PROPERTY(QStringList function_labels READ function_labels CONSTANT)

public:
    // The labels are looked up once, here; the support questions go to `basicInfo`.
    explicit ButtonItemModel(const BasicInfoViewModel &basicInfo, QObject *parent = nullptr);

    MountTypes::MountType mountType() const { return m_mountType; }
    void setMountType(MountTypes::MountType mount);
    // One label per code 0 to 23; empty for a code the utility does not offer.
    QStringList function_labels() const { return m_function_labels; }

    // The label, with the button's name on the camera body where a Nikon Z lens has two
    // focus-hold buttons.
    Q_INVOKABLE QString functionLabel(int code) const;
    Q_INVOKABLE QString explanation(int code) const;
    Q_INVOKABLE QString explanationDescription(int code) const;
    // The tooltip's rows, each empty when the lens lacks the operation it names.
    Q_INVOKABLE QString clickLabel(int code) const;
    Q_INVOKABLE QString clickDescription(int code) const;
    Q_INVOKABLE QString longClickLabel(int code) const;
    Q_INVOKABLE QString longClickDescription(int code) const;
    Q_INVOKABLE QString afLimitClickLabel(int code) const;
    Q_INVOKABLE QString afLimitClickDescription(int code) const;
    Q_INVOKABLE QString afLimitLongClickLabel(int code) const;
    Q_INVOKABLE QString afLimitLongClickDescription(int code) const;
    // Whether the function has a label and the lens supports it.
    Q_INVOKABLE bool isFunctionAvailable(int code) const;

signals:
    void mountTypeChanged();

private:
    QString focusHoldExplanation() const;

    const BasicInfoViewModel &basicInfo;
    MountTypes::MountType m_mountType = MountTypes::MountType::SonyE;
    QStringList m_function_labels;
};
