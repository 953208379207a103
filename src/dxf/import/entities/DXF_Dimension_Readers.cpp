// DIMENSION entities. A dimension's picture (lines, arrow heads, text) is normally an anonymous
// block that the entity names (group 2):
// - in the ENTITIES section that block is placed in the dimension's colour, on its layer, as one
//   group, its base point taken as the origin; a text of the picture that holds "<>" shows the
//   measure there, and a picture that leaves out the arrow heads its style names gets them
//   (DXF_Dimension_Build.h). A dimension whose picture the file does not give (no group 2, a
//   block the file does not hold, an empty one), as some writers leave them, is built from its
//   type and definition points as the dimension tools build one, in the file's style, with its
//   measure or its own text;
// - inside a block definition the reader leaves a block reference marker at the block's
//   insertion point (groups 12, 22), for the enclosing block's placement to place.
// Inside a block definition, without a block name the reader draws a linear dimension itself:
// the dimension line through the definition point (10, 20) and two extension lines to the
// origins (13, 23) and (14, 24), horizontal when x10 equals x14 and vertical otherwise, each
// extension line reaching the arrow size (DIMASZ, entry 41 of the style) past the dimension line
// and stopping the extension-line offset (DIMEXO, entry 42) short of its origin; then the text of
// group 1 (what stands inside its braces) at the text point (11, 21), an Objet_String of height
// DIMTXT scaled, in the dimension's colour, coordinates as read, layer -1 without group 8.

#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/DXF_Readers.h"
#include "dxf/import/blocks/DXF_BlockIndex.h"
#include "dxf/import/entities/DXF_Dimension_Build.h"
#include "dxf/import/entities/DXF_EntityRules.h"

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/TPointille.h"
#include "model/texts/Objet_String.h"
#include "platform/base/ErrorGuard.h"

#include <QLineF>

#include <array>
#include <optional>

