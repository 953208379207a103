#pragma once

// What the readers of the simple entities, polylines and texts share: the two places an entity
// can go (the target drawing, converted to drawing units, or a block definition, in the file's
// own values), the groups that every entity may carry (layer, line type, colour, lineweight,
// visibility, space, extrusion), the acceptance test of the ENTITIES section, the dash pattern
// of a line type, and the gathering of values that are not numbers.
//
// Each kind has one reader routine that serves both twins: the entity reader and the block twin
// differ only in the DXF_Target handed to it, and every difference between them is decided here
// or in that routine by target.block.

#include "dxf/DXF_SharedState.h"
#include "dxf/import/entities/DXF_EntityRules.h"
#include "dxf/import/entities/DXF_Plane.h"
#include "dxf/import/sections/DXF_GroupPair.h"
#include "dxf/import/sections/DXF_Lookups.h"
#include "model/object/Objet_Dessin_Clone.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Ref.h"

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <memory>

class Objet_Dessin;
class WDessin;

namespace DXF_Module {

struct DXF_Target {
    bool block = false; // a block twin: objects go to DXF_Blocks(blockIndex), file values kept
    int64_t blockIndex = -1;

    static DXF_Target drawing() { return {}; }
    static DXF_Target inBlock(int64_t index) { return { true, index }; }
};

// The common groups a reader takes besides 8, 62, 420 and 370, which every reader reads.
enum DXF_GroupSet : unsigned {
    Groups_None = 0,
    Group_LineType = 1, // 6
    Group_Visibility = 2, // 60
    Group_Space = 4, // 67
    Group_Extrusion = 8, // 210, 220, 230
};

// The groups of a reader: its own, and in the drawing also the visibility and the space, which
// a block's entities do not have.
inline unsigned DXF_Groups(const DXF_Target& target, unsigned own)
{
    return target.block ? own : own | Group_Visibility | Group_Space;
}

// The extended data of one entity, gathered as its groups are read; what it means is the
// business of DXF_OwnKinds.h (which defines take).
class DXF_Own_Data {
public:
    // Takes the current pair when it is extended data (codes 1000 and above); keeps the values
    // of the program's own application only (dxf/DXF_OwnData.h).
    bool take(int64_t code);

    struct Item {
        int64_t code; // 1000 a text, 1010 a point, 1040 a number (1070 and 1071 too)
        QString text = QString();
        double x = 0, y = 0;
    };
    std::vector<Item> items;
    // The width and colour ahead of the kind's items, and whether the data are the program's.
    DXF_Own_Values values;

private:
    bool mArrows = false; // the arrows of the entity's object are being read (DXF_Own_Arrows)
};

// The working values of one entity that the common groups set, and the conversions of the
// current value that the readers use.
class DXF_Entity {
public:
    DXF_Entity(const DXF_Target& target, unsigned groups);

    DXF_Target target;
    int64_t layer; // index in the target drawing's Tab_Layers; -1: no such layer (or, in a block, none given)
    QString lineType;
    int64_t colour = 7; // -1 for the custom colour hexColour
    bool colourGiven = false;
    bool colourByBlock = false; // group 62 is 0
    QString hexColour; // a true colour (group 420, which outweighs group 62), or the layer's
    double width = 0.01;
    // A polyline's one width all along, drawing units (0: none), and the width its lineweight gave
    // before the polyline's widened it: an insert scales the one and not the other.
    double polylineWidth = 0;
    double lineweightWidth = 0;
    // Group 370 as read: no group is by layer, as -1 is.
    double lineweightCode = DXF_LineWeight_ByLayer;
    // Group 48, read with the line type: the entity's dashes are its line type's times this.
    double lineTypeScale = 1;
    bool layerZero = false; // group 8 names layer "0"
    bool paper = false;
    // The sign of the extrusion direction's z, 1 or -1, for an entity in the world's plane (facing
    // up or down); 1 for one in a tilted plane, whose points go through `plane` instead.
    int extrusion = 1;
    // The entity's plane is tilted (its extrusion has an x or y part): set with `plane` as group
    // 230 is read (and by accept, for a file that gives it before 210 and 220).
    bool tilted = false;
    DXF_Plane plane;
    double extrusionX = 0, extrusionY = 0, extrusionZ = 1; // groups 210, 220, 230 as read
    // The height above its plane at which an entity of one height for all its points lies (a
    // polyline's elevation, a solid's z), converted as a length: what a tilted plane shows of it.
    double elevation = 0;
    bool notFinite = false; // a coordinate, length or angle read was not a finite number
    DXF_Own_Data own; // the program's own extended data, which readCommon takes

