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
// A polygon whose sides cross each row many times over is filled in upright bands four pixels
// wide, on whole pixels: each band fills the polygon cut to it, which covers each of the
// band's pixels as the whole polygon does, so that the bands add up to the same picture.

#include "platform/graphics/Graphics.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>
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

} // namespace

void CutToBand(const QPointF* points, qsizetype count, double left, double right, std::vector<QPointF>& cut)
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
    const auto crossing = [&](const QPointF& p, const QPointF& q, double x) {
        put(x, p.y() + (q.y() - p.y()) * ((x - p.x()) / (q.x() - p.x())));
    };
    for (qsizetype i = 0; i < count; ++i) {
        const QPointF& p = points[i];
        const QPointF& q = points[i + 1 < count ? i + 1 : 0];
        put(std::clamp(p.x(), left, right), p.y());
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
    }
}

bool Graphics::fillInBands(const QPointF* points, qsizetype count)
{
    if (count < MinBandCorners || !mRasterEngine)
        return false;
    prepareFill();
    const QTransform device = mPainter->deviceTransform();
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
    // The bands cover the columns of the surface (within the clip) that the polygon spans, in
    // device pixels (an image's size is counted in them).
    const double pixels = mDevice->devType() == QInternal::Image ? 1.0 : mDevice->devicePixelRatio();
    QRectF shown(0, 0, mDevice->width() * pixels, mDevice->height() * pixels);
    if (mState.clipped)
        shown = shown.intersected(mState.deviceClip.boundingRect());
    const double first = std::max(std::floor(left + device.dx()), std::floor(shown.left()));
    const double last = std::min(std::ceil(right + device.dx()), std::ceil(shown.right()));
    if (!(first < last) || bottom + device.dy() < shown.top() || top + device.dy() > shown.bottom())
        return true; // beyond what the surface shows
    if ((last - first) / BandPixels > 1e5)
        return false;
    for (double a = first; a < last; a += BandPixels) {
        // The band's edges in the context's coordinates.
        double from = (a - device.dx()) / sx;
        double to = (std::min(a + BandPixels, last) - device.dx()) / sx;
        if (from > to)
            std::swap(from, to);
        CutToBand(points, count, from, to, mBand);
        if (std::all_of(
                mBand.begin(), mBand.end(), [&](const QPointF& p) { return p.x() == from || p.x() == to; }))
            continue; // all on the band's edges: nothing within
        mPainter->drawPolygon(mBand.data(), static_cast<int>(mBand.size()), Qt::OddEvenFill);
    }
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
    QPen runPen = pen;
    runPen.setCapStyle(Qt::FlatCap);
    mPen = runPen;
    mPainter->setPen(runPen);
    for (qsizetype first = 0; first < segments; first += RunSegments) {
        const qsizetype from = first == 0 ? 0 : first - 1;
        qsizetype to = std::min(first + RunSegments, segments); // one past the run's last segment
        if (closed && to == segments)
            ++to;
        mRun.clear();
        for (qsizetype p = from; p <= to; ++p)
            mRun.push_back(points[p % count]);
        const auto corners = static_cast<qsizetype>(mRun.size());
        if (corners <= 2 || !strokeRoundJoins(mRun.data(), corners, SubpathEnd::Open))
            mPainter->drawPolyline(mRun.data(), static_cast<int>(corners));
    }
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
    if (!rest.isEmpty())
        mPainter->drawPath(rest);
    return true;
}

} // namespace vk
