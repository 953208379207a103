// The round-join outline of a polyline: the steps of Qt's stroker for a subpath of straight
// segments, with the angles it needs only where they change what the fill receives.

#include "platform/graphics/RoundJoinStroke.h"

#include "platform/graphics/FuzzyPoints.h"

#include <QLineF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

// Exported by Qt's GUI library: the points of an ellipse at a start angle and after a sweep, as
// the arcs of paths and strokes take them.
void qt_find_ellipse_coords(
    const QRectF& r, qreal angle, qreal length, QPointF* startPoint, QPointF* endPoint);

namespace vk {

namespace {

// How far the end point of Qt's Bezier arc may lie from the ideal point, in radii (measured: at
// most 5.1e-4 around the circle), and a margin for the sums of the centre.
constexpr double ArcEndError = 1e-3;
constexpr double CentreError = 1e-9;

// std::floor, kept inline: without SSE 4.1 the library's is a call, made several times a join.
// Beyond 2^52 every double is a whole number already.
[[gnu::always_inline]] inline double floorOf(double v)
{
    if (!(std::abs(v) < 4503599627370496.0))
        return std::floor(v);
    const double whole = static_cast<double>(static_cast<int64_t>(v));
    return whole > v ? whole - 1 : whole;
}

// Whether a coordinate, moved onto the surface, lies farther than `margin` from every place
// where its 26.6 fixed-point value could change: halves of a 64th cover rounding and
// truncation alike.
[[gnu::always_inline]] inline bool placedSafely(double c, double shift, double margin)
{
    const double v = (c + shift) * 128;
    const double f = v - floorOf(v);
    return f > margin * 128 && f < 1 - margin * 128;
}

bool exactlyEqual(const QPointF& a, const QPointF& b)
{
    return a.x() == b.x() && a.y() == b.y();
}

// std::hypot, which QLineF::setLength takes for every segment, inline where the C library is
// known to compute it so: glibc 2.35 on without FMA, which corrects the root of the sum of the
// squares after Borges (2019). Values out of its plain range go to the library, and so does every
// value where the library, asked once, gives other results on a set of trial values.
double libraryHypot(double x, double y)
{
    return std::hypot(x, y);
}

[[gnu::always_inline]] inline double correctedHypot(double x, double y)
{
    double ax = std::abs(x);
    double ay = std::abs(y);
    if (ax < ay)
        std::swap(ax, ay);
    if (!(ax <= 6.703903964971299e+153) || !(ay >= 6.717876107567089e-139) || ay <= ax * 0x1p-54)
        return libraryHypot(x, y);
    const double h = std::sqrt(ax * ax + ay * ay);
    double t1;
    double t2;
    if (h <= 2.0 * ay) {
        const double delta = h - ay;
        t1 = ax * (2.0 * delta - ax);
        t2 = (delta - 2.0 * (ax - ay)) * delta;
    } else {
        const double delta = h - ax;
        t1 = 2.0 * delta * (ax - 2.0 * ay);
        t2 = (4.0 * delta - ay) * ay + delta * delta;
    }
    return h - (t1 + t2) / (2.0 * h);
}

bool libraryCorrectsHypot()
{
    double x = 0.3;
    double y = 0.7;
    for (int i = 0; i < 256; ++i) {
        // Spread over the lengths and turns of segments, each pair in both orders and signs.
        x = std::fmod(x * 3.7 + 0.123, 40.0) + 1e-3;
        y = std::fmod(y * 2.9 + 0.517, 0.5) * (i % 3 == 0 ? 1e-3 : 1.0) + 1e-6;
        for (const auto& [a, b] : { std::pair(x, y), std::pair(-y, x), std::pair(y, -x) })
            if (correctedHypot(a, b) != libraryHypot(a, b))
                return false;
    }
    return true;
}

[[gnu::always_inline]] inline double hypotOf(double x, double y)
{
    static const bool corrected = libraryCorrectsHypot();
    return corrected ? correctedHypot(x, y) : libraryHypot(x, y);
}

// Whether two coordinates take the same 26.6 place on the surface, rounded or truncated.
bool samePlace(double a, double b, double shift)
{
    return a == b || floorOf((a + shift) * 128) == floorOf((b + shift) * 128);
}

// Whether the direction (x, y) lies inside the quarter of the circle of (qx, qy), away from its
// axes.
bool inQuarterOf(double x, double y, double qx, double qy)
{
    const double size = std::abs(x) + std::abs(y);
    return (x > 0) == (qx > 0) && (y > 0) == (qy > 0) && std::abs(x) > 1e-6 * size
        && std::abs(y) > 1e-6 * size;
}

// The angle of a line from the x axis as the stroker measures it, in degrees.
double angleOnX(const QLineF& line)
{
    return QLineF(0, 0, 1, 0).angleTo(line);
}

// ---- Qt's arcs worked out from directions
//
// Qt draws an arc of the circle as cubic pieces, one for each quarter it passes, each a part of
// the quarter circle's cubic with control points 0.5522847498 of the radius along the tangents.
// A part starts and ends at parameters that Qt finds from the angle by a fixed iteration; the
// arc ends on the point of the quarter cubic that Qt finds for the end angle in its own way.
// Worked out here from unit directions in place of angles, every point comes within a few units
// of the last place of Qt's, which the fill cannot tell apart where no coordinate lies near a
// change of its 26.6 place.

constexpr double Kappa = 0.5522847498;

// A direction of unit length, counter-clockwise from the x axis with y up (the angles' sense).
struct Unit {
    double x = 0;
    double y = 0;
};

// The direction turned by `quarters` quarters counter-clockwise.
Unit turned(Unit u, int quarters)
{
    switch (quarters & 3) {
    case 0:
        return u;
    case 1:
        return { -u.y, u.x };
    case 2:
        return { -u.x, -u.y };
    default:
        return { u.y, -u.x };
    }
}

// A direction as its quarter of the circle (0 to 3 from the x axis on) and its angle within it:
// the direction turned back into the first quarter, and that angle in degrees.
struct InQuarter {
    int quarter = 0;
    Unit first;
    double degrees = 0;
};

// The quarter and the direction within it, without the angle; false near an axis, where Qt's
// angles, taken with their rounding, may fall either side.
bool quarterOf(Unit u, InQuarter& q)
{
    constexpr double nearAxis = 1e-4;
    if (!(std::abs(u.x) > nearAxis && std::abs(u.y) > nearAxis))
        return false;
    q.quarter = u.y > 0 ? (u.x > 0 ? 0 : 1) : (u.x < 0 ? 2 : 3);
    q.first = turned(u, -q.quarter);
    return true;
}

void takeAngle(InQuarter& q)
{
    q.degrees = std::atan2(q.first.y, q.first.x) * (180 / M_PI);
}

bool inQuarter(Unit u, InQuarter& q)
{
    if (!quarterOf(u, q))
        return false;
    takeAngle(q);
    return true;
}

// Qt's parameter on the quarter cubic from (1, 0) to (0, 1) for an angle strictly inside the
// quarter, in degrees, with its cosine and sine: two Newton steps towards the cosine from
// degrees / 90, then two of Qt's steps towards the sine, which take 12 kappa - 6 for 6 - 12 kappa
// in the slope, and the mean of the two.
double quarterParameter(double degrees, double cosine, double sine)
{
    constexpr double K = Kappa;
    double tc = degrees / 90;
    for (int i = 0; i < 2; ++i)
        tc -= ((((2 - 3 * K) * tc + 3 * (K - 1)) * tc) * tc + 1 - cosine)
            / (((6 - 9 * K) * tc + 6 * (K - 1)) * tc);
    double ts = tc;
    for (int i = 0; i < 2; ++i)
        ts -= ((((3 * K - 2) * ts - 6 * K + 3) * ts + 3 * K) * ts - sine)
            / (((9 * K - 6) * ts + 12 * K - 6) * ts + 3 * K);
    return 0.5 * (tc + ts);
}

// Where Qt's arc ends in the direction `end`, on the unit circle about the corner (y up): on the
// quarter cubic at Qt's parameter for the end's angle from its lower quarter line.
Unit arcEndPoint(const InQuarter& end)
{
    const double t = quarterParameter(end.degrees, end.first.x, end.first.y);
    return turned({ 1 + 3 * (Kappa - 1) * t * t + (2 - 3 * Kappa) * t * t * t,
                      3 * Kappa * t + (3 - 6 * Kappa) * t * t + (3 * Kappa - 2) * t * t * t },
        end.quarter);
}

// ---- Qt's arc ends, modelled
//
// Where a join's arc flat enough to end in one point ends near a change of the fill's place, the
// point Qt's arc ends on must be known to better than that arc's error from the circle. Worked out
// in full (arcEndPoint), it takes an angle and four Newton steps. Its offset from the point of the
// circle is a smooth function of the direction, fitted here once to the worked-out ends by a
// Chebyshev series of degree 6, over the lower half of the quarter in the sine and over the upper
// half in the cosine, and evaluated as a polynomial. The fit lies within 4e-7 radii of the
// worked-out ends (measured over the quarter); a modelled end counts only where it lies farther
// than ModelError from every change of place, and the end is worked out in full elsewhere.

constexpr int ModelNodes = 32;
constexpr int ModelDegree = 6;
constexpr double ModelError = 4e-6;

class ArcEndModel {
public:
    ArcEndModel()
    {
        // The Chebyshev polynomials' coefficients, by degree and power.
        double chebyshev[ModelDegree + 1][ModelDegree + 1] = {};
        chebyshev[0][0] = 1;
        chebyshev[1][1] = 1;
        for (int j = 2; j <= ModelDegree; ++j)
            for (int i = 0; i <= j; ++i)
                chebyshev[j][i] = (i > 0 ? 2 * chebyshev[j - 1][i - 1] : 0) - chebyshev[j - 2][i];
        for (int half = 0; half < 2; ++half) {
            double series[2][ModelDegree + 1] = {};
            for (int k = 0; k < ModelNodes; ++k) {
                const double node = std::cos(M_PI * (k + 0.5) / ModelNodes);
                const double v = (node + 1) * (M_SQRT1_2 / 2);
                const double angle = half == 0 ? std::asin(v) : std::acos(v);
                InQuarter q;
                q.first = { std::cos(angle), std::sin(angle) };
                takeAngle(q);
                const Unit end = arcEndPoint(q);
                const double offset[2] = { end.x - q.first.x, end.y - q.first.y };
                for (int axis = 0; axis < 2; ++axis)
                    for (int j = 0; j <= ModelDegree; ++j)
                        series[axis][j] += offset[axis] * std::cos(j * M_PI * (k + 0.5) / ModelNodes)
                            * (j == 0 ? 1.0 : 2.0) / ModelNodes;
            }
            for (int axis = 0; axis < 2; ++axis)
                for (int j = 0; j <= ModelDegree; ++j)
                    for (int i = 0; i <= j; ++i)
                        mPowers[half][axis][i] += series[axis][j] * chebyshev[j][i];
        }
    }