    // Handles the current pair when its code is one of the common groups this reader takes.
    bool readCommon(int64_t code);
    // Whether readCommon may take a group of this code; it passes over every other code without
    // looking at the pair, so a reader need not hand it those (most groups of an entity: its
    // subclass markers, its z coordinates).
    static constexpr bool commonCode(int64_t code)
    {
        constexpr uint64_t small = uint64_t(1) << 5 | uint64_t(1) << 6 | uint64_t(1) << 8 | uint64_t(1) << 48
            | uint64_t(1) << 60 | uint64_t(1) << 62;
        return code >= 0 && code < 64
            ? (small >> code & 1) != 0
            : code == 67 || code == 210 || code == 220 || code == 230 || code == 370 || code == 420
                || code >= 1000;
    }

    // A point in the reader's own values (as x() and y() convert them, its height as x()), given
    // in the entity's tilted plane, as seen from above in the same values.
    QPointF onPlane(double x, double y, double z) const
    {
        return target.block ? plane.toWorld(x, y, z) : plane.toWorldDown(x, y, z);
    }
    // A direction of the tilted plane at `degrees` (the file's sense) as seen from above, in
    // degrees, the file's sense.
    double onPlaneAngle(double degrees) const;

    // The current value as a number, unchanged; a value that is not finite marks the entity.
    double number();
    // The current value as an x coordinate or a length: divided by DXF_Scale for the drawing,
    // as read in a block.
    double x();
    // The current value as a y coordinate: negated then divided by DXF_Scale for the drawing,
    // as read in a block.
    double y();
    // The same conversions, for values that a reader checks itself (a polyline's vertices, of
    // which only the bad ones are left out).
    double xOf(double value) const { return target.block ? value : value / DXF_Scale; }
    double yOf(double value) const { return target.block ? value : (-value) / DXF_Scale; }
    // The lineweight of group 370 (hundredths of a millimetre) as a line width in points with
    // two decimals; 0.01 for the special negative values, for 0 and for no number.
    static double lineweight(double hundredthsOfMm);

    // Entity readers: whether the entity becomes objects (its space is imported, it is visible,
    // its layer exists, and every value read was a number); block twins: only the numbers.
    // An entity refused for a value that is not a number is noted among the import's problems.
    // On acceptance a true colour is the custom colour -1 of hexColour; an entity without it and
    // without group 62, or with 256 (by layer), takes its layer's colour (custom ones too),
    // and one without group 370, or with -1, its layer's lineweight; in a block, by layer and by
    // block are left to the placement (DXF_Colour_ByLayer, DXF_Colour_ByBlock, and the
    // lineweight codes as widths) unless the entity is on a layer of its own.
    bool accept();

    // For a kind that has no area seen edge-on (a text, an insert, a hatch): whether its plane is
    // seen so, which is then noted among the import's problems.
    bool leftEdgeOn();

