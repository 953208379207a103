// TEXT and ATTRIB entities: one line of text at an insertion point, with a height, a rotation, a
// style (the font of its file, DXF_TextStyles.h), a layer and a colour. One reader serves both places; they
// differ in what they make of the groups:
// - in the ENTITIES section the text becomes a text object of the drawing through Add_String, in
//   drawing units (y down), its size the DXF height scaled by 1.39 and rounded (a DXF height is
//   the capital height, a size the font's em), a leading formatting code dropped, and a rotated
//   text moved so that its middle lies on the middle of the rotated base line (a DXF text turns
//   about its insertion point, a text object about its centre);
// - inside a block definition it becomes a text of the block in the file's own values, its height
//   kept in Ep_Trait for the block placement, which converts it.
// A text aligned or fitted between two points (justification 3 or 5) spans them in both places:
// the text object has no width of its own to stretch, so its size makes it as long as the span.
// A text of any other justification but the plain left one on its base line (groups 72 and 73)
// stands by its second point (11, 21), where the file says the justification holds: many writers
// put the first point there too, since only a program that knows the font can find the start of
// the line. It is laid down by that point as an MTEXT by its attachment point.
// An extrusion towards -z gives the text in a frame whose x axis points the other way: the text
// reads backwards there. It comes in readable in the same place, as drawings mirrored with their
// texts kept readable show it: its points mirrored, its turn reversed, its left and right ends
// traded. A text that runs backwards from its point (group 71, flag 2), as a mirror that mirrors
// texts leaves it, comes in readable over the same place too: its left and right ends traded.
// A text in a tilted plane (DXF_Plane.h) stands where the plane shows its points, turned as it
// shows its direction, readable as a mirrored one when seen from behind; one seen edge-on is left
// out. An ATTRIB whose flags (group 70) mark it invisible makes nothing in either place. A block's
// attribute definition (ATTDEF) that is constant (flag 2) has no ATTRIB in its inserts: its
// default value (group 1) is drawn in each of them, as a text of the block; the other definitions
// make nothing, their inserts' ATTRIBs holding their values.

#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/DXF_Readers.h"
#include "dxf/import/blocks/DXF_Block.h"
#include "dxf/import/entities/DXF_EntityGroups.h"
#include "dxf/import/entities/DXF_TextPlace.h"
#include "dxf/import/entities/DXF_Text_Layout.h"
#include "dxf/import/sections/DXF_TextStyles.h"

#include "common/Module1_Globals.h"
#include "common/Module1_MacText.h"
#include "drawing/WDessin.h"
#include "drawing/creation/WDessin_Creation.h"
#include "model/texts/Objet_String.h"
#include "model/texts/Objet_String_StyleCode.h"
#include "platform/base/ErrorGuard.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace DXF_Module {

