#include "platform/graphics/Picture.h"

#include "platform/base/Exceptions.h"
#include "platform/files/WholeFiles.h"
#include "platform/graphics/PictureBudget.h"
#include "platform/graphics/SvgOutsideImages.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

#include <sys/mman.h>

#include <climits>
#include <cmath>
#include <new>

namespace vk {

namespace {

constexpr double InchesPerMeter = 1 / 0.0254;

QImage::Format formatForDepth(int depth)
{
    return depth == 32 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
}

double validResolution(double dotsPerInch)
{
    if (!std::isfinite(dotsPerInch) || dotsPerInch <= 0)
        throw InvalidArgumentException(QStringLiteral("A resolution must be above 0"));
    return dotsPerInch;
}

// A transparent picture of this many bytes or more takes pixels mapped from the system, which
// come cleared and are made page by page as they are first drawn on: a drawing window's picture
// is made with the window and drawn on only when the window paints (never, for a drawing opened
// in the background), and clearing all of it at once would touch every page.
constexpr qsizetype Octets_Mappes = qsizetype(1) << 20;

struct Pixels_Mappes {
    void* debut;
    size_t octets;
};

void libereMappes(void* info)
{
    const auto* mappes = static_cast<Pixels_Mappes*>(info);
    munmap(mappes->debut, mappes->octets);
    delete mappes;
}

// Transparent pixels of that size in mapped memory; a null image when the picture is smaller, or
// when the system gives no such memory (the caller then makes them as every other picture).
QImage imageTransparenteMappee(int width, int height)
{
    const qsizetype bytesPerLine = qsizetype(width) * 4;
    qsizetype bytes = 0;
    if (qMulOverflow(bytesPerLine, qsizetype(height), &bytes) || bytes < Octets_Mappes)
        return QImage();
    void* const pixels
        = mmap(nullptr, size_t(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pixels == MAP_FAILED)
        return QImage();
    auto* const mappes = new Pixels_Mappes { pixels, size_t(bytes) };
    QImage image(
        static_cast<uchar*>(pixels), width, height, bytesPerLine, formatForDepth(32), libereMappes, mappes);
    if (image.isNull())
        libereMappes(mappes);
    return image;
}

QImage readPicture(QImageReader& reader)
{
    reader.setAutoTransform(true);
    const QByteArray format = reader.format();
    if (format != "svg" && format != "svgz")
        return reader.read();
    // An SVG is drawn from its text once the images it would take from elsewhere are left out.
    QByteArray svg = reader.device()->readAll();
    if (format == "svgz")
        svg = UncompressedSvg(svg);
    svg = SvgWithoutOutsideImages(svg);
    QBuffer buffer(&svg);
    QImageReader own(&buffer, "svg");
    own.setAutoTransform(true);
    return own.read();
}

// The pixels of a picture of that size, as a picture holds them.
int64_t octetsPixels(const QSize& size)
{
    return int64_t(size.width()) * int64_t(size.height()) * 4;
}

// The picture the reader gives, within the budget of the file being read (PictureBudget.h): a
// picture whose file gives its size is refused before its pixels are made.
std::shared_ptr<Picture> pictureDansBudget(QImageReader& reader)
{
    const QByteArray format = reader.format();
    // An SVG's size is read from its whole text, which readPicture reads once more.
    if (format != "svg" && format != "svgz") {
        const QSize size = reader.size();
        if (size.isValid() && !PictureBudget::Admits(octetsPixels(size))) {
            PictureBudget::Take(octetsPixels(size)); // counted as held back
            return nullptr;
        }
    }
    const QImage image = readPicture(reader);
    if (image.isNull())
        return nullptr;
    auto picture = std::make_shared<Picture>(image);
    if (!PictureBudget::Take(picture->image().sizeInBytes()))
        return nullptr;
    return picture;
}

} // namespace

Picture::Picture(int64_t width, int64_t height, int depth)
    : mDepth(depth)
{
    if (width < 1 || height < 1 || width > INT_MAX || height > INT_MAX)
        throw InvalidArgumentException(
            QStringLiteral("A picture of %1 x %2 pixels cannot be made").arg(width).arg(height));
    mMadeBlank = true;
    if (depth == 32)
        mImage = imageTransparenteMappee(static_cast<int>(width), static_cast<int>(height));
    if (!mImage.isNull())
        return;
    mImage = QImage(static_cast<int>(width), static_cast<int>(height), formatForDepth(depth));
    if (mImage.isNull())
        throw OutOfMemoryException(
            QStringLiteral("No memory for a picture of %1 x %2 pixels").arg(width).arg(height));
    mImage.fill(depth == 32 ? Qt::transparent : Qt::white);
}

Picture::Picture(const QImage& image)
{
    const bool alpha = image.hasAlphaChannel();
    mDepth = alpha ? 32 : 24;
    mImage = image.convertToFormat(alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    mImage.setDevicePixelRatio(1);
    if (mImage.isNull() && !image.isNull())
        throw OutOfMemoryException(QStringLiteral("No memory for a copy of the picture"));
}

Picture::~Picture() = default;

std::shared_ptr<Picture> Picture::Create(int64_t width, int64_t height, int depth)
{
    try {
        return std::make_shared<Picture>(width, height, depth);
    } catch (const InvalidArgumentException&) {
    } catch (const OutOfMemoryException&) {
    } catch (const std::bad_alloc&) {
    }
    return nullptr;
}

std::shared_ptr<Picture> Picture::Open(const QString& path)
{
    // Only regular files: reading a device or a pipe could block for ever.
    if (!QFileInfo(path).isFile())
        return nullptr;
    QImageReader reader(path);
    return pictureDansBudget(reader);
}

std::shared_ptr<Picture> Picture::FromData(const QByteArray& data)
{
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer);
    return pictureDansBudget(reader);
}

std::shared_ptr<Picture> Picture::Unread(const Picture& shown, const QByteArray& bytes)
{
    auto picture = std::make_shared<Picture>(shown.image());
    picture->mDepth = shown.mDepth;
    picture->mHorizontalResolution = shown.mHorizontalResolution;
    picture->mVerticalResolution = shown.mVerticalResolution;
    picture->mTransparent = shown.mTransparent;
    picture->mUnreadBytes = bytes;
    return picture;
}

void Picture::SetHorizontalResolution(double dotsPerInch)
{
    mHorizontalResolution = validResolution(dotsPerInch);
}

void Picture::SetVerticalResolution(double dotsPerInch)
{
    mVerticalResolution = validResolution(dotsPerInch);
}

void Picture::SetTransparent(int64_t mode)
{
    mTransparent = mode;
}

vk::Graphics& Picture::Graphics()
{
    if (!mGraphics)
        mGraphics = std::make_unique<vk::Graphics>(&mImage, vk::Graphics::Opening::OnDemand);
    return *mGraphics;
}

void Picture::finishDrawing() const
{
    if (mGraphics && mGraphics->Suspend())
        mWhiteTransparentStale = true;
}

const QImage& Picture::image() const
{
    finishDrawing();
    return mImage;
}

const QImage& Picture::drawableImage() const
{
    finishDrawing();
    if (mTransparent != 1)
        return mImage;
    if (mWhiteTransparentStale) {
        mWhiteTransparent = mImage.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < mWhiteTransparent.height(); ++y) {
            auto* pixel = reinterpret_cast<QRgb*>(mWhiteTransparent.scanLine(y));
            for (int x = 0; x < mWhiteTransparent.width(); ++x)
                if ((pixel[x] & 0xFFFFFFu) == 0xFFFFFFu)
                    pixel[x] = 0;
        }
        mWhiteTransparentStale = false;
    }
    return mWhiteTransparent;
}

QPixmap Picture::toPixmap() const
{
    QPixmap pixmap = QPixmap::fromImage(drawableImage());
    pixmap.setDevicePixelRatio(mHorizontalResolution / 72.0);
    return pixmap;
}

std::shared_ptr<Picture> Picture::Clone() const
{
    auto copy = std::make_shared<Picture>(image().copy());
    copy->mDepth = mDepth;
    copy->mHorizontalResolution = mHorizontalResolution;
    copy->mVerticalResolution = mVerticalResolution;
    copy->mTransparent = mTransparent;
    return copy;
}

QImage Picture::imageForFile() const
{
    QImage out = image();
    out.setDotsPerMeterX(static_cast<int>(std::lround(mHorizontalResolution * InchesPerMeter)));
    out.setDotsPerMeterY(static_cast<int>(std::lround(mVerticalResolution * InchesPerMeter)));
    return out;
}

void Picture::Save(const QString& path, const QString& format) const
{
    // Made in memory first, so that the file is written whole or not at all.
    const QString named = format.isEmpty() ? QFileInfo(path).suffix() : format;
    const QByteArray bytes = ToData(named);
    if (bytes.isEmpty())
        throw IOException(QStringLiteral("The picture could not be saved to %1: no picture format \"%2\"")
                              .arg(path, named));
    WriteWholeFile(path, bytes);
}

QByteArray Picture::ToData(const QString& format, int quality) const
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format.toLatin1());
    writer.setQuality(quality);
    if (!writer.write(imageForFile()))
        return {};
    return data;
}

// ---- Pixels

namespace {

void checkInside(const QImage& image, int64_t x, int64_t y)
{
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        throw OutOfBoundsException(QStringLiteral("The pixel (%1, %2) lies outside the %3 x %4 picture")
                                       .arg(x)
                                       .arg(y)
                                       .arg(image.width())
                                       .arg(image.height()));
}

} // namespace

Color RGBSurface::Pixel(int64_t x, int64_t y) const
{
    const QImage& image = mPicture->image();
    checkInside(image, x, y);
    return Color::fromQColor(image.pixelColor(static_cast<int>(x), static_cast<int>(y)));
}

void RGBSurface::SetPixel(int64_t x, int64_t y, Color color)
{
    mPicture->finishDrawing();
    checkInside(mPicture->mImage, x, y);
    QColor value = color.toQColor();
    if (!mPicture->mImage.hasAlphaChannel())
        value.setAlpha(255);
    mPicture->mImage.setPixelColor(static_cast<int>(x), static_cast<int>(y), value);
    mPicture->mWhiteTransparentStale = true;
    mPicture->mPixelsSet = true;
}

} // namespace vk
