#pragma once

#include <QTemporaryDir>

// A settings store of this process's own, empty, in a temporary folder, for as long as it lives:
// test processes that run side by side never read or clear each other's settings. Make it before
// the first QSettings is used.
class IsolatedSettings
{
public:
    IsolatedSettings();

private:
    QTemporaryDir folder;
};
