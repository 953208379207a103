#pragma once

// The curves that a DXF file describes by their parameters, as point lists: NURBS splines
// (degree, knots, control points, weights), curves through fit points, circular and elliptic
// arcs. Each is flattened finely enough for a drawing: a fixed number of points per span or per
// turn, within an overall bound.

#include <string>
#include <vector>

namespace vrkd {

struct Point {
    double x = 0, y = 0;
};

struct Nurbs {
    int degree = 3;
    std::vector<double> knots; // empty: a clamped uniform vector is made
    std::vector<Point> control;
    std::vector<double> weights; // empty or one per control point
    bool closed = false;
};

// The spline's points from its first to its last parameter, `perSpan` per knot span. An empty
// result with `error` set when the spline cannot be evaluated (too few control points, knots
// that do not fit).
std::vector<Point> FlattenNurbs(const Nurbs& spline, int perSpan, std::string& error);

// A smooth curve through the points (a centripetal-free Catmull-Rom curve), closed or open.
std::vector<Point> ThroughPoints(const std::vector<Point>& fit, bool closed, int perSpan);

// A circular arc from angle a0 to a1 (radians) about c, counterclockwise when ccw, else
// clockwise; both ends included. Equal angles give a whole turn.
std::vector<Point> FlattenArc(Point c, double r, double a0, double a1, bool ccw);

// An elliptic arc: centre, end of the major axis relative to it, minor/major ratio, parameters.
std::vector<Point> FlattenEllipse(Point c, Point major, double ratio, double t0, double t1, bool ccw);

} // namespace vrkd
