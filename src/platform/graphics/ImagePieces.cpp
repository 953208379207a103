/*
 * Splits drawing on a raster image into strips that several threads paint at once, and keeps lists
 * of fills and strokes to replay whole or strip by strip. The ImagePieces constructor copies the
 * painter's state and works out the strip edges; where it declines, the edges stay empty and Draw
 * does nothing. Otherwise Draw shares the strips among workers, each strip getting its own
 * QPainter over the same pixel memory. NotedDraws relies on Start, End and Moved to skip what
 * misses a strip and shift the rest.
 */
#include "platform/graphics/ImagePieces.h"

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <exception>

namespace vk {

namespace {

// At most so many pieces, each of at least so many columns or rows: past that the pieces' own painters
// and the threads' start cost more than they share out.
constexpr int MostPieces = 8;
constexpr int LeastPiecePixels = 64;

bool oneColour(const QBrush& brush)
{
    return brush.style() == Qt::SolidPattern || brush.style() == Qt::NoBrush;
}

} // namespace

ImagePieces::ImagePieces(
    QPainter& painter, std::optional<QRectF> clip, Cut cut, int first, int last, int fixed)
{
    QPaintDevice* device = painter.device();
    if (device == nullptr || device->devType() != QInternal::Image || painter.paintEngine() == nullptr
        || painter.paintEngine()->type() != QPaintEngine::Raster)
        return;
    if (!oneColour(painter.brush())
        || (painter.pen().style() != Qt::NoPen && !oneColour(painter.pen().brush())))
        return;
    // The cast holds because devType() was found to be Image above.
    auto* image = static_cast<QImage*>(device);
    // The formats of the program's pictures, which a painter of the piece's own paints as well.
    if (image->format() != QImage::Format_ARGB32_Premultiplied && image->format() != QImage::Format_RGB32
        && image->format() != QImage::Format_ARGB32)
        return;
    const double ratio = image->devicePixelRatio();
    // Moved shifts by Start(k), a count of device pixels, in the painter's units; the two agree
    // only at a ratio of 1.
    if (cut == Cut::Rows && ratio != 1)
        return;
    const bool columns = cut == Cut::Columns;
    // Within the image and the clip, in device pixels.
    double from = std::max(first, 0);
    double to = std::min(last, columns ? image->width() : image->height());
    if (clip) {
        // The clip is in units, the edges in device pixels, hence the ratio. Rounding goes inward:
        // a clip from 10.2 to 299.7 at ratio 1 gives 11 to 299.
        from = std::max(from, std::ceil((columns ? clip->left() : clip->top()) * ratio));
        to = std::min(to, std::floor((columns ? clip->right() : clip->bottom()) * ratio));
    }
    const int threads = QThreadPool::globalInstance()->maxThreadCount();
    const int count = std::min({ threads, MostPieces, static_cast<int>((to - from) / LeastPiecePixels) });
    // Fixed pieces need only a range that isn't empty, even for a single piece; the others need
    // two. A range of 300 with 8 threads gives 300 / 64 = 4 pieces, one of 127 gives 1 and is
    // declined.
    if (fixed > 0 ? !(from < to) : count < 2)
        return;
    // Only the pointer is kept, so the image must outlive this object; the painter's state is
    // copied.
    mImage = image;
    mCut = cut;
    mClip = clip;
    mTransform = painter.worldTransform();
    mHints = painter.renderHints();
    mComposition = painter.compositionMode();
    mOpacity = painter.opacity();
    mPen = painter.pen();
    mBrush = painter.brush();
    mBrushOrigin = painter.brushOrigin();
    if (fixed > 0) {
        mEdges.push_back(static_cast<int>(from));
        // Starts at the first multiple strictly above `from`, so no piece is empty: 100 to 600
        // with fixed 256 gives edges 100, 256, 512, 600.
        for (double edge = (std::floor(from / fixed) + 1) * fixed; edge < to; edge += fixed)
            mEdges.push_back(static_cast<int>(edge));
        mEdges.push_back(static_cast<int>(to));
    } else {
        mEdges.resize(static_cast<size_t>(count) + 1);
        for (int k = 0; k <= count; ++k)
            mEdges[static_cast<size_t>(k)] = static_cast<int>(from + std::floor((to - from) * k / count));
    }
    // The first and last pieces take what lies beyond, which the clip or the image leaves out.
    mEdges.front() = std::min(first, mEdges.front());
    // This can put the outer edges outside the image, such as a Start(0) of -5, which is why Moved
    // and drawPiece clamp them.
    mEdges.back() = std::max(last, mEdges.back());
}

int ImagePieces::PieceOf(double x) const
{
    // Searches the inner edges alone, so there must be at least one piece. With edges 0, 100, 200,
    // 300, x = 100 gives piece 1, -5 gives 0 and 999 gives 2.
    const auto at = std::upper_bound(mEdges.begin() + 1, mEdges.end() - 1, x);
    return static_cast<int>(at - (mEdges.begin() + 1));
}

QTransform ImagePieces::Moved(int k) const
{
    if (mCut == Cut::Columns)
        return {};
    return QTransform::fromTranslate(0, -std::max(Start(k), 0));
}

void ImagePieces::drawPiece(int k, const std::function<void(QPainter&, int)>& draw) const
{
    // The image's own pixels, which the painter that draws it writes too: all of them for a
    // piece of columns, its own rows for a piece of rows.
    auto* bits = const_cast<uchar*>(static_cast<const QImage*>(mImage)->constBits());
    const double ratio = mImage->devicePixelRatio();
    const bool columns = mCut == Cut::Columns;
    const int top = columns ? 0 : std::clamp(Start(k), 0, mImage->height());
    const int bottom = columns ? mImage->height() : std::clamp(End(k), top, mImage->height());
    if (bottom <= top)
        return;
    // This QImage borrows the memory, starting at row `top`, and neither copies nor frees it. The
    // whole image's bytesPerLine keeps the rows aligned.
    QImage pixels(bits + static_cast<qsizetype>(top) * mImage->bytesPerLine(), mImage->width(), bottom - top,
        mImage->bytesPerLine(), mImage->format());
    pixels.setDevicePixelRatio(ratio);
    QPainter painter(&pixels);
    painter.setRenderHints(mHints);
    painter.setCompositionMode(mComposition);
    painter.setOpacity(mOpacity);
    // The piece's own pixels, under the identity transformation.
    const double width = mImage->width() / ratio;
    const double height = (bottom - top) / ratio;
    QRectF own = columns ? QRectF(Start(k) / ratio, 0, (End(k) - Start(k)) / ratio, height)
                         : QRectF(0, 0, width, height);
    // A piece of rows is cut by its image alone, as the painter is by the whole one where it has
    // no clip (a clip chooses the engine's road for a pen of a pixel).
    if (mClip)
        painter.setClipRect(own.intersected(mClip->translated(0, -top)));
    else if (columns)
        painter.setClipRect(own);
    // Set after the clip, since setClipRect reads its rectangle under the transformation in force.
    painter.setWorldTransform(mTransform * Moved(k));
    painter.setPen(mPen);
    painter.setBrush(mBrush);
    painter.setBrushOrigin(mBrushOrigin);
    draw(painter, k);
}

// With 3 workers and 8 pieces, worker 1 draws pieces 1, 4 and 7, so no piece is drawn twice or
// missed.
void ImagePieces::drawEvery(int k, int step, const std::function<void(QPainter&, int)>& draw) const
{
    for (; k < Count(); k += step)
        drawPiece(k, draw);
}

void ImagePieces::Draw(const std::function<void(QPainter&, int)>& draw) const
{
    const int count = Count();
    if (count <= 0)
        return;
    // As many at once as the pool has threads, up to a few; each takes every so many pieces.
    const int workers
        = std::clamp(std::min(QThreadPool::globalInstance()->maxThreadCount(), MostPieces), 1, count);
    // One slot for each worker, sized beforehand, so threads store their exceptions without a
    // lock.
    std::vector<std::exception_ptr> failed(static_cast<size_t>(workers));
    std::vector<int> here; // the workers' pieces no thread took
    QSemaphore done;
    int started = 0;
    for (int w = 1; w < workers; ++w) {
        // tryStart refuses at once when no thread is free instead of queueing, so a busy pool
        // cannot leave this call waiting for work that never starts.
        const bool taken = QThreadPool::globalInstance()->tryStart([this, w, workers, &draw, &failed, &done] {
            try {
                drawEvery(w, workers, draw);
            } catch (...) {
                failed[static_cast<size_t>(w)] = std::current_exception();
            }
            // Reached after a failure too; without it the acquire below would never return.
            done.release();
        });
        if (taken)
            ++started;
        else
            here.push_back(w);
    }
    try {
        drawEvery(0, workers, draw);
        for (const int w : here)
            drawEvery(w, workers, draw);
    } catch (...) {
        failed[0] = std::current_exception();
    }
    // Waits even when this thread's own share failed, because the running tasks still refer to
    // `draw`, `failed` and `done` on this stack. Only the first failure by worker number is then
    // rethrown.
    done.acquire(started);
    for (const std::exception_ptr& e : failed)
        if (e)
            std::rethrow_exception(e);
}

QRectF PointsBox(const QPointF* points, qsizetype count)
{
    if (count <= 0)
        return {};
    // Inverted infinities let the first point set all four sides.
    double left = INFINITY;
    double top = INFINITY;
    double right = -INFINITY;
    double bottom = -INFINITY;
    for (qsizetype i = 0; i < count; ++i) {
        left = std::min(left, points[i].x());
        right = std::max(right, points[i].x());
        top = std::min(top, points[i].y());
        bottom = std::max(bottom, points[i].y());
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// ---- Noted draws

void NotedDraws::Clear()
{
    mItems.clear();
    mPoints.clear();
    mPaths.clear();
}

void NotedDraws::Polygon(const QPointF* points, qsizetype count, Qt::FillRule rule, const QBrush& brush,
    const QTransform& world, const QRectF& deviceBox)
{
    // Noted before its points are appended, so that mPoints.size() is the index of its first one:
    // after a polygon of 4 points, the next run starts at 4. An index survives the vector's
    // reallocation, where a pointer would not.
    mItems.push_back(
        { Kind::Polygon, rule, mPoints.size(), count, QPen(Qt::NoPen), brush, world, deviceBox });
    mPoints.insert(mPoints.end(), points, points + count);
}

void NotedDraws::Polyline(
    const QPointF* points, qsizetype count, const QPen& pen, const QTransform& world, const QRectF& deviceBox)
{
    mItems.push_back(
        { Kind::Polyline, Qt::OddEvenFill, mPoints.size(), count, pen, QBrush(), world, deviceBox });
    mPoints.insert(mPoints.end(), points, points + count);
}

void NotedDraws::Path(
    const QPainterPath& path, const QBrush& brush, const QTransform& world, const QRectF& deviceBox)
{
    // Here `first` counts in mPaths, and the rule is a filler: fillPath goes by the path's own
    // fill rule.
    mItems.push_back(
        { Kind::Path, Qt::OddEvenFill, mPaths.size(), 0, QPen(Qt::NoPen), brush, world, deviceBox });
    mPaths.push_back(path);
}

void NotedDraws::draw(QPainter& painter, const Item& item, const QTransform& moved) const
{
    // Replaces the painter's transformation: the item's own applies first, then the move. The pen
    // and brush set below also stay on the painter afterwards.
    painter.setWorldTransform(item.world * moved);
    const QPointF* points = mPoints.data() + item.first;
    switch (item.kind) {
    case Kind::Polygon:
        painter.setPen(Qt::NoPen);
        painter.setBrush(item.brush);
        painter.drawPolygon(points, static_cast<int>(item.count), item.rule);
        break;
    case Kind::Polyline:
        painter.setPen(item.pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(points, static_cast<int>(item.count));
        break;
    case Kind::Path:
        painter.fillPath(mPaths[item.first], item.brush);
        break;
    }
}

double NotedDraws::Area(const QRectF& within) const
{
    double area = 0;
    for (const Item& item : mItems) {
        const QRectF shown = item.box.intersected(within);
        // Overlaps count again: two equal boxes of 10 by 10 add up to 200. A box outside `within`
        // adds 0.
        area += shown.width() * shown.height();
    }
    return area;
}

void NotedDraws::Draw(QPainter& painter, const QTransform& moved) const
{
    for (const Item& item : mItems)
        draw(painter, item, moved);
}

void NotedDraws::Draw(QPainter& painter, const ImagePieces& pieces, int k) const
{
    const bool columns = pieces.Rows() == false;
    for (const Item& item : mItems) {
        const double from = columns ? item.box.left() : item.box.top();
        const double to = columns ? item.box.right() : item.box.bottom();
        // A box that ends exactly on the start still counts, which keeps boxes of no width. For a
        // piece from 100 to 200, a box from 40 to 100 is drawn and one from 200 to 260 is not.
        if (to < pieces.Start(k) || from >= pieces.End(k))
            continue;
        draw(painter, item, pieces.Moved(k));
    }
}

} // namespace vk
