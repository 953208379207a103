// Long outlines, stroked in runs of segments and filled in bands of pixels.
//
// The raster engine fills an outline by the cells of each row of pixels, and its cost grows with
// the sides that cross a row times the cells the row already holds: an outline of thousands of
// segments packed side by side (a zig-zag of fine teeth, a dense contour) took seconds to a
// minute for one picture, stroked or filled. Only such outlines, whose sides cross each row 64
// times over on average, are drawn so: any other goes to the painter whole, as before.
//
// Stroked in runs of 16 segments, each run's outline holds only the cells its own width
// covers, and the picture costs what its segments do. The runs draw the same shape: each run
// starts one segment back, on the segment that ends where it begins, so that every join stands
// whole in one run, and the runs end flat, within the segment the next one draws again (a closed
// outline's last run goes on to the start's join). The pen's own caps are drawn at the outline's
// two ends only, each by a short piece of the end segment. Only an opaque pen over what lies
// under it is stroked so: the pixels two runs share are then fully covered wherever either covers
// them whole, and only their anti-aliased fringe may take a shade more of the pen's colour.
//
// On a picture for the screen, the columns where the segments crowd are drawn first by the
// spans the stroke covers in them (StrokeColumns.h), and only the segments that reach other
// columns go in runs: a zoom into such an outline costs what its segments and the pixels do,
// whatever the pen's width.
//
// On a picture for the screen, each run is also stroked only within the surface (within the
// clip) grown by half the pen and some room: the engine walks each side of an outline over all
// its rows again for each band of rows it fills, and a segment thousands of pixels taller than
// the picture (deep in a zoom) cost it more than all the rest. Where a run goes out and comes
// back, it goes the shorter way along the edge of that room in place of what lies beyond, so that
// its joins within stand whole in the one outline as before; only a cut end, put on the engine's
// grid, may tilt a long side by a hair, which shades a pixel of its fringe by a few steps of 255.
//
// A polygon whose sides cross each row many times over is filled in upright bands four pixels
// wide, on whole pixels: each band fills the polygon cut to it, which covers each of the
// band's pixels as the whole polygon does, so that the bands add up to the same picture. Each
// band takes only the sides that may reach it, found once for all the bands.
//
// A polygon stroked over its fill with an opaque pen of round joins (StrokeWillCover tells the
// fill so) has rows of pixels in many columns that the stroke will cover whole: on a picture
// for the screen each band leaves out the rows its columns all share, cut on whole rows as the
// bands are cut on whole columns, and the stroke then paints those pixels as it would over the
// fill.

