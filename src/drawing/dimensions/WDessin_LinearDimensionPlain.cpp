// The plain-grid branch of the linear dimension's placing click. Where the placing point P lies
// against the box of the measured points A and B chooses the dimension, by the routine that the
// rubber band uses (LinearDimension_Construction.h). The builder (DoLigneCote) makes the value and
// the dimension line; this step adds the extension lines and moves A and B onto the dimension
// line, where a chain goes on from.
//
// Extension lines run from beyond the dimension line (Cote_L1 past it) back towards their
// measured point: to Cote_L3 short of the point, or with a fixed length (Cote_L2 on the point's
// side) when Cote_L2Fixed is set, in which case a length that is not positive leaves them out.

#include "drawing/WDessin.h"

#include "common/Module1_ToolNumbers.h"
#include "common/Palettes_Fenetre.h"
#include "drawing/dimensions/LinearDimension_Construction.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/settings/Data_Cote.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// +1 when the difference is 0 or more, else -1.
double Signe(double difference)
{
    return difference < 0 ? -1.0 : 1.0;
}

} // namespace

void WDessin::Cote_Lineaire_Plane(double px, double py)
{
    const Data_Cote& style = *w_Data_Cote;
    const bool measure = Module1::Outil_Courant() == Module1::Outil_Mesure;
    const double x1 = Clic_x1;
    const double y1 = Clic_y1;
    const double x2 = Clic_x2;
    const double y2 = Clic_y2;
    const Cotes::Construction_Cote_Lineaire k
        = Cotes::Construit_Cote_Lineaire(QPointF(x1, y1), QPointF(x2, y2), QPointF(px, py), measure);
    const bool vertical = k.Cas == Cotes::Cas_Cote_Lineaire::Verticale;
    const bool horizontal = k.Cas == Cotes::Cas_Cote_Lineaire::Horizontale;

    const double cx = vertical ? x1 : x2;
    const double cy = horizontal ? y1 : y2;
    DoLigneCote(px, py, x1, y1, cx, cy, true, true, QString());

    const int64_t L1 = style.Cote_L1;
    const int64_t L2 = style.Cote_L2;
    const int64_t L3 = style.Cote_L3;
    const bool fixed = style.Cote_L2Fixed;
    const bool drawn = !fixed || L1 + L2 > 0;

    if (horizontal || vertical) {
        // Each extension line keeps its point's coordinate along the dimension line and runs
        // across it, from beyond the line back towards the point.
        for (const auto& [qx, qy] : { std::pair { x1, y1 }, std::pair { x2, y2 } }) {
            if (!drawn)
                continue;
            const double s = Signe(horizontal ? py - qy : px - qx);
            if (horizontal)
                Add_Ligne_Attache_Vers(QPointF(qx, qy), QPointF(qx, py), QPointF(0, s));
            else
                Add_Ligne_Attache_Vers(QPointF(qx, qy), QPointF(px, qy), QPointF(s, 0));
        }
        Clic_x1 = k.D1.x();
        Clic_y1 = k.D1.y();
        Clic_x2 = k.D2.x();
        Clic_y2 = k.D2.y();
        return;
    }

    // Aligned. A and B on one horizontal or one vertical, with P outside both spans: the
    // dimension line is drawn and the measured points stay.
    if (k.Cas == Cotes::Cas_Cote_Lineaire::Sur_Axe)
        return;
    if (!measure && drawn) {
        const double reachFar = k.k * (k.d + static_cast<double>(L1));
        const double reachNear
            = fixed ? k.k * (k.d - static_cast<double>(L2)) : k.k * static_cast<double>(L3);
        for (const auto& [qx, qy] : { std::pair { x1, y1 }, std::pair { x2, y2 } })
            Add_Ligne_Attache(qx + reachFar * k.n.x(), qy + reachFar * k.n.y(), qx + reachNear * k.n.x(),
                qy + reachNear * k.n.y());
    }
    // The measure has no extension lines.
    Clic_x1 = k.D1.x();
    Clic_y1 = k.D1.y();
    Clic_x2 = k.D2.x();
    Clic_y2 = k.D2.y();
}
