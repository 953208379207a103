// The program's extended data on the outline of its own objects (dxf/DXF_OwnData.h): the kind
// and the values that the LWPOLYLINE cannot hold, and the hatch or texture a shape holds, so
// that the import can give the object back as it was.

#include "dxf/DXF_OwnData.h"
#include "dxf/export/DXF_Entities.h"

#include "model/boxes/Objet_RRect.h"
#include "model/object/Objet_4Poignees.h"
#include "model/pointlists/Objet_BasePolygon.h"
#include "model/pointlists/Objet_Bezier.h"
#include "model/styles/TArrow.h"
#include "model/styles/THachure.h"
#include "model/styles/TTexture.h"
#include "model/textures/Objet_Texture.h"

#include <cmath>

namespace DXF_Module {

Objet_Dessin* DXF_Own_Source = nullptr;
bool DXF_Writing_Head = false;

namespace {

constexpr qsizetype Own_Data_Text_Limit = 32000;

void point(DXF_OutStream& stream, double x, double y)
{
    stream.GroupNumber(1010, File_X(x));
    stream.GroupNumber(1020, File_Y(y));
    stream.Group(1030, "0");
}

void points(DXF_OutStream& stream, const vk::Array<double>& X, const vk::Array<double>& Y)
{
    const int64_t last = std::min(X.LastIndex(), Y.LastIndex());
    for (int64_t i = 0; i <= last; ++i)
        point(stream, X(i), Y(i));
}

double angleOf(const Objet_Dessin& box)
{
    const double angle = static_cast<const Objet_4Poignees&>(box).angle;
    return std::isfinite(angle) ? angle : 0.0;
}

// The kind's name and values; false for an object the entity gives back as it is.
bool kindValues(DXF_OutStream& stream, Objet_Dessin& object)
{
    switch (object.Return_type()) {
    case Code_Objet::Rect:
        stream.Group(1000, "RECT");
        points(stream, object.LPointsX, object.LPointsY);
        stream.GroupNumber(1040, angleOf(object));
        return true;
    case Code_Objet::RRect: {
        const auto& rrect = static_cast<const Objet_RRect&>(object);
        stream.Group(1000, "RRECT");
        points(stream, object.LPointsX, object.LPointsY);
        stream.GroupNumber(1040, angleOf(object));
        stream.GroupNumber(1040, rrect.Diam1 * DXF_Scale);
        stream.GroupNumber(1040, rrect.Diam2 * DXF_Scale);
        return true;
    }
    case Code_Objet::Bezier: {
        const auto& bezier = static_cast<const Objet_Bezier&>(object);
        const int64_t n = bezier.mPtsX.Count();
        if (n < 3 || n % 3 != 0 || bezier.mPtsY.Count() != n)
            return false; // no curve of its own: its points are all there is
        stream.Group(1000, "BEZIER");
        points(stream, bezier.mPtsX, bezier.mPtsY);
        return true;
    }
    case Code_Objet::Spline:
        stream.Group(1000, "SPLINE");
        points(stream, object.LPointsX, object.LPointsY);
        return true;
    case Code_Objet::Polygon:
        stream.Group(1000, "POLYGON");
        return true;
    case Code_Objet::Oval:
        stream.Group(1000, "OVAL");
        return true;
    default:
        return false;
    }
}

// The hatch or texture that the INSERT after the entity draws: the settings to make it again.
void heldPattern(DXF_OutStream& stream, const Objet_Dessin& object)
{
    const Objet_Dessin::Champs_Rares& rares = object.Rares();
    if (const vk::Ref<THachure>& hatch = rares.mType_Hatch) {
        stream.Group(1000, "HATCH");
        for (const double v : { hatch->Angle1, hatch->Space1, hatch->Space2, hatch->Angle2, hatch->Space3,
                 hatch->Space4, rares.ep_Hatch, rares.textureScale })
            stream.GroupNumber(1040, v);
    } else if (const vk::Ref<TTexture>& texture = rares.mType_Texture) {
        stream.Group(1000, "TEXTURE");
        for (const double v :
            { rares.textureScale, rares.ep_Hatch, texture->PasdeduplicationX, texture->PasdeduplicationY })
            stream.GroupNumber(1040, v);
        stream.GroupInt(1070, texture->TabLines.Count());
        for (int64_t i = 0; i < texture->TabLines.Count(); ++i) {
            const TLine& line = texture->TabLines(i);
            for (const double v : { line.Pt1X, line.Pt1Y, line.Pt2X, line.Pt2Y })
                stream.GroupNumber(1040, v);
        }
    } else {
        return;
    }
    stream.Group(1000, QByteArrayLiteral("Texture") + QByteArray::number(DXF_NumTexture));
}

void arrowValues(DXF_OutStream& stream, const TArrow* arrow)
{
    stream.GroupInt(1070, arrow ? 1 : 0);
    if (!arrow)
        return;
    stream.GroupInt(1070, arrow->Type);
    for (const double v : { arrow->Longueur1, arrow->Longueur2, arrow->Angle })
        stream.GroupNumber(1040, v);
    stream.GroupInt(1070, arrow->fl_rempli ? 1 : 0);
    stream.GroupInt(1070, arrow->Nombre);
    stream.GroupNumber(1040, arrow->Delta);
}

} // namespace

void Write_Head_Mark(DXF_OutStream& stream)
{
    if (!DXF_Writing_Head)
        return;
    stream.Group(1001, DXF_Own_Application);
    stream.Group(1000, "HEAD");
}

void Write_Arrows_Data(DXF_OutStream& stream, const TArrow* start, const TArrow* end, bool open)
{
    if (!start && !end)
        return;
    if (open)
        stream.Group(1001, DXF_Own_Application);
    stream.Group(1000, "ARROWS");
    arrowValues(stream, start);
    arrowValues(stream, end);
}

void Write_Own_Data(DXF_OutStream& stream)
{
    Write_Head_Mark(stream);
    Objet_Dessin* object = DXF_Own_Source;
    DXF_Own_Source = nullptr; // the outline only, not the arrow heads after it
    if (object == nullptr)
        return;
    const bool held = object->A_Des_Rares() && object->Rares().mObj_Texture;
    const auto* ends = dynamic_cast<const Objet_BasePolygon*>(object);
    const TArrow* start = ends ? ends->FlecheD.get() : nullptr;
    const TArrow* end = ends ? ends->FlecheF.get() : nullptr;
    // A polygon and an oval are what their entities say, but for the pattern they hold and the
    // arrows.
    const int64_t kind = object->Return_type();
    if ((kind == Code_Objet::Polygon || kind == Code_Objet::Oval) && !held) {
        Write_Arrows_Data(stream, start, end, true);
        return;
    }
    const qsizetype mark = stream.Mark();
    stream.Group(1001, DXF_Own_Application);
    if (!kindValues(stream, *object)) {
        stream.Rollback(mark);
        Write_Arrows_Data(stream, start, end, true);
        return;
    }
    if (held)
        heldPattern(stream, *object);
    Write_Arrows_Data(stream, start, end, false);
    // Readers refuse an entity whose extended data pass 16 KB as they store them; as text every
    // group takes more than twice its stored size, so 32,000 bytes of text stay within it. A
    // longer curve goes without: it comes back as the polygon its entity draws.
    if (stream.Mark() - mark > Own_Data_Text_Limit)
        stream.Rollback(mark);
}

} // namespace DXF_Module
