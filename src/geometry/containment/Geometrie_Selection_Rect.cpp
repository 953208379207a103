#include "geometry/containment/Geometrie_Selection_Rect.h"

#include "geometry/intersections/Geometrie_BoxCrossings.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/containment/Geometrie_PointTests.h"
#include "geometry/core/Geometrie_State.h"
#include "model/object/Objet_4Poignees.h"
#include "model/segments/Objet_Line.h"
#include "model/boxes/Objet_Rect.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/texts/Objet_String.h"
#include "model/textures/Objet_Texture.h"
#include "platform/base/Array.h"

#include <QPointF>

#include <cmath>
#include <cstdint>

namespace Geometrie {

namespace {

// Degrees to radians for turning a text's box, the factor its hit tests use.
constexpr double Degres_Vers_Radians_Texte = 0.01745329252;

// The scratch segment of one test: a line with default attributes and its two points, never
// added to a drawing.
vk::Ref<Objet_Line> Ligne_De_Travail()
{
    auto line = vk::Ref<Objet_Line>::make();
    line->Constructor(nullptr);
    return line;
}

// Loads (x0, y0)-(x1, y1) into the scratch line and tests it.
bool Select_Rect_Segment(const vk::Ref<Objet_Line>& line, double x0, double y0, double x1, double y1,
    const vk::Ref<Objet_Rect>& rect)
{
    line->LPointsX(0) = x0;
    line->LPointsY(0) = y0;
    line->LPointsX(1) = x1;
    line->LPointsY(1) = y1;
    return Select_Rect_Line(line, rect);
}

// The segments from point i to point i + 1 of the lists, for i = 0, step, 2 * step ... up to
// the last but one point; the x list's last index governs, read once.
bool Select_Rect_Liste(
    const vk::Array<double>& X, const vk::Array<double>& Y, int64_t step, const vk::Ref<Objet_Rect>& rect)
{
    const int64_t last = X.LastIndex();
    auto line = Ligne_De_Travail();
    for (int64_t i = 0; i <= last - 1; i += step) {
        if (Select_Rect_Segment(line, X(i), Y(i), X(i + 1), Y(i + 1), rect))
            return true;
    }
    return false;
}

// The four sides of the unturned box of corners (x0, y0) and (x1, y1), in the order
// (x0, y0)-(x1, y0), (x1, y0)-(x1, y1), (x1, y1)-(x0, y1), (x0, y1)-(x0, y0).
bool Select_Rect_Cotes_Boite(double x0, double y0, double x1, double y1, const vk::Ref<Objet_Rect>& rect)
{
    auto line = Ligne_De_Travail();
    return Select_Rect_Segment(line, x0, y0, x1, y0, rect) || Select_Rect_Segment(line, x1, y0, x1, y1, rect)
        || Select_Rect_Segment(line, x1, y1, x0, y1, rect) || Select_Rect_Segment(line, x0, y1, x0, y0, rect);
}

// The corner (x, y) turned by `theta` radians about (cx, cy), through its direction and
// distance from the centre.
QPointF Coin_Tourne(double cx, double cy, double x, double y, double theta)
{
    const double a = Angle2Pt(cx, cy, x, y);
    const double r = Distance(cx, cy, x, y);
    return QPointF(cx + r * std::cos(a + theta), cy + r * std::sin(a + theta));
}

} // namespace

bool Select_Rect_Line(const vk::Ref<Objet_Line>& line, const vk::Ref<Objet_Rect>& rect)
{
    const double x0 = line->LPointsX(0);
    const double y0 = line->LPointsY(0);
    const double x1 = line->LPointsX(1);
    const double y1 = line->LPointsY(1);
    X_Inter1 = x0;
    Y_Inter1 = y0;
    X_Inter2 = x1;
    Y_Inter2 = y1;
    if (!Intersection_Ligne_Rect(rect))
        return false;
    // The crossings lie on the segment's line: only the segment's extent decides.
    return Point_In_Line(X_Inter1, Y_Inter1, x0, y0, x1, y1, Tolerance_Selection_Rect)
        || Point_In_Line(X_Inter2, Y_Inter2, x0, y0, x1, y1, Tolerance_Selection_Rect);
}

bool Select_Rect_Polygon(const vk::Ref<Objet_Dessin>& object, const vk::Ref<Objet_Rect>& rect)
{
    return Select_Rect_Liste(object->LPointsX, object->LPointsY, 1, rect);
}

bool Select_Rect_Spline(const vk::Ref<Objet_Spline>& spline, const vk::Ref<Objet_Rect>& rect)
{
    return Select_Rect_Liste(spline->LocalPointsX, spline->LocalPointsY, 1, rect);
}

bool Select_Rect_Texture(const vk::Ref<Objet_Texture>& texture, const vk::Ref<Objet_Rect>& rect)
{
    return Select_Rect_Liste(texture->Tabx, texture->Taby, 2, rect);
}

bool Select_Rect_Rect(const vk::Ref<Objet_4Poignees>& box, const vk::Ref<Objet_Rect>& rect)
{
    return Select_Rect_Cotes_Boite(
        box->LPointsX(0), box->LPointsY(0), box->LPointsX(1), box->LPointsY(1), rect);
}

// Corners A (X0, Y0), B (X0, Y1), C (X1, Y1), D (X1, Y0). Turned, the sides go A'B', C'B',
// C'D', A'D', each corner turned about the midpoint of A and C.
bool Select_Rect_String(const vk::Ref<Objet_String>& text, const vk::Ref<Objet_Rect>& rect)
{
    const double x0 = text->LPointsX(0);
    const double y0 = text->LPointsY(0);
    const double x1 = text->LPointsX(1);
    const double y1 = text->LPointsY(1);
    if (text->angle == 0.0)
        return Select_Rect_Cotes_Boite(x0, y0, x1, y1, rect);

    const double theta = text->angle * Degres_Vers_Radians_Texte;
    const double cx = (x0 + x1) * 0.5;
    const double cy = (y0 + y1) * 0.5;
    auto line = Ligne_De_Travail();
    const QPointF a = Coin_Tourne(cx, cy, x0, y0, theta);
    const QPointF b = Coin_Tourne(cx, cy, x0, y1, theta);
    if (Select_Rect_Segment(line, a.x(), a.y(), b.x(), b.y(), rect))
        return true;
    const QPointF c = Coin_Tourne(cx, cy, x1, y1, theta);
    if (Select_Rect_Segment(line, c.x(), c.y(), b.x(), b.y(), rect))
        return true;
    const QPointF d = Coin_Tourne(cx, cy, x1, y0, theta);
    return Select_Rect_Segment(line, c.x(), c.y(), d.x(), d.y(), rect)
        || Select_Rect_Segment(line, a.x(), a.y(), d.x(), d.y(), rect);
}

} // namespace Geometrie
