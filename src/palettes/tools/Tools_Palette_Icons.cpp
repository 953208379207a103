// The tool icons: small vector figures drawn anew on every paint of a button, in the icon colour
// that the button face left, moved one pixel right and down while the button is pressed.
// Coordinates are those of a 28 × 24 button, origin at its top-left corner.

#include "palettes/tools/Tools_Palette.h"

#include "palettes/tools/Tools_Palette_IconParts.h"

using namespace Icones_Outils;

namespace {

// Each tool number leads through the table in Dessine_Icone to one painter, which draws its figure
// from fixed coordinates and the press offset. The painters for the arrow, text, lasso, hand, zoom
// and text-with-line tools are here; the rest come from Icones_Outils. The two text-with-line
// painters share Texte_Avec_Ligne and differ only in their leader and arrow head. Nothing is kept
// between two paints except the table itself.
void drawTool_Arrow(vk::Graphics& g, int64_t n)
{
    Figure(g, n, 1,
        { 18.86508, 12.88738, 15.0217, 13.5035, 17.23328, 18.84271, 14.92358, 19.79942, 12.712, 14.46021,
            9.558658, 16.74222, 9.558658, 3.580953 },
        true);
}

void drawTool_Lasso(vk::Graphics& g, int64_t n)
{
    Polyligne(g, n, { 9.5, 14, 10.5, 15.5, 10.5, 19 });
    // The last point repeats the first, (11.28125, 14.75), because Polyligne does not close a
    // figure by itself.
    Polyligne(g, n,
        { 11.28125, 14.75, 10.02847, 15.40741, 9, 15.45312, 8.09375, 14.8125, 8.09375, 13.75, 9.1875, 12.875,
            10.25, 12.875, 11.25, 13.6875, 11.28125, 14.75 });
    // This line stays open: it runs from (11.5, 13.5) round to (8.5, 13), just above the small
    // loop.
    Polyligne(g, n,
        { 11.5, 13.5, 18.5, 11.5, 21.5, 10, 23, 8.5, 23.5, 7, 23, 5.5, 22, 4.5, 20, 4, 17, 4, 12.5, 4.5, 11,
            5, 9, 6, 7.5, 7.5, 6.5, 9.5, 6.5, 10.5, 7, 11.5, 8.5, 13 });
}

void drawTool_Hand(vk::Graphics& g, int64_t n)
{
    Module1::Draw_Tool_Line(g, n, 12, 13.0625, 12, 16.53125);
    Module1::Draw_Tool_Line(g, n, 14, 13.09375, 14, 16.53125);
    Module1::Draw_Tool_Line(g, n, 16, 13.09375, 16, 16.53125);
    // The outline is closed by ending on its first point, (10.65625, 19.40625); the three strokes
    // drawn above lie inside it.
    Polyligne(g, n,
        { 10.65625, 19.40625, 10.65625, 18.40625, 9.1875, 16.84375, 8.09375, 15.46875, 7.5625, 14.5625,
            6.3125, 13.03125, 5.9375, 12.3125, 5.875, 11.59375, 6.0625, 11.09375, 6.53125, 10.6875, 7.21875,
            10.625, 7.90625, 10.75, 8.75, 11.375, 9.65625, 12.5625, 9.40625, 11.09375, 9, 9.9375, 8.34375,
            8.34375, 7.96875, 7.40625, 7.9375, 6.75, 8.0625, 6.25, 8.5, 5.84375, 9.125, 5.75, 9.875, 5.90625,
            10.34375, 6.4375, 10.75, 7.34375, 11.125, 8.21875, 11.6875, 10.65625, 11.75, 5.96875, 11.90625,
            5.3125, 12.4375, 4.9375, 13.25, 4.90625, 14.0625, 5.125, 14.4375, 5.8125, 14.5, 10.5625, 14.90625,
            6.375, 15.25, 6.0625, 15.71875, 5.8125, 16.34375, 5.8125, 16.84375, 6, 17.34375, 6.59375, 17.4375,
            7.125, 17.40625, 10.5625, 17.96875, 8.9375, 18.40625, 8.25, 18.90625, 7.8125, 19.5, 7.75,
            20.03125, 7.9375, 20.28125, 8.375, 20.28125, 9.9375, 19.84375, 11.53125, 19.5, 13.25, 19.25,
            14.65625, 18.625, 15.6875, 18, 16.53125, 17.53125, 17.46875, 17.5, 19.3125, 16.21875, 19.34375,
            15.0625, 18.125, 13.78125, 19.375, 10.65625, 19.40625 });
}

void drawTool_Zoom(vk::Graphics& g, int64_t n)
{
    const auto d = static_cast<double>(n);
    // DrawOval knows nothing of the press offset, so it is added here to the corner but not to the
    // size. Unpressed, the circle spans x 6 to 16 and y 5 to 15.
    g.DrawOval(6 + d, 5 + d, 10, 10);
    // The handle starts at the lower right of the circle, around (14.5, 13.5), and takes n
    // directly, so it moves with the circle.
    Module1::Draw_Tool_Polygon(g, n, 14.09, 13.93, 18.83, 18.67, 14.93, 13.09, 19.67, 17.83);
}

void drawTool_Text(vk::Graphics& g, int64_t n)
{
    // The baseline at y = 20 leaves 4 of the button's 24 pixels below the letter.
    Texte(g, n, 23, 5, 20);
}

// The small A and the leader of the two text-with-line tools; the leader's points, then its
// arrow head.
void Texte_Avec_Ligne(
    vk::Graphics& g, int64_t n, std::initializer_list<double> leader, std::initializer_list<double> head)
{
    // The letter starts at x = 16, to the right of both leaders, which begin at (14, 8).
    Texte(g, n, 12, 16, 12);
    Polyligne(g, n, leader);
    // An initializer_list cannot be indexed, hence the copy. The head must hold three points, six
    // values, as h[0] to h[5] are read without a check.
    const std::vector<double> h(head);
    Module1::Draw_Tool_Triangle(g, n, h[0], h[1], h[2], h[3], h[4], h[5]);
    Marque_Options(g, n);
}

void drawTool_TextWL(vk::Graphics& g, int64_t n)
{
    // The leader ends at (5, 18), which is also the first point of the head; change both together
    // or the arrow comes apart.
    Texte_Avec_Ligne(g, n, { 14, 8, 9, 8, 5, 18 }, { 5, 18, 3.82, 15.1, 8.01, 16.76 });
}

void drawTool_TextWS(vk::Graphics& g, int64_t n)
{
    // The same ends as the straight leader, (14, 8) and (5, 18), but nine points bend the line
    // into a curve; the head is turned to suit its last stretch.
    Texte_Avec_Ligne(g, n,
        { 14, 8, 11.5, 8, 10, 8.5, 9, 9.2, 8.5, 10.4, 8, 15.5, 7.6, 16.5, 6.75, 17.4, 5, 18 },
        { 5, 18, 6.06, 15.05, 8.07, 19.08 });
}

} // namespace

