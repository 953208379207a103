// Conversions of lines, rectangles, rounded rectangles and texts to polygons.

#include "geometry/core/Geometrie_Conversions.h"

#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_Flattening.h"
#include "geometry/core/Geometrie_Points.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/object/Objet_4Poignees.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/segments/Objet_Line.h"
#include "model/texts/Objet_String.h"
#include "model/texts/Objet_String_Lines.h"
#include "platform/base/ErrorGuard.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace Geometrie {

namespace {

// A rounded corner: 35 points every 0.044 radian of its ellipse past its start (the point before
// it), then its end, a quarter turn on.
constexpr int64_t Points_Coin = 35;
constexpr double Pas_Coin = 0.044;

// Turns the polygon of a box shape by the box's angle about the centre of the box's bounds and
// recomputes its bounds; an unturned box only recomputes them.
void Tourne_Comme_La_Boite(const Objet_4Poignees& box, vk::Array<double>& X, vk::Array<double>& Y)
{
    if (box.angle != 0.0)
        Tourne_Points(X, Y, (box.Max_x + box.Min_x) * 0.5, (box.Max_y + box.Min_y) * 0.5,
            box.angle / Degres_Par_Radian);
}

// The polygon of a box shape through the outline's points, its bounds computed.
vk::Ref<Objet_Polygon> Polygone_De_Boite(
    const vk::Ref<Objet_Dessin>& box, vk::Array<double> X, vk::Array<double> Y)
{
    auto polygon = Polygone_Avec_Style(box, std::move(X), std::move(Y));
    polygon->Min_Max();
    return polygon;
}

} // namespace

void Contour_Rect(const Objet_Rect& rect, vk::Array<double>& X, vk::Array<double>& Y)
{
    const double x0 = rect.LPointsX(0);
    const double y0 = rect.LPointsY(0);
    const double x1 = rect.LPointsX(1);
    const double y1 = rect.LPointsY(1);
    X.ResizeTo(4);
    Y.ResizeTo(4);
    const double xs[] = { x0, x1, x1, x0, x0 };
    const double ys[] = { y0, y0, y1, y1, y0 };
    std::copy(std::begin(xs), std::end(xs), X.data());
    std::copy(std::begin(ys), std::end(ys), Y.data());
    Tourne_Comme_La_Boite(rect, X, Y);
}

// From the start of the top side: each side's far end, then the corner that follows it. A
// corner's end lies on an axis of its ellipse and is written from the centre and the radii, so
// the ring closes exactly on its first point.
void Contour_RRect(const Objet_RRect& rrect, vk::Array<double>& X, vk::Array<double>& Y)
{
    const double x0 = rrect.LPointsX(0);
    const double y0 = rrect.LPointsY(0);
    const double x1 = rrect.LPointsX(1);
    const double y1 = rrect.LPointsY(1);
    const double rx = rrect.Diam1 * 0.5;
    const double ry = rrect.Diam2 * 0.5;

    X.RemoveAll();
    Y.RemoveAll();
    const auto ajoute = [&](double x, double y) {
        X.Append(x);
        Y.Append(y);
    };
    const auto coin = [&](double cx, double cy, double depart, double finX, double finY) {
        for (int64_t i = 1; i <= Points_Coin; ++i) {
            const double t = depart + Pas_Coin * static_cast<double>(i);
            ajoute(cx + rx * std::cos(t), cy + ry * std::sin(t));
        }
        ajoute(finX, finY);
    };
    ajoute(x0 + rx, y0);
    ajoute(x1 - rx, y0);
    coin(x1 - rx, y0 + ry, Trois_Quarts_Tour, x1, y0 + ry);
    ajoute(x1, y1 - ry);
    coin(x1 - rx, y1 - ry, 0.0, x1 - rx, y1);
    ajoute(x0 + rx, y1);
    coin(x0 + rx, y1 - ry, Quart_Tour, x0, y1 - ry);
    ajoute(x0, y0 + ry);
    coin(x0 + rx, y0 + ry, Pi, x0 + rx, y0);
    Tourne_Comme_La_Boite(rrect, X, Y);
}

// The corners come from the box and its angle, as the text's hit test and handles take them,
// and are already turned.
void Contour_Texte(Objet_String& text, vk::Array<double>& X, vk::Array<double>& Y)
{
    TexteLignes::Ajuste_Boite(text);
    Calcul_Sommets_Boite(
        text.LPointsX(0), text.LPointsY(0), text.LPointsX(1), text.LPointsY(1), text.angle, X, Y);
}

// The inner points are accumulated step by step from the start; the last is the line's end.
vk::Ref<Objet_Polygon> DoConvertLineToPolygon(const vk::Ref<Objet_Dessin>& object, int64_t parts)
{
    try {
        const vk::Ref<Objet_Line> line = vk::cast<Objet_Line>(object);
        // A count typed at a prompt may be anything: past the ellipse's bound on a flattened
        // outline there is no polygon rather than a list that cannot be held.
        if (static_cast<double>(parts) + 1.0 > Max_Points_Ellipse)
            return nullptr;
        const double x0 = line->LPointsX(0);
        const double y0 = line->LPointsY(0);
        const double x1 = line->LPointsX(1);
        const double y1 = line->LPointsY(1);
        vk::Array<double> X { x0 };
        vk::Array<double> Y { y0 };
        if (parts > 1) {
            const double dx = (x1 - x0) / static_cast<double>(parts);
            const double dy = (y1 - y0) / static_cast<double>(parts);
            double x = x0;
            double y = y0;
            for (int64_t i = 1; i < parts; ++i) {
                x += dx;
                y += dy;
                X.Append(x);
                Y.Append(y);
            }
        }
        X.Append(x1);
        Y.Append(y1);
        auto polygon = Polygone_Avec_Style(line, std::move(X), std::move(Y));
        polygon->isRempli = false;
        polygon->AArrow(line->FlecheD, true, false);
        polygon->AArrow(line->FlecheF, false, true);
        polygon->Min_Max();
        return polygon;
    }
    VK_CATCH("Geometrie:DoConvertLineToPolygon", nullptr)
}

vk::Ref<Objet_Polygon> DoConvertRectToPolygon(const vk::Ref<Objet_Dessin>& object)
{
    try {
        const vk::Ref<Objet_Rect> rect = vk::cast<Objet_Rect>(object);
        vk::Array<double> X;
        vk::Array<double> Y;
        Contour_Rect(*rect, X, Y);
        return Polygone_De_Boite(rect, std::move(X), std::move(Y));
    }
    VK_CATCH("Geometrie:DoConvertRectToPolygon", nullptr)
}

vk::Ref<Objet_Polygon> DoConvertRRectToPolygon(const vk::Ref<Objet_Dessin>& object)
{
    try {
        const vk::Ref<Objet_RRect> rrect = vk::cast<Objet_RRect>(object);
        vk::Array<double> X;
        vk::Array<double> Y;
        Contour_RRect(*rrect, X, Y);
        return Polygone_De_Boite(rrect, std::move(X), std::move(Y));
    }
    VK_CATCH("Geometrie:DoConvertRRectToPolygon", nullptr)
}

vk::Ref<Objet_Polygon> DoConvertRectToPolygon(const vk::Ref<Objet_String>& text)
{
    try {
        vk::Array<double> X;
        vk::Array<double> Y;
        Contour_Texte(*text, X, Y);
        return Polygone_De_Boite(text, std::move(X), std::move(Y));
    }
    VK_CATCH("Geometrie:DoConvertRectToPolygon", nullptr)
}

} // namespace Geometrie
