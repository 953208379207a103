#include "app/preferences/Module1_OpenRecent.h"

#include "app/Vorkanda.h"
#include "app/menus/Menu_ItemClasses.h"
#include "app/menus/Vorkanda_MenuBar.h"
#include "app/preferences/TFile.h"
#include "app/preferences/Vorkanda_Preferences.h"
#include "common/Module1_Globals.h"
#include "common/Module1_WriteFailure.h"
#include "common/translation/Translation.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"
#include "platform/files/LineStreams.h"
#include "platform/files/UserFolders.h"
#include "platform/text/Numbers.h"

#include <QMenu>

#include <algorithm>
#include <cmath>

namespace {

bool Occupe(int64_t slot)
{
    return slot <= Module1::Tab_OpenRecent.LastIndex() && Module1::Tab_OpenRecent(slot) != nullptr;
}

// The list keeps a path and a name on a line each: a path with a line end in it (a file named
// "new\nline.vrkd") would read back as two wrong entries and push the next one out, so it is
// kept out of the list.
bool Coupe_Ligne(const QString& path)
{
    return path.contains(QLatin1Char('\n')) || path.contains(QLatin1Char('\r'));
}

vk::FileRef Dossier_Programme()
{
    return vk::applicationDataFolder().Child(QStringLiteral("Vorkanda"));
}

void Ajoute_Item(QMenu& menu, const QString& text, int64_t index, bool enabled = true)
{
    auto* item = new MOpenRecent(text, &menu);
    item->mIndex = index;
    item->setEnabled(enabled);
    menu.addAction(item);
}

} // namespace

