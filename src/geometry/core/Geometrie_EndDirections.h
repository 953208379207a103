#pragma once

// End directions of open drawing objects, module Geometrie: the direction in which an object
// leaves its start or its end, pointing from the end point into the object. Arrow heads are
// laid along it.

#include "platform/base/Array.h"
#include "platform/base/Ref.h"

class Objet_Dessin;

namespace Geometrie {

// The direction (radians, as Angle2Pt measures it) at the object's start (atStart) or end.
//
// An arc's ends are the ellipse points of its two end directions. On a circle (radii closer
// than 0.00001) the result is the exact tangent, a quarter turn from the end's parameter towards
// the inside of the sweep (a sweep of 0 counts as negative), not folded into one turn; on an
// ellipse it is the direction of the chord from the end to the ellipse point 0.06 radian of the
// parameter further into the sweep, whatever the sweep's size.
//
// Kinds without ends (boxes, texts, pictures, texture areas) answer 0. No handler: an object
// with too few points raises to the caller.
double Angle_Tangente(const vk::Ref<Objet_Dessin>& object, bool atStart);

// The direction at the start of a point list (from point 0 towards point 1) or at its end (from
// the last point towards the one before it); no point is skipped, even a coincident one.
double Angle_Tangente_Points(const vk::Array<double>& X, const vk::Array<double>& Y, bool atStart);

} // namespace Geometrie
