#pragma once

// One step of a firmware transfer: a data block (any control byte ends the wait), or an EOT that
// waits for NAK (the first) or for ACK (the second).
enum class FrmupSendReceiveMode { firmup = 0, eot1 = 1, eot2 = 2 };
