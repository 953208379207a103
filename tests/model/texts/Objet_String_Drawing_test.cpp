// The text on screen, checked on the pixels of rendered pictures and on the box it leaves; its
// hit tests; its scaling with the font sizes of its styled text.

#include "model/DrawingTestSupport.h"
#include "model/ModelWindowTestSupport.h"
#include "model/texts/Objet_String.h"
#include "model/texts/Objet_String_Lines.h"
#include "model/texts/Objet_String_TestSupport.h"
#include "model/texts/Objet_String_Uniforme.h"

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "platform/graphics/Graphics.h"
#include "platform/text/StyledText.h"
#include "platform/ui/DesktopTextArea.h"
#include "support/TestDrawing.h"

#include <QImage>
#include <QPainter>
#include <QRect>

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

namespace {

using stringtest::nouveauTexte;

const QString Police = QStringLiteral("DejaVu Sans");
const QColor Blanc(Qt::white);
const QColor Vert(0, 255, 0);

class StringDrawing : public modeltest::RenduTest {
protected:
    StringDrawing()
        : RenduTest(400, 300)
    {
    }
    void dessine(Objet_String& text, int64_t dx = 0, int64_t dy = 0, double zoom = 1.0)
    {
        rendu([&](vk::Graphics& g) { text.Dessine(g, dx, dy, zoom, false); });
    }

    // The smallest rectangle holding every dark pixel of the region (the text's black, not the
    // fill or the soft edges of either against white); null when there is none.
    QRect encre(QRect region = QRect()) const
    {
        if (region.isNull())
            region = image.rect();
        QRect bounds;
        for (int y = region.top(); y <= region.bottom(); ++y)
            for (int x = region.left(); x <= region.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() + c.green() + c.blue() < 384)
                    bounds |= QRect(x, y, 1, 1);
            }
        return bounds;
    }
    // Pixels of the region whose colour is mostly the given primary (red, green or blue).
    int teinte(const QRect& region, int channel) const
    {
        int n = 0;
        for (int y = region.top(); y <= region.bottom(); ++y)
            for (int x = region.left(); x <= region.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                const int v[] = { c.red(), c.green(), c.blue() };
                n += v[channel] > 150 && v[(channel + 1) % 3] < 100 && v[(channel + 2) % 3] < 100 ? 1 : 0;
            }
        return n;
    }

    double largeur(const QString& text, double size = 12.0)
    {
        QImage scratch(10, 10, QImage::Format_ARGB32);
        vk::Graphics g(&scratch);
        g.SetFontName(Police);
        g.SetFontSize(size);
        return g.TextWidth(text);
    }
};

// ---- What is drawn, and what drawing changes

TEST_F(StringDrawing, WithoutCharactersStylesOrFrontWindowNothingIsDrawnOrChanged)
{
    const std::vector<std::function<void(Objet_String&)>> cases {
        [](Objet_String& t) { t.Texte.clear(); },
        [](Objet_String& t) { t.mRTFData.clear(); },
        [](Objet_String&) { Module1::Dessin_Courant = nullptr; },
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        Module1::Dessin_Courant = vktest::newDrawing();
        auto t = nouveauTexte(QStringLiteral("Some words"), QRectF(20, 20, 5, 5));
        t->isSelected = true;
        t->isRempli = true;
        cases[i](*t);
        dessine(*t);
        EXPECT_TRUE(encre().isNull());
        EXPECT_TRUE(t->fl_doCalcul);
        EXPECT_EQ(modeltest::valeurs(t->LPointsX), (std::vector<double> { 20, 25 }));
        EXPECT_EQ(modeltest::valeurs(t->LPointsY), (std::vector<double> { 20, 25 }));
    }
    EXPECT_TRUE(tags.isEmpty());
}

// Styled text that does not read (its groups never close) draws as its plain text, and no paint
// reports an error.
TEST_F(StringDrawing, DamagedStyledTextDrawsItsPlainTextWithoutAnError)
{
    Module1::Dessin_Courant = vktest::newDrawing();
    auto t = nouveauTexte(QStringLiteral("Some words"), QRectF(20, 20, 200, 50));
    t->mRTFData = QStringLiteral("{\\rtf1 x");
    dessine(*t);
    dessine(*t);
    EXPECT_FALSE(encre().isNull());
    EXPECT_TRUE(tags.isEmpty());
    Module1::Dessin_Courant = nullptr;
}

