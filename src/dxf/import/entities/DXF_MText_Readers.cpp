// MTEXT entities: a text of several lines with inline formatting codes (DXF_MText_Format.h),
// placed by one of nine attachment points (group 71: rows top, middle, bottom; each left, centre,
// right), turned by group 50 or by its direction vector (groups 11, 21), its lines broken at its
// width (group 41) and, when it has columns, cut into them. One reader serves both places:
// - in the ENTITIES section each column becomes a text object of the drawing (DXF_Text_Layout.h),
//   in drawing units (y down), sized 1.39 times the DXF height, rounded to a whole size but where
//   the program's own data give the size;
// - inside a block definition each column becomes a text of the block in the file's own values,
//   its height (at most 127) in Ep_Trait, its attachment point kept, negated, in Option2, and its
//   width for the block placement to apply.
//
// Columns: the groups 75, 76, 78, 79, 48, 49 and, after 75, 50 describe them in the entity
// itself, and group 46 their height; a file of 2018 and later repeats its place, direction and
// width and then describes its columns in an embedded object that starts at group 101, and an
// earlier one in the producer's extended data (ColumnData). The groups of that object describe
// the columns only: they never change the entity's own values. Each column is placed as the text
// itself at its insertion point moved along the text's direction by a column width and a gutter
// per column before it. In a file before 2018 the static columns after the first are MTEXTs of
// their own, which the first names by their handles: they break their lines at its column width,
// whatever their group 41 says (a CAD program writes the whole width of the columns there).
//
// An extrusion towards -z gives the text in a frame whose up is the extrusion's turn of its
// direction: it reads backwards there. Its insertion point and direction vector are in the
// world's frame, a turn of group 50 in the mirrored one. It comes in readable over the same
// place (mirror below), its columns following one another the way the file lays them. In a
// tilted plane (DXF_Plane.h) a turn of group 50 is the direction the plane shows, and a text seen
// from behind is mirrored as one towards -z; one seen edge-on is left out.

#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/DXF_Readers.h"
#include "dxf/import/entities/DXF_EntityGroups.h"
#include "dxf/import/entities/DXF_MText_Format.h"
#include "dxf/import/entities/DXF_TextPlace.h"
#include "dxf/import/entities/DXF_Text_Layout.h"
#include "dxf/import/sections/DXF_TextStyles.h"

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/texts/Objet_String.h"
#include "model/texts/Objet_String_StyleCode.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace DXF_Module {

namespace {

struct MTextGroups : DXF_Text_Place {
    QString handle; // group 5
    QString text; // the pieces of groups 3 and 1 joined in file order
    double width = 0; // group 41 as read
    double rotation = 0; // degrees, in the drawing's sense
    double directionX = 0;
    bool fromDirection = false; // the rotation is the direction vector's (11, 21), not group 50's
    bool columnsBackwards = false; // mirrored and turned readable against the columns' direction
    bool attachmentGiven = false;
    int64_t attachment = 0;
    DXF_MText_Columns columns;
    bool columnGroups = false; // a group 75 was read: a later group 50 is a column's height
    bool embedded = false; // the groups of the embedded object are being read
    double definedHeight = 0; // group 46: the columns' height
    double lineSpacing = 1; // group 44, as the reader takes it
    double lineSpacingRead = 1; // as written
    std::vector<QString> linkedColumns; // the handles of the MTEXTs that are its further columns
};

// The columns that a file before 2018 describes in the extended data of the producer ("ACAD"):
// between "ACAD_MTEXT_COLUMN_INFO_BEGIN" and its end, pairs of a group code (1070) and its value
// (1070 or 1040), the code 50 followed by the count of the heights and the heights; between
// "ACAD_MTEXT_DEFINED_HEIGHT_BEGIN" and its end, the code 46 and the columns' height. The
// columns after the first are entities of their own, which the file places themselves: between
// "ACAD_MTEXT_COLUMNS_BEGIN" and its end, their count (47) and their handles (1005).
class ColumnData {
public:
    void take(int64_t code)
    {
        if (code == 1001) {
            mAcad = DXF_Value.text().compare(QLatin1StringView("ACAD"), Qt::CaseInsensitive) == 0;
            mPart = Part::None;
            return;
        }
        if (!mAcad)
            return;
        if (code == 1000) {
            const QString word = DXF_Value.text();
            mPart = word == QLatin1StringView("ACAD_MTEXT_COLUMN_INFO_BEGIN")  ? Part::Info
                : word == QLatin1StringView("ACAD_MTEXT_DEFINED_HEIGHT_BEGIN") ? Part::Height
                : word == QLatin1StringView("ACAD_MTEXT_COLUMNS_BEGIN")        ? Part::Linked
                                                                               : Part::None;
            mGiven |= mPart == Part::Info;
            mCode = -1;
            return;
        }
        if (code == 1005 && mPart == Part::Linked) {
            linked.push_back(DXF_Value.text());
            return;
        }
        if ((code != 1070 && code != 1040) || mPart == Part::None)
            return;
        const double value = DXF_Value.toDouble();
        if (mHeightsLeft > 0 && code == 1040) {
            columns.heights.push_back(value);
            --mHeightsLeft;
        } else if (mCode < 0) {
            mCode = static_cast<int64_t>(value);
            mHeightsLeft = 0;
        } else {
            apply(mCode, value);
            mCode = -1;
        }
    }

