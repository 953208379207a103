// The cut-line tool: a click on a line removes the stretch of it that holds the click, between
// the crossings with other visible objects nearest to the click on either side. A line crossed
// on one side only loses the stretch from that crossing to its end on the click's side; a line
// that crosses nothing goes whole. The objects that cross it only serve as cutting edges and
// stay as they are, locked ones and those of visible but inactive layers included.
//
// One pass over the drawing: the box index answers which objects' boxes meet the line's, so
// the exact crossing routines only see the objects near the line, in the order of the list from
// its end, as a walk over the whole list would offer them. The pieces that stay are full copies
// of the line (style, both arrow heads, layer, groups) with one end moved.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "drawing/selection/WDessin_BoxIndex.h"
#include "geometry/containment/Geometrie_PointTests.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/intersections/Geometrie_Decoupe.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/layers/Layer.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/segments/Objet_Line.h"
#include "platform/base/ErrorGuard.h"
#include "platform/ui/Ui.h"

#include <vector>

namespace {

// Offers the crossings of the cut line with `other` to the cut points, by the other's kind;
// texts, pictures and texture areas cut nothing.
void offerCrossings(const vk::Ref<Objet_Line>& cut, const std::shared_ptr<Objet_Dessin>& other)
{
    if (auto line = std::dynamic_pointer_cast<Objet_Line>(other))
        Geometrie::DoDecoupe_Line(cut, vk::Ref<Objet_Line>(line));
    else if (auto rect = std::dynamic_pointer_cast<Objet_Rect>(other))
        Geometrie::DoDecoupe_Rect(cut, vk::Ref<Objet_Rect>(rect));
    else if (auto arc = std::dynamic_pointer_cast<Objet_Arc>(other))
        Geometrie::DoDecoupe_Arc(cut, vk::Ref<Objet_Arc>(arc));
    else if (auto oval = std::dynamic_pointer_cast<Objet_Oval>(other))
        Geometrie::DoDecoupe_Oval(cut, vk::Ref<Objet_Oval>(oval));
    else if (auto rrect = std::dynamic_pointer_cast<Objet_RRect>(other))
        Geometrie::DoDecoupe_RRect(cut, vk::Ref<Objet_RRect>(rrect));
    else if (auto polygon = std::dynamic_pointer_cast<Objet_Polygon>(other))
        Geometrie::DoDecoupe_Polygon(cut, vk::Ref<Objet_Polygon>(polygon));
    else if (auto spline = std::dynamic_pointer_cast<Objet_Spline>(other))
        Geometrie::DoDecoupe_Spline(cut, vk::Ref<Objet_Spline>(spline));
}

} // namespace

bool WDessin::DoToolDecoupe()
{
    try {
        Do_Find_Object_Clicked(1);
        if (NbSelected != 1) {
            // A click beside every object: back to the arrow.
            MMouseDown = 0;
            Module1::Fl_Action_En_Cours = false;
            Choisit_Outil_Fleche();
            Update_Mouse_Cursor();
            return true;
        }
        const int64_t i = Liste_Selected(1);
        if (!std::dynamic_pointer_cast<Objet_Line>(Liste_Objet(i))) {
            MMouseDown = 0;
            Module1::Fl_Action_En_Cours = false;
            Vide_Liste_Selection();
            vk::ui().msgBox(Translation::dc_only_with_a_line());
            return false;
        }
        Geometrie::Efface_Points_Coupe();
        const bool r = DoToolDecoupe_Line(i);
        if (Module1::Fl_BackToArrow) {
            MMouseDown = 0;
            Module1::Fl_Action_En_Cours = false;
            Choisit_Outil_Fleche();
            Update_Mouse_Cursor();
        }
        return r;
    }
    VK_CATCH("WDessin:DoToolDecoupe", false)
}

bool WDessin::DoToolDecoupe_Line(int64_t index)
{
    try {
        const vk::Ref<Objet_Line> cut(std::dynamic_pointer_cast<Objet_Line>(Liste_Objet(index)));
        const double left = cut->Min_x, top = cut->Min_y, right = cut->Max_x, bottom = cut->Max_y;
        std::vector<int64_t> near;
        Index_Des_Boites().Dans_Rectangle(
            left - 0.001, top - 0.001, right + 0.001, bottom + 0.001, 1, Dim_Liste, near);
        for (auto j = near.rbegin(); j != near.rend(); ++j) {
            if (*j == index)
                continue;
            const std::shared_ptr<Objet_Dessin>& o = Liste_Objet(*j);
            if (Tab_Layers(o->Num_Layer)->Fl_Visible && o->ObjetADessiner(left, top, right, bottom))
                offerCrossings(cut, o);
        }

        const QPointF click(Module1::X_Precedent, Module1::Y_Precedent);
        const QPointF end0(cut->LPointsX(0), cut->LPointsY(0)), end1(cut->LPointsX(1), cut->LPointsY(1));
        const QPointF p1(Geometrie::X_Coupe1, Geometrie::Y_Coupe1),
            p2(Geometrie::X_Coupe2, Geometrie::Y_Coupe2);
        const auto setEnd = [](Objet_Dessin& o, int64_t e, QPointF p) {
            o.LPointsX(e) = p.x();
            o.LPointsY(e) = p.y();
        };
        switch (Geometrie::Nombre_Points_Coupe()) {
        case 0:
            Delete_Objet(index, true);
            break;
        case 1:
            // The end on the click's side of the crossing comes to the crossing.
            setEnd(*cut, Geometrie::Distance(end0, p1) > Geometrie::Distance(end0, click) ? 0 : 1, p1);
            cut->Min_Max();
            if (cut->Taille_Nulle())
                Delete_Objet(index, true);
            break;
        default: {
            if (!Geometrie::Point_In_Line(click.x(), click.y(), p1.x(), p1.y(), p2.x(), p2.y(), sensitivity))
                break;
            const int64_t before = Dim_Liste;
            // The piece from each end to the cut point nearer to it, when it has a length.
            const auto piece = [&](QPointF e, int64_t movedEnd) {
                const double d1 = Geometrie::Distance(e, p1), d2 = Geometrie::Distance(e, p2);
                const double d = d2 > d1 ? d1 : d2;
                if (d > 0.0001) {
                    Clone_Objet(index, -1);
                    setEnd(*Liste_Objet(Dim_Liste), movedEnd, d2 > d1 ? p1 : p2);
                }
            };
            piece(end0, 1);
            piece(end1, 0);
            for (int64_t k = Dim_Liste; k > before; --k) {
                Liste_Objet(k)->Min_Max();
                if (Liste_Objet(k)->Taille_Nulle()) {
                    Liste_Objet.Remove(k);
                    Dim_Liste -= 1;
                }
            }
            Delete_Objet(index, true);
            Range_Objets_Ajoutes();
            break;
        }
        }

        Vide_Liste_Selection();
        Num_Displayed = 0;
        Last_Attirant = 0;
        Last_Attirant2 = 0;
        UpdateWPictAndRedraw();
        Empile_Undo();
        return true;
    } catch (const vk::RuntimeException& e) {
        vk::reportError(&e, QStringLiteral("WDessin:DoToolDecoupe"));
        // Pieces already made still go into their layers.
        Range_Objets_Ajoutes();
        return false;
    }
}