    // Where Qt's arc ends in the direction `first` of the first quarter, within ModelError.
    Unit end(Unit first) const
    {
        const int half = first.y <= first.x ? 0 : 1;
        const double x = (half == 0 ? first.y : first.x) * (2 / M_SQRT1_2) - 1;
        const double x2 = x * x;
        const double x4 = x2 * x2;
        const auto at = [&](const double* c) {
            return (c[0] + c[1] * x) + x2 * (c[2] + c[3] * x) + x4 * ((c[4] + c[5] * x) + x2 * c[6]);
        };
        return { first.x + at(mPowers[half][0]), first.y + at(mPowers[half][1]) };
    }

private:
    // By half of the quarter and axis, the offset's polynomial in x (the sine or cosine mapped
    // onto -1 .. 1), by power.
    double mPowers[2][2][ModelDegree + 1] = {};
};

const ArcEndModel& arcEndModel()
{
    static const ArcEndModel model;
    return model;
}

// The blossom of the quarter cubic from (1, 0) to (0, 1) at (u, v, w): its point at t for
// u = v = w = t, the control points of its part from u to w for (u, u, w) and (u, w, w).
Unit quarterBlossom(double u, double v, double w)
{
    const double b0 = (1 - u) * (1 - v) * (1 - w);
    const double b1 = u * (1 - v) * (1 - w) + (1 - u) * v * (1 - w) + (1 - u) * (1 - v) * w;
    const double b2 = u * v * (1 - w) + u * (1 - v) * w + (1 - u) * v * w;
    const double b3 = u * v * w;
    return { b0 + b1 + Kappa * b2, Kappa * b1 + b2 + b3 };
}

// The outline's elements as a path holds them, made before the path is.
using Elements = std::vector<QPainterPath::Element>;

class Stroker {
public:
    Stroker(double width, QPointF shift, Elements& outline)
        : mHalf(width / 2)
        , mShift(shift)
        , mOutline(outline)
    {
    }

