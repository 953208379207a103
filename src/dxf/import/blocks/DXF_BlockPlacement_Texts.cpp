// The texts of a placed block. A block holds three kinds, told apart by font and text:
// - a hatch definition, font and text both "Def_Hachure_Vorkanda_QZ", as the program writes its
//   hatches: it hatches the object placed just before it (its outline) with its x as the line
//   spacing and its angle, and the hatch takes the outline's place;
// - an insert nested in the block, font "Insert_DXFBlock": the block it names is placed through
//   a nested call, its transform composed with this call's;
// - a dimension of the block (DXF_Block_Dimension, a marker of its picture too): made as a
//   dimension of the drawing is, where this call puts its points;
// - any other text: a new text of the drawing, sized from the text height and the y scale, laid
//   out as a text of the drawing is (DXF_Text_Layout.h): by its justification point, its lines
//   broken at its width scaled as its size, or spanning its two points.

#include "dxf/import/blocks/DXF_BlockPlacement.h"

#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/blocks/DXF_Block.h"
#include "dxf/import/blocks/DXF_BlockIndex.h"
#include "dxf/import/entities/DXF_Dimension_Make.h"
#include "dxf/import/entities/DXF_EntityGroups.h"
#include "dxf/import/entities/DXF_EntityRules.h"
#include "dxf/import/entities/DXF_Text_Layout.h"
#include "dxf/import/sections/DXF_TextStyles.h"
#include "geometry/patterns/Module1_Motifs.h"
#include "model/texts/Objet_String.h"
#include "model/texts/Objet_String_StyleCode.h"

#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace DXF_Module {

namespace {

const QString Hatch_Marker = QStringLiteral("Def_Hachure_Vorkanda_QZ");
const QString Nested_Font = QStringLiteral("Insert_DXFBlock");

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A block's text that names no style keeps no font, as read; placed, it takes the font the same
// text takes in the drawing, not the machine's default family.
const QString& placedFont(const Objet_String& text)
{
    return text.mFont.isEmpty() ? DXF_Unnamed_Style_Font() : text.mFont;
}

// The scales, turn (degrees, the drawing's sense) and shear of an insert nested in the block,
// within the call that places the block.
struct Nested_Form {
    double sx, sy, angle, shear;
};

// The nested insert's turn is made in the enclosing block, before that block's scales. Under
// scales of one size it keeps its form: its scales times the call's, and scales of opposite signs
// mirror its turn, which turns it the other way. A turn (but a half turn) under scales of
// different sizes, or under a shear, leaves its axes no longer square to one another: its form is
// then that of the whole map, its turn the direction its x axis takes, its x scale the length
// that axis takes, and its y scale and shear the rest.
Nested_Form nestedForm(const Placement::Call& call, double angle, double sx, double sy, double shear)
{
    const double turn = -angle / 180.0 * std::numbers::pi; // the file's sense, y up
    const double c = std::cos(turn);
    const double s = std::sin(turn);
    const double ax = std::abs(call.sx);
    const double ay = std::abs(call.sy);
    const bool square = call.shear == 0 && shear == 0
        && (std::abs(ax - ay) <= 1e-9 * std::max(ax, ay) || std::abs(s) < 1e-12);
    // The map of the nested block's points, the call's scales and shear after the insert's turn
    // and scales: column one (l11, l21), column two (l12, l22).
    const double l11 = (call.sx * c + call.shear * s) * sx;
    const double l21 = call.sy * s * sx;
    // The insert's own shear (one in a tilted plane) adds its x axis's direction to column two.
    const double l12 = (call.shear * c - call.sx * s) * sy + (call.sx * c + call.shear * s) * shear;
    const double l22 = call.sy * c * sy + call.sy * s * shear;
    const double length = std::hypot(l11, l21);
    if (square || !(length > 0) || !std::isfinite(length))
        return { sx * call.sx, sy * call.sy, (call.sx < 0) != (call.sy < 0) ? -angle : angle, call.shear };
    const double cb = l11 / length;
    const double sb = l21 / length;
    return { length, cb * l22 - sb * l12, -std::atan2(l21, l11) / std::numbers::pi * 180.0,
        cb * l12 + sb * l22 };
}

// Moves the text last made to the other side of the line through `point` along `along`, the line
// an insert mirrors it across, so that laid out readable it covers the mirror of its box.
void reflectLastText(WDessin& w, int64_t before, QPointF point, QPointF along)
{
    const double length = std::hypot(along.x(), along.y());
    if (w.Dim_Liste <= before || !(length > 0))
        return;
    along /= length;
    Objet_Dessin& text = *w.Liste_Objet(w.Dim_Liste);
    const QPointF fromPoint = QPointF((text.Min_x + text.Max_x) / 2, (text.Min_y + text.Max_y) / 2) - point;
    const QPointF move = (along * QPointF::dotProduct(fromPoint, along) - fromPoint) * 2;
    text.Deplace(move.x(), move.y());
    text.Min_Max();
}

} // namespace

