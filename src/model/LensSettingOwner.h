#pragma once

#include "LensPresence.h"

class BasicInfoViewModel;
class MessageViewModel;
class QByteArray;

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
    // The settings image could not be read back after a write without an answer: the connection
    // ends as after a failed read while connecting (the read error shown, the port closed, OK back
    // to the connection page, which releases the lock). `replyData` is the failing read's reply.
    virtual void endConnectionAfterReadError(const QByteArray &replyData) = 0;
    // The connection under way, and whether its lens is there to be read.
    virtual LensPresence &lensPresence() = 0;

protected:
    ~LensSettingOwner() = default;
};
