// The scissors on a line (a composed line is cut as one): the cut falls on the foot of the
// perpendicular from the press point to the line, provided it lies within the line's box. The
// line keeps the part from its first end to the cut; a full copy (style, both arrow heads, lock,
// layer, groups; a composed line stays a composed line) takes the part from the cut to the
// second end, so an arrow head at either end also shows at the cut. A cut at either end (a press
// snapped there) cuts nothing: it would leave a piece of no length. No tolerance of its own: the
// picking has already found the line under the press.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "geometry/containment/Geometrie_PointTests.h"
#include "model/object/Objet_Dessin.h"

bool WDessin::Ciseaux_Ligne(int64_t index)
{
    Objet_Dessin& line = *Liste_Objet(index);
    const double x0 = line.LPointsX(0), y0 = line.LPointsY(0), x1 = line.LPointsX(1), y1 = line.LPointsY(1);
    const QPointF c = Geometrie::Projection_Point(Module1::X_Precedent, Module1::Y_Precedent, x0, y0, x1, y1);
    if (!Geometrie::PointInSegmentBox(c.x(), c.y(), x0, y0, x1, y1) || Geometrie::Meme_Point(c, { x0, y0 })
        || Geometrie::Meme_Point(c, { x1, y1 }))
        return false;
    const std::shared_ptr<Objet_Dessin> piece = Copie_Piece(index);
    if (!piece)
        return false;
    line.LPointsX(1) = c.x();
    line.LPointsY(1) = c.y();
    piece->LPointsX(0) = c.x();
    piece->LPointsY(0) = c.y();
    return true;
}
