#pragma once

// How a firmware update was started: by the user (NORMAL) or because the lens asked for it when
// it connected (SAFEMODE). MAIN and ZS are values the lens's protocol knows; nothing starts them.
enum class UpdateMode { NORMAL = 0, SAFEMODE = 1, MAIN = 2, ZS = 3 };
