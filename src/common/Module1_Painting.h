#pragma once

// Button backgrounds and tool icons, module Module1: the painting shared by the tools palette,
// the small icon buttons of the drawing windows, the snap toggles and the composed-line style
// canvases, so that every button of the program has one look.
//
// A button's paint handler calls Draw_Fond_Bouton first: it paints the bevelled background
// over the whole context, light or dark after Fl_DarkMode, and hands back the icon offset (1
// for a pressed button, 0 otherwise) and the icon colour (Couleur_Icone, also left as the
// context's drawing colour). The handler then draws the icon, with the Draw_Tool_ builders or
// directly, passing that offset to every builder, so that a pressed icon moves one pixel right
// and down.
//
// Coordinates are pixels of the context, origin at its top-left corner, y downwards.

#include <cstdint>

namespace vk {
class Graphics;
}

namespace Module1 {

// Paints the background of a button the size of the context, pressed or not, and sets
// `offset`, Couleur_Icone and the context's drawing colour. The edge lines and the frame use
// the context's current pen size.
void Draw_Fond_Bouton(bool pressed, vk::Graphics& g, int64_t& offset);

// The tool-icon builders draw in Couleur_Icone, shifted by (offset, offset), and leave the
// context's colour and pen as they found them.

// A line segment, in the context's current pen size.
void Draw_Tool_Line(vk::Graphics& g, int64_t offset, double x1, double y1, double x2, double y2);
// A filled oval w wide and h high centred on (x, y).
void Draw_Tool_Oval(vk::Graphics& g, int64_t offset, double x, double y, double w, double h);
// A filled quadrilateral through the four points in this order, outlined one pixel wide.
void Draw_Tool_Polygon(vk::Graphics& g, int64_t offset, double x1, double y1, double x2, double y2, double x3,
    double y3, double x4, double y4);
// A filled rectangle of top-left corner (x, y), outlined one pixel wide (the 2 × 2 markers of
// the control points of the spline and Bezier icons).
void Draw_Tool_Spline(vk::Graphics& g, int64_t offset, double x, double y, double w, double h);
// A filled and outlined triangle, in the context's current drawing colour and pen: the arrow
// heads of the dimension, measure, rotation and text-with-line icons.
void Draw_Tool_Triangle(
    vk::Graphics& g, int64_t offset, double x1, double y1, double x2, double y2, double x3, double y3);

} // namespace Module1
