// The live angular dimension: while it waits for its placing click the dimension arc that the
// set-up added (the last object) follows the cursor. Each paint gives it the cursor's distance
// from the crossing as radius and the sweep from the first ray to the second that passes the
// cursor's side, has it draw itself, and draws the two extension lines from its ends back
// towards the measured lines. The finishing click takes the arc as the last paint left it.

#include "drawing/WDessin.h"

#include "common/settings/Data_Prefs.h"
#include "drawing/dimensions/DimensionPreviewStroke.h"
#include "geometry/containment/Geometrie_PointTests.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_State.h"
#include "model/arcs/Objet_Arc.h"
#include "model/settings/Data_Cote.h"

#include <cmath>
#include <memory>

namespace {

constexpr double DegreesPerRadian = Geometrie::Degres_Par_Radian;

// The extension line at the arc's end s towards the measured segment e1-e2: none when the end
// lies on the segment; otherwise from l1 beyond the arc, away from the segment, to `length` towards
// its farther end (the fixed length, or the nearer end's distance less the gap).
void extensionLine(
    const DimensionPreview::Stroke& line, QPointF s, QPointF e1, QPointF e2, const Data_Cote& style)
{
    if (Geometrie::Point_In_Line(s.x(), s.y(), e1.x(), e1.y(), e2.x(), e2.y(), 0.01))
        return;
    const double d1 = Geometrie::Distance(s, e1);
    const double d2 = Geometrie::Distance(s, e2);
    const QPointF far = d2 > d1 ? e2 : e1;
    const double farDistance = d2 > d1 ? d2 : d1;
    const double length = style.Cote_L2Fixed ? static_cast<double>(style.Cote_L2)
                                             : std::min(d1, d2) - static_cast<double>(style.Cote_L3);
    const QPointF u = (far - s) / farDistance;
    line(s - u * static_cast<double>(style.Cote_L1), s + u * length);
}

} // namespace

void WDessin::Dessine_Cote_Angulaire_Temp(vk::Graphics& g, double x, double y)
{
    // The set-up made the dimension arc the last object; anything else is left alone.
    const auto arc = Dim_Liste >= 1 ? std::dynamic_pointer_cast<Objet_Arc>(Liste_Objet(Dim_Liste)) : nullptr;
    if (!arc)
        return;
    // The arc's own drawing sets the pen width: only the colour is set here.
    g.SetDrawingColor(DimensionPreview::colour());
    Geometrie::X_Inter1 = Geometrie::X_Sommet_CoteAng;
    Geometrie::Y_Inter1 = Geometrie::Y_Sommet_CoteAng;
    const double radius = Geometrie::Distance(Geometrie::X_Sommet_CoteAng, Geometrie::Y_Sommet_CoteAng, x, y);
    const double cursorDirection
        = Geometrie::Angle2Pt(Geometrie::X_Sommet_CoteAng, Geometrie::Y_Sommet_CoteAng, x, y);

    const double angle1 = Geometrie::Angle1_CoteAng;
    const double angle2 = Geometrie::Angle2_CoteAng;
    arc->LPointsX(1) = radius;
    arc->LPointsY(2) = radius;
    arc->LPointsY(1) = angle1;
    if (Geometrie::Angle_In_Arc(cursorDirection, angle1 / DegreesPerRadian, angle2 / DegreesPerRadian, 0.01))
        arc->LPointsX(2) = angle2 - angle1;
    else if (angle1 < angle2)
        arc->LPointsX(2) = -(360 - angle2 + angle1);
    else
        arc->LPointsX(2) = 360 - angle1 + angle2;
    arc->Dessine(g, DimensionPreview::objectOffset(deltax), DimensionPreview::objectOffset(deltay), Coef_Zoom,
        w_Data_Prefs->fl_zoom_lineWidth);

    const double cx = arc->LPointsX(0);
    const double cy = arc->LPointsY(0);
    const double start = arc->LPointsY(1) / DegreesPerRadian;
    const double end = (arc->LPointsY(1) + arc->LPointsX(2)) / DegreesPerRadian;
    const QPointF s1(cx + radius * std::cos(start), cy + radius * std::sin(start));
    const QPointF s2(cx + radius * std::cos(end), cy + radius * std::sin(end));
    const DimensionPreview::Stroke line(g, deltax, deltay, Coef_Zoom);
    const Data_Cote& style = *w_Data_Cote;
    extensionLine(line, s1, QPointF(Geometrie::X1_CoteAng, Geometrie::Y1_CoteAng),
        QPointF(Geometrie::X2_CoteAng, Geometrie::Y2_CoteAng), style);
    extensionLine(line, s2, QPointF(Geometrie::X3_CoteAng, Geometrie::Y3_CoteAng),
        QPointF(Geometrie::X4_CoteAng, Geometrie::Y4_CoteAng), style);
}
