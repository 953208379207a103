#include "platform/graphics/DashWalk.h"

#include <QLineF>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cmath>

namespace vk {

bool WalkDashes(const QPointF* points, qsizetype count, bool closed, std::span<const double> pattern,
    double offset, double width, double maxRounds, DashRuns& runs)
{
    runs.points.clear();
    runs.ends.clear();
    constexpr size_t MaxLengths = 32;
    const size_t lengths = std::min(pattern.size(), MaxLengths);
    std::array<double, MaxLengths> dashes {};
    double round = 0;
    for (size_t i = 0; i < lengths; ++i) {
        dashes[i] = std::max(pattern[i], 0.0) * width;
        round += dashes[i];
    }
    const size_t used = lengths & ~size_t { 1 };
    // The walk goes through the lengths it uses only: an odd last one, or those beyond the 32nd,
    // count in the round that bounds the pattern's repeats but never advance it. Lengths in use
    // that come to nothing, or would repeat beyond the bound, would walk on without end.
    double usedRound = 0;
    for (size_t i = 0; i < used; ++i)
        usedRound += dashes[i];
    if (count < 2 || used == 0 || qFuzzyIsNull(round) || qFuzzyIsNull(usedRound))
        return false;
    const double perRound = 1 / round;
    const double perUsedRound = 1 / usedRound;

    // Where the walk starts: the dash the offset falls in, and how far into it.
    size_t dash = 0;
    double into = std::fmod(offset * width, round);
    if (into < 0)
        into += round;
    while (into >= dashes[dash]) {
        into -= dashes[dash];
        if (++dash >= used)
            dash = 0;
    }

    double walked = 0; // along the polyline, where the dash in hand or its gap ends
    double segmentStart = 0;
    QPointF dashStart = points[0];
    bool laid = false; // a dash laid already: a dash that goes on from a segment before adds to it
    const qsizetype segments = closed ? count : count - 1;
    for (qsizetype s = 0; s < segments; ++s) {
        const QLineF segment(points[s], points[s + 1 < count ? s + 1 : 0]);
        const double length = segment.length();
        if (!(length > 0) || length * perRound > maxRounds)
            return false;
        const double segmentEnd = segmentStart + length;
        if (segmentEnd * perRound > maxRounds || segmentEnd * perUsedRound > maxRounds)
            return false;
        bool done = walked >= segmentEnd;
        while (!done) {
            const bool goesOn = into > 0;
            const bool drawn = dash % 2 == 0;
            const double reach = walked + dashes[dash] - into - segmentStart;
            QPointF end;
            if (reach > length) { // the dash or gap goes on in the next segment
                into = dashes[dash] - (reach - length);
                walked = segmentEnd;
                done = true;
                end = segment.p2();
            } else {
                end = segment.pointAt(reach / length);
                walked = reach + segmentStart;
                done = walked >= segmentEnd;
                if (++dash >= used)
                    dash = 0;
                into = 0;
            }
            if (drawn) {
                if (!goesOn || !laid) {
                    if (!runs.points.empty())
                        runs.ends.push_back(static_cast<qsizetype>(runs.points.size()));
                    runs.points.push_back(dashStart);
                    laid = true;
                }
                runs.points.push_back(end);
            }
            dashStart = end;
        }
        segmentStart = segmentEnd;
    }
    if (!runs.points.empty())
        runs.ends.push_back(static_cast<qsizetype>(runs.points.size()));
    return true;
}

} // namespace vk
