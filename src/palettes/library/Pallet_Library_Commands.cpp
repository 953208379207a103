// The library palette's three buttons: choose the folder the browser shows, store the copied
// objects as a new symbol (in a new library file or in the open library), delete the chosen
// symbol. Adding and deleting write the library file at once; there is no undo.
//
// A new library's file is named by the user inside the browser's root folder: a name with a
// separator, a NUL or "..", or one that already names an item there, is refused with a beep, so
// that no file outside the folder is written and no library is silently replaced. The first
// library made in the user's library folder makes that folder; a folder that cannot be made or
// written is named with the reason, and nothing is written.

#include "palettes/library/Pallet_Library.h"

#include "common/Module1_FileDialogs.h"
#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "palettes/library/Library_Prompts.h"
#include "palettes/library/VolumeBrowser.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>

void Pallet_Library::BevelButton1_Pressed()
{
    const QString folder = Module1::Choisit_Dossier(QString(), ListBox1->initial_folder);
    if (folder.isEmpty())
        return;
    ListBox1->initial_folder = vk::FileRef(folder);
    ListBox1->Open_FolderItem();
}

void Pallet_Library::BevelButton2_Pressed()
{
    Tools_Palette& tools = *Module1::Palette_Outils;
    if (tools.Dim_Copie == 0) {
        vk::ui().msgBox(Translation::dc_noObjectCopied());
        return;
    }
    DialogAddLibrary& choice = DialogAddLibrary::Instance();
    choice.PushButton2.setEnabled(static_cast<bool>(mfolder));
    choice.ShowModal();
    const int64_t answer = choice.selected_button;
    if (answer != 1 && answer != 2)
        return;

    vk::Ref<WDessin> previous;
    vk::FileRef file;
    if (answer == 1) {
        const QString name = AskName::Demande(Translation::dc_nameOfNewLibrary(),
            Translation::dc_LibraryNameLabel(), Translation::dc_defautfilename());
        if (name.isEmpty())
            return;
        const QString folder = ListBox1->initial_folder.NativePath();
        const QDir root(folder);
        QString path = root.absoluteFilePath(name);
        if (!path.endsWith(QStringLiteral(".vrkd"), Qt::CaseInsensitive))
            path += QStringLiteral(".vrkd");
        if (!Nom_Sur(name) || QFileInfo(path).dir() != root || QFileInfo::exists(path)
            || QFileInfo::exists(root.absoluteFilePath(name))) {
            vk::ui().beep();
            return;
        }
        // The library folder the tree names may not be made yet: the first library makes it.
        if (!MakeFolder(folder, name))
            return;
        file = vk::FileRef(path);
        previous = Library_WDessin;
        Library_WDessin = Nouveau_Dessin_Bibliotheque();
    } else {
        file = mfolder;
        Library_WDessin->New_Layer(true, true);
    }
    WDessin& w = *Library_WDessin;
    const int64_t n = w.Tab_Layers.LastIndex();
    // The symbol is named by the user: the name its layer was made with says nothing of it.
    const QString symbol
        = AskName::Demande(Translation::dc_nameOfNewSymbol(), Translation::dc_SymbolNameLabel(), QString());
    if (symbol.isEmpty()) {
        // Cancelled: the library is as it was; the layer prepared goes, or the new drawing is
        // dropped.
        if (answer == 1)
            Library_WDessin = previous;
        else
            w.Tab_Layers.Remove(n);
        return;
    }
    for (int64_t i = 0; i < n; ++i)
        w.Tab_Layers(i)->Fl_Actif = false;
    Layer& layer = *w.Tab_Layers(n);
    layer.Fl_Actif = true;
    layer.NameLayer = symbol;
    layer.Scale = Layer::Echelle_Valide(tools.Liste_Copie(1)->Ech_Obj);
    w.Actif_Layer = n;
    w.Liste_Paste(true);
    Ecrit_Bibliotheque(file);
    w.Deselect_All(false);
    if (answer == 1) {
        ListBox1->Open_FolderItem();
        if (QTreeWidgetItem* root = ListBox1->Row(0))
            root->setExpanded(true);
    }
    Affiche_Liste_Layer();
}

bool Pallet_Library::MakeFolder(const QString& folder, const QString& library)
{
    if (QFileInfo(folder).isDir() || QDir().mkpath(folder)) {
        const QFileInfo made(folder);
        if (made.isDir() && made.isWritable())
            return true;
    }
    // The nearest item that is there says why: a folder that cannot be written, or a file.
    QFileInfo there(folder);
    while (!there.exists() && there.absolutePath() != there.absoluteFilePath())
        there = QFileInfo(there.absolutePath());
    const QString shown = QDir::toNativeSeparators(there.absoluteFilePath());
    const QString reason = there.exists() && !there.isDir()
        ? Translation::dc_IsAFileNotAFolder().arg(shown)
        : Translation::dc_FolderCannotBeWritten().arg(shown);
    vk::ui().beep();
    vk::MessageDialog box;
    box.About = this;
    box.Icon = vk::MessageIcon::Caution;
    box.Message = Translation::dc_LibraryCannotBeStored().arg(library, QDir::toNativeSeparators(folder));
    box.Explanation = Translation::dc_ChooseAnotherLibraryFolder().arg(reason);
    box.ActionCaption = Translation::dc_OKButton();
    vk::ui().showMessage(box);
    return false;
}

void Pallet_Library::BevelButton3_Pressed()
{
    vk::MessageDialog box;
    box.Icon = vk::MessageIcon::Caution;
    box.Message = Translation::dc_DeleteLayer();
    box.Explanation = Translation::dc_noUndo();
    box.ActionCaption = Translation::dc_Delete();
    box.CancelCaption = Translation::dc_CancelButton();
    if (vk::ui().showMessage(box) != vk::MessageButton::Action)
        return;
    const int64_t symbol = ListBox2->currentRow();
    if (symbol < 0 || symbol > Library_WDessin->Tab_Layers.LastIndex()
        || !Library_WDessin->Delete_Layer(symbol, true))
        return;
    Affiche_Liste_Layer();
    if (mfolder)
        Ecrit_Bibliotheque(mfolder);
}
