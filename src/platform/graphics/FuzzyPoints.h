#pragma once

// Qt's fuzzy equality of two coordinates and of two points, as QPointF's == takes it (the test
// by which a path leaves out a point that repeats the one before), written out so that it stays
// inline in the loops that compare every point of a polyline or an outline.

#include <QPointF>

#include <algorithm>
#include <cmath>

namespace vk {

[[gnu::always_inline]] inline bool fuzzyEqual(double a, double b)
{
    // A zero (either) compares the gap with 1e-12, any other pair with 1e-12 of the smaller size;
    // a NaN makes the gap a NaN, unequal either way.
    const double gap = std::abs(a - b);
    const double least = std::min(std::abs(a), std::abs(b));
    return least == 0 ? gap <= 1e-12 : gap * 1e12 <= least;
}

[[gnu::always_inline]] inline bool fuzzyEqual(const QPointF& a, const QPointF& b)
{
    return fuzzyEqual(a.x(), b.x()) && fuzzyEqual(a.y(), b.y());
}

} // namespace vk
