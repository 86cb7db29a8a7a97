#pragma once

#include <QString>

// Small lookups that go with the content server: the help page of each button function, the
// personal-information page, and the names of the connected lens from which the firmware page
// builds its release-notes link. Used on the GUI thread.
class ServerModel
{
public:
    ServerModel() = delete;

    // The help page of a button-function code; empty for a code without one.
    static QString helpURL(int functionCode);
    // Looked up once, on first use, and kept.
    static QString personalInformationURL();

    // Set whenever a lens's basic information is decoded; empty until then.
    static QString currentModelName();
    static void setCurrentModelName(const QString &modelName);
    // "SO", "CA", "NI" or "FU".
    static QString currentMountCode();
    static void setCurrentMountCode(const QString &mountCode);
};
