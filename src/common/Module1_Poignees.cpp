#include "common/Module1_Poignees.h"

#include "common/Module1_Globals.h"
#include "platform/base/Array.h"
#include "platform/graphics/Graphics.h"

#include <cmath>

namespace Module1 {

namespace {

// The white rim is drawn only above this zoom.
constexpr double Zoom_Bord_Blanc = 0.9;
constexpr double Pi = 3.141592653589793;
// Half-diagonal of the white square beyond that of the coloured one, as the turned handle has it.
constexpr double Ecart_Bord = 1.414;

// Fills the square of half-diagonal d centred on (x, y), turned by `angle`.
void Carre_Tourne(vk::Graphics& g, double x, double y, double angle, double d)
{
    const double coins[]
        = { angle + Pi + Pi / 4.0, angle - Pi / 4.0, angle + Pi / 4.0, angle + Pi - Pi / 4.0 };
    vk::Array<double> points(0); // element 0 unused
    for (double a : coins) {
        points.Append(x + d * std::cos(a));
        points.Append(y + d * std::sin(a));
    }
    points.Append(points(1));
    points.Append(points(2));
    g.FillPolygon(points);
}

} // namespace

void Draw_Poignee(vk::Graphics& g, double x, double y, double angle, double zoom, const vk::Color& colour)
{
    const double s = static_cast<double>(Taille_Poignee);
    if (angle == 0.0) {
        const double x0 = x - s / 2.0;
        const double y0 = y - s / 2.0;
        if (zoom > Zoom_Bord_Blanc) {
            g.SetDrawingColor(Couleur_Blanc);
            g.FillRectangle(x0, y0, s, s);
        }
        g.SetDrawingColor(colour);
        g.FillRectangle(x0 + 1.0, y0 + 1.0, s - 2.0, s - 2.0);
        return;
    }
    const double r = (s / 2.0) * std::sqrt(2.0) - Ecart_Bord;
    if (zoom > Zoom_Bord_Blanc) {
        g.SetDrawingColor(Couleur_Blanc);
        Carre_Tourne(g, x, y, angle, r + Ecart_Bord);
    }
    g.SetDrawingColor(colour);
    Carre_Tourne(g, x, y, angle, r);
}

void Draw_Poignee_Color(vk::Graphics& g, double x, double y, double, double zoom, const vk::Color& colour)
{
    const double s = static_cast<double>(Taille_Poignee);
    const double x0 = x - s / 2.0;
    const double y0 = y - s / 2.0;
    if (zoom > Zoom_Bord_Blanc) {
        g.SetDrawingColor(Couleur_Blanc);
        g.FillOval(x0, y0, s, s);
    }
    g.SetDrawingColor(colour);
    g.FillOval(x0 + 1.0, y0 + 1.0, s - 2.0, s - 2.0);
}

} // namespace Module1
