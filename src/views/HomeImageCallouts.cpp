/*
 * Nothing is cached: each getter reads the basic-info model's counts when called, so forwarding
 * both count signals to changed is what makes bindings read again.
 */
#include "HomeImageCallouts.h"

#include "AppViewModel.h"

HomeImageCallouts::HomeImageCallouts(QObject *parent)
    : QObject(parent)
    , vm(AppViewModel::shared())
{
    connect(vm.basic_info(), &BasicInfoViewModel::customSwitchStateCountChanged, this, &HomeImageCallouts::changed);
    connect(vm.basic_info(), &BasicInfoViewModel::customButtonCountChanged, this, &HomeImageCallouts::changed);
}

bool HomeImageCallouts::switchCallout() const
{
    return vm.basic_info()->customSwitchStateCount() != 0;
}

bool HomeImageCallouts::buttonCallout() const
{
    return vm.basic_info()->customButtonCount() != 0;
}

MenuIds::MenuId HomeImageCallouts::buttonPage() const
{
    // Two switch states and one button give CSW_CBT_SETTING; none and one give CBT_SETTING.
    return switchCallout() ? MenuIds::MenuId::CSW_CBT_SETTING : MenuIds::MenuId::CBT_SETTING;
}
