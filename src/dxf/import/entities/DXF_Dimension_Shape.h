#pragma once

// The shape of a DIMENSION entity, found from its type (the low bits of group 70) and its
// definition points, in drawing units (x / DXF_Scale, y negated then / DXF_Scale, so y points
// down and angles turn clockwise on the page):
// - linear (0): the dimension line runs through point 10 at the angle of group 50, the extension
//   lines from the origins 13 and 14 to their feet on it; aligned (1): the same line parallel to
//   13-14;
// - angular (2): the legs 13-14 and 10-15 cross at the centre, and the arc through point 16 spans
//   the sector between them that holds that point; angular 3-point (5): the centre 15 and the legs
//   to 13 and 14, the arc through point 10 between them on the side of that point;
// - diameter (3): the points 15 and 10 face each other on the circle; radius (4): the centre 10
//   and the point 15 on the circle; a text point (11) outside the circle puts the text at the end
//   of a leader;
// - ordinate (6): the x (bit 64 of group 70) or y distance of the feature point 13 from the origin
//   10, written at the end of the leader from 13 to 14.
// These are the shapes the DXF reference gives the points; a writer's own layout of the picture
// (text moved, arrows flipped outside) is not read from them.

#include <QLineF>
#include <QPointF>

#include <cstdint>
#include <optional>
#include <vector>

namespace DXF_Module {

// The groups of a DIMENSION that its shape comes from, as read: file units, y up.
struct DXF_Dimension_Points {
    int64_t flags = 0; // group 70
    double x10 = 0, y20 = 0, x11 = 0, y21 = 0, x13 = 0, y23 = 0, x14 = 0, y24 = 0;
    double x15 = 0, y25 = 0, x16 = 0, y26 = 0;
    bool textPointGiven = false; // group 11 or 21 was read
    double rotation = 0; // group 50, degrees counter-clockwise: the linear dimension's direction
};

enum class DXF_Dimension_Kind { Linear, Aligned, Angular, Diameter, Radius, Angular3P, Ordinate };

// Where an arrow head goes: its tip, and the unit direction from the tip into the dimension line.
struct DXF_Dimension_Tip {
    QPointF tip;
    QPointF inward;
};

struct DXF_Dimension_Shape {
    DXF_Dimension_Kind kind = DXF_Dimension_Kind::Linear;
    // The length measured, drawing units; for the angular kinds the angle, degrees.
    double measure = 0;

    // Linear and aligned: the extension lines' origins and their feet on the dimension line.
    QPointF origin1, origin2, foot1, foot2;
    // Radius and diameter: the measured segment from S (the centre, or the diameter's far end) to
    // N on the circle; the text point when the text stands outside the circle.
    QPointF S, N;
    std::optional<QPointF> leader;
    // Angular: the arc's centre, radius, start and sweep (degrees, sweep above 0), and the legs.
    QPointF centre;
    double radius = 0, start = 0, sweep = 0;
    QLineF leg1, leg2;
    // Ordinate: the feature point, the leader's end, and whether the x distance is measured.
    QPointF feature, end;
    bool xType = false;

    // The arrow heads of the dimension line, from its start (the first origin, the far end of a
    // diameter, the arc's start) to its end; none for an ordinate.
    std::vector<DXF_Dimension_Tip> tips() const;
};

// The shape, or nothing for a dimension that measures nothing (points that coincide, legs that
// never cross) or one with a value that is not a finite number.
std::optional<DXF_Dimension_Shape> DXF_Dimension_Shape_Of(const DXF_Dimension_Points& points);

} // namespace DXF_Module
