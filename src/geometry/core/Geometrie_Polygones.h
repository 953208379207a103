#pragma once

// Outlines given by a list of points, module Geometrie: whether an outline crosses itself, its
// length, perimeter and area, and the centroid of the area it encloses.
//
// An outline joins consecutive points; when its last point differs from its first by more
// than 0.00001 in x or y, an edge from the last point back to the first closes it.

#include "platform/base/Array.h"

#include <QPointF>

#include <optional>

namespace Geometrie {

// Whether the outline is closed: its last point within Tolerance (0.00001) of its first in both
// coordinates, so that the first vertex is stored twice. False for an empty list.
bool Contour_Ferme(const vk::Array<double>& X, const vk::Array<double>& Y);

// The length of the path through the points, without a closing edge; 0 for fewer than two.
double Longueur_Chemin(const vk::Array<double>& X, const vk::Array<double>& Y);

// The path length plus the closing edge from the last point back to the first, unless the
// outline is closed (Contour_Ferme). Empty lists are an index error.
double Perimetre_Contour(const vk::Array<double>& X, const vk::Array<double>& Y);

// The area enclosed by the outline, closed when it is open: half the absolute shoelace sum, the
// same for either direction of travel. A crossing outline is not rejected: its loops of
// opposite sense subtract from each other. Empty lists are an index error.
double Aire_Contour(const vk::Array<double>& X, const vk::Array<double>& Y);

// True when no two edges of the outline that are not neighbours meet: each pair is intersected
// as lines (Intersection_Ligne_Ligne) and meets when the crossing lies on both edges within
// 0.0001 (Point_In_Line), so edges that only touch meet too. Consecutive edges, and the first
// and the last edge, are neighbours and never compared: an outline that doubles back along its
// own edge passes. Only pairs whose boxes come within the tolerance of each other are tried,
// which gives the answer of trying every pair in about n log n for an ordinary outline.
// Overwrites X_Inter1, Y_Inter1. No handler: empty lists, or a Y list shorter than X,
// raise the index error to the caller.
bool Is_Polygon_Simple(const vk::Array<double>& X, const vk::Array<double>& Y);

// The centroid of the area enclosed by the outline, the outline closed when it is open.
// Nothing for an outline that crosses itself (Is_Polygon_Simple), for fewer than four listed
// points (last index below 3) and for an area of exactly 0. The lists are not changed. An error,
// such as empty lists, is logged with "Objet_Polygon:Calcul_Center" and gives nothing.
std::optional<QPointF> Calcul_Center(const vk::Array<double>& X, const vk::Array<double>& Y);

} // namespace Geometrie