#include "platform/graphics/Graphics.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QScopeGuard>
#include <QTransform>

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace vk {

namespace {

// The segments a run strokes, the one it shares with the run before aside.
constexpr qsizetype RunSegments = 16;

// The width of a band of a polygon's fill, in device pixels; the crossings of each row, on
// average, from which a polygon is filled in bands; and the corners below which it never is.
constexpr int BandPixels = 4;
constexpr double BandCrossings = 64;
constexpr qsizetype MinBandCorners = 1024;
// The bands of a fill and the pixels of a stroke's spans from which they are shared out among
// threads by columns (ImagePieces.h).
constexpr qsizetype MinPieceBands = 64;
constexpr qsizetype MinPieceSpanPixels = 65536;
// The pixels that the noted draws of a stroke in runs cover each, on average, from which they are
// drawn in pieces of rows (a long outline's few exact segments may each be thousands of pixels
// long); and the rows of a piece, the same on every machine (the engine may cut a wide line at a
// piece's edge with a rounding of its own).
constexpr double MinPieceDrawPixels = 65536;
constexpr int RunPieceRows = 128;

// How many times, on average, the sides of the outline through the points (back to the first
// where `closed`) cross a row of the device's pixels: the rows they cross in all over the rows
// the outline spans.
double crossingsPerRow(const QPointF* points, qsizetype count, bool closed, const QTransform& device)
{
    const auto row = [&](const QPointF& p) { return device.m12() * p.x() + device.m22() * p.y(); };
    double top = INFINITY;
    double bottom = -INFINITY;
    double rows = 0;
    double last = row(points[closed ? count - 1 : 0]);
    for (qsizetype i = 0; i < count; ++i) {
        const double y = row(points[i]);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        rows += std::abs(y - last);
        last = y;
    }
    const double crossings = rows / std::max(bottom - top, 1.0);
    return std::isfinite(crossings) ? crossings : 0;
}

double lengthOf(QPointF v)
{
    return std::hypot(v.x(), v.y());
}

// How far beyond the pen's reach, in device pixels, a run is cut where it leaves what shows.
constexpr double CutRoom = 64;

// Where a point on the edge of the area lies along its edge, clockwise from its top left corner.
double AroundEdge(QPointF p, const QRectF& area)
{
    const double w = area.width();
    const double h = area.height();
    const double distances[] = { std::abs(p.y() - area.top()), std::abs(p.x() - area.right()),
        std::abs(p.y() - area.bottom()), std::abs(p.x() - area.left()) };
    switch (std::min_element(std::begin(distances), std::end(distances)) - std::begin(distances)) {
    case 0:
        return std::clamp(p.x() - area.left(), 0.0, w);
    case 1:
        return w + std::clamp(p.y() - area.top(), 0.0, h);
    case 2:
        return w + h + std::clamp(area.right() - p.x(), 0.0, w);
    default:
        return 2 * w + h + std::clamp(area.bottom() - p.y(), 0.0, h);
    }
}

// The part of the segment from p to q within the area, as the fractions of its length where it
// starts and ends; none where it misses the area.
std::optional<std::pair<double, double>> WithinOf(QPointF p, QPointF q, const QRectF& area)
{
    double from = 0;
    double to = 1;
    // Each edge of the area keeps the side of it where `distance` + t * `toward` >= 0.
    const auto keep = [&](double toward, double distance) {
        if (toward == 0)
            return distance >= 0;
        const double t = -distance / toward;
        if (toward > 0)
            from = std::max(from, t);
        else
            to = std::min(to, t);
        return from <= to;
    };
    const QPointF d = q - p;
    if (keep(d.x(), p.x() - area.left()) && keep(-d.x(), area.right() - p.x())
        && keep(d.y(), p.y() - area.top()) && keep(-d.y(), area.bottom() - p.y()))
        return std::pair(from, to);
    return std::nullopt;
}

} // namespace

void AlongWithin(std::span<const QPointF> points, const QRectF& area, std::vector<QPointF>& along)
{
    along.clear();
    const QPointF corners[] = { area.topLeft(), area.topRight(), area.bottomRight(), area.bottomLeft() };
    const double w = area.width();
    const double h = area.height();
    const double around = 2 * (w + h);
    const double cornerAt[] = { 0, w, w + h, 2 * w + h };
    // From the point where the polyline left the area to the one where it comes back, the
    // shorter way along its edge, through the corners between.
    const auto goAround = [&](QPointF to) {
        const double a = AroundEdge(along.back(), area);
        const double forward = std::fmod(AroundEdge(to, area) - a + around, around);
        const bool clockwise = forward <= around / 2;
        const double way = clockwise ? forward : around - forward;
        std::pair<double, int> passed[4];
        int count = 0;
        for (int k = 0; k < 4; ++k) {
            const double c = std::fmod((clockwise ? cornerAt[k] - a : a - cornerAt[k]) + around, around);
            if (c > 0 && c < way)
                passed[count++] = { c, k };
        }
        // In the order they are passed: an insertion sort of the four at most.
        for (int k = 1; k < count; ++k) {
            for (int j = k; j > 0 && passed[j] < passed[j - 1]; --j)
                std::swap(passed[j], passed[j - 1]);
        }
        for (int k = 0; k < count; ++k)
            along.push_back(corners[passed[k].second]);
    };
    bool left = false; // the last point put is where the polyline leaves the area
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const QPointF p = points[i];
        const QPointF q = points[i + 1];
        const std::optional<std::pair<double, double>> within = WithinOf(p, q, area);
        if (!within)
            continue;
        const auto [from, to] = *within;
        const QPointF in = from > 0 ? p + (q - p) * from : p;
        if (along.empty()) {
            along.push_back(in);
        } else if (left) {
            goAround(in);
            along.push_back(in);
        }
        along.push_back(to < 1 ? p + (q - p) * to : q);
        left = to < 1;
    }
}