    // One side of the subpath (at(0) to at(count - 1)), starting with a cap when `capFirst`;
    // false when it does not end at its start or is held open. `startTangent` receives its first
    // offset line.
    template <class At> bool side(At at, qsizetype count, bool capFirst, bool open, QLineF& startTangent)
    {
        const QPointF start = at(0);
        QPointF previous = start;
        bool first = true;
        for (qsizetype i = 1; i < count; ++i) {
            const QPointF point = at(i);
            if (fuzzyEqual(previous, point))
                continue;
            QLineF line = offsetLine(previous, point);
            if (first) {
                if (capFirst)
                    cap(previous, line);
                else
                    moveTo(line.x1(), line.y1());
                startTangent = line;
                first = false;
            } else {
                join(previous, line);
            }
            lineTo(line.x2(), line.y2());
            previous = point;
        }
        if (open || !qFuzzyCompare(start.x(), previous.x()) || !qFuzzyCompare(start.y(), previous.y()))
            return false;
        if (!first)
            join(previous, startTangent);
        return true;
    }

    // The butt cap from the last line emitted round the end `corner` into `next`, with Qt's own
    // test for a cap that folds back through its end.
    void cap(const QPointF& corner, const QLineF& next)
    {
        if (qFuzzyCompare(mBack1.x(), next.x1()) && qFuzzyCompare(mBack1.y(), next.y1()))
            return;
        const QLineF previous(mBack2, mBack1);
        const QLineF across(previous.p2(), next.p1());
        const qreal angle = across.angleTo(previous);
        QPointF crossing;
        if (previous.intersects(next, &crossing) == QLineF::BoundedIntersection
            || (angle > 90 && !qFuzzyCompare(angle, qreal(90))))
            lineTo(corner.x(), corner.y());
        lineTo(next.x1(), next.y1());
    }

    bool safe() const { return mSafe; }

    // The segment moved by half the pen to its left, as the stroker moves it: along its normal
    // vector set to that length (QLineF::normalVector, setLength, translate), in the same sums.
    QLineF offsetLine(const QPointF& from, const QPointF& to) const
    {
        const double dx = to.x() - from.x();
        const double dy = to.y() - from.y();
        double nx = (from.x() + dy) - from.x();
        double ny = (from.y() + -dx) - from.y();
        const double length = hypotOf(nx, ny);
        if (length > 0) {
            nx = (from.x() + mHalf * (nx / length)) - from.x();
            ny = (from.y() + mHalf * (ny / length)) - from.y();
        }
        return QLineF(from.x() + nx, from.y() + ny, to.x() + nx, to.y() + ny);
    }

private:
    // ---- What the stroker emits, as its path receives it

    void moveTo(double x, double y)
    {
        remember(x, y);
        mOutline.push_back({ x, y, QPainterPath::MoveToElement });
        mLast = { x, y };
    }

