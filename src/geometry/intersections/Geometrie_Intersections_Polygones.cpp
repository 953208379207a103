// Crossings of a polygon with the other kinds near the cursor point. The polygon is any
// Objet_Polygon: an open or closed polygon, a Bézier curve (crossed as its sampled points), or
// the outline that stands in for a turned box shape. It takes part as its sides, point k to
// point k + 1, with no side from the last point back to the first (Geometrie_Cotes.h).
//
// The snap threshold is the front drawing's AccrocheCarre for the line and the rectangle, and
// eight screen pixels at the current zoom for the arc, the oval, the polygon and the spline.

#include "geometry/intersections/Geometrie_Intersections.h"

#include "geometry/core/Geometrie_Cotes.h"
#include "model/object/Objet_4Poignees.h"
#include "model/arcs/Objet_Arc.h"
#include "model/segments/Objet_Line.h"
#include "model/boxes/Objet_Oval.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"
#include "platform/base/ErrorGuard.h"

namespace Geometrie {

bool Intersection_Polygon_line(const vk::Ref<Objet_Dessin>& first, const vk::Ref<Objet_Dessin>& second)
{
    try {
        const double seuil = Seuil_Accroche();
        const vk::Ref<Objet_Polygon> polygone = vk::cast<Objet_Polygon>(first);
        const vk::Ref<Objet_Line> ligne = vk::cast<Objet_Line>(second);
        // The line object counts as the whole straight line through its two points; only the
        // polygon's side bounds the crossing.
        const Droite droite
            = Droite_Par(ligne->LPointsX(0), ligne->LPointsY(0), ligne->LPointsX(1), ligne->LPointsY(1));
        return Accroche_Cotes_Droite(
            polygone->LPointsX, polygone->LPointsY, droite, seuil, Ordonnee_Prise::Plus_Plate);
    }
    VK_CATCH("Geometrie:Intersection_Polygon_line", false)
}

bool Intersection_Polygon_Arc(const vk::Ref<Objet_Dessin>& first, const vk::Ref<Objet_Dessin>& second)
{
    try {
        const double seuil = Seuil_Huit_Pixels();
        const vk::Ref<Objet_Polygon> polygone = vk::cast<Objet_Polygon>(first);
        const vk::Ref<Objet_Arc> arc = vk::cast<Objet_Arc>(second);
        return Accroche_Cotes_Ellipse(
            polygone->LPointsX, polygone->LPointsY, Ellipse_De_Arc(*arc), seuil, arc);
    }
    VK_CATCH("Geometrie:Intersection_Polygon_Arc", false)
}

bool Intersection_Polygon_Oval(const vk::Ref<Objet_Dessin>& first, const vk::Ref<Objet_Dessin>& second)
{
    try {
        const double seuil = Seuil_Huit_Pixels();
        const vk::Ref<Objet_Polygon> polygone = vk::cast<Objet_Polygon>(first);
        // An unturned oval: the ellipse inscribed in its box, crossed whole.
        const vk::Ref<Objet_Oval> oval = vk::cast<Objet_Oval>(second);
        return Accroche_Cotes_Ellipse(
            polygone->LPointsX, polygone->LPointsY, Ellipse_De_Boite(*oval), seuil, nullptr);
    }
    VK_CATCH("Geometrie:Intersection_Polygon_Oval", false)
}

bool Intersection_Polygon_Polygon(const vk::Ref<Objet_Dessin>& first, const vk::Ref<Objet_Dessin>& second)
{
    try {
        const double seuil = Seuil_Huit_Pixels();
        const vk::Ref<Objet_Polygon> premier = vk::cast<Objet_Polygon>(first);
        const vk::Ref<Objet_Polygon> second_polygone = vk::cast<Objet_Polygon>(second);
        return Accroche_Cotes_Cotes(premier->LPointsX, premier->LPointsY, second_polygone->LPointsX,
            second_polygone->LPointsY, seuil, Ordonnee_Prise::Plus_Plate);
    }
    VK_CATCH("Geometrie:Intersection_Polygon_Polygon", false)
}

bool Intersection_Polygon_Rect(const vk::Ref<Objet_Dessin>& first, const vk::Ref<Objet_Dessin>& second)
{
    try {
        const double seuil = Seuil_Accroche();
        const vk::Ref<Objet_Polygon> polygone = vk::cast<Objet_Polygon>(first);
        // An unturned rectangle or rounded rectangle, crossed as the four sides of its box.
        const vk::Ref<Objet_4Poignees> boite = vk::cast<Objet_4Poignees>(second);
        return Accroche_Cotes_Rectangle(
            polygone->LPointsX, polygone->LPointsY, Rectangle_De(*boite), seuil, Pre_Test::Sans);
    }
    VK_CATCH("Geometrie:Intersection_Polygon_Rect", false)
}

bool Intersection_Polygon_Spline(const vk::Ref<Objet_Dessin>& first, const vk::Ref<Objet_Dessin>& second)
{
    try {
        const double seuil = Seuil_Huit_Pixels();
        const vk::Ref<Objet_Polygon> polygone = vk::cast<Objet_Polygon>(first);
        // The spline as the polyline of its computed curve points, as they stand.
        const vk::Ref<Objet_Spline> spline = vk::cast<Objet_Spline>(second);
        return Accroche_Cotes_Cotes(polygone->LPointsX, polygone->LPointsY, spline->LocalPointsX,
            spline->LocalPointsY, seuil, Ordonnee_Prise::Plus_Plate);
    }
    VK_CATCH("Geometrie:Intersection_Polygon_Spline", false)
}

} // namespace Geometrie
