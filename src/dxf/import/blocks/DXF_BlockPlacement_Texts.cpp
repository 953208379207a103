// The texts of a placed block. A block holds three kinds, told apart by font and text:
// - a hatch definition, font and text both "Def_Hachure_Vorkanda_QZ", as the program writes its
//   hatches: it hatches the object placed just before it (its outline) with its x as the line
//   spacing and its angle, and the hatch takes the outline's place;
// - an insert nested in the block, font "Insert_DXFBlock": the block it names is placed through
//   a nested call, its transform composed with this call's;
// - any other text: a new text of the drawing, sized from the text height and the y scale,
//   laid out so that the point its justification names keeps its place when the text turns.

#include "dxf/import/blocks/DXF_BlockPlacement.h"

#include "drawing/WDessin.h"
#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/blocks/DXF_Block.h"
#include "dxf/import/blocks/DXF_BlockIndex.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/patterns/Module1_Motifs.h"
#include "model/texts/Objet_String.h"

#include <cmath>
#include <numbers>

namespace DXF_Module {

namespace {

const QString Hatch_Marker = QStringLiteral("Def_Hachure_Vorkanda_QZ");
const QString Nested_Font = QStringLiteral("Insert_DXFBlock");

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The lines of a text as the text object cuts them: at line feeds, carriage returns and their
// pairs.
int64_t lineCount(const QString& text)
{
    int64_t lines = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('\r')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            ++lines;
        } else if (text.at(i) == QLatin1Char('\n')) {
            ++lines;
        }
    }
    return lines;
}

} // namespace

Placement::TextKind Placement::Kind_Of(const Objet_String& text)
{
    if (sameName(text.mFont, Hatch_Marker) && sameName(text.Texte, Hatch_Marker))
        return TextKind::HatchDefinition;
    if (sameName(text.mFont, Nested_Font))
        return TextKind::NestedInsert;
    return TextKind::Ordinary;
}

// The justification j is numbered as the MTEXT attachment point (1 top left ... 9 bottom right);
// a block text keeps minus it in Option2, a TEXT 0 or its alignment.
bool Placement::Place_Text(const Call& call, const Objet_String& b, QPointF first)
{
    WDessin& w = call.w;
    const double theta = b.angle;
    // The size is whole and at least 1. A mirrored insert (negative y scale) keeps the text's
    // size: mirroring moves only where the text lands.
    double s = std::round(b.Ep_Trait * std::abs(call.sy) * 1.39 / DXF_Scale);
    if (!(s >= 1))
        s = 1;
    const int64_t nL = lineCount(b.Texte);
    int64_t j = 8;
    int64_t al = b.Option2;
    double y1 = first.y();
    if (b.Option2 < 0) {
        j = -b.Option2;
        al = (j == 2 || j == 5 || j == 8) ? 1 : (j == 3 || j == 6 || j == 9) ? 2 : 0;
        if (j >= 4 && j <= 6)
            y1 += 0.5 * s * static_cast<double>(nL);
        else if (j >= 1 && j <= 3)
            y1 += static_cast<double>(nL) * s;
    }
    w.Add_String(b.Texte, first.x(), y1, s, al, false, false, false, Placed_Colour(b.CLine, call), QString(),
        0, QString(), b.mFont, false, false, theta, 100, 100);
    Objet_Dessin& t = *w.Liste_Objet(w.Dim_Liste);
    const double X0 = t.LPointsX(0), X1 = t.LPointsX(1), Y0 = t.LPointsY(0), Y1 = t.LPointsY(1);
    const double xm = (X0 + X1) * 0.5;
    const double ym = (Y0 + Y1) * 0.5;
    double ax = first.x(), ay = y1;
    switch (j) {
    case 1:
        ax = X0;
        ay = Y0;
        break;
    case 2:
        ax = xm;
        ay = Y0;
        break;
    case 3:
        ax = X1;
        ay = Y0;
        break;
    case 4:
        ax = X0;
        ay = ym;
        break;
    case 5:
        ax = xm;
        ay = ym;
        break;
    case 6:
        ax = X1;
        ay = ym;
        break;
    case 7:
        ax = X0;
        ay = Y1;
        break;
    case 8:
        ax = xm;
        ay = Y1;
        break;
    case 9:
        ax = X1;
        ay = Y1;
        break;
    default:
        break;
    }
    // The text turns about the bottom centre of its box; the anchor, turned with it, is brought
    // back to where it was.
    const double d = Geometrie::Distance(xm, Y1, ax, ay);
    const double alpha = Geometrie::Angle2Pt(xm, Y1, ax, ay) + theta / 180.0 * std::numbers::pi;
    const double nx = xm + d * std::cos(alpha);
    const double ny = Y1 + d * std::sin(alpha);
    if (ax - nx != 0 || ay - ny != 0)
        t.Deplace(ax - nx, ay - ny);
    return true;
}

