#pragma once

// A raster picture: pixels in memory with a graphics context of its own.
//
// - Width and Height count pixels; the picture's Graphics draws in pixels as well.
// - HorizontalResolution and VerticalResolution (72 dots per inch unless set) tell how large
//   the picture shows where a size in points matters: a picture of 120 x 40 pixels at 144
//   dots per inch shows at 60 x 20 points, sharp on a screen with a scale factor of 2
//   (toPixmap). Saved files carry the resolution.
// - A new picture of depth 32 is transparent; of any other depth it has no alpha channel and
//   starts white.
// - Transparent() mode 1 draws the picture's white pixels as transparent.
// - Blank() tells that nothing was drawn on a new picture yet: it is as it was made.
// - Graphics() is the picture's one context; its properties last as long as the picture. It
//   opens its painter at its first drawing call, and every read of the pixels (image, pixels,
//   saving, drawing the picture elsewhere) ends that painter first, so no painter is active on
//   the pixels while they are read. The next drawing call opens it again with the same state.
// - Open and FromData give nil for a file or data that is not a readable picture; Save raises
//   IOException when the file cannot be written.
// - Objects: a picture read from vector data (VectorShapes.h) also holds its shapes, with their
//   geometry and style; nil for a bitmap.

#include "platform/graphics/Color.h"
#include "platform/graphics/Graphics.h"

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <cstdint>
#include <memory>

namespace vk {

class Group2D;
class Picture;

// Pixel access to a picture, by colour. Coordinates outside the
// picture raise OutOfBoundsException.
class RGBSurface {
public:
    explicit RGBSurface(Picture& picture)
        : mPicture(&picture)
    {
    }
    Color Pixel(int64_t x, int64_t y) const;
    void SetPixel(int64_t x, int64_t y, Color color);

private:
    Picture* mPicture;
};

class Picture {
public:
    // Raises InvalidArgumentException for a size below 1 pixel, OutOfMemoryException when
    // the pixels cannot be had.
    Picture(int64_t width, int64_t height, int depth = 32);
    // Takes the pixels of an image (at 72 dots per inch).
    explicit Picture(const QImage& image);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // The same as the constructor, with nil where it would raise.
    static std::shared_ptr<Picture> Create(int64_t width, int64_t height, int depth = 32);
    // Reads a picture file (PNG, JPEG, BMP, GIF ...); nil when the path is not a regular
    // file or does not hold a readable picture. An SVG draws only the images it holds
    // (SvgOutsideImages.h).
    static std::shared_ptr<Picture> Open(const QString& path);
    static std::shared_ptr<Picture> FromData(const QByteArray& data);
    // Both count the pixels they make against the budget of the file being read, and give nil
    // for a picture that would pass it (PictureBudget.h).

    // A picture that shows `shown` in the place of a picture file that was not read, and keeps
    // that file's bytes, so that whoever writes the picture can write them back as they came.
    static std::shared_ptr<Picture> Unread(const Picture& shown, const QByteArray& bytes);
    // The bytes of the picture file this picture stands for; empty for a picture of its own.
    const QByteArray& UnreadBytes() const { return mUnreadBytes; }

    int64_t Width() const { return mImage.width(); }
    int64_t Height() const { return mImage.height(); }
    int Depth() const { return mDepth; }
    double HorizontalResolution() const { return mHorizontalResolution; }
    void SetHorizontalResolution(double dotsPerInch);
    double VerticalResolution() const { return mVerticalResolution; }
    void SetVerticalResolution(double dotsPerInch);
    int64_t Transparent() const { return mTransparent; }
    void SetTransparent(int64_t mode);

    vk::Graphics& Graphics();
    // Nothing written since the picture was made by size, through its context or RGBSurface:
    // all transparent at depth 32, all white otherwise. A picture made from an image is never
    // blank. (Pixels written through Graphics().device() behind the context are not seen.)
    bool Blank() const { return mMadeBlank && !mPixelsSet && !(mGraphics && mGraphics->Begun()); }
    vk::RGBSurface RGBSurface() { return vk::RGBSurface(*this); }

    // An independent copy: pixels, resolution and transparency mode.
    std::shared_ptr<Picture> Clone() const;

    // Writes the picture in the format named (Qt's names: "PNG", "JPG", "BMP" ...), or the
    // one the file's extension names when none is given.
    void Save(const QString& path, const QString& format = QString()) const;
    // The bytes of a picture file in that format; empty when the format cannot be written.
    QByteArray ToData(const QString& format = QStringLiteral("PNG"), int quality = -1) const;

    // The pixels, with every drawing finished.
    const QImage& image() const;
    // What Graphics::DrawPicture draws: the pixels, or under transparency mode 1 the pixels
    // with white made transparent.
    const QImage& drawableImage() const;
    // The picture for widgets, menus and cursors, at the scale its resolution gives.
    QPixmap toPixmap() const;

    // The top-level group of the picture's vector shapes; nil for a bitmap.
    std::shared_ptr<Group2D> Objects;

private:
    friend class RGBSurface;
    void finishDrawing() const;
    QImage imageForFile() const;

    QImage mImage;
    int mDepth = 32;
    double mHorizontalResolution = 72;
    double mVerticalResolution = 72;
    int64_t mTransparent = 0;
    bool mMadeBlank = false;
    bool mPixelsSet = false;
    std::unique_ptr<vk::Graphics> mGraphics; // declared after mImage: ends before the pixels go
    QByteArray mUnreadBytes;
    mutable QImage mWhiteTransparent;
    mutable bool mWhiteTransparentStale = true;
};

} // namespace vk
