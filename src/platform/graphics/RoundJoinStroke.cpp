// The round-join outline of a polyline: the steps of Qt's stroker for a subpath of straight
// segments, with the angles it needs only where they change what the fill receives.

#include "platform/graphics/RoundJoinStroke.h"

#include <QLineF>
#include <QRectF>

#include <cmath>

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

// Whether a coordinate, moved onto the surface, lies farther than `margin` from every place
// where its 26.6 fixed-point value could change: halves of a 64th cover rounding and
// truncation alike.
bool placedSafely(double c, double shift, double margin)
{
    const double v = (c + shift) * 128;
    const double f = v - std::floor(v);
    return f > margin * 128 && f < 1 - margin * 128;
}

// Whether two coordinates take the same 26.6 place on the surface, rounded or truncated.
bool samePlace(double a, double b, double shift)
{
    return std::floor((a + shift) * 128) == std::floor((b + shift) * 128);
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

class Stroker {
public:
    Stroker(double width, QPointF shift, QPainterPath& outline)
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
            QLineF line(previous, point);
            if (line.p1() == line.p2())
                continue;
            QLineF normal = line.normalVector();
            normal.setLength(mHalf);
            line.translate(normal.dx(), normal.dy());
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

private:
    // ---- What the stroker emits, as its path receives it

    void moveTo(double x, double y)
    {
        remember(x, y);
        mOutline.moveTo(x, y);
        mLast = { x, y };
    }

    // A path leaves out a point that repeats the one before within its fuzzy comparison, where
    // the stroker's own outline keeps it: alike only where both take the same place.
    void lineTo(double x, double y)
    {
        remember(x, y);
        if (QPointF(x, y) == mLast) {
            mSafe = mSafe && samePlace(x, mLast.x(), mShift.x()) && samePlace(y, mLast.y(), mShift.y());
            return;
        }
        mOutline.lineTo(x, y);
        mLast = { x, y };
    }

    void cubicTo(const QPointF& c1, const QPointF& c2, const QPointF& end)
    {
        const auto same = [](const QPointF& a, const QPointF& b) { return a.x() == b.x() && a.y() == b.y(); };
        if (same(c2, end)) {
            if (!same(c1, end))
                mBack2 = c1;
            else
                mBack2 = mBack1;
        } else {
            mBack2 = c2;
        }
        mBack1 = end;
        if (mLast == c1 && c1 == c2 && c2 == end)
            mSafe = false; // a path leaves such a curve out
        mOutline.cubicTo(c1, c2, end);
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
        const QLineF across(previous.p2(), next.p1());
        int back = turnsBack(across, previous);
        if (back < 0)
            back = across.angleTo(previous) > qreal(90.01) ? 1 : 0;
        const bool longer = next.length() > mHalf;
        bool inner = back == 1 && longer;
        if (!inner && longer) {
            QPointF crossing;
            inner = previous.intersects(next, &crossing) == QLineF::BoundedIntersection;
        }
        if (inner) {
            lineTo(corner.x(), corner.y());
            lineTo(next.x1(), next.y1());
            return;
        }
        if (!flatArc(corner, previous, next))
            qtArc(corner, previous, next);
        lineTo(next.x1(), next.y1());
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
        const double lp = std::sqrt(px * px + py * py);
        const double lq = std::sqrt(qx * qx + qy * qy);
        const double size = lp * lq;
        const double cross = py * qx - px * qy; // > 0: the next line turns counter-clockwise
        const double dot = px * qx + py * qy;
        if (!(dot > 0) || std::abs(cross) < 1e-9 * size || std::abs(cross) > 0.17 * size)
            return false;
        // The piece's control points lie within 0.0017 + 0.053 degrees of sweep radii of its
        // start: well within the flatness the fill asks (a quarter of a pixel).
        const double sweepDegrees = 1.01 * std::abs(cross) / size * 57.2957795;
        if (mHalf * (0.0017 + 0.053 * sweepDegrees) >= 0.2)
            return false;
        double ex = next.x1();
        double ey = next.y1();
        if (cross > 0) {
            // The direction of angle 2 a1 - a2 (y up), turned a quarter on: p^2 conj(q) by i.
            const double ux = px / lp;
            const double uy = -py / lp;
            const double vx = qx / lq;
            const double vy = -qy / lq;
            const double sx = ux * ux - uy * uy;
            const double sy = 2 * ux * uy;
            const double rx = sx * vx + sy * vy;
            const double ry = sy * vx - sx * vy;
            if (!inQuarterOf(rx, -ry, px, py))
                return false;
            ex = corner.x() - mHalf * ry;
            ey = corner.y() - mHalf * rx;
        }
        const double margin = mHalf * ArcEndError + CentreError;
        if (!placedSafely(ex, mShift.x(), margin) || !placedSafely(ey, mShift.y(), margin)) {
            const double from = angleOf(previous);
            const double to = angleAfter(next);
            QPointF end;
            qt_find_ellipse_coords(arcBox(corner), from + 90, -qAbs(to - from), nullptr, &end);
            ex = end.x();
            ey = end.y();
        }
        lineTo(ex, ey);
        return true;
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
        if (mAngled && line.p1().x() == mAngledLine.p1().x() && line.p1().y() == mAngledLine.p1().y()
            && line.p2().x() == mAngledLine.p2().x() && line.p2().y() == mAngledLine.p2().y())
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
    QPainterPath& mOutline;
    QPointF mBack1;
    QPointF mBack2;
    QPointF mLast;
    bool mSafe = true;
    QLineF mAngledLine;
    double mAngle = 0;
    bool mAngled = false;
    QPainterPath mArc;
};

} // namespace

bool RoundJoinOutline(const QPointF* points, qsizetype count, SubpathEnd end, double width, QPointF shift,
    QPainterPath& outline)
{
    if (count < 2 || !(width > 0))
        return false;
    const qsizetype total = end == SubpathEnd::ClosedOntoStart ? count + 1 : count;
    const auto forward = [&](qsizetype i) { return i < count ? points[i] : points[0]; };
    const auto backward = [&](qsizetype i) { return forward(total - 1 - i); };
    const bool open = end == SubpathEnd::Open;
    outline.clear();
    outline.setFillRule(Qt::WindingFill);
    Stroker stroker(width, shift, outline);
    QLineF forwardStart;
    QLineF backwardStart;
    const bool closed = stroker.side(forward, total, false, open, forwardStart);
    if (!stroker.side(backward, total, !closed, open, backwardStart) && !forwardStart.isNull())
        stroker.cap(points[0], forwardStart);
    return stroker.safe();
}

} // namespace vk
