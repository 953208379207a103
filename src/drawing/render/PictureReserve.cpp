/*
 * Keeps the pixels of a band around a view ready for reuse, cut into square tiles that hold either
 * an image or, to save memory, a single colour. Restart and CentreOn place the band; NextPiece
 * then names a strip still missing, PiecePicture gives a picture to draw it in, and TakeFrom
 * stores the result. Covers tells whether an area can be served and CopyTo copies it out. The
 * region mHeld decides which pixels count: a tile may also contain stale ones outside it. All
 * rectangles are in frame pixels, which may be negative, and the point passed as at is the frame
 * pixel lying at a picture's top left.
 */
#include "drawing/render/PictureReserve.h"

#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"

#include <QImage>
#include <QTimer>
#include <QtNumeric>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

namespace {

// The image a picture draws into, with its drawing finished, to be written pixel by pixel.
QImage& pixelsOf(vk::Picture& picture)
{
    vk::Graphics& g = picture.Graphics();
    g.Suspend();
    return *static_cast<QImage*>(g.device());
}

// How far a rectangle lies from another, in pixels along either axis (0 when they touch).
int gapBetween(const QRect& a, const QRect& b)
{
    // QRect::right() is the last pixel inside, hence the 1 taken off: a rectangle ending at 99 and
    // one starting at 100 touch, with gap 0, while a start at 110 gives 10.
    const int dx = std::max({ 0, b.left() - a.right() - 1, a.left() - b.right() - 1 });
    const int dy = std::max({ 0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1 });
    return std::max(dx, dy);
}

// The tile holding a frame pixel, along one axis.
int tileOf(int pixel, int size)
{
    // Rounds down, where plain division would round towards zero and put pixels on both sides of 0
    // in tile 0. With size 100, pixels -1 and -100 fall in tile -1 and -101 in tile -2.
    return pixel >= 0 ? pixel / size : -((-pixel - 1) / size) - 1;
}

} // namespace

PictureReserve::PictureReserve()
    : mTimer(std::make_unique<QTimer>())
{
    mTimer->setSingleShot(true);
    // An interval of 0 fires once the event loop has handled the events already waiting.
    mTimer->setInterval(0);
}

PictureReserve::~PictureReserve() = default;

void PictureReserve::Restart(int64_t generation, const QRect& view, int margin)
{
    // Emptying the region is enough to keep the last generation's pixels from being served;
    // mMargin must be set before CentreOn, which reads it.
    mHeld = QRegion();
    mGeneration = generation;
    mMargin = margin;
    mArea = view.adjusted(-margin, -margin, margin, margin);
    // The tiles of the band are painted again over: those of the last generation serve.
    CentreOn(view);
}

void PictureReserve::Drop()
{
    mGeneration = -1;
    mHeld = QRegion();
    mTiles.clear();
    mTimer->stop();
    LetGoOfPiece();
}

// Each call ends the life of the picture returned before. Answers null for an empty size, a pixel
// count that overflows, or a lack of memory.
vk::Picture* PictureReserve::PiecePicture(QSize size)
{
    mPiece.reset();
    qsizetype pixels = 0;
    if (size.isEmpty() || qMulOverflow(qsizetype(size.width()), qsizetype(size.height()), &pixels))
        return nullptr;
    // The memory is replaced only when too small: 100 × 100 pixels fit in what 200 × 80 left, and
    // then still show the old piece until drawn over. The old block is freed first, so the two
    // never exist together.
    if (pixels > mPieceCapacity) {
        LetGoOfPiece();
        // Cleared once, when made: no pixel of a piece is read before it was written.
        mPieceStore.reset(new (std::nothrow) quint32[static_cast<size_t>(pixels)]());
        if (!mPieceStore)
            return nullptr;
        mPieceCapacity = pixels;
    }
    // The picture shares the pixels of that image, made over the kept memory, and draws there.
    const QImage over(reinterpret_cast<uchar*>(mPieceStore.get()), size.width(), size.height(),
        qsizetype(size.width()) * 4, QImage::Format_ARGB32_Premultiplied);
    try {
        mPiece = std::make_unique<vk::Picture>(over);
    } catch (const std::exception&) {
        return nullptr;
    }
    return mPiece.get();
}

void PictureReserve::LetGoOfPiece()
{
    // The picture goes before the memory it draws on.
    mPiece.reset();
    mPieceStore.reset();
    mPieceCapacity = 0;
}

bool PictureReserve::Covers(const QRect& area) const
{
    return Holds(mGeneration) && QRegion(area).subtracted(mHeld).isEmpty();
}

