#pragma once

// What the program sets up before its window exists: its names and version (which the settings
// and the version check use) and the renderer; and it names a configuration value it cannot read.
class ApplicationSetup
{
public:
    ApplicationSetup() = delete;

    // Call right after the application object is made.
    static void prepare();
};
