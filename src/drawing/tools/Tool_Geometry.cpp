/*
 * Works on bare coordinates, with no view or object state. Deplacement_Contraint serves the drag,
 * which calls it at each move with the displacement from the press point. The two list functions
 * rewrite X and Y in place and need them parallel, one index per point.
 */
#include "drawing/tools/Tool_Geometry.h"

#include "geometry/core/Geometrie_Core.h"

#include <algorithm>
#include <cmath>

namespace Outils {

namespace {

constexpr double Radians_Vers_Degres = Geometrie::Degres_Par_Radian;
using Geometrie::Pi;
// Below this a sine or cosine counts as zero: the tangent would be 0 or astronomically large.
constexpr double Presque_Zero = 1e-9;

} // namespace

QPointF Deplacement_Contraint(double rx, double ry, const vk::Array<double>& anglesDegres)
{
    if (anglesDegres.Count() == 0)
        return QPointF(rx, ry);
    // With a table of 0, 45 and 90, a displacement of (10, 8) lies at about 38.7 degrees, takes 45
    // and comes back as (10, 10).
    const double a = Geometrie::Angle2Pt(0.0, 0.0, rx, ry) * Radians_Vers_Degres;
    int64_t best = -1;
    double bestDiff = 181.0;
    double side = 0.0;
    for (int64_t j = 0; j <= anglesDegres.LastIndex(); ++j) {
        const double d1 = Geometrie::Diff_Angle(anglesDegres(j), a);
        if (bestDiff > d1) {
            bestDiff = d1;
            best = j;
            side = 0.0;
        }
        const double d2 = Geometrie::Diff_Angle(anglesDegres(j) + 180.0, a);
        if (bestDiff > d2) {
            bestDiff = d2;
            best = j;
            side = 180.0;
        }
    }
    if (best < 0)
        return QPointF(rx, ry);
    const double theta = (anglesDegres(best) + side) * Pi / 180.0;
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    if (std::abs(rx) > std::abs(ry)) {
        // In floating point the cosine of 90 degrees is about 6e-17, not 0, so an exact test would
        // let a huge ordinate through.
        if (std::abs(c) < Presque_Zero)
            return QPointF(rx, ry);
        return QPointF(rx, rx * s / c);
    }
    if (std::abs(s) < Presque_Zero)
        return QPointF(rx, ry);
    return QPointF(ry * c / s, ry);
}

double Tolerance_Trait(double zoom)
{
    // Zoom 1 gives 10 and zoom 2 gives 2.5; zoom 0.5 would give 40 and is held to 20.
    return std::clamp(10.0 / zoom / zoom, 0.1, 20.0);
}

void Amincit_Trait(vk::Array<double>& X, vk::Array<double>& Y, double tolerance)
{
    const int64_t n = X.LastIndex();
    if (n < 2)
        return;
    // Walking back from the end, `right` is the nearest point kept after the one tested.
    vk::Array<int64_t> kept; // interior points kept, from the end
    int64_t right = n;
    for (int64_t m = n - 1; m >= 1; --m) {
        const double ax = X(m - 1), ay = Y(m - 1);
        const double bx = X(m), by = Y(m);
        const double cx = X(right), cy = Y(right);
        // For (0,0), (1,0), (2,0), (2,5) and a tolerance of 1, the corner (2,0) measures 5 and
        // stays; (1,0) then measures 0 against it and goes.
        const double c = std::abs((bx - cx) * (ay - cy) - (by - cy) * (ax - cx));
        if (c >= tolerance) {
            kept.Append(m);
            right = m;
        }
    }
    vk::Array<double> nx, ny;
    nx.Append(X(0));
    ny.Append(Y(0));
    // The kept indices run from the end to the start, so reading them backwards restores the
    // stroke's order.
    for (int64_t k = kept.LastIndex(); k >= 0; --k) {
        nx.Append(X(kept(k)));
        ny.Append(Y(kept(k)));
    }
    nx.Append(X(n));
    ny.Append(Y(n));
    // The object's own lists keep their identity (holders see the change).
    X.ResizeTo(nx.LastIndex());
    Y.ResizeTo(ny.LastIndex());
    for (int64_t i = 0; i <= nx.LastIndex(); ++i) {
        X(i) = nx(i);
        Y(i) = ny(i);
    }
}

void Retire_Points_Repetes(vk::Array<double>& X, vk::Array<double>& Y)
{
    int64_t last = 0;
    for (int64_t i = 1; i <= X.LastIndex(); ++i) {
        if (X(i) == X(i - 1) && Y(i) == Y(i - 1))
            continue;
        ++last;
        // Writes land only below i, so the next turn still compares with an untouched point i.
        if (last != i) {
            X(last) = X(i);
            Y(last) = Y(i);
        }
    }
    // For an empty list last is 0 as well, and resizing to it would add a point.
    if (X.LastIndex() >= 0) {
        X.ResizeTo(last);
        Y.ResizeTo(last);
    }
}

} // namespace Outils
