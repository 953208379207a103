// The division of boxes, ovals, polygons, Bezier curves and splines: the shape, turned into the
// polygon of its outline where it is not one, is measured along its point list, and open
// polylines of equal length follow the list one after the other, from its first point to its
// last. No closing edge is measured: a shape closes where its list comes back to its first
// point, as a converted box does; the edge that would close an open (or filled) polygon belongs
// to no piece.
//
// The walk goes through the points once for all the pieces. A piece passes the points of the
// list while its length is not yet reached (strictly: a cut that falls on a point stops before
// it, so the next piece starts on that point and takes it again), never the list's last point;
// it ends on a cut point of the edge ahead, which is not snapped to the end of the list. A cut on
// an edge of no length is the current point itself. A list without an edge, or without length,
// is left as it was, selected.

#include "drawing/WDessin.h"

#include "drawing/conversion/Conversion.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/object/Objet_Dessin.h"
#include "model/pointlists/Objet_Polygon.h"
#include "platform/base/Exceptions.h"

#include <cmath>
#include <tuple>
#include <utility>

namespace Conversion {

bool Divise_Contour(WDessin& w, int64_t n, int64_t parts)
{
    const std::shared_ptr<Objet_Dessin> original = w.Liste_Objet(n);
    if (!std::dynamic_pointer_cast<Objet_Polygon>(original))
        w.DoConvertObjectToPolygon(n);
    const auto source = std::dynamic_pointer_cast<Objet_Polygon>(w.Liste_Objet(n));
    if (!source)
        throw vk::IllegalCastException(QStringLiteral("The shape could not be made a polygon"));

    const int64_t count = source->LPointsX.LastIndex();
    double length = 0;
    for (int64_t k = 1; k <= count; ++k)
        length += source->Longueur_Segment(1.0, k);
    if (count < 1 || !(length > 0) || !std::isfinite(length)) {
        w.Liste_Objet(n) = original;
        return false;
    }

    const double step = length / static_cast<double>(parts);
    const QString lineHex = source->Rares().hexColorLine;
    const QString fillHex = source->Rares().hexColorBack;
    const auto at = [&](int64_t k) { return std::pair { source->LPointsX(k), source->LPointsY(k) }; };
    auto [x, y] = at(0);
    int64_t next = 1;
    for (int64_t i = 1; i <= parts; ++i) {
        const int64_t before = w.Dim_Liste;
        w.Add_Polygon(x, y, source->Ep_Trait, source->CLine, lineHex, source->CFond, fillHex,
            source->isRempli, false, false, false, 100, 100);
        const std::shared_ptr<Objet_Dessin> piece = Objet_Ajoute(w, before);
        piece->isSelected = true;
        Copie_Tirets(*piece, *source);
        Copie_Fleches(*piece, *source);
        Donne_Groupe_Externe(*piece, *source);

        double run = 0;
        auto [px, py] = at(next);
        double d = Geometrie::Distance(x, y, px, py);
        while (step > run + d && next < count) {
            run += d;
            x = px;
            y = py;
            piece->LPointsX.Append(x);
            piece->LPointsY.Append(y);
            next += 1;
            std::tie(px, py) = at(next);
            d = Geometrie::Distance(x, y, px, py);
        }
        if (d > 0) {
            const double f = (step - run) / d;
            x += f * (px - x);
            y += f * (py - y);
        }
        piece->LPointsX.Append(x);
        piece->LPointsY.Append(y);
        piece->Min_Max();
    }
    return true;
}

} // namespace Conversion
