#include "dialogs/construction/Croquis_Raccord.h"

#include "common/Module1_Globals.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"

#include <iterator>
#include <span>

namespace {

struct Trait {
    double x1, y1, x2, y2;
};

// Line 1, from the left to where the corner begins.
constexpr Trait Ligne1 = { 2, 30, 136, 64 };

// The fillet arc, ten segments round the centre (130, 85), radius 22.
constexpr double Arc[][2] = { { 136, 64 }, { 141, 66 }, { 145, 69 }, { 149, 74 }, { 151, 79 }, { 152, 84 },
    { 151, 90 }, { 150, 95 }, { 146, 100 }, { 142, 103 }, { 137, 106 } };

// The dashes extending each line past the corner, up to the far side of the other line.
constexpr Trait Tirets[] = { { 146, 66, 157, 69 }, { 167, 71, 178, 74 }, { 188, 76, 199, 79 },
    { 209, 81, 219, 83 }, { 230, 86, 240, 88 }, { 251, 91, 261, 93 }, { 272, 96, 282, 98 },
    { 146, 103, 156, 99 }, { 166, 96, 175, 93 }, { 185, 90, 195, 86 }, { 205, 83, 215, 80 },
    { 225, 76, 235, 73 }, { 244, 70, 254, 67 }, { 264, 63, 274, 60 } };

// L1 along each line: the dimension line, the extension lines at the arc's or chamfer's end and
// at the corner, and the two ticks.
constexpr Trait Cotes_L1[] = { { 148, 15, 222, 33 }, { 141, 44, 151, 5 }, { 225, 24, 215, 63 },
    { 144, 17, 153, 12 }, { 218, 36, 227, 31 }, { 227, 135, 153, 159 }, { 144, 130, 156, 168 },
    { 230, 145, 218, 106 }, { 155, 154, 150, 163 }, { 230, 131, 225, 139 } };

// R: from line 1 to the line through the centre, its tick, and the centre's cross.
constexpr Trait Cote_R[] = { { 87, 52, 82, 73 }, { 111, 80, 72, 70 }, { 79, 68, 84, 77 },
    { 125, 85, 135, 85 }, { 130, 80, 130, 90 } };

// L2: the chamfer's height, between its extension lines, with its ticks.
constexpr Trait Cote_L2[] = { { 54, 64, 54, 106 }, { 84, 64, 44, 64 }, { 84, 106, 44, 106 },
    { 50, 60, 58, 68 }, { 50, 102, 58, 110 } };

void Trace(vk::Graphics& g, const Trait& t)
{
    g.DrawLine(t.x1, t.y1, t.x2, t.y2);
}

} // namespace

void Dessine_Croquis(vk::Graphics& g, Croquis kind)
{
    const bool fillet = kind == Croquis::Conge;
    g.SetPenSize(2);
    g.SetDrawingColor(Module1::Fl_DarkMode ? Module1::Couleur_Blanc : Module1::Couleur_Noir);
    Trace(g, Ligne1);
    if (fillet) {
        for (size_t k = 1; k < std::size(Arc); ++k)
            g.DrawLine(Arc[k - 1][0], Arc[k - 1][1], Arc[k][0], Arc[k][1]);
    } else {
        g.DrawLine(136, 64, 136, 106);
    }
    g.DrawLine(fillet ? 137 : 136, 106, 4, 148);
    for (const Trait& t : Tirets)
        Trace(g, t);

    g.SetPenSize(1);
    for (const Trait& t : Cotes_L1)
        Trace(g, t);
    for (const Trait& t : fillet ? std::span<const Trait>(Cote_R) : std::span<const Trait>(Cote_L2))
        Trace(g, t);

    g.SetFontSize(20);
    g.DrawText(QStringLiteral("L1"), 182, 17);
    g.DrawText(QStringLiteral("L1"), 176, 141);
    if (fillet)
        g.DrawText(QStringLiteral("R"), 53, 67);
    else
        g.DrawText(QStringLiteral("L2"), 27, 91);
}

void Peint_Croquis(vk::Graphics& g, int64_t width, int64_t height, Croquis kind)
{
    vk::Picture picture(2 * width, 2 * height);
    Dessine_Croquis(picture.Graphics(), kind);
    g.DrawPicture(picture, 0, 0, static_cast<double>(width), static_cast<double>(height), 0, 0,
        static_cast<double>(2 * width), static_cast<double>(2 * height));
}