void CutToBand(const QPointF* points, qsizetype count, std::span<const int> sides, double left, double right,
    std::vector<QPointF>& cut)
{
    cut.clear();
    const auto onEdge = [&](double x) { return x == left || x == right; };
    // A corner on an edge of the band after two on the same edge takes the place of the last.
    const auto put = [&](double x, double y) {
        const size_t n = cut.size();
        if (n >= 2 && onEdge(x) && cut[n - 1].x() == x && cut[n - 2].x() == x)
            cut[n - 1].setY(y);
        else
            cut.emplace_back(x, y);
    };
    const auto putCorner = [&](qsizetype i) { put(std::clamp(points[i].x(), left, right), points[i].y()); };
    const auto crossing = [&](const QPointF& p, const QPointF& q, double x) {
        put(x, p.y() + (q.y() - p.y()) * ((x - p.x()) / (q.x() - p.x())));
    };
    // The sides between two that may reach the band lie beyond one edge: their corners, moved
    // onto it, come down to the first and the last, which the next side puts.
    qsizetype next = 0; // the first corner not put yet
    for (const int side : sides) {
        if (side > next)
            putCorner(next);
        const QPointF& p = points[side];
        const QPointF& q = points[side + 1 < count ? side + 1 : 0];
        putCorner(side);
        // The side's crossings of the band's edges, in their order along it.
        const bool crossesLeft = (p.x() < left) != (q.x() < left) && p.x() != left && q.x() != left;
        const bool crossesRight = (p.x() > right) != (q.x() > right) && p.x() != right && q.x() != right;
        if (q.x() > p.x()) {
            if (crossesLeft)
                crossing(p, q, left);
            if (crossesRight)
                crossing(p, q, right);
        } else {
            if (crossesRight)
                crossing(p, q, right);
            if (crossesLeft)
                crossing(p, q, left);
        }
        next = side + 1;
    }
    if (next < count)
        putCorner(next);
    if (next < count - 1)
        putCorner(count - 1);
}

QRectF Graphics::shownOnDevice() const
{
    // In device pixels (an image's size is counted in them).
    const double pixels = mDevice->devType() == QInternal::Image ? 1.0 : mDevice->devicePixelRatio();
    const QRectF surface(0, 0, mDevice->width() * pixels, mDevice->height() * pixels);
    return mState.clipped ? surface.intersected(mState.deviceClip.boundingRect()) : surface;
}

void Graphics::StrokeWillCover(const QPointF* points, qsizetype count)
{
    mCover.points = nullptr;
    if (!mScreenPicture || !mRasterEngine || count < MinBandCorners || points[0].x() != points[count - 1].x()
        || points[0].y() != points[count - 1].y())
        return;
    // The pen as the stroke takes it, and the move onto the pixel grid it takes.
    prepareStroke();
    if (!penStrokesInRuns() || mPen.joinStyle() != Qt::RoundJoin
        || !mPainter->testRenderHint(QPainter::Antialiasing))
        return;
    const QTransform device = mPainter->deviceTransform();
    if (device.type() > QTransform::TxScale || device.m11() == 0
        || std::abs(device.m11()) != std::abs(device.m22()))
        return;
    GridHold hold;
    for (qsizetype i = 1; i < count && !hold.full(); ++i)
        hold.see(points[i - 1], points[i]);
    const QPointF offset = gridOffset(hold);
    const qsizetype corners = count - 1;
    mColumnPoints.resize(static_cast<size_t>(corners));
    for (qsizetype i = 0; i < corners; ++i)
        mColumnPoints[static_cast<size_t>(i)] = device.map(points[i] + offset);
    const QRectF shown = shownOnDevice();
    const int first = static_cast<int>(std::floor(shown.left()));
    if (shown.isEmpty()
        || !WholeRows(mColumnPoints.data(), corners, mPen.widthF() / 2 * std::abs(device.m11()), first,
            static_cast<int>(std::ceil(shown.right())), mColumnScratch, mCover.rows))
        return;
    mCover.points = points;
    mCover.count = count;
    mCover.device = device;
    mCover.firstColumn = first;
}

