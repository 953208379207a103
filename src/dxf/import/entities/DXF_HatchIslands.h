#pragma once

// The fill of a solid hatch from its boundary paths. A path that lies inside another one is an
// island: it cuts a hole into the fill around it, and a path inside that hole is filled again
// (the odd parity of the hatch style "normal"). The style "outer" fills only the outermost level
// and leaves every island empty; the style "ignore" fills the outermost paths whole. Which path
// lies inside which is told by the geometry of the paths, not by their flags (group 92), which
// producers set differently.
//
// The program's polygon is one chain of points, so a path with holes becomes one closed outline
// that runs round the outer path and, at a point of it, over to each hole, round the hole and
// back the same way. The fill of the polygon and its inside test count crossings, so the doubled
// bridges add nothing to either: the holes stay empty whatever the fill rule, since each hole
// runs the other way round from its outer path. Each bridge is drawn where it cannot be seen:
// inside the fill, from the hole's leftmost point to a point of the outline in plain sight of it.

#include <QPointF>

#include <cstdint>
#include <vector>

namespace DXF_Module {

// The points of one outline, closed or not (a last point equal to the first closes it).
using DXF_Outline = std::vector<QPointF>;

// One filled object of the hatch: its outline and whether holes were joined into it.
struct DXF_Hatch_Fill {
    DXF_Outline outline;
    bool holes = false;
};

// The objects that fill the hatch whose boundary paths (three points or more each) are `paths`,
// in the order of the paths, for the hatch style `style` (group 75: 0 normal, 1 outer, 2
// ignore; another value is read as normal). A filled path without islands keeps its points as
// given; one with islands becomes the closed outline described above. A path that `textBoxes`
// marks (its flag 8: the box a producer leaves about a text inside the fill) is never filled: it
// is a hole where it lies as an island, and fills nothing where the parity would fill it.
std::vector<DXF_Hatch_Fill> DXF_Hatch_Fills(
    const std::vector<DXF_Outline>& paths, int64_t style, const std::vector<bool>& textBoxes = {});

} // namespace DXF_Module
