#include "geometry/core/Geometrie_Flattening.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace Geometrie {

namespace {

// Smallest step of a curve that is at least one drawing unit across.
constexpr double Pas_Minimal = 0.001;
// A last whole step this close to the end of the sweep ends the outline.
constexpr double Ecart_Fin = 0.0001;

// The cosines and sines of the parameters an outline passes: n + 1 whole steps from the start,
// then the end of the sweep when the last step stops short of it. They depend on the parameters
// alone, not on the ellipse's centre or radii, so ovals and arcs of any size whose outlines take
// the same steps (most of them: the held step is the wanted one on all but huge ellipses) share
// them. A few walks are kept and used again when a later one is the same (Parcours_Ellipse).
struct Parcours {
    double debut = std::numeric_limits<double>::quiet_NaN();
    double pas = 0.0;
    int64_t n = -1;
    double balayage = 0.0;
    bool avecFin = false;
    std::vector<double> cosinus;
    std::vector<double> sinus;
    // The walks asked for before this one was last, and whether it served again after it was
    // worked out.
    uint64_t lastUse = 0;
    bool servedAgain = false;
};

// Compared bit for bit: -0 and 0 start walks whose sines differ in sign.
bool Memes_Bits(double a, double b)
{
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

// Walks longer than this are worked out each time rather than kept.
constexpr int64_t Parcours_Garde_Max = 8192;

void Calcule_Parcours(Parcours& p, double startAngle, double signedStep, int64_t n, double sweep)
{
    p.cosinus.clear();
    p.sinus.clear();
    p.cosinus.reserve(static_cast<size_t>(n) + 2);
    p.sinus.reserve(static_cast<size_t>(n) + 2);
    double t = startAngle;
    p.cosinus.push_back(std::cos(t));
    p.sinus.push_back(std::sin(t));
    for (int64_t i = 1; i <= n; ++i) {
        t += signedStep;
        p.cosinus.push_back(std::cos(t));
        p.sinus.push_back(std::sin(t));
    }
    const double end = startAngle + sweep;
    p.avecFin = std::abs(end - t) > Ecart_Fin;
    if (p.avecFin) {
        p.cosinus.push_back(std::cos(end));
        p.sinus.push_back(std::sin(end));
    }
}

// The walks kept, of at most kShortWalkSteps steps each. A drawing mixes whole ellipses,
// whose walks are as many as their sizes (the step held on larger ones is finer), with arcs, whose
// walks start and end where each arc does: the outlines of a view take a few dozen walks over and
// over, in the order the view meets them. With the last walk alone kept, each outline worked its
// cosines out again. A walk is looked for among the few of its set (by a mix of its parameters'
// bits) only, so that a drawing of arcs each of its own pays little for the looks that find
// nothing.
constexpr size_t kWalkSets = 16;
constexpr size_t kWalksPerSet = 4;
constexpr int64_t kShortWalkSteps = 1024;

size_t WalkSetOf(double startAngle, double signedStep, int64_t n, double sweep)
{
    uint64_t h = std::bit_cast<uint64_t>(startAngle);
    h = (h ^ std::bit_cast<uint64_t>(signedStep)) * 0x9E3779B97F4A7C15ull;
    h = (h ^ std::bit_cast<uint64_t>(sweep)) * 0xC2B2AE3D27D4EB4Full;
    h = (h ^ static_cast<uint64_t>(n)) * 0x165667B19E3779F9ull;
    return static_cast<size_t>(h >> 60) % kWalkSets;
}

bool IsSameWalk(const Parcours& p, double startAngle, double signedStep, int64_t n, double sweep)
{
    return p.n == n && Memes_Bits(p.pas, signedStep) && Memes_Bits(p.debut, startAngle)
        && Memes_Bits(p.balayage, sweep);
}

// The walk worked out into `p`, which keeps what it was asked for.
void SetWalk(Parcours& p, double startAngle, double signedStep, int64_t n, double sweep)
{
    Calcule_Parcours(p, startAngle, signedStep, n, sweep);
    p.debut = startAngle;
    p.pas = signedStep;
    p.n = n;
    p.balayage = sweep;
}

const Parcours& Parcours_Ellipse(double startAngle, double signedStep, int64_t n, double sweep)
{
    if (n > Parcours_Garde_Max) {
        thread_local Parcours unique;
        Calcule_Parcours(unique, startAngle, signedStep, n, sweep);
        return unique;
    }
    // A longer walk is kept alone, until the next one.
    if (n > kShortWalkSteps) {
        thread_local Parcours longWalk;
        if (!IsSameWalk(longWalk, startAngle, signedStep, n, sweep))
            SetWalk(longWalk, startAngle, signedStep, n, sweep);
        return longWalk;
    }
    thread_local std::array<std::array<Parcours, kWalksPerSet>, kWalkSets> sets;
    thread_local uint64_t uses = 0;
    ++uses;
    auto& kept = sets[WalkSetOf(startAngle, signedStep, n, sweep)];
    for (Parcours& garde : kept) {
        if (IsSameWalk(garde, startAngle, signedStep, n, sweep)) {
            garde.lastUse = uses;
            garde.servedAgain = true;
            return garde;
        }
    }
    // A new walk takes the place of the one of its set least lately asked for among those that
    // served only once, or among all when each served again, so that a run of arcs each of its own
    // leaves the walks that serve many outlines in place.
    const auto comesFirst = [](const Parcours& a, const Parcours& b) {
        return a.servedAgain != b.servedAgain ? !a.servedAgain : a.lastUse < b.lastUse;
    };
    Parcours& garde = *std::min_element(kept.begin(), kept.end(), comesFirst);
    SetWalk(garde, startAngle, signedStep, n, sweep);
    garde.lastUse = uses;
    garde.servedAgain = false;
    return garde;
}

} // namespace

double Pas_Ellipse(double rx, double ry, double step)
{
    const double c = 1.0 - 2.0 / (rx + ry);
    if (-1.0 <= c && c <= 1.0)
        return std::max(std::min(step, std::acos(c)), Pas_Minimal);
    return step;
}

bool Ellipse_Echantillonnable(
    double x1, double y1, double x2, double y2, double startAngle, double sweep, double step)
{
    for (const double v : { x1, y1, x2, y2, startAngle, sweep, step }) {
        if (!std::isfinite(v))
            return false;
    }
    if (step <= 0.0)
        return false;
    // The held step is never below the smaller of the wanted one and Pas_Minimal: a sweep of at
    // most half the limit in those steps passes without the arc cosine (every curve a drawing
    // shows does), and the quotient below cannot round past the limit.
    if (std::abs(sweep) <= 0.5 * Max_Points_Ellipse * std::min(step, Pas_Minimal))
        return true;
    const double used = Pas_Ellipse(std::abs((x1 - x2) * 0.5), std::abs((y1 - y2) * 0.5), step);
    return std::abs(sweep) / used <= Max_Points_Ellipse;
}

namespace {

// The points of Points_Ellipse, in order: `prepare(last)` once, then `point(i, x, y)` for each.
template <class Prepare, class Point>
void Ecrit_Ellipse(double x1, double y1, double x2, double y2, double startAngle, double sweep, double step,
    Prepare&& prepare, Point&& point)
{
    const double rx = std::abs((x1 - x2) * 0.5);
    const double ry = std::abs((y1 - y2) * 0.5);
    const double cx = (x1 + x2) * 0.5;
    const double cy = (y1 + y2) * 0.5;

    step = Pas_Ellipse(rx, ry, step);

    // Whole steps in the sweep; a sweep of 0 (or one that is not a number) has none.
    const double signedStep = std::copysign(step, sweep);
    const double wholeSteps = std::floor(sweep / signedStep);
    const int64_t n = std::isfinite(wholeSteps) && wholeSteps > 0.0 ? static_cast<int64_t>(wholeSteps) : 0;

    const Parcours& p = Parcours_Ellipse(startAngle, signedStep, n, sweep);
    const int64_t last = static_cast<int64_t>(p.cosinus.size()) - 1;
    prepare(last);
    for (int64_t i = 0; i <= last; ++i)
        point(i, cx + rx * p.cosinus[static_cast<size_t>(i)], cy + ry * p.sinus[static_cast<size_t>(i)]);
}

// The same into the two lists that `prepare(last)` gives room for.
template <class Prepare>
void Ecrit_Ellipse(double x1, double y1, double x2, double y2, double startAngle, double sweep, double step,
    vk::Array<double>& X, vk::Array<double>& Y, Prepare&& prepare)
{
    double* xs = nullptr;
    double* ys = nullptr;
    Ecrit_Ellipse(
        x1, y1, x2, y2, startAngle, sweep, step,
        [&](int64_t last) {
            prepare(last);
            xs = X.data();
            ys = Y.data();
        },
        [&](int64_t i, double x, double y) {
            xs[i] = x;
            ys[i] = y;
        });
}

} // namespace

void Points_Ellipse(double x1, double y1, double x2, double y2, double startAngle, double sweep, double step,
    vk::Array<double>& X, vk::Array<double>& Y)
{
    // Both lists in one block of the size they end with, the end point included.
    Ecrit_Ellipse(x1, y1, x2, y2, startAngle, sweep, step, X, Y,
        [&](int64_t last) { vk::Array<double>::MakeTogether(X, Y, last, static_cast<size_t>(last) + 1); });
}

void Points_Ellipse_Dans(double x1, double y1, double x2, double y2, double startAngle, double sweep,
    double step, vk::Array<double>& X, vk::Array<double>& Y)
{
    Ecrit_Ellipse(x1, y1, x2, y2, startAngle, sweep, step, X, Y, [&](int64_t last) {
        X.ResizeTo(last);
        Y.ResizeTo(last);
    });
}

void Points_Ellipse(double x1, double y1, double x2, double y2, double startAngle, double sweep, double step,
    Points_Courbe& points)
{
    Ecrit_Ellipse(
        x1, y1, x2, y2, startAngle, sweep, step, [&](int64_t last) { points.resize(last + 1); },
        [&](int64_t i, double x, double y) { points[i] = QPointF(x, y); });
}

} // namespace Geometrie