    // A path leaves out a point that repeats the one before within its fuzzy comparison, where
    // the stroker's own outline keeps it: alike only where both take the same place.
    void lineTo(double x, double y)
    {
        remember(x, y);
        if (fuzzyEqual(QPointF(x, y), mLast)) {
            mSafe = mSafe && samePlace(x, mLast.x(), mShift.x()) && samePlace(y, mLast.y(), mShift.y());
            return;
        }
        mOutline.push_back({ x, y, QPainterPath::LineToElement });
        mLast = { x, y };
    }

    void cubicTo(const QPointF& c1, const QPointF& c2, const QPointF& end)
    {
        if (exactlyEqual(c2, end)) {
            if (!exactlyEqual(c1, end))
                mBack2 = c1;
            else
                mBack2 = mBack1;
        } else {
            mBack2 = c2;
        }
        mBack1 = end;
        if (fuzzyEqual(mLast, c1) && fuzzyEqual(c1, c2) && fuzzyEqual(c2, end)) {
            mSafe = false; // a path leaves such a curve out
            return;
        }
        mOutline.push_back({ c1.x(), c1.y(), QPainterPath::CurveToElement });
        mOutline.push_back({ c2.x(), c2.y(), QPainterPath::CurveToDataElement });
        mOutline.push_back({ end.x(), end.y(), QPainterPath::CurveToDataElement });
        mLast = end;
    }

    void remember(double x, double y)
    {
        mBack2 = mBack1;
        mBack1 = { x, y };
    }

    // ---- The join at `corner` from the last line emitted into `next`

    void join(const QPointF& corner, const QLineF& next)
    {
        if (qFuzzyCompare(mBack1.x(), next.x1()) && qFuzzyCompare(mBack1.y(), next.y1()))
            return;
        const QLineF previous(mBack2, mBack1);
        // Only a line longer than half the pen may go through the corner: the turn back and the
        // crossing are asked of it alone (the flattened curves of a small shape have none).
        bool inner = false;
        if (longerThanHalf(next)) {
            const QLineF across(previous.p2(), next.p1());
            int back = turnsBack(across, previous);
            if (back < 0)
                back = across.angleTo(previous) > qreal(90.01) ? 1 : 0;
            inner = back == 1;
            if (!inner) {
                QPointF crossing;
                inner = previous.intersects(next, &crossing) == QLineF::BoundedIntersection;
            }
        }
        if (inner) {
            lineTo(corner.x(), corner.y());
            lineTo(next.x1(), next.y1());
            return;
        }
        if (!flatArc(corner, previous, next) && !idealArc(corner, previous, next))
            qtArc(corner, previous, next);
        lineTo(next.x1(), next.y1());
    }

    // Whether the line is longer than half the pen, as its length tells: from the squares where
    // they lie clear of the rounding that separates them from the length.
    bool longerThanHalf(const QLineF& line) const
    {
        const double squared = line.dx() * line.dx() + line.dy() * line.dy();
        const double half = mHalf * mHalf;
        if (squared > half * (1 + 1e-9))
            return true;
        if (squared < half * (1 - 1e-9))
            return false;
        return line.length() > mHalf;
    }

    // Whether the angle from `across` to `previous` exceeds 90.01 degrees, the stroker's test for
    // a join through the corner: 1 or 0, or -1 where the angles lie too near a threshold or the
    // seam at 0 degrees (where Qt's fuzzy comparisons snap them) to tell without Qt's sums.
    static int turnsBack(const QLineF& across, const QLineF& previous)
    {
        const double sx = across.dx();
        const double sy = across.dy();
        const double px = previous.dx();
        const double py = previous.dy();
        if (!(std::abs(sx) + std::abs(sy) > 1e-9) || !(std::abs(px) + std::abs(py) > 1e-9))
            return -1;
        if ((sx > 0 && std::abs(sy) < 1e-8 * sx) || (px > 0 && std::abs(py) < 1e-8 * px))
            return -1;
        const double size = std::sqrt((sx * sx + sy * sy) * (px * px + py * py));
        const double cross = sy * px - sx * py; // counter-clockwise, y up, as the angles count
        const double dot = sx * px + sy * py;
        if (cross < -1e-9 * size)
            return 1;
        if (cross <= 1e-9 * size)
            return -1;
        static const double cosLimit = std::cos(90.01 * M_PI / 180);
        static const double sinLimit = std::sin(90.01 * M_PI / 180);
        const double beyond = dot * sinLimit - cross * cosLimit; // < 0: past the limit
        if (beyond < -1e-9 * size)
            return 1;
        if (beyond > 1e-9 * size)
            return 0;
        return -1;
    }