    // Whether the extended data described columns.
    bool given() const { return mGiven; }

    DXF_MText_Columns columns;
    double definedHeight = 0;
    std::vector<QString> linked; // the handles of the columns after the first

private:
    void apply(int64_t code, double value)
    {
        switch (code) {
        case 75:
            columns.type = static_cast<int64_t>(value);
            break;
        case 76:
            columns.count = static_cast<int64_t>(value);
            break;
        case 78:
            columns.reversed = value != 0;
            break;
        case 79:
            columns.autoHeight = value != 0;
            break;
        case 48:
            columns.width = value;
            break;
        case 49:
            columns.gutter = value;
            break;
        case 50:
            // A count far beyond any file's is data that no longer reads.
            mHeightsLeft = value > 0 && value < 10000 ? static_cast<int64_t>(value) : 0;
            break;
        case 46:
            definedHeight = value;
            break;
        default:
            break;
        }
    }

    enum class Part { None, Info, Height, Linked };
    bool mAcad = false;
    bool mGiven = false;
    Part mPart = Part::None;
    int64_t mCode = -1; // the code whose value comes next; -1: a code comes next
    int64_t mHeightsLeft = 0;
};

// A group of the embedded object: what it says of the columns.
void readEmbeddedGroup(int64_t code, DXF_Entity& e, DXF_MText_Columns& columns)
{
    switch (code) {
    case 71:
        columns.type = DXF_Value.toInt();
        break;
    case 72:
        columns.count = DXF_Value.toInt();
        break;
    case 44:
        columns.width = e.number();
        break;
    case 45:
        columns.gutter = e.number();
        break;
    case 41:
        columns.height = e.number();
        break;
    case 73:
        columns.autoHeight = DXF_Value.toInt() != 0;
        break;
    case 74:
        columns.reversed = DXF_Value.toInt() != 0;
        break;
    case 46:
        columns.heights.push_back(e.number());
        break;
    default: // its own copies of the entity's place, direction and width, and its extents
        break;
    }
}

// The text of the mirrored frame as the readable one over the same place that stands up the
// more: when its direction points left (its up is the world's up, or near it) the direction is
// reversed and the left and right attachment points traded, otherwise the direction is kept and
// the top and bottom ones traded. A turn of group 50 is one of the mirrored frame, whose x axis
// is the world's -x; the rotation is in the drawing's sense, y down.
void mirror(MTextGroups& g)
{
    const double fileAngle = g.fromDirection ? -g.rotation : 180 + g.rotation;
    const double radians = fileAngle / Geometrie::Degres_Par_Radian;
    const bool leftwards = std::cos(radians) <= 1e-12;
    double readable = leftwards ? fileAngle + 180 : fileAngle;
    readable = std::fmod(readable, 360.0);
    if (readable > 180)
        readable -= 360;
    else if (readable <= -180)
        readable += 360;
    g.rotation = readable == 0 ? 0.0 : -readable;
    if (g.attachmentGiven && g.attachment >= 1 && g.attachment <= 9) {
        const int64_t column = (g.attachment - 1) % 3; // 0 left, 1 centre, 2 right
        const int64_t row = (g.attachment - 1) / 3; // 0 top, 1 middle, 2 bottom
        if (leftwards && column != 1)
            g.attachment += column == 0 ? 2 : -2;
        else if (!leftwards && row != 1)
            g.attachment += row == 0 ? 6 : -6;
    }
    g.columnsBackwards = leftwards;
}

MTextGroups readMTextGroups(DXF_Stream& stream, DXF_Entity& e)
{
    MTextGroups g;
    ColumnData extended;
    DXF_Read_Groups(stream, e, [&](int64_t code) {
        if (code >= 1000) {
            // Extended data: what it says of columns, and the program's own for the common groups.
            extended.take(code);
            return false;
        }
        if (g.embedded) {
            if (code != 0)
                readEmbeddedGroup(code, e, g.columns);
            return true;
        }
        if (code == 5 && g.handle.isEmpty()) {
            g.handle = DXF_Value.text();
            return false; // the common groups take it too
        }
        if (g.take(code, e))
            return true;
        switch (code) {
        case 1:
        case 3:
            g.text += DXF_Value.text();
            return true;
        case 41:
            g.width = e.number();
            return true;
        case 50:
            if (g.columnGroups)
                g.columns.heights.push_back(e.number());
            else {
                g.rotation = -e.number();
                g.fromDirection = false;
            }
            return true;
        case 11: {
            const double dx = e.number();
            g.directionX = std::abs(dx) < 0.0001 ? 0 : dx;
            return true;
        }
        case 21:
            g.rotation = Geometrie::Angle2Pt(0, 0, g.directionX, -e.number()) * Geometrie::Degres_Par_Radian;
            g.fromDirection = true;
            return true;
        case 71:
            g.attachment = DXF_Value.toInt();
            g.attachmentGiven = true;
            return true;
        case 75:
            g.columns.type = DXF_Value.toInt();
            g.columnGroups = true;
            return true;
        case 76:
            g.columns.count = DXF_Value.toInt();
            return true;
        case 78:
            g.columns.reversed = DXF_Value.toInt() != 0;
            return true;
        case 79:
            g.columns.autoHeight = DXF_Value.toInt() != 0;
            return true;
        case 48:
            g.columns.width = e.number();
            return true;
        case 49:
            g.columns.gutter = e.number();
            return true;
        case 46:
            g.definedHeight = e.number();
            return true;
        case 44:
            g.lineSpacingRead = DXF_Value.toDouble();
            g.lineSpacing = MTextSpacing(g.lineSpacingRead);
            return true;
        case 101:
            g.embedded = true;
            return true;
        default:
            return false;
        }
    });
    if (!g.columnGroups && !g.embedded && extended.given()) {
        g.columns = extended.columns;
        g.definedHeight = extended.definedHeight;
        g.linkedColumns = std::move(extended.linked);
    }
    if (g.columns.height <= 0)
        g.columns.height = g.definedHeight;
    // The heights that the entity's groups 50 give may start with their count.
    std::vector<double>& heights = g.columns.heights;
    if (g.columnGroups && heights.size() >= 2 && heights.front() == static_cast<double>(heights.size() - 1))
        heights.erase(heights.begin());
    if (e.tilted && !g.fromDirection) {
        // A turn of group 50 is one of the plane: the direction it names, seen from above.
        g.rotation = -e.onPlaneAngle(-g.rotation);
        g.fromDirection = true;
    }
    if (e.extrusion == -1 || (e.tilted && e.plane.fromBehind()))
        mirror(g);
    return g;
}

// The column width of the columns after the first that the MTEXTs read so far name, by the
// columns' handles: such a column is an MTEXT of its own, whose group 41 may hold the whole width
// of the columns.
QHash<QString, double>& linkedColumnWidths()
{
    static QHash<QString, double> widths;
    return widths;
}

// A column's insertion point: the text's, moved along the text's direction (the drawing's angle,
// y down) by `distance`. In a block the file's y points up.
QPointF columnPoint(const DXF_Entity& e, const MTextGroups& g, double distance)
{
    const double a = g.rotation / Geometrie::Degres_Par_Radian;
    const double along = e.target.block ? distance : distance / DXF_Scale;
    return { g.x + along * std::cos(a), g.y + (e.target.block ? -along : along) * std::sin(a) };
}

void storeBlockColumn(const DXF_Entity& e, const MTextGroups& g, const DXF_Attached_Text& t, double wrapWidth)
{
    auto object = DXF_New_Object<DXF_Block_Text>(e);
    object->Texte = t.text;
    object->mFont = t.font;
    object->CLine = static_cast<int32_t>(t.colour);
    object->Ecrit_Rare(&Objet_Dessin::Champs_Rares::hexColorLine, t.hexColour);
    object->CFond = 0;
    object->Ep_Trait = std::min(g.height, 127.0);
    object->isRempli = false;
    object->Option1 = Code_Style::Code(t.bold, t.italic, t.underline);
    object->Option2 = g.attachmentGiven ? -g.attachment : 0;
    object->LPointsX(0) = t.at.x();
    object->LPointsY(0) = t.at.y();
    object->angle = t.angle;
    object->wrapWidth = wrapWidth;
    object->lineSpacing = t.pitch > 0 ? g.lineSpacing : 0.0;
    object->paragraphAlignments = t.paragraphAlignments;
    object->Num_Layer = e.layer;
    DXF_Store(e, object);
}

void readMText(DXF_Stream& stream, const DXF_Target& target)
{
    DXF_Entity e(target, DXF_Groups(target, Group_Visibility | Group_Extrusion));
    const MTextGroups g = readMTextGroups(stream, e);
    if (!e.accept() || (target.block && !Fl_DXF_Visible) || g.text.isEmpty() || e.leftEdgeOn())
        return;
    DXF_MText_Format format;
    format.font = target.block || g.style ? DXF_Style_Font(g.styleName()) : DXF_Unnamed_Style_Font();
    format.colour = e.colour;
    format.hexColour = e.hexColour;
    const bool columns = g.columns.type == 1 || g.columns.type == 2;
    // A text of the program's own whose box broke its paragraphs, and that went out in the box
    // and the content it was written with, gets its paragraphs back whole.
    const bool ownBox = !target.block && !columns && e.own.values.textBoxWidth(g.width) > 0;
    const std::optional<QString> paragraphs
        = ownBox ? e.own.values.textWithSoftWraps(g.text) : std::optional<QString>();
    // An escape cut by the end of a piece is whole in the joined text.
    const QString plain
        = DXF_MText_Plain(Convert_DXF_Unicode(DXF_Decode_Carets(paragraphs ? *paragraphs : g.text)), format);

    WDessin& drawing = *Module1::Dernier_Dessin;
    if (columns && g.columns.width > 0)
        for (const QString& handle : g.linkedColumns)
            linkedColumnWidths().insert(handle, g.columns.width);
    // A further column of another MTEXT is as wide as that one's columns.
    const auto linked
        = g.handle.isEmpty() ? linkedColumnWidths().cend() : linkedColumnWidths().constFind(g.handle);
    const double wrapWidth = columns && g.columns.width > 0 ? g.columns.width
        : linked != linkedColumnWidths().cend()             ? *linked
                                                            : std::max(g.width, 0.0);
    DXF_Attached_Text t;
    t.size = target.block ? DXF_Placed_Text_Size(std::min(g.height, 127.0), 1)
        : g.heightGiven   ? e.own.values.textSize(g.height)
                          : 9.0;
    t.attachment = g.attachmentGiven ? g.attachment : 8;
    t.alignment = DXF_Attachment_Alignment(t.attachment);
    t.paragraphAlignments = format.paragraphAlignments;
    t.wrapWidth = wrapWidth / DXF_Scale;
    if (!target.block && !columns)
        t.boxWidth = e.own.values.textBoxWidth(g.width) / DXF_Scale;
    t.wrapsInBox = paragraphs.has_value();
    // The lines lie the format's pitch apart, of the text's height: in a block, of the size its
    // columns are cut at (the placement gives each text its own).
    const double height = !g.heightGiven ? t.size / 1.39 : target.block ? std::min(g.height, 127.0) / DXF_Scale
                                                                          : g.height;
    // A text of the program's own that went out in its font's pitch comes back in it.
    t.pitch = e.own.values.textInFontPitch(g.lineSpacingRead) ? 0.0 : MTextPitch(height, g.lineSpacing);
    t.height = height;
    t.bold = format.bold;
    t.italic = format.italic;
    t.underline = format.underline;
    t.colour = format.colour;
    t.hexColour = format.hexColour;
    // The program's own exact colour, while the text's colour code is still its nearest number.
    if (t.hexColour.isEmpty())
        e.own.values.applyColour(t.colour, t.hexColour);
    t.font = format.font;
    t.angle = g.rotation;
    const std::vector<DXF_Column_Text> texts = columns
        ? DXF_Column_Texts(drawing, plain, t, g.columns)
        : std::vector<DXF_Column_Text> { { DXF_Without_Column_Breaks(plain), format.paragraphAlignments } };
    // A mirrored text turned readable against its direction keeps its columns where they were.
    const double step
        = (g.columns.width + g.columns.gutter) * (g.columns.reversed != g.columnsBackwards ? -1 : 1);
    for (size_t c = 0; c < texts.size(); ++c) {
        if (texts[c].text.isEmpty())
            continue;
        t.text = texts[c].text;
        t.paragraphAlignments = texts[c].paragraphAlignments;
        t.at = columnPoint(e, g, static_cast<double>(c) * step);
        if (target.block) {
            storeBlockColumn(e, g, t, wrapWidth);
        } else if (DXF_Add_Attached_Text(drawing, t)) {
            DXF_Last_Object()->Num_Layer = e.layer;
        }
    }
}

} // namespace

void DXF_Forget_Linked_Columns()
{
    linkedColumnWidths().clear();
}

QString Read_DXF_MText(DXF_Stream& stream)
{
    readMText(stream, DXF_Target::drawing());
    return DXF_Value.entityName();
}

void Read_DXF_Block_MText(DXF_Stream& stream, int64_t blockIndex)
{
    DXF_Guard_Block_Twin(
        "DXF_Module:Read_DXF_Block_MText", [&] { readMText(stream, DXF_Target::inBlock(blockIndex)); });
}

} // namespace DXF_Module