void Graphics::fillBandBeside(QPainter& painter, const std::vector<QPointF>& band, double top, double bottom,
    const QTransform& device, BandScratch& scratch) const
{
    // The band's polygon turned over its diagonal, cut to the heights above `top` and below
    // `bottom` as a band is cut to its columns, and turned back.
    double from = (top - device.dy()) / device.m22();
    double to = (bottom - device.dy()) / device.m22();
    if (from > to)
        std::swap(from, to);
    double least = INFINITY;
    double most = -INFINITY;
    scratch.turned.clear();
    for (const QPointF& p : band) {
        scratch.turned.emplace_back(p.y(), p.x());
        least = std::min(least, p.y());
        most = std::max(most, p.y());
    }
    const auto n = static_cast<int>(scratch.turned.size());
    if (std::ssize(scratch.sides) < n) {
        scratch.sides.resize(static_cast<size_t>(n));
        std::iota(scratch.sides.begin(), scratch.sides.end(), 0);
    }
    const std::span<const int> sides(scratch.sides.data(), static_cast<size_t>(n));
    for (const auto& cut : { std::pair(least - 1, from), std::pair(to, most + 1) }) {
        const double lo = cut.first;
        const double hi = cut.second;
        if (!(lo < hi))
            continue;
        CutToBand(scratch.turned.data(), n, sides, lo, hi, scratch.piece);
        if (std::all_of(scratch.piece.begin(), scratch.piece.end(),
                [&](const QPointF& p) { return p.x() == lo || p.x() == hi; }))
            continue;
        for (QPointF& p : scratch.piece)
            p = QPointF(p.y(), p.x());
        painter.drawPolygon(scratch.piece.data(), static_cast<int>(scratch.piece.size()), Qt::OddEvenFill);
    }
}

