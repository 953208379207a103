// The three canvases of the arrow-head window: the strip of the sixteen table heads with the
// entry edited highlighted, the preview of the head being edited (read back from the fields at
// every paint), and the small picture of each head type beside its radio button. Each paint
// draws its whole canvas anew, in the colours of the appearance.

#include "dialogs/styles/DialogArrow.h"

#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "model/styles/TArrow.h"
#include "platform/graphics/Graphics.h"

namespace {

constexpr int64_t Cellules = 16;
constexpr double Largeur_Cellule = 25;

// Black on the system's light windows, white on dark ones.
vk::Color Couleur_Trait()
{
    return Module1::Fl_DarkMode ? vk::Color(255, 255, 255) : vk::Color(0, 0, 0);
}

} // namespace

// The type pictures, one row of 24 pixels per type, level with its radio button.
void DialogArrow::Canvas3_Paint(vk::Graphics& g)
{
    g.SetDrawingColor(Couleur_Trait());
    for (const double y : { 13, 37, 61, 85, 109, 133, 157 })
        g.DrawLine(6, y, 62, y);
    g.DrawOval(3, 10, 7, 7);
    g.DrawRectangle(3, 34, 7, 7);
    const double strokes[][4] = { // lozenge
        { 2, 61, 6, 57 }, { 6, 57, 10, 61 }, { 10, 61, 6, 65 }, { 6, 65, 2, 61 },
        // open arrow
        { 6, 85, 15, 90 }, { 6, 85, 15, 80 },
        // triangle
        { 6, 109, 15, 114 }, { 6, 109, 15, 104 }, { 15, 114, 15, 104 },
        // notched arrow
        { 6, 133, 15, 138 }, { 6, 133, 15, 128 }, { 11, 133, 15, 138 }, { 11, 133, 15, 128 },
        // stroke
        { 2, 161, 10, 153 } };
    for (const auto& s : strokes)
        g.DrawLine(s[0], s[1], s[2], s[3]);
}

void DialogArrow::Canvas1_Paint(vk::Graphics& g)
{
    const bool dark = Module1::Fl_DarkMode;
    g.ClearRectangle(0, 0, Canvas1.width(), Canvas1.height());
    for (int64_t i = 0; i < Cellules; ++i) {
        const double left = Largeur_Cellule * static_cast<double>(i);
        if (i == SelectedArrow) {
            g.SetDrawingColor(dark ? vk::Color(180, 180, 180) : vk::Color(0, 0, 0));
            g.FillRectangle(left, 0, Largeur_Cellule, 20);
            g.SetDrawingColor(dark ? vk::Color(29, 29, 29) : vk::Color(255, 255, 255));
        } else if (dark) {
            g.SetDrawingColor(vk::Color(80, 80, 80));
            g.FillRectangle(left, 0, Largeur_Cellule, 20);
            g.SetDrawingColor(vk::Color(238, 238, 238));
        } else {
            g.SetDrawingColor(vk::Color(0, 0, 0));
        }
        // The head in the palette colour nearest to the line's.
        const int64_t colour = Module1::Return_Color_Index(g.DrawingColor());
        const double x = left + 5;
        g.DrawLine(x, 10, x + 15, 10);
        if (i <= Module1::Tab_Arrows.LastIndex() && Module1::Tab_Arrows(i))
            Module1::Tab_Arrows(i)->Draw_Arrow(g, x, 10, 1, 0, 1, colour, QString(), 100);
    }
    g.SetDrawingColor(dark ? vk::Color(127, 127, 127) : vk::Color(0, 0, 0));
    g.DrawRectangle(0, 0, Canvas1.width(), Canvas1.height());
}

void DialogArrow::Canvas2_Paint(vk::Graphics& g)
{
    // While DoEdit fills the fields, what they hold is half the old head and half the new.
    if (fl_DoEdit)
        return;
    Lit_Donnees();
    g.SetDrawingColor(Couleur_Trait());
    mArrow->Draw_Arrow(g, 10, 23, 1, 0, 1, 7, QString(), 100);
    g.DrawLine(10, 23, 46, 23);
}
