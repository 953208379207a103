#pragma once

// What the steps of a block placement (Read_DXF_Block2) share: the values of one call, the
// placement of a block point, the colour and width rules, and the steps that each kind of block
// object goes through. The steps live in the DXF_BlockPlacement*.cpp files:
// - DXF_BlockPlacement.cpp: the entry, the loops over the grid and the block's objects, the
//   final rotation, and the limits that keep a hostile file from placing without end;
// - DXF_BlockPlacement_Shapes.cpp: lines, ovals, arcs, polygons and hatch segments;
// - DXF_BlockPlacement_Texts.cpp: texts, hatch definitions, inserts and dimensions nested in the
//   block;
// - DXF_BlockPlacement_Completion.cpp: the shift of each placed object to its cell, its box,
//   layer, dash pattern and group.
//
// Block points, the base point, the insertion point and the spacings are in file units; placed
// points are in drawing units, y pointing the other way: P(x, y) = (((x - xo) * sx + (y - yo) * k
// + X) / s, -((y - yo) * sy + Y) / s) with s = DXF_Scale. The shear k is 0 but where an insert
// turned inside a block is placed under scales of different sizes: x and y then no longer stay
// square to one another, which scales and a turn alone cannot say.

#include "dxf/import/blocks/DXF_Block.h"
#include "platform/base/Array.h"

#include <QPointF>
#include <QString>

#include <cstdint>
#include <memory>

class Objet_Dessin;
class Objet_String;
class WDessin;

namespace DXF_Module {

class DXF_Block_Dimension;

namespace Placement {

// One call of the placement: the block found and the call's arguments.
struct Call {
    WDessin& w;
    int64_t blockIndex;
    const DXF_Block& block;
    double X, Y; // insertion point, file units
    double sx, sy;
    double xo, yo; // base point used: the block's, or (0, 0) for a dimension's block
    int64_t columns;
    double columnSpacing;
    int64_t rows;
    double rowSpacing;
    double angle; // degrees, the drawing's sense
    int64_t layer;
    int64_t colour; // negative: its absolute value for every placed object
    double width; // above 0: the width of every placed object
    bool forceLayer;
    // The insert's true colour, which its objects by block take (colour is then the palette
    // colour nearest to it); empty for none.
    QString hexColour = QString();
    double shear = 0; // k above, file units of x per file unit of y
    // The dash pattern of the line type by layer that the call's objects took last, with the
    // layer and scale it is for: an insert's objects by layer take a few, again and again, and
    // no placement changes the layers or line types it is worked out from.
    struct Dash_By_Layer {
        bool known = false;
        int64_t layer = 0;
        double scale = 0;
        vk::Array<double> dash;
    };
    mutable Dash_By_Layer lastDashByLayer {};
    // The kind kept for the block object being placed, with its entries of the block's tables:
    // set before each object is placed, and taken only for the object it was found of.
    mutable const DXF_Block::Kind* kind = nullptr;
    // The entries of the block's tables for the block object b: those its kind keeps, or looked
    // up where the call has no kind of it.
    const DXF_Block::Placed_Line_Type* lineTypeByBlock(const Objet_Dessin& b) const
    {
        return kind && kind->object.get() == &b ? kind->lineTypeByBlock : DXF_Block_Entry(block.lineTypeByBlock, &b);
    }
    const DXF_Block::Placed_Line_Type* lineTypeByLayer(const Objet_Dessin& b) const
    {
        return kind && kind->object.get() == &b ? kind->lineTypeByLayer : DXF_Block_Entry(block.lineTypeByLayer, &b);
    }
    const DXF_Block::Polyline_Width* polylineWidth(const Objet_Dessin& b) const
    {
        return kind && kind->object.get() == &b ? kind->polylineWidth : DXF_Block_Entry(block.polylineWidths, &b);
    }

