#pragma once

// The reserve of the cached picture: the scene in a band around the view, a margin wide on each
// side, so that a scroll step takes the strip it uncovers from there instead of drawing it. It is
// painted in slices while the program is idle.
//
// Its place is kept in frame pixels: picture pixels counted from the pixel of the drawing's
// origin. At whole offsets a pixel of the scene is the same whatever the scroll (see
// WDessin_Rendering.cpp), so what the reserve holds stays right while the view moves, for as
// long as the scene it was painted for does not change: the picture's generation, which every
// whole rebuild renews.
//
// The pixels lie in square tiles at fixed frame places, made as pixels come in and let go of
// once they lie outside the reserve or inside the view, whose pixels the picture itself holds:
// the band costs its own area, not that of the view too, and a move of the view moves no pixel.
// A tile whose held pixels are all of one colour (the paper around and between the objects)
// keeps that colour only, and its pixels once one of another colour comes in.
// The pixels that a scroll takes out of the view are the band's to paint again: the reserve takes
// from the picture only what the scene's passes have just drawn there.

#include <QHash>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>

#include <cstdint>
#include <memory>

class QTimer;

namespace vk {
class Picture;
}

class PictureReserve {
public:
    PictureReserve();
    ~PictureReserve();
    PictureReserve(const PictureReserve&) = delete;
    PictureReserve& operator=(const PictureReserve&) = delete;

    // Starts over, empty, for a new generation of the picture, its view at `view` (frame pixels),
    // with a reserve reaching `margin` pixels beyond it on each side.
    void Restart(int64_t generation, const QRect& view, int margin);
    // Forgets what it holds.
    void Drop();

    // Whether it holds the scene of that generation.
    bool Holds(int64_t generation) const { return mGeneration >= 0 && mGeneration == generation; }
    // Whether every pixel of the area (frame pixels) is held.
    bool Covers(const QRect& area) const;
    // Copies the area (frame pixels) into the picture, whose pixel (0, 0) lies at frame `at`.
    void CopyTo(vk::Picture& picture, const QRect& area, QPoint at) const;
    // Takes the area (frame pixels) from the picture, whose pixel (0, 0) lies at frame `at`, as
    // far as it lies within the reserve and memory for it is had.
    void TakeFrom(const vk::Picture& picture, const QRect& area, QPoint at);

    // Centres the reserve on the view (frame pixels): the pixels that fall outside it, or inside
    // the view, are forgotten.
    void CentreOn(const QRect& view);
    // The next piece to paint, at most `thickness` pixels thick, nearest the view first; empty
    // when every pixel around the view is held.
    QRect NextPiece(int thickness) const;

    // Where the reserve lies, frame pixels, and the view in its middle.
    const QRect& Area() const { return mArea; }
    QRect View() const { return mArea.adjusted(mMargin, mMargin, -mMargin, -mMargin); }
    // The bytes of pixels it holds.
    int64_t PixelBytes() const;

    // The thickness of the next slice's piece, taught by the time the last one took.
    int SliceThickness() const { return mThickness; }
    void TookTime(double milliseconds, int thickness);

    // A picture of that size to paint the next piece into, its pixels in memory the reserve
    // keeps while it is being filled, so that the slices do not each make pixels of their own,
    // which the system would map and fault in page by page at every slice. A piece no larger
    // than one before takes the same memory, its pixels as that piece left them: the piece's
    // passes clear what they draw on. It lasts until the next call, Drop or LetGoOfPiece; nil
    // without memory for it.
    vk::Picture* PiecePicture(QSize size);
    // Gives that memory back: once the reserve is whole, until it is painted again.
    void LetGoOfPiece();
    // The bytes of it kept.
    int64_t PieceBytes() const { return static_cast<int64_t>(mPieceCapacity) * 4; }

    // The timer that runs the slices, single-shot at zero delay.
    QTimer& Timer() { return *mTimer; }

private:
    // A tile: its pixels, or none while every pixel it holds is `colour` (of four bytes).
    struct Tile {
        QImage pixels;
        QImage::Format format = QImage::Format_Invalid;
        quint32 colour = 0;
        bool holdsAny = false; // whether `colour` is that of pixels it holds
    };
    // Puts the part (frame pixels) of the picture's pixels, whose (0, 0) lies at frame `at`,
    // into the tile `place`; false without memory for it.
    bool Put(QPoint place, const QImage& from, const QRect& part, QPoint at);
    // Lets go of the tile's pixels when those it holds are all of one colour.
    void Compact(QPoint place, Tile& tile) const;
    static constexpr int tileSize = 64;

    QHash<QPoint, Tile> mTiles;
    int64_t mGeneration = -1;
    int mMargin = 0;
    QRect mArea;
    QRegion mHeld;
    int mThickness = 16;
    std::unique_ptr<QTimer> mTimer;
    std::unique_ptr<quint32[]> mPieceStore;
    qsizetype mPieceCapacity = 0; // pixels
    std::unique_ptr<vk::Picture> mPiece; // over mPieceStore, and let go of before it
};

namespace picturepixels {

// Moves the image's pixels by the shift, in place (what is uncovered keeps its old pixels).
void Shift(QImage& image, QPoint shift);
// Copies the rectangle of `from` at `source` to `to` at `target`; both of one format.
void Copy(const QImage& from, const QRect& source, QImage& to, QPoint target);
// Writes the pixel value (of four bytes) over the rectangle of a 32-bit image, clipped to it.
void Fill(QImage& image, const QRect& area, quint32 pixel);
// Whether every pixel of the rectangle of a 32-bit image is `pixel`.
bool AllOf(const QImage& image, const QRect& area, quint32 pixel);

} // namespace picturepixels
