#include "drawing/creation/WDessin_Creation.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

QString text(int i)
{
    return QString(i % 40 + 1, u'W') + QString::number(i);
}

} // namespace

// The measures are kept by text, size and style, a few thousand at a time: a text measured again,
// before or after the measures start afresh, gets its own measure, never that of another text or
// of the same text in another size or style.
TEST(TextMeasures, AMeasureKeptIsTheMeasureOfThatVeryText)
{
    const QString font = QStringLiteral("DejaVu Sans");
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
