// The text's layout: words and paragraphs measured into the paragraph metrics (widths checked
// against the same font measured on its own), the words that fit a line, and the outline of the
// box on a surface.

#include "model/ModelTestSupport.h"
#include "model/texts/Objet_String.h"
#include "model/texts/Objet_String_Lines.h"
#include "model/texts/Objet_String_TestSupport.h"
#include "platform/graphics/Graphics.h"
#include "platform/ui/DesktopTextArea.h"
#include "platform/text/StyledText.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using modeltest::valeurs;

const QString Police_Texte = QStringLiteral("DejaVu Sans");

// ---- Words that fit a line

struct CasMots {
    int64_t first;
    double width;
    int64_t count;
    double lineWidth; // -1: left as the caller set it
    double descent;
    double ascent;
};

TEST(StyledParagraphTest, CountsTheWholeWordsThatFitFromTheFirstOne)
{
    mStyledParagraph paragraph;
    paragraph.lg_cumul_mots = { 10, 25, 40 };
    paragraph.ht_mot = { 5, 7, 6 };
    paragraph.ds_mot = { 2, 3, 1 };
    const std::vector<CasMots> cases {
        { 0, 25, 2, 25, 3, 7 },
        { 0, 10, 1, 10, 2, 5 }, // a word ending exactly at the width fits
        { 0, 9.9, 0, -1, 2, 5 }, // none fits: the first word's ascent and descent
        { 1, 30, 2, 30, 3, 7 },
        { 2, 100, 1, 15, 1, 6 },
        { 7, 100, 1, 15, 1, 6 }, // beyond the last word: the last word
        { 7, 14, 0, -1, 1, 6 },
    };
    for (const CasMots& c : cases) {
        SCOPED_TRACE(testing::Message() << "first " << c.first << ", width " << c.width);
        double lineWidth = -1;
        double descent = -1;
        double ascent = -1;
        EXPECT_EQ(paragraph.nbMotsPossibles(c.first, c.width, lineWidth, descent, ascent), c.count);
        EXPECT_EQ(lineWidth, c.lineWidth);
        EXPECT_EQ(descent, c.descent);
        EXPECT_EQ(ascent, c.ascent);
    }
}

TEST(StyledParagraphTest, AParagraphWithoutWordsIsAnError)
{
    mStyledParagraph paragraph;
    double w = 0;
    double d = 0;
    double a = 0;
    EXPECT_THROW(paragraph.nbMotsPossibles(0, 10, w, d, a), vk::OutOfBoundsException);
}

// ---- Layout

class StringLayout : public modeltest::DessinTest {
protected:
    StringLayout()
        : picture(50, 50, QImage::Format_ARGB32_Premultiplied)
        , mesure(&picture)
    {
    }

    // The text in one run of the test font, each paragraph with the alignment given.
    static vk::StyledText styled(const QString& text, double size = 12.0)
    {
        vk::StyledText st;
        st.SetText(text);
        st.SetFont(0, st.Length(), Police_Texte);
        st.SetSize(0, st.Length(), size);
        return st;
    }

    vk::Ref<Objet_String> laidOut(const vk::StyledText& st)
    {
        auto t = vk::Ref<Objet_String>::make();
        t->Constructor(nullptr);
        QImage surface(50, 50, QImage::Format_ARGB32_Premultiplied);
        vk::Graphics g(&surface);
        t->DoCalculSText(g, st);
        return t;
    }

    double largeur(const QString& text, double size = 12.0)
    {
        mesure.SetFontName(Police_Texte);
        mesure.SetFontSize(size);
        return mesure.TextWidth(text);
    }

    QImage picture;
    vk::Graphics mesure;
};

TEST_F(StringLayout, ASpaceClosesAWordAndTheNextWordCountsItsLeadingSpace)
{
    const auto t = laidOut(styled(QStringLiteral("ab cd")));
    ASSERT_EQ(t->Page().mTabPara.Count(), 1);
    const double ab = largeur(QStringLiteral("ab"));
    const double spaceCd = largeur(QStringLiteral(" cd"));
    EXPECT_EQ(valeurs(t->Page().mTabPara(0)->lg_cumul_mots), (std::vector<double> { ab, ab + spaceCd }));
    EXPECT_EQ(t->Lmini(), std::max(ab, spaceCd));
    EXPECT_EQ(t->Caracteres().Count(), 5);
    EXPECT_TRUE(tags.isEmpty());
}

