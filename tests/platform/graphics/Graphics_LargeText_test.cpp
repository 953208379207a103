// Texts far larger than the font engines set (their sizes and measures are held in 16 bits): the
// measures follow the size at any size, and the text is drawn as large as it is measured.

#include "platform/graphics/Graphics.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>

using vk::Graphics;

namespace {

const QString Label = QStringLiteral("Label 12");

struct Measures {
    double width, kept, ascent, height;
};

Measures measured(double size)
{
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    Graphics g(&image);
    g.SetFontName(QStringLiteral("DejaVu Sans"));
    g.SetFontSize(size);
    return { g.TextWidth(Label), g.KeptTextWidth(Label).value_or(-1), g.FontAscent(), g.TextHeight() };
}

// The box of the ink of the text drawn at that size, the surface scaled to show it 100 high.
QRect inkOf(double size, bool kept)
{
    QImage image(600, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        Graphics g(&image);
        g.Scale(100 / size, 100 / size);
        g.SetFontName(QStringLiteral("DejaVu Sans"));
        g.SetFontSize(size);
        vk::TextShapes shapes;
        if (kept)
            g.DrawText(shapes, Label, 10 * size / 100, 150 * size / 100);
        else
            g.DrawText(Label, 10 * size / 100, 150 * size / 100);
    }
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

} // namespace

TEST(GraphicsLargeText, MeasuresFollowTheSizeAtAnySize)
{
    const Measures base = measured(100);
    ASSERT_GT(base.width, 0);
    ASSERT_GT(base.ascent, 0);
    for (const double size : { 1000.0, 8192.0, 16000.0, 32000.0, 65000.0, 66000.0, 137906.0, 1e6 }) {
        const Measures m = measured(size);
        const double k = size / 100;
        EXPECT_NEAR(m.width / k, base.width, base.width * 0.005) << size;
        EXPECT_NEAR(m.kept / k, base.kept, base.kept * 0.005) << size;
        EXPECT_NEAR(m.ascent / k, base.ascent, base.ascent * 0.005) << size;
        EXPECT_NEAR(m.height / k, base.height, base.height * 0.005) << size;
    }
}

TEST(GraphicsLargeText, ALargeTextIsDrawnAsLargeAsItIsMeasured)
{
    for (const bool kept : { false, true }) {
        const QRect base = inkOf(100, kept);
        ASSERT_GT(base.width(), 100) << kept;
        for (const double size : { 65000.0, 66000.0, 137906.0, 1e6 }) {
            const QRect ink = inkOf(size, kept);
            EXPECT_NEAR(ink.left(), base.left(), 2) << size << " " << kept;
            EXPECT_NEAR(ink.right(), base.right(), 2) << size << " " << kept;
            EXPECT_NEAR(ink.top(), base.top(), 2) << size << " " << kept;
            EXPECT_NEAR(ink.bottom(), base.bottom(), 2) << size << " " << kept;
        }
    }
}
