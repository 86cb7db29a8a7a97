#pragma once

class BasicInfoViewModel;
class MessageViewModel;

// What the lens-setting model needs of the application model that owns it.
class LensSettingOwner
{
public:
    // The connected lens's basic information: its ranges, AF-limit table and longest focus time.
    virtual const BasicInfoViewModel &basicInfo() const = 0;
    // Set while a setting write is outstanding or its error is shown.
    virtual bool lock() const = 0;
    virtual void setLock(bool on) = 0;
    // Where a failed write is reported.
    virtual MessageViewModel *message() const = 0;

protected:
    ~LensSettingOwner() = default;
};