// A box narrower than the widest word grows to it, for good; its bottom moves to the end of the
// text: one line pitch of the font per line (ascent, then descent with the line gap).
TEST_F(StringDrawing, TheBoxWidensToTheWidestWordAndEndsWithTheText)
{
    const double pitch = vk::DesktopTextArea::LinePitch(Police, 12);
    struct Cas {
        QString text;
        double width;
        int lines;
    };
    const std::vector<Cas> cases {
        { QStringLiteral("aaa bbb ccc"), 5, 3 },
        { QStringLiteral("aaa bbb ccc"), 300, 1 },
        { QStringLiteral("ab\ncd\nef"), 300, 3 },
        { QStringLiteral("ab\ncd\n"), 300, 2 }, // a final line feed starts no line
        { QStringLiteral("single"), 300, 1 },
    };
    for (const Cas& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        auto t = nouveauTexte(c.text, QRectF(10, 20, c.width, 100));
        dessine(*t);
        EXPECT_FALSE(t->fl_doCalcul);
        EXPECT_EQ(t->LPointsX(1), 10 + std::max(c.width, t->Lmini()));
        EXPECT_NEAR(t->LPointsY(1), 20 + c.lines * pitch, 1e-9);
        EXPECT_NEAR(t->Max_y, t->LPointsY(1), 1e-9);
        // The ink lies in the box it leaves.
        const QRect ink = encre();
        EXPECT_GE(ink.top(), 20);
        EXPECT_LE(ink.bottom(), t->LPointsY(1) + 1);
        EXPECT_LE(ink.right(), t->LPointsX(1) + 1);

        const double widened = t->LPointsX(1);
        dessine(*t);
        EXPECT_EQ(t->LPointsX(1), widened);
    }
    EXPECT_TRUE(tags.isEmpty());
}

// Zoom 4: the break's space is not drawn, so the second line starts at the left edge exactly
// where the same word alone starts.
TEST_F(StringDrawing, ALineBrokenAtASpaceStartsWithTheNextCharacter)
{
    auto alone = nouveauTexte(QStringLiteral("mm"), QRectF(10, 10, 80, 10));
    dessine(*alone, 0, 0, 4.0);
    const QRect inkAlone = encre();

    auto broken = nouveauTexte(QStringLiteral("ii mm"), QRectF(10, 10, 5, 10));
    dessine(*broken, 0, 0, 4.0);
    const double pitch = vk::DesktopTextArea::LinePitch(Police, 12);
    const QRect secondLine = encre(QRect(0, static_cast<int>((10 + pitch) * 4) + 1, 400, 200));
    ASSERT_FALSE(secondLine.isNull());
    EXPECT_EQ(secondLine.left(), inkAlone.left());
    EXPECT_EQ(secondLine.width(), inkAlone.width());
}

// Left, centre and right, on a one-word text (drawn in one piece, aligned by the styled text's
// paragraph) and on a text of two paragraphs (aligned by the layout's paragraphs).
TEST_F(StringDrawing, LinesAreAlignedInTheBox)
{
    for (const QString& text : { QStringLiteral("Hello"), QStringLiteral("Hello\nHello") }) {
        for (const int64_t option2 : { 0, 1, 2 }) {
            SCOPED_TRACE(testing::Message() << text.toStdString() << " alignment " << option2);
            auto t = nouveauTexte(text, QRectF(50, 20, 200, 10), 12.0, Police, 0, option2);
            dessine(*t);
            const QRect ink = encre();
            const double w = largeur(QStringLiteral("Hello"));
            const double left = option2 == 0 ? 50 : option2 == 1 ? 50 + (200 - w) / 2 : 250 - w;
            EXPECT_NEAR(ink.left(), left, 2.5);
            EXPECT_NEAR(ink.right(), left + w, 2.5);
        }
    }
}