namespace {

// The groups of one TEXT or ATTRIB; positions and the height converted for the target.
struct TextGroups : DXF_Text_Place {
    QString text; // the last group 1, escapes converted
    // Whether the text may hold a backslash, a "%" and a caret: when not, the text as shown is the
    // text read, told without a search.
    bool backslash = true, percent = true, caret = true;
    double rotation = 0; // group 50
    double z = 0; // group 30, converted as a length
    double spanX = 0, spanY = 0, spanZ = 0; // the second point, groups 11, 21 and 31 as read
    bool spanGiven = false;
    int64_t justification = 0; // group 72
    int64_t vertical = 0; // group 73
    bool mirrored = false; // given in the mirrored frame (extrusion towards -z)
    bool backward = false; // group 71 holds 2: the text runs backwards from its point
    int64_t flagsParity = 0; // group 70 modulo 2, with its sign: -1 stays -1
    bool constant = false; // group 70 holds flag 2
};

// A text given in the mirrored frame, as the same text readable in the drawing's: both points
// mirrored, the turn reversed, left and right justification traded, and a span run from its
// other end.
void mirror(TextGroups& g)
{
    g.x = -g.x;
    g.spanX = -g.spanX;
    g.rotation = -g.rotation;
    g.mirrored = true;
}

// A text in a tilted plane as seen from above: its points where the plane shows them, turned as
// the plane shows its direction; seen from behind, it is mirrored there, and comes in readable
// over the same place as a mirrored text does. Its height stays the plane's.
void seeFromAbove(TextGroups& g, const DXF_Entity& e)
{
    const QPointF at = e.onPlane(g.x, g.y, g.z);
    g.x = at.x();
    g.y = at.y();
    const QPointF span = e.plane.toWorld(g.spanX, g.spanY, g.spanZ);
    g.spanX = span.x();
    g.spanY = span.y();
    g.rotation = e.onPlaneAngle(g.rotation);
    if (e.plane.fromBehind()) {
        g.rotation -= 180;
        g.mirrored = true;
    }
}

// Tells in one pass over the text whether it holds a backslash, a "%" and a caret (most texts
// hold none).
void markCodes(TextGroups& g)
{
    g.backslash = g.percent = g.caret = false;
    for (const QChar c : std::as_const(g.text)) {
        g.backslash |= c == u'\\';
        g.percent |= c == u'%';
        g.caret |= c == u'^';
    }
}

// An ATTRIB gives its vertical justification in group 74, its group 73 being a field length.
TextGroups readTextGroups(DXF_Stream& stream, DXF_Entity& e, bool attribute)
{
    TextGroups g;
    DXF_Read_Groups(stream, e, [&](int64_t code) {
        if (g.take(code, e))
            return true;
        switch (code) {
        case 1:
            g.text = DXF_Value.text();
            markCodes(g);
            if (g.caret) {
                g.text = DXF_Decode_Carets(g.text);
                markCodes(g);
            }
            if (g.backslash) {
                // The escapes converted may give either character.
                g.text = Convert_DXF_Unicode(g.text);
                markCodes(g);
            }
            return true;
        case 11:
            // Read for a fitted text only: a text of another justification does not need it.
            g.spanX = DXF_Value.toDouble();
            g.spanGiven = true;
            return true;
        case 21:
            g.spanY = DXF_Value.toDouble();
            return true;
        case 30:
            g.z = e.x();
            return true;
        case 31:
            g.spanZ = DXF_Value.toDouble();
            return true;
        case 50:
            g.rotation = e.number();
            return true;
        case 70:
            g.flagsParity = DXF_Value.toInt() % 2;
            g.constant = DXF_Value.toInt() >= 0 && (DXF_Value.toInt() & 2) != 0;
            return true;
        case 71:
            g.backward = (DXF_Value.toInt() & 2) != 0;
            return true;
        case 72:
            g.justification = DXF_Value.toInt();
            return true;
        case 73:
        case 74:
            if ((code == 74) == attribute)
                g.vertical = DXF_Value.toInt();
            return true;
        default:
            return false;
        }
    });
    if (e.extrusion == -1)
        mirror(g);
    else if (e.tilted)
        seeFromAbove(g, e);
    return g;
}

// Whether the text comes in with its left and right ends traded, readable: given in the mirrored
// frame, or running backwards from its point (both: neither).
bool endsTraded(const TextGroups& g)
{
    return g.mirrored != g.backward;
}

// A text aligned (3) or fitted (5) between its two points, when it has a second point apart from
// the first: that point converted for the target. A span that reaches past
// DXF_Farthest_Coordinate could not be measured: the text stands at its first point then.
bool spanEnd(const TextGroups& g, const DXF_Entity& e, QPointF& end)
{
    if ((g.justification != 3 && g.justification != 5) || !g.spanGiven)
        return false;
    end = QPointF(e.xOf(g.spanX), e.yOf(g.spanY));
    const auto near = [](double v) { return std::abs(v) <= DXF_Farthest_Coordinate; };
    return near(end.x()) && near(end.y()) && near(g.x) && near(g.y) && end != QPointF(g.x, g.y);
}

// The text's justification point and, numbered as an MTEXT's attachment point (1 top left ... 9
// bottom right), how the text lies about it; 0 for a text whose first point is the left end of its
// base line, and for one that spans its two points.
struct Justification {
    int64_t attachment = 0;
    QPointF at;
};

// A TEXT's vertical justification names a line of its glyphs, where the drawing lays a text down
// by its base line: the capitals' tops for a top one (group 73 = 3), their middle for a middle one
// (2), the descenders' ends for a bottom one (1); "middle" (group 72 = 4) centres the capitals and
// the descenders together. The point is moved onto the base line, along the text's turned up
// direction, and the text laid down by it; its height is that of its capitals.
Justification justification(const TextGroups& g, const DXF_Entity& e, const QString& font)
{
    Justification j;
    const bool spans = g.justification == 3 || g.justification == 5;
    const bool plain = g.justification == 0 && (g.vertical < 1 || g.vertical > 3);
    if (spans || (plain && !endsTraded(g)))
        return j;
    // Left, centre, right; "middle" (4) is centred both ways.
    int64_t column = g.justification == 1 || g.justification == 4 ? 2 : g.justification == 2 ? 3 : 1;
    if (endsTraded(g))
        column = 4 - column;
    j.attachment = 6 + column;
    j.at = QPointF(g.x, g.y);
    if (plain)
        return j;
    if (g.spanGiven) {
        const QPointF second(e.xOf(g.spanX), e.yOf(g.spanY));
        if (std::isfinite(second.x()) && std::isfinite(second.y()))
            j.at = second;
    }
    const double capital = g.height;
    double above = 0; // the line named, above the base line
    if (g.justification == 4)
        above = 0.5 * capital * (1 - DXF_Glyph_Proportions_Of(font).descent);
    else if (g.vertical == 3)
        above = capital;
    else if (g.vertical == 2)
        above = 0.5 * capital;
    else if (g.vertical == 1)
        above = -capital * DXF_Glyph_Proportions_Of(font).descent;
    const double a = TextRadians(g.rotation);
    // Up, turned with the text, in the target's coordinates (the drawing's y points down).
    const QPointF up(e.xOf(-std::sin(a)) - e.xOf(0), e.yOf(std::cos(a)) - e.yOf(0));
    const QPointF base = j.at - above * up / std::hypot(up.x(), up.y());
    if (std::isfinite(base.x()) && std::isfinite(base.y()))
        j.at = base;
    return j;
}

// A text that opens with a formatting code ("\A1;Mid") loses the code and its ";".
void dropLeadingCode(QString& text)
{
    if (!text.startsWith(u'\\'))
        return;
    const qsizetype semicolon = text.indexOf(u';', 1);
    if (semicolon >= 0)
        text = text.mid(semicolon + 1);
}

// Whether the text's underline runs under all of it: it starts with the toggle "%%u", which
// turns it on, and the next toggle, if any, ends the text.
bool underlinedThroughout(const QString& text)
{
    static const QLatin1StringView toggle("%%u");
    // Told by its first character first: most texts start with no "%".
    if (text.isEmpty() || text.front() != u'%' || !text.startsWith(toggle, Qt::CaseInsensitive)
        || text.contains(QLatin1StringView("%%%")))
        return false;
    const qsizetype next = text.indexOf(toggle, toggle.size(), Qt::CaseInsensitive);
    return next < 0 || QStringView(text).mid(next + toggle.size()).trimmed().isEmpty();
}

// The text as shown: "\~" a no-break space, the "%%" codes their characters. A text with
// neither, the usual one, is handed on as it is; `g` tells what the text read may hold.
QString shownText(QString text, const TextGroups& g)
{
    if (g.backslash && text.contains(QLatin1StringView("\\~")))
        text.replace(QLatin1StringView("\\~"), QString(QChar(0x00A0)));
    // No "%" at all holds no code.
    if (!g.percent || !text.contains(u'%'))
        return text;
    return Module1::AsciiPCToMac(text);
}

// An attribute of a block is kept with the nested insert it follows, whose layer and colour it
// takes where it is placed.
void storeBlockText(const DXF_Entity& e, const TextGroups& g, bool attribute)
{
    auto text = DXF_New_Object<DXF_Block_Text>(e);
    text->Texte = shownText(g.text, g);
    text->Option1 = Code_Style::Code(false, false, underlinedThroughout(g.text));
    text->mFont = g.style ? DXF_Style_Font(*g.style) : QString();
    text->CFond = 0;
    text->Ep_Trait = g.height;
    text->isRempli = false;
    const Justification j
        = justification(g, e, text->mFont.isEmpty() ? DXF_Unnamed_Style_Font() : text->mFont);
    const QPointF at = j.attachment ? j.at : QPointF(g.x, g.y);
    text->Option2 = -j.attachment;
    text->LPointsX(0) = at.x();
    text->LPointsY(0) = at.y();
    text->angle = -g.rotation;
    QPointF end;
    if (spanEnd(g, e, end)) {
        QPointF from = at;
        if (endsTraded(g))
            std::swap(from, end);
        text->LPointsX(0) = from.x();
        text->LPointsY(0) = from.y();
        text->spans = true;
        text->spanX = end.x();
        text->spanY = end.y();
    }
    text->Num_Layer = e.layer;
    DXF_Store(e, text);
    DXF_Block& block = *DXF_Blocks(e.target.blockIndex);
    if (attribute && block.attributesOf)
        block.attributeOwners.emplace(text.get(), DXF_Block::Owned_Attribute { text, block.attributesOf });
}

// The text object of a text at (x, y), turned by the angle about its insertion point, as
// Add_String makes it (a failure reported under its name). The text is measured once, for its
// move and for its box.
void addText(WDessin& drawing, const QString& shown, double x, double y, double size, const QString& font,
    int64_t colour, const QString& hexColour, double angle, bool underline)
{
    try {
        const Creation::MesureTexte m = Creation::Mesure_Texte(shown, size, font, false, false, underline);
        if (angle != 0) {
            const double w = m.largeur;
            const double a = TextRadians(angle);
            const double middleX = (x + (x + w * std::cos(a))) * 0.5;
            const double middleY = (y + (y + w * std::sin(a))) * 0.5;
            x = middleX - w * 0.5;
            y = middleY;
        }
        const Creation::BoiteTexte box = Creation::Boite_Du_Texte(m, x, y, 0);
        std::shared_ptr<Objet_String> text
            = Creation::MakeTextInBox(drawing, shown, box.x0, box.y0, box.x1, box.y1, size, 0, false, false,
                underline, colour, hexColour, 0, QString(), font, false, angle, 100, 100);
        if (!text)
            return;
        // One line: its box reaches down to where its first drawing would take it.
        if (m.lignes == 1)
            FitLineBox(*text);
        Creation::Ajoute(drawing, std::move(text), false);
    }
    VK_CATCH("WDessin:Add_String")
}

// What a text entity is: its attributes read their vertical justification in group 74.
enum class TextKind { Text, Attribute, Definition };

void readText(DXF_Stream& stream, const DXF_Target& target, TextKind kind)
{
    DXF_Entity e(target, DXF_Groups(target, Group_Visibility | Group_Extrusion));
    TextGroups g = readTextGroups(stream, e, kind != TextKind::Text);
    const DXF_Attribute_Owner& owner = DXF_Attributes_Owner();
    if (kind == TextKind::Attribute && !target.block && owner.hidden)
        return;
    const bool owned = kind == TextKind::Attribute && !target.block && owner.layer >= 0;
    if (owned && e.layerZero)
        e.layer = owner.layer;
    if (owned && e.colourByBlock) {
        e.colour = owner.colour;
        e.hexColour = owner.hexColour;
    }
    if (!e.accept() || g.flagsParity == 1 || (kind == TextKind::Definition && !g.constant) || e.leftEdgeOn())
        return;
    if (target.block) {
        // A block's text is left out when hidden, which a block's other entities cannot be; so is
        // an attribute of an insert that is not drawn.
        const bool attribute = kind == TextKind::Attribute;
        if (!g.text.isEmpty() && Fl_DXF_Visible
            && !(attribute && DXF_Blocks(target.blockIndex)->attributesHidden))
            storeBlockText(e, g, attribute);
        return;
    }
    dropLeadingCode(g.text);
    if (g.text.isEmpty())
        return;
    WDessin& drawing = *Module1::Dernier_Dessin;
    const double height = g.heightGiven ? std::round(g.height * 1.39) : 9.0;
    // Compared as a number, not turned into a count: a height can pass every whole number.
    const double size = height >= 1 ? height : 1.0;
    const QString& font = g.style ? DXF_Style_Font(*g.style) : DXF_Unnamed_Style_Font();
    const bool underline = underlinedThroughout(g.text);
    const QString shown = shownText(std::move(g.text), g);
    const int64_t before = drawing.Dim_Liste;
    QPointF end;
    const Justification j = justification(g, e, font);
    if (spanEnd(g, e, end)) {
        QPointF from(g.x, g.y);
        if (endsTraded(g))
            std::swap(from, end);
        DXF_Add_Spanning_Text(drawing, shown, from, end, size, e.colour, e.hexColour, font, underline);
    } else if (j.attachment) {
        DXF_Attached_Text t;
        t.text = shown;
        t.at = j.at;
        t.size = size;
        t.attachment = j.attachment;
        t.alignment = DXF_Attachment_Alignment(j.attachment);
        t.colour = e.colour;
        t.hexColour = e.hexColour;
        t.font = font;
        t.angle = -g.rotation;
        t.underline = underline;
        DXF_Add_Attached_Text(drawing, t);
    } else {
        addText(drawing, shown, g.x, g.y, size, font, e.colour, e.hexColour, -g.rotation, underline);
    }
    if (drawing.Dim_Liste > before) {
        Objet_Dessin& made = *DXF_Last_Object();
        made.Num_Layer = e.layer;
        if (owned) {
            made.isGrouped = true;
            made.Num_Group.Append(owner.group);
        }
    }
}

} // namespace

QString Read_DXF_Text(DXF_Stream& stream)
{
    readText(stream, DXF_Target::drawing(), TextKind::Text);
    return DXF_Value.entityName();
}

QString Read_DXF_Attrib(DXF_Stream& stream)
{
    readText(stream, DXF_Target::drawing(), TextKind::Attribute);
    return DXF_Value.entityName();
}

void Read_DXF_Block_Text(DXF_Stream& stream, int64_t blockIndex)
{
    DXF_Guard_Block_Twin("DXF_Module:Read_DXF_Block_Text",
        [&] { readText(stream, DXF_Target::inBlock(blockIndex), TextKind::Text); });
}

void Read_DXF_Block_Attrib(DXF_Stream& stream, int64_t blockIndex)
{
    DXF_Guard_Block_Twin("DXF_Module:Read_DXF_Block_Text",
        [&] { readText(stream, DXF_Target::inBlock(blockIndex), TextKind::Attribute); });
}

void Read_DXF_Block_AttDef(DXF_Stream& stream, int64_t blockIndex)
{
    DXF_Guard_Block_Twin("DXF_Module:Read_DXF_Block_Text",
        [&] { readText(stream, DXF_Target::inBlock(blockIndex), TextKind::Definition); });
}

} // namespace DXF_Module