namespace Module1 {

vk::FileRef Fichier_OpenRecent()
{
    const vk::FileRef own = Dossier_Programme().Child(Nom_OpenRecent);
    if (own.isValid() && own.Exists())
        return own;
    const vk::FileRef older = vk::preferencesFolder().Child(Nom_OpenRecent);
    return older.isValid() ? older : own;
}

void Charge_OpenRecent()
{
    try {
        const int64_t slots = std::clamp<int64_t>(Nb_Files_OpenRecent, 0, 50);
        // The list becomes the file's (or the examples'): nothing of a list held before stays.
        Tab_OpenRecent.RemoveAll();
        Tab_OpenRecent.ResizeTo(slots - 1);
        const vk::FileRef file = Fichier_OpenRecent();
        if (file.isValid() && file.Exists() && !file.IsFolder()) {
            vk::LineReader in = vk::LineReader::openFile(file.NativePath());
            const int64_t n = std::clamp<int64_t>(vk::ValInteger(in.ReadLine()), 0, slots);
            // A list cut short keeps the entries it holds whole.
            for (int64_t i = 0; i < n && !in.EndOfFile(); ++i) {
                const QString path = in.ReadLine();
                if (in.EndOfFile() && path.isEmpty())
                    break;
                auto entry = vk::Ref<TFile>::make();
                entry->TAbsolutePath = path;
                entry->TDisplayName = in.ReadLine();
                Tab_OpenRecent(i) = entry;
            }
        } else {
            const vk::FileRef examples
                = vk::documentsFolder().Child(QStringLiteral("Vorkanda")).Child(QStringLiteral("Examples"));
            for (int64_t k = 1; k <= 3; ++k) {
                const vk::FileRef example = examples.Child(QStringLiteral("example%1.vrkd").arg(k));
                if (example.isValid() && example.Exists() && k - 1 < slots) {
                    auto entry = vk::Ref<TFile>::make();
                    entry->AffecteName(example);
                    Tab_OpenRecent(k - 1) = entry;
                }
            }
        }
        ConstrucMenu_OpenRecent();
    }
    VK_CATCH("Module1:Charge_OpenRecent")
}

void Update_OpenRecent(const vk::FileRef& file)
{
    try {
        const int64_t slots = std::min<int64_t>(Nb_Files_OpenRecent, Tab_OpenRecent.Count());
        if (slots <= 0 || Coupe_Ligne(file.NativePath()))
            return;
        int64_t i = 0;
        for (; i < slots; ++i) {
            if (!Occupe(i))
                break;
            if (Tab_OpenRecent(i)->IsTheSame(file)) {
                // Already listed: it moves to the end, the later entries one slot down.
                const QString name = TFile::Sans_Extension(Tab_OpenRecent(i)->TDisplayName);
                const QString path = Tab_OpenRecent(i)->TAbsolutePath;
                int64_t j = i;
                for (; j <= slots - 2 && Occupe(j + 1); ++j) {
                    Tab_OpenRecent(j)->TDisplayName = Tab_OpenRecent(j + 1)->TDisplayName;
                    Tab_OpenRecent(j)->TAbsolutePath = Tab_OpenRecent(j + 1)->TAbsolutePath;
                }
                Tab_OpenRecent(j)->TDisplayName = name;
                Tab_OpenRecent(j)->TAbsolutePath = path;
                ConstrucMenu_OpenRecent();
                return;
            }
        }
        if (i < slots) {
            Tab_OpenRecent(i) = vk::Ref<TFile>::make();
        } else {
            for (int64_t k = 0; k <= slots - 2; ++k) {
                Tab_OpenRecent(k)->TDisplayName = Tab_OpenRecent(k + 1)->TDisplayName;
                Tab_OpenRecent(k)->TAbsolutePath = Tab_OpenRecent(k + 1)->TAbsolutePath;
            }
            i = slots - 1;
        }
        Tab_OpenRecent(i)->AffecteName(file);
        ConstrucMenu_OpenRecent();
    }
    VK_CATCH("Update_OpenRecent")
}

void ConstrucMenu_OpenRecent()
{
    try {
        QMenu& menu = *App().Menus->FileOpenR;
        const QList<QAction*> old = menu.actions();
        for (qsizetype k = old.size() - 1; k >= 0; --k) {
            menu.removeAction(old.at(k));
            old.at(k)->deleteLater();
        }
        const int64_t slots = std::min<int64_t>(Nb_Files_OpenRecent, Tab_OpenRecent.Count());
        for (int64_t i = 0; i < slots; ++i)
            if (Occupe(i))
                Ajoute_Item(menu, Tab_OpenRecent(i)->TDisplayName, i);
        if (menu.actions().isEmpty())
            Ajoute_Item(menu, Translation::dc_Aucun(), -1, false);
        // A separator with a text shows it: the style draws a titled separator.
        Ajoute_Item(menu, QString(), -1);
        menu.actions().constLast()->setSeparator(true);
        Ajoute_Item(menu, Translation::dc_EraseMenu(), -2);
        Ajoute_Item(menu, Translation::dc_NumberOfFiles() + QStringLiteral("..."), -3);
    }
    VK_CATCH("ConstrucMenu_OpenRecent")
}

void Efface_OpenRecent()
{
    try {
        // Only the program's own list is deleted: a list an earlier version left elsewhere is
        // not the program's to remove.
        const vk::FileRef own = Dossier_Programme().Child(Nom_OpenRecent);
        if (own.isValid() && own.Exists())
            own.Delete();
        Tab_OpenRecent.RemoveAll();
        Charge_OpenRecent();
    }
    VK_CATCH("MOpenRecent")
}

void Change_Nb_Files_OpenRecent(int64_t number)
{
    Nb_Files_OpenRecent = std::clamp<int64_t>(number, 0, 50);
    const int64_t N = Nb_Files_OpenRecent;
    if (Tab_OpenRecent.LastIndex() < N) {
        Tab_OpenRecent.ResizeTo(N - 1);
        return;
    }
    // The items above the submenu's separator: its files, or the one "None" item.
    const QMenu* submenu = App().Menus ? App().Menus->FileOpenR : nullptr;
    const int64_t K = submenu != nullptr ? submenu->actions().size() - 3 : 0;
    if (N < K) {
        for (int64_t k = 0; k < K - N && Tab_OpenRecent.LastIndex() >= 0; ++k)
            Tab_OpenRecent.Remove(0);
        ConstrucMenu_OpenRecent();
    }
}

} // namespace Module1

void Vorkanda::Save_OpenRecent()
{
    // A list that cannot be written (a settings folder that is read-only, a full disk) holds no
    // drawing: the user is told once in the run, and the program goes on.
    const QString what = Translation::dc_TheRecentFilesList();
    const vk::FileRef file = vk::userDataFolder().Child(Module1::Nom_OpenRecent);
    if (!Reglage_Inscriptible(*this, what, file))
        return;
    try {
        const QByteArray text = Texte_OpenRecent();
        vk::LineWriter out = vk::LineWriter::createFile(file.NativePath());
        out.WriteUtf8(text);
        out.Commit();
        mOpenRecentEcrit = text;
    } catch (const vk::IOException& e) {
        Dit_Reglages_Non_Ecrits(what, e.Message());
    }
    VK_CATCH("App1:Save_OpenRecent")
}

QByteArray Vorkanda::Texte_OpenRecent() const
{
    int64_t count = 0;
    while (count < Module1::Nb_Files_OpenRecent && Occupe(count))
        ++count;
    vk::LineWriter out = vk::LineWriter::inMemory();
    out.WriteLine(vk::Str(count));
    for (int64_t i = 0; i < count; ++i) {
        out.WriteLine(Module1::Tab_OpenRecent(i)->TAbsolutePath);
        out.WriteLine(Module1::Tab_OpenRecent(i)->TDisplayName);
    }
    return out.TakeBytes();
}
