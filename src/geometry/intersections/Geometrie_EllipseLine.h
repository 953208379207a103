#pragma once

// The ellipse solver that the current-line crossings share (Intersection_Ligne_Arc and
// Intersection_Ligne_Oval): the crossings of a straight line with an ellipse whose axes are
// parallel to the drawing's axes, centre (cx, cy), radius rx along x and ry along y. Each
// routine decides itself when a line counts as vertical and what it does with a miss.

#include <cmath>

namespace Geometrie {

struct Croisements_Ligne_Ellipse {
    // The first crossing is the one with the greater x.
    double x1, y1, x2, y2;
};

// The line y - cy = m (x - cx) + k put into the ellipse: the roots u of
// (1/rx^2 + m^2/ry^2) u^2 + (2 m k / ry^2) u + k^2/ry^2 - 1 = 0, u1 the greater, are the x of
// the crossings less cx. False, u1 and u2 untouched, unless the discriminant is above 0: a
// tangent does not cross, and neither does a discriminant that is not a number.
inline bool Racines_Ellipse_Pente(double m, double k, double rx, double ry, double& u1, double& u2)
{
    const double a = 1.0 / (rx * rx) + m * m / (ry * ry);
    const double b = 2.0 * m * k / (ry * ry);
    const double c = k * k / (ry * ry) - 1.0;
    const double d = b * b - 4.0 * a * c;
    if (!(d > 0.0))
        return false;
    const double s = std::sqrt(d);
    u1 = (s - b) * 0.5 / a;
    u2 = -(s + b) * 0.5 / a;
    return true;
}

// The sloped line through (x1, y1) and (x2, y2), whose x differ: with m its slope and
// k = (y1 - cy) - m (x1 - cx), the roots u of Racines_Ellipse_Pente give the crossings
// (cx + u, cy + m u + k). False, `out` untouched, when the line does not cross.
inline bool Croisements_Ellipse_Pente(double x1, double y1, double x2, double y2, double cx, double cy,
    double rx, double ry, Croisements_Ligne_Ellipse& out)
{
    const double m = (y2 - y1) / (x2 - x1);
    const double k = (y1 - cy) - m * (x1 - cx);
    double u1 = 0.0, u2 = 0.0;
    if (!Racines_Ellipse_Pente(m, k, rx, ry, u1, u2))
        return false;
    out = { cx + u1, cy + m * u1 + k, cx + u2, cy + m * u2 + k };
    return true;
}

// The vertical line at x: the crossings are (x, cy - h) and (x, cy + h), the first the one with
// the smaller y, with h the square root of this value. It comes out negative (or not a number)
// when the line misses the ellipse.
inline double Carre_Demi_Corde_Verticale(double x, double cx, double rx, double ry)
{
    return (1.0 - (x - cx) * (x - cx) / (rx * rx)) * ry * ry;
}

} // namespace Geometrie
