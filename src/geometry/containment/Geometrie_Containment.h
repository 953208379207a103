#pragma once

// Containment tests of module Geometrie: whether a point lies in an object's box.

#include "platform/base/Ref.h"

class Objet_Dessin;

namespace Geometrie {

// Step in radians of the flattened outline through which the inside and rectangle tests take an
// oval.
inline constexpr double kOvalTestStep = 0.06;

// Whether (x, y) lies in the box of the object's defining points 0 and 1, bounds included and no
// tolerance: the first point gives the lower bounds and the second the upper ones. A four-handle
// box turned by its angle is tested in that box turned about its centre, its corners then in
// either order. Any other object stands for its unturned box. An error (a nil object, fewer than two
// defining points) is logged with "Geometrie:Point_In_Rect" and gives false.
bool Point_In_Rect(double x, double y, const vk::Ref<Objet_Dessin>& box);

// The box Point_In_Rect tests points against, read once from the object for many points (the ends
// of a pattern's segments): Contient answers what Point_In_Rect answers for the object. Reading
// an object of fewer than two defining points throws.
class Boite_Point_In_Rect {
public:
    explicit Boite_Point_In_Rect(const Objet_Dessin& box);
    bool Contient(double x, double y) const;

private:
    double mAngle = 0.0;
    double mXmin = 0.0;
    double mXmax = 0.0;
    double mYmin = 0.0;
    double mYmax = 0.0;
};

} // namespace Geometrie
