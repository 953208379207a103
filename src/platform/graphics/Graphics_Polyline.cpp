// The stroke of a polyline: the path through its points as DrawPath strokes it, handed to the
// painter as a line or a polygon where the raster engine draws that the same to the pixel; and
// its fill, as a polygon without a pen on the raster engine, else through a path the context
// keeps and fills again with the next points.
//
// What makes the two alike, and where they part (Qt 6's raster engine):
// - A path of one move and one line is a "lines" path, which the engine strokes as drawLine
//   does; one of more segments is stroked as drawPolyline strokes them, unless it ends where it
//   starts: such a path is joined at its start as a closed one is, and drawPolygon draws that
//   (drawPolyline puts caps there instead). A pen no wider than a pixel, anti-aliased on a
//   surface that only moves it, is drawn a pixel at a time along each segment instead, and that
//   joins a path at its start only where it ends exactly there: drawPolyline draws one that comes
//   back only nearly.
// - A path leaves out a point that repeats the one before (within Qt's fuzzy comparison) and
//   every point out of its range: a polyline holding one goes through the path.
// - drawPolygon draws four corners that form an upright rectangle as the rectangle from the
//   first to the third corner, its far sides counted from its near ones: only where that sum
//   gives the corners back to the last bit.
// - A path is cut down to what can show on the surface (DrawPath): a polyline with a point
//   beyond the stroke's reach goes through the path.
// - A polyline of five corners or more stroked with round joins (and butt caps where it is open) wider
//   than a pixel (up to two), anti-aliased on a surface that only moves it, is filled from the
//   outline of RoundJoinStroke.h: the same pixels as the painter's stroke, without the angles
//   the stroker takes at each join; the outline of an open one mostly goes to the fill as the
//   polygon the fill would make of it, without the path. A dashed one with butt caps that lies
//   on an image is laid out in dashes as Qt lays them (DashWalk.h), and their outlines are
//   filled at once, as Qt fills them.
// - Qt's dash stroker leaves the segments that lie beyond the surface out of its walk, with
//   arithmetic that moves the dashes after them: a dashed polyline (of a pen wider than a pixel)
//   that leaves the image is laid out in dashes along its whole length instead, as Qt lays them
//   where it cuts nothing, and the dashes that can show are stroked with the solid pen, so that
//   each part of it looks the same in every view (DashWalk.h). A pen of a pixel, anti-aliased,
//   is drawn a pixel at a time, its dashes counted along the part of each segment within the
//   image: one that leaves the image is drawn in runs of the segments drawn whole, each started
//   in the pattern where the count along the whole outline puts it.
// Other surfaces (PDF, printers) always take the path, so that what they write stays the same.

#include "platform/graphics/Graphics.h"

#include "platform/graphics/DashWalk.h"
#include "platform/graphics/FuzzyPoints.h"
#include "platform/graphics/GraphicsPath.h"
#include "platform/graphics/RoundJoinStroke.h"

#include <QImage>
#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace vk {

