#pragma once

// Measures of outlines, module Geometrie.

namespace Geometrie {

// Length of the arc of the axis-parallel ellipse centred on (cx, cy) with radii rx and ry, from
// the direction `start` to the direction `end` (degrees, seen from the centre). Radii closer than
// 0.00001 make a circle of radius rx, measured exactly; an elliptic arc is the length of its
// outline flattened between the two eccentric angles (the box form of DoConvertOvalToPolygon,
// asking for a step of 0.0001). No handler: an arc that cannot be flattened raises
// vk::NilObjectException to the caller.
double Longueur_Arc(double cx, double cy, double rx, double ry, double start, double end);

} // namespace Geometrie
