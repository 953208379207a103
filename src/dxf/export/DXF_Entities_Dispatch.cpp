// The door of the entity writers: each object goes to the writer of its kind, rotated rectangles
// and every rounded rectangle as a polygon, then the texture it holds as an INSERT of its block. The entities
// of one object are gathered first and reach the file only when the whole object was written, so that an
// object that fails leaves no half entity behind.

#include "dxf/export/DXF_Entities.h"

#include "common/Module1_Colors.h"
#include "drawing/WDessin.h"
#include "geometry/core/Geometrie_Conversions.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/layers/Layer.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/segments/Objet_Line.h"
#include "model/texts/Objet_String.h"
#include "model/textures/Objet_Texture.h"
#include "platform/base/ErrorGuard.h"

namespace DXF_Module {

Outline_Texts Outline_Of(WDessin& window, const Objet_Dessin& object)
{
    const Layer& layer = *window.Tab_Layers(object.Num_Layer);
    Outline_Texts texts;
    texts.layer = Layer_Name_Text(window, object.Num_Layer);
    texts.lineType = Line_Type_Name(object);
    texts.weight = DXF_Weight_On(layer, object.Ep_Trait);
    texts.colour = Line_Colour(layer, object);
    return texts;
}

DXF_Colour Line_Colour(const Layer& layer, const Objet_Dessin& object)
{
    // Two custom colours share the index -1: the object has its layer's colour only when they
    // are the same colour, else it goes out as its own.
    const bool layers = object.CLine == layer.Couleur
        && (object.CLine >= 0
            || Module1::Couleur_Enregistree(object.CLine, object.Rares().hexColorLine, 100)
                == Module1::Couleur_Enregistree(layer.Couleur, layer.hexCouleur, 100));
    return layers ? DXF_Colour("256") : DXF_Colour_Of(object.CLine, object.Rares().hexColorLine);
}

DXF_Colour Fill_Colour(const Objet_Dessin& object)
{
    return DXF_Colour_Of(object.CFond, object.Rares().hexColorBack);
}

void Points_To_File(const vk::Array<double>& X, const vk::Array<double>& Y)
{
    DXF_Points.RemoveAll();
    const int64_t last = X.LastIndex();
    for (int64_t i = 0; i <= last; ++i)
        DXF_Points.Append(QPointF(File_X(X(i)), File_Y(Y(i))));
}

namespace {

bool turned(const vk::Ref<Objet_Dessin>& object)
{
    const double angle = static_cast<const Objet_Rect&>(*object).angle;
    return angle != 0.0 && angle == angle;
}

vk::Ref<Objet_Dessin> asPolygon(vk::Ref<Objet_Polygon> polygon)
{
    if (!polygon)
        throw vk::NilObjectException(QStringLiteral("The shape could not be turned into a polygon"));
    return polygon;
}

} // namespace

void Write_Object_Entities(DXF_OutStream& stream, WDessin& window, const vk::Ref<Objet_Dessin>& object)
{
    // By kind code: one virtual call where a chain of class tests would take nine. The codes
    // follow the classes (a composed line is a line, a Bezier curve a polygon).
    const int64_t kind = object->Return_type();
    const bool own = kind == Code_Objet::Rect || kind == Code_Objet::RRect || kind == Code_Objet::Polygon
        || kind == Code_Objet::Bezier || kind == Code_Objet::Spline || kind == Code_Objet::Oval;
    DXF_Own_Source = own ? object.get() : nullptr;
    DXF_Own_Next = {}; // nothing of an object whose writing failed reaches this one
    switch (kind) {
    case Code_Objet::Line:
    case Code_Objet::ComposedLine:
        DXF_Write_Objet_Line(stream, object, window);
        break;
    case Code_Objet::Rect:
        if (turned(object))
            DXF_Write_Objet_Polygon(stream, asPolygon(Geometrie::DoConvertRectToPolygon(object)), window);
        else
            DXF_Write_Objet_Rect(stream, object, window);
        break;
    case Code_Objet::Oval: // turned or not: a circle or an ellipse
        DXF_Write_Objet_Oval(stream, object, window);
        break;
    case Code_Objet::Polygon:
    case Code_Objet::Bezier:
        DXF_Write_Objet_Polygon(stream, object, window);
        break;
    case Code_Objet::RRect:
        DXF_Write_Objet_Polygon(stream, asPolygon(Geometrie::DoConvertRRectToPolygon(object)), window);
        break;
    case Code_Objet::Spline:
        DXF_Write_Objet_Spline(stream, object, window);
        break;
    case Code_Objet::Arc:
        DXF_Write_Objet_Arc(stream, object, window);
        break;
    case Code_Objet::String:
        DXF_Write_Objet_String(stream, object, window);
        break;
    case Code_Objet::Texture:
        DXF_Write_Objet_Texture(stream, object, window);
        break;
    default: // pictures have no entity
        break;
    }
}

void DXF_Write_Object(DXF_OutStream& stream, WDessin& window, const vk::Ref<Objet_Dessin>& object)
{
    const qsizetype mark = stream.Mark();
    try {
        Write_Object_Entities(stream, window, object);
        if (object->Return_type() != Code_Objet::Texture && object->Rares().mObj_Texture)
            DXF_Write_Objet_Texture(stream, object->Rares().mObj_Texture, window);
    } catch (const vk::RuntimeException& e) {
        DXF_Own_Source = nullptr;
        DXF_Own_Next = {};
        stream.Rollback(mark);
        vk::reportError(&e, QStringLiteral("DXF_Module:DXF_Write_Object"));
    }
}

void DXF_Write_Objet_Texture(DXF_OutStream& stream, const vk::Ref<Objet_Dessin>& texture, WDessin& window)
{
    const Layer& layer = *window.Tab_Layers(texture->Num_Layer);
    stream.Group(0, "INSERT");
    stream.GroupHandle(5, ++DXF_Handle);
    stream.Group(330, "1F");
    stream.Group(100, "AcDbEntity");
    stream.Group(8, Layer_Name_Text(window, texture->Num_Layer));
    stream.Group(6, "CONTINUOUS");
    const DXF_Colour colour = Line_Colour(layer, *texture);
    const DXF_Weight weight = DXF_Weight_Of(texture->Ep_Trait);
    stream.Group(62, colour.number);
    Write_True_Colour(stream, colour);
    stream.Group(370, weight.code);
    stream.Group(100, "AcDbBlockReference");
    stream.Group(2, QByteArrayLiteral("Texture") + QByteArray::number(DXF_NumTexture));
    stream.Group(10, "0");
    stream.Group(20, "0");
    stream.Group(30, "0");
    Write_Own_Values(stream, weight, colour);
    DXF_NumTexture += 1;
}

} // namespace DXF_Module
