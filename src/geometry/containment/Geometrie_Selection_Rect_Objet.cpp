// The crossing test of rectangle selection by kind of object, and the tests of the curved
// shapes, which flatten their outline and walk it as a point list.

#include "geometry/containment/Geometrie_Selection_Rect.h"

#include "geometry/containment/Geometrie_Containment.h"
#include "geometry/core/Geometrie_Conversions.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/pictures/Objet_Picture.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/segments/Objet_Line.h"
#include "model/texts/Objet_String.h"
#include "model/textures/Objet_Texture.h"

namespace Geometrie {

namespace {

// The outline that stands for a turned box: a new five-point polygon for a rectangle, the
// outline kept by a rounded rectangle or an oval (nil when it has none). Anything else stands
// for itself.
vk::Ref<Objet_Dessin> Forme_A_Tester(const vk::Ref<Objet_Dessin>& object)
{
    if (vk::isa<Objet_Rect>(object) && vk::cast<Objet_Rect>(object)->Est_Tourne())
        return DoConvertRectToPolygon(object);
    if (vk::isa<Objet_RRect>(object)) {
        auto rrect = vk::cast<Objet_RRect>(object);
        if (rrect->Est_Tourne())
            return rrect->mPolygon;
    }
    if (vk::isa<Objet_Oval>(object)) {
        auto oval = vk::cast<Objet_Oval>(object);
        if (oval->Est_Tourne())
            return oval->Polygone_Contour();
    }
    return object;
}

} // namespace

// A converter that fails has logged its error and gives nil, which the walk turns into a
// nil-object error for the caller.
bool Select_Rect_Arc(const vk::Ref<Objet_Arc>& arc, const vk::Ref<Objet_Rect>& rect)
{
    return Select_Rect_Polygon(DoConvertArcToPolygon(arc), rect);
}

bool Select_Rect_Oval(const vk::Ref<Objet_Oval>& oval, const vk::Ref<Objet_Rect>& rect)
{
    return Select_Rect_Polygon(DoConvertOvalToPolygon(oval, 0.0, Tour, kOvalTestStep), rect);
}

bool Select_Rect_RRect(const vk::Ref<Objet_RRect>& rrect, const vk::Ref<Objet_Rect>& rect)
{
    return Select_Rect_Polygon(DoConvertRRectToPolygon(rrect), rect);
}

// The kinds are tested in a fixed order, each class test also taking its subclasses: a
// composed line goes as a line, a Bezier curve as a polygon.
bool Objet_Coupe_Rect(const vk::Ref<Objet_Dessin>& object, const vk::Ref<Objet_Dessin>& rect)
{
    const vk::Ref<Objet_Dessin> shape = Forme_A_Tester(object);
    if (!vk::isa<Objet_Rect>(rect))
        return false;
    const vk::Ref<Objet_Rect> selection = vk::cast<Objet_Rect>(rect);

    if (vk::isa<Objet_Line>(shape))
        return Select_Rect_Line(vk::cast<Objet_Line>(shape), selection);
    if (vk::isa<Objet_Rect>(shape))
        return Select_Rect_Rect(vk::cast<Objet_Rect>(shape), selection);
    if (vk::isa<Objet_Arc>(shape))
        return Select_Rect_Arc(vk::cast<Objet_Arc>(shape), selection);
    if (vk::isa<Objet_Oval>(shape))
        return Select_Rect_Oval(vk::cast<Objet_Oval>(shape), selection);
    if (vk::isa<Objet_RRect>(shape))
        return Select_Rect_RRect(vk::cast<Objet_RRect>(shape), selection);
    if (vk::isa<Objet_Polygon>(shape))
        return Select_Rect_Polygon(shape, selection);
    if (vk::isa<Objet_Spline>(shape))
        return Select_Rect_Spline(vk::cast<Objet_Spline>(shape), selection);
    // A picture is tested by the box of its two corners, unturned.
    if (vk::isa<Objet_Picture>(shape))
        return Select_Rect_Rect(vk::cast<Objet_Picture>(shape), selection);
    if (vk::isa<Objet_Texture>(shape))
        return Select_Rect_Texture(vk::cast<Objet_Texture>(shape), selection);
    if (vk::isa<Objet_String>(shape))
        return Select_Rect_String(vk::cast<Objet_String>(shape), selection);
    return false;
}

} // namespace Geometrie
