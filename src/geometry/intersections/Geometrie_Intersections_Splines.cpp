// Crossings of a spline with the other kinds near the cursor point. A spline takes part as the
// polyline of its computed curve points (LocalPointsX / LocalPointsY) as the last curve
// computation left them: edge k joins curve point k to curve point k + 1, and no edge joins the
// last point back to the first. Every routine here snaps within the front drawing's
// AccrocheCarre and walks the edges with the side steps that all point lists share.

#include "geometry/intersections/Geometrie_Intersections.h"

#include "geometry/core/Geometrie_Cotes.h"
#include "model/arcs/Objet_Arc.h"
#include "model/segments/Objet_Line.h"
#include "model/pointlists/Objet_Spline.h"
#include "platform/base/ErrorGuard.h"

namespace Geometrie {

bool Intersection_Spline_Arc(const vk::Ref<Objet_Dessin>& first, const vk::Ref<Objet_Dessin>& second)
{
    try {
        const double seuil = Seuil_Accroche();
        const vk::Ref<Objet_Spline> spline = vk::cast<Objet_Spline>(first);
        const vk::Ref<Objet_Arc> arc = vk::cast<Objet_Arc>(second);
        return Accroche_Cotes_Ellipse(
            spline->LocalPointsX, spline->LocalPointsY, Ellipse_De_Arc(*arc), seuil, arc);
    }
    VK_CATCH("Geometrie:Intersection_Spline_Arc", false)
}

bool Intersection_Spline_line(const vk::Ref<Objet_Dessin>& first, const vk::Ref<Objet_Dessin>& second)
{
    try {
        const double seuil = Seuil_Accroche();
        const vk::Ref<Objet_Spline> spline = vk::cast<Objet_Spline>(first);
        const vk::Ref<Objet_Line> line = vk::cast<Objet_Line>(second);
        // The whole straight line through the line object's two points: its ends bound nothing.
        const Droite droite
            = Droite_Par(line->LPointsX(0), line->LPointsY(0), line->LPointsX(1), line->LPointsY(1));
        return Accroche_Cotes_Droite(
            spline->LocalPointsX, spline->LocalPointsY, droite, seuil, Ordonnee_Prise::Plus_Plate);
    }
    VK_CATCH("Geometrie:Intersection_Spline_line", false)
}

bool Intersection_Spline_Oval(const vk::Ref<Objet_Dessin>& first, const vk::Ref<Objet_Dessin>& second)
{
    try {
        const double seuil = Seuil_Accroche();
        const vk::Ref<Objet_Spline> spline = vk::cast<Objet_Spline>(first);
        // The oval comes unturned: its ellipse is the one inscribed in its bounding box.
        return Accroche_Cotes_Ellipse(
            spline->LocalPointsX, spline->LocalPointsY, Ellipse_De_Boite(*second), seuil, nullptr);
    }
    VK_CATCH("Geometrie:Intersection_Spline_Oval", false)
}

bool Intersection_Spline_Rect(const vk::Ref<Objet_Dessin>& first, const vk::Ref<Objet_Dessin>& second)
{
    try {
        const double seuil = Seuil_Accroche();
        const vk::Ref<Objet_Spline> spline = vk::cast<Objet_Spline>(first);
        // An unturned rectangle or rounded rectangle, crossed as the four sides of its box.
        return Accroche_Cotes_Rectangle(
            spline->LocalPointsX, spline->LocalPointsY, Rectangle_De(*second), seuil, Pre_Test::Avec);
    }
    VK_CATCH("Geometrie:Intersection_Spline_Rect", false)
}

bool Intersection_Spline_Spline(const vk::Ref<Objet_Dessin>& first, const vk::Ref<Objet_Dessin>& second)
{
    try {
        const double seuil = Seuil_Accroche();
        const vk::Ref<Objet_Spline> spline1 = vk::cast<Objet_Spline>(first);
        const vk::Ref<Objet_Spline> spline2 = vk::cast<Objet_Spline>(second);
        // Where two sloped edges cross, y comes from the first spline's edge, steep or not.
        return Accroche_Cotes_Cotes(spline1->LocalPointsX, spline1->LocalPointsY, spline2->LocalPointsX,
            spline2->LocalPointsY, seuil, Ordonnee_Prise::Premiere);
    }
    VK_CATCH("Geometrie:Intersection_Spline_Spline", false)
}

} // namespace Geometrie
