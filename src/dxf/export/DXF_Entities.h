#pragma once

// What the entity writers share: the four texts of an outline (layer, line type, lineweight,
// colour), the coordinate change into the file, and the arrow heads. Each object kind has its
// writer; DXF_Write_Object picks it.

#include "dxf/export/DXF_Writer.h"

#include "platform/base/Array.h"

#include <functional>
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
    DXF_Weight weight;
    DXF_Colour colour;
};
Outline_Texts Outline_Of(WDessin& window, const Objet_Dessin& object);
// The fill colour: always a number, never "by layer".
DXF_Colour Fill_Colour(const Objet_Dessin& object);
// The object's line colour as group 62 gives it: "256" (by layer) when it is the layer's colour.
DXF_Colour Line_Colour(const Layer& layer, const Objet_Dessin& object);
// The handles of a filled shape's hatch and outline (none for an unfilled one), given out before
// either is written.
std::optional<Hatch_Link> Fill_Link(const Objet_Dessin& object);

inline double File_X(double x)
{
    return x * DXF_Scale + DXF_OriginX;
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

// The object whose outline the next LWPOLYLINE, CIRCLE or ELLIPSE is (none: no object of the
// program's own kinds). Write_Own_Data, at the end of every outline entity, writes its extended
// data: the width and the colour that its lineweight and colour number do not give back, the
// kind values of DXF_Own_Source and the arrows of its ends, which it then forgets, and what
// DXF_Own_Next holds, which it forgets too.
extern Objet_Dessin* DXF_Own_Source;
void Write_Own_Data(DXF_OutStream& stream, const DXF_Weight& weight, const DXF_Colour& colour);

// What the next Write_Own_Data writes for an object that is no outline of the program's own
// kinds: the arrows of its two ends (a segment, an arc), and values written after the width and
// colour (an elliptic arc's own).
struct DXF_Own_Extra {
    const TArrow* start = nullptr;
    const TArrow* end = nullptr;
    std::function<void(DXF_OutStream&)> lead;
};
extern DXF_Own_Extra DXF_Own_Next;

// True while the heads of an arrow are written: the data of each entity of a head end with the
// mark that says so, which a reader of the program's own data passes over when the object before
// it gives its arrows back.
extern bool DXF_Writing_Head;

// The entities of one object without its held texture, straight into the stream; raises what
// its writer raises.
void Write_Object_Entities(DXF_OutStream& stream, WDessin& window, const vk::Ref<Objet_Dessin>& object);

} // namespace DXF_Module
