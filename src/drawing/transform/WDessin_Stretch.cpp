// The stretch: the points of the drawing that lie in a region move by an offset, and the objects
// that lie wholly in it move whole. The region is the arrow tool's rubber-band frame (entry 0 of
// the list) or, from the lasso, the inside of the lasso's outline, which is the last object of the
// list and goes for good (the frame then takes its bounds). The caller asked for the offset and
// takes the undo state.
//
// A point lies in the region when it lies in the frame, borders included, and, with the lasso,
// inside the outline. The outline's edge table, which the point test reads, is built once and again
// after each whole-object test, which leaves another outline's table behind.
//
// The layers visited are the active one (even hidden) and, when selections reach every visible
// layer, the visible ones. An object that is partly in the region changes by its kind:
// - a rectangle or rounded rectangle: a side whose two corners are in the region moves when it is
//   pushed straight across; any other corners in the region make it the polygon of its outline,
//   at the same place in the list, whose corners then move;
// - an oval: the side whose middle (or whose opposite middle alone is out) is in the region moves
//   when pushed straight across; it never becomes a polygon;
// - polygons, lines and splines: their points in the region move; a Bezier curve moves its control
//   points in the region, an anchor with its two handles, and samples its curve again;
// - texts, pictures, arcs and texture areas stay as they are.
// A locked object stays as it is: wholly in the region, its own move refuses with the beep; partly
// in it, it is not stretched either, with the same beep.

#include "drawing/WDessin.h"

#include "geometry/containment/Geometrie_Containment.h"
#include "geometry/containment/Geometrie_Inside.h"
#include "geometry/containment/Geometrie_PolygonHits.h"
#include "geometry/core/Geometrie_Conversions.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/layers/Layer.h"
#include "model/pictures/Objet_Picture.h"
#include "model/pointlists/Objet_Bezier.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/segments/Objet_Line.h"
#include "model/texts/Objet_String.h"
#include "model/textures/Objet_Texture.h"
#include "platform/base/ErrorGuard.h"
#include "platform/ui/Ui.h"

#include <vector>

namespace {

template <class Kind> bool est(const Objet_Dessin& o)
{
    return dynamic_cast<const Kind*>(&o) != nullptr;
}

} // namespace

bool WDessin::Dans_Region(double x, double y, const std::shared_ptr<Objet_Dessin>& lasso)
{
    if (!Geometrie::Point_In_Rect(x, y, Liste_Objet(0)))
        return false;
    return !lasso || Geometrie::Point_In_Polygon(x, y, lasso->LPointsX, lasso->LPointsY);
}

void WDessin::DoMovePoints(double dx, double dy, bool fromOutline)
{
    try {
        Objet_Dessin& region = *Liste_Objet(0);
        std::shared_ptr<Objet_Dessin> lasso;
        if (fromOutline) {
            lasso = Liste_Objet(Dim_Liste);
            region.LPointsX(0) = region.Min_x = lasso->Min_x;
            region.LPointsY(0) = region.Min_y = lasso->Min_y;
            region.LPointsX(1) = region.Max_x = lasso->Max_x;
            region.LPointsY(1) = region.Max_y = lasso->Max_y;
            Retire_Dernier_Objet();
            Geometrie::Construc_TabEquaDroite(lasso->LPointsX, lasso->LPointsY);
        }
        for (int64_t i = 0; i <= Tab_Layers.LastIndex(); ++i) {
            const Layer& layer = *Tab_Layers(i);
            if (!layer.Fl_Actif && !(layer.Fl_Visible && Fl_SelectWALayers))
                continue;
            const int64_t end = layer.first_object + layer.nombre_object;
            for (int64_t j = layer.first_object; j < end; ++j) {
                std::shared_ptr<Objet_Dessin> o = Liste_Objet(j);
                if (region.Min_x > o->Max_x || region.Min_y > o->Max_y || o->Min_x > region.Max_x
                    || o->Min_y > region.Max_y)
                    continue;
                bool whole = o->is_In_Rect(Liste_Objet(0));
                if (whole && lasso) {
                    whole = Geometrie::Objet_In_Polygon(o, lasso);
                    Geometrie::Construc_TabEquaDroite(lasso->LPointsX, lasso->LPointsY);
                }
                if (whole) {
                    o->Deplace(dx, dy);
                    continue;
                }
                if (est<Objet_Picture>(*o) || est<Objet_String>(*o) || est<Objet_Arc>(*o)
                    || est<Objet_Texture>(*o))
                    continue;
                if (o->isLocked) {
                    vk::ui().beep();
                    continue;
                }
                if (est<Objet_Rect>(*o) || est<Objet_RRect>(*o) || est<Objet_Oval>(*o)) {
                    Etire_Boite(j, dx, dy, lasso);
                    o = Liste_Objet(j);
                }
                if (est<Objet_Polygon>(*o) || est<Objet_Line>(*o) || est<Objet_Spline>(*o))
                    Etire_Points(*o, dx, dy, lasso);
            }
        }
    }
    VK_CATCH("WDessin:DoMovePoints")
}

