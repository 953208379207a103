// The text on a PDF page, checked on the written document read back: the opacities reach the
// page once, the lines stand where and in the order the screen puts them (turned text
// included), and a page never shows handles.

#include "model/ModelTestSupport.h"
#include "model/texts/Objet_String.h"
#include "model/texts/Objet_String_TestSupport.h"

#include "platform/graphics/Graphics.h"
#include "platform/graphics/PdfKit.h"
#include "support/PdfReadBack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using stringtest::nouveauTexte;

constexpr double Hauteur_Page_Texte = 400;

class StringPdf : public modeltest::DessinTest {
protected:
    // The text on one 400 by 400 page, drawn as the export draws (scale 1), and read back;
    // `states` receives how many graphics states the drawing registered.
    vktest::PdfPageReading exporte(
        Objet_String& text, int64_t dx = 0, int64_t dy = 0, int64_t* states = nullptr)
    {
        vk::PdfKit kit;
        EXPECT_TRUE(kit.CreateNewPDF());
        kit.SetPageWidth(400);
        kit.SetPageHeight(Hauteur_Page_Texte);
        kit.SetPageCoords(vk::PdfKit::PageCoords::TopDown);
        EXPECT_TRUE(kit.Append());
        text.Dessine_inPDF(kit.PageGraphics(), kit, dx, dy, 1.0, true);
        if (states)
            *states = kit.CreateExtGState(vk::PdfExtGState {});
        kit.CloseFile();
        return vktest::PdfReadBack(kit.GetBuffer()).read(0);
    }

    // A top-down page point in the page's default space.
    static QPointF pagePoint(double x, double y) { return QPointF(x, Hauteur_Page_Texte - y); }

    static void expectPoint(const QPointF& actual, const QPointF& expected)
    {
        EXPECT_NEAR(actual.x(), expected.x(), 0.05);
        EXPECT_NEAR(actual.y(), expected.y(), 0.05);
    }

    // The first text shown that starts with the characters.
    static const vktest::PdfText* texte(const vktest::PdfPageReading& reading, const QString& start)
    {
        for (const vktest::PdfText& t : reading.texts)
            if (t.text.startsWith(start))
                return &t;
        return nullptr;
    }
};

TEST_F(StringPdf, OpacitiesReachThePageOnce)
{
    for (const bool filled : { false, true }) {
        SCOPED_TRACE(filled);
        auto t = nouveauTexte(QStringLiteral("Half"), QRectF(50, 50, 200, 10));
        t->TrLine = 50;
        t->isRempli = filled;
        t->CFond = 3;
        t->TrFond = 40;
        int64_t states = 0;
        const vktest::PdfPageReading reading = exporte(*t, 0, 0, &states);
        EXPECT_EQ(states, filled ? 2 : 1);
        ASSERT_FALSE(reading.texts.empty());
        EXPECT_EQ(reading.text(), QStringLiteral("Half"));
        for (const vktest::PdfText& text : reading.texts)
            EXPECT_NEAR(text.fillAlpha, 0.5, 0.003);
        ASSERT_EQ(reading.paints.size(), filled ? 1u : 0u);
        if (filled) {
            EXPECT_NEAR(reading.paints.front().fillAlpha, 0.4, 0.003);
            vktest::expectPdfColour(reading.paints.front().fill, 0, 255, 0);
        }
    }
    EXPECT_TRUE(tags.isEmpty()) << tags.join(u' ').toStdString();
}

// Two lines, unturned and turned a quarter: the lines keep the screen's order, the first at one
// ascent below the top of the box, the second one line pitch below it, all turned about the
// centre of the box as on screen: of the box as the lines end it, from the first drawing on.
TEST_F(StringPdf, LinesStandWhereTheScreenPutsThem)
{
    for (const double angle : { 0.0, 90.0 }) {
        SCOPED_TRACE(angle);
        auto t = nouveauTexte(QStringLiteral("AAA\nBBB"), QRectF(100, 100, 200, 10));
        t->angle = angle;
        t->Min_Max();
        const vktest::PdfPageReading reading = exporte(*t, 10, -20);
        EXPECT_TRUE(tags.isEmpty()) << tags.join(u' ').toStdString();
        ASSERT_EQ(t->Page().mTabPara.Count(), 2);

        const QString all = reading.text();
        EXPECT_LT(all.indexOf(QStringLiteral("AAA")), all.indexOf(QStringLiteral("BBB")));
        const vktest::PdfText* a = texte(reading, QStringLiteral("A"));
        const vktest::PdfText* b = texte(reading, QStringLiteral("B"));
        ASSERT_TRUE(a && b);

        const double ascent = t->Page().mTabPara(0)->ht_mot(0);
        const double pitch = (t->LPointsY(1) - t->LPointsY(0)) / 2;
        const double cx = (t->LPointsX(0) + t->LPointsX(1)) / 2 + 10;
        const double cy = (t->LPointsY(0) + t->LPointsY(1)) / 2 - 20;
        // A clockwise quarter turn about the centre takes (x, y) to (cx - (y - cy), cy + (x - cx)).
        const auto place = [&](double x, double y) {
            return angle == 0.0 ? pagePoint(x, y) : pagePoint(cx - (y - cy), cy + (x - cx));
        };
        expectPoint(a->origin, place(110, 80 + ascent));
        expectPoint(b->origin, place(110, 80 + ascent + pitch));
    }
}

// The background of a box lower than its lines covers them all on the first page drawn.
TEST_F(StringPdf, TheBackgroundCoversTheLinesFromTheFirstDrawing)
{
    auto t = nouveauTexte(QStringLiteral("one\ntwo\nthree"), QRectF(50, 50, 200, 10));
    t->isRempli = true;
    t->CFond = 3;
    const vktest::PdfPageReading reading = exporte(*t);
    ASSERT_FALSE(reading.paints.empty());
    double lowest = Hauteur_Page_Texte;
    for (const QPointF& p : reading.paints.front().points)
        lowest = std::min(lowest, p.y());
    EXPECT_GT(t->LPointsY(1), 80); // three lines of 12 points
    EXPECT_NEAR(lowest, pagePoint(0, t->LPointsY(1)).y(), 0.01);
    ASSERT_FALSE(reading.texts.empty());
    EXPECT_GT(reading.texts.back().origin.y(), lowest); // the last line's baseline, above it
}

TEST_F(StringPdf, APageShowsNoHandlesAndAnEmptyTextNothing)
{
    auto t = nouveauTexte(QStringLiteral("Selected"), QRectF(50, 50, 200, 10));
    t->isSelected = true;
    vktest::PdfPageReading reading = exporte(*t);
    EXPECT_TRUE(reading.paints.empty());
    EXPECT_EQ(reading.text(), QStringLiteral("Selected"));

    auto empty = nouveauTexte(QStringLiteral("x"), QRectF(50, 50, 200, 10));
    empty->Texte.clear();
    empty->isRempli = true;
    int64_t states = 0;
    reading = exporte(*empty, 0, 0, &states);
    EXPECT_EQ(states, 0);
    EXPECT_TRUE(reading.paints.empty());
    EXPECT_TRUE(reading.texts.empty());
    EXPECT_TRUE(empty->fl_doCalcul);
    EXPECT_EQ(empty->LPointsY(1), 60.0);
}

} // namespace