void Tools_Palette::Dessine_Icone(int64_t tool, vk::Graphics& g, int64_t offset)
{
    using Painter = void (*)(vk::Graphics&, int64_t);
    // The position in the table is the tool number, so a new painter must go in at its tool's
    // number. A missing entry would still compile, leaving a null pointer at the end that crashes
    // when called.
    static const std::array<Painter, Nb_Boutons> painters = {
        drawTool_Arrow, // 0
        drawTool_Text, // 1
        Icones_Outils::drawTool_LineWOPP, // 2
        Icones_Outils::drawTool_RectPP, // 3
        Icones_Outils::drawTool_LineWOCP, // 4
        Icones_Outils::drawTool_OvalPP, // 5
        Icones_Outils::drawTool_Arc_CR, // 6
        Icones_Outils::drawTool_Polygon, // 7
        Icones_Outils::drawTool_OfCutting, // 8
        drawTool_Zoom, // 9
        Icones_Outils::drawTool_Cote_S, // 10
        Icones_Outils::drawTool_LineWPP, // 11
        Icones_Outils::drawTool_CutLine, // 12
        Icones_Outils::drawTool_Parallel, // 13
        drawTool_Lasso, // 14
        drawTool_Hand, // 15
        drawTool_TextWL, // 16
        Icones_Outils::drawTool_Rotate, // 17
        Icones_Outils::drawTool_LineWCP, // 18
        Icones_Outils::drawTool_RectCP, // 19
        Icones_Outils::drawTool_RRectPP, // 20
        Icones_Outils::drawTool_RRectCP, // 21
        Icones_Outils::drawTool_Circle_D, // 22
        Icones_Outils::drawTool_Circle_R, // 23
        Icones_Outils::drawTool_Circle_3P, // 24
        Icones_Outils::drawTool_Arc_3P, // 25
        Icones_Outils::drawTool_Arc_D, // 26
        Icones_Outils::drawTool_Arc_Ellipse, // 27
        Icones_Outils::drawTool_Reg_Polygon, // 28
        Icones_Outils::drawTool_Spline, // 29
        Icones_Outils::drawTool_FreeLine, // 30
        Icones_Outils::drawTool_Cote_M, // 31
        Icones_Outils::drawTool_Cote_A, // 32
        Icones_Outils::drawTool_Chamfer, // 33
        Icones_Outils::drawTool_Fillet, // 34
        Icones_Outils::drawTool_Mesure, // 35
        Icones_Outils::drawTool_Cote_R, // 36
        Icones_Outils::drawTool_Cote_D, // 37
        Icones_Outils::drawTool_Scissors, // 38
        Icones_Outils::drawTool_Bezier, // 39
        drawTool_TextWS, // 40
    };
    // Numbers outside 0 to 40, such as the negative states without a button, draw nothing; the
    // check must precede the cast, which would turn -1 into a huge index.
    if (tool >= 0 && tool < Nb_Boutons)
        painters[static_cast<size_t>(tool)](g, offset);
}
