// The PDF writer's compression: fastest within a FastPdfCompression scope (the kit's documents
// are in one), zlib's own default everywhere else, and a level that a stream asks for kept.

#include "platform/graphics/GraphicsPath.h"
#include "platform/graphics/PdfCompression.h"
#include "platform/graphics/PdfKit.h"
#include "support/PdfReadBack.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <zlib.h>

namespace {

// The FLEVEL of a stream deflated through deflateInit at that level.
int levelOfDeflate(int level)
{
    z_stream stream {};
    if (deflateInit(&stream, level) != Z_OK)
        return -1;
    QByteArray input(4000, 'a');
    unsigned char output[256];
    stream.next_in = reinterpret_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = output;
    stream.avail_out = sizeof output;
    const int result = deflate(&stream, Z_FINISH);
    deflateEnd(&stream);
    return result == Z_STREAM_END ? output[1] >> 6 : -1;
}

// A document drawn through the framework's writer alone.
QByteArray writerDocument()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    QPainter painter(&writer);
    for (int i = 0; i < 200; ++i)
        painter.drawLine(i, 0, i + 50, 300);
    painter.drawText(100, 100, QStringLiteral("Text"));
    painter.end();
    return buffer.data();
}

TEST(PdfCompression, OnlyAScopeMakesTheDefaultLevelTheFastest)
{
    EXPECT_FALSE(vk::FastPdfCompression::Active());
    EXPECT_EQ(levelOfDeflate(Z_DEFAULT_COMPRESSION), 2);
    const QList<int> outside = vktest::pdfDeflateLevels(writerDocument());
    EXPECT_FALSE(outside.isEmpty());
    EXPECT_EQ(outside.count(2), outside.size());
    {
        const vk::FastPdfCompression fast;
        const vk::FastPdfCompression nested;
        EXPECT_EQ(levelOfDeflate(Z_DEFAULT_COMPRESSION), 0);
        EXPECT_EQ(levelOfDeflate(9), 3);
    }
    EXPECT_FALSE(vk::FastPdfCompression::Active());
    EXPECT_EQ(levelOfDeflate(Z_DEFAULT_COMPRESSION), 2);
}

// Every stream of a kit's document (the page, the font) is deflated fast, and reads back whole.
TEST(PdfCompression, TheKitWritesItsStreamsFast)
{
    vk::PdfKit kit;
    ASSERT_TRUE(kit.CreateNewPDF());
    ASSERT_TRUE(kit.Append());
    for (int i = 0; i < 200; ++i) {
        kit.MoveTo(i, 0);
        kit.LineTo(i + 50, 300);
        kit.StrokePath();
    }
    kit.PageGraphics().DrawText(QStringLiteral("Text"), 100, 100);
    kit.CloseFile();
    EXPECT_FALSE(vk::FastPdfCompression::Active());

    const QByteArray bytes = kit.GetBuffer();
    const QList<int> levels = vktest::pdfDeflateLevels(bytes);
    EXPECT_GE(levels.size(), 2);
    EXPECT_EQ(levels.count(0), levels.size());
    const vktest::PdfReadBack pdf(bytes);
    ASSERT_EQ(pdf.pageCount(), 1);
    EXPECT_EQ(pdf.read(0).paints.size(), 200u);
    EXPECT_EQ(pdf.read(0).text(), QStringLiteral("Text"));
}

} // namespace
