#include "platform/graphics/Graphics.h"

#include "platform/base/Exceptions.h"
#include "platform/graphics/GraphicsPath.h"
#include "platform/graphics/Picture.h"
#include "platform/graphics/StrokeTrim.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <iterator>
#include <optional>
#include <unordered_map>

namespace vk {

namespace {

// Whether a picture goes into a PDF as its own pixels rather than as the JPEG the PDF writer
// makes by default: where the pixels pack into no more room than that JPEG. A flat picture (a
// plan, a logo, a chart), whose edges a JPEG runs into each other, packs small; a photograph,
// which a JPEG serves well, would take several times the room. Worked out once a picture.
bool keepsPixelsInPdf(const QImage& image)
{
    static std::unordered_map<qint64, bool> known;
    if (const auto it = known.find(image.cacheKey()); it != known.end())
        return it->second;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(94); // the PDF writer's own
    const bool lossless = !writer.write(rgb)
        || qCompress(rgb.constBits(), static_cast<qsizetype>(rgb.sizeInBytes()), 1).size() <= jpeg.size();
    if (known.size() >= 256)
        known.clear();
    known.emplace(image.cacheKey(), lossless);
    return lossless;
}

// What ClearRectangle paints on a device: nothing (transparent) where the device keeps an
// alpha channel, the widget's own background on a widget, white on paper and PDF.
std::optional<QBrush> backgroundOf(QPaintDevice* device)
{
    switch (device->devType()) {
    case QInternal::Widget: {
        auto* widget = static_cast<QWidget*>(device);
        return widget->palette().brush(widget->backgroundRole());
    }
    case QInternal::Image:
        if (static_cast<QImage*>(device)->hasAlphaChannel())
            return std::nullopt;
        break;
    case QInternal::Pixmap:
        if (static_cast<QPixmap*>(device)->hasAlphaChannel())
            return std::nullopt;
        break;
    default:
        break;
    }
    return QBrush(Qt::white);
}

Qt::PenCapStyle qtCap(Graphics::LineCapTypes cap)
{
    switch (cap) {
    case Graphics::LineCapTypes::Round:
        return Qt::RoundCap;
    case Graphics::LineCapTypes::Square:
        return Qt::SquareCap;
    case Graphics::LineCapTypes::Butt:
        break;
    }
    return Qt::FlatCap;
}

// Qt's own miter join cuts a long miter short at a limit counted from the join point, and its
// PDF writer hands the same limit on as a PDF limit, counted otherwise: a head drawn on screen
// and on a page came out of different lengths. The SVG miter join bevels beyond the limit as a
// PDF does, with the same measure.
Qt::PenJoinStyle qtJoin(Graphics::LineJoinTypes join)
{
    switch (join) {
    case Graphics::LineJoinTypes::Round:
        return Qt::RoundJoin;
    case Graphics::LineJoinTypes::Bevel:
        return Qt::BevelJoin;
    case Graphics::LineJoinTypes::Miter:
        break;
    }
    return Qt::SvgMiterJoin;
}

// Whether a stroke of this width in device pixels is a whole odd number of them.
bool oddPixels(double width)
{
    const double whole = std::round(width);
    return std::abs(width - whole) < 1e-6 && std::fmod(whole, 2.0) == 1.0;
}

// How far a device coordinate moves to the nearest pixel centre, a half-way one moving right
// or down: its pixel is then the one whose corner the whole coordinate names. The pixel is
// chosen at the rasteriser's own precision (1/64 pixel), so that a coordinate a rounding error
// short of a whole one, as the same place reached by another sum can be, takes the same pixel.
double toPixelCentre(double device)
{
    return std::floor(std::round(device * 64) / 64) + 0.5 - device;
}

// Whether the rectangle's edges lie between whole pixels.
bool onWholePixels(const QRectF& r)
{
    return std::floor(r.left()) == r.left() && std::floor(r.top()) == r.top()
        && std::floor(r.right()) == r.right() && std::floor(r.bottom()) == r.bottom();
}

// The rectangle, upright, that the path outlines, when it outlines one: each corner of its bounds
// reached, and each side along an axis.
std::optional<QRectF> uprightRectangle(const QPainterPath& path)
{
    const QRectF bounds = path.boundingRect();
    const QPolygonF outline = path.toFillPolygon();
    if (outline.size() < 4)
        return std::nullopt;
    const QPointF corners[]
        = { bounds.topLeft(), bounds.topRight(), bounds.bottomRight(), bounds.bottomLeft() };
    unsigned reached = 0;
    for (qsizetype i = 0; i < outline.size(); ++i) {
        const QPointF& p = outline[i];
        const QPointF& next = outline[(i + 1) % outline.size()];
        if (p.x() != next.x() && p.y() != next.y())
            return std::nullopt;
        const auto corner = std::find(std::begin(corners), std::end(corners), p);
        if (corner == std::end(corners))
            return std::nullopt;
        reached |= 1u << (corner - std::begin(corners));
    }
    if (reached != 15)
        return std::nullopt;
    return bounds;
}

} // namespace

Graphics::Graphics(QPainter* painter)
{
    if (!painter || !painter->isActive())
        throw InvalidArgumentException(QStringLiteral("A graphics context needs an active painter"));
    mPainter = painter;
    mDevice = painter->device();
    mActive = true;
    mBegun = true;
    mRasterEngine = painter->paintEngine() && painter->paintEngine()->type() == QPaintEngine::Raster;
    mBackground = backgroundOf(mDevice);
    mState.transform = painter->worldTransform();
    if (painter->hasClipping()) {
        mState.clipped = true;
        mState.deviceClip = mState.transform.map(painter->clipPath());
    }
}

Graphics::Graphics(QPaintDevice* device, Opening opening)
    : mDevice(device)
    , mOwnPainter(std::make_unique<QPainter>())
    , mOpening(opening)
{
    if (!device)
        throw InvalidArgumentException(QStringLiteral("A graphics context needs a paint device"));
    mPainter = mOwnPainter.get();
    mBackground = backgroundOf(device);
    if (opening == Opening::Now)
        startPainter();
}

Graphics::~Graphics()
{
    if (mOwnPainter && mActive)
        mOwnPainter->end();
}

double Graphics::Width() const
{
    return mDevice->width();
}

double Graphics::Height() const
{
    return mDevice->height();
}

double Graphics::ScaleFactor() const
{
    return mDevice->devicePixelRatioF();
}

// ---- Painter life

void Graphics::startPainter()
{
    if (!mOwnPainter->begin(mDevice))
        throw IOException(QStringLiteral("The surface cannot be drawn on"));
    mActive = true;
    mBegun = true;
    mRasterEngine = mOwnPainter->paintEngine() && mOwnPainter->paintEngine()->type() == QPaintEngine::Raster;
    mSurfaceClipAllowed = mRasterEngine;
    mSurfaceClip = false;
    applyTransform();
    applyClip();
    invalidateAll();
}

void Graphics::reopen()
{
    if (!mOwnPainter || (mClosed && mOpening == Opening::Now))
        throw UnsupportedOperationException(QStringLiteral("The graphics context is closed"));
    mClosed = false;
    startPainter();
}

void Graphics::Close()
{
    if (mOwnPainter && mActive)
        mOwnPainter->end();
    mActive = false;
    mClosed = true;
}

bool Graphics::Suspend()
{
    if (!mOwnPainter || !mActive || mOpening != Opening::OnDemand)
        return false;
    mOwnPainter->end();
    mActive = false;
    return true;
}

QPainter& Graphics::qPainter()
{
    if (!mActive)
        reopen();
    invalidateAll();
    mReachBase.reset();
    mDeviceTransform.reset();
    return *mPainter;
}

// The painter was begun anew or handed out: everything it holds must be set again. The font
// itself stays valid; it only has to be given to the painter.
void Graphics::invalidateAll()
{
    invalidate(StalePen | StaleBrush | StaleOpacity | StaleHints);
    mFontApplied = false;
    if (mOtherFont)
        mOtherFont->applied = false;
}

void Graphics::NextPage()
{
    auto* paged = dynamic_cast<QPagedPaintDevice*>(mDevice);
    if (!paged)
        throw UnsupportedOperationException(QStringLiteral("This surface has no pages"));
    if (!mActive)
        reopen();
    if (!paged->newPage())
        throw IOException(QStringLiteral("A new page could not be started"));
}

// ---- Pen, brush, opacity

void Graphics::enterStroke()
{
    applyOpacityAndHints();
    if (mStale & StalePen)
        rebuildPen();
    mPainter->setPen(mPen);
    mPainter->setBrush(Qt::NoBrush);
    mMode = Mode::Stroke;
    keepSurfaceClip();
}

void Graphics::enterFill()
{
    applyOpacityAndHints();
    if (mStale & StaleBrush)
        rebuildBrush();
    mPainter->setPen(Qt::NoPen);
    mPainter->setBrush(mBrush);
    mMode = Mode::Fill;
}

void Graphics::applyOpacityAndHints()
{
    if (mStale & StaleOpacity) {
        mPainter->setOpacity(1.0 - mState.transparency / 100.0);
        mStale &= ~StaleOpacity;
    }
    if (mStale & StaleHints) {
        mPainter->setRenderHints(
            QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform,
            mState.antiAliased);
        mStale &= ~StaleHints;
    }
}

size_t Graphics::keptPenPlace(const PenKey& key)
{
    const uint64_t colour = (uint64_t { key.color.Red } << 24) | (uint64_t { key.color.Green } << 16)
        | (uint64_t { key.color.Blue } << 8) | key.color.Alpha;
    uint64_t h = (colour << 16) ^ (static_cast<uint64_t>(key.cap) << 8) ^ static_cast<uint64_t>(key.join);
    h ^= std::bit_cast<uint64_t>(key.width) * 0xff51afd7ed558ccdULL;
    h *= 0x9e3779b97f4a7c15ULL;
    return static_cast<size_t>(h >> (64 - KeptPensBits));
}

void Graphics::rebuildPen()
{
    mStale &= ~StalePen;
    const double width = mState.penSize;
    const bool dashed = !mState.dash.isNil() && !mState.dash.empty();
    // Qt counts dashes in pen widths too, but the raster engine strokes pens thinner than one
    // device pixel with a one-pixel unit; such pens get their lengths in device pixels.
    double unit = 1;
    if (dashed && width > 0 && mRasterEngine) {
        const double deviceWidth = width * transformScale();
        if (deviceWidth < 1)
            unit = deviceWidth;
    }
    // A solid pen made last is kept when it was made of the same properties: the painter then
    // takes it as the one it holds, with nothing to set up again.
    const PenKey key { !dashed, mState.color, width, mState.cap, mState.join };
    if (key.solid && key == mPenKey)
        return;
    mPenKey = key;
    if (dashed) {
        for (const KeptDashedPen& keptDashed : mKeptDashedPens) {
            if (keptDashed.serves(key, mState.dash, mState.dashOffset, unit)) {
                mPen = keptDashed.pen;
                return;
            }
        }
    }
    KeptPen* kept = nullptr;
    if (key.solid) {
        if (!mKeptPens)
            mKeptPens = std::make_unique<KeptPen[]>(size_t { 1 } << KeptPensBits);
        kept = &mKeptPens[keptPenPlace(key)];
        if (kept->pen && kept->key == key) {
            mPen = *kept->pen;
            return;
        }
    }

    mPen = QPen(QBrush(mState.qColor), width, Qt::SolidLine, qtCap(mState.cap), qtJoin(mState.join));
    mPen.setCosmetic(width == 0);
    mPen.setMiterLimit(MiterLimit);
    if (!dashed) {
        *kept = { key, mPen };
        return;
    }
    QList<qreal> pattern;
    pattern.reserve(mState.dash.size() * 2);
    double total = 0;
    for (double length : mState.dash) {
        const double value = std::isfinite(length) ? std::max(length, 0.0) * unit : 0.0;
        pattern.append(value);
        total += value;
    }
    if (pattern.size() % 2) // an odd pattern repeats, dashes becoming gaps the second time
        pattern.append(QList<qreal>(pattern));
    if (total > 0) {
        mPen.setDashPattern(pattern);
        mPen.setDashOffset(mState.dashOffset * unit);
    }
    KeptDashedPen made { key, std::vector<double>(mState.dash.begin(), mState.dash.end()), mState.dashOffset,
        unit, mPen };
    if (mKeptDashedPens.size() < KeptDashedPens)
        mKeptDashedPens.push_back(std::move(made));
    else
        mKeptDashedPens[mNextDashedPen] = std::move(made);
    mNextDashedPen = (mNextDashedPen + 1) % KeptDashedPens;
}

void Graphics::rebuildBrush()
{
    mStale &= ~StaleBrush;
    if (mBrushMade && mBrushColor == mState.color)
        return;
    mBrush = QBrush(mState.qColor);
    mBrushColor = mState.color;
    mBrushMade = true;
}

// ---- Properties

void Graphics::SetDrawingColor(Color color)
{
    if (color == mState.color)
        return;
    mState.color = color;
    mState.qColor = color.toQColor();
    invalidate(StalePen | StaleBrush);
}

void Graphics::SetPenSize(double size)
{
    size = std::isfinite(size) ? std::max(size, 0.0) : 0.0;
    if (size == mState.penSize)
        return;
    mState.penSize = size;
    invalidate(StalePen);
}

// A solid line set again (the drawing objects clear their dash after each stroke) keeps the pen,
// and the array held, when it is as nil or as empty as the one given.
void Graphics::SetLineDash(const Array<double>& dash)
{
    const bool wasSolid = mState.dash.isNil() || mState.dash.empty();
    const bool solid = dash.isNil() || dash.empty();
    if (wasSolid && solid && mState.dash.isNil() == dash.isNil())
        return;
    mState.dash = dash;
    if (!(wasSolid && solid))
        invalidate(StalePen);
}

void Graphics::SetLineDashOffset(double offset)
{
    if (offset == mState.dashOffset)
        return;
    mState.dashOffset = offset;
    invalidate(StalePen);
}

void Graphics::SetLineCap(LineCapTypes cap)
{
    if (cap == mState.cap)
        return;
    mState.cap = cap;
    invalidate(StalePen);
}

void Graphics::SetLineJoin(LineJoinTypes join)
{
    if (join == mState.join)
        return;
    mState.join = join;
    invalidate(StalePen);
}

void Graphics::SetTransparency(double percent)
{
    percent = std::isfinite(percent) ? std::clamp(percent, 0.0, 100.0) : 0.0;
    if (percent == mState.transparency)
        return;
    mState.transparency = percent;
    invalidate(StaleOpacity);
}

void Graphics::SetAntiAliased(bool on)
{
    if (on == mState.antiAliased)
        return;
    mState.antiAliased = on;
    invalidate(StaleHints);
}

// ---- Shapes

void Graphics::DrawLine(double x1, double y1, double x2, double y2)
{
    prepareStroke();
    GridHold hold;
    hold.see(QPointF(x1, y1), QPointF(x2, y2));
    mPainter->drawLine(QLineF(x1, y1, x2, y2).translated(gridOffset(hold)));
}

double Graphics::transformScale() const
{
    return std::sqrt(std::abs(mState.transform.determinant()));
}

// The move, in the context's own units, that brings a centred stroke onto the pixel grid (see
// the header); none where there is no grid to keep to. The painter's device transformation
// holds the device's pixel ratio and any transformation of a borrowed painter; a turn by a
// quarter makes the context's horizontal segments the device's vertical ones.
QPointF Graphics::gridOffset(const GridHold& hold) const
{
    if (!mRasterEngine || !mState.antiAliased || !(hold.horizontal || hold.vertical))
        return {};
    if (!mDeviceTransform)
        mDeviceTransform = mPainter->deviceTransform();
    const QTransform& device = *mDeviceTransform;
    const bool upright = device.m12() == 0 && device.m21() == 0;
    const bool quarter = device.m11() == 0 && device.m22() == 0;
    if (!(upright || quarter) || !device.isAffine() || !device.isInvertible())
        return {};
    // The widths of a vertical and of a horizontal stroke in device pixels.
    const double pen = mState.penSize;
    const double acrossX = pen > 0 ? pen * (std::abs(device.m11()) + std::abs(device.m21())) : 1.0;
    const double acrossY = pen > 0 ? pen * (std::abs(device.m12()) + std::abs(device.m22())) : 1.0;
    const std::optional<QPointF>& row = upright ? hold.horizontal : hold.vertical;
    const std::optional<QPointF>& column = upright ? hold.vertical : hold.horizontal;
    QPointF shift;
    if (row && oddPixels(acrossY))
        shift.setY(toPixelCentre(device.map(*row).y()));
    if (column && oddPixels(acrossX))
        shift.setX(toPixelCentre(device.map(*column).x()));
    if (shift.isNull())
        return {};
    const QTransform back = device.inverted();
    return back.map(shift) - back.map(QPointF());
}

double Graphics::halfPenWidth() const
{
    if (mState.penSize > 0)
        return mState.penSize / 2;
    const double scale = transformScale();
    return scale > 0 ? 0.5 / scale : 0.5;
}

// Moves the box inwards by half the pen so that the stroke's outer edge is the box. False
// when the stroke would cover the whole box: the caller fills the box instead.
bool Graphics::shrinkToStroke(QRectF& box, double& radiusX, double& radiusY) const
{
    box = box.normalized();
    const double half = halfPenWidth();
    if (box.width() <= 2 * half || box.height() <= 2 * half)
        return false;
    box.adjust(half, half, -half, -half);
    radiusX = std::max(radiusX - half, 0.0);
    radiusY = std::max(radiusY - half, 0.0);
    return true;
}

void Graphics::DrawRectangle(double x, double y, double width, double height)
{
    QRectF box(x, y, width, height);
    double noRadius = 0;
    if (!shrinkToStroke(box, noRadius, noRadius)) {
        FillRectangle(x, y, width, height);
        return;
    }
    prepareStroke();
    mPainter->drawRect(box);
}

void Graphics::FillRectangle(double x, double y, double width, double height)
{
    prepareCommon();
    if (mStale & StaleBrush)
        rebuildBrush();
    mPainter->fillRect(QRectF(x, y, width, height).normalized(), mBrush);
}

void Graphics::DrawRoundRectangle(
    double x, double y, double width, double height, double arcWidth, double arcHeight)
{
    QRectF box(x, y, width, height);
    double radiusX = std::abs(arcWidth) / 2;
    double radiusY = std::abs(arcHeight) / 2;
    if (!shrinkToStroke(box, radiusX, radiusY)) {
        FillRoundRectangle(x, y, width, height, arcWidth, arcHeight);
        return;
    }
    prepareStroke();
    mPainter->drawRoundedRect(box, radiusX, radiusY);
}

void Graphics::FillRoundRectangle(
    double x, double y, double width, double height, double arcWidth, double arcHeight)
{
    prepareFill();
    mPainter->drawRoundedRect(
        QRectF(x, y, width, height).normalized(), std::abs(arcWidth) / 2, std::abs(arcHeight) / 2);
}

void Graphics::DrawOval(double x, double y, double width, double height)
{
    QRectF box(x, y, width, height);
    double noRadius = 0;
    if (!shrinkToStroke(box, noRadius, noRadius)) {
        FillOval(x, y, width, height);
        return;
    }
    prepareStroke();
    mPainter->drawEllipse(box);
}

void Graphics::FillOval(double x, double y, double width, double height)
{
    prepareFill();
    mPainter->drawEllipse(QRectF(x, y, width, height).normalized());
}

const QPolygonF& Graphics::polygonFrom(const Array<double>& points)
{
    const int64_t count = points.Count() > 2 ? (points.Count() - 1) / 2 : 0;
    mPolygon.resize(count);
    const double* coordinates = points.data() + 1;
    QPointF* corner = mPolygon.data();
    for (int64_t i = 0; i < count; ++i)
        corner[i] = QPointF(coordinates[2 * i], coordinates[2 * i + 1]);
    return mPolygon;
}

void Graphics::DrawPolygon(const Array<double>& points)
{
    const QPolygonF& polygon = polygonFrom(points);
    if (polygon.size() < 2)
        return;
    prepareStroke();
    GridHold hold;
    for (qsizetype i = 0; i < polygon.size() && !hold.full(); ++i)
        hold.see(polygon[i], polygon[(i + 1) % polygon.size()]);
    const QPointF offset = gridOffset(hold);
    if (!offset.isNull())
        mPolygon.translate(offset);
    mPainter->drawPolygon(mPolygon);
}

void Graphics::FillPolygon(const Array<double>& points)
{
    const QPolygonF& polygon = polygonFrom(points);
    if (polygon.size() < 3)
        return;
    prepareFill();
    mPainter->drawPolygon(polygon);
}

void Graphics::DrawPath(const GraphicsPath& path, bool closed)
{
    prepareStroke();
    // Only straight segments count: a line-to element runs from the point of the element before.
    const QPainterPath& qPath = path.qPath();
    GridHold hold;
    for (int i = 1; i < qPath.elementCount() && !hold.full(); ++i) {
        const QPainterPath::Element& element = qPath.elementAt(i);
        if (element.isLineTo())
            hold.see(qPath.elementAt(i - 1), element);
    }
    const QPointF offset = gridOffset(hold);
    const QPainterPath closedPath = closed && !path.allSubpathsClosed() ? path.closedPath() : QPainterPath();
    const QPainterPath& whole = closedPath.isEmpty() ? path.qPath() : closedPath;
    // A solid stroke on pixels builds only the segments that can show within the clip.
    thread_local QPainterPath part;
    const QRectF reach = strokeReach(offset);
    // A path whose every point lies within the reach keeps every segment: it is not walked.
    const StrokeTrim trim = reach.isNull() || reach.contains(whole.controlPointRect())
        ? StrokeTrim::Whole
        : TrimStroke(whole, reach, part);
    if (trim == StrokeTrim::Nothing)
        return;
    if (!offset.isNull())
        mPainter->setWorldTransform(QTransform::fromTranslate(offset.x(), offset.y()) * mState.transform);
    const QPainterPath& stroked = trim == StrokeTrim::Part ? part : whole;
    if (!strokeLaidDashes(whole) && !strokeThinDashes(whole) && !strokePathInRuns(stroked))
        drawPathInPieces(stroked);
    if (!offset.isNull())
        mPainter->setWorldTransform(mState.transform);
}

QRectF Graphics::strokeReach(QPointF offset) const
{
    if (!mReachBase)
        mReachBase = reachBase();
    const ReachBase& base = *mReachBase;
    if (!base.usable || mPen.style() != Qt::SolidLine)
        return {};
    // How far the stroke stands out of its segments, in the surface's units: a miter up to the
    // limit, or else half the pen across the corner of a square cap (a round join reaches less);
    // a pen thinner than a pixel draws a pixel wide; and two pixels more for the anti-aliased
    // fringe and the move onto the pixel grid.
    const double pen = std::max(1.0, mPen.widthF() * (mPen.isCosmetic() ? 1.0 : base.scale));
    const double factor = mPen.joinStyle() == Qt::SvgMiterJoin || mPen.joinStyle() == Qt::MiterJoin
        ? std::max(MiterLimit / 2, std::sqrt(0.5))
        : std::sqrt(0.5);
    const double r = pen * factor + 2;
    // Back into the path's coordinates, before the move onto the grid.
    return base.back.mapRect(base.shown.adjusted(-r, -r, r, r)).translated(-offset);
}

// The surface within the clip and the way back from it, kept until the transformation, the clip
// or the painter change.
Graphics::ReachBase Graphics::reachBase() const
{
    const QTransform& t = mState.transform;
    if (!mRasterEngine || t.m12() != 0 || t.m21() != 0 || !t.isAffine() || t.m11() == 0 || t.m22() == 0)
        return {};
    QRectF shown(0, 0, Width(), Height());
    if (mState.clipped)
        shown = shown.intersected(mState.deviceClip.boundingRect());
    return { true, t.inverted(), shown, transformScale() };
}

void Graphics::FillPath(const GraphicsPath& path, bool)
{
    prepareCommon();
    if (mStale & StaleBrush)
        rebuildBrush();
    mPainter->fillPath(path.qPath(), mBrush);
}

void Graphics::ClearRectangle(double x, double y, double width, double height)
{
    const QRectF box = QRectF(x, y, width, height).normalized();
    if (!mBackground && clearOwnPixels(box))
        return;
    prepareCommon();
    mPainter->setOpacity(1);
    if (mBackground) {
        mPainter->fillRect(box, *mBackground);
    } else {
        const QPainter::CompositionMode mode = mPainter->compositionMode();
        mPainter->setCompositionMode(QPainter::CompositionMode_Clear);
        mPainter->fillRect(box, Qt::transparent);
        mPainter->setCompositionMode(mode);
    }
    invalidate(StaleOpacity);
}

bool Graphics::clearOwnPixels(const QRectF& box)
{
    if (!mOwnPainter || mOpening != Opening::OnDemand || mDevice->devType() != QInternal::Image)
        return false;
    auto& image = *static_cast<QImage*>(mDevice);
    const QImage::Format format = image.format();
    if ((format != QImage::Format_ARGB32_Premultiplied && format != QImage::Format_ARGB32)
        || image.devicePixelRatio() != 1 || mState.transform.type() > QTransform::TxTranslate)
        return false;
    QRectF pixels = mState.transform.mapRect(box) & QRectF(image.rect());
    if (mState.clipped) {
        const std::optional<QRectF> clip = uprightRectangle(mState.deviceClip);
        if (!clip)
            return false;
        pixels &= *clip;
    }
    if (pixels.isEmpty())
        return true;
    if (!onWholePixels(pixels))
        return false;
    // The painter lets go of the pixels first, so that a copy of the picture that shares them
    // keeps its own.
    Suspend();
    const int left = static_cast<int>(pixels.left());
    const int top = static_cast<int>(pixels.top());
    const auto bytes = static_cast<size_t>(pixels.width()) * 4;
    for (int row = top; row < top + static_cast<int>(pixels.height()); ++row)
        std::memset(image.scanLine(row) + qsizetype(left) * 4, 0, bytes);
    mBegun = true; // the device is no longer as the context found it
    return true;
}

// ---- Pictures

const Picture& Graphics::checkedPicture(const std::shared_ptr<Picture>& picture)
{
    if (!picture)
        throw NilObjectException(QStringLiteral("The picture is nil"));
    return *picture;
}

void Graphics::DrawPicture(const Picture& picture, double x, double y)
{
    const double width = static_cast<double>(picture.Width());
    const double height = static_cast<double>(picture.Height());
    DrawPicture(picture, x, y, width, height, 0, 0, width, height);
}

void Graphics::DrawPicture(const Picture& picture, double x, double y, double width, double height)
{
    DrawPicture(picture, x, y, width, height, 0, 0, static_cast<double>(picture.Width()),
        static_cast<double>(picture.Height()));
}

void Graphics::DrawPicture(const Picture& picture, double x, double y, double width, double height,
    double sourceX, double sourceY, double sourceWidth, double sourceHeight)
{
    // Reading the picture first ends its own painter; that may be this very context.
    const QImage& image = picture.drawableImage();
    prepareCommon();
    const QRectF target(x, y, width, height);
    const QRectF source(sourceX, sourceY, sourceWidth, sourceHeight);
    if (mPainter->paintEngine() && mPainter->paintEngine()->type() == QPaintEngine::Pdf)
        mPainter->setRenderHint(QPainter::LosslessImageRendering, keepsPixelsInPdf(image));
    if (static_cast<const QPaintDevice*>(&image) == mDevice) // a picture drawn into itself
        mPainter->drawImage(target, image.copy(), source);
    else
        mPainter->drawImage(target, image, source);
}

// ---- State, transformation, clipping

void Graphics::SaveState()
{
    mSaved.push_back(mState);
}

void Graphics::RestoreState()
{
    if (mSaved.empty())
        return;
    const State& saved = mSaved.back();
    // A clip left as it was saved (a shape drawn inside a clipped area) is not set again.
    const bool clipChanged
        = mState.clipped != saved.clipped || (mState.clipped && !(mState.deviceClip == saved.deviceClip));
    const bool fontChanged = saved.fontName != mState.fontName || saved.fontSize != mState.fontSize
        || saved.fontUnit != mState.fontUnit || saved.bold != mState.bold || saved.italic != mState.italic
        || saved.underline != mState.underline;
    mState = std::move(mSaved.back());
    mSaved.pop_back();
    if (mActive) {
        applyTransform();
        if (clipChanged)
            applyClip();
    }
    invalidate(StalePen | StaleBrush | StaleOpacity | StaleHints);
    // The painter keeps the font it was given: only a font made anew is given to it again.
    if (fontChanged)
        invalidate(StaleFont);
}

void Graphics::applyTransform()
{
    mReachBase.reset();
    mDeviceTransform.reset();
    if (mActive) {
        mPainter->setWorldTransform(mState.transform);
        keepSurfaceClip();
    }
}

void Graphics::Translate(double dx, double dy)
{
    mState.transform.translate(dx, dy);
    applyTransform();
}

void Graphics::Rotate(double angle, double centerX, double centerY)
{
    mState.transform.translate(centerX, centerY);
    mState.transform.rotateRadians(angle);
    mState.transform.translate(-centerX, -centerY);
    applyTransform();
}

void Graphics::Scale(double sx, double sy)
{
    mState.transform.scale(sx, sy);
    applyTransform();
    if (!mState.dash.isNil()) // thin dashed pens count their dashes in device pixels
        invalidate(StalePen);
}

void Graphics::applyClip()
{
    mReachBase.reset();
    if (!mActive)
        return;
    if (!mState.clipped) {
        setSurfaceClip(mSurfaceClipAllowed && surfaceClipServes());
        return;
    }
    // The clip is kept in device coordinates; set it under the identity transformation.
    mPainter->setWorldTransform(QTransform());
    mPainter->setClipPath(mState.deviceClip);
    mPainter->setWorldTransform(mState.transform);
    mSurfaceClip = false;
}

ImagePieces Graphics::imagePieces(ImagePieces::Cut cut, int first, int last, bool pixelPen, qsizetype items,
    qsizetype least, int fixed) const
{
    if (!mScreenPicture || !mRasterEngine || items < least)
        return {};
    std::optional<QRectF> clip;
    if (mState.clipped) {
        const QRectF box = mState.deviceClip.boundingRect();
        QPainterPath rectangle;
        rectangle.addRect(box);
        if (mState.deviceClip.elementCount() > 5 || mState.deviceClip != rectangle)
            return {};
        clip = box;
    } else if (mSurfaceClip) {
        clip = surfaceClipRect();
    } else if (pixelPen) {
        return {};
    }
    return ImagePieces(*mPainter, clip, cut, first, last, fixed);
}

bool Graphics::surfaceClipServes() const
{
    // The engine draws a pen of a pixel or less a pixel at a time, dimmed by how much thinner
    // than a pixel it is: a pen of no width and one of a whole pixel or more are not dimmed.
    const double pen = mState.penSize;
    if (pen <= 0)
        return true;
    if (!mDeviceTransform)
        mDeviceTransform = mPainter->deviceTransform();
    const QTransform& device = *mDeviceTransform;
    if (device.type() <= QTransform::TxTranslate)
        return pen >= 1;
    // Scaled or turned: the pen's narrowest measure across, with room for the engine's own sums.
    const double across
        = std::min({ std::hypot(device.m11(), device.m12()), std::hypot(device.m21(), device.m22()),
            std::hypot(device.m11(), device.m21()), std::hypot(device.m12(), device.m22()) });
    return pen * across >= 1 + 1e-9;
}

QRectF Graphics::surfaceClipRect() const
{
    // Under the identity transformation, in the units that the device's pixel ratio maps onto
    // its pixels: at least the whole surface, which the engine cuts down to the surface.
    const double grow = std::max(1.0, 1.0 / mDevice->devicePixelRatioF());
    return QRectF(0, 0, Width() * grow + 1, Height() * grow + 1);
}

void Graphics::setSurfaceClip(bool on)
{
    if (!on) {
        mPainter->setClipping(false);
    } else {
        mPainter->setWorldTransform(QTransform());
        mPainter->setClipRect(surfaceClipRect());
        mPainter->setWorldTransform(mState.transform);
    }
    mSurfaceClip = on;
}

void Graphics::addClip(const QPainterPath& userPath)
{
    const QPainterPath devicePath = mState.transform.map(userPath);
    mState.deviceClip = mState.clipped ? mState.deviceClip.intersected(devicePath) : devicePath;
    mState.clipped = true;
    applyClip();
}

void Graphics::ClipToRect(double x, double y, double width, double height)
{
    QPainterPath box;
    box.addRect(QRectF(x, y, width, height).normalized());
    addClip(box);
}

void Graphics::ClipToPath(const GraphicsPath& path)
{
    addClip(path.qPath());
}

QRectF Graphics::ShownArea() const
{
    QRectF device(0, 0, Width(), Height());
    if (mState.clipped)
        device = device.intersected(mState.deviceClip.boundingRect());
    bool invertible = false;
    const QTransform back = mState.transform.inverted(&invertible);
    if (!invertible) // everything collapses onto a line: nothing can be told apart
        return QRectF(QPointF(-1e300, -1e300), QPointF(1e300, 1e300));
    return back.mapRect(device);
}

} // namespace vk
