// The finishing steps of the arc, Bezier, pencil and lasso tools: they complete what several
// clicks or one drag have gathered, file the result into the active layer and take its undo
// snapshot.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "common/Module1_OptionKey.h"
#include "common/Module1_ToolNumbers.h"
#include "common/Palettes_Fenetre.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/attributes/Affichage_Palettes.h"
#include "drawing/tools/Tool_Attributes.h"
#include "drawing/tools/Tool_Geometry.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_Reconnaissance.h"
#include "model/arcs/Objet_Arc.h"
#include "model/object/Palette_Affichage.h"
#include "model/pointlists/Objet_Bezier.h"
#include "model/pointlists/Objet_Polygon.h"
#include "platform/base/ErrorGuard.h"
#include "platform/ui/KeyboardState.h"

#include <QAction>

namespace {

// Whether every anchor of the curve (control entries 1, 4, 7 ...) lies on the first.
bool Anchors_Confondues(const Objet_Bezier& curve)
{
    for (int64_t k = 4; k <= curve.mPtsX.LastIndex(); k += 3)
        if (curve.mPtsX(k) != curve.mPtsX(1) || curve.mPtsY(k) != curve.mPtsY(1))
            return false;
    return true;
}

} // namespace

void WDessin::DoToolArc()
{
    try {
        const int64_t t = Module1::Outil_Courant();
        if (Dim_Liste < 1)
            return;
        if (!Fl_Arc && t != Module1::Outil_Arc_Diametre && t != Module1::Outil_Arc_Ellipse) {
            // First stage: the seed (centre, radius point) becomes an arc of sweep 0.
            const Objet_Dessin& seed = *Liste_Objet(Dim_Liste);
            const double cx = seed.LPointsX(0), cy = seed.LPointsY(0);
            const double px = seed.LPointsX(1), py = seed.LPointsY(1);
            const double R = Geometrie::Distance(cx, cy, px, py);
            const double A = Geometrie::Angle2Pt(cx, cy, px, py) * Geometrie::Degres_Par_Radian;
            Retire_Dernier_Objet();
            Vide_Liste_Selection();
            if (!(R > 0)) {
                Vide_Attir_Points();
                MMouseDown = 0;
                Fl_Arc = false;
                Fl_Polygone = false;
                Choisit_Outil_Fleche();
                Update_Mouse_Cursor();
                return;
            }
            Fl_Arc = true;
            const Outils::Attributs_Creation a = Outils::Attributs_Palette();
            Add_Arc(cx, cy, R, R, A, 0, Palettes_Fenetre::Epaisseur_Trait(), a.LColor, a.hexColorLine,
                a.FColor, a.hexColorBack, a.filled, true, a.arrowStart, a.arrowEnd, a.lineOpacity,
                a.fillOpacity);
            // The drag turns the end point: the sweep.
            Outils::Point2_Suit_Le_Pointeur(*Liste_Objet(Dim_Liste));
            if (Module1::Fl_ClicClic)
                MMouseDown = 1;
            Objet_Drag = Dim_Liste;
            if (Module1::Is_Option_Key() && (Module1::Dist_Parallel1 > 0 || Module1::Dist_Parallel2 > 0))
                Fl_DoObjPara = true;
            return;
        }

        // Second stage: the arc is finished.
        Objet_Dessin& last = *Liste_Objet(Dim_Liste);
        last.SetHandle(0, 0);
        Fl_Arc = false;
        Vide_Attir_Points();
        MMouseDown = 0;
        Fl_Create = false;
        if (Fl_DoObjPara) {
            // The parallel copies follow the arc in the list.
            const int64_t v = Liste_Selected(1);
            for (int64_t k = v + 1; k <= Dim_Liste; ++k)
                Selectionne_Objet(k, true);
            Fl_DoObjPara = false;
        }
        // An arc of no size (a click without a drag) is neither filed nor recorded: the release
        // removes it.
        const bool sized = NbSelected >= 1 && !Liste_Objet(Liste_Selected(1))->Taille_Nulle();
        if (sized)
            Range_Figure_Finie();
        Apres_Figure_Finie();
    }
    VK_CATCH("WDessin:DoToolArc")
}