// Two runs on one line: the second piece starts where the first one's measured width ends, in
// its own colour and size.
TEST_F(StringDrawing, EachRunIsDrawnInItsOwnStyleAfterThePreviousPiece)
{
    vk::StyledText st;
    st.SetText(QStringLiteral("ab cd"));
    st.SetFont(0, 5, Police);
    st.SetSize(0, 5, 12);
    st.SetTextColor(0, 3, vk::Color(255, 0, 0));
    st.SetTextColor(3, 2, vk::Color(0, 0, 255));
    st.SetSize(3, 2, 24);
    auto t = nouveauTexte(QStringLiteral("ab cd"), QRectF(20, 20, 300, 10));
    t->mRTFData = st.RTFData();
    dessine(*t);

    const QRect all = image.rect();
    EXPECT_GT(teinte(all, 0), 0);
    EXPECT_GT(teinte(all, 2), 0);
    const double split = 20 + largeur(QStringLiteral("ab "));
    EXPECT_EQ(teinte(QRect(static_cast<int>(split) + 1, 0, 100, 300), 0), 0);
    EXPECT_EQ(teinte(QRect(0, 0, static_cast<int>(split) - 1, 300), 2), 0);
    // The large run's ascent sets the baseline: its ink reaches higher than the small run's.
    EXPECT_LT(encre(QRect(static_cast<int>(split), 0, 150, 300)).top(),
        encre(QRect(0, 0, static_cast<int>(split), 300)).top() - 4);
}

TEST_F(StringDrawing, TheOpacityIsTheObjects)
{
    auto t = nouveauTexte(QStringLiteral("Visible"), QRectF(20, 20, 300, 10));
    t->TrLine = 0;
    dessine(*t);
    EXPECT_TRUE(encre().isNull());
    t->TrLine = 100;
    dessine(*t);
    EXPECT_FALSE(encre().isNull());
}

TEST_F(StringDrawing, TheBackgroundCoversTheBoxTheTextIsLaidOutIn)
{
    // A box narrower than its word widens at its first drawing: the fill already covers it.
    auto t = nouveauTexte(QStringLiteral("Wideword"), QRectF(20, 20, 10, 10));
    t->isRempli = true;
    t->CFond = 3; // green
    t->TrFond = 100;
    dessine(*t);
    const double right = 20 + largeur(QStringLiteral("Wideword"));
    EXPECT_EQ(at(right - 3, 22), Vert);

    // A box lower than its lines grows at its first drawing: the fill already reaches the last.
    auto tall = nouveauTexte(QStringLiteral("one\ntwo\nthree"), QRectF(20, 20, 200, 10));
    tall->isRempli = true;
    tall->CFond = 3;
    tall->TrFond = 100;
    dessine(*tall);
    const double bottom = tall->LPointsY(1);
    EXPECT_GT(bottom, 50); // three lines of 12 points
    EXPECT_EQ(at(200, bottom - 2), Vert);
    EXPECT_EQ(at(200, bottom + 1), Blanc);
    const QRect ink = encre();
    EXPECT_LE(ink.bottom(), bottom);
    EXPECT_GT(ink.bottom(), bottom - 12);
}

TEST_F(StringDrawing, ANewStyledTextIsDrawnAtTheNextDrawing)
{
    auto t = nouveauTexte(QStringLiteral("ab"), QRectF(20, 20, 300, 10));
    dessine(*t);
    const int narrow = encre().width();
    t->Texte = QStringLiteral("abcdefgh");
    t->CreateST();
    t->fl_doCalcul = true;
    dessine(*t);
    EXPECT_GT(encre().width(), narrow + 20);
}

TEST_F(StringDrawing, BlackTextShowsWhiteOnTheDarkDisplayAndKeepsItsColour)
{
    auto t = nouveauTexte(QStringLiteral("Visible"), QRectF(20, 20, 300, 10));
    const QString stored = t->mRTFData;
    Module1::Fl_DarkMode = true;
    rendu([&](vk::Graphics& g) {
        g.SetDrawingColor(vk::Color(0, 0, 0));
        g.FillRectangle(0, 0, 400, 300);
        t->Dessine(g, 0, 0, 1.0, false);
    });
    Module1::Fl_DarkMode = false;
    int light = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            light += qGray(image.pixel(x, y)) > 200 ? 1 : 0;
    EXPECT_GT(light, 20);
    EXPECT_EQ(t->mRTFData, stored);
}