// Paragraph by paragraph: the words' running widths start again after each line feed; two line
// feeds make an empty paragraph of one word of width 0; a final line feed belongs to the last
// word and makes no paragraph; a carriage return counts as a line feed.
TEST_F(StringLayout, LineFeedsCloseParagraphs)
{
    const double ab = largeur(QStringLiteral("ab"));
    const double cd = largeur(QStringLiteral("cd"));
    struct Cas {
        QString text;
        std::vector<std::vector<double>> widths;
    };
    const std::vector<Cas> cases {
        { QStringLiteral("ab\ncd"), { { ab }, { cd } } },
        { QStringLiteral("ab\n\ncd"), { { ab }, { 0.0 }, { cd } } },
        { QStringLiteral("ab\ncd\n"), { { ab }, { cd } } },
        { QStringLiteral("ab\r\ncd"), { { ab }, { cd } } },
    };
    for (const Cas& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const auto t = laidOut(styled(c.text));
        std::vector<std::vector<double>> widths;
        for (const auto& p : t->Page().mTabPara)
            widths.push_back(valeurs(p->lg_cumul_mots));
        EXPECT_EQ(widths, c.widths);
        for (const QChar ch : t->Caracteres())
            EXPECT_NE(ch, u'\r');
    }
}

// Ascent and descent per word: the font's ascent, and the rest of the line height plus the line
// gap, which is nothing on a picture (its lines follow at the text height) and 1 for tiny fonts.
// A word spanning two runs adds its pieces' widths and takes the larger metrics.
TEST_F(StringLayout, WordMetricsFollowTheRunsTheWordSpans)
{
    vk::StyledText st = styled(QStringLiteral("ab cdef g"));
    st.SetSize(5, 2, 24.0); // "ef" large
    const auto t = laidOut(st);
    ASSERT_EQ(t->Page().mTabPara.Count(), 1);
    const mStyledParagraph& p = *t->Page().mTabPara(0);

    mesure.SetFontName(Police_Texte);
    mesure.SetFontSize(12);
    const double ascent12 = mesure.FontAscent();
    const double descent12 = mesure.TextHeight() - ascent12;
    mesure.SetFontSize(24);
    const double ascent24 = mesure.FontAscent();
    const double descent24 = mesure.TextHeight() - ascent24;

    const double ab = largeur(QStringLiteral("ab"));
    const double word2 = largeur(QStringLiteral(" cd")) + largeur(QStringLiteral("ef"), 24);
    EXPECT_DOUBLE_EQ(p.lg_cumul_mots(1), ab + word2);
    EXPECT_DOUBLE_EQ(p.lg_cumul_mots(2), ab + word2 + largeur(QStringLiteral(" g")));
    EXPECT_EQ(valeurs(p.ht_mot), (std::vector<double> { ascent12, ascent24, ascent12 }));
    EXPECT_EQ(valeurs(p.ds_mot), (std::vector<double> { descent12, descent24, descent12 }));

    const auto tiny = laidOut(styled(QStringLiteral("ab"), 2.0));
    mesure.SetFontSize(2);
    EXPECT_DOUBLE_EQ(tiny->Page().mTabPara(0)->ds_mot(0), mesure.TextHeight() - mesure.FontAscent() + 1.0);
}

// A line pitch of the text's own sets each line that many times its size below the one before,
// whatever the font's: ascent and descent add up to it, closer than the font's ascent too, a
// word of two sizes taking the larger one's where the pitch leaves both descents below the base
// line; the box, fitted to the lines, is as many pitches high as it has lines, and reaches at
// least the glyphs' descent below the last line where the pitch is shorter than the font's.
TEST_F(StringLayout, APitchOfItsOwnSetsTheLinesThatManySizesApart)
{
    struct Case {
        double size, pitch;
    };
    for (const Case& c : { Case { 6, 0.5 }, Case { 12, 1.2 }, Case { 30.5, 2.4 }, Case { 9, 1.0 / 3 } }) {
        const bool bothBelow = c.pitch >= 1.2;
        SCOPED_TRACE(testing::Message() << "size " << c.size << ", pitch " << c.pitch);
        vk::StyledText st = styled(QStringLiteral("ab cd\nef"), c.size);
        st.SetSize(3, 2, c.size * 2); // "cd" twice as large
        auto t = vk::Ref<Objet_String>::make();
        t->Constructor(nullptr);
        t->SetOwnLinePitch(c.pitch);
        QImage surface(50, 50, QImage::Format_ARGB32_Premultiplied);
        vk::Graphics g(&surface);
        t->DoCalculSText(g, st);
        ASSERT_EQ(t->Page().mTabPara.Count(), 2);
        const mStyledParagraph& first = *t->Page().mTabPara(0);
        EXPECT_NEAR(first.ht_mot(0) + first.ds_mot(0), c.pitch * c.size, 1e-9);
        if (bothBelow) {
            EXPECT_NEAR(first.ht_mot(1) + first.ds_mot(1), c.pitch * c.size * 2, 1e-9);
        }
        const mStyledParagraph& second = *t->Page().mTabPara(1);
        EXPECT_NEAR(second.ht_mot(0) + second.ds_mot(0), c.pitch * c.size, 1e-9);
    }

    for (const double pitch : { 0.0, 0.75, 2.0 }) {
        auto t = stringtest::nouveauTexte(QStringLiteral("one\ntwo\nthree"), QRectF(0, 10, 200, 1), 12);
        t->SetOwnLinePitch(pitch);
        TexteLignes::Ajuste_Boite(*t);
        mesure.SetFontName(Police_Texte);
        mesure.SetFontSize(12);
        const double fonts = vk::DesktopTextArea::LinePitch(Police_Texte, 12);
        const double ascent = mesure.FontAscent(), glyphs = mesure.TextHeight() - ascent;
        const double expected = pitch == 0 ? 3 * fonts
            : pitch * 12 - ascent < glyphs ? 2 * pitch * 12 + ascent + glyphs
                                           : 3 * pitch * 12;
        EXPECT_NEAR(t->LPointsY(1) - t->LPointsY(0), expected, 1e-9) << pitch;
    }
}