namespace {

// The path a caller makes of the points: a move to the first, a line to each other one.
GraphicsPath pathThrough(const QPointF* points, qsizetype count)
{
    GraphicsPath path;
    path.MoveToPoint(points[0].x(), points[0].y());
    for (qsizetype i = 1; i < count; ++i)
        path.AddLineToPoint(points[i].x(), points[i].y());
    return path;
}

// Whether a path takes the coordinate (finite and below Qt's limit of 1e128: neither a NaN nor an
// infinity is below it).
bool inPathRange(const QPointF& p)
{
    return std::abs(p.x()) < 1e128 && std::abs(p.y()) < 1e128;
}

// Whether the rectangle drawPolygon would make of four or five corners gives them back exactly.
bool rectangleSumsExact(const QPointF* corners, qsizetype count)
{
    if (count != 4 && count != 5)
        return true;
    const QPointF& a = corners[0];
    const QPointF& c = corners[2];
    return a.x() + (c.x() - a.x()) == c.x() && a.y() + (c.y() - a.y()) == c.y();
}

// Whether the box holds every point as QRectF::contains tells of each (its edges included; a box
// without width or height holds none), its sides worked out once.
bool holdsAll(const QRectF& box, const QPointF* points, qsizetype count)
{
    double left = box.x();
    double right = left;
    (box.width() < 0 ? left : right) += box.width();
    double top = box.y();
    double bottom = top;
    (box.height() < 0 ? top : bottom) += box.height();
    if (left == right || top == bottom)
        return count == 0;
    for (qsizetype i = 0; i < count; ++i) {
        const QPointF& p = points[i];
        if (p.x() < left || p.x() > right || p.y() < top || p.y() > bottom)
            return false;
    }
    return true;
}

// What a path would make of the points: whether it takes them all (none out of its range), and
// whether it leaves one out as a repeat of the one before; one pass, which stops at the first
// point out of range.
struct PathTake {
    bool inRange = true;
    bool repeats = false;
};
PathTake pathTake(const QPointF* points, qsizetype count)
{
    PathTake take;
    if (count == 0)
        return take;
    if (!inPathRange(points[0]))
        return { false, false };
    for (qsizetype i = 1; i < count; ++i) {
        if (!inPathRange(points[i]))
            return { false, take.repeats };
        take.repeats = take.repeats || fuzzyEqual(points[i], points[i - 1]);
    }
    return take;
}

bool exactlyEqual(const QPointF& a, const QPointF& b)
{
    return a.x() == b.x() && a.y() == b.y();
}

// A segment as the raster engine's stroker of pens of a pixel cuts it to the image and a pixel
// about it, with its sums: the ends it draws between, and which of them it moved.
struct PixelPenCut {
    QPointF from, to;
    bool fromMoved = false;
    bool toMoved = false;
    bool gone = false; // wholly beyond the image
};
// Moves the end (u1, v1) of the segment to (u2, v2) onto `at` along its axis u, with the
// stroker's sums.
void cutEnd(double& u1, double& v1, double u2, double v2, double at)
{
    v1 += (v2 - v1) / (u2 - u1) * (at - u1);
    u1 = at;
}

// The cut along one axis, between `low` and `high`: false where the segment lies wholly beyond.
bool cutAlong(double& u1, double& v1, double& u2, double& v2, double low, double high, PixelPenCut& cut)
{
    if (u1 < low || u1 > high) {
        if (u1 < low ? u2 <= low : u2 >= high)
            return false;
        cutEnd(u1, v1, u2, v2, u1 < low ? low : high);
        cut.fromMoved = true;
    }
    if (u2 < low || u2 > high) {
        cutEnd(u2, v2, u1, v1, u2 < low ? low : high);
        cut.toMoved = true;
    }
    return true;
}

PixelPenCut pixelPenCut(QPointF from, QPointF to, double xmin, double xmax, double ymin, double ymax)
{
    double x1 = from.x();
    double y1 = from.y();
    double x2 = to.x();
    double y2 = to.y();
    PixelPenCut cut;
    cut.gone = !cutAlong(x1, y1, x2, y2, xmin, xmax, cut) || !cutAlong(y1, x1, y2, x2, ymin, ymax, cut);
    cut.from = QPointF(x1, y1);
    cut.to = QPointF(x2, y2);
    return cut;
}

// Whether the path is made of straight segments only, one of its points beyond `shown`: the
// paths whose dashes are laid along them where Qt's would move.
bool straightAndLeaving(const QPainterPath& path, const QRectF& shown)
{
    bool leaving = false;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element& e = path.elementAt(i);
        if (e.isCurveTo())
            return false;
        const QPointF point = e;
        leaving = leaving || !holdsAll(shown, &point, 1);
    }
    return leaving;
}

// Hands `each` the points of each subpath of the path of straight segments that has two points
// or more, in `points`, until it answers false; false then.
template <class Each> bool eachSubpath(const QPainterPath& path, std::vector<QPointF>& points, Each each)
{
    const int elements = path.elementCount();
    for (int from = 0; from < elements;) {
        points.clear();
        int i = from;
        do
            points.push_back(path.elementAt(i));
        while (++i < elements && !path.elementAt(i).isMoveTo());
        from = i;
        if (points.size() > 1 && !each())
            return false;
    }
    return true;
}

// The stroker counts a pen of a pixel's dashes in 64ths of a pixel along the segment's longer
// axis, from its ends in those units: cut down to whole 64ths, as the stroker does where they
// are not below zero, and down to the 64th below elsewhere, so that the count along a segment
// is the same wherever the view puts it.
double sixtyFourths(double v)
{
    return std::floor(v * 64.);
}

// Ends of a count, in whole 64ths, that the integers hold with their difference: within 2^62
// 64ths of the origin, some 7e16 pixels.
bool countable(double a, double b)
{
    constexpr double limit = 0x1p62;
    return std::abs(a) < limit && std::abs(b) < limit;
}

// The count from one end to the other in whole 64ths, within the pattern's round of `round`:
// exact where the ends are countable, as the stroker's own; beyond, where a double no longer
// tells one 64th from the next, the remainder of their distance as the doubles hold it, so that
// a point billions of billions of pixels away gives some place in the pattern and never a count
// beyond the integers' range (0 for a distance that is infinite or undefined).
int64_t gapInRound(double a, double b, int64_t round)
{
    if (countable(a, b))
        return std::abs(static_cast<int64_t>(a) - static_cast<int64_t>(b)) % round;
    const double gap = std::fmod(std::abs(a - b), static_cast<double>(round));
    return std::isfinite(gap) ? static_cast<int64_t>(gap) : 0;
}