// Turned a quarter about the centre of its box; the fill covers the turned box (its corners as
// they are before the surface turns) under the text.
TEST_F(StringDrawing, ATurnedTextTurnsAboutTheCentreOfItsBox)
{
    // The box is lower than its line: the first drawing already turns about the centre of the
    // box the line ends, and fills that box.
    auto t = nouveauTexte(QStringLiteral("HHHHHHHH"), QRectF(100, 100, 100, 5));
    t->isRempli = true;
    t->CFond = 3;
    t->angle = 90;
    t->Min_Max();
    dessine(*t);
    const double cx = (t->LPointsX(0) + t->LPointsX(1)) / 2;
    const double cy = (t->LPointsY(0) + t->LPointsY(1)) / 2;
    const double h = t->LPointsY(1) - t->LPointsY(0);

    // Below the text's end, inside the turned box but outside the unturned one: filled; inside
    // the unturned box only: not.
    EXPECT_EQ(image.pixelColor(static_cast<int>(cx), static_cast<int>(cy + 45)), Vert);
    EXPECT_EQ(image.pixelColor(static_cast<int>(cx - 45), static_cast<int>(cy)), Blanc);
    // The left-aligned line runs down from the top of the turned box (a clockwise quarter turn:
    // turned the other way it would end at the bottom).
    const QRect ink = encre();
    EXPECT_GT(ink.height(), 3 * ink.width());
    EXPECT_GE(ink.left(), cx - h / 2 - 1);
    EXPECT_LE(ink.right(), cx + h / 2 + 1);
    EXPECT_NEAR(ink.top(), cy - 50, 3);
}

// A text measures its words and pieces from the advances kept per font on the program's thread,
// which give the widths the shaping gives. So it draws the pixels, and leaves the box, that it
// draws and leaves where every width is shaped, as on another thread, which keeps no advances:
// plain texts and texts of runs in other fonts, sizes and styles, on one line and broken, in
// several fonts, sizes and zooms, unturned and turned.
TEST_F(StringDrawing, TextsMeasuredFromKeptAdvancesDrawWhatShapedWidthsDraw)
{
    struct Cas {
        QString text;
        QString font;
        double size;
        double width;
        double zoom;
        double angle;
        bool styled;
    };
    const QString words = QString::fromUtf8("Room 12 AVATAR Wa To fi ff café (x) \"T\" 7/8");
    const std::vector<Cas> cases {
        { QStringLiteral("Room 12"), Police, 2.5, 5, 1.0, 0, false },
        { QStringLiteral("WC"), QStringLiteral("Liberation Sans"), 12, 300, 2.5, 0, false },
        { words, QStringLiteral("DejaVu Serif"), 11, 90, 1.0, 0, false },
        { words, QStringLiteral("Liberation Serif"), 7, 60, 3.0, 0, true },
        { words, Police, 12, 120, 0.75, 0, true },
        { words, QStringLiteral("Liberation Sans"), 9, 300, 1.5, 30, true },
        { QStringLiteral("KITCHEN"), QStringLiteral("DejaVu Sans Mono"), 10, 60, 2.0, 90, false },
    };
    const auto make = [](const Cas& c) {
        auto t = nouveauTexte(c.text, QRectF(20, 30, c.width, 10), c.size, c.font);
        t->angle = c.angle;
        if (c.styled) {
            vk::StyledText st;
            st.SetText(c.text);
            st.SetFont(0, st.Length(), c.font);
            st.SetSize(0, st.Length(), c.size);
            st.SetBold(0, 4, true);
            st.SetItalic(3, 9, true);
            st.SetFont(8, 12, QStringLiteral("DejaVu Sans"));
            st.SetSize(10, 8, c.size * 1.5);
            st.SetTextColor(14, 6, vk::Color(200, 0, 0));
            t->mRTFData = st.RTFData();
        }
        t->Min_Max();
        return t;
    };
    for (const Cas& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text.toStdString() << " in " << c.font.toStdString() << " "
                                        << c.size << " at zoom " << c.zoom);
        QRectF boxHere;
        {
            auto here = make(c);
            dessine(*here, 0, 0, c.zoom);
            boxHere = QRectF(
                QPointF(here->LPointsX(0), here->LPointsY(0)), QPointF(here->LPointsX(1), here->LPointsY(1)));
        }
        // The first text is gone, and with it the runs and pieces a text written alike would share.
        const QImage drawnHere = image;
        QImage shaped(image.size(), image.format());
        shaped.fill(Qt::white);
        QRectF boxShaped;
        std::thread([&] {
            auto there = make(c);
            vk::Graphics g(&shaped);
            there->Dessine(g, 0, 0, c.zoom, false);
            g.Close();
            boxShaped = QRectF(QPointF(there->LPointsX(0), there->LPointsY(0)),
                QPointF(there->LPointsX(1), there->LPointsY(1)));
        }).join();
        EXPECT_FALSE(encre().isNull());
        EXPECT_EQ(boxHere, boxShaped);
        EXPECT_TRUE(drawnHere == shaped);
    }
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(StringDrawing, OnlyASelectedTextShowsItsHandles)
{
    for (const bool selected : { false, true }) {
        SCOPED_TRACE(selected);
        auto t = nouveauTexte(QStringLiteral("Text"), QRectF(100, 100, 100, 10));
        t->isSelected = selected;
        dessine(*t);
        EXPECT_EQ(image.pixelColor(98, 98) != Blanc, selected);
    }
}

