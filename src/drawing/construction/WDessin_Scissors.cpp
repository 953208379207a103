// The scissors tool: one press cuts the object under it at the press point. A line, polygon,
// Bezier curve, spline or arc becomes two pieces that meet there; a rectangle, rounded rectangle
// or turned oval is opened there into a polygon that starts and ends at the cut; a circle or
// unturned oval becomes a full-turn arc from the cut. With the option "On an intersection, cut
// the 2 objects" the two objects under the press are both cut when the press lies on their
// crossing (or when they have no crossing near it at all); when they cross near the press but
// not at it, only the first is cut.
//
// The press point is X_Precedent, Y_Precedent, in drawing units, as the picking leaves it. The
// kind steps (WDessin_Scissors_*.cpp) append the second pieces at the end of the list, so no
// index moves while the press runs; the tool then files them into their layers and takes one
// undo state for the whole press, whichever of the picked objects was cut. A text, picture or
// texture area is refused with a message; a cut made before the refusal, on the first of two
// objects, is filed and recorded first, so that nothing cut stays outside its layer or undo.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "geometry/core/Geometrie_State.h"
#include "geometry/intersections/Geometrie_Intersections.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/segments/Objet_Line.h"
#include "platform/base/ErrorGuard.h"
#include "platform/ui/Ui.h"

#include <cmath>

namespace {

template <class T> bool est(const std::shared_ptr<Objet_Dessin>& o)
{
    return dynamic_cast<const T*>(o.get());
}

// A turned oval whose radii differ is opened as an outline; a circle, at any angle, and an
// unturned oval become arcs, which keep their shape. (An oval turned by 45 degrees has a square
// bounding box, but it is not a circle: as an arc it would lose its turn.)
bool ovaleEnArc(const Objet_Oval& oval)
{
    const double rx = std::abs(oval.LPointsX(0) - oval.LPointsX(1)) / 2;
    const double ry = std::abs(oval.LPointsY(0) - oval.LPointsY(1)) / 2;
    return std::abs(rx - ry) < 0.001 || oval.angle == 0;
}

} // namespace

bool WDessin::DoToolScissors()
{
    bool cut = false; // by any pass of this press
    // Files the pieces appended by the passes so far and records the press's one undo state.
    const auto recordCut = [this] {
        Range_Objets_Ajoutes();
        Empile_Undo();
    };
    try {
        Do_Find_Object_Clicked(Module1::Fl_Scissor_Cut2 ? 2 : 1);
        if (NbSelected == 2) {
            Geometrie::X_Curseur = Module1::X_Precedent;
            Geometrie::Y_Curseur = Module1::Y_Precedent;
            const bool found = Geometrie::Intersection_Objets(
                Liste_Objet(Liste_Selected(1)), Liste_Objet(Liste_Selected(2)));
            // A crossing near the press but not at it: the press is meant for the first object only.
            if (found
                && !(std::abs(Geometrie::X_Curseur - Module1::X_Precedent) < 0.001
                    && std::abs(Geometrie::Y_Curseur - Module1::Y_Precedent) < 0.001))
                NbSelected = 1;
        }
        if (NbSelected < 1) {
            MMouseDown = 0;
            Module1::Fl_Action_En_Cours = false;
            Choisit_Outil_Fleche();
            Update_Mouse_Cursor();
            return true;
        }

        for (int64_t k = 1; k <= NbSelected; ++k) {
            const int64_t index = Liste_Selected(k);
            const std::shared_ptr<Objet_Dessin> o = Liste_Objet(index);
            bool passCut = false;
            if (est<Objet_Line>(o))
                passCut = Ciseaux_Ligne(index);
            else if (est<Objet_Rect>(o) || est<Objet_RRect>(o))
                passCut = Ciseaux_Contour(index);
            else if (est<Objet_Spline>(o))
                passCut = Ciseaux_Spline(index);
            else if (est<Objet_Polygon>(o))
                passCut = Ciseaux_Polygone(index);
            else if (est<Objet_Arc>(o))
                passCut = Ciseaux_Arc(index);
            else if (auto oval = std::dynamic_pointer_cast<Objet_Oval>(o))
                passCut = ovaleEnArc(*oval) ? Ciseaux_Ovale_En_Arc(index) : Ciseaux_Contour(index);
            else {
                MMouseDown = 0;
                Module1::Fl_Action_En_Cours = false;
                Vide_Liste_Selection();
                if (cut) {
                    recordCut();
                    UpdateWPictAndRedraw();
                }
                vk::ui().beep();
                vk::ui().beep();
                vk::ui().msgBox(Translation::dc_not_with_this_kind_of_object());
                return false;
            }
            if (passCut) {
                cut = true;
                Liste_Objet(index)->Min_Max();
                Liste_Objet(Dim_Liste)->Min_Max();
            }
        }

        Vide_Liste_Selection();
        if (cut)
            recordCut();
        UpdateWPictAndRedraw();
        if (Module1::Fl_BackToArrow) {
            MMouseDown = 0;
            Module1::Fl_Action_En_Cours = false;
            Choisit_Outil_Fleche();
            Update_Mouse_Cursor();
        }
        return true;
    } catch (const vk::RuntimeException& e) {
        vk::reportError(&e, QStringLiteral("WDessin:DoToolScissors"));
        // Pieces already appended still go into their layers; the pick list is the tool's own.
        try {
            Vide_Liste_Selection();
            Range_Objets_Ajoutes();
        } catch (const vk::RuntimeException& again) {
            vk::reportError(&again, QStringLiteral("WDessin:DoToolScissors"));
        }
        return false;
    }
}

std::shared_ptr<Objet_Dessin> WDessin::Copie_Piece(int64_t index)
{
    const int64_t before = Dim_Liste;
    Clone_Objet(index, -1);
    if (Dim_Liste != before + 1)
        return nullptr; // the copy failed and was reported; nothing was appended
    const std::shared_ptr<Objet_Dessin>& piece = Liste_Objet(Dim_Liste);
    // Both pieces of a locked object stay locked: the lock is part of the drawing.
    piece->isLocked = Liste_Objet(index)->isLocked;
    return piece;
}