Placement::TextKind Placement::Kind_Of(const Objet_String& text)
{
    if (dynamic_cast<const DXF_Block_Dimension*>(&text))
        return TextKind::Dimension;
    if (sameName(text.mFont, Hatch_Marker) && sameName(text.Texte, Hatch_Marker))
        return TextKind::HatchDefinition;
    if (sameName(text.mFont, Nested_Font))
        return TextKind::NestedInsert;
    return TextKind::Ordinary;
}

// The justification is numbered as the MTEXT attachment point (1 top left ... 9 bottom right);
// a block text keeps minus it in Option2, a TEXT 0 or its alignment. The insert's rotation is
// not applied here: the placement turns everything it placed at its end.
bool Placement::Place_Text(const Call& call, const Objet_String& b, QPointF first)
{
    const double size = DXF_Placed_Text_Size(b.Ep_Trait, call.sy);
    const int64_t colour = Placed_Colour(b.CLine, call);
    const QString hexColour = Placed_Hex_Colour(colour, b, call);
    const auto* layout = dynamic_cast<const DXF_Block_Text*>(&b);
    // Under an insert mirrored one way the text stays readable where the file draws its mirror:
    // laid out at its turn reversed, then moved to the other side of the line it is mirrored
    // across (its base line's direction for a mirror up and down, square to it for one across).
    // Mirrored both ways it is turned half round, as the file draws it.
    const bool acrossMirrored = call.sx < 0, upMirrored = call.sy < 0;
    const int64_t before = call.w.Dim_Liste;
    if (layout && layout->spans) {
        // A text between two points runs between them readable: from the other one when
        // mirrored across.
        QPointF from = first, to = call.place(layout->spanX, layout->spanY);
        if (acrossMirrored && !upMirrored)
            std::swap(from, to);
        const bool made = DXF_Add_Spanning_Text(call.w, b.Texte, from, to, size, colour, hexColour,
            placedFont(b), Code_Style::Souligne(b.Option1));
        if (made && upMirrored && !acrossMirrored)
            reflectLastText(call.w, before, first, to - from);
        return made;
    }
    DXF_Attached_Text t;
    t.text = b.Texte;
    t.at = first;
    t.size = size;
    // A TEXT stands on its base line at the point, by its alignment: the bottom attachments.
    t.attachment = b.Option2 < 0 ? -b.Option2 : 7 + std::clamp<int64_t>(b.Option2, 0, 2);
    t.alignment = b.Option2 < 0 ? DXF_Attachment_Alignment(t.attachment) : b.Option2;
    t.angle = acrossMirrored == upMirrored ? b.angle : -b.angle;
    if (acrossMirrored && upMirrored)
        t.angle += 180;
    // The lines break where they break in the block: the width is scaled as the size is.
    t.wrapWidth = layout ? layout->wrapWidth * std::abs(call.sy) / DXF_Scale : 0;
    if (layout)
        t.paragraphAlignments = layout->paragraphAlignments;
    if (layout && layout->lineSpacing > 0)
        t.pitch = MTextPitch(b.Ep_Trait * std::abs(call.sy) / DXF_Scale, layout->lineSpacing);
    t.bold = Code_Style::Gras(b.Option1);
    t.italic = Code_Style::Italique(b.Option1);
    t.underline = Code_Style::Souligne(b.Option1);
    t.colour = colour;
    t.hexColour = hexColour;
    t.font = placedFont(b);
    const bool made = DXF_Add_Attached_Text(call.w, t);
    if (made && acrossMirrored != upMirrored) {
        const double a = TextRadians(t.angle);
        reflectLastText(call.w, before, first,
            upMirrored ? QPointF(std::cos(a), std::sin(a)) : QPointF(-std::sin(a), std::cos(a)));
    }
    return made;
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
        DXF_Note_Problem(Translation::dc_DxfBlockHatchSpacing());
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
    auto failed = qScopeGuard(restore);
    w.Hachure_Objets(marker.angle / 180.0 * std::numbers::pi, spacing, 0, 0, 0, 0, 0, 0);
    failed.dismiss();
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
        DXF_Note_Problem(Translation::dc_DxfBlocksInCircle());
        return;
    }
    // What the nested insert gives its objects of its own: its layer, on which they lie and whose
    // colour, lineweight and line type they take by layer; its colour, lineweight and line type,
    // which they take by block. What it does not give, they take from the insert that places this
    // block.
    const auto found = call.block.nestedInserts.find(&placeholder);
    const DXF_Block::Nested_Insert* own = found == call.block.nestedInserts.end() ? nullptr : &found->second;
    const Call at = Nested_Call(call, placeholder);
    double width = call.width;
    QString layerLineType; // outlives the guard that refers to it
    std::optional<Insert_Line_Type> byBlock;
    if (own) {
        if (own->lineweight >= 0)
            width = DXF_Entity::lineweight(own->lineweight);
        else if (own->lineweight == DXF_LineWeight_ByLayer && own->layer >= 0)
            width = DXF_Layer_Width(own->layer);
        if (!own->lineType.isEmpty()) {
            byBlock.emplace(own->lineType);
        } else if (own->lineTypeByLayer) {
            layerLineType = DXF_Layer_LType(at.layer);
            byBlock.emplace(layerLineType);
        }
    }
    const double x = placeholder.LPointsX(0) - call.xo;
    const double y = placeholder.LPointsY(0) - call.yo;
    const Nested_Form form = nestedForm(
        call, placeholder.angle, placeholder.LPointsX(1), placeholder.LPointsY(1), own ? own->shear : 0.0);
    Place_Block(index, x * call.sx + y * call.shear + call.X, y * call.sy + call.Y, form.sx, form.sy,
        call.columns, call.columnSpacing, call.rows, call.rowSpacing, form.angle, at.layer, at.colour, width,
        call.forceLayer, at.hexColour, form.shear);
}

