#pragma once

#include <QObject>

// Where a lens firmware update stands, as the download views show it.
namespace UpdateStates {
Q_NAMESPACE

enum class UpdateState {
    Idle = 0,         // no update
    Start = 1,        // an update runs
    Complete = 2,     // every image was sent and acknowledged
    Cancel = 3,       // nothing enters it
    Error = 4,        // the file was refused or a transfer failed
    NetworkError = 5, // the download got no response
};
Q_ENUM_NS(UpdateState)

} // namespace UpdateStates