// The count along a segment, along its longer axis, within the round.
int64_t countAlong(QPointF from, QPointF to, int64_t round)
{
    const double fx = sixtyFourths(from.x());
    const double tx = sixtyFourths(to.x());
    const double fy = sixtyFourths(from.y());
    const double ty = sixtyFourths(to.y());
    const auto whole = [](double v) { return static_cast<int64_t>(v); };
    const bool alongX = countable(fx, tx) && countable(fy, ty)
        ? !(std::abs(whole(tx) - whole(fx)) < std::abs(whole(ty) - whole(fy)))
        : !(std::abs(tx - fx) < std::abs(ty - fy));
    return alongX ? gapInRound(tx, fx, round) : gapInRound(ty, fy, round);
}

// Fewer corners than the smallest arcs of a drawing flatten into (a triangle, a rectangle) keep
// the painter's stroke.
constexpr qsizetype MinRoundJoinCorners = 5;

// The lines from which the painter's lines are shared out among threads by columns
// (ImagePieces.h), and how far beyond a line's ends its pixels may lie, in device pixels: half a
// pen of a pixel, its fringe, and the room the engine cuts a line at beyond the clip.
constexpr qsizetype MinPieceLines = 4096;
constexpr double PieceLineReach = 3;
// The size of the pieces of a stroke: the engine cuts a line of a pen wider than a pixel at a
// piece's edge with its own rounding, so the pieces of a picture must be the same on every
// machine, whatever its threads.
constexpr int StrokePiecePixels = 256;

} // namespace

Graphics::PlainPolyline Graphics::plainPolyline(const QPointF* points, qsizetype count, bool closed) const
{
    if (!mRasterEngine || count < 2)
        return {};
    if (const PathTake take = pathTake(points, count); !take.inRange || take.repeats)
        return {};
    const QPointF& first = points[0];
    const QPointF& last = points[count - 1];
    PlainPolyline plain;
    if (exactlyEqual(first, last)) {
        plain = { count - 1, true };
    } else if (fuzzyEqual(first, last)) { // a path would close it onto its start, or not: leave it to it
        return { closed || count < 3 ? 0 : count, false, !closed && count >= 3 };
    } else {
        plain = { count, closed };
    }
    if (plain.closed && !rectangleSumsExact(points, plain.corners))
        return {};
    return plain;
}

void Graphics::DrawPolyline(const QPointF* points, qsizetype count, bool closed)
{
    const PlainPolyline plain = plainPolyline(points, count, closed);
    if (plain.corners == 0) {
        if (count > 0)
            DrawPath(pathThrough(points, count), closed);
        return;
    }
    prepareStroke();
    GridHold hold;
    for (qsizetype i = 1; i < count && !hold.full(); ++i)
        hold.see(points[i - 1], points[i]);
    const QPointF offset = gridOffset(hold);
    if (const QRectF reach = strokeReach(offset); !reach.isNull() && !holdsAll(reach, points, count)) {
        DrawPath(pathThrough(points, count), closed);
        return;
    }
    if (!offset.isNull())
        mPainter->setWorldTransform(QTransform::fromTranslate(offset.x(), offset.y()) * mState.transform);
    // A subpath back at its start is stroked as the path strokes it: closed onto its first point
    // by drawPolygon, or through its last one when it comes back only nearly; an open one takes
    // caps at both ends, as drawPolyline puts them.
    const SubpathEnd end = plain.closed ? SubpathEnd::ClosedOntoStart
        : plain.nearlyClosed            ? SubpathEnd::AsGiven
                                        : SubpathEnd::Open;
    const bool laid = (!plain.nearlyClosed && strokeLaidDashes(points, plain.corners, plain.closed))
        || strokeThinDashes(points, plain.corners, plain.closed);
    // A long outline of a wide pen goes in runs of segments (Graphics_LongOutlines.cpp).
    const bool inRuns = !laid && !plain.nearlyClosed && strokesInRuns(points, plain.corners, plain.closed)
        && strokeRuns(points, plain.corners, plain.closed);
    const bool roundJoined
        = !laid && !inRuns && plain.corners > 2 && strokeRoundJoins(points, plain.corners, end);
    if (laid || inRuns || roundJoined) {
        // filled from the outline
    } else if (plain.nearlyClosed && !strokesPixelWide()) {
        DrawPath(pathThrough(points, count), closed);
    } else if (plain.closed) {
        mPainter->drawPolygon(points, static_cast<int>(plain.corners));
    } else if (plain.corners == 2) {
        mPainter->drawLine(points[0], points[1]);
    } else {
        mPainter->drawPolyline(points, static_cast<int>(plain.corners));
    }
    if (!offset.isNull())
        mPainter->setWorldTransform(mState.transform);
}