// A drawing that fails after it has turned the surface still gives the surface back unturned,
// so that the objects drawn after it are not turned with it.
TEST_F(StringDrawing, AFailingDrawingRestoresTheSurface)
{
    auto t = nouveauTexte(QStringLiteral("two words"), QRectF(100, 100, 100, 10));
    dessine(*t);
    t->angle = 30;
    t->Min_Max();
    t->Page_Ecrite().mTabPara = vk::Array<vk::Ref<mStyledParagraph>>(); // a layout that does not match
    image.fill(Qt::white);
    vk::Graphics g(&image);
    g.SetFontName(QStringLiteral("Serif"));
    t->Dessine(g, 0, 0, 1.0, false);
    EXPECT_EQ(tags, QStringList { QStringLiteral("Objet_String:Dessine") });
    EXPECT_TRUE(g.qPainter().worldTransform().isIdentity());
    EXPECT_EQ(g.FontName(), QStringLiteral("Serif"));
}

// ---- Hit tests

TEST_F(StringDrawing, HitTestsUseTheBoundsAndForATurnedTextItsOutline)
{
    auto t = nouveauTexte(QStringLiteral("Text"), QRectF(10, 10, 40, 20));
    EXPECT_TRUE(t->Clic_On(52, 20, 3));
    EXPECT_FALSE(t->Clic_On(54, 20, 3));
    EXPECT_FALSE(t->Clic_OnText(52, 20));
    EXPECT_FALSE(t->isSelected);
    EXPECT_TRUE(t->Clic_OnText(50, 30));
    EXPECT_TRUE(t->isSelected);

    t->isSelected = false;
    t->angle = 45;
    t->Min_Max();
    // A corner of the turned bounds: within the tolerance of the bounds, far from the outline.
    EXPECT_FALSE(t->Clic_On(t->Min_x + 1, t->Min_y + 1, 3));
    EXPECT_FALSE(t->Clic_OnText(t->Min_x + 1, t->Min_y + 1));
    EXPECT_FALSE(t->isSelected);
    EXPECT_TRUE(t->Clic_On(30, 20, 0));
    EXPECT_TRUE(t->Clic_On(t->LocalPointsX()(1) + 2, t->LocalPointsY()(1), 3));
    EXPECT_TRUE(tags.isEmpty());
}

// ---- Scaling

TEST_F(StringDrawing, ScalingTheSizesScalesTheTextSizeAndEveryFontSize)
{
    auto t = nouveauTexte(QStringLiteral("ab"), QRectF(10, 20, 50, 20), 12.0);
    ASSERT_TRUE(t->mRTFData.Rtf().contains(QStringLiteral("\\fs24")));
    t->fl_doCalcul = false;
    t->Scale(2, 2, false, false);
    EXPECT_EQ(modeltest::valeurs(t->LPointsX), (std::vector<double> { 20, 120 }));
    EXPECT_EQ(t->Ep_Trait, 12.0);
    EXPECT_TRUE(t->mRTFData.Rtf().contains(QStringLiteral("\\fs24")));
    EXPECT_TRUE(t->fl_doCalcul);

    t->fl_doCalcul = false;
    t->Scale(2, 2, true, false);
    EXPECT_EQ(t->Ep_Trait, 24.0);
    EXPECT_TRUE(t->fl_doCalcul);
    vk::StyledText st;
    st.SetRTFData(t->mRTFData);
    ASSERT_EQ(st.StyleRunCount(), 1);
    EXPECT_EQ(st.StyleRunAt(0).Size, 24.0);
    EXPECT_EQ(st.Text(), QStringLiteral("ab"));

    // The mean of the two factors.
    t->Scale(1, 2, true, false);
    EXPECT_EQ(t->Ep_Trait, 36.0);
    st.SetRTFData(t->mRTFData);
    EXPECT_EQ(st.StyleRunAt(0).Size, 36.0);
}