// The comparisons with 0 are exact: a side moves only when pushed straight across itself.
void WDessin::Etire_Boite(int64_t index, double dx, double dy, const std::shared_ptr<Objet_Dessin>& lasso)
{
    Objet_Dessin& box = *Liste_Objet(index);
    double& X0 = box.LPointsX(0);
    double& Y0 = box.LPointsY(0);
    double& X1 = box.LPointsX(1);
    double& Y1 = box.LPointsY(1);
    const bool oval = est<Objet_Oval>(box);
    // Corners 0 to 3 from the top left, clockwise on the screen; an oval's side middles, side 0 (top)
    // first. The box's angle plays no part.
    const double mx = (X0 + X1) * 0.5, my = (Y0 + Y1) * 0.5;
    const double px[4] = { oval ? mx : X0, X1, oval ? mx : X1, X0 };
    const double py[4] = { Y0, oval ? my : Y0, Y1, oval ? my : Y1 };
    bool f[4];
    int n = 0;
    for (int k = 0; k < 4; ++k) {
        f[k] = Dans_Region(px[k], py[k], lasso);
        n += f[k] ? 1 : 0;
    }
    // Moves side 0 (top), 1 (right), 2 (bottom) or 3 (left) when pushed straight across it.
    const auto side = [&](int s) {
        if ((s == 0 || s == 2) && dx == 0) {
            (s == 0 ? Y0 : Y1) += dy;
            return true;
        }
        if ((s == 1 || s == 3) && dy == 0) {
            (s == 1 ? X1 : X0) += dx;
            return true;
        }
        return false;
    };
    if (oval) {
        if (n == 1) {
            for (int s = 0; s < 4; ++s)
                if (f[s] && side(s))
                    break;
        } else if (n == 3) {
            // The side opposite the middle that is out moves.
            for (int s = 0; s < 4; ++s)
                if (f[(s + 3) % 4] && f[s] && f[(s + 1) % 4] && side(s))
                    break;
        } else {
            return;
        }
        box.Min_Max();
        return;
    }
    if (n == 0 || n == 4)
        return;
    if (n == 2) {
        for (int s = 0; s < 4; ++s)
            if (f[s] && f[(s + 1) % 4] && side(s)) {
                box.Min_Max();
                return;
            }
    }
    const vk::Ref<Objet_Polygon> outline = est<Objet_RRect>(box)
        ? Geometrie::DoConvertRRectToPolygon(Liste_Objet(index))
        : Geometrie::DoConvertRectToPolygon(Liste_Objet(index));
    if (outline)
        Liste_Objet(index) = outline.shared();
}

// Each point is tested where it was before any of them moved.
void WDessin::Etire_Points(Objet_Dessin& o, double dx, double dy, const std::shared_ptr<Objet_Dessin>& lasso)
{
    if (auto* curve = dynamic_cast<Objet_Bezier*>(&o)) {
        vk::Array<double>& X = curve->mPtsX;
        vk::Array<double>& Y = curve->mPtsY;
        const int64_t count = X.Count();
        std::vector<char> moves(static_cast<size_t>(count), 0);
        for (int64_t k = 0; k < count; ++k) {
            if (!Dans_Region(X(k), Y(k), lasso))
                continue;
            moves[static_cast<size_t>(k)] = 1;
            // An anchor takes its handles along.
            if (k % 3 == 1) {
                moves[static_cast<size_t>(k - 1)] = 1;
                if (k + 1 < count)
                    moves[static_cast<size_t>(k + 1)] = 1;
            }
        }
        for (int64_t k = 0; k < count; ++k)
            if (moves[static_cast<size_t>(k)]) {
                X(k) += dx;
                Y(k) += dy;
            }
        curve->CalculCubicBezier();
    } else {
        for (int64_t k = 0; k <= o.LPointsX.LastIndex(); ++k) {
            if (!Dans_Region(o.LPointsX(k), o.LPointsY(k), lasso))
                continue;
            o.LPointsX(k) += dx;
            o.LPointsY(k) += dy;
        }
    }
    o.Min_Max();
}
