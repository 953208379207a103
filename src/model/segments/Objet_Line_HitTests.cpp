// Picking a segment, grabbing its ends and snapping the cursor point to its ends and middle.

#include "model/segments/Objet_Line.h"

#include "geometry/core/Geometrie_Attraction.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/containment/Geometrie_PointInBox.h"
#include "platform/base/ErrorGuard.h"

#include <cmath>

namespace {

// Whether (x, y) lies in the square of half side t around (cx, cy), borders included.
bool Dans_Carre(double x, double y, double cx, double cy, double t)
{
    return Geometrie::Test_Point_In_Box(x, y, cx - t, cy - t, cx + t, cy + t);
}

} // namespace

// A cheap region test first, then the distance to the line through both ends. The region is
// the bounding box, widened to a band of 2t along an axis on which the segment is not longer
// than t, and the squares around the ends: beyond an end only its square lets a point through.
bool Objet_Line::Clic_On(double x, double y, double tolerance)
{
    try {
        const double t = tolerance;
        const double x0 = LPointsX(0);
        const double y0 = LPointsY(0);
        const double x1 = LPointsX(1);
        const double y1 = LPointsY(1);
        const double dx = x1 - x0;
        const double dy = y1 - y0;
        const double widenX = std::abs(dx) > t ? 0.0 : t - std::abs(dx);
        const double widenY = std::abs(dy) > t ? 0.0 : t - std::abs(dy);
        const bool candidate = Geometrie::Test_Point_In_Box(
                                   x, y, Min_x - widenX, Min_y - widenY, Max_x + widenX, Max_y + widenY)
            || Dans_Carre(x, y, x0, y0, t) || Dans_Carre(x, y, x1, y1, t);
        if (!candidate)
            return false;
        // A vertical or zero-length segment: the region is the band itself.
        if (std::abs(dx) <= Geometrie::Tolerance)
            return true;
        const double m = dy / dx;
        const double q = y0 - m * x0;
        return std::abs(y - m * x - q) / std::sqrt(m * m + 1.0) < t;
    }
    VK_CATCH("Objet_Line:Clic_on", false)
}

// End 0 is tried first and wins where the squares overlap. The record is cleared first, so a
// miss leaves no end grabbed.
bool Objet_Line::Clic_On_Poignees(double x, double y, double tolerance)
{
    try {
        isModif = false;
        SetHandle(-1, -1);
        for (int64_t end = 0; end <= 1; ++end) {
            if (Dans_Carre(x, y, LPointsX(end), LPointsY(end), tolerance)) {
                isModif = true;
                SetHandle(end, end);
                return true;
            }
        }
        return false;
    }
    VK_CATCH("Objet_Line:Clic_on_Poignees", false)
}

// The first end in reach wins, not the nearer one. The end being dragged (or the free end of a
// segment being drawn) is not offered, so that it cannot snap to itself.
bool Objet_Line::Extremite_Near(double limit)
{
    try {
        for (int64_t end = 0; end <= 1; ++end) {
            if (isModif && HandleX() == end)
                continue;
            if (Geometrie::Attire_Curseur(LPointsX(end), LPointsY(end), limit))
                return true;
        }
        return false;
    }
    VK_CATCH("Objet_Line:Extremite_Near", false)
}

// The middle is offered also while one of the segment's own ends is dragged.
bool Objet_Line::Middle_Near(double limit)
{
    try {
        return Geometrie::Attire_Curseur(
            (LPointsX(0) + LPointsX(1)) * 0.5, (LPointsY(0) + LPointsY(1)) * 0.5, limit);
    }
    VK_CATCH("Objet_Line:Middle_Near", false)
}