bool Graphics::strokeRoundJoins(const QPointF* points, qsizetype count, SubpathEnd end)
{
    // The outline saves the angles of the joins of flattened curves, which turn a little or, on
    // small arcs, by up to half a radian. A few sharp corners, often along the axes, mostly take
    // Qt's own arcs, for nothing.
    if (count < MinRoundJoinCorners)
        return false;
    // The pens the raster engine strokes through its stroker and fills anti-aliased: solid,
    // round joins, wider than a device pixel, on a surface that only moves them. Beyond two
    // pixels most joins of a flattened ellipse need Qt's own arc, and the outline costs more
    // than the stroker.
    // A dashed pen's dashes are as many open subpaths, each with its caps.
    const bool dashed = mPen.style() == Qt::CustomDashLine;
    if ((mPen.style() != Qt::SolidLine && !dashed) || mPen.joinStyle() != Qt::RoundJoin
        || ((dashed || end != SubpathEnd::ClosedOntoStart) && mPen.capStyle() != Qt::FlatCap)
        || mPen.isCosmetic() || !(mPen.widthF() > 1 && mPen.widthF() <= 2)
        || !mPainter->testRenderHint(QPainter::Antialiasing))
        return false;
    const QTransform device = mPainter->combinedTransform();
    if (device.type() > QTransform::TxTranslate)
        return false;
    const QPointF shift(device.dx(), device.dy());
    if (dashed)
        return strokeRoundJoinDashes(points, count, end == SubpathEnd::ClosedOntoStart, shift);
    const QRectF flatBox = flatSurface(shift);
    return fillRoundJoins(RoundJoinOutline(points, count, end, mPen.widthF(), shift, mRoundJoinOutlines,
                              flatBox, mRoundJoinScratch),
        shift);
}

bool Graphics::fillRoundJoins(const RoundJoinFill& fill, QPointF shift)
{
    if (fill.path) {
        if (mNoting != nullptr) {
            const QTransform& world = mPainter->worldTransform();
            mNoting->Path(*fill.path, mPen.brush(), world, notedBox(fill.path->controlPointRect(), world, 0));
        } else {
            mPainter->fillPath(*fill.path, mPen.brush());
        }
        return true;
    }
    if (fill.polygon.empty())
        return false;
    // The painter moves each corner by its translation (one map a corner, each coordinate plus
    // the move's): on a surface with no transformation of its own the corners take the same
    // sums here, drawn without it.
    const bool cornersMoved
        = !shift.isNull() && !mPainter->viewTransformEnabled() && mDevice->devicePixelRatio() == 1;
    const QTransform held = cornersMoved ? mPainter->worldTransform() : QTransform();
    if (cornersMoved) {
        for (QPointF& corner : mRoundJoinScratch.polygon)
            corner += shift;
        if (mNoting == nullptr)
            mPainter->setWorldTransform(QTransform());
    }
    if (mNoting != nullptr) {
        const QTransform world = cornersMoved ? QTransform() : mPainter->worldTransform();
        mNoting->Polygon(fill.polygon.data(), std::ssize(fill.polygon), Qt::WindingFill, mPen.brush(), world,
            notedBox(PointsBox(fill.polygon.data(), std::ssize(fill.polygon)), world, 0));
        mMode = Mode::None;
        return true;
    }
    // The polygon in the pen's colour, without the pen: the painter no longer holds the stroke.
    mPainter->setPen(Qt::NoPen);
    mPainter->setBrush(mPen.brush());
    mPainter->drawPolygon(fill.polygon.data(), static_cast<int>(fill.polygon.size()), Qt::WindingFill);
    if (cornersMoved)
        mPainter->setWorldTransform(held);
    mMode = Mode::None;
    return true;
}

QRectF Graphics::flatSurface(QPointF shift) const
{
    // The fill takes a curve that ends outside the surface (an image's pixels) for a line.
    if (mDevice->devType() != QInternal::Image)
        return {};
    const auto& image = static_cast<const QImage&>(*mDevice);
    return QRectF(1, 1, image.width() - 2.0, image.height() - 2.0).translated(-shift);
}

bool Graphics::strokeRoundJoinDashes(const QPointF* points, qsizetype count, bool closed, QPointF shift)
{
    // Qt leaves out the dashes of segments that lie wholly beyond the surface, and strokes a dash
    // that goes on past such a segment as two: a polyline that lies on the image has none.
    if (mDevice->devType() != QInternal::Image)
        return false;
    const auto& image = static_cast<const QImage&>(*mDevice);
    if (!holdsAll(QRectF(0, 0, image.width(), image.height()).translated(-shift), points, count))
        return false;
    // Beyond a thousand rounds of the pattern Qt may draw the stroke as a solid line.
    constexpr double maxRounds = 1000;
    const QList<qreal> pattern = mPen.dashPattern();
    if (!WalkDashes(points, count, closed, std::span(pattern.constData(), pattern.size()), mPen.dashOffset(),
            mPen.widthF(), maxRounds, mDashRuns))
        return false;
    return fillRoundJoins(RoundJoinOutlines(mDashRuns.points.data(), mDashRuns.ends, mPen.widthF(), shift,
                              mDashOutline, flatSurface(shift), mRoundJoinScratch),
        shift);
}

