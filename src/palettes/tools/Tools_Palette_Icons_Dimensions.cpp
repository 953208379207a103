// Icons of the arc, dimension and measure tools.

#include "palettes/tools/Tools_Palette_IconParts.h"

namespace Icones_Outils {

namespace {

void Triangle(vk::Graphics& g, int64_t n, double x1, double y1, double x2, double y2, double x3, double y3)
{
    Module1::Draw_Tool_Triangle(g, n, x1, y1, x2, y2, x3, y3);
}

// Three quarters of a circle open on the left, shared by the centre and three-point arcs.
void Arc_Trois_Quarts(vk::Graphics& g, int64_t n)
{
    // The sweep of 4.71 is three quarters of a turn in radians. The start angle of 3.927 puts the
    // remaining quarter on the left, between the markers that both callers place at x = 5.
    Arc(g, n, 11.5, 11, 16, 16, 3.927, 4.71);
}

void Rayon_Haut(vk::Graphics& g, int64_t n)
{
    Module1::Draw_Tool_Line(g, n, 20.4, 4, 24, 4);
}

} // namespace

void drawTool_Arc_CR(vk::Graphics& g, int64_t n)
{
    Point(g, n, 11, 10);
    Point(g, n, 5, 4);
    Point(g, n, 5, 16);
    Arc_Trois_Quarts(g, n);
}

void drawTool_Arc_3P(vk::Graphics& g, int64_t n)
{
    // Only this first marker differs from the centre arc's icon: (18, 10) is near the curve's
    // right side, where the other icon has (11, 10) near the middle.
    Point(g, n, 18, 10);
    Point(g, n, 5, 4);
    Point(g, n, 5, 16);
    Arc_Trois_Quarts(g, n);
}

void drawTool_Arc_D(vk::Graphics& g, int64_t n)
{
    Point(g, n, 21, 18);
    Point(g, n, 4, 9);
    // The three dashes lie on one slope between the two markers, with gaps as long as the dashes:
    // x runs 7.37 to 9.82, then resumes at 12.27.
    Module1::Draw_Tool_Line(g, n, 7.37, 11.6, 9.82, 12.76);
    Module1::Draw_Tool_Line(g, n, 12.27, 13.92, 14.73, 15.08);
    Module1::Draw_Tool_Line(g, n, 17.18, 16.24, 19.63, 17.4);
    Arc(g, n, 13.5, 14.5, 19, 19, 3.6, 3.15);
}

void drawTool_Arc_Ellipse(vk::Graphics& g, int64_t n)
{
    Point(g, n, 4, 5);
    Point(g, n, 21, 16);
    Arc(g, n, 5, 17, 34, 22, 4.71, 1.5708);
}

void drawTool_Cote_S(vk::Graphics& g, int64_t n)
{
    Ligne(g, n, 5, 4, 5, 17);
    Ligne(g, n, 20, 4, 20, 17);
    Ligne(g, n, 5, 7, 20, 7);
    // The arrow tips stop one unit inside the extension lines: 6 against 5 on the left, 19 against
    // 20 on the right.
    Triangle(g, n, 6, 7, 7.6, 5, 7.6, 9);
    Triangle(g, n, 19, 7, 17, 5, 17, 9);
    Marque_Options(g, n);
}

void drawTool_Cote_M(vk::Graphics& g, int64_t n)
{
    Ligne(g, n, 3, 4, 3, 17);
    Ligne(g, n, 13, 4, 13, 17);
    Ligne(g, n, 23, 4, 23, 17);
    Ligne(g, n, 3, 7, 23, 7);
    Triangle(g, n, 4, 7, 5.6, 5, 5.6, 9);
    // The middle line at x = 13 ends both spans, so it takes a head from each side, with tips at
    // 12 and 14.
    Triangle(g, n, 12, 7, 10, 5, 10, 9);
    Triangle(g, n, 14, 7, 15.6, 5, 15.6, 9);
    Triangle(g, n, 22, 7, 20, 5, 20, 9);
    Marque_Options(g, n);
}

void drawTool_Mesure(vk::Graphics& g, int64_t n)
{
    Ligne(g, n, 5, 19, 20, 4);
    Triangle(g, n, 5, 19, 5, 16, 8, 19);
    Triangle(g, n, 20, 4, 20, 7, 17, 4);
    Marque_Options(g, n);
}

void drawTool_Cote_R(vk::Graphics& g, int64_t n)
{
    // DrawOval is called on g directly, so the shift n has to be added to both coordinates here;
    // the helpers receive n as an argument.
    const auto d = static_cast<double>(n);
    g.DrawOval(3 + d, 3 + d, 17, 17);
    Module1::Draw_Tool_Line(g, n, 10, 12, 20.4, 4);
    Rayon_Haut(g, n);
    Triangle(g, n, 18, 6, 13.69, 7.02, 16.28, 10.08);
    Marque_Options(g, n);
}

void drawTool_Cote_D(vk::Graphics& g, int64_t n)
{
    const auto d = static_cast<double>(n);
    g.DrawOval(3 + d, 3 + d, 17, 17);
    Module1::Draw_Tool_Line(g, n, 5, 17, 20.4, 4);
    Rayon_Haut(g, n);
    // The tip (18, 6) lies on the circle, whose centre is (11.5, 11.5) and radius 8.5. The second
    // head's tip, (5, 17), is diametrically opposite, so moving the circle means moving both.
    Triangle(g, n, 18, 6, 13.69, 7.02, 16.28, 10.08);
    Triangle(g, n, 5, 17, 6.72, 12.92, 9.31, 15.98);
    Marque_Options(g, n);
}

void drawTool_Cote_A(vk::Graphics& g, int64_t n)
{
    Ligne(g, n, 6, 16, 9, 3);
    Ligne(g, n, 13, 19, 22, 10);
    Arc(g, n, 3, 29, 49.5, 49.5, 4.96, 0.5);
    Triangle(g, n, 9.38, 5.74, 11.04, 8.5, 12.16, 4.25);
    Triangle(g, n, 19.5, 10.75, 16.5, 10.75, 19.5, 7.5);
    Marque_Options(g, n);
}

} // namespace Icones_Outils
