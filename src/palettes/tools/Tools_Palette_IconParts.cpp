// The elements the tool icons are made of.

#include "palettes/tools/Tools_Palette_IconParts.h"

#include "common/Module1_Globals.h"
#include "platform/graphics/GraphicsPath.h"

#include <cmath>
#include <vector>

namespace Icones_Outils {

// These elements add the press offset n to every position, and leave sizes alone, so a whole icon
// shifts as one piece. Figure and Arc set their own colour and pen between SaveState and
// RestoreState, while the others draw with what the context holds.
void Ligne(vk::Graphics& g, int64_t n, double x1, double y1, double x2, double y2)
{
    const auto d = static_cast<double>(n);
    g.DrawLine(x1 + d, y1 + d, x2 + d, y2 + d);
}

void Polyligne(vk::Graphics& g, int64_t n, std::initializer_list<double> points)
{
    const std::vector<double> p(points);
    // Three points are six values and give two lines, at i = 0 and 2. Adding 3 to i, rather than
    // subtracting from the size, keeps a short list from wrapping the unsigned count.
    for (size_t i = 0; i + 3 < p.size(); i += 2)
        Module1::Draw_Tool_Line(g, n, p[i], p[i + 1], p[i + 2], p[i + 3]);
}

void Figure(vk::Graphics& g, int64_t n, double border, std::initializer_list<double> points, bool closed)
{
    const auto d = static_cast<double>(n);
    // Element 0 is a filler: the coordinates start at index 1, so the first point is flat(1),
    // flat(2).
    vk::Array<double> flat(0);
    for (double c : points)
        flat.Append(c + d);
    g.SaveState();
    g.SetDrawingColor(Module1::Couleur_Icone);
    g.FillPolygon(flat);
    g.SetPenSize(border);
    vk::GraphicsPath outline;
    outline.MoveToPoint(flat(1), flat(2));
    for (int64_t i = 3; i + 1 <= flat.LastIndex(); i += 2)
        outline.AddLineToPoint(flat(i), flat(i + 1));
    if (closed)
        outline.CloseSubpath();
    g.DrawPath(outline, closed);
    g.RestoreState();
}

void Texte(vk::Graphics& g, int64_t n, double size, double x, double y)
{
    // Sizes count in pixels of the button, as the button's own units.
    g.SetFontName(QStringLiteral("Times"));
    g.SetFontUnit(vk::Graphics::FontUnits::Pixel);
    g.SetFontSize(size);
    const auto d = static_cast<double>(n);
    g.DrawText(QStringLiteral("A"), x + d, y + d);
}

void Marque_Options(vk::Graphics& g, int64_t n)
{
    const auto d = static_cast<double>(n);
    g.FillRectangle(20 + d, 19 + d, 2, 2);
    g.FillRectangle(23 + d, 19 + d, 2, 2);
}

void Point(vk::Graphics& g, int64_t n, double x, double y)
{
    const auto d = static_cast<double>(n);
    g.FillRectangle(x + d, y + d, 3, 3);
}

void Arc(vk::Graphics& g, int64_t n, double x, double y, double w, double h, double start, double sweep)
{
    const auto d = static_cast<double>(n);
    g.SaveState();
    g.SetDrawingColor(Module1::Couleur_Icone);
    g.SetPenSize(1);
    // An elliptic arc, followed in short chords fine enough to read as the curve at icon size.
    constexpr int Cordes = 48;
    vk::GraphicsPath path;
    // Both ends are included, so 48 chords join 49 points; with a sweep of π/2, k = 24 lies π/4
    // past the start.
    for (int k = 0; k <= Cordes; ++k) {
        const double a = start + sweep * k / Cordes;
        const double px = x + d + w / 2.0 * std::cos(a);
        const double py = y + d + h / 2.0 * std::sin(a);
        if (k == 0)
            path.MoveToPoint(px, py);
        else
            path.AddLineToPoint(px, py);
    }
    g.DrawPath(path, false);
    g.RestoreState();
}

} // namespace Icones_Outils
