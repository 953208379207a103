#pragma once

// Containment tests of module Geometrie: whether a point lies in an object's box.

#include "platform/base/Ref.h"

class Objet_Dessin;

namespace Geometrie {

// Whether (x, y) lies in the box of the object's defining points 0 and 1, bounds included and no
// tolerance: the first point gives the lower bounds and the second the upper ones. A four-handle
// box turned by its angle is tested in that box turned about its centre, its corners then in
// either order. Any other object stands for its unturned box. An error (a nil object, fewer than two
// defining points) is logged with "Geometrie:Point_In_Rect" and gives false.
bool Point_In_Rect(double x, double y, const vk::Ref<Objet_Dessin>& box);

} // namespace Geometrie