Placement::Call Placement::Nested_Call(const Call& call, const Objet_Dessin& placeholder)
{
    Call at = call;
    const auto found = call.block.nestedInserts.find(&placeholder);
    if (found != call.block.nestedInserts.end() && found->second.layer >= 0)
        at.layer = found->second.layer;
    // A negative colour forces itself on every level below, but on an arrow head of a dimension
    // in a colour of its own; otherwise the nested insert's own colour, by block and by layer as
    // any object of this block. An insert's colour is a palette one: a negative one would force
    // itself.
    const int64_t ownColour = Placed_Colour(placeholder.CLine, at);
    const QString hex = Placed_Hex_Colour(ownColour, placeholder, at);
    const bool forced = call.colour < 0 && !Keeps_Own_Colour(placeholder.CLine);
    at.colour = forced ? call.colour : DXF_Palette_Colour(ownColour, hex);
    at.hexColour = forced ? QString() : hex;
    return at;
}

const Objet_Dessin* Placement::Attribute_Owner(const Call& call, const Objet_Dessin& text)
{
    if (call.block.attributeOwners.empty())
        return nullptr;
    const auto found = call.block.attributeOwners.find(&text);
    return found == call.block.attributeOwners.end() ? nullptr : found->second.insert.get();
}

void Placement::Place_Dimension(const Call& call, const DXF_Block_Dimension& dimension, int64_t r, int64_t c)
{
    DXF_Dimension_Look look;
    const int64_t colour = Placed_Colour(dimension.CLine, call);
    look.colour = DXF_Palette_Colour(colour, Placed_Hex_Colour(colour, dimension, call));
    look.layer = Placed_Layer(dimension, call);
    look.width = Placed_Width(dimension.Ep_Trait, call);
    look.dashes = Placed_Dash(dimension, call);
    // The cell's shift is part of where the points go: the dimension measures in its cell.
    DXF_Dimension_Placing placing;
    placing.X = call.X + static_cast<double>(c) * call.columnSpacing;
    placing.Y = call.Y + static_cast<double>(r) * call.rowSpacing;
    placing.sx = call.sx;
    placing.sy = call.sy;
    placing.shear = call.shear;
    placing.xo = call.xo;
    placing.yo = call.yo;
    DXF_Make_Dimension(call.w, dimension.groups, look, placing);
}

} // namespace DXF_Module