    // Whether the reader takes the entity's line type (group 6 and 48).
    bool readsLineType() const { return (mGroups & Group_LineType) != 0; }

private:
    void settlePlane();
    unsigned mGroups;
};

// The object that the last creation call of the target drawing (Module1::Dernier_Dessin) appended,
// as the drawing's list holds it (good until the list next changes).
const std::shared_ptr<Objet_Dessin>& DXF_Last_Object();
// Appends an object that a reader built itself: to the target drawing's list (as a creation
// call does, then on the entity's layer) or to the block.
void DXF_Store(const DXF_Entity& entity, const std::shared_ptr<Objet_Dessin>& object);

// A new object of the kind from the block pool, as the drawing's objects are made, with the
// defaults of a new drawing object, then given the entity's width and colour and the scale: 1.0
// in a block, the drawing's scale in the drawing. A block keeps its objects as long as it keeps
// their addresses (its set of objects of line type by block), so a block of the pool given back
// and taken again is never an address the set still holds.
// `Points` is the room of its point arrays (Objet_Du_Pool).
template <class Kind, size_t Points = Kind::Points_Prevus>
std::shared_ptr<Kind> DXF_New_Object(const DXF_Entity& entity);
void DXF_Style_New_Object(const DXF_Entity& entity, Objet_Dessin& object);

// Gives the object its layer and the dash pattern of the line type `name`. With `fromLayer`, an
// empty name first becomes the layer's own line type ("CONTINUOUS" past the layers read), and
// the name is kept so that later objects of the same entity find it. "CONTINUOUS" (any letter
// case), an empty name and a name the LTYPE table did not define leave the object solid.
// The entity's own line type scale (group 48) lengthens its dashes as the header's does.
void DXF_Finish_Object(
    Objet_Dessin& object, int64_t layer, QString& name, bool fromLayer, double lineTypeScale);
// The same with `fromLayer`, for the one object of an entity: the name is left as it is.
void DXF_Finish_Only_Object(Objet_Dessin& object, int64_t layer, const QString& name, double lineTypeScale);

// Reads pairs up to the next pair with code 0 (or the end of the stream), leaving it current.
void DXF_Skip_To_Next_Entity(DXF_Stream& stream);

// What an entity reader returns after it caught an error: the name of the next entity when the
// pair that ended the entity was read, after skipping the rest of the entity otherwise, so that a
// bad entity does not take the following one with it.
QString DXF_Next_Entity_After_Error(DXF_Stream& stream);

// The problem noted once per entity or vertex left out for a value that is not a number.
void DXF_Note_Not_Finite();
// The problem noted for a text, insert or hatch left out because its plane is seen edge-on.
void DXF_Note_Edge_On();

// Reads the entity's pairs up to the next pair with code 0 (or the end of the stream), which
// stays current: `own` takes the codes of the kind (true when it took one), the common groups
// the rest; other codes are passed over.
template <class Own> void DXF_Read_Groups(DXF_Stream& stream, DXF_Entity& entity, Own&& own)
{
    do {
        Read_DXF_Pair(stream);
        const int64_t code = DXF_Code.toInt();
        if (!own(code) && DXF_Entity::commonCode(code))
            entity.readCommon(code);
    } while (DXF_Code.toInt() != 0 && !stream.EndOfFile());
}

// A group that sets one value of the entity, converted as an x coordinate or length, a y
// coordinate or a plain number (DXF_Entity::x, y, number).
struct DXF_Field {
    enum As { X, Y, Number };
    int64_t code;
    double* value;
    As as;
};

// DXF_Read_Groups for a kind whose own groups each set one value.
void DXF_Read_Fields(DXF_Stream& stream, DXF_Entity& entity, std::initializer_list<DXF_Field> fields);

// Runs a block twin's reading: an error is reported with the tag and the block goes on from the
// pair read last; what the entity had not yet stored is not in the block.
template <class Read> void DXF_Guard_Block_Twin(const char* tag, Read&& read)
{
    try {
        read();
    } catch (const vk::RuntimeException& caught) {
        vk::reportError(&caught, QString::fromLatin1(tag));
    }
}

// Runs an entity reader that reports its own errors; returns the name of the next entity.
template <class Read> QString DXF_Guard_Entity(DXF_Stream& stream, const char* tag, Read&& read)
{
    try {
        read();
        return DXF_Value.entityName();
    } catch (const vk::RuntimeException& caught) {
        vk::reportError(&caught, QString::fromLatin1(tag));
    }
    return DXF_Next_Entity_After_Error(stream);
}

// The block form of an arc, in the file's values: the centre, the radius, and the start and end
// angles between which it runs counter-clockwise, in degrees; not filled.
std::shared_ptr<Objet_Dessin> DXF_New_Block_Arc(
    const DXF_Entity& entity, double cx, double cy, double radius, double start, double end);

// The ellipse of centre (cx, cy) (the reader's own values) through a cos t + b sin t for the
// parameter t from start to end (radians; the whole ellipse when `whole`): a and b are two
// conjugate half diameters, scaled as the reader's lengths, y in the file's sense. A circle or arc
// in a tilted plane, seen from above, is such an ellipse: its radius along the plane's two axes.
// Made as an ELLIPSE of those axes is; one seen edge-on is the line it shows.
void DXF_Make_Seen_Ellipse(
    DXF_Entity& e, double cx, double cy, QPointF a, QPointF b, double start, double end, bool whole);

template <class Kind, size_t Points> std::shared_ptr<Kind> DXF_New_Object(const DXF_Entity& entity)
{
    // New, the object holds every default; its Constructor without a source would copy nothing.
    auto object = Objet_Du_Pool<Kind, Points>();
    DXF_Style_New_Object(entity, *object);
    return object;
}

} // namespace DXF_Module