namespace DXF_Module {

namespace {

struct DimensionGroups {
    QString text, blockName, styleName;
    DXF_Common_Groups common; // layer, line type, visibility, colour, space, lineweight
    DXF_Dimension_Points points; // type and definition points
    double x10 = 0, y20 = 0, x11 = 0, y21 = 0, x12 = 0, y22 = 0, x13 = 0, y23 = 0, x14 = 0, y24 = 0;
    double textAngle = 0; // group 50, negated
};

DimensionGroups readDimensionGroups(DXF_Stream& stream)
{
    DimensionGroups g;
    DXF_Dimension_Points& p = g.points;
    DXF_Read_Entity_Groups(stream, g.common, [&g, &p](int64_t code) {
        switch (code) {
        case 1:
            g.text = DXF_Value.text();
            break;
        case 2:
            g.blockName = DXF_Name(DXF_Value);
            break;
        case 3:
            g.styleName = DXF_Name(DXF_Value);
            break;
        case 10:
            g.x10 = p.x10 = DXF_Value.toDouble();
            break;
        case 20:
            g.y20 = p.y20 = DXF_Value.toDouble();
            break;
        case 11:
            g.x11 = p.x11 = DXF_Value.toDouble();
            p.textPointGiven = true;
            break;
        case 21:
            g.y21 = p.y21 = DXF_Value.toDouble();
            p.textPointGiven = true;
            break;
        case 12:
            g.x12 = DXF_Value.toDouble();
            break;
        case 22:
            g.y22 = DXF_Value.toDouble();
            break;
        case 13:
            g.x13 = p.x13 = DXF_Value.toDouble();
            break;
        case 23:
            g.y23 = p.y23 = DXF_Value.toDouble();
            break;
        case 14:
            g.x14 = p.x14 = DXF_Value.toDouble();
            break;
        case 24:
            g.y24 = p.y24 = DXF_Value.toDouble();
            break;
        case 15:
            p.x15 = DXF_Value.toDouble();
            break;
        case 25:
            p.y25 = DXF_Value.toDouble();
            break;
        case 16:
            p.x16 = DXF_Value.toDouble();
            break;
        case 26:
            p.y26 = DXF_Value.toDouble();
            break;
        case 50:
            p.rotation = DXF_Value.toDouble();
            g.textAngle = -p.rotation;
            break;
        case 70:
            p.flags = DXF_Value.toInt();
            break;
        default:
            break;
        }
    });
    return g;
}

// The dimension line and the two extension lines of a block's dimension, in the file's
// coordinates. a is the overshoot past the dimension line, e the gap at the origins.
std::array<QLineF, 3> dimensionLines(
    double x10, double y20, double x13, double y23, double x14, double y24, double a, double e)
{
    if (x10 == x14) {
        const double s1 = y23 > y20 ? -1 : 1;
        const double s2 = y24 > y20 ? -1 : 1;
        return { QLineF(x13, y20, x10, y20), QLineF(x13, y20 + s1 * a, x13, y23 + s1 * e),
            QLineF(x10, y20 + s2 * a, x14, y24 + s2 * e) };
    }
    const double s1 = x13 > x10 ? -1 : 1;
    const double s2 = x14 > x10 ? -1 : 1;
    return { QLineF(x10, y23, x10, y20), QLineF(x10 + s1 * a, y23, x13 + s1 * e, y23),
        QLineF(x10 + s2 * a, y20, x14 + s2 * e, y24) };
}

// What stands inside the text's braces: after its first "{", before the next "}".
QString insideBraces(QString text)
{
    const qsizetype open = text.indexOf(u'{');
    if (open >= 0)
        text = text.mid(open + 1);
    const qsizetype close = text.indexOf(u'}');
    if (close >= 0)
        text = text.left(close);
    return text;
}

} // namespace

QString Read_DXF_Dimension(DXF_Stream& stream)
{
    try {
        DimensionGroups g = readDimensionGroups(stream);
        const int64_t layer = g.common.layerGiven ? g.common.layer : 0;
        if (!DXF_Space_Is_Read(g.common.paperSpace) || !Fl_DXF_Visible || layer < 0)
            return DXF_Value.entityName();
        const DXF_Dimension_Points& p = g.points;
        WDessin& drawing = *Module1::Dernier_Dessin;
        DXF_Dimension_Look look;
        look.colour = g.common.colourGiven ? g.common.colour : DXF_Layer_Colour(layer);
        look.layer = layer;
        look.width = g.common.width;
        // An entity without a style has the file's standard one.
        const std::shared_ptr<DIMSTYLE> style
            = Find_DXF_DimStyle(g.styleName.isEmpty() ? QStringLiteral("STANDARD") : g.styleName);
        const std::optional<DXF_Dimension_Shape> shape = DXF_Dimension_Shape_Of(p);
        const int64_t block = g.blockName.isEmpty() ? -1 : DXF_Find_Block(g.blockName);
        if (block >= 0 && !DXF_Blocks(block)->LObjet.empty()) {
            drawing.Nb_groupe += 1;
            DXF_Block& picture = *DXF_Blocks(block);
            {
                std::optional<DXF_Measured_Picture> measured;
                if (shape)
                    measured.emplace(drawing, picture, *shape, style.get(), look.width);
                Fl_DXF_InDimension = true;
                Read_DXF_Block2(
                    g.blockName, 0.0, 0.0, 1.0, 1.0, 1, 0.0, 1, 0.0, 0.0, layer, -look.colour, 0.0, true);
                Fl_DXF_InDimension = false;
            }
            if (shape)
                DXF_Complete_Dimension_Picture(drawing, picture, *shape, style.get(), look);
            return DXF_Value.entityName();
        }
        if (!DXF_All_Finite({ p.x10, p.y20, p.x11, p.y21, p.x13, p.y23, p.x14, p.y24, p.x15, p.y25, p.x16,
                p.y26, p.rotation }))
            return DXF_Value.entityName();
        if (!shape) {
            DXF_Note_Problem(
                QStringLiteral("A dimension without a picture whose points measure nothing was left out."));
            return DXF_Value.entityName();
        }
        look.lineType
            = Find_DXF_LType(g.common.lineType.isEmpty() ? DXF_Layer_LType(layer) : g.common.lineType);
        DXF_Build_Dimension(drawing, *shape, g.text, style.get(), look);
        return DXF_Value.entityName();
    }
    VK_CATCH("DXF_Module:Read_DXF_Dimension", QString())
}

void Read_DXF_Block_Dimension(DXF_Stream& stream, int64_t blockIndex)
{
    try {
        const DimensionGroups g = readDimensionGroups(stream);
        const int64_t layer = g.common.layerGiven ? g.common.layer : -1;
        auto& objects = DXF_Blocks(blockIndex)->LObjet;
        if (!g.blockName.isEmpty()) {
            if (!DXF_All_Finite({ g.x12, g.y22 }))
                return;
            auto marker = DXF_New_Object<Objet_String>();
            marker->Texte = g.blockName;
            marker->mFont = QStringLiteral("Insert_DXFBlock");
            marker->CLine = -1;
            marker->LPointsX(0) = g.x12;
            marker->LPointsY(0) = g.y22;
            marker->LPointsX(1) = 1.0;
            marker->LPointsY(1) = 1.0;
            marker->angle = 0;
            marker->Num_Layer = layer;
            objects.Append(marker);
            return;
        }
        const std::shared_ptr<DIMSTYLE> style = Find_DXF_DimStyle(g.styleName);
        const double a = style ? style->Table[41] : 0;
        const double e = style ? style->Table[42] : 0;
        double height = style ? style->Table[140] : 10;
        height = height * DXF_Scale < 5 ? height / DXF_Scale : height * DXF_Scale;
        height = std::min(height, 127.0);
        if (!DXF_All_Finite(
                { g.x10, g.y20, g.x13, g.y23, g.x14, g.y24, a, e, g.x11, g.y21, g.textAngle, height }))
            return;
        const int64_t ltype = Find_DXF_LType(g.common.lineType);
        for (const QLineF& l : dimensionLines(g.x10, g.y20, g.x13, g.y23, g.x14, g.y24, a, e)) {
            auto line = DXF_New_Object<Objet_Line>();
            line->Ep_Trait = g.common.width;
            line->CLine = g.common.colour;
            line->Ech_Obj = 1.0;
            line->LPointsX(0) = l.x1();
            line->LPointsY(0) = l.y1();
            line->LPointsX(1) = l.x2();
            line->LPointsY(1) = l.y2();
            if (ltype >= 0) {
                line->isPointille = true;
                line->SPointille = vk::Ref<TPointille>::make();
                line->SPointille->Affecte(DXF_LType_Values(ltype));
            }
            line->Num_Layer = layer;
            objects.Append(line);
        }
        auto text = DXF_New_Object<Objet_String>();
        text->Texte = insideBraces(g.text);
        text->mFont = QStringLiteral("geneva");
        text->CLine = g.common.colour;
        text->CFond = 0;
        text->Ep_Trait = height;
        text->isRempli = false;
        text->Option2 = 1;
        text->Ech_Obj = 1.0;
        text->LPointsX(0) = g.x11;
        text->LPointsY(0) = g.y21;
        text->angle = g.textAngle;
        text->Num_Layer = layer;
        objects.Append(text);
    }
    VK_CATCH("DXF_Module:Read_DXF_Block_Dimension")
}

} // namespace DXF_Module