    // The stroker's arc from the end of `previous` round `corner`, where it is one Bezier piece
    // flat enough for the fill to take only its end point: that point as a line. The arc always
    // sweeps clockwise (y up) by the difference of the two lines' angles, so where the turn is the
    // other way it ends mirrored about the line before. False where the arc takes Qt's sums.
    bool flatArc(const QPointF& corner, const QLineF& previous, const QLineF& next)
    {
        const double px = previous.dx();
        const double py = previous.dy();
        const double qx = next.dx();
        const double qy = next.dy();
        if (!inQuarterOf(px, py, px, py) || !inQuarterOf(qx, qy, px, py))
            return false;
        // The line before is mostly the line after the join before, whose length was taken there.
        const double lp = px == mLengthDx && py == mLengthDy ? mLength : std::sqrt(px * px + py * py);
        const double lq = std::sqrt(qx * qx + qy * qy);
        mLengthDx = qx;
        mLengthDy = qy;
        mLength = lq;
        const double size = lp * lq;
        const double cross = py * qx - px * qy; // > 0: the next line turns counter-clockwise
        const double dot = px * qx + py * qy;
        if (!(dot > 0) || std::abs(cross) < 1e-9 * size || std::abs(cross) > 0.17 * size)
            return false;
        // The piece's control points lie within 0.0017 + 0.053 degrees of sweep radii of its
        // start: well within the flatness the fill asks (a quarter of a pixel). The sweep in
        // degrees is 1.01 |cross| / size * 57.2957795, here multiplied out.
        if (mHalf * (0.0017 * size + 0.053 * 1.01 * 57.2957795 * std::abs(cross)) >= 0.2 * size)
            return false;
        // The direction the arc ends in, a quarter back (y up): the next line's, or where the turn
        // is counter-clockwise, that of angle 2 a1 - a2 (p^2 conj(q)).
        Unit back;
        double ex = next.x1();
        double ey = next.y1();
        if (cross > 0) {
            const double ux = px / lp;
            const double uy = -py / lp;
            const double vx = qx / lq;
            const double vy = -qy / lq;
            const double sx = ux * ux - uy * uy;
            const double sy = 2 * ux * uy;
            back = { sx * vx + sy * vy, sy * vx - sx * vy };
            if (!inQuarterOf(back.x, -back.y, px, py))
                return false;
            ex = corner.x() - mHalf * back.y;
            ey = corner.y() - mHalf * back.x;
        }
        const double margin = mHalf * ArcEndError + CentreError;
        if (!placedSafely(ex, mShift.x(), margin) || !placedSafely(ey, mShift.y(), margin)) {
            // Nearer a change of place than the Bezier arc's error from the ideal point: the arc's
            // own end point, worked out from its direction, or else Qt's.
            if (!(cross > 0))
                back = { qx / lq, -qy / lq };
            InQuarter endAt;
            bool exact = false;
            if (quarterOf(turned(back, 1), endAt)) {
                // The modelled end, else the one worked out in full.
                Unit p = turned(arcEndModel().end(endAt.first), endAt.quarter);
                ex = corner.x() + mHalf * p.x;
                ey = corner.y() - mHalf * p.y;
                const double modelled = mHalf * ModelError + exactMargin(corner);
                exact = placedSafely(ex, mShift.x(), modelled) && placedSafely(ey, mShift.y(), modelled);
                if (!exact) {
                    takeAngle(endAt);
                    p = arcEndPoint(endAt);
                    ex = corner.x() + mHalf * p.x;
                    ey = corner.y() - mHalf * p.y;
                    const double within = exactMargin(corner);
                    exact = placedSafely(ex, mShift.x(), within) && placedSafely(ey, mShift.y(), within);
                }
            }
            if (!exact) {
                const double from = angleOf(previous);
                const double to = angleAfter(next);
                QPointF end;
                qt_find_ellipse_coords(arcBox(corner), from + 90, -qAbs(to - from), nullptr, &end);
                ex = end.x();
                ey = end.y();
            }
        }
        lineTo(ex, ey);
        return true;
    }

    // The stroker's arc round `corner` from the direction of `previous` turned a quarter on, sweeping
    // clockwise by the difference of the two lines' angles (each from 0 to 360 degrees), worked out
    // from their directions: its pieces where every point lies safely in its 26.6 place. False,
    // adding nothing, where an angle lies too near an axis or the sweep too near nothing to tell
    // Qt's pieces from the directions, or a point too near a change of place.
    bool idealArc(const QPointF& corner, const QLineF& previous, const QLineF& next)
    {
        // The line before a join is the line after the join before it, whose direction was
        // taken there.
        const bool known = mDirected && sameLine(previous, mDirectedLine);
        const Direction before = known ? mDirection : directionOf(previous);
        mDirection = directionOf(next);
        mDirectedLine = next;
        mDirected = true;
        if (!before.usable || !mDirection.usable)
            return false;
        const Unit u = before.unit;
        const Unit v = mDirection.unit;
        const InQuarter& from = before.quarter;
        const InQuarter& to = mDirection.quarter;
        // Which angle is the larger, within the same quarter by the turn from one to the other.
        const double cross = u.x * v.y - u.y * v.x;
        if (from.quarter == to.quarter && std::abs(cross) < 1e-9)
            return false;
        const bool backwards = to.quarter < from.quarter || (to.quarter == from.quarter && cross < 0);
        // The arc starts at the angle of u plus a quarter, in the piece `first` (counting quarters
        // from 0 degrees on, one more than u's); it ends at the angle of v plus a quarter when v's
        // angle is the smaller one, else at twice u's angle less v's, plus a quarter.
        const int first = from.quarter + 1;
        InQuarter end;
        if (backwards) {
            end = to;
            end.quarter = (to.quarter + 1) & 3;
        } else {
            // i u^2 conj(v)
            const Unit uu { u.x * u.x - u.y * u.y, 2 * u.x * u.y };
            const Unit e { uu.x * v.x + uu.y * v.y, uu.y * v.x - uu.x * v.y };
            if (!inQuarter(turned(e, 1), end))
                return false;
        }
        // The piece of the end: below the first one by the quarters between them, or by a whole turn
        // where the end lies in the same quarter above the start.
        int last = first - ((first - end.quarter) & 3);
        if (last == first) {
            const double within = end.first.x * from.first.y - end.first.y * from.first.x;
            if (std::abs(within) < 1e-9)
                return false;
            if (within < 0)
                last -= 4;
        }
        // Each piece runs down from its upper quarter line: the start lies 90 degrees less u's angle
        // within its quarter below that line, the end 90 less its own.
        const double t0 = quarterParameter(90 - from.degrees, from.first.y, from.first.x);
        const double t1 = quarterParameter(90 - end.degrees, end.first.y, end.first.x);
        if (last == first && !(std::abs(t1 - t0) > 1e-9))
            return false;
        const Unit endPoint = arcEndPoint(end);
        const double margin = exactMargin(corner);
        QPointF points[15];
        int count = 0;
        bool safe = true;
        const auto place = [&](Unit p) {
            const QPointF at(corner.x() + mHalf * p.x, corner.y() - mHalf * p.y);
            safe = safe && placedSafely(at.x(), mShift.x(), margin)
                && placedSafely(at.y(), mShift.y(), margin);
            points[count++] = at;
        };
        for (int piece = first; piece >= last && safe; --piece) {
            // The piece's cubic runs from its upper quarter line to its lower one: the quarter cubic
            // mirrored about the diagonal, turned onto the piece's quarter.
            const int quarter = ((piece % 4) + 4) % 4;
            const auto onPiece = [&](Unit p) { return turned({ p.y, p.x }, quarter); };
            const double lo = piece == first ? t0 : 0;
            const double hi = piece == last ? t1 : 1;
            place(onPiece(quarterBlossom(lo, lo, hi)));
            place(onPiece(quarterBlossom(lo, hi, hi)));
            place(piece == last ? endPoint : onPiece(quarterBlossom(hi, hi, hi)));
        }
        if (!safe)
            return false;
        for (int i = 0; i < count; i += 3)
            cubicTo(points[i], points[i + 1], points[i + 2]);
        return true;
    }

