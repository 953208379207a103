/*
 * Shows the user a caution box when a file fails to be written or read, and works out from the
 * file system why a file cannot be written. Both public reports pick their headline and share one
 * helper for the beeps and layout.
 */
#include "common/Module1_WriteFailure.h"

#include "common/translation/Translation.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFileInfo>

namespace Module1 {

namespace {

void Dit_Echec(const QString& what, const QString& reason, const QString& afterwards)
{
    vk::ui().beep();
    vk::ui().beep();
    vk::MessageDialog message;
    message.Icon = vk::MessageIcon::Caution;
    message.Message = what;
    message.Explanation = reason + QStringLiteral("\n\n") + afterwards;
    vk::ui().showMessage(message);
}

} // namespace

void Dit_Echec_Ecriture(const QString& reason, const QString& afterwards)
{
    Dit_Echec(Translation::dc_ErrorWritingFile(), reason, afterwards);
}

void Dit_Echec_Lecture(const vk::FileRef& file, const QString& reason, const QString& afterwards)
{
    Dit_Echec(Translation::dc_CannotBeRead().arg(file.Name()), reason, afterwards);
}

QString Raison_Non_Inscriptible(const vk::FileRef& file)
{
    const QFileInfo info(file.NativePath());
    const QString folder = QDir::toNativeSeparators(info.path());
    // Tested before writability, since a missing folder also counts as not writable.
    if (!QFileInfo(info.path()).isDir())
        return Translation::dc_FolderDoesNotExist().arg(folder);
    if (!QFileInfo(info.path()).isWritable())
        return Translation::dc_FolderCannotBeWritten().arg(folder);
    // Reached by elimination, without testing the file itself, so the caller must already know it
    // cannot be written.
    return Translation::dc_FileIsReadOnly().arg(info.fileName());
}

} // namespace Module1
