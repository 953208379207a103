// The scissors on arcs, circles and unturned ovals; the angles are the directions of the press
// point seen from the centre, in degrees (Angle2Pt, 0 to 360).
//
// An arc (start S, signed sweep W, neither limited to 0 .. 360) is cut at the direction of the
// press: the arc keeps S and the sweep d from S to the cut, a copy starts at S + d with the rest
// W - d, so the two pieces make up the arc exactly. The cut is measured from S along the arc's
// own sense, a whole turn at most, so arcs that run over 360 or below 0 are cut where the press
// is. A press at either end, or beyond it (the picking allows a little), cuts nothing: it would
// leave a piece of no sweep. An arc of no sweep has nothing to cut.
//
// A circle, or an oval whose box is not turned, is opened into one arc of a full turn that
// starts and ends at the press's direction. The arc takes the oval's place in the list, its
// style, layer, groups and lock.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"

#include <cmath>

namespace {

constexpr double DegresParRadian = Geometrie::Degres_Par_Radian;

double directionDuClic(double cx, double cy)
{
    return Geometrie::Angle2Pt(cx, cy, Module1::X_Precedent, Module1::Y_Precedent) * DegresParRadian;
}

} // namespace

bool WDessin::Ciseaux_Arc(int64_t index)
{
    Objet_Dessin& arc = *Liste_Objet(index);
    const double s = arc.LPointsY(1), w = arc.LPointsX(2);
    if (!(w != 0) || !std::isfinite(w) || !std::isfinite(s))
        return false;
    const double sense = w > 0 ? 1.0 : -1.0;
    const double span = std::abs(w);
    // The turn from S to the press along the arc's sense, 0 to 360.
    double along = std::fmod((directionDuClic(arc.LPointsX(0), arc.LPointsY(0)) - s) * sense, 360.0);
    if (along < 0)
        along += 360.0;
    // At an end, past the end or before the start: no piece would have a sweep.
    constexpr double endTolerance = 1e-9; // degrees
    if (along <= endTolerance || along >= span - endTolerance || 360.0 - along <= endTolerance)
        return false;
    const double d = along * sense;

    const std::shared_ptr<Objet_Dessin> piece = Copie_Piece(index);
    if (!piece)
        return false;
    arc.LPointsX(2) = d;
    piece->LPointsY(1) = s + d;
    piece->LPointsX(2) = w - d;
    return true;
}

bool WDessin::Ciseaux_Ovale_En_Arc(int64_t index)
{
    const std::shared_ptr<Objet_Dessin> oval = Liste_Objet(index);
    const double x0 = oval->LPointsX(0), y0 = oval->LPointsY(0), x1 = oval->LPointsX(1),
                 y1 = oval->LPointsY(1);
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    const double rx = std::abs(x0 - x1) / 2, ry = std::abs(y0 - y1) / 2;

    auto arc = std::make_shared<Objet_Arc>();
    arc->Constructor(oval);
    arc->LPointsX(0) = cx;
    arc->LPointsY(0) = cy;
    arc->LPointsX(1) = rx;
    arc->LPointsY(1) = directionDuClic(cx, cy);
    arc->LPointsX.Append(360);
    arc->LPointsY.Append(ry);
    arc->isLocked = oval->isLocked;
    Liste_Objet(index) = arc;
    return true;
}
