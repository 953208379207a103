/*
 * Checks how an Objet_Dessin stores its hatch, texture and dash and how these, with its colours,
 * reach a vk::Graphics pen or the PDF graphics state. Objet_Trait strokes through
 * Prepare_Trait_Ecran and Termine_Trait_Ecran and copies the colour fields it finds while drawing,
 * so a test can compare the object during a drawing with the object after it. Screen tests read
 * the Graphics settings or the pixels of a QImage; PDF tests write a document through pdfDe and
 * read its paint operations back. The palette and the default hatch width are global, so the
 * fixture sets both before each test.
 */
#include "model/object/Objet_Dessin_Style.h"

#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "model/object/Objet_Dessin.h"
#include "model/textures/Objet_Texture.h"
#include "model/styles/THachure.h"
#include "model/styles/TPointille.h"
#include "model/styles/TTexture.h"
#include "platform/base/Exceptions.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/PdfKit.h"
#include "support/PdfReadBack.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A kind that strokes its first segment with the shared stroke set-up, remembers the colour
// fields its drawing saw, and fails on request after drawing.
class Objet_Trait : public Objet_Dessin {
public:
    using Objet_Dessin::Dessine;
    using Objet_Dessin::Dessine_inPDF;

    // Copy of the colour fields taken at the moment of drawing. No test expects -99, so a drawing
    // that was never reached shows up as a mismatch instead of passing on a zero.
    struct Vu {
        int64_t CLine = -99;
        QString hexColorLine;
        int64_t TrFond = -99;
        int64_t TrLine = -99;
        int64_t CFond = -99;
    };
    Vu vu;
    // When set, both overrides throw, but only after retient has filled vu, so a failing drawing
    // can still be inspected.
    bool echoue = false;

    // The base overloads that take a substitute colour end up here with the substitute already in
    // the object's fields. This override would hide them by name, hence the using declarations
    // above.
    void Dessine(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth) override
    {
        retient();
        Prepare_Trait_Ecran(*this, g, zoom, zoomLineWidth);
        g.DrawLine((LPointsX(0) + dx) * zoom, (LPointsY(0) + dy) * zoom, (LPointsX(1) + dx) * zoom,
            (LPointsY(1) + dy) * zoom);
        // Ends the stroke before the possible throw, so the dash does not stay on the Graphics
        // when the drawing fails.
        Termine_Trait_Ecran(g);
        if (echoue)
            throw vk::OutOfBoundsException(QStringLiteral("drawing failed"));
    }
    // Paints nothing and throws another exception type than the screen version, which lets a test
    // tell which of the two paths failed.
    void Dessine_inPDF(vk::Graphics&, vk::PdfKit&, int64_t, int64_t, double, bool) override
    {
        retient();
        if (echoue)
            throw vk::NilObjectException(QStringLiteral("drawing failed"));
    }

    double Affiche_Donnees(double, int64_t, int64_t, double, double, bool) override { return 0; }
    void Dessine_Poignees(vk::Graphics&, int64_t, int64_t, double) override { }
    void Lit_Data_EditPalet(double, double, double, double, bool, double) override { }
    void Rotate(double, double, double) override { }

private:
    // The braces fill Vu by position, so this order must follow its declaration. TrFond and TrLine
    // have the same type and sit side by side: swapping them would compile and exchange the two
    // opacities.
    void retient() { vu = { CLine, Rares().hexColorLine, TrFond, TrLine, CFond }; }
};

// Constructor comes first because it puts two zero points in the arrays, which would wipe the
// given ones. Min_Max comes last so that the bounds match the new points.
vk::Ref<Objet_Trait> trait(double x0, double y0, double x1, double y1)
{
    auto o = vk::Ref<Objet_Trait>::make();
    o->Constructor(nullptr);
    o->LPointsX = vk::Array<double> { x0, x1 };
    o->LPointsY = vk::Array<double> { y0, y1 };
    o->Min_Max();
    return o;
}

// Sets both the flag and the pattern, because a dash needs the two: the flag alone leaves
// SPointille null, and Affecte_gLineDash throws on that.
void tirete(Objet_Dessin& o, std::initializer_list<double> values)
{
    o.isPointille = true;
    o.SPointille = vk::Ref<TPointille>::make();
    o.SPointille->Affecte(values);
}

