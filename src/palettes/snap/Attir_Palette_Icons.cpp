// The snap toggles' faces: a button, pressed while its mode is on, with the mode's letter in the
// top right corner and a pictogram of the mode (a line with its end marked, a circle with its
// centre, two crossing lines, two perpendicular lines, a circle with a tangent, a grid). They
// are drawn anew on every paint, like the tool icons, so that a pressed pictogram moves one
// pixel right and down while the letter stays, and the colours follow the dark mode.
// Coordinates are those of a 28 × 24 toggle, origin at its top-left corner.

#include "palettes/snap/Attir_Palette.h"

#include "common/Module1_Globals.h"
#include "common/Module1_Painting.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Graphics.h"

namespace {

using Module1::Draw_Tool_Line;

struct Lettre {
    const char* text;
    double x;
};

Lettre Lettre_De(Attir_Palette::Bascule b)
{
    switch (b) {
    case Attir_Palette::Extr:
        return { "E", 20 };
    case Attir_Palette::Centre:
        return { "C", 20 };
    case Attir_Palette::Inters:
        return { "I", 22 };
    case Attir_Palette::Perp:
        return { "P", 20 };
    case Attir_Palette::Tang:
        return { "T", 20 };
    case Attir_Palette::Grill:
    case Attir_Palette::Nb_Bascules:
        break;
    }
    return { "G", 20 };
}

// The pictogram, every point moved by the press offset o.
void Pictogramme(Attir_Palette::Bascule b, vk::Graphics& g, int64_t offset)
{
    const auto o = static_cast<double>(offset);
    switch (b) {
    case Attir_Palette::Extr:
        Draw_Tool_Line(g, offset, 5, 6, 23, 16);
        g.FillRectangle(3 + o, 4 + o, 4, 4); // on the line's first end
        break;
    case Attir_Palette::Centre:
        g.FillRectangle(11 + o, 10 + o, 3, 3);
        g.DrawOval(4 + o, 3 + o, 17, 17);
        break;
    case Attir_Palette::Inters:
        Draw_Tool_Line(g, offset, 4, 9, 23, 17);
        Draw_Tool_Line(g, offset, 6, 19, 16, 3);
        g.FillRectangle(9 + o, 10 + o, 4, 4); // over the crossing
        break;
    case Attir_Palette::Perp:
        Draw_Tool_Line(g, offset, 3, 9, 23, 19);
        Draw_Tool_Line(g, offset, 11, 12, 16, 2);
        break;
    case Attir_Palette::Tang:
        Draw_Tool_Line(g, offset, 2, 12, 12, 2);
        g.DrawOval(5 + o, 5 + o, 16, 16);
        break;
    case Attir_Palette::Grill:
    case Attir_Palette::Nb_Bascules:
        for (const double p : { 5.0, 10.0, 15.0 }) {
            Draw_Tool_Line(g, offset, p, 2, p, 18);
            Draw_Tool_Line(g, offset, 2, p, 17, p);
        }
        break;
    }
}

// The face of toggle b, over the whole context.
void Dessine(Attir_Palette::Bascule b, vk::Graphics& g)
{
    const bool on = Attir_Palette::Flag(b);
    int64_t offset = 0;
    Module1::Draw_Fond_Bouton(on, g, offset);
    if (!Module1::Fl_DarkMode)
        g.SetDrawingColor(vk::Color::RGB(0, 0, 0));
    else
        g.SetDrawingColor(on ? vk::Color::RGB(0x1D, 0x1D, 0x1D) : vk::Color::RGB(0xEE, 0xEE, 0xEE));
    g.SetFontName(QStringLiteral("Helvetica"));
    g.SetFontUnit(vk::Graphics::FontUnits::Point);
    g.SetFontSize(7);
    g.SetBold(true);
    // The letter stays in place whether the toggle is pressed or not.
    const Lettre letter = Lettre_De(b);
    g.DrawText(QString::fromLatin1(letter.text), letter.x, 8);
    Pictogramme(b, g, offset);
}

} // namespace

void Attir_Palette::Toggle_Paint(Bascule b, vk::Graphics& g)
{
    try {
        Dessine(b, g);
    } catch (const vk::RuntimeException& e) {
        vk::reportError(
            &e, QStringLiteral("Attir_Palette:") + Toggle(b).objectName() + QStringLiteral(".Paint"));
    }
}
