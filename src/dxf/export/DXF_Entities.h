#pragma once

// What the entity writers share: the four texts of an outline (layer, line type, lineweight,
// colour), the coordinate change into the file, and the arrow heads. Each object kind has its
// writer; DXF_Write_Object picks it.

#include "dxf/export/DXF_Writer.h"

#include "platform/base/Array.h"

#include <optional>

class Objet_Dessin;
class TArrow;
class WDessin;

class Layer;

namespace DXF_Module {

// The texts of an object's outline entity: colour "256" when the object has its layer's colour.
struct Outline_Texts {
    QByteArray layer;
    QByteArray lineType;
    QByteArray weight;
    QByteArray colour;
};
Outline_Texts Outline_Of(WDessin& window, const Objet_Dessin& object);
// The fill colour: always a number, never "by layer".
QByteArray Fill_Colour(const Objet_Dessin& object);
// The object's line colour as group 62 gives it: "256" (by layer) when it is the layer's colour.
QByteArray Line_Colour(const Layer& layer, const Objet_Dessin& object);
// The handles of a filled shape's hatch and outline (none for an unfilled one), given out before
// either is written.
std::optional<Hatch_Link> Fill_Link(const Objet_Dessin& object);

inline double File_X(double x)
{
    return x * DXF_Scale;
}
inline double File_Y(double y)
{
    return DXF_MaxY - y * DXF_Scale;
}
// Empties DXF_Points and puts the points there in file coordinates.
void Points_To_File(const vk::Array<double>& X, const vk::Array<double>& Y);

// The heads of one end: the style's head built at the tip, pointing along `direction` (radians,
// from the tip into the object), written Nombre times, each copy Delta further into the object.
void Write_Arrow_Heads(DXF_OutStream& stream, WDessin& window, const Objet_Dessin& object,
    const vk::Ref<TArrow>& arrow, double tipX, double tipY, double direction);

void DXF_Write_Objet_Line(DXF_OutStream& stream, const vk::Ref<Objet_Dessin>& line, WDessin& window);
void DXF_Write_Objet_Rect(DXF_OutStream& stream, const vk::Ref<Objet_Dessin>& rect, WDessin& window);
void DXF_Write_Objet_Oval(DXF_OutStream& stream, const vk::Ref<Objet_Dessin>& oval, WDessin& window);
void DXF_Write_Objet_Polygon(DXF_OutStream& stream, const vk::Ref<Objet_Dessin>& polygon, WDessin& window);
void DXF_Write_Objet_Spline(DXF_OutStream& stream, const vk::Ref<Objet_Dessin>& spline, WDessin& window);
void DXF_Write_Objet_Arc(DXF_OutStream& stream, const vk::Ref<Objet_Dessin>& arc, WDessin& window);
void DXF_Write_Objet_String(DXF_OutStream& stream, const vk::Ref<Objet_Dessin>& text, WDessin& window);
void DXF_Write_Objet_Texture(DXF_OutStream& stream, const vk::Ref<Objet_Dessin>& texture, WDessin& window);

// The object whose outline the next LWPOLYLINE is (none: no object of the program's own kinds);
// Write_Own_Data writes its extended data at the end of that entity and forgets it.
extern Objet_Dessin* DXF_Own_Source;
void Write_Own_Data(DXF_OutStream& stream);

// True while the heads of an arrow are written: each entity of a head ends with the mark that
// says so (Write_Head_Mark), which a reader of the program's own data passes over when the
// object before it gives its arrows back.
extern bool DXF_Writing_Head;
void Write_Head_Mark(DXF_OutStream& stream);
// The arrows of an object's two ends (none: nothing written) as its extended data, after the
// application's name when `open`, else within the data already opened.
void Write_Arrows_Data(DXF_OutStream& stream, const TArrow* start, const TArrow* end, bool open);

// The entities of one object without its held texture, straight into the stream; raises what
// its writer raises.
void Write_Object_Entities(DXF_OutStream& stream, WDessin& window, const vk::Ref<Objet_Dessin>& object);

} // namespace DXF_Module
