/*
 * Builds a new file dialog for each request and returns at once; the answer comes later through
 * the caller's callback. Both choosers set only their mode and starting folder, then pass the
 * dialog to one shared helper that adds the filter, opens it and reports the result. A cancelled
 * dialog answers with an empty path.
 */
#include "FileDialogPanels.h"

#include "LocalizedText.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

QString nameFilter()
{
    return LocalizedText::text(QStringLiteral("FilePanel_SettingsFiles"))
           + QStringLiteral(" (*.%1)").arg(QLatin1String(FileDialogPanels::SUFFIX));
}

// Opens `dialog` without blocking and hands over its one answer: the chosen path, or an empty one.
void ask(QFileDialog *dialog, FilePanels::Chosen chosen, bool saving)
{
    // The dialog has no parent, so closing it is what frees it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setNameFilter(nameFilter());
    dialog->setDefaultSuffix(QLatin1String(FileDialogPanels::SUFFIX));
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, chosen = std::move(chosen), saving](int result) {
        const QStringList files = dialog->selectedFiles();
        // The result is checked first because a cancelled dialog can still have a file selected.
        QString path = result == QDialog::Accepted && !files.isEmpty() ? files.first() : QString();
        chosen(saving ? FileDialogPanels::withSuffix(path) : path);
    });
    dialog->open();
}

} // namespace

void FileDialogPanels::chooseFileToSave(const QString &proposedName, Chosen chosen)
{
    auto *dialog = new QFileDialog;
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDirectory(QDir::homePath());
    dialog->selectFile(withSuffix(proposedName));
    ask(dialog, std::move(chosen), true);
}

void FileDialogPanels::chooseFileToOpen(Chosen chosen)
{
    auto *dialog = new QFileDialog;
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setDirectory(QDir::homePath());
    ask(dialog, std::move(chosen), false);
}

QString FileDialogPanels::withSuffix(const QString &path)
{
    // Case is ignored: "a.VDAT" stays as it is, while "a.bak" becomes "a.bak.vdat".
    if (path.isEmpty() || QFileInfo(path).suffix().compare(QLatin1String(SUFFIX), Qt::CaseInsensitive) == 0)
        return path;
    return path + QLatin1Char('.') + QLatin1String(SUFFIX);
}