// Does not look at mHeld: a place without a tile leaves the target as it was, and stale pixels of
// a tile are copied like others, so Covers has to be asked first. With at (100, 50), frame pixel
// (130, 70) lands on (30, 20).
void PictureReserve::CopyTo(vk::Picture& picture, const QRect& area, QPoint at) const
{
    QImage& to = pixelsOf(picture);
    for (int ty = tileOf(area.top(), tileSize); ty <= tileOf(area.bottom(), tileSize); ++ty) {
        for (int tx = tileOf(area.left(), tileSize); tx <= tileOf(area.right(), tileSize); ++tx) {
            const auto found = mTiles.constFind(QPoint(tx, ty));
            if (found == mTiles.constEnd())
                continue;
            const QRect part = area & QRect(tx * tileSize, ty * tileSize, tileSize, tileSize);
            // A tile without an image is one colour throughout, and Fill writes it as 32-bit
            // pixels.
            if (found->pixels.isNull())
                picturepixels::Fill(to, part.translated(-at), found->colour);
            else
                picturepixels::Copy(
                    found->pixels, part.translated(-tx * tileSize, -ty * tileSize), to, part.topLeft() - at);
        }
    }
}

void PictureReserve::TakeFrom(const vk::Picture& picture, const QRect& area, QPoint at)
{
    // Limited to the reserve's area and to what the picture really contains.
    const QRect taken = area & mArea & picture.image().rect().translated(at);
    if (taken.isEmpty())
        return;
    const QImage& from = picture.image();
    for (int ty = tileOf(taken.top(), tileSize); ty <= tileOf(taken.bottom(), tileSize); ++ty) {
        for (int tx = tileOf(taken.left(), tileSize); tx <= tileOf(taken.right(), tileSize); ++tx) {
            // The part joins mHeld before Put, because Compact reads the region there: otherwise
            // the new pixels would escape its test and could be lost under a single colour.
            const QRect part = taken & QRect(tx * tileSize, ty * tileSize, tileSize, tileSize);
            // Without memory, those pixels stay unheld, to be drawn when needed.
            mHeld += part;
            if (!Put(QPoint(tx, ty), from, part, at))
                mHeld -= part;
        }
    }
}

bool PictureReserve::Put(QPoint place, const QImage& from, const QRect& part, QPoint at)
{
    Tile& tile = mTiles[place];
    if (tile.format != from.format()) {
        tile = Tile();
        tile.format = from.format();
    }
    const QRect source = part.translated(-at);
    const bool oneColour = from.depth() == 32;
    if (tile.pixels.isNull() && oneColour) {
        const quint32 first
            = reinterpret_cast<const quint32*>(from.constScanLine(source.top()))[source.left()];
        // A part of the colour the tile already has, or the first part of a new tile, needs no
        // image. A different colour goes on to make one.
        if ((!tile.holdsAny || first == tile.colour) && picturepixels::AllOf(from, source, first)) {
            tile.colour = first;
            tile.holdsAny = true;
            return true;
        }
    }
    if (tile.pixels.isNull()) {
        tile.pixels = QImage(tileSize, tileSize, from.format());
        if (tile.pixels.isNull()) {
            mTiles.remove(place);
            return false;
        }
        // The parts taken earlier exist only as this colour, so it must be painted before the new
        // part is copied over it.
        if (tile.holdsAny)
            picturepixels::Fill(tile.pixels, tile.pixels.rect(), tile.colour);
    }
    picturepixels::Copy(from, source, tile.pixels, part.topLeft() - place * tileSize);
    // Compact compares whole 32-bit pixels, so other depths keep their image.
    if (oneColour)
        Compact(place, tile);
    return true;
}

// Turns a tile back into a single colour when its held pixels all agree. Stale pixels are not
// compared: a tile left red by the last generation, given a white part, gets an image and then
// folds to white, as only the white is held.
void PictureReserve::Compact(QPoint place, Tile& tile) const
{
    const QRect cell(place * tileSize, QSize(tileSize, tileSize));
    const QRegion held = QRegion(cell).intersected(mHeld);
    if (held.isEmpty())
        return;
    const QPoint corner = cell.topLeft();
    const QPoint start = held.begin()->topLeft() - corner;
    const quint32 first = reinterpret_cast<const quint32*>(tile.pixels.constScanLine(start.y()))[start.x()];
    for (const QRect& r : held)
        if (!picturepixels::AllOf(tile.pixels, r.translated(-corner), first))
            return;
    tile.pixels = QImage();
    tile.colour = first;
    tile.holdsAny = true;
}

// Moves the band to a new view and lets go of the pixels under that view, so whatever the view
// needs must be copied out beforehand. A tile that the band only cuts is kept whole.
void PictureReserve::CentreOn(const QRect& view)
{
    mArea = view.adjusted(-mMargin, -mMargin, mMargin, mMargin);
    const QRegion band = QRegion(mArea).subtracted(QRegion(view));
    mHeld &= band;
    for (auto it = mTiles.begin(); it != mTiles.end();) {
        const QRect cell(it.key() * tileSize, QSize(tileSize, tileSize));
        if (band.intersects(cell))
            ++it;
        else
            it = mTiles.erase(it);
    }
}