std::vector<double> valeurs(const vk::Array<double>& a)
{
    return std::vector<double>(a.begin(), a.end());
}

// Gives each test a known default hatch width of 0.25, which binary floating point holds exactly,
// so the tests can compare it with EXPECT_EQ. The value is global and outlives the fixture, so
// TearDown sets it to 0.
class StyledDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The expected colours rest on this palette: index 1 is red, 3 green, 5 blue and 7 black.
        Module1::SetPalStandart();
        Module1::Ep_Hatch_Texture = 0.25;
    }
    void TearDown() override { Module1::Ep_Hatch_Texture = 0.0; }
};

// ---- Hatch and texture

TEST_F(StyledDrawing, AHatchTakesTheSixValuesAndDropsTextureAndSegments)
{
    auto o = trait(0, 0, 10, 10);
    o->Rares_Ecrits().mType_Texture = vk::Ref<TTexture>::make();
    o->Rares_Ecrits().mObj_Texture = vk::Ref<Objet_Texture>::make();

    // The six values all differ, so two of them stored in each other's place would be noticed. The
    // seventh argument is the line width.
    o->Affecte_Hatch(45, 10, 2, 135, 5, 1, 0);

    ASSERT_TRUE(o->Rares().mType_Hatch);
    EXPECT_EQ(o->Rares().mType_Hatch->Angle1, 45);
    EXPECT_EQ(o->Rares().mType_Hatch->Space1, 10);
    EXPECT_EQ(o->Rares().mType_Hatch->Space2, 2);
    EXPECT_EQ(o->Rares().mType_Hatch->Angle2, 135);
    EXPECT_EQ(o->Rares().mType_Hatch->Space3, 5);
    EXPECT_EQ(o->Rares().mType_Hatch->Space4, 1);
    EXPECT_EQ(o->Rares().ep_Hatch, 0.25) << "a width of 0 takes the default";
    EXPECT_FALSE(o->Rares().mType_Texture);
    EXPECT_FALSE(o->Rares().mObj_Texture);
}

TEST_F(StyledDrawing, SevenZerosClearTheHatchAndResetTheWidth)
{
    auto o = trait(0, 0, 10, 10);
    // A width of 0.7 first, so that 0.25 at the end proves a reset and not a value that was there
    // all along.
    o->Affecte_Hatch(45, 10, 0, 0, 0, 0, 0.7);
    EXPECT_EQ(o->Rares().ep_Hatch, 0.7);
    o->Rares_Ecrits().mObj_Texture = vk::Ref<Objet_Texture>::make();

    o->Affecte_Hatch(0, 0, 0, 0, 0, 0, 0);

    EXPECT_FALSE(o->Rares().mType_Hatch);
    EXPECT_FALSE(o->Rares().mType_Texture);
    EXPECT_FALSE(o->Rares().mObj_Texture);
    EXPECT_EQ(o->Rares().ep_Hatch, 0.25);
}

TEST_F(StyledDrawing, AHatchWhoseValuesAddUpToZeroIsStillAHatch)
{
    auto o = trait(0, 0, 10, 10);
    // -30 + 10 + 20 is 0, so a check on the sum would take this for the clearing call. Each value
    // has to be looked at on its own.
    o->Affecte_Hatch(-30, 10, 0, 20, 0, 0, 0);
    ASSERT_TRUE(o->Rares().mType_Hatch);
    EXPECT_EQ(o->Rares().mType_Hatch->Angle1, -30);
}

TEST_F(StyledDrawing, TheObjectsOwnHatchIsReusedAndAGivenHatchIsCopied)
{
    auto o = trait(0, 0, 10, 10);
    o->Affecte_Hatch(45, 10, 0, 0, 0, 0, 0);
    // Holding a reference keeps this hatch alive, so the pointer comparison below cannot be fooled
    // by a new hatch made at a freed address.
    const vk::Ref<THachure> own = o->Rares().mType_Hatch;

    auto table = vk::Ref<THachure>::make();
    table->Affecte(30, 4, 1, 120, 6, 0);
    o->Affecte_Hatch(table, 0.5);

    EXPECT_EQ(o->Rares().mType_Hatch, own) << "the object keeps its hatch object";
    EXPECT_NE(o->Rares().mType_Hatch, table) << "the table's hatch is never held";
    EXPECT_EQ(own->Angle1, 30);
    EXPECT_EQ(own->Space2, 1);
    EXPECT_EQ(own->Angle2, 120);
    EXPECT_EQ(own->Space3, 6);
    EXPECT_EQ(o->Rares().ep_Hatch, 0.5);

    // A later edit of the table's hatch must not reach the object, which took the values and not
    // the reference.
    table->Angle1 = 60;
    EXPECT_EQ(own->Angle1, 30);
}