TEST_F(StringLayout, ParagraphsKeepTheirAlignment)
{
    vk::StyledText st = styled(QStringLiteral("ab\ncd\nef"));
    st.SetParagraphAlignment(0, vk::TextAlignment::Center);
    st.SetParagraphAlignment(2, vk::TextAlignment::Right);
    const auto t = laidOut(st);
    ASSERT_EQ(t->Page().mTabPara.Count(), 3);
    EXPECT_EQ(t->Page().mTabPara(0)->textAlignt(), vk::TextAlignment::Center);
    EXPECT_EQ(t->Page().mTabPara(1)->textAlignt(), vk::TextAlignment::Default);
    EXPECT_EQ(t->Page().mTabPara(2)->textAlignt(), vk::TextAlignment::Right);
}

TEST_F(StringLayout, WithoutAFrontWindowTheLayoutStaysAsItWas)
{
    const auto t = laidOut(styled(QStringLiteral("ab cd")));
    const double lmini = t->Lmini();
    Module1::Dessin_Courant = nullptr;
    QImage surface(50, 50, QImage::Format_ARGB32_Premultiplied);
    vk::Graphics g(&surface);
    t->DoCalculSText(g, styled(QStringLiteral("a much longer text\nin two paragraphs")));
    EXPECT_EQ(t->Lmini(), lmini);
    EXPECT_EQ(t->Caracteres().Count(), 5);
    EXPECT_EQ(t->Page().mTabPara.Count(), 1);
}

// ---- Outline on a surface

TEST_F(StringLayout, TheOutlineOfAnUnturnedBoxIgnoresTheRotation)
{
    auto t = vk::Ref<Objet_String>::make();
    t->Constructor(nullptr);
    t->LPointsX = { 10, 30 };
    t->LPointsY = { 20, 60 };
    t->Calcul_Lx_Ly(mesure, 5, -10, 2.0, 1.0);
    // Corners at ((x + 5) * 2, (y - 10) * 2).
    EXPECT_EQ(valeurs(t->Page().Lx), (std::vector<double> { 30, 30, 70, 70, 30, 70 }));
    EXPECT_EQ(valeurs(t->Page().Ly), (std::vector<double> { 20, 20, 20, 100, 100, 100 }));
}

// Turned: the box with the font's descent added at the bottom, turned by the rotation (not by
// the angle) about the middle of the bottom edge (5, 20).
TEST_F(StringLayout, TheOutlineOfATurnedBoxTurnsAboutTheMiddleOfItsBottom)
{
    auto t = vk::Ref<Objet_String>::make();
    t->Constructor(nullptr);
    t->LPointsX = { 0, 10 };
    t->LPointsY = { 0, 20 };
    t->angle = 30;
    mesure.SetFontName(Police_Texte);
    mesure.SetFontSize(12);
    const double d = mesure.TextHeight() - mesure.FontAscent();
    t->Calcul_Lx_Ly(mesure, 0, 0, 1.0, std::acos(-1.0) / 2);
    // A quarter turn takes (x, y) about (5, 20) to (5 - (y - 20), 20 + (x - 5)).
    const std::vector<double> xs { 25, 5 - d, 5 - d, 25 };
    const std::vector<double> ys { 15, 15, 25, 25 };
    for (int64_t n = 1; n <= 4; ++n) {
        EXPECT_NEAR(t->Page().Lx(n), xs[static_cast<size_t>(n - 1)], 1e-4) << n;
        EXPECT_NEAR(t->Page().Ly(n), ys[static_cast<size_t>(n - 1)], 1e-4) << n;
    }
    EXPECT_NEAR(t->Page().Lx(0), 5 - d, 1e-4);
    EXPECT_NEAR(t->Page().Lx(5), 25, 1e-4);
    EXPECT_NEAR(t->Page().Ly(0), 15, 1e-4);
    EXPECT_NEAR(t->Page().Ly(5), 25, 1e-4);
}

} // namespace
