#pragma once

#include "FilePanels.h"

#include <QString>

// The settings file's open and save panels as the platform's file dialogs, restricted to the
// settings file's extension; both open in the user's home folder.
class FileDialogPanels : public FilePanels
{
public:
    static constexpr const char *SUFFIX = "vdat";

    void chooseFileToSave(const QString &proposedName, Chosen chosen) override;
    void chooseFileToOpen(Chosen chosen) override;

    // `path` with the extension added when the user left it out; empty stays empty.
    static QString withSuffix(const QString &path);
};
