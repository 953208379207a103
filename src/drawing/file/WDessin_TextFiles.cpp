// Whole plain-text files for user scripts: read a file, write a text to a file. The file is
// chosen in a dialog once and then remembered by the window (GlobalPathFile).
//
// Writing never loses the earlier file: the new text is written completely first, down to the
// disk, and only then does the earlier file go to the trash under its time-suffixed name; a
// failure (a full disk among them) leaves the earlier file as it was and is told once, in words. Texts are written
// in UTF-8 and read as UTF-8, or as Mac OS Roman when the bytes are not UTF-8 (files of older systems).

#include "drawing/WDessin.h"

#include "common/Module1_FileDialogs.h"
#include "common/Module1_Globals.h"
#include "common/Module1_WriteFailure.h"
#include "common/translation/Translation.h"
#include "drawing/file/WDessin_FileSupport.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"
#include "platform/files/WholeFiles.h"
#include "platform/text/Encodings.h"
#include "platform/ui/Ui.h"

#include <QDateTime>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

vk::FileFilter Filtre_Texte()
{
    return { QStringLiteral("text/plain"),
        { "asc", "ascii", "bas", "c", "class", "cp", "cpp", "h", "hp", "hpp", "i3", "java", "m2", "m3", "mak",
            "text", "txt", "ps" } };
}

} // namespace

QString WDessin::ReadTextFile(bool askFile)
{
    try {
        if (!GlobalPathFile.isValid() || askFile) {
            const QString path = Module1::Choisit_Fichier(QString(), { Filtre_Texte() });
            GlobalPathFile = path.isEmpty() ? vk::FileRef() : vk::FileRef(path);
        }
        if (!GlobalPathFile.isValid())
            return QString();
        // A pipe would keep the reading waiting for a writer without end.
        if (vk::IsNotAFile(GlobalPathFile.NativePath())) {
            vk::ui().msgBox(
                Translation::dc_NotAFileCannotBeOpened().arg(vk::NotAFileWords(GlobalPathFile.Name())),
                vk::MessageIcon::Caution);
            return QString();
        }
        QFile file(GlobalPathFile.NativePath());
        if (!file.open(QIODevice::ReadOnly)) {
            vk::ui().msgBox(Translation::dc_ErrorAccessingFile(), vk::MessageIcon::Caution);
            return QString();
        }
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            vk::ui().msgBox(Translation::dc_ErrorAccessingFile(), vk::MessageIcon::Caution);
            return QString();
        }
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8.decode(bytes);
        return utf8.hasError() ? vk::decodeMacRoman(bytes) : text;
    }
    VK_CATCH("WDessin:ReadTextFile", QString())
}

void WDessin::WriteTextFile(bool askFile, const QString& text)
{
    try {
        if (!GlobalPathFile.isValid() || askFile) {
            Module1::Fl_PaletteFocus = false;
            const QString path = Module1::Choisit_Destination(
                QString(), Translation::dc_defautfilename() + QStringLiteral(".txt"), { Filtre_Texte() });
            Module1::Fl_PaletteFocus = true;
            GlobalPathFile = path.isEmpty() ? vk::FileRef() : vk::FileRef(path);
        }
        if (!GlobalPathFile.isValid())
            return;

        QSaveFile out(GlobalPathFile.NativePath());
        vk::OpenWhole(out);
        vk::WriteAll(out, text.toUtf8());
        const auto backupSuffix = [](const QDateTime& modified) -> QString {
            const QTime when = modified.time();
            return u'_' + QString::number(when.hour()) + u'-' + QString::number(when.minute()) + u'-'
                + QString::number(when.second());
        };
        FichierDessin::Remplace_Fichier(GlobalPathFile, backupSuffix, [&out] { vk::CommitWhole(out); });
    } catch (const vk::IOException& e) {
        // The disk or the place refused the file: told in words, as for a drawing's save.
        Module1::Dit_Echec_Ecriture(e.Message(), Translation::dc_TextNotWritten());
    }
    VK_CATCH("WDessin:WriteTextFile")
}
