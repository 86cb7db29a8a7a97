#pragma once

#include "UpdateState.h"

// What the firmware update model needs of the application model that owns it: the progress and
// the state that the download views show. Called on the GUI thread only.
class FirmwareUpdateOwner
{
public:
    virtual void setDownloadProgress(float progress) = 0;
    virtual UpdateStates::UpdateState downloadState() const = 0;
    virtual void setDownloadState(UpdateStates::UpdateState state) = 0;

protected:
    ~FirmwareUpdateOwner() = default;
};