std::optional<Graphics::DashedImage> Graphics::dashedImage() const
{
    if (!mRasterEngine || mDevice->devType() != QInternal::Image || mPen.style() != Qt::CustomDashLine)
        return std::nullopt;
    const QTransform device = mPainter->deviceTransform();
    if (device.type() > QTransform::TxScale || device.m11() == 0 || device.m22() == 0)
        return std::nullopt;
    const auto& image = static_cast<const QImage&>(*mDevice);
    return DashedImage { device.inverted().mapRect(QRectF(0, 0, image.width(), image.height())),
        std::max(std::abs(device.m11()), std::abs(device.m22())) };
}

std::optional<QRectF> Graphics::dashedSurface() const
{
    const std::optional<DashedImage> on = mPen.isCosmetic() ? std::nullopt : dashedImage();
    if (!on)
        return std::nullopt;
    // A pen of a pixel or less is drawn a pixel at a time, with dashes counted its own way.
    if (!(mPen.widthF() * on->scale > 1))
        return std::nullopt;
    // A pattern shorter than a pixel, which Qt may draw as a translucent solid line, is left to it.
    double round = 0;
    for (const qreal length : mPen.dashPattern())
        round += std::max(length, 0.0);
    if (!(round * mPen.widthF() * on->scale >= 1))
        return std::nullopt;
    return on->shown;
}

bool Graphics::strokeLaidDashes(const QPointF* points, qsizetype count, bool closed)
{
    // A lone segment with flat or square caps is dashed by the raster engine as a line, which
    // cuts nothing.
    if (count == 2 && !closed && mPen.capStyle() != Qt::RoundCap)
        return false;
    const std::optional<QRectF> shown = dashedSurface();
    if (!shown || holdsAll(*shown, points, count))
        return false;
    mLaidDashes.clear();
    if (!layDashes(points, count, closed, *shown))
        return false;
    fillLaidDashes();
    return true;
}

std::optional<QRectF> Graphics::thinDashedSurface() const
{
    // The pens the stroker of a pixel draws (no wider than a pixel on a surface that does not turn
    // them), anti-aliased.
    const std::optional<DashedImage> on
        = mPainter->testRenderHint(QPainter::Antialiasing) ? dashedImage() : std::nullopt;
    if (!on || (mPen.isCosmetic() ? mPen.widthF() > 1 : !(mPen.widthF() * on->scale <= 1)))
        return std::nullopt;
    return on->shown;
}

bool Graphics::strokeThinDashes(const QPointF* points, qsizetype count, bool closed)
{
    const std::optional<QRectF> shown = thinDashedSurface();
    return shown && strokeThinDashes(points, count, closed, *shown);
}

bool Graphics::strokeThinDashes(const QPointF* points, qsizetype count, bool closed, const QRectF& shown)
{
    // Caps other than butt ones lengthen the count where a run starts: an outline with ends and
    // such caps is left to the painter.
    const bool ends = !closed && count > 1 && !exactlyEqual(points[0], points[count - 1]);
    if (count < 2 || (ends && mPen.capStyle() != Qt::FlatCap) || holdsAll(shown, points, count))
        return false;
    const QTransform device = mPainter->deviceTransform();
    const auto& image = static_cast<const QImage&>(*mDevice);
    const double width = image.width();
    const double height = image.height();
    int64_t round = 0;
    for (const qreal length : mPen.dashPattern())
        round += static_cast<int>(std::max(1., length * 64.));
    if (round <= 0)
        return false;
    // Where the stroker cuts its segments, and where a joint lies within its count's reach.
    const double xmax = width + 1;
    const double ymax = height + 1;
    auto counted = [&](QPointF p) { return p.x() >= 0 && p.x() <= xmax && p.y() >= 0 && p.y() <= ymax; };
    QPen runPen = mPen;
    runPen.setCapStyle(Qt::FlatCap);
    int64_t place = static_cast<int>(mPen.dashOffset() * 64);
    int64_t runPlace = 0;
    mSubpath.clear();
    auto endRun = [&] {
        if (mSubpath.size() > 1) {
            runPen.setDashOffset(static_cast<double>(runPlace) / 64);
            mPainter->setPen(runPen);
            mPainter->drawPolyline(mSubpath.data(), static_cast<int>(mSubpath.size()));
        }
        mSubpath.clear();
    };
    const qsizetype segments = closed ? count : count - 1;
    for (qsizetype s = 0; s < segments; ++s) {
        const QPointF& p1 = points[s];
        const QPointF& p2 = points[s + 1 < count ? s + 1 : 0];
        const QPointF from = device.map(p1);
        const QPointF to = device.map(p2);
        const PixelPenCut cut = pixelPenCut(from, to, -1, xmax, -1, ymax);
        if (cut.gone) {
            endRun();
        } else {
            if (cut.fromMoved || !counted(from) || mSubpath.empty()) {
                endRun();
                // The stroker starts the run's count at the end it draws from: its place in the
                // pattern is what the whole outline's count gives there.
                runPlace = place;
                if (cut.fromMoved || !counted(from)) {
                    // The stroker's own 64ths of the ends it draws between, cut towards zero.
                    const auto own = [](double v) { return static_cast<int64_t>(static_cast<int>(v * 64.)); };
                    const bool x = !(std::abs(own(cut.to.x()) - own(cut.from.x()))
                        < std::abs(own(cut.to.y()) - own(cut.from.y())));
                    runPlace += gapInRound(static_cast<double>(own(x ? cut.from.x() : cut.from.y())),
                        sixtyFourths(x ? from.x() : from.y()), round);
                }
                runPlace %= round;
                mSubpath.push_back(p1);
            }
            mSubpath.push_back(p2);
            if (cut.toMoved || !counted(to))
                endRun();
        }
        place = (place + countAlong(from, to, round)) % round;
    }
    endRun();
    mMode = Mode::None;
    return true;
}

