#include "geometry/containment/Geometrie_PointTests.h"

#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_State.h"
#include "model/arcs/Objet_Arc.h"
#include "model/object/Objet_4Poignees.h"
#include "model/segments/Objet_Line.h"
#include "platform/base/ErrorGuard.h"

#include <algorithm>
#include <cmath>

namespace Geometrie {

namespace {

// Normalised squared distance below which a point is inside an ellipse: the outline and a thin
// band just outside it count as inside.
constexpr double Limite_Ovale = 1.000001;

// Angular slack of the sector test. Angle2Pt writes the vertical directions as 1.5707963267949 and
// 4.7123889803847, a few 1e-15 off 90 and 270 degrees converted: without the slack a point right
// on a vertical radius (a hatch line starting on it, say) would fall outside its own sector.
constexpr double Marge_Angulaire = 1e-12;

} // namespace

bool Meme_Point(QPointF a, QPointF b)
{
    const double size = std::max({ 1.0, std::abs(a.x()), std::abs(a.y()), std::abs(b.x()), std::abs(b.y()) });
    const double tolerance = 1e-9 * size;
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
}

bool PointInSegmentBox(double x, double y, double x1, double y1, double x2, double y2)
{
    if (x < x1 && x < x2)
        return false;
    if (x > x1 && x > x2)
        return false;
    if (y < y1 && y < y2)
        return false;
    if (y > y1 && y > y2)
        return false;
    return true;
}

void PointPlusProche(double x, double y, double x1, double y1, double x2, double y2)
{
    try {
        if (Distance(x, y, x1, y1) < Distance(x, y, x2, y2)) {
            X_Inter1 = x1;
            Y_Inter1 = y1;
        } else {
            X_Inter1 = x2;
            Y_Inter1 = y2;
        }
    }
    VK_CATCH("Geometrie:PointPlusProche")
}

bool Point_Extremite_Ligne(double x, double y, const vk::Ref<Objet_Line>& line)
{
    try {
        if (x == line->LPointsX(0) && y == line->LPointsY(0))
            return true;
        return x == line->LPointsX(1) && y == line->LPointsY(1);
    }
    VK_CATCH("Geometrie:Point_Extremite_Ligne", false)
}

bool Point_In_Line(double x, double y, double x1, double y1, double x2, double y2, double tolerance)
{
    try {
        if (x < std::min(x1, x2) - tolerance || x > std::max(x1, x2) + tolerance)
            return false;
        if (y < std::min(y1, y2) - tolerance || y > std::max(y1, y2) + tolerance)
            return false;
        if (!(std::abs(x2 - x1) > Tolerance))
            return true; // vertical: the widened box is the whole test
        const double m = (y2 - y1) / (x2 - x1);
        const double b = y1 - m * x1;
        return tolerance > std::abs(y - m * x - b) / std::sqrt(m * m + 1.0);
    }
    VK_CATCH("Geometrie:Point_In_Line", false)
}

bool Point_In_Line(double x, double y, const vk::Ref<Objet_Line>& line, double tolerance)
{
    try {
        return Point_In_Line(
            x, y, line->LPointsX(0), line->LPointsY(0), line->LPointsX(1), line->LPointsY(1), tolerance);
    }
    VK_CATCH("Geometrie:Point_In_Line", false)
}

bool Point_In_Oval(double x, double y, double cx, double cy, double rx, double ry, double angle)
{
    try {
        if (angle != 0.0) {
            Rotation_Inverse(cx, cy, angle);
            Rotation_Inverse(x, y, angle);
        }
        const double dx = x - cx;
        const double dy = y - cy;
        return dx * dx / rx / rx + dy * dy / ry / ry < Limite_Ovale;
    }
    VK_CATCH("Geometrie:Point_In_Oval", false)
}

bool Point_In_Oval(double x, double y, const vk::Ref<Objet_Dessin>& oval)
{
    try {
        const double x0 = oval->LPointsX(0);
        const double x1 = oval->LPointsX(1);
        const double y0 = oval->LPointsY(0);
        const double y1 = oval->LPointsY(1);
        const double angle = vk::cast<Objet_4Poignees>(oval)->angle;
        return Point_In_Oval(x, y, (x0 + x1) * 0.5, (y0 + y1) * 0.5, (x1 - x0) * 0.5, (y1 - y0) * 0.5, angle);
    }
    VK_CATCH("Geometrie:Point_In_Oval", false)
}

bool Point_In_Arc(double x, double y, const vk::Ref<Objet_Arc>& arc)
{
    try {
        const double cx = arc->Centre_X();
        const double cy = arc->Centre_Y();
        const double direction = Angle2Pt(cx, cy, x, y);
        const double start = arc->Angle_Depart() / Degres_Par_Radian;
        const double end = (arc->Angle_Depart() + arc->Balayage()) / Degres_Par_Radian;
        if (!Angle_In_Arc(direction, start, end, Marge_Angulaire))
            return false;
        return Point_In_Oval(x, y, cx, cy, arc->Rayon_X(), arc->Rayon_Y(), 0.0);
    }
    VK_CATCH("Geometrie:Point_In_Arc", false)
}

bool Point_On_Arc(double x, double y, const vk::Ref<Objet_Arc>& arc)
{
    try {
        const double cx = arc->Centre_X();
        const double cy = arc->Centre_Y();
        const double rx = arc->Rayon_X();
        const double ry = arc->Rayon_Y();
        const double ecart = std::fabs(rx - ry) < 1e-5
            ? Distance(x, y, cx, cy) - rx
            : (x - cx) * (x - cx) / rx / rx + (y - cy) * (y - cy) / ry / ry - 1.0;
        // A zero radius gives an infinite or undefined gap: never on the curve.
        if (!(std::fabs(ecart) < 1e-4))
            return false;
        constexpr double pi = Pi;
        const double start = arc->Angle_Depart() / 180.0 * pi;
        const double end = (arc->Angle_Depart() + arc->Balayage()) / 180.0 * pi;
        return Angle_In_Arc(Angle2Pt(cx, cy, x, y), start, end, 0.0);
    }
    VK_CATCH("Geometrie:Point_On_Arc", false)
}

QPointF Projection_Point(double x, double y, double x1, double y1, double x2, double y2)
{
    if (!(std::abs(x1 - x2) > 0.0001))
        return QPointF(x1, y);
    const double m = (y2 - y1) / (x2 - x1);
    const double b = y1 - m * x1;
    if (!(std::abs(m) > 0.00001))
        return QPointF(x, y1);
    // The perpendicular through (x, y) has the slope k; the foot is where the two lines meet.
    const double k = -1.0 / m;
    const double footX = ((y - k * x) - b) / (m - k);
    return QPointF(footX, footX * m + b);
}

} // namespace Geometrie
