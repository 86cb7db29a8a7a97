#pragma once

#include <QObject>

// The state of the link to a lens, ordered by value.
namespace ConnectStates {
Q_NAMESPACE

enum class ConnectState {
    NOT_CONNECT = 0,
    CONNECTING = 1,
    CONNECT_COMPLETE = 2,
};
Q_ENUM_NS(ConnectState)

// The procedure chosen on the connection screen.
enum class ConnectMode {
    customize = 0,      // the two customizing procedures
    firmwareUpdate = 1, // after reading, the firmware page opens
};
Q_ENUM_NS(ConnectMode)

} // namespace ConnectStates