    QPointF place(double x, double y) const;
};

// The colour of a placed object from its block object's colour: a negative colour argument
// forces its absolute value (a dimension's own colour), but on an object of a dimension's picture
// that has a palette colour of its own (Keeps_Own_Colour); otherwise DXF_Colour_ByBlock takes the
// argument's (-1, the custom colour, for an insert of a true colour), DXF_Colour_ByLayer the
// colour of the call's layer, any other keeps its own.
int64_t Placed_Colour(int64_t blockColour, const Call& call);
// Whether a block object of this colour keeps it under a dimension's forced colour: in the
// picture of a dimension, the palette colours its style gives its lines, text and arrow heads.
bool Keeps_Own_Colour(int64_t blockColour);
// The custom colour text that goes with a placed colour: for a custom one (negative), the call's
// layer's for an object by layer, the insert's for one by block, else the block object's own (its
// true colour); none for a palette colour.
QString Placed_Custom_Colour(const Objet_Dessin& b, const Call& call);
inline QString Placed_Hex_Colour(int64_t placedColour, const Objet_Dessin& b, const Call& call)
{
    return placedColour >= 0 ? QString() : Placed_Custom_Colour(b, call);
}
// The block object's width, but for the lineweight codes it keeps: by block takes the call's
// width (0.01 for none), by layer the width of the call's layer.
double Placed_Width(double blockWidth, const Call& call);
// The width of a placed line, oval, arc or polygon: as above, but a polyline's one width all along
// is scaled as the points are (by the mean of the two scales where they differ) and drawn where it
// is wider than the lineweight's.
double Placed_Width(const Objet_Dessin& b, const Call& call);
// The layer of a placed object: the block object's own layer of the drawing unless the call
// forces its layer on every object, the call's layer otherwise; an object of a layer of its own
// that is off, frozen or not printed keeps it all the same.
int64_t Placed_Layer(const Objet_Dessin& b, const Call& call);
// The dash of a placed object: the insert's for an object whose line type is by block, the line
// type of its own layer or of the layer it lands on for one by layer, each times the object's
// own line type scale; else the block object's own; empty for a solid one.
vk::Array<double> Placed_Dash(const Objet_Dessin& b, const Call& call);

// The line type of the insert being placed, for the block objects whose line type is by block:
// set by the INSERT reader for the time of its placement, nested placements included. Its dash is
// looked up only for such an object. The name is referred to, not copied: it stays with the
// reader for as long as the guard lives.
class Insert_Line_Type {
public:
    explicit Insert_Line_Type(const QString& name);
    // A name that would be gone before the guard.
    explicit Insert_Line_Type(QString&&) = delete;
    ~Insert_Line_Type();
    Insert_Line_Type(const Insert_Line_Type&) = delete;
    Insert_Line_Type& operator=(const Insert_Line_Type&) = delete;
    // The dash of the line type, its lengths times `scale` (the object's own line type scale);
    // empty for a solid one.
    static vk::Array<double> Current(double scale);

private:
    const QString* mBefore;
};

// The branches by kind. Each one that makes an object leaves it as the last entry of the
// drawing's list and returns true; the completion then finishes it.
bool Place_Line(const Call& call, const Objet_Dessin& b, QPointF first);
bool Place_Oval(const Call& call, const Objet_Dessin& b, QPointF first);
bool Place_Arc(const Call& call, const Objet_Dessin& b, QPointF first);
bool Place_Polygon(const Call& call, const Objet_Dessin& b, QPointF first);
bool Place_Texture(const Call& call, const Objet_Dessin& b);
bool Place_Text(const Call& call, const Objet_String& b, QPointF first);

// What a text of a block stands for.
enum class TextKind { Ordinary, HatchDefinition, NestedInsert, Dimension };
TextKind Kind_Of(const Objet_String& text);

// The hatch definition: hatches the object placed last in this cell (index above cellStart) and
// takes that object out. True when a hatch was made, which the completion then finishes without
// moving it (it was made in its cell already).
bool Place_Hatch_Definition(const Call& call, const Objet_String& marker, int64_t cellStart);

// An insert nested in the block: places the block it names through a nested call.
void Place_Nested_Insert(const Call& call, const Objet_String& placeholder);
// The call with the layer and colour that the nested insert of this placeholder gives its own
// objects and its attributes: its layer unless it lies on layer 0, its colour by block and by
// layer as any object of the block takes them; a forced colour stays forced, but where the
// insert keeps its own (Keeps_Own_Colour).
Call Nested_Call(const Call& call, const Objet_Dessin& placeholder);
// The placeholder of the nested insert whose attribute the block text is; none for a text of the
// block's own.
const Objet_Dessin* Attribute_Owner(const Call& call, const Objet_Dessin& text);

// A dimension of the block, made in cell (r, c) as a dimension of the drawing is made, from its
// definition points placed as the block's points are, in the colour, layer, width and dash that
// the placement gives the block's objects.
void Place_Dimension(const Call& call, const DXF_Block_Dimension& dimension, int64_t r, int64_t c);

// True when the placed object's box lies within the range of numbers; otherwise tells that it is
// left out, which the caller does.
bool Within_Range(const Objet_Dessin& p);

// Finishes the last object of the list, made from block object b in cell (r, c): left out when
// its placement took it beyond the range of numbers.
void Complete(const Call& call, const Objet_Dessin& b, int64_t r, int64_t c, bool moveToCell);

// The nested call, within the limits of the placement that holds it.
void Place_Block(int64_t blockIndex, double x, double y, double xScale, double yScale, int64_t columns,
    double columnSpacing, int64_t rows, double rowSpacing, double angle, int64_t layer, int64_t colour,
    double width, bool forceLayer, const QString& hexColour = QString(), double shear = 0);

// Whether one more hatch definition of about `lines` lines may be hatched in the drawing: a file
// could ask for one in every cell of a huge grid. False (and told) once the file's hatches have
// laid their budget of lines, or the points that block placements may add are used.
bool Allow_Hatch(WDessin& w, double lines);

// True when the block is among those being placed by the calls in progress: a block that holds
// itself through other blocks.
bool Is_Being_Placed(int64_t blockIndex);

} // namespace Placement

} // namespace DXF_Module