bool Graphics::strokeThinDashes(const QPainterPath& path)
{
    const std::optional<QRectF> shown = thinDashedSurface();
    if (!shown || !straightAndLeaving(path, *shown))
        return false;
    // Each subpath counts its dashes from the start of the pattern: one that lies on the image is
    // drawn by the painter as it is.
    std::vector<QPointF> subpath; // the runs take mSubpath
    eachSubpath(path, subpath, [&] {
        if (!strokeThinDashes(subpath.data(), std::ssize(subpath), false, *shown)) {
            mPainter->setPen(mPen);
            mPainter->drawPolyline(subpath.data(), static_cast<int>(subpath.size()));
        }
        return true;
    });
    mMode = Mode::None;
    return true;
}

bool Graphics::strokeLaidDashes(const QPainterPath& path)
{
    if (path.elementCount() == 2 && mPen.capStyle() != Qt::RoundCap)
        return false;
    const std::optional<QRectF> shown = dashedSurface();
    if (!shown || !straightAndLeaving(path, *shown))
        return false;
    // Each subpath is walked from the start of the pattern, as Qt walks it.
    mLaidDashes.clear();
    if (!eachSubpath(
            path, mSubpath, [&] { return layDashes(mSubpath.data(), std::ssize(mSubpath), false, *shown); }))
        return false;
    fillLaidDashes();
    return true;
}

bool Graphics::layDashes(const QPointF* points, qsizetype count, bool closed, const QRectF& shown)
{
    // The walk's cost follows the rounds of the pattern along the outline, which the zoom does not
    // change: a drawing's outlines take few.
    constexpr double maxRounds = 100'000;
    const QList<qreal> pattern = mPen.dashPattern();
    const double width = mPen.widthF();
    if (!WalkDashes(points, count, closed, std::span(pattern.constData(), pattern.size()), mPen.dashOffset(),
            width, maxRounds, mDashRuns))
        return false;
    // How far a dash's stroke stands out of its points: a miter up to the limit, a square cap, and
    // the anti-aliased fringe.
    const double reach = width * std::max(mPen.miterLimit(), 1.0) + 2 / transformScale();
    const QRectF near = shown.adjusted(-reach, -reach, reach, reach);
    qsizetype from = 0;
    for (const qsizetype end : mDashRuns.ends) {
        const QPointF* dash = mDashRuns.points.data() + from;
        const qsizetype corners = end - from;
        from = end;
        double left = dash[0].x();
        double right = left;
        double top = dash[0].y();
        double bottom = top;
        for (qsizetype i = 1; i < corners; ++i) {
            left = std::min(left, dash[i].x());
            right = std::max(right, dash[i].x());
            top = std::min(top, dash[i].y());
            bottom = std::max(bottom, dash[i].y());
        }
        if (right < near.left() || left > near.right() || bottom < near.top() || top > near.bottom())
            continue;
        mLaidDashes.moveTo(dash[0]);
        for (qsizetype i = 1; i < corners; ++i)
            mLaidDashes.lineTo(dash[i]);
    }
    return true;
}

void Graphics::fillLaidDashes()
{
    if (mLaidDashes.isEmpty())
        return;
    // The solid pen's stroke of the dashes is the outline Qt's dash stroker fills; the stroker is
    // asked for it, since the engine would draw a path of one segment as a line.
    QPen solid = mPen;
    solid.setStyle(Qt::SolidLine);
    mPainter->fillPath(QPainterPathStroker(solid).createStroke(mLaidDashes), mPen.brush());
}

bool Graphics::strokesPixelWide() const
{
    return mPen.style() != Qt::NoPen && mPen.widthF() <= 1 && mPainter->testRenderHint(QPainter::Antialiasing)
        && mPainter->combinedTransform().type() <= QTransform::TxTranslate;
}

