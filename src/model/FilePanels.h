#pragma once

#include <QString>
#include <functional>

// The open and save panels of the settings file, restricted to the file extension "vdat". The
// window backs them with the platform's file dialogs; tests answer them with paths of their own.
// Each calls `chosen` once on the GUI thread, with an empty path when the user cancelled.
class FilePanels
{
public:
    using Chosen = std::function<void(const QString &path)>;

    virtual void chooseFileToSave(const QString &proposedName, Chosen chosen) = 0;
    virtual void chooseFileToOpen(Chosen chosen) = 0;

protected:
    ~FilePanels() = default;
};