TEST_F(StyledDrawing, HatchLineWidthsAtOrBelowTheThresholdTakeTheDefault)
{
    // The limit is 0.009 and belongs to the default side: 0.009 and -1 give 0.25, while 0.0091 is
    // kept. Hatch and texture follow the same rule.
    const struct {
        double width;
        double expected;
    } cases[] = { { 0.009, 0.25 }, { -1, 0.25 }, { 0.0091, 0.0091 }, { 3, 3 } };
    for (const auto& c : cases) {
        auto o = trait(0, 0, 10, 10);
        o->Affecte_Hatch(45, 10, 0, 0, 0, 0, c.width);
        EXPECT_EQ(o->Rares().ep_Hatch, c.expected) << "hatch " << c.width;
        o->Affecte_Texture(vk::Ref<TTexture>::make(), 1, c.width);
        EXPECT_EQ(o->Rares().ep_Hatch, c.expected) << "texture " << c.width;
    }
}

TEST_F(StyledDrawing, TextureScaleRules)
{
    // Three outcomes: a scale above 0.1 is taken, exactly 0 gives 1, and anything else up to 0.1,
    // negatives included, leaves the scale the object had.
    const struct {
        double scale;
        double expected;
    } cases[] = { { 0.2, 0.2 }, { 0, 1 }, { 0.05, 3 }, { 0.1, 3 }, { -2, 3 }, { 0.1000001, 0.1000001 } };
    for (const auto& c : cases) {
        auto o = trait(0, 0, 10, 10);
        // 3 is neither a given scale nor the 1 that a scale of 0 produces, so finding it
        // afterwards means the old scale was kept.
        o->Rares_Ecrits().textureScale = 3;
        o->Affecte_Texture(vk::Ref<TTexture>::make(), c.scale, 0);
        EXPECT_EQ(o->Rares().textureScale, c.expected) << c.scale;
    }
}

TEST_F(StyledDrawing, ATextureIsSharedAndReplacesTheHatchButNoTextureLeavesIt)
{
    auto o = trait(0, 0, 10, 10);
    o->Affecte_Hatch(45, 10, 0, 0, 0, 0, 0);
    o->Rares_Ecrits().mObj_Texture = vk::Ref<Objet_Texture>::make();

    o->Affecte_Texture(nullptr, 1, 0);
    EXPECT_TRUE(o->Rares().mType_Hatch) << "no texture leaves the hatch";
    EXPECT_FALSE(o->Rares().mType_Texture);
    EXPECT_FALSE(o->Rares().mObj_Texture) << "the segments go all the same";

    const auto texture = vk::Ref<TTexture>::make();
    // The call without a texture has already dropped the segments, so they are set again to show
    // that this call drops them too.
    o->Rares_Ecrits().mObj_Texture = vk::Ref<Objet_Texture>::make();
    o->Affecte_Texture(texture, 2, 0.4);
    EXPECT_EQ(o->Rares().mType_Texture, texture) << "the table's texture itself";
    EXPECT_FALSE(o->Rares().mType_Hatch);
    EXPECT_FALSE(o->Rares().mObj_Texture);
    EXPECT_EQ(o->Rares().textureScale, 2);
    EXPECT_EQ(o->Rares().ep_Hatch, 0.4);
}

// ---- The screen stroke and its dash

