// Icons of the line, box, circle, polygon and curve tools.

#include "palettes/tools/Tools_Palette_IconParts.h"

namespace Icones_Outils {

namespace {

// Gives the icon's shift as a double. Despite the name it is added to x and y alike, so n = 1
// moves a point from (4, 6) to (5, 7).
double dx(int64_t n)
{
    return static_cast<double>(n);
}

// The free lines (one slanting line) and the constrained lines (horizontal, vertical and 45°
// from one corner): the first marker tells two ends from centre and end.
void Ligne_Libre(vk::Graphics& g, int64_t n, double px, double py)
{
    // The callers pass (3, 5), beside the line's start at (4, 6), or (11, 10), near its middle at
    // (13, 11.5).
    Point(g, n, px, py);
    Point(g, n, 20, 15);
    g.DrawLine(4 + dx(n), 6 + dx(n), 22 + dx(n), 17 + dx(n));
}

void Ligne_Contrainte(vk::Graphics& g, int64_t n, double px, double py)
{
    Point(g, n, px, py);
    Point(g, n, 16, 16);
    const double d = dx(n);
    // All three lines leave the corner (4, 4) and reach 17 along their own direction, so the
    // corner must change in all of them together.
    g.DrawLine(4 + d, 4 + d, 17 + d, 4 + d);
    g.DrawLine(4 + d, 4 + d, 4 + d, 17 + d);
    g.DrawLine(4 + d, 4 + d, 17 + d, 17 + d);
    // The free lines carry no such mark, which agrees with DoSelect_Ligne: it asks for options for
    // the constrained lines alone.
    Marque_Options(g, n);
}

// Chooses the outline in Boite_Icone. The switch there has no default, so a kind added here
// without a case would show its two markers and no box.
enum class Boite { Rect, RRect, Ovale };

// The 18 × 15 box shared by the rectangle, rounded rectangle and oval icons.
void Boite_Icone(vk::Graphics& g, int64_t n, Boite kind, double px, double py)
{
    // The first marker tells the two ways of drawing apart: (3, 3) sits at the box's corner (4,
    // 4), while (11, 10) is near its centre (13, 11.5).
    Point(g, n, px, py);
    Point(g, n, 20, 17);
    const double d = dx(n);
    switch (kind) {
    case Boite::Rect:
        g.DrawRectangle(4 + d, 4 + d, 18, 15);
        break;
    case Boite::RRect:
        g.DrawRoundRectangle(4 + d, 4 + d, 18, 15, 10, 10);
        break;
    case Boite::Ovale:
        g.DrawOval(4 + d, 4 + d, 18, 15);
        break;
    }
}

// The circle of diameter 17 shared by the three circle icons.
void Cercle(vk::Graphics& g, int64_t n)
{
    // The circle covers x from 4 to 21 and y from 3 to 20. The callers' markers are placed to suit
    // these bounds, so a change here has to be carried over to them.
    g.DrawOval(4 + dx(n), 3 + dx(n), 17, 17);
}

// Lines from each vertex to the next and from the last back to the first.
void Polygone(vk::Graphics& g, int64_t n, std::initializer_list<double> vertices)
{
    // An initializer_list cannot be indexed, and closing the outline needs the first vertex again
    // after the last, hence the copy.
    const std::vector<double> v(vertices);
    const double d = dx(n);
    // The values are read as x, y pairs. A leftover odd value is dropped by the division, and an
    // empty list gives a count of 0, so the loop and its modulo never run.
    const size_t count = v.size() / 2;
    for (size_t i = 0; i < count; ++i) {
        // The modulo closes the outline: with six vertices, i = 5 gives j = 0.
        const size_t j = (i + 1) % count;
        g.DrawLine(v[2 * i] + d, v[2 * i + 1] + d, v[2 * j] + d, v[2 * j + 1] + d);
    }
}

} // namespace

void drawTool_LineWOPP(vk::Graphics& g, int64_t n)
{
    Ligne_Libre(g, n, 3, 5);
}

void drawTool_LineWOCP(vk::Graphics& g, int64_t n)
{
    Ligne_Libre(g, n, 11, 10);
}

void drawTool_LineWPP(vk::Graphics& g, int64_t n)
{
    Ligne_Contrainte(g, n, 3, 3);
}

void drawTool_LineWCP(vk::Graphics& g, int64_t n)
{
    Ligne_Contrainte(g, n, 10, 10);
}

void drawTool_RectPP(vk::Graphics& g, int64_t n)
{
    Boite_Icone(g, n, Boite::Rect, 3, 3);
}

void drawTool_RectCP(vk::Graphics& g, int64_t n)
{
    Boite_Icone(g, n, Boite::Rect, 11, 10);
}

void drawTool_RRectPP(vk::Graphics& g, int64_t n)
{
    Boite_Icone(g, n, Boite::RRect, 3, 3);
}

void drawTool_RRectCP(vk::Graphics& g, int64_t n)
{
    Boite_Icone(g, n, Boite::RRect, 11, 10);
}

void drawTool_OvalPP(vk::Graphics& g, int64_t n)
{
    Boite_Icone(g, n, Boite::Ovale, 3, 3);
}

void drawTool_Circle_D(vk::Graphics& g, int64_t n)
{
    // The markers are at opposite ends of the horizontal diameter; the radius icon below moves the
    // first one to the middle and keeps the other.
    Point(g, n, 3, 10);
    Point(g, n, 19, 10);
    Cercle(g, n);
}

void drawTool_Circle_R(vk::Graphics& g, int64_t n)
{
    Point(g, n, 11, 10);
    Point(g, n, 19, 10);
    Cercle(g, n);
}

void drawTool_Circle_3P(vk::Graphics& g, int64_t n)
{
    // The three markers are spread round the circle's edge, with none at its centre.
    Point(g, n, 4, 14);
    Point(g, n, 7, 3);
    Point(g, n, 19, 8);
    Cercle(g, n);
}

void drawTool_Polygon(vk::Graphics& g, int64_t n)
{
    Polygone(g, n, { 14, 4, 23, 11, 15, 20, 14, 12, 7, 18, 3, 9 });
}

void drawTool_Reg_Polygon(vk::Graphics& g, int64_t n)
{
    // The eight vertices make a nearly regular octagon: the straight sides are 7 long and the
    // slanting ones, 5 across and 5 down, about 7.07.
    Polygone(g, n, { 9, 3, 16, 3, 21, 8, 21, 14, 16, 19, 9, 19, 4, 14, 4, 8 });
    Marque_Options(g, n);
}

void drawTool_Spline(vk::Graphics& g, int64_t n)
{
    // These 2 by 2 marks are given one unit up and left of the place they mark: (3, 15) for the
    // curve's start at (4, 16).
    Module1::Draw_Tool_Spline(g, n, 3, 15, 2, 2);
    Module1::Draw_Tool_Spline(g, n, 10.5, 5, 2, 2);
    Module1::Draw_Tool_Spline(g, n, 16.9, 17.2, 2, 2);
    Module1::Draw_Tool_Spline(g, n, 22.4, 9.7, 2, 2);
    Polyligne(g, n,
        { 4, 16, 7.094445, 9.375805, 8.808615, 7.105846, 10.02019, 6.291827, 12, 6, 13.47311, 6.477723,
            14.7329, 8.106635, 15.25661, 10.89874, 15.62317, 15.40852, 16.05832, 17.14823, 17.20125, 18.54466,
            18.38781, 18.77372, 19.54404, 18.34037, 20.65867, 17.31863, 21.89541, 15.44954, 23.90621,
            11.21405 });
}

void drawTool_FreeLine(vk::Graphics& g, int64_t n)
{
    // The points double back on themselves, from x = 15.5 to 9.625 and out again to 23.25, which
    // gives the stroke its loop.
    Polyligne(g, n,
        { 3.5, 5.5, 4.375, 11.625, 6.5, 13.625, 12.5, 13.625, 14.125, 12.25, 15.5, 9.75, 14.5, 6.375, 11.375,
            6.375, 9.625, 8.25, 9.625, 11.75, 13.5, 14.75, 19.5, 14.75, 23.25, 12.5 });
    Marque_Options(g, n);
}

void drawTool_Bezier(vk::Graphics& g, int64_t n)
{
    // The three marks lie one unit before points of the curve in both directions, such as 6.549867
    // and 18.43858 for 7.549867 and 19.43858. The ovals that follow use the outer ends of the
    // handles unchanged.
    Module1::Draw_Tool_Spline(g, n, 6.549867, 18.43858, 2, 2);
    Module1::Draw_Tool_Spline(g, n, 12.74451, 4.776584, 2, 2);
    Module1::Draw_Tool_Spline(g, n, 21.86483, 18.01629, 2, 2);
    Module1::Draw_Tool_Oval(g, n, 10, 13, 2, 2);
    Module1::Draw_Tool_Oval(g, n, 4, 8, 2, 2);
    Module1::Draw_Tool_Oval(g, n, 21, 4, 2, 2);
    Module1::Draw_Tool_Oval(g, n, 24, 8, 2, 2);
    // The handles in a fine pen, the curve in the pen the button came with.
    const double pen = g.PenSize();
    // The width is saved first because g keeps what is set here. Without the restoring call, the
    // curve and whatever is drawn next with g would also be thin.
    g.SetPenSize(0.5);
    Module1::Draw_Tool_Line(g, n, 7.549867, 19.43858, 10, 13);
    Module1::Draw_Tool_Line(g, n, 4, 8, 21, 4);
    Module1::Draw_Tool_Line(g, n, 22.86483, 19.01629, 24, 8);
    g.SetPenSize(pen);
    Polyligne(g, n,
        { 7.549867, 19.43858, 7.975, 14.5875, 8.1534, 11.83599, 8.892867, 9.318078, 10.6798, 7.2087, 13.74451,
            5.776584, 16.4908, 5.803662, 18.8232, 7.087435, 20.68425, 9.339243, 22.0165, 12.27043, 22.76251,
            15.59233, 22.86483, 19.01629 });
}

} // namespace Icones_Outils
