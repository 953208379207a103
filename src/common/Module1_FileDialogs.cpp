#include "common/Module1_FileDialogs.h"

#include "common/DrawingWindowDoor.h"
#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "platform/files/UserFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

namespace Module1 {

namespace {

bool Existe_Dossier(const vk::FileRef& folder)
{
    return folder.isValid() && folder.IsFolder();
}

// Runs a dialog with the palettes kept from the focus, and keeps the folder of what was chosen
// (the folder itself for a folder dialog) as the folder last used, but for a dialog that has a
// folder of its own (the scripts', the library's), made yet or not: what is chosen there is not
// the drawings'.
template <class Dialog> QString Dialogue(Dialog&& dialog, bool folderChosen, const vk::FileRef& own)
{
    const bool focus = Fl_PaletteFocus;
    Fl_PaletteFocus = false;
    const auto back = qScopeGuard([focus] { Fl_PaletteFocus = focus; });
    const QString chosen = dialog();
    if (!chosen.isEmpty() && !own.isValid()) {
        const vk::FileRef item(chosen);
        Dernier_Dossier = folderChosen ? item : item.Parent();
    }
    return chosen;
}

// The save dialog of Choisit_Destination, telling the type chosen in `chosenFilter` where one is
// given.
QString Destination(const QString& title, const QString& name, const QList<vk::FileFilter>& filters,
    const vk::FileRef& own, qsizetype* chosenFilter)
{
    const QString suggested
        = QFileInfo(name).isAbsolute() ? name : QDir(Dossier_Dialogue(own).NativePath()).filePath(name);
    return Dialogue([&] { return vk::ui().saveFile(title, suggested, filters, chosenFilter); }, false, own);
}

// The first ending of the type at `type`; for a type that names none (any file), the first type's
// that names one.
QString FirstEnding(const QList<vk::FileFilter>& filters, qsizetype type)
{
    if (type >= 0 && type < filters.size() && !filters.at(type).Extensions.isEmpty())
        return filters.at(type).Extensions.first();
    for (const vk::FileFilter& filter : filters) {
        if (!filter.Extensions.isEmpty())
            return filter.Extensions.first();
    }
    return {};
}

} // namespace

vk::FileRef Dossier_Dialogue(const vk::FileRef& own)
{
    if (Existe_Dossier(own))
        return own;
    if (const vk::FileRef file = windowdoor::FrontFile(); file.isValid()) {
        if (const vk::FileRef folder = file.Parent(); Existe_Dossier(folder))
            return folder;
    }
    if (Existe_Dossier(Dernier_Dossier))
        return Dernier_Dossier;
    if (const vk::FileRef documents = vk::documentsFolder(); Existe_Dossier(documents))
        return documents;
    return vk::FileRef(QDir::homePath());
}

QString Choisit_Fichier(const QString& title, const QList<vk::FileFilter>& filters, const vk::FileRef& own)
{
    return Dialogue(
        [&] { return vk::ui().openFile(title, Dossier_Dialogue(own).NativePath(), filters); }, false, own);
}

QString Choisit_Destination(
    const QString& title, const QString& name, const QList<vk::FileFilter>& filters, const vk::FileRef& own)
{
    return Destination(title, name, filters, own, nullptr);
}

QString ChooseExportDestination(
    const QString& title, const QString& name, const QList<vk::FileFilter>& filters)
{
    qsizetype type = 0;
    const QString chosen = Destination(title, name, filters, {}, &type);
    const QString fileName = QFileInfo(chosen).fileName();
    for (const vk::FileFilter& filter : filters) {
        for (const QString& extension : filter.Extensions) {
            if (fileName.endsWith(u'.' + extension, Qt::CaseInsensitive))
                return chosen;
        }
    }
    const QString ending = FirstEnding(filters, type);
    if (chosen.isEmpty() || ending.isEmpty())
        return chosen;
    return WithEnding(chosen, ending);
}

QString WithEnding(const QString& path, const QString& ending)
{
    const QString longer = path + (path.endsWith(u'.') ? ending : u'.' + ending);
    const QFileInfo taken(longer);
    if (!taken.exists() && !taken.isSymLink())
        return longer;
    vk::MessageDialog question;
    question.Icon = vk::MessageIcon::Caution;
    question.Message = Translation::dc_ExportNameTaken().arg(taken.fileName());
    question.ActionCaption = Translation::dc_ReplaceButton();
    question.CancelCaption = Translation::dc_CancelButton();
    return vk::ui().showMessage(question) == vk::MessageButton::Action ? longer : QString();
}

QString Choisit_Dossier(const QString& title, const vk::FileRef& own)
{
    return Dialogue(
        [&] { return vk::ui().selectFolder(title, Dossier_Dialogue(own).NativePath()); }, true, own);
}

QString ExportName(const vk::FileRef& drawingFile, const QString& extension)
{
    if (!drawingFile.isValid())
        return Translation::dc_defautfilename() + extension;
    QString name = drawingFile.Name();
    if (name.endsWith(QStringLiteral(".vrkd"), Qt::CaseInsensitive))
        name.chop(5);
    return name + extension;
}

} // namespace Module1
