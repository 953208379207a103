#pragma once

// The units in which the align and distribute commands move the selection: a selected object
// that belongs to no group is a unit by itself, and the selected objects whose outermost group
// (the last of their group numbers) is the same move together as one unit. Only selected members
// belong to a unit; the unselected members of a group never move.
//
// A mode names the line of a box that a command works on: 1 left edge, 2 horizontal centre,
// 3 right edge, 4 top edge, 5 vertical centre, 6 bottom edge (y grows downwards, so the top edge
// is the least y).

#include <cstdint>
#include <unordered_map>

class Objet_Dessin;

namespace Arrangement {

struct Extent {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;

    void Widen(const Objet_Dessin& o);
};

// The object's own box.
Extent BoxOf(const Objet_Dessin& o);

// The reference coordinate of a box for a mode; 0 for a mode outside 1 to 6.
double Reference(int64_t mode, const Extent& box);

// Moves the object along one axis so that its own reference coordinate for the mode comes to
// `value`, through its own alignment operation (a locked object beeps and stays). A mode outside
// 1 to 6 moves nothing.
void Align(Objet_Dessin& o, int64_t mode, double value);

// The outermost group of an object that belongs to one; the key of its unit.
bool IsInGroup(Objet_Dessin& o, int64_t& group);

// The extents of the selection's group units, each over its selected members, as they lie now.
using GroupExtents = std::unordered_map<int64_t, Extent>;

} // namespace Arrangement
