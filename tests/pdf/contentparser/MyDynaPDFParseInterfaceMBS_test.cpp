// The page-content parser driven by its events, as the PDF reader sends them: the graphics state,
// the paths into objects and their finish, and the texts.

#include "pdf/contentparser/MyDynaPDFParseInterfaceMBS.h"

#include "ApplicationAsFound.h"
#include "drawing/WDessin.h"
#include "model/arcs/Objet_Arc.h"
#include "model/object/Objet_4Poignees.h"
#include "model/styles/TPointille.h"
#include "model/textures/Objet_Texture.h"
#include "platform/base/ErrorGuard.h"
#include "platform/ui/ScriptedUi.h"
#include "support/TestDrawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using Parser = MyDynaPDFParseInterfaceMBS;

// Feeds the parser hand-written events, such as moves, curves, matrices, colours and texts, and
// checks the objects that appear in a drawing. State events only change the parser's fields, and
// path steps pile up until ClosePath turns them into objects with the state of that moment, so
// each test sets matrix, width and colours before it paints. The parser writes into the fixture's
// drawing through wDes, which the constructor sets before the first event. Tests that need a clean
// start build a second drawing and parser of their own.
class ContentParser : public vktest::ApplicationTest {
protected:
    ContentParser()
    {
        // The callback holds this fixture, so the destructor takes it back before the list it
        // fills is gone.
        vk::setErrorReporter([this](const std::exception*, const QString& tag) { reported << tag; });
        p.wDes = w.operator->();
        // Page y runs upwards and drawing y downwards: with this height and no offset, a page y of
        // 100 lands at 800 - 100 = 700.
        w->pdfHPage = 800;
        w->pdfOffsetY = 0;
    }
    ~ContentParser() override { vk::setErrorReporter({}); }

    // The drawing numbers its objects from 1, so object(1) is the first one made.
    Objet_Dessin& object(int64_t i) const { return *w->Liste_Objet(i); }
    int64_t kind(int64_t i) const { return object(i).Return_type(); }

    vk::ScopedUi ui;
    // Declared before the parser, so it is destroyed after it: the parser keeps a bare pointer to
    // this drawing.
    vktest::ScopedDrawing w { false };
    Parser p;
    QStringList reported;
};

TEST_F(ContentParser, MatricesMapPointsAndTheEventMatrixActsFirst)
{
    double x = 1;
    double y = 1;
    // The order is a, b, c, d, x, y: 2 * 1 + 10 = 12 and 2 * 1 + 20 = 22.
    Parser::DoMulMatrix({ 2, 0, 0, 2, 10, 20 }, x, y);
    EXPECT_EQ(x, 12);
    EXPECT_EQ(y, 22);
    p.currMatrix = { 2, 0, 0, 2, 0, 0 };
    // The shift of 5 is applied first and then doubled by the current matrix, giving 10; the other
    // order would leave it at 5.
    p.MulMatrix({ 1, 0, 0, 1, 5, 0 });
    EXPECT_EQ(p.currMatrix.x, 10);
    EXPECT_EQ(p.currMatrix.a, 2);
}

TEST_F(ContentParser, ARestoreGivesBackTheSavedStateAndAnUnbalancedOneChangesNothing)
{
    // The fraction shows what a save keeps: 12.75 comes back as 12.0 below.
    p.currFontSize = 12.75;
    p.SetLineDashPattern({ 1, 1 }, 0);
    p.SaveGraphicState();
    p.currFontSize = 9.5;
    p.SetLineDashPattern({ 3, 2 }, 0);
    p.currMatrix = { 3, 0, 0, 3, 1, 1 };
    p.RestoreGraphicState();
    EXPECT_EQ(p.currFontSize, 12.0);
    EXPECT_EQ(p.currDash.size(), 2u);
    EXPECT_EQ(p.currDash(0), 1);
    EXPECT_EQ(p.currMatrix.a, 1);

    p.currPenSize = 4;
    p.RestoreGraphicState(); // nothing saved
    EXPECT_EQ(p.currPenSize, 4);

    // The eleventh saved state, and only that one, is heard.
    for (int i = 1; i <= 12; ++i) {
        // The save above has been taken back, so the stack starts empty here and i is its depth.
        p.SaveGraphicState();
        EXPECT_EQ(ui->beepCount(), i >= 11 ? 1 : 0) << i;
    }
}

