#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class BasicInfoViewModel;

// The texts of the focus-ring settings (direction and response): their names, help texts and the
// options their popups offer, chosen by the camera mount and what the connected lens supports.
// Every operation takes a RingFunc value; any other integer gives an empty text.
class RingItemModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList function_labels READ function_labels CONSTANT)

public:
    // The labels are looked up once, here; the mount and the support questions go to
    // `basicInfo` whenever asked.
    explicit RingItemModel(const BasicInfoViewModel &basicInfo, QObject *parent = nullptr);

    // The names of the direction and the response setting.
    QStringList function_labels() const { return m_function_labels; }

    Q_INVOKABLE QString explanation(int ringFunc) const;
    // The two options and what each does; the third description only a Nikon Z lens has.
    Q_INVOKABLE QString label1(int ringFunc) const;
    Q_INVOKABLE QString label2(int ringFunc) const;
    Q_INVOKABLE QString description1(int ringFunc) const;
    Q_INVOKABLE QString description2(int ringFunc) const;
    Q_INVOKABLE QString description3(int ringFunc) const;
    // Whether the lens lets the setting be changed.
    Q_INVOKABLE bool isFunctionAvailable(int ringFunc) const;

private:
    bool isNikonZ() const;

    const BasicInfoViewModel &basicInfo;
    QStringList m_function_labels;
};