    // How far a point worked out from directions may lie from Qt's (measured: within 2e-12 of the
    // half pen), with the rounding of the corner's place.
    double exactMargin(const QPointF& corner) const
    {
        return 1e-9 * (1 + mHalf) + 1e-12 * (std::abs(corner.x()) + std::abs(corner.y()));
    }

    // A line's direction of unit length (y up) and its place among the quarters, usable away
    // from the axes.
    struct Direction {
        Unit unit;
        InQuarter quarter;
        bool usable = false;
    };

    static Direction directionOf(const QLineF& line)
    {
        Direction d;
        const double length = std::sqrt(line.dx() * line.dx() + line.dy() * line.dy());
        if (!(length > 0))
            return d;
        d.unit = { line.dx() / length, -line.dy() / length };
        d.usable = inQuarter(d.unit, d.quarter);
        return d;
    }

    static bool sameLine(const QLineF& a, const QLineF& b)
    {
        return a.p1().x() == b.p1().x() && a.p1().y() == b.p1().y() && a.p2().x() == b.p2().x()
            && a.p2().y() == b.p2().y();
    }

    // Any other arc: Qt's own pieces.
    void qtArc(const QPointF& corner, const QLineF& previous, const QLineF& next)
    {
        const double from = angleOf(previous);
        const double sweep = qAbs(angleAfter(next) - from);
        mArc.clear();
        mArc.moveTo(-1e9, -1e9); // far from the arc: the line to its start stays
        mArc.arcTo(arcBox(corner), from + 90, -sweep);
        if (mArc.elementCount() < 2 || (mArc.elementCount() - 2) % 3 != 0) {
            mSafe = false;
            return;
        }
        for (int i = 2; i < mArc.elementCount(); i += 3)
            cubicTo(mArc.elementAt(i), mArc.elementAt(i + 1), mArc.elementAt(i + 2));
    }

    QRectF arcBox(const QPointF& corner) const
    {
        return QRectF(corner.x() - mHalf, corner.y() - mHalf, mHalf * 2, mHalf * 2);
    }

    // A line's angle; the line before a join is the line after the join before it, whose angle
    // was taken there.
    double angleOf(const QLineF& line)
    {
        if (mAngled && sameLine(line, mAngledLine))
            return mAngle;
        return angleOnX(line);
    }

    double angleAfter(const QLineF& next)
    {
        mAngledLine = next;
        mAngle = angleOnX(next);
        mAngled = true;
        return mAngle;
    }