void Graphics::FillPolyline(const QPointF* points, qsizetype count)
{
    const PathTake take = pathTake(points, count);
    if (!take.inRange) { // a path leaves the point out: let it
        FillPath(pathThrough(points, count));
        return;
    }
    if (count == 0 || fillInBands(points, count))
        return;
    // The path a move and lines make leaves out a point equal to the one before (Qt's fuzzy
    // comparison). Without such a point it holds every corner as it is: the polygon writes its
    // elements in one step, the same move and lines, and the raster engine fills the corners
    // drawn as a polygon without a pen to the same pixels, without the path; but it would take
    // four or five corners that form an upright rectangle for the rectangle they span.
    const bool repeats = take.repeats;
    if (!repeats && mRasterEngine && count > 5) {
        prepareFill();
        mPainter->drawPolygon(points, static_cast<int>(count), Qt::OddEvenFill);
        return;
    }
    prepareCommon();
    if (mStale & StaleBrush)
        rebuildBrush();
    if (!repeats && mFillPathCorners == count) {
        // The path holds the move and the lines of as many corners: they take the new ones.
        for (qsizetype i = 0; i < count; ++i)
            mFillPath.setElementPositionAt(static_cast<int>(i), points[i].x(), points[i].y());
    } else if (!repeats) {
        mFillPath.clear();
        mFillPolygon.resize(count);
        std::copy(points, points + count, mFillPolygon.begin());
        mFillPath.addPolygon(mFillPolygon);
        mFillPathCorners = count;
    } else {
        mFillPath.clear();
        mFillPath.moveTo(points[0]);
        for (qsizetype i = 1; i < count; ++i)
            mFillPath.lineTo(points[i]);
        mFillPathCorners = 0;
    }
    mPainter->fillPath(mFillPath, mBrush);
}

void Graphics::DrawSegments(const QLineF* segments, qsizetype count)
{
    const auto asPath = [&] {
        GraphicsPath path;
        for (qsizetype i = 0; i < count; ++i) {
            path.MoveToPoint(segments[i].x1(), segments[i].y1());
            path.AddLineToPoint(segments[i].x2(), segments[i].y2());
        }
        DrawPath(path, false);
    };
    prepareStroke();
    // The painter's lines and the path's segments go to one stroker alike only for the pens it
    // draws a pixel at a time; a solid one, so that no dash runs on from segment to segment.
    if (!mRasterEngine || mPen.style() != Qt::SolidLine || !strokesPixelWide()) {
        asPath();
        return;
    }
    // The path leaves out a line to a point equal to its start (within Qt's fuzzy comparison),
    // which the painter would draw as a dot: such a segment is left out here too. A point out of
    // the path's range goes through the path.
    GridHold hold;
    qsizetype kept = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const QPointF from = segments[i].p1();
        const QPointF to = segments[i].p2();
        if (!inPathRange(from) || !inPathRange(to)) {
            asPath();
            return;
        }
        if (fuzzyEqual(from, to))
            continue;
        if (!hold.full())
            hold.see(from, to);
        ++kept;
    }
    if (kept == 0)
        return;
    const QPointF offset = gridOffset(hold);
    const QRectF reach = strokeReach(offset);
    if (reach.isNull()) {
        asPath();
        return;
    }
    // The path's stroke leaves out the segments whose box does not meet the stroke's reach and
    // draws the others whole, each on its own through the stroker that draws the painter's
    // lines: so do the lines. The segments go to the painter as they are when every one is
    // drawn, else those drawn are copied into a buffer the context keeps for the next call.
    const double left = reach.left();
    const double right = reach.right();
    const double top = reach.top();
    const double bottom = reach.bottom();
    const auto drawn = [&](const QLineF& segment) {
        return !fuzzyEqual(segment.p1(), segment.p2())
            && !(std::max(segment.x1(), segment.x2()) < left || std::min(segment.x1(), segment.x2()) > right
                || std::max(segment.y1(), segment.y2()) < top
                || std::min(segment.y1(), segment.y2()) > bottom);
    };
    const QLineF* lines = segments;
    qsizetype shown = kept;
    if (!std::all_of(segments, segments + count, drawn)) {
        mSegments.clear();
        std::copy_if(segments, segments + count, std::back_inserter(mSegments), drawn);
        lines = mSegments.data();
        shown = static_cast<qsizetype>(mSegments.size());
        if (shown == 0)
            return;
    }
    if (!offset.isNull())
        mPainter->setWorldTransform(QTransform::fromTranslate(offset.x(), offset.y()) * mState.transform);
    drawLinesInPieces(lines, shown);
    if (!offset.isNull())
        mPainter->setWorldTransform(mState.transform);
}