TEST_F(ContentParser, ColoursByTheirSpaceAndComponentsHeldInRange)
{
    const vk::PdfColorSpace gray { QStringLiteral("DeviceGray") };
    const vk::PdfColorSpace rgb { QStringLiteral("DeviceRGB") };
    const vk::PdfColorSpace cmyk { QStringLiteral("DeviceCMYK") };
    const vk::PdfColorSpace separation { QStringLiteral("Separation") };
    // Components are scaled to 255 and cut, not rounded: 0.5 gives 127. A single component is a
    // grey in Separation as in DeviceGray, while four are mixed as CMYK only under DeviceCMYK and
    // give black under Separation, as two do. Values outside 0 to 1 are held to the nearer end, so
    // 1.5 gives 255 and -1 gives 0.
    const struct {
        int count;
        double c[4];
        vk::PdfColorSpace space;
        vk::Color expected;
    } cases[] = {
        { 1, { 0.5, 0, 0, 0 }, gray, vk::Color::RGB(127, 127, 127) },
        { 1, { 0.5, 0, 0, 0 }, separation, vk::Color::RGB(127, 127, 127) },
        { 3, { 1, 0.5, 0, 0 }, rgb, vk::Color::RGB(255, 127, 0) },
        { 4, { 0, 0, 0, 1 }, cmyk, vk::Color::RGB(0, 0, 0) },
        { 4, { 1, 0, 0, 0 }, cmyk, vk::Color::RGB(0, 255, 255) },
        { 4, { 1, 0, 0, 0 }, separation, vk::Color::RGB(0, 0, 0) },
        { 2, { 1, 1, 0, 0 }, separation, vk::Color::RGB(0, 0, 0) },
        { 3, { 1.5, -1, 0.5, 0 }, rgb, vk::Color::RGB(255, 0, 127) },
    };
    for (const auto& c : cases) {
        const vk::Color got = Parser::Couleur_PDF(c.count, c.c[0], c.c[1], c.c[2], c.c[3], c.space);
        EXPECT_EQ(std::make_tuple(got.Red, got.Green, got.Blue),
            std::make_tuple(c.expected.Red, c.expected.Green, c.expected.Blue))
            << c.space.TypeString.toStdString() << " " << c.c[0];
    }
    // The fill's opacity comes first, the stroke's second; -1 leaves the current value, here still
    // 1.
    p.SetExtGState({ -1, 0.3f });
    EXPECT_EQ(p.currFillAlpha, 1.0);
    // The float is widened as it is, and 0.3f widened is not the double 0.3, hence the cast in the
    // comparison.
    EXPECT_EQ(p.currStrokeAlpha, static_cast<double>(0.3f));
}