    const double mHalf;
    const QPointF mShift;
    Elements& mOutline;
    QPointF mBack1;
    QPointF mBack2;
    QPointF mLast;
    bool mSafe = true;
    QLineF mAngledLine;
    double mAngle = 0;
    bool mAngled = false;
    QLineF mDirectedLine;
    Direction mDirection;
    bool mDirected = false;
    // The last line whose length a join took (its direction), and that length.
    double mLengthDx = 0;
    double mLengthDy = 0;
    double mLength = 0;
    QPainterPath mArc;
};

// Room for the outline of as many points: a side's line and join at each point, two or three
// elements but where a join takes several arc pieces.
constexpr size_t outlineRoom(qsizetype count)
{
    return static_cast<size_t>(6 * (count + 1) + 16);
}

// The outline's elements, as a path holds them, after those `elements` holds: one subpath (the
// two sides joined by the caps) or two (the rings of a closed one); false where they cannot
// promise Qt's pixels.
bool appendStrokeElements(
    const QPointF* points, qsizetype count, SubpathEnd end, double width, QPointF shift, Elements& elements)
{
    if (count < 2 || !(width > 0))
        return false;
    const qsizetype total = end == SubpathEnd::ClosedOntoStart ? count + 1 : count;
    const auto forward = [&](qsizetype i) { return i < count ? points[i] : points[0]; };
    const auto backward = [&](qsizetype i) { return forward(total - 1 - i); };
    const bool open = end == SubpathEnd::Open;
    Stroker stroker(width, shift, elements);
    QLineF forwardStart;
    QLineF backwardStart;
    const bool closed = stroker.side(forward, total, false, open, forwardStart);
    if (!stroker.side(backward, total, !closed, open, backwardStart) && !forwardStart.isNull())
        stroker.cap(points[0], forwardStart);
    return stroker.safe();
}

// The same in `elements` alone; they keep the room of the outlines before.
bool strokeElements(
    const QPointF* points, qsizetype count, SubpathEnd end, double width, QPointF shift, Elements& elements)
{
    elements.clear();
    elements.reserve(outlineRoom(count));
    return appendStrokeElements(points, count, end, width, shift, elements);
}

// A path of the same elements, one after the other, takes the new places in them: the path that
// moves and lines would make again, without making its elements again. Polylines of as many
// points go to the same path: the outlines of the flattened curves of a drawing that have as many
// points are mostly made of the same elements.
QPainterPath* pathOf(const Elements& elements, qsizetype count, std::span<QPainterPath> outlines)
{
    const auto size = static_cast<int>(elements.size());
    QPainterPath& outline = outlines[static_cast<size_t>(count) % outlines.size()];
    bool alike = outline.elementCount() == size && outline.fillRule() == Qt::WindingFill;
    for (int i = 0; i < size && alike; ++i)
        alike = outline.elementAt(i).type == elements[i].type;
    if (alike) {
        for (int i = 0; i < size; ++i)
            outline.setElementPositionAt(i, elements[i].x, elements[i].y);
        return &outline;
    }
    outline.clear();
    outline.setFillRule(Qt::WindingFill);
    for (int i = 0; i < size; ++i) {
        const QPainterPath::Element& e = elements[i];
        if (e.type == QPainterPath::MoveToElement) {
            outline.moveTo(e.x, e.y);
        } else if (e.type == QPainterPath::LineToElement) {
            outline.lineTo(e.x, e.y);
        } else {
            outline.cubicTo(e, elements[i + 1], elements[i + 2]);
            i += 2;
        }
    }
    return &outline;
}

// ---- The fill's own flattening of the curves
//
// The raster engine's fill turns each cubic of a path into lines before it scans them: it halves
// the curve until each part lies flat within the threshold, at most nine times, and keeps the
// end point of each part. The sums here are its own, in its order, so the points are its to the
// last bit.

struct Cubic {
    double x1, y1, x2, y2, x3, y3, x4, y4;
};

// The two halves of the curve, by the midpoints of its control polygon.
void halve(const Cubic& c, Cubic& first, Cubic& second)
{
    const auto mid = [](double a, double b) { return (a + b) * .5; };
    const double x12 = mid(c.x1, c.x2), y12 = mid(c.y1, c.y2);
    const double x23 = mid(c.x2, c.x3), y23 = mid(c.y2, c.y3);
    const double x34 = mid(c.x3, c.x4), y34 = mid(c.y3, c.y4);
    const double x123 = mid(x12, x23), y123 = mid(y12, y23);
    const double x234 = mid(x23, x34), y234 = mid(y23, y34);
    const double x = mid(x123, x234), y = mid(y123, y234);
    const Cubic low { c.x1, c.y1, x12, y12, x123, y123, x, y };
    const Cubic high { x, y, x234, y234, x34, y34, c.x4, c.y4 };
    first = low;
    second = high;
}

double magnitude(double v)
{
    return v >= 0 ? v : -v;
}

// Appends the end points of the parts of the cubic from `from` that the fill draws as lines.
void appendFlattened(const QPointF& from, const QPainterPath::Element* controls, double threshold,
    std::vector<QPointF>& polygon)
{
    Cubic parts[10];
    int levels[10];
    parts[0] = { from.x(), from.y(), controls[0].x, controls[0].y, controls[1].x, controls[1].y,
        controls[2].x, controls[2].y };
    levels[0] = 9;
    int top = 0;
    while (top >= 0) {
        Cubic* b = &parts[top];
        const double y4y1 = b->y4 - b->y1;
        const double x4x1 = b->x4 - b->x1;
        double l = magnitude(x4x1) + magnitude(y4y1);
        double d;
        if (l > 1.) {
            d = magnitude((x4x1) * (b->y1 - b->y2) - (y4y1) * (b->x1 - b->x2))
                + magnitude((x4x1) * (b->y1 - b->y3) - (y4y1) * (b->x1 - b->x3));
        } else {
            d = magnitude(b->x1 - b->x2) + magnitude(b->y1 - b->y2) + magnitude(b->x1 - b->x3)
                + magnitude(b->y1 - b->y3);
            l = 1.;
        }
        if (d < threshold * l || levels[top] == 0) {
            polygon.emplace_back(b->x4, b->y4);
            --top;
        } else {
            // the second half goes lower into the stack
            halve(*b, b[1], b[0]);
            levels[top + 1] = --levels[top];
            ++top;
        }
    }
}

// The corners the fill makes of the outline's elements: their points, their curves flattened at
// the threshold of a surface that only moves them (a quarter of a pixel). False where a curve ends
// outside `flatBox`: the fill may draw it as a line.
//
// The rings of the outline (two for a closed polyline, one for each dash of a dashed one) become
// one polygon: the first ring back to its start, a bridge to the start of the next ring, that
// ring back to its start, and so on; then from the start of the last ring back along the bridges
// to the start of the second, and the polygon's own closing side back to the first. The fill sums
// each side's share of every cell it crosses, and where a side runs to a cell's edge it stops at
// the floor of the same exact fraction from either end (both ends lie on the 26.6 grid): each
// bridge's way back takes from each cell just what its way out gave, and the cells hold what the
// rings alone give them. The rings must lie within `flatBox` too: beyond the surface the fill may
// clip the outline, which it does ring by ring.
bool flattenedCorners(const Elements& elements, const QRectF& flatBox, RoundJoinScratch& scratch)
{
    constexpr double threshold = 0.25;
    std::vector<QPointF>& polygon = scratch.polygon;
    polygon.clear();
    polygon.reserve(elements.size() + 16);
    const double left = flatBox.left();
    const double right = flatBox.right();
    const double top = flatBox.top();
    const double bottom = flatBox.bottom();
    const auto inside = [&](double x, double y) { return x > left && x < right && y > top && y < bottom; };
    // Where each ring starts. Closing one puts its start again after its last corner, unless it
    // ends there to the bit: the side the fill would close the ring with.
    std::vector<std::size_t>& ringStarts = scratch.ringStarts;
    ringStarts.clear();
    const auto closeRing = [&] {
        const QPointF start = polygon[ringStarts.back()];
        if (!exactlyEqual(polygon.back(), start))
            polygon.push_back(start);
    };
    const size_t size = elements.size();
    for (size_t i = 0; i < size; ++i) {
        const QPainterPath::Element& e = elements[i];
        if (e.type == QPainterPath::MoveToElement) {
            if (!ringStarts.empty())
                closeRing();
            ringStarts.push_back(polygon.size());
            polygon.emplace_back(e.x, e.y);
        } else if (e.type != QPainterPath::CurveToElement) {
            polygon.emplace_back(e.x, e.y);
        } else {
            const QPainterPath::Element& end = elements[i + 2];
            if (!inside(end.x, end.y))
                return false;
            appendFlattened(polygon.back(), &e, threshold, polygon);
            i += 2;
        }
    }
    if (ringStarts.size() > 1) {
        closeRing();
        for (size_t r = ringStarts.size() - 2; r > 0; --r)
            polygon.push_back(polygon[ringStarts[r]]);
        for (const QPointF& p : polygon)
            if (!inside(p.x(), p.y()))
                return false;
    }
    return true;
}

} // namespace

QPainterPath* RoundJoinOutline(const QPointF* points, qsizetype count, SubpathEnd end, double width,
    QPointF shift, std::span<QPainterPath> outlines)
{
    if (outlines.empty())
        return nullptr;
    Elements elements;
    if (!strokeElements(points, count, end, width, shift, elements))
        return nullptr;
    return pathOf(elements, count, outlines);
}

RoundJoinFill RoundJoinOutline(const QPointF* points, qsizetype count, SubpathEnd end, double width,
    QPointF shift, std::span<QPainterPath> outlines, const QRectF& flatBox, RoundJoinScratch& scratch)
{
    if (outlines.empty())
        return {};
    Elements& elements = scratch.elements;
    if (!strokeElements(points, count, end, width, shift, elements))
        return {};
    // A polygon of four or five corners the painter may take for a rectangle; one of more than
    // 65,535 the fill cuts in parts.
    std::vector<QPointF>& polygon = scratch.polygon;
    if (flattenedCorners(elements, flatBox, scratch) && polygon.size() > 5 && polygon.size() < 0xffff)
        return { nullptr, polygon };
    return { pathOf(elements, count, outlines), {} };
}

bool RoundJoinOutline(const QPointF* points, qsizetype count, SubpathEnd end, double width, QPointF shift,
    QPainterPath& outline)
{
    return RoundJoinOutline(points, count, end, width, shift, std::span(&outline, 1)) != nullptr;
}

RoundJoinFill RoundJoinOutlines(const QPointF* points, std::span<const qsizetype> ends, double width,
    QPointF shift, QPainterPath& outline, const QRectF& flatBox, RoundJoinScratch& scratch)
{
    if (ends.empty())
        return {};
    Elements& elements = scratch.elements;
    elements.clear();
    elements.reserve(outlineRoom(ends.back()) + 10 * ends.size());
    qsizetype start = 0;
    for (const qsizetype end : ends) {
        const qsizetype count = end - start;
        // A subpath back at its start the stroker may join there: Qt's own stroke tells.
        if (count < 2 || fuzzyEqual(points[start], points[end - 1])
            || !appendStrokeElements(points + start, count, SubpathEnd::Open, width, shift, elements))
            return {};
        start = end;
    }
    std::vector<QPointF>& polygon = scratch.polygon;
    if (flattenedCorners(elements, flatBox, scratch) && polygon.size() > 5 && polygon.size() < 0xffff)
        return { nullptr, polygon };
    return { pathOf(elements, ends.back(), std::span(&outline, 1)), {} };
}

} // namespace vk
