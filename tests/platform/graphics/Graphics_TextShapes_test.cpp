// Text drawn from shapes kept between drawings: the same pixels and width as DrawText, and a
// new layout only when the text, the font or the surface changed; fonts taken in turn drawn and
// measured each as its own.

#include "platform/graphics/Graphics.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

using vk::Graphics;

namespace {

// A picture drawn white, then the steps.
QImage drawn(const std::function<void(Graphics&)>& steps, double scale = 1)
{
    QImage image(static_cast<int>(260 * scale), static_cast<int>(90 * scale), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    {
        Graphics g(&image);
        steps(g);
    }
    return image;
}

struct Style {
    const char* name;
    QString font;
    double size;
    bool bold, italic, underline;
    double turn; // radians
    QPointF move; // a translation of the surface, as the picture's remainder
    QString text;
};

// The pixels that differ between two pictures of one size.
int differing(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return n;
}

void pose(Graphics& g, const Style& s)
{
    g.SetFontName(s.font);
    g.SetFontSize(s.size);
    g.SetBold(s.bold);
    g.SetItalic(s.italic);
    g.SetUnderline(s.underline);
    g.SetDrawingColor(vk::Color::RGB(20, 30, 200));
    g.Translate(s.move.x(), s.move.y());
    if (s.turn != 0)
        g.Rotate(s.turn, 120, 40);
}

} // namespace

TEST(GraphicsTextShapes, DrawTheSamePixelsAndWidthAsDrawText)
{
    const QString dejaVu = QStringLiteral("DejaVu Sans");
    const Style styles[] = {
        { "plain", dejaVu, 12, false, false, false, 0, {}, QStringLiteral("Note 1234 Wall") },
        { "small, fractional place", dejaVu, 4.37, false, false, false, 0, { 0.3, 0.71 },
            QStringLiteral("Scale 1:50 (zoom 0.3)") },
        { "bold italic underlined", QStringLiteral("DejaVu Serif"), 17.5, true, true, true, 0, { 0.5, 0.25 },
            QStringLiteral("Détail «A» – ÿ") },
        { "turned", dejaVu, 14, false, false, false, 0.6, {}, QStringLiteral("Turned text") },
        { "right to left and marks", dejaVu, 13, false, false, false, 0, { 0.125, 0 },
            QStringLiteral("abc \u05E9\u05DC\u05D5\u05DD e\u0301") },
        { "spaces only", dejaVu, 12, false, false, true, 0, {}, QStringLiteral("   ") },
        { "a mark placed below the line", dejaVu, 15, false, false, false, 0, { 0.25, 0.5 },
            QStringLiteral("Bq\u0323c 12") },
    };
    for (const double scale : { 1.0, 2.0 }) {
        for (const Style& s : styles) {
            SCOPED_TRACE(testing::Message() << s.name << " at scale " << scale);
            double plainWidth = 0;
            const QImage plain = drawn(
                [&](Graphics& g) {
                    pose(g, s);
                    g.DrawText(s.text, 10.37, 40.6);
                    plainWidth = g.TextWidth(s.text);
                },
                scale);
            vk::TextShapes shapes;
            for (int drawing = 0; drawing < 2; ++drawing) { // laid out, then from the kept shapes
                double width = 0;
                shapes.Rewind();
                const QImage kept = drawn(
                    [&](Graphics& g) {
                        pose(g, s);
                        width = g.DrawText(shapes, s.text, 10.37, 40.6);
                    },
                    scale);
                EXPECT_EQ(differing(kept, plain), 0) << "drawing " << drawing;
                EXPECT_EQ(width, plainWidth);
            }
            // Turned, scaled or underlined text is drawn as DrawText draws it, and kept not.
            const bool keepable = scale == 1 && s.turn == 0 && !s.underline;
            EXPECT_EQ(shapes.Layouts(), keepable ? 1 : 0);
        }
    }
}

// Each piece of a drawing keeps its own shape; a piece whose text, font, size or style changed
// is laid out anew, and one drawn again unchanged is not.
TEST(GraphicsTextShapes, APieceIsLaidOutAgainOnlyWhenItsTextOrFontChanged)
{
    vk::TextShapes shapes;
    struct Change {
        const char* name;
        std::function<void(Graphics&, QString&)> apply;
        int64_t layouts; // new layouts of the first piece
    };
    const Change changes[] = {
        { "nothing", [](Graphics&, QString&) {}, 0 },
        { "the text", [](Graphics&, QString& text) { text = QStringLiteral("Other"); }, 1 },
        { "the font", [](Graphics& g, QString&) { g.SetFontName(QStringLiteral("DejaVu Serif")); }, 1 },
        { "the size (a zoom)", [](Graphics& g, QString&) { g.SetFontSize(15); }, 1 },
        { "bold", [](Graphics& g, QString&) { g.SetBold(true); }, 1 },
        { "italic", [](Graphics& g, QString&) { g.SetItalic(true); }, 1 },
        { "underline (drawn without shapes)", [](Graphics& g, QString&) { g.SetUnderline(true); }, 0 },
        { "the colour only", [](Graphics& g, QString&) { g.SetDrawingColor(vk::Color::RGB(255, 0, 0)); }, 0 },
    };
    auto draw = [&](const std::function<void(Graphics&, QString&)>& change) {
        QString first = QStringLiteral("First piece");
        QImage kept = drawn([&](Graphics& g) {
            g.SetFontName(QStringLiteral("DejaVu Sans"));
            g.SetFontSize(12);
            change(g, first);
            shapes.Rewind();
            g.DrawText(shapes, first, 5, 30);
            g.SetFontName(QStringLiteral("DejaVu Sans"));
            g.SetFontSize(12);
            g.SetBold(false);
            g.SetItalic(false);
            g.SetUnderline(false);
            g.DrawText(shapes, QStringLiteral("second"), 5, 60);
        });
        QImage plain = drawn([&](Graphics& g) {
            QString text = QStringLiteral("First piece");
            g.SetFontName(QStringLiteral("DejaVu Sans"));
            g.SetFontSize(12);
            change(g, text);
            g.DrawText(text, 5, 30);
            g.SetFontName(QStringLiteral("DejaVu Sans"));
            g.SetFontSize(12);
            g.SetBold(false);
            g.SetItalic(false);
            g.SetUnderline(false);
            g.DrawText(QStringLiteral("second"), 5, 60);
        });
        EXPECT_EQ(differing(kept, plain), 0);
    };
    draw([](Graphics&, QString&) {});
    ASSERT_EQ(shapes.Layouts(), 2);
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        draw([](Graphics&, QString&) {}); // back to the first state
        const int64_t before = shapes.Layouts();
        draw(c.apply);
        EXPECT_EQ(shapes.Layouts() - before, c.layouts);
    }
}

