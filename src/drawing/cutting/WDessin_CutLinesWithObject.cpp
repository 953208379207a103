// The command "Cut lines with object...": lines are cut against one closed outline taken from the
// selection (a rectangle, rounded rectangle, oval, arc, polygon, Bezier curve or spline) and the
// pieces inside it, or those outside it, are removed.
//
// The command asks its options in its window, then the dispatcher takes the first outline in
// selection order and hands each line to be cut to the cutter of the outline's kind: every line
// on a visible layer, or only the selected lines whatever their layer. A cutter changes the line
// in place, appends its other pieces at the end of the list (so that no index held by the loop
// moves, and the loop, walking down from the old end, never meets them) and marks a line that
// goes by its selection flag. The marked lines then go in one pass over the list, the pieces are
// filed into their lines' layers, and one undo step covers everything.
//
// The outline stays as it was, unselected; afterwards nothing is selected. Without an outline in
// the selection nothing changes, the selection included, but the undo step is still recorded.
// When the dispatcher fails halfway, the lines marked so far still go and the selection is still
// emptied, so that the undo step never records a line beside its own pieces.

#include "drawing/WDessin.h"

#include "dialogs/construction/DialogCutLinesWRO.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_State.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/layers/Layer.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/segments/Objet_Line.h"
#include "platform/base/ErrorGuard.h"

#include <functional>
#include <vector>

void WDessin::DoCutLineswithRO()
{
    try {
        DialogCutLinesWRO& window = DialogCutLinesWRO::Instance();
        window.ShowModal();
        if (!window.IsOK) {
            window.Close();
            return;
        }
        CutLineswithRO(window.RadioButton3.isChecked(), window.RadioButton1.isChecked(),
            window.RadioButton2.isChecked(), window.CheckBox1.isChecked());
        const int64_t filed = ObjetsHierarchises();
        if (filed < Dim_Liste)
            Hierarchise_Objets(filed + 1);
        UpdateWPictAndRedraw();
        Empile_Undo();
        window.Close();
    }
    VK_CATCH("WDessin:DoCutLineswithRO")
}

