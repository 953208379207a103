// The two INSERT readers. An INSERT of the ENTITIES section places its block at once, as one new
// group of the drawing (but a texture block of the program's, which is one texture area,
// DXF_TextureBlocks.h); an INSERT inside a block definition leaves a placeholder, a text of the
// block whose font is "Insert_DXFBlock", which the placement of the enclosing block expands.
//
// Values are kept as the file gives them (not scaled, y not negated): the placement converts
// them. A coordinate, scale or angle that is not a finite number is skipped, the group keeping its
// default, and told once among the import's problems.

#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/DXF_Readers.h"
#include "dxf/import/blocks/DXF_BlockIndex.h"
#include "dxf/import/blocks/DXF_BlockPlacement.h"
#include "dxf/import/blocks/DXF_TextureBlocks.h"
#include "dxf/import/entities/DXF_EntityGroups.h"
#include "dxf/import/entities/DXF_EntityRules.h"
#include "dxf/import/entities/DXF_OwnKinds.h"
#include "model/layers/Layer.h"
#include "model/texts/Objet_String.h"
#include "platform/base/ErrorGuard.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace DXF_Module {

namespace {

void readNumber(double& target)
{
    const double v = DXF_Value.toDouble();
    if (std::isfinite(v))
        target = v;
    else
        DXF_Note_Problem(Translation::dc_DxfValueNotFinite());
}

// The groups that both readers keep, as the file gives them.
struct InsertGroups {
    QString name;
    double x = 0, y = 0;
    double sx = 1, sy = 1;
    double angle = 0; // negated: the drawing's sense
    bool colourGiven = false; // group 62 other than 256 (by layer)
    int64_t colour = -1; // DXF_Read_Colour of group 62
    int64_t layer = 0;
    bool layerZero = true; // no group 8, or layer "0"
    double lineweight = DXF_LineWeight_ByLayer;
    // The ENTITIES reader only.
    bool paperSpace = false;
    double columnSpacing = 0, rowSpacing = 0;
    int64_t columns = 1, rows = 1;
    double extrusion = 1;
    double z = 0; // group 30, the height of the insertion point above its plane
    double extrusionX = 0, extrusionY = 0; // groups 210 and 220
    QString lineType;

    // The insert in a tilted plane (an extrusion with an x or y part).
    bool tilted() const { return extrusionX != 0 || extrusionY != 0; }
    DXF_Plane plane() const { return DXF_Plane::of(extrusionX, extrusionY, extrusion); }
    // In a tilted plane: the insert's point and form as seen from above, the angle in the drawing's
    // sense; false when the plane is seen edge-on, which shows nothing of it (noted).
    bool seeFromAbove(DXF_Plane::Form& form)
    {
        const DXF_Plane p = plane();
        if (p.edgeOn()) {
            DXF_Note_Edge_On();
            return false;
        }
        const QPointF at = p.toWorld(x, y, z);
        x = at.x();
        y = at.y();
        form = p.insertForm(-angle, sx, sy);
        form.angle = -form.angle;
        return true;
    }

    // Reads the pairs up to the next code 0 or the end of the file.
    void read(DXF_Stream& stream, bool entity)
    {
        Fl_DXF_Visible = true;
        do {
            Read_DXF_Pair(stream);
            switch (DXF_Code.toInt()) {
            case 2: {
                // The inserts of a file place a few blocks over and over.
                static DXF_Repeated_Name blocks;
                name = blocks.of(DXF_Value);
                break;
            }
            case 10:
                readNumber(x);
                break;
            case 20:
                readNumber(y);
                break;
            case 41:
                readNumber(sx);
                break;
            case 42:
                readNumber(sy);
                break;
            case 50:
                readNumber(angle);
                angle = -angle;
                break;
            case 60:
                if (DXF_Value.toInt() == 1)
                    Fl_DXF_Visible = false;
                break;
            case 62:
                colourGiven = DXF_Read_Colour(colour, !entity);
                break;
            case 420:
                trueColour = DXF_True_Colour_Text(DXF_Value.toInt());
                break;
            case 6:
                lineType = DXF_Name(DXF_Value);
                break;
            case 8:
                layer = Find_DXF_Layer(DXF_Value);
                layerZero = DXF_Value.bytes().size() == 1 && DXF_Value.bytes()[0] == '0';
                break;
            case 370:
                lineweight = DXF_Value.toDouble();
                break;
            case 30:
                readNumber(z);
                break;
            case 210:
                readNumber(extrusionX);
                break;
            case 220:
                readNumber(extrusionY);
                break;
            // The sign of the extrusion's z: -1 mirrors the whole insert; its size counts in a
            // tilted plane.
            case 230:
                readNumber(extrusion);
                break;
            default:
                if (entity && DXF_Code.toInt() >= 1000)
                    own.take(DXF_Code.toInt());
                else if (entity)
                    readEntityGroup();
                break;
            }
        } while (DXF_Code.toInt() != 0 && !stream.EndOfFile());
    }
    QString trueColour;
    DXF_Own_Values own; // the ENTITIES reader: the program's width and colour of a texture area

