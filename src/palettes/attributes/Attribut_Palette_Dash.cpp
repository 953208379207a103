// The dash and arrow swatch: the palette's dash pattern drawn along the swatch, the arrow heads
// at its ends for tools and objects that carry them, and the marks of the two end zones that
// open the arrow-head menus.

#include "palettes/attributes/Attribut_Palette.h"

#include "common/Module1_Globals.h"
#include "platform/graphics/Graphics.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace {

constexpr double Marge_Trait = 7; // the line's ends lie this far inside the swatch
constexpr double Largeur_Zone = 20; // the end zones' marks
// Lines at whole coordinates cover the pixel row or column that starts there, both ends included.
constexpr double Centre_Pixel = 0.5;

} // namespace

void Attribut_Palette::Trace_Pointille(
    vk::Graphics& g, const vk::Array<double>& lengths, double y, double end)
{
    // Only whole pairs count: an odd last length (a damaged table) is left out.
    const int64_t pairs = lengths.Count() / 2;
    double total = 0;
    for (int64_t i = 0; i < lengths.Count(); ++i)
        total += lengths(i);
    if (total == 0 || pairs == 0) {
        g.DrawLine(Marge_Trait + Centre_Pixel, y + Centre_Pixel, end + Centre_Pixel, y + Centre_Pixel);
        return;
    }
    double x = Marge_Trait;
    int64_t i = 0;
    double roundStart = x;
    while (x < end) {
        const double s = x + lengths(i);
        const double e = std::trunc(s <= end ? s : end);
        g.DrawLine(x + Centre_Pixel, y + Centre_Pixel, e + Centre_Pixel, y + Centre_Pixel);
        x = std::trunc(e + lengths(i + 1));
        i += 2;
        if (i > 2 * pairs - 1) {
            i = 0;
            // A round of the pattern that does not move the pen on (zero or negative lengths)
            // would never reach the end.
            if (x <= roundStart)
                break;
            roundStart = x;
        }
    }
}

void Attribut_Palette::CDottedLine_Paint(QPainter& painter)
{
    vk::Graphics g(&painter);
    const double W = CDottedLine.width();
    const double H = CDottedLine.height();
    const double E = W - Marge_Trait;
    const double y = H / 2;
    g.ClearRect(0, 0, W, H);
    g.SetAntiAliased(false);
    g.SetPenSize(1);
    g.SetLineCap(vk::Graphics::LineCapTypes::Square);
    g.SetDrawingColor(Module1::Fl_DarkMode ? vk::Color(255, 255, 255) : vk::Color(0, 0, 0));
    Trace_Pointille(g, DottedLine->valeurs, y, E);
    if (fl_ObjectWithArrow) {
        if (ArrowBegin)
            ArrowBegin->Draw_Arrow(
                g, Marge_Trait + Centre_Pixel, y + Centre_Pixel, 1, 0, 1, 7, QString(), 100);
        if (ArrowEnd)
            ArrowEnd->Draw_Arrow(
                g, E + Centre_Pixel, y + Centre_Pixel, 1, std::numbers::pi, 1, 7, QString(), 100);
    }
    g.SetDrawingColor(vk::Color(127, 127, 127));
    g.DrawRectangle(0, 0, W, H);
    g.SetLineCap(vk::Graphics::LineCapTypes::Butt);
    g.DrawLine(Largeur_Zone + Centre_Pixel, 0, Largeur_Zone + Centre_Pixel, H);
    g.DrawLine(W - Largeur_Zone + Centre_Pixel, 0, W - Largeur_Zone + Centre_Pixel, H);
}
