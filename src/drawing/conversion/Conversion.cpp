// The steps the conversion and division commands share: the count prompt, the selection made
// again from the flags and shown in the palettes, and the look of a division's pieces.

#include "drawing/conversion/Conversion.h"

#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "dialogs/construction/DialogEnterNumber.h"
#include "drawing/WDessin.h"
#include "drawing/attributes/Affichage_Palettes.h"
#include "drawing/selection/WDessin_SelectionCount.h"
#include "model/arcs/Objet_Arc.h"
#include "model/object/Objet_Dessin.h"
#include "model/pointlists/Objet_BasePolygon.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/TArrow.h"
#include "model/styles/TPointille.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/Ui.h"

#include <cmath>

namespace Conversion {

Nombre_Saisi Demande_Nombre(const QString& title, const QString& label, const std::optional<QString>& start)
{
    DialogEnterNumber& window = DialogEnterNumber::Instance();
    window.setWindowTitle(title);
    window.Label1.setText(label);
    if (start)
        window.EditField1.setText(*start);
    window.ShowModal();
    Nombre_Saisi read { window.fl_isOK, window.Value(), false };
    window.Close();
    // Only the upper end is tested: 10000 passes, 10001 is refused. Zero and negative counts come
    // back unrefused, so the caller has to check value as well.
    if (read.value > Max_Parties) {
        read.refused = true;
        vk::ui().beep();
    }
    return read;
}

void Reconstruit_Selection(WDessin& w, const std::function<bool(const Objet_Dessin&)>& keep)
{
    // Selection positions run from 1: slot 0 stays unused, so the first Append lands at index 1.
    // With objects 2 and 5 flagged, Liste_Selected(1) is 2, Liste_Selected(2) is 5 and NbSelected
    // is 2.
    w.NbSelected = 0;
    w.Liste_Selected.ResizeTo(0);
    for (int64_t i = 1; i <= w.Dim_Liste; ++i) {
        Objet_Dessin& object = *w.Liste_Objet(i);
        if (!object.isSelected)
            continue;
        // An empty keep accepts every flagged object; it is tested first because calling an empty
        // std::function throws.
        if (keep && !keep(object)) {
            object.isSelected = false;
            continue;
        }
        w.NbSelected += 1;
        w.Liste_Selected.Append(i);
    }
}

void Montre_Selection(WDessin& w, int64_t& shown)
{
    if (w.NbSelected <= 0) {
        w.Efface_EditPalette(true);
        return;
    }
    Objet_Dessin& last = *w.Liste_Objet(w.Liste_Selected(w.NbSelected));
    QAction* editItem = w.WindowsEdit();
    if (editItem != nullptr && editItem->isChecked()) {
        w.w_Data_Prefs->echelle = Affichage_Palettes::Donnees(w, last);
        shown = w.NbSelected;
    }
    Affichage_Palettes::Attributs(last);
    Selection::ShowCount(w, shown);
}

void Termine_Conversion(WDessin& w, int64_t& shown, const std::function<bool(const Objet_Dessin&)>& keep)
{
    // With filed at 8 and Dim_Liste at 11, filing starts at 9. It precedes the selection, which
    // stores list indexes; the undo state comes last so that it records the finished list.
    const int64_t filed = w.ObjetsHierarchises();
    if (filed < w.Dim_Liste)
        w.Hierarchise_Objets(filed + 1);
    Reconstruit_Selection(w, keep);
    Montre_Selection(w, shown);
    w.UpdateWPictAndRedraw();
    w.Empile_Undo();
}

void Copie_Tirets(Objet_Dessin& piece, const Objet_Dessin& source)
{
    if (source.isPointille)
        piece.APointille(true, source.SPointille->valeurs);
}

namespace {

struct Fleches {
    vk::Ref<TArrow> start;
    vk::Ref<TArrow> end;
};

Fleches fleches(const Objet_Dessin& source)
{
    if (const auto* line = dynamic_cast<const Objet_Line*>(&source))
        return { line->FlecheD, line->FlecheF };
    if (const auto* arc = dynamic_cast<const Objet_Arc*>(&source))
        return { arc->FlecheD(), arc->FlecheF() };
    if (const auto* points = dynamic_cast<const Objet_BasePolygon*>(&source))
        return { points->FlecheD, points->FlecheF };
    // Other kinds give two empty references, which Copie_Fleches passes on as they are.
    return {};
}

} // namespace

void Copie_Fleches(Objet_Dessin& piece, const Objet_Dessin& source)
{
    const Fleches heads = fleches(source);
    piece.AArrow(heads.start, true, false);
    piece.AArrow(heads.end, false, true);
}

void Donne_Groupe_Externe(Objet_Dessin& piece, Objet_Dessin& source)
{
    if (!source.isGrouped)
        return;
    piece.isGrouped = true;
    // Append adds to the numbers the piece already has, so the piece must arrive without any for
    // this to be its only group.
    piece.Num_Group.Append(source.LastGroupNumber());
}

// Survivors slide down over the gaps: of five objects with 2 and 4 marked, 3 moves to 2 and 5
// moves to 3. Liste_Selected is not adjusted, so the selection has to be rebuilt afterwards.
void Retire_Objets(WDessin& w, const std::vector<char>& gone)
{
    int64_t kept = 0;
    const int64_t last = w.Dim_Liste;
    for (int64_t i = 1; i <= last; ++i) {
        // Objects beyond the end of gone, such as pieces appended after it was sized, are kept.
        const bool out = i < static_cast<int64_t>(gone.size()) && gone[i];
        if (out)
            continue;
        kept += 1;
        if (kept != i)
            w.Liste_Objet(kept) = std::move(w.Liste_Objet(i));
    }
    w.Liste_Objet.ResizeTo(kept);
    w.Dim_Liste = kept;
}

std::shared_ptr<Objet_Dessin> Objet_Ajoute(WDessin& w, int64_t lastBefore)
{
    // lastBefore is Dim_Liste as read before the creation: from 7, only 8 passes, so appending two
    // objects throws as well.
    if (w.Dim_Liste != lastBefore + 1)
        throw vk::RuntimeException(QStringLiteral("The new object could not be made"));
    return w.Liste_Objet(w.Dim_Liste);
}

} // namespace Conversion
