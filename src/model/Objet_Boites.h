#pragma once

// What the three box shapes (rectangle, oval, rounded rectangle) share: the filled test of hit
// testing, the hit and snap tests on lists of points, the outline polygon that carries a shape's
// style, and the perimeter of an ellipse.

#include "platform/Array.h"
#include "platform/Ref.h"

#include <QPointF>

#include <array>
#include <span>

class Objet_4Poignees;
class Objet_Dessin;
class Objet_Polygon;

namespace Boites {

// Whether the shape counts as filled for hit testing: isRempli, or a hatch or texture held as
// segments (mObj_Texture).
bool Compte_Rempli(const Objet_Dessin& shape);

// Snaps the cursor point (Geometrie::X_Curseur, Y_Curseur) onto the first middle of the box's
// sides, corner i to corner i + 1 of the corner cache for i = 0 to 3, whose squared distance is
// at most `limit`. The rectangle's and the rounded rectangle's side middles, the oval's axis ends.
bool Attire_Milieux_Cotes(const Objet_4Poignees& box, double limit);

// Whether (x, y) lies in the square of half side `tolerance` around one of the points, bounds
// included.
bool Pres_D_Un_Point(double x, double y, double tolerance, std::span<const QPointF> points);

// The four corners of the box (corners 0 to 3 of its corner cache).
std::array<QPointF, 4> Coins(const Objet_4Poignees& box);

// Hit test of a shape through its outline polygon: the bounding box grown by the tolerance
// first; then near an edge of the outline, within the tolerance of its centroid (measured from
// (x, y)), or inside it when the shape counts as filled. False without an outline.
bool Clic_On_Contour(
    Objet_Dessin& shape, const vk::Ref<Objet_Polygon>& outline, double x, double y, double tolerance);

// A new outline polygon through the points X, Y (drawing units, before the turn) with the
// shape's style (the copy constructor's: colours, opacities, width, fill, dash, hatch or
// texture, layer, groups), turned by the box's angle about the centre of its bounding box, its
// bounds computed. Not selected.
vk::Ref<Objet_Polygon> Nouveau_Contour(const Objet_4Poignees& box, vk::Array<double> X, vk::Array<double> Y);

// The perimeter of the ellipse of radii a and b by the first five terms of the Gauss-Kummer
// series; 0 when a + b is 0.
double Perimetre_Ellipse(double a, double b);

} // namespace Boites