bool Graphics::fillInBands(const QPointF* points, qsizetype count)
{
    // The rows an outline's stroke will cover, noted for this fill alone.
    const StrokeCover* cover = mCover.points == points && mCover.count == count ? &mCover : nullptr;
    const auto forget = qScopeGuard([&] { mCover.points = nullptr; });
    if (count < MinBandCorners || !mRasterEngine)
        return false;
    prepareFill();
    const QTransform device = mPainter->deviceTransform();
    if (cover != nullptr && !(cover->device == device))
        cover = nullptr;
    if (device.type() > QTransform::TxScale || device.m11() == 0 || device.m22() == 0)
        return false;
    if (!(crossingsPerRow(points, count, true, device) > BandCrossings))
        return false;
    // The polygon's span on the device.
    const double sx = device.m11();
    const double sy = device.m22();
    double left = INFINITY;
    double right = -INFINITY;
    double top = INFINITY;
    double bottom = -INFINITY;
    for (qsizetype i = 0; i < count; ++i) {
        left = std::min(left, points[i].x() * sx);
        right = std::max(right, points[i].x() * sx);
        top = std::min(top, points[i].y() * sy);
        bottom = std::max(bottom, points[i].y() * sy);
    }
    // The bands cover the columns of the surface (within the clip) that the polygon spans.
    const QRectF shown = shownOnDevice();
    const double first = std::max(std::floor(left + device.dx()), std::floor(shown.left()));
    const double last = std::min(std::ceil(right + device.dx()), std::ceil(shown.right()));
    if (!(first < last) || bottom + device.dy() < shown.top() || top + device.dy() > shown.bottom())
        return true; // beyond what the surface shows
    if ((last - first) / BandPixels > 1e5)
        return false;
    // Each band takes the sides that may reach it, found once: the work is the sides' and the
    // bands' (a side beside a band's edge goes to the bands on both sides of it).
    const int bands = static_cast<int>(std::ceil((last - first) / BandPixels));
    const auto bandsOf = [&](qsizetype i) {
        const double a = points[i].x() * sx + device.dx() - first;
        const double b = points[i + 1 < count ? i + 1 : 0].x() * sx + device.dx() - first;
        const double from = std::floor(std::min(a, b) / BandPixels) - 1;
        const double to = std::floor(std::max(a, b) / BandPixels) + 1;
        return std::pair(
            static_cast<int>(std::max(from, 0.0)), static_cast<int>(std::min<double>(to, bands - 1)));
    };
    mBandStarts.assign(static_cast<size_t>(bands) + 1, 0);
    for (qsizetype i = 0; i < count; ++i)
        for (auto [from, to] = bandsOf(i); from <= to; ++from)
            ++mBandStarts[static_cast<size_t>(from) + 1];
    for (int k = 0; k < bands; ++k)
        mBandStarts[k + 1] += mBandStarts[k];
    mBandSides.resize(static_cast<size_t>(mBandStarts[bands]));
    {
        std::vector<int> place(mBandStarts.begin(), mBandStarts.end() - 1);
        for (qsizetype i = 0; i < count; ++i)
            for (auto [from, to] = bandsOf(i); from <= to; ++from)
                mBandSides[static_cast<size_t>(place[from]++)] = static_cast<int>(i);
    }
    const auto fillBand = [&](QPainter& painter, int k, BandScratch& scratch) {
        const double a = first + k * BandPixels;
        // The band's edges in the context's coordinates.
        double from = (a - device.dx()) / sx;
        double to = (std::min(a + BandPixels, last) - device.dx()) / sx;
        if (from > to)
            std::swap(from, to);
        const std::span<const int> sides(
            mBandSides.data() + mBandStarts[k], mBandSides.data() + mBandStarts[k + 1]);
        if (sides.empty())
            return; // all beyond its edges: nothing within
        std::vector<QPointF>& band = scratch.band;
        CutToBand(points, count, sides, from, to, band);
        if (std::all_of(
                band.begin(), band.end(), [&](const QPointF& p) { return p.x() == from || p.x() == to; }))
            return; // all on the band's edges: nothing within
        // The rows the stroke will cover in all the band's columns are left to it.
        if (cover != nullptr) {
            int top = INT_MIN;
            int bottom = INT_MAX;
            for (int c = static_cast<int>(a); c < a + BandPixels && c < last; ++c) {
                const int column = c - cover->firstColumn;
                const auto rows = column >= 0 && column < std::ssize(cover->rows)
                    ? cover->rows[static_cast<size_t>(column)]
                    : std::pair(0, 0);
                top = std::max(top, rows.first);
                bottom = std::min(bottom, rows.second);
            }
            if (top < bottom) {
                fillBandBeside(painter, band, top, bottom, device, scratch);
                return;
            }
        }
        painter.drawPolygon(band.data(), static_cast<int>(band.size()), Qt::OddEvenFill);
    };
    const ImagePieces pieces = imagePieces(ImagePieces::Cut::Columns, static_cast<int>(first),
        static_cast<int>(last), false, bands, MinPieceBands);
    mBandScratch.resize(static_cast<size_t>(std::max(1, pieces.Count())));
    if (pieces.Count() == 0) {
        for (int k = 0; k < bands; ++k)
            fillBand(*mPainter, k, mBandScratch[0]);
        return true;
    }
    // Each piece of columns fills the bands that reach it, clipped to its columns.
    pieces.Draw([&](QPainter& painter, int piece) {
        const int from = static_cast<int>((pieces.Start(piece) - first) / BandPixels);
        const int to = std::min(bands, static_cast<int>(std::ceil((pieces.End(piece) - first) / BandPixels)));
        for (int k = std::max(0, from); k < to; ++k)
            fillBand(painter, k, mBandScratch[static_cast<size_t>(piece)]);
    });
    return true;
}

