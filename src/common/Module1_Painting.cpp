#include "common/Module1_Painting.h"

#include "common/Module1_Globals.h"
#include "platform/base/Array.h"
#include "platform/graphics/Graphics.h"

#include <initializer_list>

namespace Module1 {

namespace {

// The colours of one button state.
struct Teintes_Bouton {
    vk::Color fond;
    vk::Color haut_gauche; // upper and left edge lines
    vk::Color bas_droite; // lower and right edge lines
    vk::Color cadre;
    vk::Color icone;
};

vk::Color Gris(int n)
{
    return vk::Color(n, n, n);
}

Teintes_Bouton Teintes(bool pressed, bool dark, bool backToArrow)
{
    if (!dark) {
        if (!pressed)
            return { Couleur_GrisClair, Couleur_Blanc, Couleur_Gris, Couleur_Noir, Couleur_Noir };
        return { Gris(backToArrow ? 137 : 107), Couleur_GrisFonce, Couleur_GrisClair, Couleur_Noir,
            Couleur_Noir };
    }
    if (!pressed)
        return { Gris(80), Couleur_GrisClair, Couleur_Gris, Couleur_Gris, Gris(238) };
    return { Gris(backToArrow ? 190 : 160), Couleur_GrisFonce, Couleur_GrisClair, Gris(29), Gris(29) };
}

// A horizontal or vertical edge line from pixel (x1, y1) to pixel (x2, y2), both included.
// Button coordinates name pixels, so the stroke runs through the pixel centres and covers
// whole pixels, on a high-resolution screen as well.
void Ligne_Pixels(vk::Graphics& g, double x1, double y1, double x2, double y2)
{
    if (y1 == y2)
        g.DrawLine(x1, y1 + 0.5, x2 + 1.0, y2 + 0.5);
    else
        g.DrawLine(x1 + 0.5, y1, x2 + 0.5, y2 + 1.0);
}

// The outline of the whole button, its outer edge on the button's edge, one pen wide. Filled
// as four strips so that the corners are as solid as the sides whatever the smoothing.
void Cadre(vk::Graphics& g, double w, double h)
{
    const double e = g.PenSize() > 0 ? g.PenSize() : 1.0 / g.ScaleFactor();
    g.FillRectangle(0, 0, w, e);
    g.FillRectangle(0, h - e, w, e);
    g.FillRectangle(0, e, e, h - 2 * e);
    g.FillRectangle(w - e, e, e, h - 2 * e);
}

// The flat point list (element 0 unused) of a figure shifted by the icon offset.
vk::Array<double> Points_Decales(int64_t offset, std::initializer_list<double> coordonnees)
{
    const auto d = static_cast<double>(offset);
    vk::Array<double> points(0);
    for (double c : coordonnees)
        points.Append(c + d);
    return points;
}

// Fills the closed figure in the icon colour and outlines it one pixel wide, centred on its
// edges, as a filled vector figure with an opaque one-pixel border draws.
void Figure_Icone(vk::Graphics& g, const vk::Array<double>& points)
{
    g.SaveState();
    g.SetDrawingColor(Couleur_Icone);
    g.FillPolygon(points);
    g.SetPenSize(1.0);
    g.DrawPolygon(points);
    g.RestoreState();
}

} // namespace

void Draw_Fond_Bouton(bool pressed, vk::Graphics& g, int64_t& offset)
{
    const double w = g.Width();
    const double h = g.Height();
    g.ClearRectangle(0, 0, w, h);
    offset = pressed ? 1 : 0;

    const Teintes_Bouton t = Teintes(pressed, Fl_DarkMode, Fl_BackToArrow);
    g.SetDrawingColor(t.fond);
    g.FillRectangle(0, 0, w, h);
    g.SetDrawingColor(t.haut_gauche);
    Ligne_Pixels(g, 1, 1, w - 1, 1);
    Ligne_Pixels(g, 1, 1, 1, h - 1);
    g.SetDrawingColor(t.bas_droite);
    // A pressed button's dark lower and right lines start two pixels in, under the upper-left
    // lines, so that the lit edges read as sunk.
    const double debut = pressed ? 2 : 0;
    Ligne_Pixels(g, debut, h - 2, w - 1, h - 2);
    Ligne_Pixels(g, w - 2, debut, w - 2, h - 1);
    g.SetDrawingColor(t.cadre);
    Cadre(g, w, h);

    Couleur_Icone = t.icone;
    g.SetDrawingColor(Couleur_Icone);
}

void Draw_Tool_Line(vk::Graphics& g, int64_t offset, double x1, double y1, double x2, double y2)
{
    const auto d = static_cast<double>(offset);
    g.SaveState();
    g.SetDrawingColor(Couleur_Icone);
    g.DrawLine(x1 + d, y1 + d, x2 + d, y2 + d);
    g.RestoreState();
}

void Draw_Tool_Oval(vk::Graphics& g, int64_t offset, double x, double y, double w, double h)
{
    constexpr double Trait = 0.1;
    const double x0 = x - w / 2.0 + static_cast<double>(offset);
    const double y0 = y - h / 2.0 + static_cast<double>(offset);
    g.SaveState();
    g.SetDrawingColor(Couleur_Icone);
    g.FillOval(x0, y0, w, h);
    // The context strokes an oval inside its box: widen the box by half the stroke so that the
    // stroke is centred on the oval's edge.
    g.SetPenSize(Trait);
    g.DrawOval(x0 - Trait / 2.0, y0 - Trait / 2.0, w + Trait, h + Trait);
    g.RestoreState();
}

void Draw_Tool_Polygon(vk::Graphics& g, int64_t offset, double x1, double y1, double x2, double y2, double x3,
    double y3, double x4, double y4)
{
    Figure_Icone(g, Points_Decales(offset, { x1, y1, x2, y2, x3, y3, x4, y4 }));
}

void Draw_Tool_Spline(vk::Graphics& g, int64_t offset, double x, double y, double w, double h)
{
    Figure_Icone(g, Points_Decales(offset, { x, y, x + w, y, x + w, y + h, x, y + h }));
}

void Draw_Tool_Triangle(
    vk::Graphics& g, int64_t offset, double x1, double y1, double x2, double y2, double x3, double y3)
{
    const vk::Array<double> points = Points_Decales(offset, { x1, y1, x2, y2, x3, y3 });
    g.FillPolygon(points);
    g.DrawPolygon(points);
}

} // namespace Module1
