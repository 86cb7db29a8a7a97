#pragma once

#include "MenuId.h"

#include <QObject>
#include <QQmlEngine>

class AppViewModel;

// Which callouts the lens picture draws for the connected lens, and the page each opens: the
// switch callout for a lens with custom-switch positions, the button callout for one with custom
// buttons; the button's settings share the switch's page where the lens has both.
class HomeImageCallouts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool switchCallout READ switchCallout NOTIFY changed)
    Q_PROPERTY(bool buttonCallout READ buttonCallout NOTIFY changed)
    Q_PROPERTY(MenuIds::MenuId switchPage READ switchPage CONSTANT)
    Q_PROPERTY(MenuIds::MenuId buttonPage READ buttonPage NOTIFY changed)
    Q_PROPERTY(MenuIds::MenuId ringPage READ ringPage CONSTANT)

public:
    explicit HomeImageCallouts(QObject *parent = nullptr);

    bool switchCallout() const;
    bool buttonCallout() const;
    MenuIds::MenuId switchPage() const { return MenuIds::MenuId::CSW_CBT_SETTING; }
    MenuIds::MenuId buttonPage() const;
    MenuIds::MenuId ringPage() const { return MenuIds::MenuId::RING_SETTING; }

signals:
    void changed();

private:
    AppViewModel &vm;
};