bool Graphics::penStrokesInRuns() const
{
    if (!mRasterEngine || mPen.style() != Qt::SolidLine)
        return false;
    // A pen of a pixel or less is drawn a pixel at a time along each segment, without an outline.
    const double scale
        = mPen.isCosmetic() ? 1.0 : std::sqrt(std::abs(mPainter->combinedTransform().determinant()));
    if (!(mPen.widthF() * scale > 1))
        return false;
    const QBrush& brush = mPen.brush();
    return brush.style() == Qt::SolidPattern && brush.color().alpha() == 255 && mPainter->opacity() >= 1
        && mPainter->compositionMode() == QPainter::CompositionMode_SourceOver;
}

bool Graphics::strokesInRuns(const QPointF* points, qsizetype count, bool closed) const
{
    return (closed ? count : count - 1) > 2 * RunSegments && penStrokesInRuns()
        && crossingsPerRow(points, count, closed, mPainter->deviceTransform()) > BandCrossings;
}

bool Graphics::strokeRuns(const QPointF* points, qsizetype count, bool closed)
{
    const qsizetype segments = closed ? count : count - 1;
    const QPen pen = mPen;
    const bool caps = !closed && pen.capStyle() != Qt::FlatCap;
    // A cap is drawn by a piece of the end segment a tenth of the pen long, its other cap within
    // the segment's stroke: the end segments must be long enough to hold it.
    const double piece = pen.widthF() / 10;
    const double reach = pen.widthF() / 2 + piece;
    if (caps
        && (lengthOf(points[1] - points[0]) < reach
            || lengthOf(points[count - 2] - points[count - 1]) < reach))
        return false;
    const std::vector<char>* exact = strokeColumns(points, count, closed);
    const QRectF shows = runsShow();
    QPen runPen = pen;
    runPen.setCapStyle(Qt::FlatCap);
    mPen = runPen;
    // The runs are noted, then drawn in pieces of columns.
    mRunDraws.Clear();
    mNoting = &mRunDraws;
    auto stopNoting = qScopeGuard([&] { mNoting = nullptr; });
    // The segments from `a` up to `b`, in runs; each run after the first starts on the segment
    // before. A closed outline's last run goes on to the join at its start when the segment
    // there is stroked too; elsewhere a segment beside the runs' ends holds their joins.
    const auto strokeSegments = [&](qsizetype a, qsizetype b) {
        for (qsizetype first = a; first < b; first += RunSegments) {
            const qsizetype from = first == a ? a : first - 1;
            qsizetype to = std::min(first + RunSegments, b); // one past the run's last segment
            if (closed && to == segments && (exact == nullptr || (*exact)[0]))
                ++to;
            mRun.clear();
            for (qsizetype p = from; p <= to; ++p)
                mRun.push_back(points[p % count]);
            strokeRun(runPen, shows);
        }
    };
    if (exact == nullptr) {
        strokeSegments(0, segments);
    } else {
        for (qsizetype a = 0; a < segments;) {
            if (!(*exact)[a]) {
                ++a;
                continue;
            }
            qsizetype b = a + 1;
            while (b < segments && (*exact)[b])
                ++b;
            strokeSegments(a, b);
            a = b;
        }
    }
    stopNoting.dismiss();
    mNoting = nullptr;
    drawNoted(mRunDraws);
    mPen = pen;
    mPainter->setPen(pen);
    if (caps) {
        const auto capAt = [&](QPointF end, QPointF next) {
            const QPointF along = next - end;
            mPainter->drawLine(end, end + along * (piece / lengthOf(along)));
        };
        capAt(points[0], points[1]);
        capAt(points[count - 1], points[count - 2]);
    }
    mMode = Mode::None;
    return true;
}

QRectF Graphics::runsShow() const
{
    if (!mScreenPicture)
        return {};
    const QTransform device = mPainter->deviceTransform();
    if (device.type() > QTransform::TxScale || device.m11() == 0 || device.m22() == 0)
        return {};
    const QRectF shown = shownOnDevice();
    if (shown.isEmpty())
        return {};
    const double scale = std::max(std::abs(device.m11()), std::abs(device.m22()));
    const double room = mPen.widthF() / 2 * (mPen.isCosmetic() ? 1.0 : scale) + CutRoom;
    return device.inverted().mapRect(shown.adjusted(-room, -room, room, room));
}

