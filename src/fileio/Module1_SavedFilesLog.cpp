/*
 * Keeps the day's log by reading the old file whole, moving the saved path to the top and writing
 * everything back through QSaveFile.
 */
#include "fileio/Module1_SavedFilesLog.h"

#include "common/translation/Translation.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"
#include "platform/files/FileRef.h"
#include "platform/files/UserFolders.h"
#include "platform/files/WholeFiles.h"
#include "platform/ui/Ui.h"

#include <QDate>
#include <QFile>
#include <QLocale>
#include <QSaveFile>

namespace Module1 {

QString Nom_Log_Saved_Files(const QString& shortDate)
{
    // A slash would act as a folder separator in the name: "3/7/25" becomes "3_7_25".
    return Translation::dc_Saved_Files() + QString(shortDate).replace(u'/', u'_');
}

void Update_Log_saved_Files(const QString& path)
{
    try {
        const vk::FileRef log = vk::userDataFolder().Child(
            Nom_Log_Saved_Files(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)));
        if (!log.IsWriteable()) {
            vk::ui().msgBox(QStringLiteral("log can not be written"), vk::MessageIcon::Caution);
            return;
        }
        const QString eol = QStringLiteral("\r\n");
        // The closing line end matters later: "a" and CR LF split into "a" and an empty item, so
        // adding "b" and joining gives both lines with their line ends.
        QString text = path + eol;
        if (log.Exists()) {
            QFile old(log.NativePath());
            if (!old.open(QIODevice::ReadOnly)) {
                vk::ui().msgBox(QStringLiteral("Error when writing log"), vk::MessageIcon::Caution);
                return;
            }
            QStringList lines = QString::fromUtf8(old.readAll()).split(eol);
            old.close();
            // Runs backwards so that a removal does not shift the items still to be checked.
            for (qsizetype i = lines.size() - 1; i >= 0; --i)
                if (lines.at(i).compare(path, Qt::CaseInsensitive) == 0)
                    lines.removeAt(i);
            lines.prepend(path);
            text = lines.join(eol);
        }
        // QSaveFile writes to a temporary file and replaces the log only on commit, so a failed
        // write leaves the old list intact.
        QSaveFile out(log.NativePath());
        if (!out.open(QIODevice::WriteOnly)) {
            vk::ui().beep();
            vk::ui().beep();
            return;
        }
        try {
            vk::WriteAll(out, text.toUtf8());
            vk::CommitWhole(out);
        } catch (const vk::IOException&) {
            vk::ui().msgBox(QStringLiteral("Error when writing log"), vk::MessageIcon::Caution);
        }
    }
    VK_CATCH("Module1:Update_Log_saved_Files")
}

} // namespace Module1
