#include "geometry/core/Geometrie_Contrainte.h"

#include "geometry/core/Geometrie_Core.h"

#include <cmath>

namespace Geometrie {

namespace {

// An angle in degrees folded into [0, 360), as Diff_Angle expects its arguments.
double Un_Tour(double degrees)
{
    const double r = std::fmod(degrees, 360.0);
    return r < 0.0 ? r + 360.0 : r;
}

// A slope at least this steep is taken as vertical, one at most Tolerance as horizontal.
constexpr double Pente_Verticale = 1.0 / Tolerance;

} // namespace

std::optional<double> Direction_Contrainte(double degrees, const vk::Array<double>& angles)
{
    const double cursor = Un_Tour(degrees);
    std::optional<double> chosen;
    double best = 181.0;
    for (int64_t i = 0; i <= angles.LastIndex(); ++i) {
        for (const double candidate : { Un_Tour(angles(i)), Un_Tour(angles(i) + 180.0) }) {
            const double e = Diff_Angle(candidate, cursor);
            if (e < best) {
                best = e;
                chosen = candidate;
            }
        }
    }
    if (!chosen)
        return std::nullopt;
    return *chosen * Pi / 180.0;
}

QPointF Point_Sur_Direction(double fx, double fy, double x, double y, double direction)
{
    const double ex = x - fx;
    const double ey = y - fy;
    const double slope = std::tan(direction);
    if (std::abs(ex) > std::abs(ey))
        return QPointF(fx + ex, std::abs(slope) < Pente_Verticale ? fy + ex * slope : fy);
    return QPointF(std::abs(slope) > Tolerance ? fx + ey / slope : fx, fy + ey);
}

} // namespace Geometrie
