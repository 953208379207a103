// The set-up of an angular dimension: the straight line picked under each click of the gesture
// (a line, a side of a rectangle or rounded rectangle, a segment of a polygon) or, for an arc,
// the radii to its two ends; their crossing; the ray of each line that the user clicked on; and
// the dimension arc, added last with the style's arrow heads. The lines, the two ray directions
// (degrees) and the crossing stay in the Geometrie values *_CoteAng for the preview
// (WDessin_AngularDimensionPreview.cpp) and the finishing click.

#include "drawing/WDessin.h"

#include "common/settings/Data_Prefs.h"
#include "drawing/dimensions/Dimension_Style.h"
#include "geometry/containment/Geometrie_PointTests.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_State.h"
#include "geometry/intersections/Geometrie_LineCrossings.h"
#include "model/arcs/Objet_Arc.h"
#include "model/object/Objet_4Poignees.h"
#include "model/settings/Data_Cote.h"
#include "platform/base/ErrorGuard.h"
#include "platform/ui/Ui.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using Geometrie::Degres_Par_Radian;

// A picked straight line by its two ends; all four at 0 means none was found.
struct PickedLine {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    bool empty() const { return x1 == 0 && y1 == 0 && x2 == 0 && y2 == 0; }
};

bool isStraightKind(const QString& kind)
{
    return kind == QLatin1String("O_Line") || kind == QLatin1String("O_Rect")
        || kind == QLatin1String("O_RRect") || kind == QLatin1String("O_Polygon");
}

// The first segment from point i - 1 to point i (i from 1 to last) within the tolerance of the
// click; the segment from the last point back to the first is not one of them.
PickedLine segmentUnder(const vk::Array<double>& xs, const vk::Array<double>& ys, int64_t last, double px,
    double py, double tolerance)
{
    last = std::min({ last, xs.LastIndex(), ys.LastIndex() });
    for (int64_t i = 1; i <= last; ++i)
        if (Geometrie::Point_In_Line(px, py, xs(i - 1), ys(i - 1), xs(i), ys(i), tolerance))
            return { xs(i - 1), ys(i - 1), xs(i), ys(i) };
    return {};
}

// The straight line of the object under the click (px, py), by its kind name.
PickedLine lineUnder(const Objet_Dessin& o, const QString& kind, double px, double py, double tolerance)
{
    if (kind == QLatin1String("O_Line"))
        return { o.LPointsX(0), o.LPointsY(0), o.LPointsX(1), o.LPointsY(1) };
    if (kind == QLatin1String("O_Rect") || kind == QLatin1String("O_RRect")) {
        const auto& box = dynamic_cast<const Objet_4Poignees&>(o);
        return segmentUnder(box.LocalPointsX(), box.LocalPointsY(), 4, px, py, tolerance);
    }
    if (kind == QLatin1String("O_Polygon"))
        return segmentUnder(o.LPointsX, o.LPointsY, o.LPointsX.LastIndex(), px, py, tolerance);
    return {};
}

// The direction, in degrees, of the ray from the crossing (cx, cy) along the line that holds the
// click: towards the line's first end when the crossing lies farther from that end than the
// click does, else towards its second end.
double rayDegrees(const PickedLine& s, double cx, double cy, double px, double py)
{
    const bool towardFirst
        = Geometrie::Distance(cx, cy, s.x1, s.y1) > Geometrie::Distance(px, py, s.x1, s.y1);
    return Geometrie::Angle2Pt(cx, cy, towardFirst ? s.x1 : s.x2, towardFirst ? s.y1 : s.y2)
        * Degres_Par_Radian;
}

bool refuse()
{
    vk::ui().beep();
    vk::ui().beep();
    return false;
}

} // namespace

