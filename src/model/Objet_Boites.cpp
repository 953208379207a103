// What the three box shapes share: hit and snap tests on their corners and outlines, the
// outline polygon carrying a shape's style, and the perimeter of an ellipse.

#include "model/Objet_Boites.h"

#include "geometry/Geometrie_Attraction.h"
#include "geometry/Geometrie_Core.h"
#include "geometry/Geometrie_PointInBox.h"
#include "geometry/Geometrie_Points.h"
#include "geometry/Geometrie_PolygonHits.h"
#include "model/Objet_4Poignees.h"
#include "model/Objet_Polygon.h"
#include "model/Objet_Texture.h"

#include <memory>
#include <utility>

namespace Boites {

bool Compte_Rempli(const Objet_Dessin& shape)
{
    return shape.isRempli || shape.mObj_Texture != nullptr;
}

bool Attire_Milieux_Cotes(const Objet_4Poignees& box, double limit)
{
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
    if (!shape.Objet_Dessin::Clic_On(x, y, tolerance) || !outline)
        return false;
    int64_t edge = -1;
    return Geometrie::Clic_On_Polygon(
        x, y, outline->LPointsX, outline->LPointsY, Compte_Rempli(shape), tolerance, edge, true);
}

vk::Ref<Objet_Polygon> Nouveau_Contour(const Objet_4Poignees& box, vk::Array<double> X, vk::Array<double> Y)
{
    auto outline = std::make_shared<Objet_Polygon>();
    // The copy constructor only reads its source; a reference that does not own the box lets
    // this work on a box that is not (yet) held by anyone.
    const std::shared_ptr<Objet_Dessin> source(
        std::shared_ptr<Objet_Dessin>(), const_cast<Objet_4Poignees*>(&box));
    outline->Constructor(source);
    if (box.angle != 0.0) {
        Geometrie::Tourne_Points(X, Y, (box.Min_x + box.Max_x) / 2.0, (box.Min_y + box.Max_y) / 2.0,
            box.angle / Geometrie::Degres_Par_Radian);
    }
    outline->LPointsX = std::move(X);
    outline->LPointsY = std::move(Y);
    outline->isSelected = false;
    outline->Min_Max();
    return outline;
}

double Perimetre_Ellipse(double a, double b)
{
    if (a + b == 0.0)
        return 0.0;
    const double f = (a - b) / (a + b);
    const double q = f * f;
    return Geometrie::Pi * (a + b)
        * (1.0 + q / 4.0 + q * q / 64.0 + q * q * q / 256.0 + 25.0 * q * q * q * q / 16384.0);
}

} // namespace Boites