void Graphics::strokeRun(const QPen& pen, const QRectF& shows)
{
    const QPointF* run = mRun.data();
    auto corners = std::ssize(mRun);
    // A run is cut only where it reaches farther beyond the area than the area's own size: the
    // way back along its edge costs joins, which a run only a little beyond does not repay.
    const QRectF worth = shows.adjusted(-shows.width(), -shows.height(), shows.width(), shows.height());
    if (!shows.isNull()
        && !std::all_of(mRun.begin(), mRun.end(), [&](QPointF p) { return worth.contains(p); })) {
        AlongWithin(mRun, shows, mRunPiece);
        run = mRunPiece.data();
        corners = std::ssize(mRunPiece);
        if (corners < 2)
            return;
    }
    // The painter holds the pen again after a run filled from its outline, or the spans.
    if (corners > 2 && strokeRoundJoins(run, corners, SubpathEnd::Open))
        return;
    if (mNoting != nullptr) {
        // A miter may reach out MiterLimit half pens from a corner.
        const double scale
            = pen.isCosmetic() ? 1.0 : std::sqrt(std::abs(mPainter->deviceTransform().determinant()));
        const double reach = pen.widthF() / 2 * scale * (pen.joinStyle() == Qt::RoundJoin ? 1.0 : MiterLimit);
        const QTransform& world = mPainter->worldTransform();
        mNoting->Polyline(run, corners, pen, world, notedBox(PointsBox(run, corners), world, reach));
        return;
    }
    mPainter->setPen(pen);
    mPainter->drawPolyline(run, static_cast<int>(corners));
}

QRectF Graphics::notedBox(const QRectF& box, const QTransform& world, double reach) const
{
    // On the device through `world` and what the painter adds to its own world transformation,
    // grown by `reach` device pixels and the anti-aliasing's.
    const QTransform onDevice = world * mPainter->worldTransform().inverted() * mPainter->deviceTransform();
    const double grow = reach + 2;
    return onDevice.mapRect(box).adjusted(-grow, -grow, grow, grow);
}

void Graphics::drawNoted(const NotedDraws& noted)
{
    if (noted.Empty())
        return;
    const QTransform world = mPainter->worldTransform();
    const QRectF shown = shownOnDevice();
    // In pieces of rows: a long outline's exact segments may be few, close together and each
    // thousands of pixels tall. Only draws that cover many pixels each are shared out: each piece
    // a draw reaches strokes its outline again.
    const double area = noted.Area(shown);
    const ImagePieces pieces = area >= noted.Count() * MinPieceDrawPixels
        ? imagePieces(ImagePieces::Cut::Rows, static_cast<int>(std::floor(shown.top())),
            static_cast<int>(std::ceil(shown.bottom())), false, noted.Count(), 1, RunPieceRows)
        : ImagePieces();
    if (pieces.Count() == 0)
        noted.Draw(*mPainter);
    else
        pieces.Draw([&](QPainter& painter, int k) { noted.Draw(painter, pieces, k); });
    mPainter->setWorldTransform(world);
    mMode = Mode::None;
}

