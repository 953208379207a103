// SVG pictures draw only the images they hold: every road that reads one (a picture's data, a
// picture file, an SVG drawing) leaves out an image that names a file of the user's, directly
// or through an SVG held inside.

#include "platform/graphics/Picture.h"
#include "platform/graphics/PictureBudget.h"
#include "platform/graphics/SvgOutsideImages.h"
#include "platform/graphics/VectorShapes.h"

#include "PngHeader.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <zlib.h>

#include <functional>

namespace {

using vk::Picture;

QByteArray png(QRgb colour)
{
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray gzip(const QByteArray& text)
{
    z_stream stream {};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(int(deflateBound(&stream, uLong(text.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.constData()));
    stream.avail_in = uInt(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

QByteArray dataAddress(const char* type, const QByteArray& bytes)
{
    return QByteArray("data:") + type + ";base64," + bytes.toBase64();
}

// A picture of 20 x 10: a blue square it holds on the left, and on the right what `image`
// gives as the second image's element.
QByteArray svgWith(const QByteArray& image)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\""
           " width=\"20\" height=\"10\">"
           "<image x=\"0\" y=\"0\" width=\"10\" height=\"10\" xlink:href=\""
        + dataAddress("image/png", png(qRgb(0, 0, 255))) + "\"/>" + image + "</svg>";
}

QByteArray imageNaming(const QByteArray& address, const QByteArray& prefix = "xlink")
{
    return "<image x=\"10\" y=\"0\" width=\"10\" height=\"10\" " + prefix + ":href=\"" + address + "\"/>";
}

int redPixels(const QImage& image)
{
    int red = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            red += qAlpha(p) > 0 && qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60 ? 1 : 0;
        }
    }
    return red;
}

class SvgPictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QFile file(secret());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(png(qRgb(255, 0, 0)));
    }
    QString secret() const { return folder.filePath(QStringLiteral("secret.png")); }
    QByteArray secretPath() const { return secret().toUtf8(); }
    QString written(const QByteArray& bytes, const QString& name) const
    {
        QFile file(folder.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    }

    QTemporaryDir folder;
};

// Each road, with the picture as data, as a file beside the user's picture, and as an SVG
// drawing: its own blue square is drawn, the user's red one never.
TEST_F(SvgPictures, DrawOnlyTheImagesTheyHoldInside)
{
    const QByteArray nested = svgWith(imageNaming(secretPath()));
    const struct {
        const char* what;
        std::function<QByteArray()> svg;
        bool compressed;
    } cases[] = {
        { "an absolute path", [&] { return svgWith(imageNaming(secretPath())); }, false },
        { "a name beside the picture file", [&] { return svgWith(imageNaming("secret.png")); }, false },
        { "a path after a space", [&] { return svgWith(imageNaming(" " + secretPath())); }, false },
        { "the prefix bound to another namespace",
            [&] { return svgWith("<g xmlns:xlink=\"urn:other\">" + imageNaming(secretPath()) + "</g>"); },
            false },
        { "an SVG held inside that names the path",
            [&] { return svgWith(imageNaming(dataAddress("image/svg+xml", nested))); }, false },
        { "a compressed SVG held inside",
            [&] { return svgWith(imageNaming(dataAddress("image/svg+xml", gzip(nested)))); }, false },
        { "the whole picture compressed", [&] { return svgWith(imageNaming(secretPath())); }, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray text = c.svg();
        const QByteArray bytes = c.compressed ? gzip(text) : text;
        const auto fromData = Picture::FromData(bytes);
        const auto fromFile = Picture::Open(written(bytes, QStringLiteral("picture.svg")));
        const auto drawing = vk::ReadSvgPicture(text);
        for (const auto& picture : { fromData, fromFile, drawing }) {
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->image().size(), QSize(20, 10));
            EXPECT_EQ(picture->image().pixel(5, 5), qRgb(0, 0, 255));
            EXPECT_EQ(redPixels(picture->image()), 0);
        }
        for (int64_t i = 0; i < drawing->Objects->Count(); ++i) {
            if (const auto* pixmap = dynamic_cast<const vk::PixmapShape*>(drawing->Objects->Item(i).get())) {
                EXPECT_EQ(redPixels(pixmap->Image->image()), 0);
            }
        }
    }

    // The same red square held as data is drawn: the check above can see it.
    const auto inside
        = Picture::FromData(svgWith(imageNaming(dataAddress("image/png", png(qRgb(255, 0, 0))))));
    ASSERT_NE(inside, nullptr);
    EXPECT_EQ(redPixels(inside->image()), 100);
}

TEST_F(SvgPictures, AnSvgThatKeepsToItselfIsLeftAsItIs)
{
    const QByteArray plain = svgWith("<rect x=\"10\" width=\"10\" height=\"10\" fill=\"red\"/>");
    EXPECT_EQ(vk::SvgWithoutOutsideImages(plain), plain);
    const QByteArray holding = svgWith(imageNaming(dataAddress("image/svg+xml", plain)));
    EXPECT_EQ(vk::SvgWithoutOutsideImages(holding), holding);

    const QByteArray outside = svgWith(imageNaming(secretPath()));
    const QByteArray kept = vk::SvgWithoutOutsideImages(outside);
    EXPECT_FALSE(kept.contains(secretPath()));
    EXPECT_TRUE(kept.contains(dataAddress("image/png", png(qRgb(0, 0, 255)))));
    EXPECT_TRUE(vk::SvgWithoutOutsideImages(outside.left(outside.size() - 3)).isEmpty());

    EXPECT_EQ(vk::UncompressedSvg(gzip(plain)), plain);
    EXPECT_TRUE(vk::UncompressedSvg(gzip(plain).left(40)).isEmpty());
    EXPECT_TRUE(vk::UncompressedSvg(plain).isEmpty());
}

// The renderer makes every picture an SVG holds before it draws: those that would take the
// pixels of all of them past the budget of one file's pictures are left out, the others kept.
TEST_F(SvgPictures, ThePicturesInsideTakeNoMoreThanTheBudgetOfAFilesPictures)
{
    const QByteArray small = dataAddress("image/png", png(qRgb(255, 0, 0)));
    const QByteArray huge = dataAddress("image/png", pngWithoutPixels(20000, 20000)); // 1.6 GB of pixels
    ASSERT_GT(2 * 20000LL * 20000 * 4, vk::PictureBudget::DefaultBytes());
    const QByteArray svg = svgWith(imageNaming(huge) + imageNaming(huge) + imageNaming(small));
    const QByteArray kept = vk::SvgWithoutOutsideImages(svg);
    EXPECT_EQ(kept.count(huge), 1);
    EXPECT_EQ(kept.count(small), 1);
    EXPECT_TRUE(kept.contains(dataAddress("image/png", png(qRgb(0, 0, 255)))));
}

} // namespace
