#pragma once

// Straight runs of a drawn point list, module Geometrie: the second stage of the recognition of
// drawn shapes (Geometrie_Reconnaissance.h), for lists that are not round.
//
// The list is cut into straight runs, each classed vertical ("V"), horizontal ("H") or inclined
// ("I"). Four axis-parallel runs whose stroke ends near its start make an axis-parallel
// rectangle; any other list is straightened: its vertices become the points where consecutive
// runs meet, between its ends moved onto the first and last runs.
//
// A run grows while one of the spreads of its points (across x, across y, or off their
// least-squares line) stays below 20 drawing units, so it can reach past a corner into the
// first points of the next side: the runs found depend on how densely the points lie.

#include "model/pointlists/Objet_Polygon.h"
#include "platform/base/Array.h"
#include "platform/base/Ref.h"

#include <QPointF>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace Geometrie {

// One straight run of the list: points debut to fin (indexes, at least two points; a run starts
// where the one before it ended). For "V" the run stands for the line x = valeur (the mean x of
// its points), for "H" the line y = valeur (the mean y), for "I" the line
// y = pente · x + valeur (its least-squares line); pente is 0 for "V" and "H".
struct Segment_Droit {
    int64_t debut = 0;
    int64_t fin = 0;
    QString classe;
    double pente = 0.0;
    double valeur = 0.0;
};

// A window of points is straight when one of its spreads is strictly below this; the same
// distance bounds the gap between the ends of a stroke that makes a rectangle.
inline constexpr double Ecart_Droit = 20.0;

// The runs of the list, in order: the first starts at point 0 and the last ends at the last
// point. Empty for fewer than two points.
std::vector<Segment_Droit> Segments_Droits(const vk::Array<double>& X, const vk::Array<double>& Y);

// Where the lines of two runs cross, the earlier run first; nothing when they are parallel
// ("V" and "V", "H" and "H", "I" and "I" of equal slope, and an "I" of slope 0 with an "H").
std::optional<QPointF> Coin_Segments(const Segment_Droit& avant, const Segment_Droit& apres);

// The straight-run stage of Reconnaissance_Forme, for a polygon of at least five points: a new
// Objet_Rect made from it (its attributes, its selection state, bounds computed) when its runs
// are exactly four, none "I", and its ends lie within Ecart_Droit of each other; otherwise the
// polygon itself with LPointsX / LPointsY resized and overwritten by the straightened vertices.
// When there are at least three runs and the first and last runs meet at a corner lying in the
// boxes of the first and last sides, both end vertices move to that corner, closing the outline.
// The straightened polygon's bounding box is NOT recomputed here: callers run Min_Max.
vk::Ref<Objet_Dessin> Redresse_Trace(const vk::Ref<Objet_Polygon>& polygone);

} // namespace Geometrie