const std::vector<char>* Graphics::strokeColumns(const QPointF* points, qsizetype count, bool closed)
{
    if (!mScreenPicture || mPen.joinStyle() != Qt::RoundJoin
        || !mPainter->testRenderHint(QPainter::Antialiasing))
        return nullptr;
    // Upright pixels the same size both ways, on which the pen stays round.
    const QTransform device = mPainter->deviceTransform();
    if (device.type() > QTransform::TxScale || device.m11() == 0
        || std::abs(device.m11()) != std::abs(device.m22()))
        return nullptr;
    const double radius = mPen.widthF() / 2 * (mPen.isCosmetic() ? 1.0 : std::abs(device.m11()));
    mColumnPoints.resize(static_cast<size_t>(count));
    for (qsizetype i = 0; i < count; ++i)
        mColumnPoints[static_cast<size_t>(i)] = device.map(points[i]);
    const QRectF shown = shownOnDevice();
    if (shown.isEmpty()
        || !StrokeColumns(mColumnPoints.data(), count, closed, radius,
            static_cast<int>(std::floor(shown.left())), static_cast<int>(std::ceil(shown.right())),
            mColumnScratch, mColumnSpans, mExactSegments))
        return nullptr;
    // The spans in the pen's colour, on the device's pixels.
    const QTransform world = mPainter->worldTransform();
    mPainter->setWorldTransform((world.inverted() * device).inverted());
    mPainter->setPen(Qt::NoPen);
    mPainter->setBrush(mPen.brush());
    // Shared out by the pixels they cover: a few spans thousands of pixels tall cost as much
    // as many short ones.
    double area = 0;
    for (const QRectF& span : mColumnSpans)
        area += span.height();
    const ImagePieces pieces = imagePieces(ImagePieces::Cut::Columns,
        static_cast<int>(std::floor(shown.left())), static_cast<int>(std::ceil(shown.right())), false,
        static_cast<qsizetype>(area), MinPieceSpanPixels);
    if (pieces.Count() == 0) {
        mPainter->drawRects(mColumnSpans.data(), static_cast<int>(mColumnSpans.size()));
    } else {
        // Each piece of columns takes the spans that stand in it.
        mPieceRects.resize(static_cast<size_t>(pieces.Count()));
        for (auto& piece : mPieceRects)
            piece.clear();
        for (const QRectF& span : mColumnSpans) {
            const int to = pieces.PieceOf(span.right() - 0.5);
            for (int k = pieces.PieceOf(span.left()); k <= to; ++k)
                mPieceRects[static_cast<size_t>(k)].push_back(span);
        }
        pieces.Draw([&](QPainter& painter, int k) {
            const std::vector<QRectF>& piece = mPieceRects[static_cast<size_t>(k)];
            if (!piece.empty())
                painter.drawRects(piece.data(), static_cast<int>(piece.size()));
        });
    }
    mPainter->setWorldTransform(world);
    mMode = Mode::None;
    return &mExactSegments;
}

bool Graphics::strokePathInRuns(const QPainterPath& path)
{
    const int elements = path.elementCount();
    if (elements <= 2 * RunSegments || !penStrokesInRuns())
        return false;
    for (int i = 0; i < elements; ++i)
        if (path.elementAt(i).isCurveTo())
            return false;
    // Each subpath's points, and whether it ends where it starts (the stroker closes it then).
    std::vector<std::pair<int, int>> subpaths;
    for (int from = 0; from < elements;) {
        int i = from + 1;
        while (i < elements && !path.elementAt(i).isMoveTo())
            ++i;
        subpaths.emplace_back(from, i);
        from = i;
    }
    std::vector<QPointF> points;
    const auto read = [&](std::pair<int, int> subpath) {
        points.clear();
        for (int i = subpath.first; i < subpath.second; ++i)
            points.push_back(path.elementAt(i));
        const bool closed = points.size() > 2 && points.front() == points.back();
        if (closed)
            points.pop_back();
        return closed;
    };
    std::vector<char> inRuns(subpaths.size(), 0);
    bool any = false;
    for (size_t k = 0; k < subpaths.size(); ++k) {
        const bool closed = read(subpaths[k]);
        inRuns[k] = strokesInRuns(points.data(), std::ssize(points), closed);
        any = any || inRuns[k];
    }
    if (!any)
        return false;
    // The long subpaths are stroked in runs; the others go to the painter together, as the path
    // held them.
    QPainterPath rest;
    for (size_t k = 0; k < subpaths.size(); ++k) {
        if (inRuns[k]) {
            const bool closed = read(subpaths[k]);
            if (strokeRuns(points.data(), std::ssize(points), closed))
                continue;
        }
        rest.moveTo(path.elementAt(subpaths[k].first));
        for (int i = subpaths[k].first + 1; i < subpaths[k].second; ++i)
            rest.lineTo(path.elementAt(i));
    }
    // The runs and the columns leave the painter with their fill: the rest takes the pen alone.
    if (!rest.isEmpty()) {
        prepareStroke();
        mPainter->drawPath(rest);
    }
    return true;
}

} // namespace vk
