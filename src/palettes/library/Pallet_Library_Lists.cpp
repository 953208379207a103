// Opening a library chosen in the folder browser, listing its symbols, showing one, and renaming
// the library (its file) or a symbol (its layer, written back at once).
//
// Names are compared without regard to letter case. A library is opened only from a row tagged
// "Vorkanda" whose file starts with the line "VRKD" (any case); a model file ("MVRKD") is refused
// with two beeps.

#include "palettes/library/Pallet_Library.h"

#include "drawing/WDessin.h"
#include "model/layers/Layer.h"
#include "palettes/library/VolumeBrowser.h"
#include "platform/graphics/Canvas.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>

namespace {

// The file's first line, without its line end; nothing when it cannot be read.
std::optional<QString> Premiere_Ligne(const QString& path)
{
    // An unreadable file gives nullopt, while an empty one gives an empty text; the caller stays
    // silent for the first and beeps for the second.
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Reads 256 bytes at most, so a large file without line ends is not loaded whole. "VRKD\r\n"
    // loses its two end bytes in the loop, and "VRKD\rabc" is cut at the CR; both give "VRKD".
    QByteArray line = file.readLine(256);
    while (!line.isEmpty() && (line.endsWith('\n') || line.endsWith('\r')))
        line.chop(1);
    // A lone CR ends a line too.
    if (const auto cr = line.indexOf('\r'); cr >= 0)
        line.truncate(cr);
    return QString::fromUtf8(line);
}

} // namespace

// Brings the drawing back to one layer without objects. ResizeTo takes the last index, not a
// count, so after ResizeTo(0) layer 0 is still there and is the one reset below. Objects are
// counted from 1, so first_object 1 with a count of 0 is an empty range.
void Pallet_Library::Vide_Bibliotheque()
{
    WDessin& w = *Library_WDessin;
    w.Dim_Liste = 0;
    w.Liste_Objet.ResizeTo(0);
    w.Tab_Layers.ResizeTo(0);
    w.Tab_Layers(0)->first_object = 1;
    w.Tab_Layers(0)->nombre_object = 0;
    w.Actif_Layer = 0;
    w.NbSelected = 0;
    w.Liste_Selected.ResizeTo(0);
}

void Pallet_Library::ListBox1_SelectionChanged()
{
    Vide_Bibliotheque();
    // Cleared before anything can fail: the rename and delete commands write only when mfolder is
    // set, so after a refusal they have no file to overwrite with the emptied drawing.
    mfolder = vk::FileRef();
    // Clearing the list can report a selection change; the flag makes ListBox2_SelectionChanged
    // ignore it.
    Fl_Update_ListBox2 = true;
    ListBox2->clear();
    Fl_Update_ListBox2 = false;
    BevelButton3->setEnabled(false);
    Affiche_Echelle(QString());

    const int64_t chosen = ListBox1->SelectedRow();
    const QTreeWidgetItem* row = ListBox1->Row(chosen);
    // Row 0 is the root of the tree and a negative row means no selection, so neither can be a
    // library.
    if (chosen <= 0 || chosen == previousSRIndex || VolumeBrowser::Tag(row) != QStringLiteral("Vorkanda")) {
        previousSRIndex = -1;
        Vue_Dessin->update();
        return;
    }
    const vk::FileRef file(VolumeBrowser::Path(row));
    const std::optional<QString> first = Premiere_Ligne(file.NativePath());
    if (!first) {
        Vue_Dessin->update();
        return;
    }
    if (!vk::textEquals(*first, QStringLiteral("VRKD"))) {
        previousSRIndex = -1;
        vk::ui().beep();
        vk::ui().beep();
        Vue_Dessin->update();
        return;
    }
    mfolder = file;
    Library_WDessin->Open_File(file, false);
    Affiche_Liste_Layer();
    // The drawing does not stay tied to the file; from here on mfolder alone remembers which
    // library is open.
    Library_WDessin->MyFile = vk::FileRef();

    if (previousSRIndex >= 0 && previousSRIndex < ListBox1->RowCount())
        ListBox1->SetEditable(previousSRIndex, false);
    previousName = row->text(0);
    // QTreeWidget reports a change of an item's flags as itemChanged, the signal that leads to the
    // rename handler, so signals are held back.
    ListBox1->blockSignals(true);
    ListBox1->SetEditable(chosen, true);
    ListBox1->blockSignals(false);
    previousSRIndex = chosen;
    BevelButton3->setEnabled(true);
    Vue_Dessin->update();
}

