#pragma once

// The elements the tool icons are made of, and the icon painters of the drawing tools. Every
// element takes the press offset n and is drawn moved by (n, n); widths, heights, radii and
// angles never move.

#include "common/Module1_Painting.h"
#include "platform/graphics/Graphics.h"

#include <cstdint>
#include <initializer_list>

namespace Icones_Outils {

// A line from (x1, y1) to (x2, y2), in the context's pen.
void Ligne(vk::Graphics& g, int64_t n, double x1, double y1, double x2, double y2);
// Separate lines from each point to the next (x, y pairs), in the context's pen.
void Polyligne(vk::Graphics& g, int64_t n, std::initializer_list<double> points);
// A filled figure through the points (x, y pairs), edges outlined `border` wide; `closed` adds
// the edge from the last point back to the first (the fill always closes).
void Figure(vk::Graphics& g, int64_t n, double border, std::initializer_list<double> points, bool closed);
// A capital A in Times, `size` pixels high, starting at x on the baseline y.
void Texte(vk::Graphics& g, int64_t n, double size, double x, double y);
// The two-dot mark of the tools that have an options window.
void Marque_Options(vk::Graphics& g, int64_t n);
// A 3 × 3 point marker with top-left corner (x, y).
void Point(vk::Graphics& g, int64_t n, double x, double y);
// An unfilled arc of the ellipse centred on (x, y), w × h, from `start` through `start` + `sweep`
// radians, clockwise on screen, outlined one pixel wide whatever the pen.
void Arc(vk::Graphics& g, int64_t n, double x, double y, double w, double h, double start, double sweep);

void drawTool_LineWOPP(vk::Graphics& g, int64_t n);
void drawTool_LineWOCP(vk::Graphics& g, int64_t n);
void drawTool_LineWPP(vk::Graphics& g, int64_t n);
void drawTool_LineWCP(vk::Graphics& g, int64_t n);
void drawTool_RectPP(vk::Graphics& g, int64_t n);
void drawTool_RectCP(vk::Graphics& g, int64_t n);
void drawTool_RRectPP(vk::Graphics& g, int64_t n);
void drawTool_RRectCP(vk::Graphics& g, int64_t n);
void drawTool_OvalPP(vk::Graphics& g, int64_t n);
void drawTool_Circle_D(vk::Graphics& g, int64_t n);
void drawTool_Circle_R(vk::Graphics& g, int64_t n);
void drawTool_Circle_3P(vk::Graphics& g, int64_t n);
void drawTool_Polygon(vk::Graphics& g, int64_t n);
void drawTool_Reg_Polygon(vk::Graphics& g, int64_t n);
void drawTool_Spline(vk::Graphics& g, int64_t n);
void drawTool_FreeLine(vk::Graphics& g, int64_t n);
void drawTool_Bezier(vk::Graphics& g, int64_t n);

void drawTool_Arc_CR(vk::Graphics& g, int64_t n);
void drawTool_Arc_3P(vk::Graphics& g, int64_t n);
void drawTool_Arc_D(vk::Graphics& g, int64_t n);
void drawTool_Arc_Ellipse(vk::Graphics& g, int64_t n);
void drawTool_Cote_S(vk::Graphics& g, int64_t n);
void drawTool_Cote_M(vk::Graphics& g, int64_t n);
void drawTool_Cote_A(vk::Graphics& g, int64_t n);
void drawTool_Mesure(vk::Graphics& g, int64_t n);
void drawTool_Cote_R(vk::Graphics& g, int64_t n);
void drawTool_Cote_D(vk::Graphics& g, int64_t n);

void drawTool_OfCutting(vk::Graphics& g, int64_t n);
void drawTool_CutLine(vk::Graphics& g, int64_t n);
void drawTool_Parallel(vk::Graphics& g, int64_t n);
void drawTool_Rotate(vk::Graphics& g, int64_t n);
void drawTool_Chamfer(vk::Graphics& g, int64_t n);
void drawTool_Fillet(vk::Graphics& g, int64_t n);
void drawTool_Scissors(vk::Graphics& g, int64_t n);

} // namespace Icones_Outils