void WDessin::CutLineswithRO(bool allLines, bool deleteIn, bool deleteOut, bool extend)
{
    std::shared_ptr<Objet_Dessin> outline;
    // Once the flags carry the removal marks: entries 1 to `selected` of the selection list still
    // hold objects whose flag is their selection, not a mark.
    bool marking = false;
    int64_t selected = 0;
    try {
        for (int64_t k = 1; k <= NbSelected && !outline; ++k) {
            const std::shared_ptr<Objet_Dessin>& o = Liste_Objet(Liste_Selected(k));
            const QString kind = Return_Type_Objet(o);
            if (kind == u"O_Rect" || kind == u"O_Oval" || kind == u"O_RRect" || kind == u"O_Polygon"
                || kind == u"O_Spline" || kind == u"O_Arc")
                outline = o;
        }
        if (!outline)
            return;

        const double tolerance = 0.001;
        std::function<void(int64_t)> cut;
        bool edges = false;
        if (std::dynamic_pointer_cast<Objet_Oval>(outline)) {
            cut = [&](int64_t n) { CutLinesWithOval(n, outline, deleteIn, deleteOut, extend, tolerance); };
        } else if (std::dynamic_pointer_cast<Objet_Arc>(outline)) {
            cut = [&](int64_t n) { CutLinesWithArc(n, outline, deleteIn, deleteOut, extend, tolerance); };
        } else if (std::dynamic_pointer_cast<Objet_Polygon>(outline)) {
            Geometrie::Construc_TabEquaDroite(outline->LPointsX, outline->LPointsY);
            edges = true;
            cut = [&](int64_t n) { CutLinesWithPolygon(n, outline, deleteIn, deleteOut, extend); };
        } else if (const auto spline = std::dynamic_pointer_cast<Objet_Spline>(outline)) {
            Geometrie::Construc_TabEquaDroite(spline->LocalPointsX, spline->LocalPointsY);
            edges = true;
            cut = [=, this](int64_t n) { CutLinesWithSpline(n, spline, deleteIn, deleteOut, extend); };
        } else {
            cut = [&](int64_t n) { CutLinesWithRect(n, outline, deleteIn, deleteOut, extend, tolerance); };
        }

        marking = true;
        selected = NbSelected;
        if (allLines) {
            for (int64_t k = NbSelected; k >= 1; --k) {
                Liste_Objet(Liste_Selected(k))->isSelected = false;
                selected = k - 1;
            }
            NbSelected = 0;
            Liste_Selected.ResizeTo(0);
            for (int64_t n = Dim_Liste; n >= 1; --n) {
                const std::shared_ptr<Objet_Dessin>& o = Liste_Objet(n);
                if (std::dynamic_pointer_cast<Objet_Line>(o) && Tab_Layers(o->Num_Layer)->Fl_Visible)
                    cut(n);
            }
        } else {
            for (int64_t k = NbSelected; k >= 1; --k) {
                const int64_t n = Liste_Selected(k);
                Liste_Objet(n)->isSelected = false;
                selected = k - 1;
                if (std::dynamic_pointer_cast<Objet_Line>(Liste_Objet(n)))
                    cut(n);
            }
        }
        if (edges)
            Geometrie::TabEquaDroite.ResizeTo(0);
        Retire_Lignes_Marquees(outline);
    } catch (const vk::RuntimeException& e) {
        vk::reportError(&e, QStringLiteral("WDessin:CutLinesWithRO"));
        if (!marking)
            return;
        Geometrie::TabEquaDroite.ResizeTo(0);
        try {
            // The objects not reached yet are selected, not marked: they stay.
            for (int64_t k = 1; k <= selected; ++k)
                Liste_Objet(Liste_Selected(k))->isSelected = false;
        }
        VK_CATCH("WDessin:CutLinesWithRO")
        Retire_Lignes_Marquees(outline);
    }
}

std::shared_ptr<Objet_Dessin> WDessin::Copie_Ligne_Coupee(int64_t line)
{
    const int64_t before = Dim_Liste;
    Clone_Objet(line, -1);
    if (Dim_Liste != before + 1)
        throw vk::RuntimeException(QStringLiteral("The line could not be copied"));
    return Liste_Objet(Dim_Liste);
}

void WDessin::Retire_Lignes_Marquees(const std::shared_ptr<Objet_Dessin>& outline)
{
    try {
        if (outline)
            outline->isSelected = false;
        // One pass that closes the gaps, instead of one removal (and one shift of the list) per
        // marked line; each layer loses its marked objects from its count and the layers after
        // it move down by those of the layers before them.
        std::vector<int64_t> removed(static_cast<size_t>(Tab_Layers.LastIndex() + 1), 0);
        int64_t kept = 0;
        for (int64_t i = 1; i <= Dim_Liste; ++i) {
            const std::shared_ptr<Objet_Dessin> o = Liste_Objet(i);
            if (o->isSelected) {
                if (o->Num_Layer >= 0 && o->Num_Layer <= Tab_Layers.LastIndex())
                    removed[static_cast<size_t>(o->Num_Layer)] += 1;
                continue;
            }
            kept += 1;
            if (kept != i)
                Liste_Objet(kept) = o;
        }
        Liste_Objet.ResizeTo(kept);
        Dim_Liste = kept;
        int64_t before = 0;
        for (int64_t l = 0; l <= Tab_Layers.LastIndex(); ++l) {
            Tab_Layers(l)->first_object -= before;
            Tab_Layers(l)->nombre_object -= removed[static_cast<size_t>(l)];
            before += removed[static_cast<size_t>(l)];
        }
        NbSelected = 0;
        Liste_Selected.ResizeTo(0);
        Efface_EditPalette(true);
    }
    VK_CATCH("WDessin:CutLinesWithRO")
}