TEST_F(StyledDrawing, TheStrokeWidthFollowsTheZoomAndIsAtLeastOnePixel)
{
    // The pen is width times zoom, or the bare width when it does not follow the zoom, and never
    // less than 1. So 2 at zoom 3 gives 6 or 2, while 0.3 at zoom 2 gives 0.6 and is raised to 1.
    const struct {
        double width;
        double zoom;
        bool followsZoom;
        double pen;
    } cases[] = { { 0, 1, true, 1 }, { 0.3, 1, true, 1 }, { 0.3, 2, true, 1 }, { 2, 3, true, 6 },
        { 2, 3, false, 2 }, { 2, 0.25, true, 1 } };
    QImage image(10, 10, QImage::Format_ARGB32);
    vk::Graphics g(&image);
    for (const auto& c : cases) {
        auto o = trait(0, 0, 10, 10);
        o->Ep_Trait = c.width;
        o->Ech_Obj = 5; // the object's scale plays no part
        EXPECT_EQ(Prepare_Trait_Ecran(*o, g, c.zoom, c.followsZoom), c.pen);
        EXPECT_EQ(g.PenSize(), c.pen) << c.width << " " << c.zoom << " " << c.followsZoom;
    }
}

TEST_F(StyledDrawing, TheStrokeTakesTheLineColourAndItsOpacity)
{
    QImage image(10, 10, QImage::Format_ARGB32);
    vk::Graphics g(&image);
    auto o = trait(0, 0, 10, 10);
    o->CLine = 5;
    o->TrLine = 50;
    // An opacity of 50 percent is 127.5 on a scale of 255 and ends as 127.
    Prepare_Trait_Ecran(*o, g, 1, true);
    EXPECT_EQ(g.DrawingColor(), vk::Color(0, 0, 255, 127));
    EXPECT_TRUE(g.LineDash().isNil() || g.LineDash().empty()) << "an object without dash stays continuous";
    EXPECT_EQ(Couleur_Fond(*o), vk::Color(0, 0, 0)) << "fill colour 7 at full opacity";
}

TEST_F(StyledDrawing, TheDashArrayIsThePatternTimesZoomOverTheWidth)
{
    auto o = trait(0, 0, 10, 10);
    tirete(*o, { 10, 5 });
    o->Ep_Trait = 2;
    // The argument is the pen width over the zoom, and each pattern value is divided by it, as the
    // dash is counted in pen widths. A 6-pixel pen at zoom 3 gives 2, so 10 and 5 become 5 and
    // 2.5.
    EXPECT_EQ(valeurs(o->Affecte_gLineDash(6.0 / 3.0)), (std::vector<double> { 5, 2.5 }));
    EXPECT_EQ(valeurs(o->Affecte_gLineDash(2.0 / 3.0)), (std::vector<double> { 15, 7.5 }));

    QImage image(10, 10, QImage::Format_ARGB32);
    vk::Graphics g(&image);
    Prepare_Trait_Ecran(*o, g, 3, true);
    EXPECT_EQ(valeurs(g.LineDash()), (std::vector<double> { 5, 2.5 }));
    // Without this the dash would stay on the Graphics and break up the next stroke drawn with it.
    Termine_Trait_Ecran(g);
    EXPECT_TRUE(g.LineDash().empty());

    // An empty pattern is a valid answer, an empty dash, whereas a missing pattern raises. Callers
    // have to check SPointille before they ask.
    o->SPointille->valeurs.RemoveAll();
    EXPECT_TRUE(o->Affecte_gLineDash(1).empty());
    o->SPointille = nullptr;
    EXPECT_THROW(o->Affecte_gLineDash(1), vk::NilObjectException);
}

// The dashes keep their drawing length whatever the width: pattern 10, 5 at zoom 3 gives
// 30-pixel dashes and 15-pixel gaps with a 6-pixel pen and with a 2-pixel one.
TEST_F(StyledDrawing, ScreenDashesKeepTheirDrawingLengthAtAnyWidth)
{
    for (const bool followsZoom : { true, false }) {
        QImage image(200, 60, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            // The inner block ends the Graphics before the pixels are read.
            vk::Graphics g(&image);
            auto o = trait(0, 10, 60, 10);
            o->Ep_Trait = 2;
            tirete(*o, { 10, 5 });
            o->Dessine(g, 0, 0, 3, followsZoom);
            g.Close();
        }
        const auto ink = [&](int x, int y) { return image.pixelColor(x, y) != QColor(Qt::white); };
        // The line runs from x 0 to 180 at y 30. Dashes cover 0 to 30, 45 to 75 and 90 to 120, so
        // 15, 60 and 105 fall mid-dash while 37 and 82 fall mid-gap.
        EXPECT_TRUE(ink(15, 30)) << followsZoom;
        EXPECT_FALSE(ink(37, 30)) << followsZoom;
        EXPECT_TRUE(ink(60, 30)) << followsZoom;
        EXPECT_FALSE(ink(82, 30)) << followsZoom;
        EXPECT_TRUE(ink(105, 30)) << followsZoom;
        EXPECT_EQ(ink(15, 32), followsZoom) << "a 6-pixel pen reaches 3 pixels off the axis";
    }
}