// Text over several lines is drawn as DrawText draws it, and measured as TextWidth measures it.
TEST(GraphicsTextShapes, TextWithLineEndsIsDrawnByDrawText)
{
    QImage image(100, 40, QImage::Format_ARGB32);
    QPainter painter(&image);
    vk::TextShapes shapes;
    Graphics g(&painter);
    g.SetFontName(QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(g.DrawText(shapes, QStringLiteral("two\nlines"), 0, 20), g.TextWidth(QStringLiteral("two\nlines")));
    EXPECT_EQ(shapes.Layouts(), 0); // line ends: drawn as DrawText draws them
}

// Fonts taken in turn on one context, as a text measured in one size and drawn in another takes
// them, and fonts new among them: each text is drawn, kept or not, and measured as a context that
// set only its own font draws and measures it.
TEST(GraphicsTextShapes, FontsTakenInTurnDrawAndMeasureEachAsItsOwn)
{
    struct Step {
        double size;
        bool bold;
    };
    const Step steps[] = { { 10, false }, { 23.5, false }, { 10, false }, { 23.5, false }, { 15, true },
        { 10, false }, { 15, true } };
    const QString text = QStringLiteral("Wall AV 12");
    struct Measures {
        double width, height, ascent;
        bool operator==(const Measures&) const = default;
    };
    const auto step = [&](Graphics& g, const Step& s, int row, vk::TextShapes& shapes) {
        g.SetFontName(QStringLiteral("DejaVu Sans"));
        g.SetFontSize(s.size);
        g.SetBold(s.bold);
        const Measures m { g.TextWidth(text), g.TextHeight(), g.FontAscent() };
        g.DrawText(text, 4, 12 + 11 * row);
        shapes.Rewind();
        g.DrawText(shapes, text, 130, 12 + 11 * row);
        return m;
    };
    std::vector<Measures> inTurn;
    std::vector<vk::TextShapes> shapes(std::size(steps));
    const QImage together = drawn([&](Graphics& g) {
        for (size_t i = 0; i < std::size(steps); ++i)
            inTurn.push_back(step(g, steps[i], static_cast<int>(i), shapes[i]));
    });
    QImage alone(together.size(), together.format());
    alone.fill(Qt::white);
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(testing::Message() << "step " << i);
        Graphics g(&alone);
        vk::TextShapes own;
        EXPECT_TRUE(step(g, steps[i], static_cast<int>(i), own) == inTurn[i]);
    }
    EXPECT_EQ(differing(together, alone), 0);
}
