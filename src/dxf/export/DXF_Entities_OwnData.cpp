// The program's extended data on the outline of its own objects (dxf/DXF_OwnData.h): the width
// and colour that the entity's groups do not give back, the kind and the values that the
// LWPOLYLINE cannot hold, the hatch or texture a shape holds, the arrows of the object's ends
// and the mark of an arrow head's entities, so that the import can give the object back as it
// was. An entity has one block of them, under the program's application name.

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
#include <utility>

namespace DXF_Module {

Objet_Dessin* DXF_Own_Source = nullptr;
DXF_Own_Extra DXF_Own_Next;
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

// Whether the oval's ELLIPSE gives back another angle than its own: the reader turns an ellipse
// within 45 degrees either way, its box wide or tall as its axis lies.
bool turnedBeyondFold(const Objet_Dessin& oval)
{
    return std::round(angleOf(oval) / 90.0) != 0;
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
        if (turnedBeyondFold(object))
            stream.GroupNumber(1040, angleOf(object));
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

// The width and colour beyond the entity's groups, which come first in the data; false for none.
bool ownValues(DXF_OutStream& stream, const DXF_Weight& weight, const DXF_Colour& colour)
{
    if (weight.exact > 0) {
        stream.Group(1000, "WIDTH");
        stream.GroupNumber(1040, weight.exact);
    }
    if (colour.trueColour >= 0) {
        stream.Group(1000, "COLOUR");
        stream.GroupInt(1071, colour.trueColour);
    }
    if (colour.paletteIndex >= 0) {
        stream.Group(1000, "PALETTE");
        stream.GroupInt(1070, colour.paletteIndex);
    }
    return weight.exact > 0 || colour.trueColour >= 0 || colour.paletteIndex >= 0;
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

// One block of the program's data: the width and colour, the values of the extra's lead, the
// kind's values and held pattern of `object` (none: the entity gives the object back as it is),
// the arrows, the head mark; nothing when there is none of these.
void Write_Block(DXF_OutStream& stream, const DXF_Weight& weight, const DXF_Colour& colour, Objet_Dessin* object,
    const DXF_Own_Extra& extra)
{
    const TArrow* startHead = extra.start;
    const TArrow* endHead = extra.end;
    if (const auto* ends = dynamic_cast<const Objet_BasePolygon*>(object); ends != nullptr) {
        startHead = ends->FlecheD.get();
        endHead = ends->FlecheF.get();
    }
    // A polygon and an oval are what their entities say, but for the pattern they hold and an
    // oval's turn beyond what its entity gives back.
    const bool held = object != nullptr && object->A_Des_Rares() && object->Rares().mObj_Texture;
    const int64_t kind = object != nullptr ? object->Return_type() : 0;
    if (((kind == Code_Objet::Oval && !turnedBeyondFold(*object)) || kind == Code_Objet::Polygon) && !held)
        object = nullptr;
    const qsizetype start = stream.Mark();
    stream.Group(1001, DXF_Own_Application);
    const qsizetype valuesStart = stream.Mark();
    ownValues(stream, weight, colour);
    if (extra.lead)
        extra.lead(stream);
    // The kind's values (none written for a kind whose entity gives it back), then the pattern.
    const qsizetype kindStart = stream.Mark();
    if (object != nullptr && kindValues(stream, *object) && held)
        heldPattern(stream, *object);
    // Readers refuse an entity whose extended data pass 16 KB as they store them; as text every
    // group takes more than twice its stored size, so 32,000 bytes of text stay within it. A
    // longer curve goes without its values: it comes back as the polygon its entity draws.
    if (stream.Mark() - start > Own_Data_Text_Limit)
        stream.Rollback(kindStart);
    // The arrows and the head mark come last: the import reads them apart from the kind's values.
    if (startHead != nullptr || endHead != nullptr) {
        stream.Group(1000, "ARROWS");
        arrowValues(stream, startHead);
        arrowValues(stream, endHead);
    }
    if (DXF_Writing_Head)
        stream.Group(1000, "HEAD");
    if (stream.Mark() == valuesStart)
        stream.Rollback(start);
}

} // namespace

void Write_Own_Values(
    DXF_OutStream& stream, const DXF_Weight& weight, const DXF_Colour& colour, const DxfOwnText& text)
{
    DXF_Own_Extra extra;
    const bool size = std::isfinite(text.size) && text.size != std::round(text.size);
    const bool box = std::isfinite(text.boxWidth) && text.boxWidth > 0 && std::isfinite(text.referenceWidth);
    const bool fontPitch = text.fontPitchSpacing >= 0 && std::isfinite(text.fontPitchSpacing);
    const bool wraps = !text.softWraps.empty();
    if (size || box || fontPitch || wraps)
        extra.lead = [&text, size, box, fontPitch, wraps](DXF_OutStream& out) {
            if (size) {
                out.Group(1000, "SIZE");
                out.GroupNumber(1040, text.size);
            }
            if (box) {
                out.Group(1000, "BOX");
                out.GroupNumber(1040, text.boxWidth);
                out.GroupNumber(1040, text.referenceWidth);
            }
            if (fontPitch) {
                out.Group(1000, "FONTPITCH");
                out.GroupNumber(1040, text.fontPitchSpacing);
            }
            // Last: a reader that does not know it has read the others.
            if (wraps) {
                out.Group(1000, "WRAPS");
                out.GroupInt(1071, text.contentCheck);
                for (const int64_t order : text.softWraps)
                    out.GroupInt(1071, order);
            }
        };
    Write_Block(stream, weight, colour, nullptr, extra);
}

void Write_Own_Data(DXF_OutStream& stream, const DXF_Weight& weight, const DXF_Colour& colour)
{
    Objet_Dessin* object = DXF_Own_Source;
    DXF_Own_Source = nullptr; // the outline only, not the arrow heads after it
    const DXF_Own_Extra extra = std::exchange(DXF_Own_Next, {});
    Write_Block(stream, weight, colour, object, extra);
}

} // namespace DXF_Module