// Paths into objects, one row a path: its steps as the reader sends them, the painting mode, and
// the objects it leaves.
TEST_F(ContentParser, PathsBecomeLinesPolygonsCurvesAndSegmentSets)
{
    // Kinds are the values of Return_type: 1 a line, 2 a rectangle, 7 a polygon, 10 a segment set.
    // The separate segments become one set only when stroked and when no move is left over at the
    // end; otherwise each is a line of its own. The same curve gives 31 points when 1000 wide and
    // 16 when 10 wide.
    const struct {
        const char* name;
        std::function<void(Parser&)> steps;
        int mode;
        std::vector<int64_t> kinds;
        std::vector<int64_t> points; // of each object (Tabx entries for a segment set)
    } cases[] = {
        { "a stroked segment", [](Parser& q) { q.MoveTo(0, 0); q.LineTo(10, 0); }, 1, { 1 }, { 2 } },
        { "a zero-length segment", [](Parser& q) { q.MoveTo(3, 3); q.LineTo(3, 3); }, 1, {}, {} },
        { "two straight pieces", [](Parser& q) { q.MoveTo(0, 0); q.LineTo(10, 0); q.LineTo(10, 10); }, 1, { 7 }, { 3 } },
        { "separate stroked segments",
            [](Parser& q) { q.MoveTo(0, 0); q.LineTo(10, 0); q.MoveTo(0, 5); q.LineTo(10, 5); }, 1, { 10 }, { 4 } },
        { "the same segments filled",
            [](Parser& q) { q.MoveTo(0, 0); q.LineTo(10, 0); q.MoveTo(0, 5); q.LineTo(10, 5); }, 0, { 1, 1 }, { 2, 2 } },
        { "segments with a last move",
            [](Parser& q) { q.MoveTo(0, 0); q.LineTo(10, 0); q.MoveTo(0, 5); q.LineTo(10, 5); q.MoveTo(1, 1); }, 1,
            { 1, 1 }, { 2, 2 } },
        { "a curve", [](Parser& q) { q.MoveTo(0, 0); q.BezierTo3(0, 1000, 1000, 1000, 1000, 0); }, 1, { 7 }, { 31 } },
        { "a small curve thinned", [](Parser& q) { q.MoveTo(0, 0); q.BezierTo3(0, 10, 10, 10, 10, 0); }, 1, { 7 }, { 16 } },
        { "a rectangle of no size", [](Parser& q) { q.Rectangle(5, 5, 0, 0); }, 1, { 2 }, { 2 } },
        { "a mode that paints nothing", [](Parser& q) { q.MoveTo(0, 0); q.LineTo(10, 0); }, 12, {}, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh drawing and parser for each row, so that object numbers start at 1 and no step
        // or state comes over from the row before.
        vktest::ScopedDrawing d(false);
        d->pdfHPage = 800;
        Parser q;
        q.wDes = d.operator->();
        c.steps(q);
        q.ClosePath(c.mode);
        // Stops the row on a wrong count, because the loop below reads the objects by number.
        ASSERT_EQ(d->Dim_Liste, static_cast<int64_t>(c.kinds.size()));
        for (size_t i = 0; i < c.kinds.size(); ++i) {
            Objet_Dessin& o = *d->Liste_Objet(static_cast<int64_t>(i) + 1);
            EXPECT_EQ(o.Return_type(), c.kinds[i]);
            const size_t n = o.Return_type() == 10 ? static_cast<Objet_Texture&>(o).Tabx.size() : o.LPointsX.size();
            EXPECT_EQ(n, static_cast<size_t>(c.points[i]));
        }
        // Painting uses up the steps; mode 12 leaves them in the parser.
        EXPECT_EQ(q.tabCommand.isEmpty(), c.mode != 12);
    }
}

TEST_F(ContentParser, PlacementWidthColoursAndOpacityOfAPath)
{
    p.currMatrix = { 2, 0, 0, 2, 0, 0 };
    p.SetLineWidth(1.5);
    p.SetStrokeColor(3, 1, 0, 0, 0, { QStringLiteral("DeviceRGB") });
    // Opacities become whole percentages by cutting: 0.999 gives 99 for the line, and 0.555 gives
    // 55 for the filled path further down.
    p.SetExtGState({ 0.555f, 0.999f });
    p.MoveTo(0, 0);
    p.LineTo(10, 0);
    p.ClosePath(1);
    ASSERT_EQ(w->Dim_Liste, 1);
    // (0, 0) lands at (10, pdfHPage); the matrix doubles the width.
    EXPECT_EQ(object(1).LPointsX(0), 10);
    EXPECT_EQ(object(1).LPointsY(0), 800);
    // 10 doubled by the matrix, plus the margin of 10.
    EXPECT_EQ(object(1).LPointsX(1), 30);
    EXPECT_EQ(object(1).Ep_Trait, 3);
    // -1 goes with a colour of its own, held as text in hexColorLine.
    EXPECT_EQ(object(1).CLine, -1);
    EXPECT_EQ(static_cast<const Objet_Dessin&>(object(1)).Rares().hexColorLine.toStdString(), "&h00FF0000");
    EXPECT_EQ(object(1).TrLine, 99);

    // Filled only: the thinnest line, in the stroke colour, with the fill's opacity.
    p.MoveTo(0, 0);
    p.LineTo(0, 10);
    p.ClosePath(0);
    EXPECT_EQ(object(2).Ep_Trait, 0.01);
    EXPECT_EQ(object(2).TrLine, 55);
}

TEST_F(ContentParser, ARectangleUnderATurningMatrixIsItsFourCornersClosed)
{
    // A quarter turn: (x, y) goes to (100 - y, 100 + x). The corner (20, 0) becomes (100, 120),
    // which the drawing holds as (110, 680).
    p.currMatrix = { 0, 1, -1, 0, 100, 100 };
    p.Rectangle(0, 0, 20, 10);
    p.ClosePath(1);
    ASSERT_EQ(w->Dim_Liste, 1);
    // A rectangle object cannot be assumed under such a matrix: the path comes out as a polygon of
    // five points, the last repeating the first.
    ASSERT_EQ(kind(1), 7);
    const std::vector<double> expected { 110, 700, 110, 680, 100, 680, 100, 700, 110, 700 };
    std::vector<double> got;
    for (int64_t k = 0; k <= object(1).LPointsX.LastIndex(); ++k)
        got.insert(got.end(), { object(1).LPointsX(k), object(1).LPointsY(k) });
    EXPECT_EQ(got, expected);
}

TEST_F(ContentParser, AClosingWithoutPaintClosesTheNextPaintedPath)
{
    p.MoveTo(0, 0);
    p.LineTo(10, 0);
    p.LineTo(10, 10);
    // Mode 11 makes no object but keeps the steps and raises fl_gbClosed, which the next painting
    // uses and lowers.
    p.ClosePath(11);
    EXPECT_EQ(w->Dim_Liste, 0);
    EXPECT_TRUE(p.fl_gbClosed);
    p.ClosePath(1);
    ASSERT_EQ(w->Dim_Liste, 1);
    // Three points drawn, and the first one again to close them.
    EXPECT_EQ(object(1).LPointsX.size(), 4u);
    EXPECT_EQ(object(1).LPointsX(3), object(1).LPointsX(0));
    EXPECT_FALSE(p.fl_gbClosed);
}

TEST_F(ContentParser, FourCurvesOnACircleOpenMakeAnArcAndThreeStayAPolygon)
{
    // Three quarters of the circle of radius 50 round (0, 0), counter-clockwise on the page.
    const double k = 27.614;
    p.MoveTo(50, 0);
    p.BezierTo3(50, k, k, 50, 0, 50);
    p.BezierTo3(-k, 50, -50, k, -50, 0);
    p.BezierTo3(-50, -k, -k, -50, 0, -50);
    p.ClosePath(1);
    ASSERT_EQ(w->Dim_Liste, 1);
    EXPECT_EQ(kind(1), 7) << "three curves are no circle";

    vktest::ScopedDrawing d(false);
    d->pdfHPage = 800;
    Parser q;
    q.wDes = d.operator->();
    q.MoveTo(50, 0);
    q.BezierTo3(50, k, k, 50, 0, 50);
    q.BezierTo3(-k, 50, -50, k, -50, 0);
    q.BezierTo3(-50, -k, -k, -50, 0, -50);
    // Ends at (50, -0.5), just short of the start at (50, 0), so the circle stays open and becomes
    // an arc.
    q.BezierTo3(k, -50, 50, -k, 50, -0.5);
    q.ClosePath(1);
    ASSERT_EQ(d->Dim_Liste, 1);
    ASSERT_EQ(d->Liste_Objet(1)->Return_type(), 8);
    const Objet_Dessin& arc = *d->Liste_Objet(1);
    EXPECT_NEAR(arc.LPointsX(1), 50, 0.2);
    // The gap of 0.5 at radius 50 is about 0.6 degrees, within the tolerance of 1. The sign of the
    // sweep is left open.
    EXPECT_NEAR(std::fabs(arc.LPointsX(2)), 360, 1);
}

TEST_F(ContentParser, DashesScaleWithTheMatrixAndSubpathsOfOnePathAreOneGroup)
{
    p.currMatrix = { 2, 0, 0, 2, 0, 0 };
    p.SetLineDashPattern({ 3, 3 }, 0);
    // Read before painting, so that the check below finds exactly one new group for the three
    // subpaths.
    const int64_t groups = w->Nb_groupe;
    for (double y : { 0.0, 100.0, 200.0 }) {
        p.MoveTo(0, y);
        p.LineTo(10, y);
        // A second piece makes each subpath a polygon; lone stroked segments could be gathered
        // into a single set instead of three objects.
        p.LineTo(10, y + 10);
    }
    p.ClosePath(1);
    ASSERT_EQ(w->Dim_Liste, 3);
    EXPECT_EQ(w->Nb_groupe, groups + 1);
    for (int64_t i = 1; i <= 3; ++i) {
        EXPECT_TRUE(object(i).isPointille);
        EXPECT_EQ(object(i).SPointille->valeurs.size(), 2u);
        // The dash of 3 doubled by the matrix.
        EXPECT_EQ(object(i).SPointille->valeurs(0), 6);
        EXPECT_EQ(object(i).Num_Group.size(), 1u);
        EXPECT_EQ(object(i).Num_Group(0), groups + 1);
    }
}

TEST_F(ContentParser, AFilledHoleInsideItsOutlineIsWhite)
{
    // The outer square clockwise on the page, the inner one the other way round.
    p.MoveTo(0, 0);
    p.LineTo(0, 100);
    p.LineTo(100, 100);
    p.LineTo(100, 0);
    p.LineTo(0, 0);
    p.MoveTo(20, 20);
    p.LineTo(80, 20);
    p.LineTo(80, 80);
    p.LineTo(20, 80);
    p.LineTo(20, 20);
    p.ClosePath(0);
    ASSERT_EQ(w->Dim_Liste, 2);
    EXPECT_EQ(object(1).CFond, -1);
    // The opposite direction inside the outline makes it a hole: it is an object of its own,
    // painted over the first with 0 for both fill and line.
    EXPECT_EQ(object(2).CFond, 0);
    EXPECT_EQ(object(2).CLine, 0);
}

TEST_F(ContentParser, AClipReplacesOnlyAPathOfRectanglesAndAnImageDropsIt)
{
    const auto clip = [](Parser& q) {
        q.Rectangle(0, 0, 200, 200);
        q.ClipPath(false);
    };
    clip(p);
    p.Rectangle(10, 10, 300, 300);
    p.ClosePath(0);
    ASSERT_EQ(w->Dim_Liste, 1);
    // The painted rectangle is 300 wide; the 200 shows that the clip's rectangle took its place.
    // Painting then empties the clip.
    EXPECT_EQ(object(1).Max_x - object(1).Min_x, 200);
    EXPECT_TRUE(p.clipCommand.isEmpty());

    clip(p);
    p.MoveTo(0, 0);
    p.LineTo(500, 0);
    p.LineTo(500, 500);
    p.ClosePath(1);
    ASSERT_EQ(w->Dim_Liste, 2);
    // Straight lines are not a path of rectangles, so they keep their own shape despite the clip.
    EXPECT_EQ(kind(2), 7);

    clip(p);
    // The image uses up the clip, so the rectangle after it keeps its width of 300.
    p.InsertImage();
    p.Rectangle(10, 10, 300, 300);
    p.ClosePath(0);
    ASSERT_EQ(w->Dim_Liste, 3);
    EXPECT_EQ(object(3).Max_x - object(3).Min_x, 300);
}

TEST_F(ContentParser, TextsAnchorAtTheirBaselineInTheirSizeAndAngle)
{
    w->pdfHPage = 792;
    w->pdfOffsetY = 10;
    p.SetFont(QStringLiteral("ABCDEF+Gill-Bold"), 12);
    // The pieces of one array are joined into a single text object.
    p.ShowTextArrayA({ 1, 0, 0, 1, 72, 700 }, { { QStringLiteral("Hel") }, { QStringLiteral("lo") } });
    ASSERT_EQ(w->Dim_Liste, 1);
    EXPECT_EQ(object(1).Ep_Trait, 12);

    // The wide form goes through the current matrix: 100 to the right, 50 up.
    p.currMatrix = { 1, 0, 0, 1, 100, 50 };
    p.ShowTextArrayW({ 1, 0, 0, 1, 72, 700 }, { { QStringLiteral("Hello") } });
    // An empty text makes no object, so the count below stays at 2.
    p.ShowTextArrayA({ 1, 0, 0, 1, 72, 700 }, { { QString() } });
    ASSERT_EQ(w->Dim_Liste, 2);
    EXPECT_NEAR(object(2).Min_x - object(1).Min_x, 100, 1e-9);
    // Drawing y grows downwards, so the text 50 higher on the page has the smaller Max_y.
    EXPECT_NEAR(object(1).Max_y - object(2).Max_y, 50, 1e-9);

    // Sizes are held between 0.5 and 500; a turned matrix turns the text the other way.
    p.currMatrix = vk::PdfMatrix();
    p.SetFont(QStringLiteral("Helvetica"), 0);
    p.ShowTextArrayA({ 1, 0, 0, 1, 0, 0 }, { { QStringLiteral("a") } });
    EXPECT_EQ(object(3).Ep_Trait, 0.5);
    p.SetFont(QStringLiteral("Helvetica"), 100);
    // The matrix multiplies the size by 10: 100 would become 1000 and is held at 500. Its quarter
    // turn counter-clockwise on the page reads as -90 in the drawing.
    p.ShowTextArrayA({ 0, 10, -10, 0, 0, 0 }, { { QStringLiteral("b") } });
    EXPECT_EQ(object(4).Ep_Trait, 500);
    EXPECT_NEAR(static_cast<Objet_4Poignees&>(object(4)).angle, -90, 1e-9);
}

} // namespace
