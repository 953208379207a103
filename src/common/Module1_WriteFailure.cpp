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
    Dit_Echec(QStringLiteral("\u201C%1\u201D cannot be read.").arg(file.Name()), reason, afterwards);
}

QString Raison_Non_Inscriptible(const vk::FileRef& file)
{
    const QFileInfo info(file.NativePath());
    const QString folder = QDir::toNativeSeparators(info.path());
    if (!QFileInfo(info.path()).isDir())
        return QStringLiteral("The folder \u201C%1\u201D does not exist.").arg(folder);
    if (!QFileInfo(info.path()).isWritable())
        return QStringLiteral("The folder \u201C%1\u201D cannot be written.").arg(folder);
    return QStringLiteral("The file \u201C%1\u201D is read-only.").arg(info.fileName());
}

} // namespace Module1