// Renames the file of the open library, the one row that was made editable. Each test that fails
// puts the old text back and leaves the file alone.
void Pallet_Library::ListBox1_CellAction(int64_t row)
{
    QTreeWidgetItem* item = ListBox1->Row(row);
    if (item == nullptr || row != previousSRIndex)
        return;
    const QString name = item->text(0);
    if (vk::textEquals(name, previousName))
        return;
    const auto refuse = [&] {
        vk::ui().beep();
        // setText would emit itemChanged and enter this handler again.
        const QSignalBlocker quiet(ListBox1);
        item->setText(0, previousName);
    };
    // The new name names a file of the same folder, never one elsewhere.
    if (!Nom_Sur(name)) {
        refuse();
        return;
    }
    const QFileInfo old(VolumeBrowser::Path(item));
    const QDir folder = old.dir();
    const QString target = folder.absoluteFilePath(name + QStringLiteral(".vrkd"));
    // A typed "Doors" becomes Doors.vrkd beside the old file. Comparing the folders catches a name
    // that would still resolve elsewhere, and an existing item is not replaced.
    if (QFileInfo(target).dir() != folder || QFileInfo::exists(target)) {
        refuse();
        return;
    }
    if (!QFile::rename(old.absoluteFilePath(), target)) {
        refuse();
        return;
    }
    // The row and mfolder must both follow the file, or the next symbol edit would be written
    // under the old name.
    VolumeBrowser::SetPath(item, target);
    if (row == previousSRIndex)
        mfolder = vk::FileRef(target);
}

// Shows one symbol by hiding every layer and then making the chosen one visible. Only its row is
// left editable.
void Pallet_Library::ListBox2_SelectionChanged()
{
    const int64_t selected = ListBox2->currentRow();
    if (Fl_Update_ListBox2 || selected < 0)
        return;
    WDessin& w = *Library_WDessin;
    // setFlags emits itemChanged, which is connected to the symbol rename.
    const QSignalBlocker quiet(ListBox2);
    for (int64_t i = 0; i <= w.Tab_Layers.LastIndex(); ++i) {
        w.Tab_Layers(i)->Fl_Visible = false;
        if (QListWidgetItem* item = ListBox2->item(static_cast<int>(i)))
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    }
    if (selected <= w.Tab_Layers.LastIndex()) {
        w.Tab_Layers(selected)->Fl_Visible = true;
        Affiche_Echelle(QLocale().toString(w.Tab_Layers(selected)->Scale));
        Vue_Dessin->update();
        if (QListWidgetItem* item = ListBox2->item(static_cast<int>(selected)))
            item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
}

void Pallet_Library::ListBox2_CellAction(int64_t row)
{
    WDessin& w = *Library_WDessin;
    QListWidgetItem* item = ListBox2->item(static_cast<int>(row));
    if (item == nullptr || Fl_Update_ListBox2 || row < 0 || row > w.Tab_Layers.LastIndex())
        return;
    Layer& layer = *w.Tab_Layers(row);
    const QString name = item->text();
    if (vk::textEquals(name, layer.NameLayer))
        return;
    if (name.isEmpty()) {
        vk::ui().beep();
        const QSignalBlocker quiet(ListBox2);
        item->setText(layer.NameLayer);
        return;
    }
    layer.NameLayer = name;
    // With no library file open the new name stays in the drawing in memory only.
    if (mfolder)
        Ecrit_Bibliotheque(mfolder);
}

// The empty text does more than hide the line: Echelle_Symbole then reads 0.
void Pallet_Library::Affiche_Echelle(const QString& scale)
{
    Label3->setText(scale);
    for (QLabel* label : { Label1, Label2, Label3 })
        label->setVisible(!scale.isEmpty());
}

void Pallet_Library::Ecrit_Bibliotheque(const vk::FileRef& file)
{
    WDessin& w = *Library_WDessin;
    // The file is attached for the length of the save only, so the drawing is again without one
    // afterwards.
    w.MyFile = file;
    w.Enregistre_Fichier(false, true, false);
    w.MyFile = vk::FileRef();
}

// Rebuilds the list so that row i is layer i; the handlers use a row number directly as a layer
// index, so rows must not be sorted or filtered.
void Pallet_Library::Affiche_Liste_Layer()
{
    const WDessin& w = *Library_WDessin;
    Fl_Update_ListBox2 = true;
    {
        const QSignalBlocker quiet(ListBox2);
        ListBox2->clear();
        for (int64_t i = 0; i <= w.Tab_Layers.LastIndex(); ++i)
            ListBox2->addItem(w.Tab_Layers(i)->NameLayer);
    }
    Fl_Update_ListBox2 = false;
    ListBox2->setCurrentRow(0);
    // Called directly so that the first symbol is shown whether or not setCurrentRow reported a
    // change. A second run gives the same result.
    ListBox2_SelectionChanged();
}
