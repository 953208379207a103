// DIMENSION entities. A dimension's picture (lines, arrow heads, text) is normally an anonymous
// block that the entity names (group 2). A dimension of the ENTITIES section is made at once, in a
// group of its own; one of a block definition is kept as read, in a marker object of the block
// (DXF_Block_Dimension), and made when the block is placed, where the placement puts it. Both are
// made by DXF_Make_Dimension: the picture placed in the dimension's colour, on its layer, its
// "<>" texts showing the measure and the arrow heads its style names added when it leaves them
// out; without a picture (no group 2, a block the file does not hold, an empty one), as some
// writers leave them, the dimension built from its type and definition points as the dimension
// tools build one, in the file's style, with its measure or its own text.
//
// The picture of a dimension of the drawing goes where the file's coordinates are, its base point
// taken as the origin; one of a block goes to the insertion point of group 12.
//
// An ARC_DIMENSION, the length of an arc, has the groups of a DIMENSION and more: it comes in as
// its picture alone, as written, and is counted as not read when it has none.

#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/DXF_Readers.h"
#include "dxf/import/entities/DXF_Dimension_Make.h"
#include "dxf/import/entities/DXF_EntityGroups.h"
#include "dxf/import/entities/DXF_EntityRules.h"

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "model/segments/Objet_Line.h"
#include "platform/base/ErrorGuard.h"

namespace DXF_Module {

namespace {

DXF_Dimension_Groups readDimensionGroups(DXF_Stream& stream, DXF_Entity& entity)
{
    DXF_Dimension_Groups g;
    DXF_Dimension_Points& p = g.points;
    double x12 = 0, y22 = 0;
    DXF_Read_Groups(stream, entity, [&](int64_t code) {
        const auto number = [] { return DXF_Value.toDouble(); };
        switch (code) {
        case 1:
            g.text = DXF_Value.text();
            break;
        case 2:
            g.pictureName = DXF_Name(DXF_Value);
            break;
        case 3:
            g.styleName = DXF_Name(DXF_Value);
            break;
        case 10:
            p.x10 = number();
            break;
        case 20:
            p.y20 = number();
            break;
        case 11:
            p.x11 = number();
            p.textPointGiven = true;
            break;
        case 21:
            p.y21 = number();
            p.textPointGiven = true;
            break;
        case 12:
            x12 = number();
            break;
        case 22:
            y22 = number();
            break;
        case 13:
            p.x13 = number();
            break;
        case 23:
            p.y23 = number();
            break;
        case 14:
            p.x14 = number();
            break;
        case 24:
            p.y24 = number();
            break;
        case 15:
            p.x15 = number();
            break;
        case 25:
            p.y25 = number();
            break;
        case 16:
            p.x16 = number();
            break;
        case 26:
            p.y26 = number();
            break;
        case 50:
            p.rotation = number();
            break;
        case 70:
            p.flags = DXF_Value.toInt();
            break;
        default:
            return false;
        }
        return true;
    });
    g.pictureAt = QPointF(x12, y22);
    return g;
}

QString readDimension(DXF_Stream& stream, bool arc)
{
    try {
        const DXF_Target target = DXF_Target::drawing();
        DXF_Entity e(target, DXF_Groups(target, Group_LineType));
        DXF_Dimension_Groups g = readDimensionGroups(stream, e);
        g.pictureOnly = arc;
        if (!DXF_Space_Is_Read(e.paper) || !Fl_DXF_Visible || e.layer < 0)
            return DXF_Value.entityName();
        g.pictureAt = QPointF();
        DXF_Dimension_Look look;
        QString layerHexColour; // the custom colour of a layer, whose nearest palette colour it takes
        DXF_Settle_Colour(e.layer, false, e.colourGiven, e.colour, layerHexColour);
        look.colour = DXF_Palette_Colour(e.colour, layerHexColour);
        look.layer = e.layer;
        look.width = e.width;
        const int64_t lineType = Find_DXF_LType(DXF_Settled_LType(e.layer, e.lineType));
        if (lineType >= 0)
            look.dashes = DXF_LType_Values(lineType);
        WDessin& drawing = *Module1::Dernier_Dessin;
        drawing.Nb_groupe += 1;
        DXF_Make_Dimension(drawing, g, look);
        return DXF_Value.entityName();
    }
    VK_CATCH("DXF_Module:Read_DXF_Dimension", QString())
}

void readBlockDimension(DXF_Stream& stream, int64_t blockIndex, bool arc)
{
    try {
        const DXF_Target target = DXF_Target::inBlock(blockIndex);
        DXF_Entity e(target, DXF_Groups(target, Group_LineType));
        DXF_Dimension_Groups g = readDimensionGroups(stream, e);
        g.pictureOnly = arc;
        if (!g.finite() || !e.accept())
            return;
        // A dimension's look has a palette colour only: its placement forces it as a negative
        // number.
        e.colour = DXF_Palette_Colour(e.colour, e.hexColour);
        e.hexColour.clear();
        auto marker = DXF_New_Object<DXF_Block_Dimension>(e);
        marker->groups = g;
        marker->Texte = g.pictureName;
        marker->mFont = QStringLiteral("Insert_DXFBlock");
        marker->CFond = 0;
        marker->LPointsX(0) = g.pictureAt.x();
        marker->LPointsY(0) = g.pictureAt.y();
        marker->LPointsX(1) = 1.0;
        marker->LPointsY(1) = 1.0;
        marker->angle = 0;
        // The dash the entity's line type gives a line of the block; a text refuses a dash of its
        // own, so the marker is given the line's.
        auto dashed = DXF_New_Object<Objet_Line>(e);
        DXF_Finish_Object(*dashed, e.layer, e.lineType, false, e.lineTypeScale);
        marker->Num_Layer = dashed->Num_Layer;
        marker->isPointille = dashed->isPointille;
        marker->SPointille = dashed->SPointille;
        DXF_Store(e, marker);
    }
    VK_CATCH("DXF_Module:Read_DXF_Block_Dimension")
}

} // namespace

QString Read_DXF_Dimension(DXF_Stream& stream)
{
    return readDimension(stream, false);
}

QString Read_DXF_Arc_Dimension(DXF_Stream& stream)
{
    return readDimension(stream, true);
}

void Read_DXF_Block_Dimension(DXF_Stream& stream, int64_t blockIndex)
{
    readBlockDimension(stream, blockIndex, false);
}

void Read_DXF_Block_Arc_Dimension(DXF_Stream& stream, int64_t blockIndex)
{
    readBlockDimension(stream, blockIndex, true);
}

} // namespace DXF_Module
