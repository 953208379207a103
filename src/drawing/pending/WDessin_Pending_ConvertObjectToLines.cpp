// PENDING (conversion and division): the tracing of an outline into lines that the texture fill
// needs, until the conversion to lines provides it; delete this file when it does. For a
// rectangle, rounded rectangle, arc, spline, polygon or Bezier curve it appends one line per edge
// of the outline polygon at the end of the list; the object itself stays. Other kinds add nothing.

#include "drawing/WDessin.h"

#include "geometry/core/Geometrie_Conversions.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/pointlists/Objet_Bezier.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"

// PENDING: the conversion's own body replaces this one.
bool WDessin::DoConvertObjectToLines(int64_t index)
{
    const std::shared_ptr<Objet_Dessin> objet = Liste_Objet(index);
    std::shared_ptr<Objet_Polygon> contour;
    if (const auto bezier = std::dynamic_pointer_cast<Objet_Bezier>(objet))
        contour = Geometrie::DoConvertBezierToPolygon(bezier);
    else if (const auto polygon = std::dynamic_pointer_cast<Objet_Polygon>(objet))
        contour = polygon;
    else if (std::dynamic_pointer_cast<Objet_Rect>(objet))
        contour = Geometrie::DoConvertRectToPolygon(objet);
    else if (std::dynamic_pointer_cast<Objet_RRect>(objet))
        contour = Geometrie::DoConvertRRectToPolygon(objet);
    else if (std::dynamic_pointer_cast<Objet_Arc>(objet))
        contour = Geometrie::DoConvertArcToPolygon(objet);
    else if (const auto spline = std::dynamic_pointer_cast<Objet_Spline>(objet))
        contour = Geometrie::DoConvertSplineToPolygon(spline);
    if (!contour)
        return false;
    const vk::Array<double> X = contour->LPointsX;
    const vk::Array<double> Y = contour->LPointsY;
    for (int64_t i = 1; i <= X.LastIndex(); ++i)
        Add_Line(X(i - 1), Y(i - 1), X(i), Y(i), objet->Ep_Trait, objet->CLine, false, false, false, 100);
    return true;
}