    void readEntityGroup()
    {
        switch (DXF_Code.toInt()) {
        case 44:
            readNumber(columnSpacing);
            break;
        case 45:
            readNumber(rowSpacing);
            break;
        case 67:
            if (DXF_Value.toInt() == 1)
                paperSpace = true;
            break;
        case 70:
            columns = DXF_Value.toInt();
            break;
        case 71:
            rows = DXF_Value.toInt();
            break;
        default:
            break;
        }
    }
};

// The placement of an external reference is the one of its first INSERT: the file is read once,
// at one place, and later INSERTs of it leave that place alone.
void recordXRef(const InsertGroups& g)
{
    const int64_t i = DXF_Find_XRef(g.name);
    if (i < 0)
        return;
    const std::shared_ptr<X_Ref> xref = DXF_XRefs(i);
    static std::vector<std::weak_ptr<X_Ref>> placed;
    std::erase_if(placed, [](const std::weak_ptr<X_Ref>& p) { return p.expired(); });
    for (const std::weak_ptr<X_Ref>& p : placed) {
        if (p.lock() == xref)
            return;
    }
    placed.push_back(xref);
    // A scale of 0 would divide the import's scale by 0 when the file is read.
    if (g.sx != 0)
        xref->xscale *= g.sx;
    if (g.sy != 0)
        xref->yscale *= g.sy;
    xref->dx += g.x / DXF_Scale;
    xref->dy += g.y / DXF_Scale;
    xref->Nb_Layer = g.layer;
}

// Made before the program runs, so that the texts that ask for it test no guard.
DXF_Attribute_Owner attributesOwner;

} // namespace

DXF_Attribute_Owner& DXF_Attributes_Owner()
{
    return attributesOwner;
}

QString Read_DXF_Insert(DXF_Stream& stream)
{
    DXF_Attributes_Owner() = {};
    try {
        InsertGroups g;
        g.read(stream, true);
        DXF_Attributes_Owner().hidden = !Fl_DXF_Visible;
        recordXRef(g);
        const bool space = g.paperSpace ? Fl_DXF_PaperSpace : Fl_DXF_ModelSpace;
        if (space && Fl_DXF_Visible && g.layer >= 0) {
            WDessin& w = *Module1::Dernier_Dessin;
            // The insert's colour, lineweight and line type are those of the block's objects that
            // take them by block; by layer, the insert's layer's. A true colour outweighs the
            // number beside it; the palette colour nearest to it goes where only a palette colour
            // can (a dimension), its text beside it.
            QString hexColour = g.trueColour;
            DXF_Settle_Colour(g.layer, false, g.colourGiven, g.colour, hexColour);
            const int64_t colour = DXF_Palette_Colour(g.colour, hexColour);
            const double width
                = DXF_Settled_Width(g.layer, false, g.lineweight, DXF_Entity::lineweight(g.lineweight));
            const QString lineType = DXF_Settled_LType(g.layer, g.lineType);
            // The program's own texture blocks: a rebuilt shape's hatch or texture, else a
            // texture area of its own.
            DXF_Plane::Form form {};
            const bool tilted = g.tilted();
            if (tilted && !g.seeFromAbove(form)) {
                // Its attributes, in its plane, are not drawn either.
                DXF_Attributes_Owner().hidden = true;
                return DXF_Value.entityName();
            }
            if (!tilted)
                g.extrusion = g.extrusion < 0 ? -1 : 1;
            // The program's own texture blocks are never tilted: 0 is neither of their two faces.
            DXF_Texture_Insert insert { std::move(g.name), g.x, g.y, g.sx, g.sy, g.angle,
                tilted ? 0.0 : g.extrusion, g.columns, g.rows, g.layer, colour, width };
            // A texture area of the program's takes a true colour as it is: the insert's own, or
            // its layer's for one by layer.
            if (g.colour < 0 && !hexColour.isEmpty()) {
                insert.colour = g.colour;
                insert.hexColour = hexColour;
            }
            g.own.applyWidth(g.lineweight, insert.width);
            // A texture takes a true colour of its own as the custom colour it is.
            if (g.colourGiven && !g.trueColour.isEmpty()) {
                insert.colour = -1;
                insert.hexColour = g.trueColour;
            } else if (g.colourGiven) {
                g.own.applyColour(insert.colour, insert.hexColour);
            }
            if (DXF_Place_Held_Pattern(insert) || DXF_Place_Texture_Block(insert))
                return DXF_Value.entityName();
            const Placement::Insert_Line_Type byBlock(lineType);
            w.Nb_groupe += 1;
            // An extrusion towards -z gives the insert in a frame whose x axis points the other
            // way: the grid, scaled and turned in that frame, is mirrored about the y axis, which
            // is the insert at the mirrored point with its x scale, its columns and its turn
            // reversed.
            // In a tilted plane the insert is placed by its form seen from above (DXF_Plane.h).
            const double s = tilted ? 1 : g.extrusion;
            if (tilted)
                Read_DXF_Block2(insert.name, g.x, g.y, form.sx, form.sy, g.columns, g.columnSpacing, g.rows,
                    g.rowSpacing, form.angle, g.layer, colour, width, true, hexColour, form.shear);
            else
                Read_DXF_Block2(insert.name, s * g.x, g.y, s * g.sx, g.sy, g.columns, s * g.columnSpacing, g.rows,
                    g.rowSpacing, s * g.angle, g.layer, colour, width, true, hexColour);
            DXF_Attributes_Owner() = { g.layer, colour, hexColour, w.Nb_groupe };
        }
        return DXF_Value.entityName();
    }
    VK_CATCH("DXF_Module:Read_DXF_Insert", QString())
}