void WDessin::DoToolBezier()
{
    try {
        if (Liste_Selected.LastIndex() < 1 || !Fl_Polygone)
            return;
        const int64_t i = Liste_Selected(1);
        if (Fl_DoubleClick || vk::KeyboardState::AsyncControlKey())
            Fl_Polygone = false;

        std::shared_ptr<Objet_Dessin> o = Liste_Objet(i);
        // The first call turns the two-point polygon into a curve of three anchors; an ending
        // call that comes first converts it too, so that the curve ends as a curve.
        if (o->Return_type() == 7 && !std::dynamic_pointer_cast<Objet_Bezier>(o)) {
            const int64_t m = o->LPointsX.LastIndex() + 1;
            o->LPointsX.ResizeTo(m);
            o->LPointsY.ResizeTo(m);
            o->LPointsX(m) = o->LPointsX(m - 1);
            o->LPointsY(m) = o->LPointsY(m - 1);
            o->isModif = true;
            o->SetHandle(m, m);
            if (Palettes_Fenetre::Porte_Edition* palette = Palettes_Fenetre::Edition())
                palette->Lignes().SegmentEdit += 1;
            if (m == 2) {
                auto curve = std::make_shared<Objet_Bezier>();
                curve->Constructor(o);
                curve->CreateFirstPoints(o->LPointsX, o->LPointsY);
                curve->isSelected = true;
                Liste_Objet(i) = curve;
                Palettes_Fenetre::Porte_Edition* palette = Palettes_Fenetre::Edition();
                if (Palette_Edit_Visible() && palette != nullptr) {
                    palette->Lignes().PolyEdit = nullptr;
                    w_Data_Prefs->echelle = Affichage_Palettes::Donnees(*this, *curve);
                    palette->Lignes().SegmentEdit = curve->mPtsX.LastIndex() - 1;
                }
                o = curve;
            }
            if (Fl_Polygone)
                return;
        } else if (Fl_Polygone) {
            if (auto curve = std::dynamic_pointer_cast<Objet_Bezier>(o))
                curve->AddPoint();
            return;
        }

        // The curve ends.
        Vide_Attir_Points();
        MMouseDown = 0;
        Fl_Create = false;
        if (auto curve = std::dynamic_pointer_cast<Objet_Bezier>(o)) {
            if (Anchors_Confondues(*curve)) {
                // A curve whose anchors all lie on one point (a click ending at once) is dropped.
                Abandonne_Figure(i);
                return;
            }
            const int64_t n = curve->mPtsX.LastIndex();
            // A last anchor on the one before it (the second press of a double click) goes.
            if (n > 8 && curve->mPtsX(n - 1) == curve->mPtsX(n - 4)
                && curve->mPtsY(n - 1) == curve->mPtsY(n - 4)) {
                curve->mPtsX.ResizeTo(n - 3);
                curve->mPtsY.ResizeTo(n - 3);
            }
        }
        Range_Figure_Finie();
        Apres_Figure_Finie();
    }
    VK_CATCH("WDessin:DoToolBezier")
}

void WDessin::DoToolFreeLine()
{
    try {
        const int64_t t = Module1::Outil_Courant();
        if (Dim_Liste < 1)
            return;
        const std::shared_ptr<Objet_Dessin> captured = Liste_Objet(Dim_Liste);
        const int64_t n = captured->LPointsX.LastIndex();
        if (n < 2) {
            // Too short a capture: a click without a drag.
            Retire_Dernier_Objet();
            if (t == Module1::Outil_Crayon) {
                // The stroke's own entry goes; for the lasso the selection is left alone (a
                // Shift lasso keeps the objects it started with).
                Vide_Liste_Selection();
            }
            Choisit_Outil_Fleche();
            Update_Mouse_Cursor();
            UpdateWPictAndRedraw();
            return;
        }
        Outils::Amincit_Trait(captured->LPointsX, captured->LPointsY, Outils::Tolerance_Trait(Coef_Zoom));

        if (t == Module1::Outil_Crayon) {
            captured->Min_Max();
            if (Module1::Fl_Vectorize) {
                const vk::Ref<Objet_Dessin> shape = Geometrie::Reconnaissance_Forme(captured, false);
                Liste_Objet(Dim_Liste) = shape;
            }
            Vide_Attir_Points();
            MMouseDown = 0;
            Fl_Create = false;
            if (NbSelected > 0) {
                Range_Selection_Dans_Calque_Actif();
                Empile_Undo();
            }
            UpdateWPictAndRedraw();
            return;
        }

        // The lasso: closed on its first point again, then it selects or moves points.
        captured->LPointsX.Append(captured->LPointsX(0));
        captured->LPointsY.Append(captured->LPointsY(0));
        captured->Min_Max();
        if (Module1::Is_Option_Key()) {
            if (Deplace_Points_Saisis(true))
                Empile_Undo();
            else
                Retire_Dernier_Objet();
            UpdateWPictAndRedraw();
        } else {
            Select_In_Polygon(Dim_Liste);
        }
    }
    VK_CATCH("WDessin:DoToolFreeLine")
}