ImagePieces Graphics::strokePieces(qsizetype items, bool pixelPen) const
{
    const QRectF shown = shownOnDevice();
    ImagePieces pieces = imagePieces(ImagePieces::Cut::Columns, static_cast<int>(std::floor(shown.left())),
        static_cast<int>(std::ceil(shown.right())), pixelPen, items, MinPieceLines, StrokePiecePixels);
    // A pen of a pixel under no clip keeps its road on pieces of rows, which need none.
    if (pieces.Count() == 0 && pixelPen)
        pieces = imagePieces(ImagePieces::Cut::Rows, static_cast<int>(std::floor(shown.top())),
            static_cast<int>(std::ceil(shown.bottom())), false, items, MinPieceLines, StrokePiecePixels);
    return pieces;
}

void Graphics::drawPathInPieces(const QPainterPath& path)
{
    const int elements = path.elementCount();
    const QTransform device = mPainter->deviceTransform();
    const double scale = mPen.isCosmetic() ? 1.0 : std::sqrt(std::abs(device.determinant()));
    const auto straight = [&] {
        for (int i = 0; i < elements; ++i)
            if (path.elementAt(i).isCurveTo())
                return false;
        return true;
    };
    const ImagePieces pieces = mPen.style() == Qt::SolidLine && elements >= MinPieceLines && straight()
        ? strokePieces(elements, !(mPen.widthF() * scale > 1))
        : ImagePieces();
    if (pieces.Count() == 0) {
        mPainter->drawPath(path);
        return;
    }
    // Each piece takes the subpaths whose stroke may reach it, in their order: the stroke of each
    // subpath is an outline of its own, which leaves no mark beyond its reach.
    const bool mitred = mPen.joinStyle() == Qt::MiterJoin || mPen.joinStyle() == Qt::SvgMiterJoin;
    const double reach = std::max(1.0, mPen.widthF() * scale) * (mitred ? MiterLimit : 1.0) + PieceLineReach;
    const bool rows = pieces.Rows();
    sharePieces(pieces, [&](const auto& take) {
        for (int from = 0; from < elements;) {
            int to = from;
            double least = INFINITY;
            double most = -INFINITY;
            do {
                const QPainterPath::Element& e = path.elementAt(to);
                const double at = rows ? device.m12() * e.x + device.m22() * e.y + device.dy()
                                       : device.m11() * e.x + device.m21() * e.y + device.dx();
                least = std::min(least, at);
                most = std::max(most, at);
                ++to;
            } while (to < elements && !path.elementAt(to).isMoveTo());
            take(from, least - reach, most + reach);
            from = to;
        }
    });
    pieces.Draw([&](QPainter& painter, int k) {
        QPainterPath piece;
        for (const int from : mPieceItems[static_cast<size_t>(k)]) {
            piece.moveTo(path.elementAt(from));
            for (int i = from + 1; i < elements && !path.elementAt(i).isMoveTo(); ++i)
                piece.lineTo(path.elementAt(i));
        }
        if (!piece.isEmpty())
            painter.drawPath(piece);
    });
}

template <class Walk> void Graphics::sharePieces(const ImagePieces& pieces, Walk walk)
{
    mPieceItems.resize(static_cast<size_t>(pieces.Count()));
    for (auto& items : mPieceItems)
        items.clear();
    walk([&](int item, double from, double to) {
        const int last = pieces.PieceOf(to);
        for (int k = pieces.PieceOf(from); k <= last; ++k)
            mPieceItems[static_cast<size_t>(k)].push_back(item);
    });
}

void Graphics::drawLinesInPieces(const QLineF* lines, qsizetype count)
{
    const ImagePieces pieces = strokePieces(count, true);
    if (pieces.Count() == 0) {
        mPainter->drawLines(lines, static_cast<int>(count));
        return;
    }
    // Each piece takes the lines whose stroke may reach it, in their order, and draws them a batch
    // at a time: the engine draws a pen of a pixel line by line, so batches draw what one call does.
    const QTransform device = mPainter->deviceTransform();
    const bool rows = pieces.Rows();
    const auto at = [&](QPointF p) {
        return rows ? device.m12() * p.x() + device.m22() * p.y() + device.dy()
                    : device.m11() * p.x() + device.m21() * p.y() + device.dx();
    };
    sharePieces(pieces, [&](const auto& take) {
        for (qsizetype i = 0; i < count; ++i) {
            const double a = at(lines[i].p1());
            const double b = at(lines[i].p2());
            take(static_cast<int>(i), std::min(a, b) - PieceLineReach, std::max(a, b) + PieceLineReach);
        }
    });
    pieces.Draw([&](QPainter& painter, int k) {
        std::array<QLineF, 1024> batch;
        size_t held = 0;
        for (const int i : mPieceItems[static_cast<size_t>(k)]) {
            batch[held++] = lines[i];
            if (held == batch.size()) {
                painter.drawLines(batch.data(), static_cast<int>(held));
                held = 0;
            }
        }
        if (held > 0)
            painter.drawLines(batch.data(), static_cast<int>(held));
    });
}

} // namespace vk