// ---- Drawing with a substituted colour

TEST_F(StyledDrawing, ASubstitutedColourLastsForTheDrawingOnly)
{
    QImage image(100, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    auto o = trait(10, 20, 90, 20);
    o->Ep_Trait = 4;
    // Each own value differs from its substitute below, so both the exchange and the return can be
    // seen.
    o->CLine = 7;
    o->Rares_Ecrits().hexColorLine = QStringLiteral("&h00010203");
    o->TrLine = 80;
    o->TrFond = 60;
    o->CFond = 4;
    {
        vk::Graphics g(&image);
        o->Dessine(g, 0, 0, 1, true, 1, QStringLiteral("&h00FF0000"), 100);
        g.Close();
    }
    // Index 1 and the hex string both stand for red here, so the pixel does not depend on which of
    // them the pen reads. The own colour would give another result.
    EXPECT_EQ(image.pixelColor(50, 20), QColor(255, 0, 0)) << "drawn in the layer's colour";
    EXPECT_EQ(o->vu.CLine, 1);
    EXPECT_EQ(o->vu.hexColorLine, QStringLiteral("&h00FF0000"));
    EXPECT_EQ(o->vu.TrLine, 100);
    EXPECT_EQ(o->vu.TrFond, 100) << "the fill opacity follows the layer too";
    EXPECT_EQ(o->vu.CFond, 4) << "the fill colour does not";

    EXPECT_EQ(o->CLine, 7);
    EXPECT_EQ(o->Rares().hexColorLine, QStringLiteral("&h00010203"));
    EXPECT_EQ(o->TrLine, 80);
    EXPECT_EQ(o->TrFond, 60);
}

TEST_F(StyledDrawing, TheObjectsOwnColoursComeBackWhenTheDrawingFails)
{
    QImage image(100, 40, QImage::Format_ARGB32);
    auto o = trait(10, 20, 90, 20);
    o->CLine = 12;
    o->Rares_Ecrits().hexColorLine = QStringLiteral("mine");
    o->TrLine = 30;
    o->TrFond = 40;
    o->echoue = true;
    vk::Graphics g(&image);
    vk::PdfKit pdf;

    EXPECT_THROW(o->Dessine(g, 0, 0, 1, true, 3, QStringLiteral("layer"), 55), vk::OutOfBoundsException);
    EXPECT_EQ(o->vu.CLine, 3);
    // Follows the first failure with no reset in between. Had that call left 3 and 55 in the
    // object, this one would save and restore those, so the checks at the end cover both paths.
    EXPECT_THROW(
        o->Dessine_inPDF(g, pdf, 0, 0, 1, true, 4, QStringLiteral("layer"), 65), vk::NilObjectException);
    EXPECT_EQ(o->vu.TrLine, 65);
    EXPECT_EQ(o->vu.TrFond, 65);

    EXPECT_EQ(o->CLine, 12);
    EXPECT_EQ(o->Rares().hexColorLine, QStringLiteral("mine"));
    EXPECT_EQ(o->TrLine, 30);
    EXPECT_EQ(o->TrFond, 40);
}

// ---- The PDF graphics state, read back from the written file

// Each object sets up the state, then a stroke and a fill show it.
std::vector<vktest::PdfPaint> pdfDe(std::initializer_list<Objet_Dessin*> objects)
{
    vk::PdfKit pdf;
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and so cannot be
    // used in a function that returns one.
    EXPECT_TRUE(pdf.CreateNewPDF());
    pdf.SetPageCoords(vk::PdfKit::PageCoords::TopDown);
    EXPECT_TRUE(pdf.Append());
    double y = 20;
    for (Objet_Dessin* o : objects) {
        // Only the state comes from the object; the paths are drawn here. Object n therefore gives
        // paint 2n for its stroke and 2n + 1 for its fill, which is how the tests index the
        // result.
        o->Dessine_PDF_File(pdf, 0, 0);
        pdf.MoveTo(10, y);
        pdf.LineTo(200, y);
        pdf.StrokePath();
        pdf.MoveTo(10, y + 10);
        pdf.LineTo(200, y + 10);
        pdf.LineTo(200, y + 20);
        pdf.FillPath();
        y += 40;
    }
    // The buffer is read only after closing, since the reader needs the finished file.
    pdf.CloseFile();
    return vktest::PdfReadBack(pdf.GetBuffer()).read(0).paints;
}

TEST_F(StyledDrawing, ThePdfStateCarriesDashColoursAndTheUnzoomedWidth)
{
    auto dashed = trait(0, 0, 10, 10);
    dashed->Ep_Trait = 3;
    tirete(*dashed, { 4, 2 });
    dashed->CLine = 1;
    // With CFond at -1 the fill is expected from hexColorBack, whose digits are red, green and
    // blue in that order.
    dashed->CFond = -1;
    dashed->Rares_Ecrits().hexColorBack = QStringLiteral("&h00336699");
    auto thin = trait(0, 0, 10, 10);
    thin->Ep_Trait = 0.3;
    thin->CLine = 3;

    // The dashed object goes first on purpose: a dash that leaked would show on the thin object's
    // stroke.
    const std::vector<vktest::PdfPaint> paints = pdfDe({ dashed.get(), thin.get() });
    ASSERT_EQ(paints.size(), 4u);
    const vktest::PdfPaint& stroke = paints[0];
    EXPECT_EQ(stroke.op, "S");
    EXPECT_EQ(stroke.dash, (std::vector<double> { 4, 2 }));
    EXPECT_EQ(stroke.phase, 1) << "half the width, truncated";
    EXPECT_EQ(stroke.cap, 0);
    EXPECT_EQ(stroke.width, 3);
    vktest::expectPdfColour(stroke.stroke, 255, 0, 0);
    vktest::expectPdfColour(paints[1].fill, 0x33, 0x66, 0x99);

    EXPECT_TRUE(paints[2].dash.empty()) << "the next object starts continuous";
    EXPECT_NEAR(paints[2].width, 0.3, 1e-6) << "no zoom and no minimum in PDF";
    vktest::expectPdfColour(paints[2].stroke, 0, 255, 0);
}

TEST_F(StyledDrawing, ThePdfOpacitiesGoThroughAnExtendedGraphicsState)
{
    auto o = trait(0, 0, 10, 10);
    o->TrLine = 40;
    o->TrFond = 60;
    o->CFond = 5;
    const std::vector<vktest::PdfPaint> paints = pdfDe({ o.get() });
    ASSERT_EQ(paints.size(), 2u);
    // A translucent stroke may reach the file as its outline filled.
    const vktest::PdfPaint& stroke = paints[0];
    // The tolerance leaves room for an opacity rounded to a step of 1/255, which is off by 0.002
    // at most.
    EXPECT_NEAR(stroke.op == "S" ? stroke.strokeAlpha : stroke.fillAlpha, 0.4, 0.003);
    EXPECT_NEAR(paints[1].fillAlpha, 0.6, 0.003);
    vktest::expectPdfColour(paints[1].fill, 0, 0, 255);
}

TEST_F(StyledDrawing, APatternTooShortForAPageOrMissingDrawsContinuous)
{
    auto dashed = trait(0, 0, 10, 10);
    tirete(*dashed, { 4, 2 });
    auto tiny = trait(0, 0, 10, 10);
    tirete(*tiny, { 1, 1 });
    tiny->SPointille->valeurs = vk::Array<double> { 0.04, 0.04 };
    auto missing = trait(0, 0, 10, 10);
    // The flag without a pattern. The PDF path has to notice this itself and draw a continuous
    // line.
    missing->isPointille = true;

    // A dashed object stands before each undashed one, so an old dash left in the state would
    // appear at paints 2 and 6.
    const std::vector<vktest::PdfPaint> paints
        = pdfDe({ dashed.get(), tiny.get(), dashed.get(), missing.get() });
    ASSERT_EQ(paints.size(), 8u);
    EXPECT_FALSE(paints[0].dash.empty());
    EXPECT_TRUE(paints[2].dash.empty());
    EXPECT_FALSE(paints[4].dash.empty());
    EXPECT_TRUE(paints[6].dash.empty());
}

} // namespace
