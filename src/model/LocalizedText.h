#pragma once

#include <QString>

// Texts looked up by key ("Home_SettingInputEnd"); a key without a text shows the key itself.
class LocalizedText
{
public:
    LocalizedText() = delete;

    // Loads the English texts into the running application; true when they were found.
    static bool install();
    static QString text(const QString &key);
};
