#pragma once

// Snapping the cursor point onto a point of an object: the step that every Extremite_Near and
// Middle_Near ends with.

namespace Geometrie {

// When the squared distance from the cursor point (X_Curseur, Y_Curseur) to (x, y) is at most
// `limit` (the square of the snap radius; a point exactly at the radius is in reach), moves the
// cursor point onto (x, y), stores the distance it moved in Module1::Attir_Distance and returns
// true. Otherwise changes nothing and returns false. The square root is taken only on a snap.
bool Attire_Curseur(double x, double y, double limit);

} // namespace Geometrie