void Read_DXF_Block_Insert(DXF_Stream& stream, int64_t blockIndex)
{
    try {
        InsertGroups g;
        g.read(stream, false);
        DXF_Block& block = *DXF_Blocks(blockIndex);
        if (!Fl_DXF_Visible) {
            block.attributesHidden = true;
            return;
        }
        // Towards -z the insert is mirrored as in the drawing; in a tilted plane it takes the form
        // seen from above.
        DXF_Plane::Form form {};
        if (g.tilted()) {
            if (!g.seeFromAbove(form)) {
                block.attributesHidden = true;
                return;
            }
            g.sx = form.sx;
            g.sy = form.sy;
            g.angle = form.angle;
        } else if (g.extrusion < 0) {
            g.x = -g.x;
            g.sx = -g.sx;
            g.angle = -g.angle;
        }
        auto placeholder = std::make_shared<Objet_String>();
        placeholder->Constructor(nullptr);
        placeholder->Texte = g.name;
        placeholder->mFont = QStringLiteral("Insert_DXFBlock");
        placeholder->CLine = g.colourGiven ? g.colour : DXF_Colour_ByLayer;
        if (!g.trueColour.isEmpty()) {
            placeholder->CLine = -1;
            placeholder->Ecrit_Rare(&Objet_Dessin::Champs_Rares::hexColorLine, g.trueColour);
        }
        placeholder->CFond = 0;
        placeholder->LPointsX(0) = g.x;
        placeholder->LPointsY(0) = g.y;
        placeholder->LPointsX(1) = g.sx;
        placeholder->LPointsY(1) = g.sy;
        placeholder->angle = g.angle;
        block.LObjet.Append(placeholder);
        block.attributesOf = placeholder;
        DXF_Block::Nested_Insert own { placeholder, QString(), -1, g.lineweight };
        own.shear = form.shear;
        if (!g.layerZero && g.layer >= 0)
            own.layer = g.layer;
        // By layer, a nested insert on a layer of its own gives that layer's line type; on layer
        // 0 that of the layer it lands on. By block, its objects keep the one the enclosing insert
        // gives them.
        if (!DXF_LType_ByLayer(g.lineType) && !DXF_LType_ByBlock(g.lineType))
            own.lineType = std::move(g.lineType);
        else if (DXF_LType_ByLayer(g.lineType) && own.layer >= 0)
            own.lineType = DXF_Layer_LType(own.layer);
        else if (DXF_LType_ByLayer(g.lineType))
            own.lineTypeByLayer = true;
        if (!own.lineType.isEmpty() || own.lineTypeByLayer || own.layer >= 0 || own.lineweight >= 0
            || own.shear != 0)
            block.nestedInserts.emplace(placeholder.get(), std::move(own));
    }
    VK_CATCH("DXF_Module:Read_DXF_Block_Insert")
}

} // namespace DXF_Module