bool WDessin::DoToolCotation_Angulaire()
{
    try {
        auto picked = [this](int64_t i) -> std::shared_ptr<Objet_Dessin> {
            return i >= 1 && i <= Dim_Liste ? Liste_Objet(i) : nullptr;
        };
        const std::shared_ptr<Objet_Dessin> a = picked(First_Attirant);
        const std::shared_ptr<Objet_Dessin> b = picked(Last_Attirant);
        const QString kindA = a ? Return_Type_Objet(a) : QString();
        const QString kindB = b ? Return_Type_Objet(b) : QString();
        const auto arc = std::dynamic_pointer_cast<Objet_Arc>(b);
        if (!arc && (!isStraightKind(kindA) || !isStraightKind(kindB)))
            return refuse();

        const double tolerance = static_cast<double>(w_Data_Prefs->dim_handles + 2) / Coef_Zoom;
        PickedLine first;
        PickedLine second;
        if (arc) {
            // The radii from the centre to the arc's two ends.
            const double cx = arc->LPointsX(0);
            const double cy = arc->LPointsY(0);
            const double rx = arc->LPointsX(1);
            const double ry = arc->LPointsY(2);
            const double start = arc->LPointsY(1);
            const double sweep = arc->LPointsX(2);
            double t1 = start / Degres_Par_Radian;
            double t2 = (start + sweep) / Degres_Par_Radian;
            if (std::abs(rx - ry) >= 0.00001) {
                t1 = Geometrie::Angle_equi_ellipse(t1, rx, ry);
                t2 = Geometrie::Angle_equi_ellipse(t2, rx, ry);
            }
            Geometrie::X_Inter1 = cx;
            Geometrie::Y_Inter1 = cy;
            first = { cx, cy, cx + rx * std::cos(t1), cy + ry * std::sin(t1) };
            second = { cx, cy, cx + rx * std::cos(t2), cy + ry * std::sin(t2) };
        } else {
            first = lineUnder(*a, kindA, Clic_x1, Clic_y1, tolerance);
            second = lineUnder(*b, kindB, Clic_x2, Clic_y2, tolerance);
        }
        Geometrie::X1_CoteAng = first.x1;
        Geometrie::Y1_CoteAng = first.y1;
        Geometrie::X2_CoteAng = first.x2;
        Geometrie::Y2_CoteAng = first.y2;
        Geometrie::X3_CoteAng = second.x1;
        Geometrie::Y3_CoteAng = second.y1;
        Geometrie::X4_CoteAng = second.x2;
        Geometrie::Y4_CoteAng = second.y2;
        if (first.empty() || second.empty())
            return refuse();
        if (!Geometrie::Intersection_Ligne_Ligne(
                first.x1, first.y1, first.x2, first.y2, second.x1, second.y1, second.x2, second.y2))
            return refuse();
        const double cx = Geometrie::X_Inter1;
        const double cy = Geometrie::Y_Inter1;
        Geometrie::Angle1_CoteAng = rayDegrees(first, cx, cy, Clic_x1, Clic_y1);
        Geometrie::Angle2_CoteAng = rayDegrees(second, cx, cy, Clic_x2, Clic_y2);
        if (arc) {
            // The extension lines of a measured arc run to its end points.
            Geometrie::X1_CoteAng = first.x2;
            Geometrie::Y1_CoteAng = first.y2;
            Geometrie::X3_CoteAng = second.x2;
            Geometrie::Y3_CoteAng = second.y2;
        }
        // Directions as they are, not folded at a full turn.
        if (std::abs(Geometrie::Angle1_CoteAng - Geometrie::Angle2_CoteAng) <= 0.99)
            return refuse();

        const double radius = Geometrie::Distance(cx, cy, Clic_x2, Clic_y2);
        // Without the new arc the preview and the finishing click would reshape the user's last
        // object.
        if (!Add_Arc_Cote_Angulaire(cx, cy, radius, Geometrie::Angle1_CoteAng, Geometrie::Angle2_CoteAng))
            return false;
        Geometrie::X_Sommet_CoteAng = cx;
        Geometrie::Y_Sommet_CoteAng = cy;
        return true;
    }
    VK_CATCH("WDessin:DoToolCotation_Angulaire", false)
}

bool WDessin::Add_Arc_Cote_Angulaire(double cx, double cy, double radius, double angle1, double angle2)
{
    const int64_t before = Dim_Liste;
    {
        const Cotation::FlechesDuStyle heads(w_Data_Cote->Cote_Fleche);
        Add_Arc(cx, cy, radius, radius, angle1, angle2 - angle1, w_Data_Cote->Cote_LineSize, 7, QString(), 0,
            QString(), false, false, true, true, 100, 100);
    }
    // Add_Arc reports its own failures.
    return Dim_Liste == before + 1;
}
