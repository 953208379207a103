// Icons of the editing tools: cutting, cut and extend, chamfer, fillet, parallels, rotation and
// scissors.

#include "palettes/tools/Tools_Palette_IconParts.h"

namespace Icones_Outils {

namespace {

// The two lines that the chamfer and the fillet join, and the dashes of their crossing.
void Lignes_Raccord(vk::Graphics& g, int64_t n)
{
    // The two lines stop at (12, 11) and (12, 16). The caller bridges that gap, so its joining
    // strokes must start and end on these points.
    Ligne(g, n, 4, 7, 12, 11);
    Ligne(g, n, 8, 20, 12, 16);
}

void Tirets_Raccord(vk::Graphics& g, int64_t n)
{
    // The first three dashes extend the lower line, on which x + y stays 28; the last two extend
    // the upper one, which falls one unit for every two across.
    Ligne(g, n, 15, 13, 16, 12);
    Ligne(g, n, 18, 10, 19, 9);
    Ligne(g, n, 21, 7, 22, 6);
    Ligne(g, n, 16, 13, 18, 14);
    Ligne(g, n, 20, 15, 22, 16);
}

} // namespace

void drawTool_OfCutting(vk::Graphics& g, int64_t n)
{
    Module1::Draw_Tool_Line(g, n, 3, 15, 14, 4);
    Module1::Draw_Tool_Line(g, n, 13, 20, 23, 6);
    // The outer pieces of this slanting line end on the two solid lines: (6.45, 11.55) has the sum
    // 18, as (3, 15) does. The middle piece is a lone dash between them.
    Module1::Draw_Tool_Line(g, n, 3, 10, 6.45, 11.55);
    Module1::Draw_Tool_Line(g, n, 10.27, 13.27, 13.12, 14.56);
    Module1::Draw_Tool_Line(g, n, 15.97, 15.84, 23, 19);
}

void drawTool_CutLine(vk::Graphics& g, int64_t n)
{
    Ligne(g, n, 4, 7, 16, 13);
    Ligne(g, n, 8, 20, 15, 13);
    // These dashes are fewer than in Tirets_Raccord because the solid lines here already reach the
    // crossing.
    Ligne(g, n, 18, 10, 19, 9);
    Ligne(g, n, 21, 7, 22, 6);
    Ligne(g, n, 18, 14, 20, 15);
    Marque_Options(g, n);
}

void drawTool_Chamfer(vk::Graphics& g, int64_t n)
{
    Lignes_Raccord(g, n);
    Ligne(g, n, 12, 11, 12, 16);
    Tirets_Raccord(g, n);
    Marque_Options(g, n);
}

void drawTool_Fillet(vk::Graphics& g, int64_t n)
{
    Lignes_Raccord(g, n);
    // Three short chords by way of (13, 13) and (13, 14) suggest the rounding, where the chamfer
    // has one straight stroke.
    Ligne(g, n, 12, 11, 13, 13);
    Ligne(g, n, 13, 13, 13, 14);
    Ligne(g, n, 13, 14, 12, 16);
    Tirets_Raccord(g, n);
    Marque_Options(g, n);
}

void drawTool_Parallel(vk::Graphics& g, int64_t n)
{
    Marque_Options(g, n);
    Module1::Draw_Tool_Line(g, n, 8, 3, 23, 12);
    // The dashes keep the slope of the solid line, 1.8 down for 3 across against 9 for 15, so they
    // read as its parallel.
    Module1::Draw_Tool_Line(g, n, 5, 8, 8, 9.8);
    Module1::Draw_Tool_Line(g, n, 11, 11.6, 14, 13.4);
    Module1::Draw_Tool_Line(g, n, 17, 15.2, 20, 17);
}

void drawTool_Rotate(vk::Graphics& g, int64_t n)
{
    // Start and sweep add up to 6.2832, a full turn, so the arc ends at the right, where the
    // arrowhead below is placed. The two short lines mark the open part at the lower left.
    Arc(g, n, 11.5, 11, 16, 16, 3, 3.2832);
    Module1::Draw_Tool_Line(g, n, 5, 14, 6.5, 15.5);
    Module1::Draw_Tool_Line(g, n, 10, 18, 13, 19);
    Module1::Draw_Tool_Triangle(g, n, 19.5, 13, 16.5, 9.5, 22.5, 9.5);
    Marque_Options(g, n);
}

void drawTool_Scissors(vk::Graphics& g, int64_t n)
{
    const auto d = static_cast<double>(n);
    g.DrawOval(3.3 + d, 4 + d, 5.8, 5.8);
    g.DrawOval(3.3 + d, 14.1 + d, 5.8, 5.8);
    // The blades and the arm: solid fills with no outline to speak of.
    Figure(g, n, 0.01, { 9, 15.9, 24, 7.5, 22.7, 7.5, 13.2, 10.9, 12.3, 12.9, 8.6, 15.3 }, false);
    Figure(g, n, 0.01, { 8.5, 8.8, 12.4, 10.9, 12.6, 10.2, 8.9, 8.2 }, false);
    Figure(g, n, 0.01, { 16.4, 12.4, 24, 16.5, 22.7, 16.5, 14.4, 13.5, 16.4, 12.4 }, false);
    Marque_Options(g, n);
}

} // namespace Icones_Outils
