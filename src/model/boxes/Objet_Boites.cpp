// What the three box shapes share: hit and snap tests on their corners and outlines, the
// reference that hands a shape to its outline's converter, and the perimeter of an ellipse.

#include "model/boxes/Objet_Boites.h"

#include "geometry/core/Geometrie_Attraction.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/containment/Geometrie_PointInBox.h"
#include "geometry/containment/Geometrie_PolygonHits.h"
#include "model/object/Objet_4Poignees.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/textures/Objet_Texture.h"

#include <memory>

namespace Boites {

bool Compte_Rempli(const Objet_Dessin& shape)
{
    return shape.isRempli || shape.Rares().mObj_Texture != nullptr;
}

bool Attire_Milieux_Cotes(const Objet_4Poignees& box, double limit)
{
    // The last pass asks for corner 4, so the corner cache must hold the first corner again there
    // to close the fourth side.
    for (int64_t i = 0; i <= 3; ++i) {
        const QPointF m = (box.Sommet(i) + box.Sommet(i + 1)) * 0.5;
        if (Geometrie::Attire_Curseur(m.x(), m.y(), limit))
            return true;
    }
    return false;
}

bool Pres_D_Un_Point(double x, double y, double tolerance, std::span<const QPointF> points)
{
    for (const QPointF& p : points) {
        if (Geometrie::Test_Point_In_Box(
                x, y, p.x() - tolerance, p.y() - tolerance, p.x() + tolerance, p.y() + tolerance))
            return true;
    }
    return false;
}

std::array<QPointF, 4> Coins(const Objet_4Poignees& box)
{
    return { box.Sommet(0), box.Sommet(1), box.Sommet(2), box.Sommet(3) };
}

bool Clic_On_Contour(
    Objet_Dessin& shape, const vk::Ref<Objet_Polygon>& outline, double x, double y, double tolerance)
{
    // The qualified call runs the base's box test without virtual dispatch; Objet_Oval::Clic_On
    // calls this function, so a virtual call would recurse endlessly.
    if (!shape.Objet_Dessin::Clic_On(x, y, tolerance) || !outline)
        return false;
    int64_t edge = -1;
    return Geometrie::Clic_On_Polygon(
        x, y, outline->LPointsX, outline->LPointsY, Compte_Rempli(shape), tolerance, edge, true);
}

vk::Ref<Objet_Dessin> Reference_Lue(const Objet_4Poignees& box)
{
    // The aliasing constructor with an empty owner gives a pointer with no control block: nothing
    // is deleted, and the reference must not outlive the box. The const_cast holds only while the
    // receiver leaves the box unchanged.
    return std::shared_ptr<Objet_Dessin>(std::shared_ptr<Objet_Dessin>(), const_cast<Objet_4Poignees*>(&box));
}

double Perimetre_Ellipse(double a, double b)
{
    // Two zero radii would make the next division 0 / 0.
    if (a + b == 0.0)
        return 0.0;
    // A circle gives f = 0 and exactly 2 pi a; a = 3, b = 1 gives f = 0.5, q = 0.25. Accuracy is
    // lowest for a flat ellipse: b = 0 gives about 3.993 a instead of 4 a.
    const double f = (a - b) / (a + b);
    const double q = f * f;
    return Geometrie::Pi * (a + b)
        * (1.0 + q / 4.0 + q * q / 64.0 + q * q * q / 256.0 + 25.0 * q * q * q * q / 16384.0);
}

} // namespace Boites
