// Recovery copies: where the program is ended with no one to answer its questions (SIGTERM at a
// logout or a shutdown, the session manager's end), each drawing with unsaved changes is written
// as a copy in the recovery folder beside the program's data folder, never over its own file;
// the next start offers the copies, to open or to throw away. A quit the user answered leaves
// none.

#include "app/Vorkanda.h"

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "drawing/window/WDessin_Lifecycle.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"
#include "platform/files/UserFolders.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QList>
#include <QSet>

#include <algorithm>
#include <utility>

namespace {

const QString& extensionCopie()
{
    static const QString extension = QStringLiteral(".vrkd");
    return extension;
}

// The name of the drawing as its copy's file name: no folder part, the drawing file's
// extension, and a number where another copy took the name already.
vk::FileRef placeDeCopie(const vk::FileRef& folder, QString name, QSet<QString>& taken)
{
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    if (name.endsWith(extensionCopie(), Qt::CaseInsensitive))
        name.chop(extensionCopie().size());
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name.prepend(QStringLiteral("Drawing"));
    name = name.left(vk::FileRef::LongestTrashName() - 16);
    QString candidate = name + extensionCopie();
    for (int n = 2; taken.contains(candidate) || folder.Child(candidate).Exists(); ++n)
        candidate = QStringLiteral("%1 %2%3").arg(name).arg(n).arg(extensionCopie());
    taken.insert(candidate);
    return folder.Child(candidate);
}

QList<vk::FileRef> copiesLaissees()
{
    QList<vk::FileRef> copies;
    const vk::FileRef folder = Vorkanda::Dossier_Recuperation();
    if (!folder.isValid() || !folder.IsFolder())
        return copies;
    for (const vk::FileRef& file : folder.Children()) {
        if (!file.IsFolder() && file.Name().endsWith(extensionCopie(), Qt::CaseInsensitive))
            copies.append(file);
    }
    std::sort(copies.begin(), copies.end(),
        [](const vk::FileRef& a, const vk::FileRef& b) { return a.Name() < b.Name(); });
    return copies;
}

} // namespace

vk::FileRef Vorkanda::Dossier_Recuperation()
{
    const vk::FileRef data = vk::applicationDataFolder();
    return data.isValid() ? data.Child(QStringLiteral("Vorkanda Recovery")) : vk::FileRef();
}

void Vorkanda::Ecrit_Copies_Recuperation()
{
    // The copies of an earlier request of this run give way to those of the drawings as they are.
    Oublie_Copies_Recuperation();
    const vk::FileRef folder = Dossier_Recuperation();
    QSet<QString> taken;
    for (WDessin* window : Service.Fenetres_Dessin()) {
        // A text still being typed belongs to its drawing.
        vk::guardEvent(QStringLiteral("App1:RecoveryCopy"), [window] { window->Termine_Edition_Texte(); });
        // An untitled drawing without objects has nothing to keep, as at its closing.
        if (!window->Fl_Fichiermodifie || (window->Dim_Liste == 0 && !window->MyFile.isValid()))
            continue;
        vk::guardEvent(QStringLiteral("App1:RecoveryCopy"), [&] {
            if (!folder.isValid())
                throw vk::IOException(QStringLiteral("There is no folder for the recovery copies."));
            if (!folder.Exists() && !QDir().mkpath(folder.NativePath()))
                throw vk::IOException(
                    QStringLiteral("The folder %1 could not be made.").arg(QDir::toNativeSeparators(folder.NativePath())));
            const vk::FileRef copy = placeDeCopie(folder, window->WName, taken);
            window->Ecrit_Copie(copy);
            mCopiesEcrites.append(copy);
        });
    }
}

void Vorkanda::Oublie_Copies_Recuperation()
{
    if (mFinSansReponse)
        return;
    for (const vk::FileRef& copy : std::exchange(mCopiesEcrites, {})) {
        if (copy.Exists())
            vk::guardEvent(QStringLiteral("App1:RecoveryCopy"), [&] { copy.Delete(); });
    }
}

void Vorkanda::Propose_Copies_Recuperation()
{
    try {
        const QList<vk::FileRef> copies = copiesLaissees();
        if (copies.isEmpty())
            return;
        QStringList names;
        for (const vk::FileRef& copy : copies)
            names << QStringLiteral("\u201C%1\u201D").arg(copy.Name().chopped(extensionCopie().size()));
        vk::MessageDialog question;
        question.Icon = vk::MessageIcon::Caution;
        question.Message = copies.size() == 1
            ? QStringLiteral("The program was ended without a chance to save the drawing %1.").arg(names.first())
            : QStringLiteral("The program was ended without a chance to save the drawings %1.")
                  .arg(names.join(QStringLiteral(", ")));
        question.Explanation = QStringLiteral(
            "Their last state was kept in %1. Open them to save them, or throw them away.")
                                   .arg(QDir::toNativeSeparators(Dossier_Recuperation().NativePath()));
        question.ActionCaption = QStringLiteral("Open");
        question.AlternateCaption = QStringLiteral("Throw Away");
        question.CancelCaption = QStringLiteral("Later");
        const vk::MessageButton answer = vk::ui().showMessage(question);
        if (answer == vk::MessageButton::Cancel)
            return;
        for (const vk::FileRef& copy : copies) {
            if (answer == vk::MessageButton::Action) {
                const vk::Ref<WDessin> before = Module1::Dessin_Courant;
                Service.Do_OpenVRKDFile(copy);
                WDessin* window = Module1::Dessin_Courant.get();
                // A copy that did not open stays for the next start; the reader has said why.
                if (window == nullptr || window == before.get() || window->MyFile != copy)
                    continue;
                // The drawing has no file of its own: its save asks where it goes.
                window->MyFile = vk::FileRef();
                window->Empreinte_MyFile = {};
                window->WName = copy.Name().chopped(extensionCopie().size());
                window->setWindowTitle(window->WName);
                if (MWindows* entry = MWindows::Entree(*window))
                    entry->setText(window->WName);
                window->Set_Fichiermodifie(true);
            }
            copy.Delete();
        }
    }
    VK_CATCH("App1:RecoveryCopies")
}