TEST(EchelleRtfTest, MultipliesEverySizeWordAndLeavesEscapedTextAlone)
{
    struct Cas {
        QString rtf;
        double factor;
        QString expected;
    };
    const std::vector<Cas> cases {
        { QStringLiteral("{\\rtf1\\fs24 ab\\fs7.5 c}"), 2, QStringLiteral("{\\rtf1\\fs48 ab\\fs15 c}") },
        { QStringLiteral("\\fs25\\b x"), 1.5, QStringLiteral("\\fs37.5\\b x") },
        { QStringLiteral("a\\\\fs24 b"), 2, QStringLiteral("a\\\\fs24 b") },
        { QStringLiteral("a\\\\\\fs24 b"), 2, QStringLiteral("a\\\\\\fs48 b") },
        { QStringLiteral("\\'e9\\fs10\\f1\\fsx"), 0.5, QStringLiteral("\\'e9\\fs5\\f1\\fsx") },
        { QString(), 2, QString() },
    };
    for (const Cas& c : cases) {
        SCOPED_TRACE(c.rtf.toStdString());
        EXPECT_EQ(Module1::Echelle_RTF(c.rtf, c.factor), c.expected);
    }
}

} // namespace

// A text drawn again after a change of its characters, font, size, style or of the zoom shows
// exactly what a new text made with the final properties shows: the kept layout of the glyphs
// follows every change.
TEST_F(StringDrawing, ARedrawAfterAChangeShowsWhatANewTextShows)
{
    const QRectF box(20, 30, 260, 40);
    struct Change {
        const char* name;
        std::function<void(Objet_String&, double& zoom)> apply;
    };
    const Change changes[] = {
        { "characters", [](Objet_String& t, double&) { t.Texte = QStringLiteral("Other words, two runs"); } },
        { "font", [](Objet_String& t, double&) { t.mFont = QStringLiteral("DejaVu Serif"); } },
        { "size", [](Objet_String& t, double&) { t.Ep_Trait = 17; } },
        { "bold", [](Objet_String& t, double&) { t.Option1 = 2; } },
        { "italic", [](Objet_String& t, double&) { t.Option1 = 3; } },
        { "zoom", [](Objet_String&, double& zoom) { zoom = 1.37; } },
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        vk::Ref<Objet_String> kept = nouveauTexte(QStringLiteral("Plan of level 2"), box, 12.0, Police);
        double zoom = 1.0;
        dessine(*kept, 0, 0, zoom);
        dessine(*kept, 0, 0, zoom); // from the kept layout
        c.apply(*kept, zoom);
        kept->CreateST();
        kept->fl_doCalcul = true;
        dessine(*kept, 0, 0, zoom);
        const QImage changed = image;

        vk::Ref<Objet_String> fresh = nouveauTexte(QStringLiteral("Plan of level 2"), box, 12.0, Police);
        double freshZoom = 1.0;
        c.apply(*fresh, freshZoom);
        fresh->CreateST();
        dessine(*fresh, 0, 0, freshZoom);
        EXPECT_TRUE(changed == image);
        EXPECT_FALSE(encre().isNull());
    }
}

