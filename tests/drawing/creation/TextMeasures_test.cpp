#include "drawing/creation/WDessin_Creation.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace {

QString text(int i)
{
    return QString(i % 40 + 1, u'W') + QString::number(i);
}

} // namespace

// The measures are kept by text, size and style, a few thousand at a time: a text measured again,
// before or after the measures start afresh, gets its own measure, never that of another text or
// of the same text in another size or style. Alike for texts measured from the advances kept per
// font and for texts shaped (a Greek letter is not among the characters the advances serve).
TEST(TextMeasures, AMeasureKeptIsTheMeasureOfThatVeryText)
{
    const QString font = QStringLiteral("DejaVu Sans");
    for (const QString& prefix : { QString(), QStringLiteral("\u03A9 ") }) {
        SCOPED_TRACE(prefix.toStdString());
        const auto text = [&](int i) -> QString { return prefix + ::text(i); };
        std::vector<Creation::MesureTexte> first;
        for (int i = 0; i < 5000; ++i) {
            first.push_back(Creation::Mesure_Texte(text(i), 10, font, false, false, false));
            first.push_back(Creation::Mesure_Texte(text(i), 20, font, i % 2 == 0, false, false));
        }
        for (int i = 4999; i >= 0; --i) {
            const auto small = Creation::Mesure_Texte(text(i), 10, font, false, false, false);
            const auto large = Creation::Mesure_Texte(text(i), 20, font, i % 2 == 0, false, false);
            ASSERT_EQ(small.largeur, first[size_t(2 * i)].largeur) << i;
            ASSERT_EQ(large.largeur, first[size_t(2 * i + 1)].largeur) << i;
            ASSERT_EQ(large.hauteur, first[size_t(2 * i + 1)].hauteur) << i;
            ASSERT_LT(small.largeur, large.largeur) << i;
            if (i % 97 == 0) {
                // As the scratch surface measures it, with the box's margin.
                vk::Picture scratch(1, 1);
                vk::Graphics& g = scratch.Graphics();
                g.SetFontName(font);
                g.SetFontSize(20);
                g.SetBold(i % 2 == 0);
                EXPECT_EQ(large.largeur, std::ceil(g.TextWidth(text(i)) * 1.1)) << i;
                EXPECT_EQ(large.ascendante, g.TextAscent()) << i;
            }
        }
    }
}

// A text of several lines is as wide as its widest line, whether its lines are measured from the
// kept advances, shaped (a ligature, a Greek letter), or both.
TEST(TextMeasures, ATextOfSeveralLinesIsAsWideAsItsWidestLine)
{
    const QString font = QStringLiteral("DejaVu Serif");
    vk::Picture scratch(1, 1);
    vk::Graphics& g = scratch.Graphics();
    g.SetFontName(font);
    g.SetFontSize(14);
    for (const QString& text : { QStringLiteral("Wall 12\r\nAVATAR"), QStringLiteral("office\nTo 5"),
             QStringLiteral("T.V.\r\u03A9mega"), QStringLiteral("\u03A9\n\u03A9\u03A9") }) {
        const QStringList lines = QString(text)
                                      .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                      .replace(u'\r', u'\n')
                                      .split(u'\n');
        double widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, g.TextWidth(line) * 1.1);
        const Creation::MesureTexte m = Creation::Mesure_Texte(text, 14, font, false, false, false);
        EXPECT_EQ(m.largeur, std::ceil(widest)) << text.toStdString();
        EXPECT_EQ(m.lignes, 2) << text.toStdString();
    }
}

// Texts measured one after another in other fonts, sizes and styles each get the measure of their
// own: the font set for the text before never stands for the next one's.
TEST(TextMeasures, EachTextIsMeasuredInItsOwnFontWhateverTheTextBefore)
{
    struct Style {
        const char* font;
        double size;
        bool bold;
        bool italic;
        bool underline;
    };
    const Style styles[] = {
        { "DejaVu Sans", 12, false, false, false },
        { "DejaVu Sans", 12, true, false, false },
        { "DejaVu Sans", 12, false, true, false },
        { "DejaVu Sans", 12, false, false, true },
        { "DejaVu Sans", 12, true, true, false },
        { "DejaVu Sans", 15, false, false, false },
        { "DejaVu Serif", 12, false, false, false },
        { "Liberation Mono", 12, false, false, false },
    };
    const QString text = QStringLiteral("Kitchen 12 Wall");
    std::vector<Creation::MesureTexte> alone;
    for (const Style& s : styles) {
        vk::Picture scratch(1, 1);
        vk::Graphics& g = scratch.Graphics();
        g.SetFontName(QString::fromLatin1(s.font));
        g.SetFontSize(s.size);
        g.SetBold(s.bold);
        g.SetItalic(s.italic);
        g.SetUnderline(s.underline);
        alone.push_back({ std::ceil(g.TextWidth(text) * 1.1), g.TextHeight(), g.TextAscent(), 1 });
    }
    // Each style after every other, and after itself.
    for (size_t before = 0; before < std::size(styles); ++before) {
        for (size_t i = 0; i < std::size(styles); ++i) {
            SCOPED_TRACE(testing::Message() << "style " << i << " after style " << before);
            for (const size_t k : { before, i, i }) {
                const Style& s = styles[k];
                const Creation::MesureTexte m = Creation::Mesure_Texte(
                    text, s.size, QString::fromLatin1(s.font), s.bold, s.italic, s.underline);
                EXPECT_EQ(m.largeur, alone[k].largeur);
                EXPECT_EQ(m.hauteur, alone[k].hauteur);
                EXPECT_EQ(m.ascendante, alone[k].ascendante);
            }
        }
    }
    // The styles measure apart, or the test would tell nothing.
    EXPECT_NE(alone[0].largeur, alone[1].largeur);
    EXPECT_NE(alone[0].largeur, alone[5].largeur);
    EXPECT_NE(alone[0].largeur, alone[6].largeur);
}
