#pragma once

// Crossings of straight lines, module Geometrie.
//
// A line is given either by two points or in slope form: x, slope, intercept and sloped. A
// sloped line is y = slope * x + intercept (x unused); a line that is not sloped is the vertical
// line through x, and its slope and intercept only take part in the parallel test.
//
// Each routine answers whether the lines cross and leaves the crossing in X_Inter1, Y_Inter1
// (Geometrie_State.h), which the caller reads at once. They intersect the infinite lines: the
// crossing may lie outside the segments, and the callers bound it themselves. Registers are left
// untouched where a routine says so; they are then not to be read.

#include "platform/base/Ref.h"

class Objet_Dessin;

namespace Geometrie {

// Two lines in slope form. Parallel lines (same slope and same kind) answer whether their
// intercepts are equal and leave the registers untouched. Two vertical lines whose slope fields
// differ write X_Inter1 = x1 and answer whether x1 equals x2. Arithmetic only: no handler.
bool IntersectionDroites(double x1, double slope1, double intercept1, bool sloped1, double x2, double slope2,
    double intercept2, bool sloped2);

// A line in slope form and the segment (x3, y3)-(x4, y4). A segment on the line itself crosses
// it at (x3, y3); a parallel one does not cross. Errors are logged with
// "Geometrie:Intersection2_Ligne_Ligne" and answer false.
bool Intersection2_Ligne_Ligne(
    double x, double slope, double intercept, bool sloped, double x3, double y3, double x4, double y4);

// The lines through (x1, y1)-(x2, y2) and (x3, y3)-(x4, y4). The first counts as vertical when
// its ends differ in x by 1e-5 or less, the second by 1e-4 or less. Parallel lines cross only at
// an end point they share (within 1e-4 in x and in y); without one the answer is false and the
// registers are untouched. Errors are logged with "Geometrie:Intersection_Ligne_Ligne" and
// answer false.
bool Intersection_Ligne_Ligne(
    double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);

// The same for the first segments (defining points 0 and 1) of two drawing objects. A nil
// object or one with fewer than two points is logged as above and answers false.
bool Intersection_Ligne_Ligne(const vk::Ref<Objet_Dessin>& first, const vk::Ref<Objet_Dessin>& second);

} // namespace Geometrie
