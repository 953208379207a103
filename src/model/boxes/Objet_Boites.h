#pragma once

// What the three box shapes (rectangle, oval, rounded rectangle) share: the filled test of hit
// testing, the hit and snap tests on lists of points, the reference through which a shape hands
// itself to the converter that makes its outline, and the perimeter of an ellipse.

#include "platform/base/Array.h"
#include "platform/base/Ref.h"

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

// The box as a drawing-object reference that does not own it, for a routine that only reads its
// source while it runs (the converters to polygons): it serves a box that is not (yet) held by
// anyone too.
vk::Ref<Objet_Dessin> Reference_Lue(const Objet_4Poignees& box);

// The perimeter of the ellipse of radii a and b by the first five terms of the Gauss-Kummer
// series; 0 when a + b is 0.
double Perimetre_Ellipse(double a, double b);

} // namespace Boites
