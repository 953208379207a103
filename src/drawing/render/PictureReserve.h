#pragma once

// The reserve of the cached picture: one picture larger than WPict by a margin on each side,
// which holds the scene around the view, so that a scroll step takes the strip it uncovers from
// there instead of drawing it. It is painted in slices while the program is idle.
//
// Its place is kept in frame pixels: picture pixels counted from the pixel of the drawing's
// origin. At whole offsets a pixel of the scene is the same whatever the scroll (see
// WDessin_Rendering.cpp), so what the reserve holds stays right while the view moves, for as
// long as the scene it was painted for does not change: the picture's generation, which every
// whole rebuild renews.

#include <QRect>
#include <QRegion>

#include <cstdint>
#include <memory>

class QImage;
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

    // Starts over for a new generation of the picture, its view at `view` (frame pixels), with a
    // reserve reaching `margin` pixels beyond it on each side, and the view's pixels taken from
    // the picture. False when there is no memory for it (the reserve then stays empty).
    bool Restart(int64_t generation, const QRect& view, int margin, const vk::Picture& picture);
    // Forgets what it holds.
    void Drop();

    // Whether it holds the scene of that generation.
    bool Holds(int64_t generation) const { return mPicture && mGeneration == generation; }
    // Whether every pixel of the area (frame pixels) is held.
    bool Covers(const QRect& area) const;
    // Copies the area (frame pixels) into the picture, whose pixel (0, 0) lies at frame `at`.
    void CopyTo(vk::Picture& picture, const QRect& area, QPoint at) const;
    // Takes the area (frame pixels) from the picture, whose pixel (0, 0) lies at frame `at`, as
    // far as it lies within the reserve.
    void TakeFrom(const vk::Picture& picture, const QRect& area, QPoint at);

    // Centres the reserve on the view (frame pixels): the pixels it holds move along and those
    // that fall outside are forgotten.
    void CentreOn(const QRect& view);
    // The next piece to paint, at most `thickness` pixels thick, nearest the view first; empty
    // when every pixel is held.
    QRect NextPiece(int thickness) const;
    // Notes the piece (frame pixels) painted.
    void Painted(const QRect& piece) { mHeld += piece & mArea; }

    // Where the reserve lies, frame pixels, and its picture.
    const QRect& Area() const { return mArea; }
    vk::Picture& Picture() const { return *mPicture; }

    // The thickness of the next slice's piece, taught by the time the last one took.
    int SliceThickness() const { return mThickness; }
    void TookTime(double milliseconds, int thickness);

    // The timer that runs the slices, single-shot at zero delay.
    QTimer& Timer() { return *mTimer; }

private:
    std::shared_ptr<vk::Picture> mPicture;
    int64_t mGeneration = -1;
    int mMargin = 0;
    QRect mArea;
    QRegion mHeld;
    int mThickness = 16;
    std::unique_ptr<QTimer> mTimer;
};

namespace picturepixels {

// Moves the image's pixels by the shift, in place (what is uncovered keeps its old pixels).
void Shift(QImage& image, QPoint shift);
// Copies the rectangle of `from` at `source` to `to` at `target`; both of one format.
void Copy(const QImage& from, const QRect& source, QImage& to, QPoint target);

} // namespace picturepixels
