#pragma once

// Measures of outlines, module Geometrie.

namespace Geometrie {

// Length of the arc of the axis-parallel ellipse centred on (cx, cy) with radii rx and ry, from
// the direction `start` to the direction `end` (degrees, seen from the centre). Radii closer than
// 0.00001 make a circle, measured exactly; an elliptic arc is measured along its outline
// flattened between the two eccentric angles (Points_Ellipse, asking for a step of 0.0001).
// Arithmetic only: no handler.
double Longueur_Arc(double cx, double cy, double rx, double ry, double start, double end);

} // namespace Geometrie