int64_t PictureReserve::PixelBytes() const
{
    int64_t bytes = 0;
    // Single-colour tiles have a null image and add 0.
    for (const Tile& tile : mTiles)
        bytes += tile.pixels.sizeInBytes();
    return bytes;
}

QRect PictureReserve::NextPiece(int thickness) const
{
    // The view is the reserve's middle, held by the picture: the pieces grow outward from it.
    const QRect view = View();
    const QRegion missing = QRegion(mArea).subtracted(QRegion(view)).subtracted(mHeld);
    if (missing.isEmpty())
        return {};
    QRect best;
    int bestGap = std::numeric_limits<int>::max();
    // Each missing rectangle is cut to a strip on the side nearest the view. With the view's top
    // at 0, missing rows -200 to -1 and a thickness of 16 give rows -16 to -1. The strip with the
    // smallest gap wins, and the first one on a tie.
    for (const QRect& r : missing) {
        QRect piece = r;
        if (r.bottom() < view.top())
            piece.setTop(std::max(r.top(), r.bottom() - thickness + 1));
        else if (r.top() > view.bottom())
            piece.setBottom(std::min(r.bottom(), r.top() + thickness - 1));
        else if (r.right() < view.left())
            piece.setLeft(std::max(r.left(), r.right() - thickness + 1));
        else if (r.left() > view.right())
            piece.setRight(std::min(r.right(), r.left() + thickness - 1));
        else
            piece.setBottom(std::min(r.bottom(), r.top() + thickness - 1));
        const int gap = gapBetween(piece, view);
        if (gap < bestGap) {
            bestGap = gap;
            best = piece;
        }
    }
    return best;
}

void PictureReserve::TookTime(double milliseconds, int thickness)
{
    // A slice of about 4 ms, so that input waits no longer than that.
    constexpr double aimed = 4.0;
    // The floors avoid dividing by zero. 8 ms for a thickness of 32 is 0.25 ms per pixel, so the
    // next is 16; a measured 0 ms ends at the upper limit of 128.
    const double perPixel = std::max(milliseconds, 0.05) / std::max(thickness, 1);
    mThickness = std::clamp(static_cast<int>(aimed / perPixel), 2, 128);
}

namespace picturepixels {

// Moves the pixels within the image itself; the rows and columns uncovered keep their old content.
// With dx 5 and a width of 100, columns 0 to 94 land on 5 to 99.
void Shift(QImage& image, QPoint shift)
{
    const int width = image.width();
    const int height = image.height();
    const int dx = shift.x();
    const int dy = shift.y();
    const int firstX = std::max(0, dx);
    const int count = width - std::abs(dx);
    if (count <= 0)
        return;
    const int bytes = image.depth() / 8;
    auto moveRow = [&](int y) {
        const int from = y - dy;
        if (from < 0 || from >= height)
            return;
        uchar* target = image.scanLine(y) + firstX * bytes;
        const uchar* source = image.constScanLine(from) + (firstX - dx) * bytes;
        // With dy 0 both ranges lie in the same row and may overlap, which memmove allows and
        // memcpy does not.
        std::memmove(target, source, static_cast<size_t>(count) * bytes);
    };
    // Rows are taken before they are overwritten.
    if (dy > 0) {
        for (int y = height - 1; y >= 0; --y)
            moveRow(y);
    } else {
        for (int y = 0; y < height; ++y)
            moveRow(y);
    }
}

void Copy(const QImage& from, const QRect& source, QImage& to, QPoint target)
{
    // Clipped to both images.
    const QPoint move = target - source.topLeft();
    // The target's bounds are moved back into source coordinates, so one intersection clips both
    // sides and the pixels stay aligned.
    const QRect s = source & from.rect() & to.rect().translated(-move);
    const QRect t = s.translated(move);
    if (s.isEmpty())
        return;
    // One pixel size serves both images, so their depths must match.
    const int bytes = to.depth() / 8;
    for (int y = 0; y < s.height(); ++y)
        std::memcpy(to.scanLine(t.top() + y) + t.left() * bytes,
            from.constScanLine(s.top() + y) + s.left() * bytes, static_cast<size_t>(s.width()) * bytes);
}

// For 32-bit images only. An area outside the image gives an empty rectangle, whose bottom lies
// above its top, so no row is touched.
void Fill(QImage& image, const QRect& area, quint32 pixel)
{
    const QRect r = area & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        quint32* row = reinterpret_cast<quint32*>(image.scanLine(y));
        std::fill(row + r.left(), row + r.left() + r.width(), pixel);
    }
}

// True for an area that has no pixel in the image; reads 32-bit pixels only.
bool AllOf(const QImage& image, const QRect& area, quint32 pixel)
{
    const QRect r = area & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const quint32* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
        if (!std::all_of(
                row + r.left(), row + r.left() + r.width(), [pixel](quint32 p) { return p == pixel; }))
            return false;
    }
    return true;
}

} // namespace picturepixels
