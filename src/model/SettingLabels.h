#pragma once

#include <QString>

class BasicInfoViewModel;
class ButtonItemModel;
class LensSettingViewModel;

// The texts with which the home screen and the setting rows show the lens's current settings,
// composed from the settings, the lens's basic information and the button-function labels.
class SettingLabels
{
public:
    SettingLabels(const BasicInfoViewModel &basicInfo, const LensSettingViewModel &lensSetting,
                  const ButtonItemModel &buttonItem);

    // One end (0 near, 1 far) of AF-limit preset 0 to 5, as a distance of the lens's table; empty
    // for any other end or preset and while the table is empty.
    QString afLimitLabel(int preset, int end) const;
    // The function of switch position 0 to 3; in detail with its speed, time, range or operation.
    QString buttonFunctionLabel(int position, bool detailed) const;
    QString ringDirectionLabel() const;
    QString ringResponseLabel() const;
    // The rotation angle in degrees.
    QString ringAngleLabel() const;
    // The response, and for a linear one on a lens with a settable angle also the angle.
    QString ringResponseDetailLabel() const;
    QString pintoLabel() const;

private:
    // The two ends of the AF-limit range of switch position 0 to 3.
    QString afLimitRangeLabel(int position) const;
    QString functionDetail(int code, int position) const;

    const BasicInfoViewModel &basicInfo;
    const LensSettingViewModel &lensSetting;
    const ButtonItemModel &buttonItem;
};