bool Placement::Place_Hatch_Definition(const Call& call, const Objet_String& marker, int64_t cellStart)
{
    WDessin& w = call.w;
    const int64_t D = w.Dim_Liste;
    // Only an outline that this placement has just laid in this cell is hatched: an object
    // placed before belongs to something else.
    if (D <= cellStart || D < 1)
        return false;
    const std::shared_ptr<Objet_Dessin> outline = w.Liste_Objet(D);
    const double spacing = marker.LPointsX(0);
    const double extent = (outline->Max_x - outline->Min_x) + (outline->Max_y - outline->Min_y);
    if (!(spacing > 0) || !(extent / spacing < Module1::Nb_Max_Lignes_Motif)) {
        // No hatch can be made: the outline stays, so that the shape is not lost.
        DXF_Note_Problem(QStringLiteral("A hatch of a block with a spacing that cannot be drawn was left "
                                        "as its outline."));
        return false;
    }
    if (!Allow_Hatch(w, extent / spacing))
        return false;
    // Hatching passes over the whole object list: the outline is hatched in a list of its own,
    // so that a file with a hatch in every cell of a grid does not cost a pass over the drawing
    // per cell. The hatching sees only the selected outline, so the result is the same.
    const vk::Array<std::shared_ptr<Objet_Dessin>> all = w.Liste_Objet;
    vk::Array<std::shared_ptr<Objet_Dessin>> own;
    own.Append(all(0));
    own.Append(outline);
    // The hatch joins the insert's one group, not a group of its own.
    const int64_t group = w.Nb_groupe;
    const auto restore = [&] {
        w.Liste_Objet = all;
        w.Dim_Liste = D;
        w.Nb_groupe = group;
        w.NbSelected = 0;
        w.Liste_Selected.ResizeTo(0);
        outline->isSelected = false;
    };
    w.Liste_Objet = own;
    w.Dim_Liste = 1;
    outline->isSelected = true;
    w.NbSelected = 1;
    w.Liste_Selected.ResizeTo(1);
    w.Liste_Selected(1) = 1;
    try {
        w.Hachure_Objets(marker.angle / 180.0 * std::numbers::pi, spacing, 0, 0, 0, 0, 0, 0);
    } catch (...) {
        restore();
        throw;
    }
    const int64_t made = w.Dim_Liste - 1;
    const vk::Array<std::shared_ptr<Objet_Dessin>> hatched = w.Liste_Objet;
    restore();
    // The outline leaves the drawing; the hatch takes its place at the end of the list.
    w.Liste_Objet.Remove(D);
    w.Dim_Liste -= 1;
    for (int64_t i = 2; i <= 1 + made; ++i) {
        w.Liste_Objet.Append(hatched(i));
        w.Dim_Liste += 1;
    }
    return made > 0;
}

void Placement::Place_Nested_Insert(const Call& call, const Objet_String& placeholder)
{
    const QString& name = placeholder.Texte;
    // A block that names itself, or no block, places nothing.
    if (name.isEmpty() || sameName(name, call.block.Name))
        return;
    const int64_t index = DXF_Find_Block(name);
    if (index < 0)
        return;
    if (Is_Being_Placed(index)) {
        DXF_Note_Problem(QStringLiteral("Blocks that insert one another in a circle: the insert that closes "
                                        "the circle was left out."));
        return;
    }
    // A negative colour forces itself on every level below; otherwise the nested insert's own
    // colour, by block and by layer as any object of this block.
    const int64_t e = call.colour;
    const int64_t colour = e < 0 ? e : Placed_Colour(placeholder.CLine, call);
    Place_Block(index, (placeholder.LPointsX(0) - call.xo) * call.sx + call.X,
        (placeholder.LPointsY(0) - call.yo) * call.sy + call.Y, placeholder.LPointsX(1) * call.sx,
        placeholder.LPointsY(1) * call.sy, call.columns, call.columnSpacing, call.rows, call.rowSpacing,
        placeholder.angle, call.layer, colour, call.width, call.forceLayer);
}

} // namespace DXF_Module