// Fitting the box without drawing leaves it as a drawing leaves it: widened to the widest word,
// its bottom at the end of the last line, for a text laid out before and for one that has to be
// laid out first, turned or not, in one piece or many lines.
TEST_F(StringDrawing, FittingTheBoxLeavesItAsADrawingDoes)
{
    struct Case {
        const char* name;
        QString texte;
        QRectF box;
        double angle;
        bool laidOut; // drawn once before, then its box changed
    };
    const Case cases[] = {
        { "one piece, narrower than its word", QStringLiteral("Level"), QRectF(20, 20, 5, 5), 0, false },
        { "lines broken, box too tall", QStringLiteral("a plan of the second level"), QRectF(20, 20, 60, 200),
            0, true },
        { "line feeds, box too low", QStringLiteral("one\ntwo\nthree"), QRectF(20, 20, 200, 4), 0, true },
        { "turned, narrowed after its layout", QStringLiteral("turned words here"), QRectF(40, 30, 150, 20),
            30, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vk::Ref<Objet_String> drawn = nouveauTexte(c.texte, c.box, 12.0, Police);
        vk::Ref<Objet_String> fitted = nouveauTexte(c.texte, c.box, 12.0, Police);
        for (Objet_String* t : { drawn.get(), fitted.get() }) {
            t->angle = c.angle;
            if (c.laidOut) {
                dessine(*t);
                t->LPointsX(1) = t->LPointsX(0) + 8;
                t->LPointsY(1) = t->LPointsY(0) + 500;
                t->Min_Max();
            }
        }
        dessine(*drawn);
        TexteLignes::Ajuste_Boite(*fitted);
        EXPECT_EQ(fitted->LPointsX(1), drawn->LPointsX(1));
        EXPECT_EQ(fitted->LPointsY(1), drawn->LPointsY(1));
        EXPECT_EQ(fitted->Max_x, drawn->Max_x);
        EXPECT_EQ(fitted->Max_y, drawn->Max_y);
        EXPECT_FALSE(fitted->fl_doCalcul);
        EXPECT_LT(fitted->LPointsY(1), c.box.top() + 500); // the fit did move the bottom
    }
    EXPECT_TRUE(tags.isEmpty()) << tags.join(", ").toStdString();
}

// A text keeps what its layout and drawing computed in a block of its own, which a text never
// drawn (most of the texts of a large file read) does not have; a copy of a drawn text shares its
// runs and lays itself out afresh.
TEST_F(StringDrawing, OnlyATextLaidOutHoldsALayout)
{
    vk::Ref<Objet_String> t
        = stringtest::nouveauTexte(QStringLiteral("Store room"), QRectF(20, 30, 300, 40), 12.0, Police);
    t->CreateRTF();
    const auto copie = [&t] {
        auto c = vk::Ref<Objet_String>::make();
        c->Constructor(t);
        return c;
    };
    EXPECT_FALSE(t->A_Une_Page());
    EXPECT_FALSE(copie()->A_Une_Page());
    dessine(*t);
    ASSERT_TRUE(t->A_Une_Page());
    EXPECT_EQ(t->Page().mTabPara.Count(), 1);
    const vk::Ref<Objet_String> apres = copie();
    EXPECT_TRUE(apres->Page().mStyledCache && apres->Page().mStyledCache == t->Page().mStyledCache);
    EXPECT_TRUE(apres->Page().mTabPara.empty());
    EXPECT_TRUE(tags.isEmpty()) << tags.join(", ").toStdString();
}

// RTF written in one style from the text's characters and attributes, as the program writes it,
// is read at the first drawing into the very runs the RTF reader gives, without that reader: on
// texts with line breaks of every kind, tabs, characters beyond ASCII, braces and backslashes,
// in every style code, alignment, colour and opacity. An RTF that says more or other (the
// attributes changed since it was written, a text in two styles) is read by the reader.
TEST_F(StringDrawing, RtfWrittenInOneStyleDrawsTheRunsTheRtfReaderReads)
{
    const QString texts[] = { QStringLiteral("x"), QStringLiteral("Note 12"),
        QStringLiteral("  lead and trail "), QStringLiteral("a\r\nb\rc\nd"), QStringLiteral("end\n"),
        QStringLiteral("tab\there"), QString::fromUtf8("café € Ünï"), QStringLiteral("{a} \\b \\par }{") };
    const int64_t styleCodes[] = { 0, 1, 2, 3, 4, 5, 6, 7, 9 };
    const int64_t alignments[] = { 0, 1, 2, 5 };
    const int64_t colours[] = { 0, 5, 12 };
    const int64_t opacities[] = { 100, 40 };
    const auto readByTheReader = [](const Objet_String& t) {
        vk::StyledText read;
        read.SetRTFData(t.mRTFData.Rtf());
        return read;
    };
    const auto drawnAsRead = [&](Objet_String& t) {
        const vk::StyledText read = readByTheReader(t);
        dessine(t);
        ASSERT_TRUE(t.Page().mStyledCache);
        const vk::StyledText& drawn = t.Page().mStyledCache->runs;
        EXPECT_EQ(drawn, read);
        EXPECT_EQ(drawn.Text(), read.Text());
        EXPECT_EQ(drawn.ParagraphCount(), read.ParagraphCount());
        EXPECT_EQ(drawn.StyleRunCount(), read.StyleRunCount());
    };
    int n = 0;
    for (const QString& text : texts)
        for (const int64_t code : styleCodes) {
            SCOPED_TRACE(text.toStdString() + " style " + std::to_string(code));
            vk::Ref<Objet_String> t = stringtest::nouveauTexte(
                text, QRectF(20, 30, 300, 40), 10.5, Police, code, alignments[n % std::size(alignments)]);
            t->CLine = colours[n % std::size(colours)];
            t->TrLine = opacities[n / 2 % std::size(opacities)];
            ++n;
            t->CreateST();
            ASSERT_FALSE(t->mRTFData.Implicite());
            EXPECT_TRUE(Forme_Uniforme_De(*t, t->mRTFData.Tenu()));
            drawnAsRead(*t);
        }

    // Restyled since its RTF was written, a text draws the RTF it holds.
    vk::Ref<Objet_String> restyled
        = stringtest::nouveauTexte(QStringLiteral("Hall"), QRectF(20, 30, 300, 40));
    restyled->Option1 = 2;
    restyled->Ep_Trait = 14;
    EXPECT_FALSE(Forme_Uniforme_De(*restyled, restyled->mRTFData.Tenu()));
    drawnAsRead(*restyled);
    EXPECT_FALSE(restyled->Page().mStyledCache->runs.StyleRunAt(0).Bold);

    // A text in two styles.
    vk::StyledText two;
    two.SetText(QStringLiteral("Hall 2"));
    two.SetFont(0, 6, Police);
    two.SetSize(0, 6, 12);
    two.SetBold(5, 1, true);
    vk::Ref<Objet_String> twoStyles = stringtest::nouveauTexte(two.Text(), QRectF(20, 30, 300, 40));
    twoStyles->mRTFData = two.RTFData();
    twoStyles->fl_doCalcul = true;
    EXPECT_FALSE(Forme_Uniforme_De(*twoStyles, twoStyles->mRTFData.Tenu()));
    drawnAsRead(*twoStyles);
    EXPECT_EQ(twoStyles->Page().mStyledCache->runs.StyleRunCount(), 2);

    vk::Ref<Objet_String> empty = stringtest::nouveauTexte(QString(), QRectF(20, 30, 300, 40));
    EXPECT_FALSE(Forme_Uniforme_De(*empty, vk::StyledText::UniformRTFData(QString(), {}, {})));
}

// Texts written alike (a label repeated over a plan) share the runs read from their RTF, and the
// pieces laid out for a width they break their lines at alike; each still draws exactly what it
// draws alone, whatever the other's box, zoom or later change, in either form of the RTF.
TEST_F(StringDrawing, TextsWrittenAlikeDrawWhatEachDrawsAlone)
{
    const QString words = QStringLiteral("Store room and hall");
    const QRectF wide(20, 30, 300, 40);
    const QRectF narrow(20, 30, 90, 40);
    struct Case {
        const char* name;
        bool implied;
        QRectF boxB;
        double zoomB;
        bool sharePieces;
    };
    const Case cases[] = {
        { "same box", false, wide, 1.0, true },
        { "same box, implied RTF", true, wide, 1.0, true },
        { "lines broken otherwise", false, narrow, 1.0, false },
        { "lines broken otherwise, implied RTF", true, narrow, 1.0, false },
        { "another zoom", true, wide, 1.37, true },
    };
    const auto made = [&](const QRectF& box, bool implied) {
        vk::Ref<Objet_String> t = stringtest::nouveauTexte(words, box, 12.0, Police);
        if (implied)
            t->CreateRTF();
        return t;
    };
    // What each draws alone, the text gone before the next is made.
    const auto alone = [&](const QRectF& box, bool implied, double zoom) {
        vk::Ref<Objet_String> t = made(box, implied);
        dessine(*t, 0, 0, zoom);
        return image;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage aloneA = alone(wide, c.implied, 1.0);
        const QImage aloneB = alone(c.boxB, c.implied, c.zoomB);
        vk::Ref<Objet_String> a = made(wide, c.implied);
        vk::Ref<Objet_String> b = made(c.boxB, c.implied);
        for (int round = 0; round < 2; ++round) {
            dessine(*a);
            EXPECT_TRUE(image == aloneA) << "round " << round;
            dessine(*b, 0, 0, c.zoomB);
            EXPECT_TRUE(image == aloneB) << "round " << round;
        }
        EXPECT_EQ(a->Page().mStyledCache, b->Page().mStyledCache);
        EXPECT_EQ(a->Page().mShapes == b->Page().mShapes, c.sharePieces);

        // Restyled, the one text draws what a new text of its style draws; the other is left as it was.
        b->Ep_Trait = 15;
        b->CreateST();
        b->fl_doCalcul = true;
        dessine(*b, 0, 0, c.zoomB);
        const QImage restyled = image;
        dessine(*a);
        EXPECT_TRUE(image == aloneA);
        vk::Ref<Objet_String> fresh = stringtest::nouveauTexte(words, c.boxB, 15.0, Police);
        a = vk::Ref<Objet_String>();
        b = vk::Ref<Objet_String>();
        dessine(*fresh, 0, 0, c.zoomB);
        EXPECT_TRUE(image == restyled);
    }
}
