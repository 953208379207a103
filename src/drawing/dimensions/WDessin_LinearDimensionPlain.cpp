// The plain-grid branch of the linear dimension's placing click. Where the placing point P lies
// against the box of the measured points A and B chooses the dimension: within the box's x span
// only, the horizontal distance; within its y span only, the vertical one; inside the box, the
// nearer pair of sides decides (a tie is horizontal); outside both spans, and always for the
// measure tool, the dimension is aligned with A-B. The builder (DoLigneCote) makes the value and
// the dimension line; this step adds the extension lines and moves A and B onto the dimension
// line, where a chain goes on from.
//
// Extension lines run from beyond the dimension line (Cote_L1 past it) back towards their
// measured point: to Cote_L3 short of the point, or with a fixed length (Cote_L2 on the point's
// side) when Cote_L2Fixed is set, in which case a length that is not positive leaves them out.

#include "drawing/WDessin.h"

#include "app/settings/Data_Cote.h"
#include "geometry/core/Geometrie_Core.h"
#include "palettes/tools/Tools_Palette.h"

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
    const bool measure = Module1::Palette_Outils->Tool_Selected == 35;
    const double x1 = Clic_x1;
    const double y1 = Clic_y1;
    const double x2 = Clic_x2;
    const double y2 = Clic_y2;
    const double minX = std::min(x1, x2);
    const double maxX = std::max(x1, x2);
    const double minY = std::min(y1, y2);
    const double maxY = std::max(y1, y2);
    const double dX = std::min(std::abs(px - minX), std::abs(px - maxX));
    const double dY = std::min(std::abs(py - minY), std::abs(py - maxY));
    const bool inX = !measure && minX <= px && px <= maxX;
    const bool inY = !measure && minY <= py && py <= maxY;
    const bool vertical = inY && (!inX || dY > dX);
    const bool horizontal = inX && !vertical;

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
        if (horizontal) {
            Clic_y1 = py;
            Clic_y2 = py;
        } else {
            Clic_x1 = px;
            Clic_x2 = px;
        }
        return;
    }

    // Aligned. A and B on one horizontal or one vertical, with P outside both spans: the
    // dimension line is drawn and the measured points stay.
    if (x1 == x2 || y1 == y2)
        return;
    const double d = Geometrie::Dist_Point_Line(px, py, x1, y1, x2, y2);
    const double theta = Geometrie::Angle2Pt(x1, y1, x2, y2);
    const double nx = std::sin(theta);
    const double ny = -std::cos(theta);
    const double d2 = Geometrie::Dist_Point_Line(px, py, x1 + d * nx, y1 + d * ny, x2 + d * nx, y2 + d * ny);
    if (measure) {
        // The measure keeps the normal's side, wherever P is.
        Clic_x1 = x1 + d * nx;
        Clic_y1 = y1 + d * ny;
        Clic_x2 = x2 + d * nx;
        Clic_y2 = y2 + d * ny;
        return;
    }
    const double s = d > d2 ? 1.0 : -1.0;
    const double reachFar = s * (d + static_cast<double>(L1));
    const double reachNear = fixed ? s * (d - static_cast<double>(L2)) : s * static_cast<double>(L3);
    if (drawn) {
        for (const auto& [qx, qy] : { std::pair { x1, y1 }, std::pair { x2, y2 } })
            Add_Ligne_Attache(
                qx + reachFar * nx, qy + reachFar * ny, qx + reachNear * nx, qy + reachNear * ny);
    }
    Clic_x1 = x1 + s * d * nx;
    Clic_y1 = y1 + s * d * ny;
    Clic_x2 = x2 + s * d * nx;
    Clic_y2 = y2 + s * d * ny;
}
