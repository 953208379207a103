#pragma once

// The program's own objects read back from the extended data it writes on their outlines
// (dxf/DXF_OwnData.h). A polyline whose data names a kind is read as that kind when the polyline
// is still the outline that the data's values give, within a small tolerance; a polyline
// changed since (a file edited by another program, which keeps data it does not know) is read
// from its geometry as any other. Data of other applications is passed over, and data that does
// not read as a whole is as good as none.
//
// A shape whose data names a hatch or a texture and a texture block gets it back at the INSERT
// of that block, when the INSERT places the block as written and the block's lines lie in the
// shape's box; the INSERT then makes nothing of its own.

#include "dxf/import/entities/DXF_HatchIslands.h"
#include "dxf/import/entities/DXF_PolylinePieces.h"

#include <memory>
#include <vector>

class Objet_Dessin;
class WDessin;

namespace DXF_Module {

class DXF_Own_Values;
struct DXF_Texture_Insert;

// The object the data gives, made for the entity when the polyline's vertices (the reader's
// values) are its outline and the entity is in the drawing; nil otherwise.
std::shared_ptr<Objet_Dessin> DXF_Own_Object(
    DXF_Entity& entity, const DXF_Own_Data& data, const std::vector<DXF_Vertex>& vertices);

// The greatest coordinate of the points, at least 1: what the resolution of their coordinates
// goes by.
double DXF_Outline_Extent(const DXF_Outline& points);
// The larger side of the points' box.
double DXF_Outline_Size(const DXF_Outline& points);
// How far apart two points of an outline of that extent (DXF_Outline_Extent) and size, read
// twice (a hatch's path and its boundary, a shape and its own data), may lie and still be one
// point: a millionth of the extent, as the coordinates' digits resolve them where the outline
// lies, but no more than a thousandth of its size, so that a small shape far from the origin
// keeps its corners apart.
double DXF_Match_Tolerance(double extent, double size);
// Both coordinates within the tolerance.
bool DXF_Near(const QPointF& a, const QPointF& b, double tolerance);

// The outline of an object of the kinds above, in drawing units; false for another kind.
bool DXF_Own_Outline(const std::shared_ptr<Objet_Dessin>& object, DXF_Outline& outline);

// Gives a rebuilt shape the hatch or texture that the INSERT draws, when the shape's data named
// its block; false, with nothing done, for any other INSERT.
bool DXF_Place_Held_Pattern(const DXF_Texture_Insert& insert);

// An oval read from a CIRCLE or ELLIPSE of the drawing takes the angle its data give (an oval
// turned past 45 degrees either way, which the ELLIPSE gives back within them) while the ellipse
// is still one that angle gives; one whose data names its hatch or texture waits for its block's
// INSERT as a rebuilt shape does.
void DXF_Own_Oval(const DXF_Entity& entity, const std::shared_ptr<Objet_Dessin>& oval);

// An elliptic arc of the program's, written as an ELLIPSE with the arc in its data: the ELLIPSE
// (the reader's values: centre and axis in drawing units, ratio and range as the file gives them)
// is still the one that the data's arc makes (DXF_EllipticArc.h), so the outline it made, the
// drawing's last object, becomes that arc. False, with nothing done, otherwise.
bool DXF_Own_Elliptic_Arc(
    const DXF_Entity& entity, QPointF centre, QPointF axis, double ratio, double start, double end);

// The arrows that the program's data gives the entity's object, and whether the entity is a
// head of such an arrow (dxf/DXF_OwnData.h), as the entity last read gave them: the entity
// dispatch empties them before each entity.
struct DXF_Own_Arrows {
    bool given = false;
    bool head = false;
    std::vector<double> values; // each end: given, then type, lengths, angle, filled, count, step
};
extern DXF_Own_Arrows DXF_Entity_Arrows;

// When the current pair of the program's own data (`values` reading them) is the mark of an
// arrow's head (1000 HEAD), notes it in DXF_Entity_Arrows and answers true: the reader of an
// entity that takes only the width and colour of the data (a fill's hatch) calls it too.
bool DXF_Take_Head_Mark(int64_t code, const DXF_Own_Values& values);

// Whether the entities that follow are the heads of the object given its arrows last.
extern bool DXF_Own_Heads_Expected;

// After the entity read into the drawing from `before` on: the object it made takes the arrows
// its data gives; the heads after it, which the arrows draw again, go. True when the entity was
// such a head and what it made has gone.
bool DXF_Own_Arrows_Taken(WDessin& w, int64_t before);
inline bool DXF_Own_Arrows_After_Entity(WDessin& w, int64_t before)
{
    // Most entities give no arrows and follow none: nothing to take or to forget.
    if (!DXF_Own_Heads_Expected && !DXF_Entity_Arrows.given && !DXF_Entity_Arrows.head
        && DXF_Entity_Arrows.values.empty()) [[likely]]
        return false;
    return DXF_Own_Arrows_Taken(w, before);
}

// Forgets the shapes waiting for their pattern's INSERT (at the start of each file).
void DXF_Forget_Held_Patterns();

} // namespace DXF_Module
