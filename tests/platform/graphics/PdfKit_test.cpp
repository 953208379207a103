/*
 * Draws through PdfKit into memory or a temporary file, closes the document, parses the resulting
 * bytes with PdfReadBack and checks what the pages hold. The drawing tests mostly go through
 * onePage, which wraps their steps in one complete document. The bytes are read after CloseFile,
 * which also ends a page still open. Read-back points have their origin at the bottom left, so on
 * a page 200 high a top-down y of 20 is expected as 180. The failure tests at the end look at
 * return values, exceptions, the reported messages and the file left on disk.
 */
#include "platform/base/Exceptions.h"
#include "platform/graphics/GraphicsPath.h"
#include "platform/graphics/PdfKit.h"
#include "platform/graphics/Picture.h"
#include "support/PdfReadBack.h"

#include "TestSupport.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <numbers>
#include <ostream>
#include <string>
#include <sys/resource.h>
#include <vector>

using vk::Color;
using vk::Graphics;
using vk::GraphicsPath;
using vk::PdfExtGState;
using vk::PdfKit;
using vktest::expectPdfColour;
using vktest::PdfPageReading;
using vktest::PdfPaint;
using vktest::PdfReadBack;

namespace {

using vktest::fileBytes;

// Puts a known file in place before a test. A failed open ends only this helper, because
// ASSERT_TRUE returns from the function it stands in, so the caller goes on. The bytes are flushed
// when the QFile is destroyed on return, so the caller can read them back at once.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A document class as the program derives it: it collects what the kit reports.
class RecordingKit : public PdfKit {
public:
    // Reports in the order they arrive, so back() is the latest one.
    std::vector<std::pair<ErrorSeverity, QString>> reports;

protected:
    // Replaces the base handler without calling it. GetErrorMessage must still give the latest
    // message, which the tests compare with the last entry here.
    void OnError(ErrorSeverity severity, const QString& message) override
    {
        reports.emplace_back(severity, message);
    }
};

// One in-memory document of one page, 300 by 200, drawn by the given steps.
template <class Steps>
PdfReadBack onePage(Steps&& steps, PdfKit::PageCoords coords = PdfKit::PageCoords::TopDown)
{
    PdfKit kit;
    // EXPECT and not ASSERT: the function returns a value, and a fatal assertion compiles only in
    // a function returning void.
    EXPECT_TRUE(kit.CreateNewPDF());
    // Size and coordinates come before Append, since a page starts with the values set by then.
    kit.SetPageWidth(300);
    kit.SetPageHeight(200);
    kit.SetPageCoords(coords);
    EXPECT_TRUE(kit.Append());
    // An ASSERT that fails inside the steps leaves only their lambda, so the document is still
    // closed and read back.
    steps(kit);
    kit.CloseFile();
    return PdfReadBack(kit.GetBuffer());
}

// ---- Documents and pages

TEST(PdfKitTest, WritesAFileOfPagesEachWithItsSizeAndADefaultState)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("two pages.pdf"));
    PdfKit kit;
    ASSERT_TRUE(kit.CreateNewPDF(path));
    kit.SetPageCoords(PdfKit::PageCoords::TopDown);
    kit.SetPageWidth(300);
    kit.SetPageHeight(200);
    ASSERT_TRUE(kit.Append());
    // Colour, width and dash are moved off their defaults here, so that the second page, which
    // sets none of them, would show anything carried over from the first.
    kit.SetStrokeColor(Color(255, 0, 0));
    kit.SetLineWidth(4);
    kit.SetLineDashPattern(QStringLiteral("2 2"), 0);
    kit.MoveTo(10, 20);
    kit.LineTo(100, 20);
    kit.StrokePath();
    ASSERT_TRUE(kit.EndPage());

    // Set between EndPage and Append, so it applies to the second page only; 400.4 is expected to
    // come out as 400.
    kit.SetPageWidth(400.4);
    kit.SetPageHeight(500);
    ASSERT_TRUE(kit.Append());
    kit.MoveTo(10, 20);
    kit.LineTo(100, 20);
    kit.StrokePath();
    EXPECT_EQ(kit.GetPageCount(), 2);
    EXPECT_FALSE(QFile::exists(path)) << "the file appears only once the document is complete";
    kit.CloseFile();
    EXPECT_FALSE(kit.IsOpen());

    const PdfReadBack pdf(fileBytes(path));
    EXPECT_TRUE(pdf.complete());
    ASSERT_EQ(pdf.pageCount(), 2);
    EXPECT_EQ(pdf.pageSize(0), QSizeF(300, 200));
    EXPECT_EQ(pdf.pageSize(1), QSizeF(400, 500)) << "sizes are whole points";

    const PdfPageReading first = pdf.read(0);
    ASSERT_EQ(first.paints.size(), 1u);
    EXPECT_EQ(first.paints[0].width, 4);
    expectPdfColour(first.paints[0].stroke, 255, 0, 0);

    const PdfPageReading second = pdf.read(1);
    ASSERT_EQ(second.paints.size(), 1u);
    const PdfPaint& line = second.paints[0];
    // The defaults of a new page: width 1, a solid line, black.
    EXPECT_EQ(line.width, 1);
    EXPECT_TRUE(line.dash.empty());
    expectPdfColour(line.stroke, 0, 0, 0);
    ASSERT_EQ(line.points.size(), 2u);
    // 500 - 20 = 480; the height of the first page would have given 180.
    EXPECT_EQ(line.points[0], QPointF(10, 480)) << "top-down coordinates on the taller page";
}

TEST(PdfKitTest, PageCoordinatesChooseWhereTheOriginLies)
{
    // Draws the same line under either coordinate setting and returns its first point as the PDF
    // holds it.
    const auto firstPoint = [](PdfKit::PageCoords coords) {
        const PdfReadBack pdf = onePage(
            [](PdfKit& kit) {
                kit.MoveTo(10, 20);
                kit.LineTo(100, 20);
                kit.StrokePath();
            },
            coords);
        const PdfPageReading page = pdf.read(0);
        // A point off the page stands for nothing drawn, so an empty result fails the comparison
        // instead of being indexed out of range.
        return page.paints.empty() || page.paints[0].points.empty() ? QPointF(-1, -1)
                                                                    : page.paints[0].points[0];
    };
    EXPECT_EQ(firstPoint(PdfKit::PageCoords::BottomUp), QPointF(10, 20));
    // 200 - 20 = 180, while the bottom-up case keeps y as given.
    EXPECT_EQ(firstPoint(PdfKit::PageCoords::TopDown), QPointF(10, 180));
}

// ---- Strokes

TEST(PdfKitTest, StrokesADashedLineWithItsWidthColourAndCap)
{
    // The sequence a drawing object writes for a dashed red line of width 2, at half opacity in
    // its colour but opaque in its graphics state.
    const PdfReadBack pdf = onePage([](PdfKit& kit) {
        EXPECT_TRUE(kit.SetLineDashPattern(QStringLiteral("4 4 1 3"), 1));
        EXPECT_TRUE(kit.SetLineCapStyle(Graphics::LineCapTypes::Round));
        EXPECT_TRUE(kit.SetLineJoinStyle(Graphics::LineJoinTypes::Bevel));
        EXPECT_TRUE(kit.SetStrokeColor(Color(255, 0, 0, 127)));
        // A fill colour unlike the stroke colour, so a line painted with the wrong one of the two
        // would show up as blue.
        EXPECT_TRUE(kit.SetFillColor(Color(0, 0, 255)));
        EXPECT_TRUE(kit.SetExtGState(kit.CreateExtGState(PdfExtGState { 1.0, 1.0 })));
        EXPECT_TRUE(kit.SetLineWidth(2));
        EXPECT_TRUE(kit.MoveTo(10, 20));
        EXPECT_TRUE(kit.LineTo(100, 20));
        EXPECT_TRUE(kit.StrokePath());
        // Empty text is accepted and means a solid line; the second stroke proves that the dashes
        // are gone.
        EXPECT_TRUE(kit.SetLineDashPattern(QString(), 0));
        kit.MoveTo(10, 50);
        kit.LineTo(100, 50);
        kit.StrokePath();
    });
    const PdfPageReading page = pdf.read(0);
    ASSERT_EQ(page.paints.size(), 2u);
    const PdfPaint& dashed = page.paints[0];
    EXPECT_EQ(dashed.op, "S") << "a stroke, not an outline filled";
    EXPECT_EQ(dashed.width, 2);
    EXPECT_EQ(dashed.dash, (std::vector<double> { 4, 4, 1, 3 }));
    EXPECT_EQ(dashed.phase, 1);
    // In PDF's numbering cap 1 is round, and join 2 below is bevel.
    EXPECT_EQ(dashed.cap, 1);
    EXPECT_EQ(dashed.join, 2);
    expectPdfColour(dashed.stroke, 255, 0, 0);
    EXPECT_EQ(dashed.strokeAlpha, 1) << "the colour's own alpha is not used";
    EXPECT_EQ(dashed.points, (std::vector<QPointF> { { 10, 180 }, { 100, 180 } }));
    EXPECT_TRUE(page.paints[1].dash.empty());
}

// One dash text with the pen it is drawn with and the array and phase expected in the PDF.
struct DashCase {
    const char* name;
    const char* text;
    double phase;
    double width;
    std::vector<double> dash; // as the PDF holds it, in page units
    // Compared only when dash is not empty, since a solid line has no phase to check.
    double pdfPhase;
};

// GoogleTest finds this overload through the argument's type and uses it to show the parameter.
// PrintToString quotes and escapes the text, so tabs and an empty text stay visible.
void PrintTo(const DashCase& c, std::ostream* out)
{
    *out << testing::PrintToString(std::string(c.text)) << " phase " << c.phase << " width " << c.width;
}

class PdfKitDashTest : public testing::TestWithParam<DashCase> { };

// Qt's pens count dashes in multiples of the pen width, while the expected values are in page
// units whatever the width. The cases therefore vary the width, including 0, and the numbers must
// come back unscaled.
TEST_P(PdfKitDashTest, DashTextBecomesThePdfDashArrayWhateverTheWidth)
{
    const DashCase& c = GetParam();
    const PdfReadBack pdf = onePage([&](PdfKit& kit) {
        kit.SetLineWidth(c.width);
        EXPECT_TRUE(kit.SetLineDashPattern(QString::fromUtf8(c.text), c.phase));
        kit.MoveTo(10, 20);
        kit.LineTo(100, 20);
        kit.StrokePath();
    });
    const PdfPageReading page = pdf.read(0);
    ASSERT_EQ(page.paints.size(), 1u);
    // Fatal on a different length, because the loop below indexes both arrays by the expected
    // size.
    ASSERT_EQ(page.paints[0].dash.size(), c.dash.size());
    for (size_t i = 0; i < c.dash.size(); ++i)
        EXPECT_NEAR(page.paints[0].dash[i], c.dash[i], 1e-6);
    if (!c.dash.empty()) {
        EXPECT_NEAR(page.paints[0].phase, c.pdfPhase, 1e-6);
    }
}

// An odd count is written out twice, so "3" becomes 3 3. The phase is brought into one period: for
// 5 2 the period is 7 and 9 becomes 2; for 6 2 it is 8 and -1 becomes 7. Dashes that are all zero
// give a solid line. The names become part of the test names, so they may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, PdfKitDashTest,
    testing::Values(DashCase { "Plain", "4 4 1 3", 1, 2, { 4, 4, 1, 3 }, 1 },
        DashCase { "InBrackets", "[2 1]", 0, 0.5, { 2, 1 }, 0 },
        DashCase { "ThinnestLine", "5 2", 0, 0, { 5, 2 }, 0 },
        DashCase { "OddCountRepeats", "3", 0, 1, { 3, 3 }, 0 },
        DashCase { "PhaseBeyondAPeriod", " 5\t2 ", 9, 3, { 5, 2 }, 2 },
        DashCase { "NegativePhase", "6 2", -1, 1, { 6, 2 }, 7 }, DashCase { "Zeros", "0 0", 0, 1, {}, 0 },
        DashCase { "Empty", "", 3, 1, {}, 0 }),
    [](const testing::TestParamInfo<DashCase>& info) { return std::string(info.param.name); });

TEST(PdfKitTest, RefusesTextsThatAreNoDashPatternAndKeepsTheLastOne)
{
    const PdfReadBack pdf = onePage([](PdfKit& kit) {
        // The pattern that has to survive the refusals below; if it were not accepted the rest
        // would prove nothing, so the steps stop here.
        ASSERT_TRUE(kit.SetLineDashPattern(QStringLiteral("3 1"), 0));
        // In turn: not numbers, a negative length, a bracket left open, a length that is not
        // finite, and a comma as separator.
        for (const char* text : { "a b", "-1 2", "[1 2", "1 inf", "2,2" })
            EXPECT_FALSE(kit.SetLineDashPattern(QString::fromUtf8(text), 0)) << text;
        EXPECT_FALSE(kit.SetLineDashPattern(QStringLiteral("1 1"), qQNaN()));
        // A refused width also leaves the state alone, so the stroke below still has the default
        // width of 1.
        EXPECT_FALSE(kit.SetLineWidth(-1));
        kit.MoveTo(10, 20);
        kit.LineTo(100, 20);
        kit.StrokePath();
    });
    const PdfPageReading page = pdf.read(0);
    ASSERT_EQ(page.paints.size(), 1u);
    EXPECT_EQ(page.paints[0].dash, (std::vector<double> { 3, 1 }));
    EXPECT_EQ(page.paints[0].width, 1);
}

TEST(PdfKitTest, RestoreGraphicStateBringsBackTheSavedState)
{
    const PdfReadBack pdf = onePage([](PdfKit& kit) {
        kit.SetLineWidth(2);
        kit.SetStrokeColor(Color(0, 128, 0));
        // Width 2 and green are the state saved; the width, colour and opacity set after this must
        // all be undone by the restore.
        ASSERT_TRUE(kit.SaveGraphicState());
        kit.SetLineWidth(5);
        kit.SetStrokeColor(Color(255, 0, 0));
        kit.SetExtGState(kit.CreateExtGState(PdfExtGState { 0.5, 0.5 }));
        ASSERT_TRUE(kit.RestoreGraphicState());
        // One save allows one restore. The failed second call must not disturb the state, as the
        // stroke after it is checked for the saved values.
        EXPECT_FALSE(kit.RestoreGraphicState()) << "nothing left to restore";
        kit.MoveTo(10, 20);
        kit.LineTo(100, 20);
        kit.StrokePath();
    });
    const PdfPageReading page = pdf.read(0);
    ASSERT_EQ(page.paints.size(), 1u);
    EXPECT_EQ(page.paints[0].op, "S");
    EXPECT_EQ(page.paints[0].width, 2);
    expectPdfColour(page.paints[0].stroke, 0, 128, 0);
    EXPECT_EQ(page.paints[0].strokeAlpha, 1);
}

// ---- Fills and opacity

TEST(PdfKitTest, FillsWithTheAlphasOfTheCurrentExtGState)
{
    const PdfReadBack pdf = onePage([](PdfKit& kit) {
        kit.SetFillColor(Color(0, 0, 255, 200));
        kit.SetStrokeColor(Color(255, 0, 0));
        // The stroke alpha comes first and the fill alpha second, so this is an opaque stroke with
        // a quarter fill.
        const int64_t quarterFill = kit.CreateExtGState(PdfExtGState { 1.0, 0.25 });
        // Names only the stroke alpha; the fill alpha left out means no change when the state is
        // set, not opaque.
        const int64_t halfStrokeOnly = kit.CreateExtGState(PdfExtGState { .StrokeAlpha = 0.5 });
        const int64_t opaque = kit.CreateExtGState(PdfExtGState { 1.0, 1.0 });
        // An alpha above 1 and one that is not a number still yield a state, and its id follows
        // directly on the previous one.
        EXPECT_EQ(kit.CreateExtGState(PdfExtGState { 3.0, qQNaN() }), opaque + 1);

        kit.SetExtGState(quarterFill);
        kit.MoveTo(10, 10);
        kit.LineTo(60, 10);
        kit.LineTo(60, 60);
        kit.ClosePath();
        kit.FillPath();

        kit.SetExtGState(halfStrokeOnly); // the fill alpha stays as it was
        kit.MoveTo(100, 10);
        kit.LineTo(150, 10);
        kit.LineTo(150, 60);
        kit.FillPath();

        kit.SetExtGState(opaque);
        // No state has this id, as the last one created is opaque + 1. The call fails and the
        // opaque state set just before stays current for the third shape.
        EXPECT_FALSE(kit.SetExtGState(opaque + 9));
        kit.MoveTo(200, 10);
        kit.LineTo(250, 10);
        kit.LineTo(250, 60);
        kit.CloseAndFillStrokePath();
    });
    const PdfPageReading page = pdf.read(0);
    ASSERT_EQ(page.paints.size(), 3u);
    EXPECT_EQ(page.paints[0].op, "f") << "the nonzero winding rule";
    EXPECT_TRUE(page.paints[0].pathOps.endsWith('h'));
    expectPdfColour(page.paints[0].fill, 0, 0, 255);
    // The tolerance leaves room for an alpha rounded to steps of 1/255: 64/255 is about 0.251.
    EXPECT_NEAR(page.paints[0].fillAlpha, 0.25, 0.003);
    EXPECT_NEAR(page.paints[1].fillAlpha, 0.25, 0.003);
    // B fills and strokes in a single operator, so both alphas are checked on this one paint.
    EXPECT_EQ(page.paints[2].op, "B");
    EXPECT_EQ(page.paints[2].fillAlpha, 1) << "the colour's own alpha is not used";
    EXPECT_EQ(page.paints[2].strokeAlpha, 1);
}

TEST(PdfKitTest, AStrokeAlphaMakesTheStrokeTranslucent)
{
    const PdfReadBack pdf = onePage([](PdfKit& kit) {
        kit.SetExtGState(kit.CreateExtGState(PdfExtGState { 0.5, 1.0 }));
        kit.SetLineWidth(3);
        kit.MoveTo(10, 20);
        kit.LineTo(100, 20);
        kit.StrokePath();
    });
    const PdfPageReading page = pdf.read(0);
    ASSERT_FALSE(page.paints.empty());
    // The writer may stroke it, or fill its outline: either way at half opacity.
    const PdfPaint& stroke = page.paints[0];
    EXPECT_NEAR(stroke.op == "S" ? stroke.strokeAlpha : stroke.fillAlpha, 0.5, 0.003);
}

// ---- The page graphics

TEST(PdfKitTest, PageGraphicsAndPathVerbsDrawOnOnePageInCallOrder)
{
    // Drawing alternates between the page graphics and the kit's own path verbs, which keep
    // separate pens and transforms but share the page. The paints must come back in call order:
    // blue line, red line, blue line, arc.
    const PdfReadBack pdf = onePage([](PdfKit& kit) {
        Graphics& g = kit.PageGraphics();
        g.SetDrawingColor(Color(0, 0, 255));
        g.SetPenSize(3);
        g.DrawLine(10, 10, 50, 10);

        g.SaveState();
        g.Translate(100, 0); // moves what the page graphics draws, not the kit's paths
        kit.SetStrokeColor(Color(255, 0, 0));
        kit.MoveTo(10, 20);
        kit.LineTo(100, 20);
        kit.StrokePath();
        g.DrawLine(10, 30, 50, 30);
        g.RestoreState();

        GraphicsPath arc;
        arc.AddArc(150, 100, 40, 0, std::numbers::pi / 2, true);
        g.DrawPath(arc);
        g.SetFontName(QStringLiteral("DejaVu Sans"));
        g.SetFontSize(12);
        g.DrawText(QStringLiteral("Vorkanda"), 20, 150);
    });
    const PdfPageReading page = pdf.read(0);
    ASSERT_EQ(page.paints.size(), 4u);
    expectPdfColour(page.paints[0].stroke, 0, 0, 255);
    EXPECT_EQ(page.paints[0].width, 3);
    expectPdfColour(page.paints[1].stroke, 255, 0, 0);
    EXPECT_EQ(page.paints[1].width, 1);
    // Still x 10, so the page graphics' translation by 100 did not reach the kit's path.
    EXPECT_EQ(page.paints[1].points[0], QPointF(10, 180));
    // The page graphics sets its own pen again after the kit's stroke.
    expectPdfColour(page.paints[2].stroke, 0, 0, 255);
    EXPECT_EQ(page.paints[2].width, 3);
    // The translation does apply here: 10 + 100 = 110, and 200 - 30 = 170.
    EXPECT_EQ(page.paints[2].points[0], QPointF(110, 170));
    // One operator starts the path and the rest are curves, hence the size less one.
    EXPECT_EQ(page.paints[3].pathOps.count('c'), page.paints[3].pathOps.size() - 1) << "arcs as Béziers";
    EXPECT_GE(page.paints[3].pathOps.size(), 2);
    EXPECT_GE(page.texts.size(), 1u);
    EXPECT_TRUE(pdf.usesFont(0));
    // Text stays text, on its baseline, in the drawing colour.
    EXPECT_EQ(page.text(), QStringLiteral("Vorkanda"));
    EXPECT_EQ(page.texts[0].size, 12);
    // x is 20 and not 120, so RestoreState has ended the translation. The baseline below is at 200
    // - 150 = 50.
    EXPECT_NEAR(page.texts[0].origin.x(), 20, 0.01);
    EXPECT_NEAR(page.texts[0].origin.y(), 50, 0.01);
    expectPdfColour(page.texts[0].fill, 0, 0, 255);
}

TEST(PdfKitTest, PicturesLandInTheirBoxAndThePageClipAppliesToThePathVerbs)
{
    const PdfReadBack pdf = onePage([](PdfKit& kit) {
        Graphics& g = kit.PageGraphics();
        QImage image(4, 3, QImage::Format_ARGB32);
        image.fill(Qt::red);
        g.DrawPicture(vk::Picture(image), 30, 40, 40, 30);
        // Set after the picture is drawn, so the image must carry no clip while the kit's line,
        // drawn later, must carry at least one.
        g.ClipToRect(10, 10, 50, 50);
        kit.MoveTo(0, 0);
        kit.LineTo(100, 100);
        kit.StrokePath();
    });
    const PdfPageReading page = pdf.read(0);
    ASSERT_EQ(page.images.size(), 1u);
    // The lower edge of the box lies at 200 - 40 - 30 = 130. The 4 by 3 image has the proportions
    // of its 40 by 30 box.
    EXPECT_EQ(page.images[0].bounds, QRectF(30, 130, 40, 30)) << "scaled to the box, top-down";
    EXPECT_EQ(page.images[0].pixelWidth, 4);
    EXPECT_EQ(page.images[0].pixelHeight, 3);
    EXPECT_EQ(page.images[0].clips, 0);
    ASSERT_EQ(page.paints.size(), 1u);
    EXPECT_GE(page.paints[0].clips, 1);
}

TEST(PdfKitTest, EveryPageHasAFreshPageGraphics)
{
    PdfKit kit;
    ASSERT_TRUE(kit.CreateNewPDF());
    kit.SetPageWidth(300);
    kit.SetPageHeight(200);
    kit.Append();
    kit.PageGraphics().SetPenSize(5);
    kit.PageGraphics().Translate(50, 50);
    kit.Append(); // ends the first page
    // Fetched again after Append, because the pen size and translation set on the first page's
    // graphics must not show in this one.
    Graphics& g = kit.PageGraphics();
    EXPECT_EQ(g.PenSize(), 1);
    EXPECT_EQ(g.Width(), 300);
    g.DrawLine(10, 10, 20, 10);
    kit.CloseFile();

    const PdfReadBack pdf(kit.GetBuffer());
    ASSERT_EQ(pdf.pageCount(), 2);
    const PdfPageReading page = pdf.read(1);
    ASSERT_EQ(page.paints.size(), 1u);
    // 200 - 10 = 190 with x unchanged; the first page's translation by 50 would have moved both.
    EXPECT_EQ(page.paints[0].points[0], QPointF(10, 190));
}

// ---- Errors

TEST(PdfKitTest, VerbsWithoutAnOpenPageFailAndReport)
{
    RecordingKit kit;
    EXPECT_FALSE(kit.Append()) << "no document";
    EXPECT_EQ(kit.CreateExtGState(PdfExtGState {}), -1);
    ASSERT_TRUE(kit.CreateNewPDF());
    EXPECT_FALSE(kit.CreateNewPDF()) << "already open";
    EXPECT_FALSE(kit.MoveTo(1, 1));
    EXPECT_FALSE(kit.StrokePath());
    EXPECT_FALSE(kit.SetLineWidth(2));
    EXPECT_FALSE(kit.EndPage());
    EXPECT_THROW(kit.PageGraphics(), vk::UnsupportedOperationException);
    // One report for each of the seven calls that returned false: Append, CreateExtGState, the
    // second CreateNewPDF, MoveTo, StrokePath, SetLineWidth and EndPage. PageGraphics throws
    // instead and adds none.
    ASSERT_EQ(kit.reports.size(), 7u);
    EXPECT_EQ(kit.reports.back().first, PdfKit::ErrorSeverity::Error);
    EXPECT_EQ(kit.GetErrorMessage(), kit.reports.back().second);
    EXPECT_FALSE(kit.GetErrorMessage().isEmpty());

    // A size out of range returns false yet still takes effect, clamped to the nearest limit and
    // reported as a warning. The page appended below therefore measures 14400 by 3. No page needs
    // to be open for these setters.
    EXPECT_FALSE(kit.SetPageWidth(20000));
    EXPECT_EQ(kit.GetPageWidth(), PdfKit::MaxPageSize);
    EXPECT_FALSE(kit.SetPageHeight(0));
    EXPECT_EQ(kit.GetPageHeight(), PdfKit::MinPageSize);
    EXPECT_EQ(kit.reports.back().first, PdfKit::ErrorSeverity::Warning);
    ASSERT_TRUE(kit.Append());
    kit.CloseFile();
    EXPECT_EQ(PdfReadBack(kit.GetBuffer()).pageSize(0), QSizeF(14400, 3));
}

TEST(PdfKitTest, FileFailuresAreReportedAndLeaveTheDestinationAlone)
{
    QTemporaryDir folder;
    RecordingKit kit;
    EXPECT_FALSE(kit.CreateNewPDF(folder.filePath(QStringLiteral("missing/out.pdf"))));
    EXPECT_FALSE(kit.GetErrorMessage().isEmpty());
    // The failed CreateNewPDF left no document open, so there is nothing to close.
    EXPECT_THROW(kit.CloseFile(), vk::UnsupportedOperationException);

    const QString path = folder.filePath(QStringLiteral("out.pdf"));
    writeFile(path, "old");
    // The same kit can start a new document after the earlier failure.
    ASSERT_TRUE(kit.CreateNewPDF(path));
    EXPECT_THROW(kit.CloseFile(), vk::IOException) << "a document without pages";
    EXPECT_EQ(fileBytes(path), "old");

    {
        // Goes out of scope with a drawn page but without CloseFile; destroying the kit must
        // discard the document and not write it.
        PdfKit dropped;
        ASSERT_TRUE(dropped.CreateNewPDF(path));
        dropped.Append();
        dropped.MoveTo(1, 1);
        dropped.LineTo(2, 2);
        dropped.StrokePath();
    }
    EXPECT_EQ(fileBytes(path), "old") << "a document never closed";
    // The listing also proves that neither failed attempt left a temporary file beside the
    // destination.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList { QStringLiteral("out.pdf") });
}

TEST(PdfKitTest, AFailedWriteRaisesAndKeepsTheOldFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("out.pdf"));
    writeFile(path, "old");

    // Files of this process may not grow past 1 kB while the document is written.
    rlimit limit {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit previous = limit;
    // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored the write fails with an error instead, and that error is what the kit has to turn
    // into an exception.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Puts the limit and the handler back on every way out of the test, a failed ASSERT included,
    // since both belong to the whole process and would affect later tests.
    struct Restore {
        rlimit limit;
        decltype(oldHandler) handler;
        ~Restore()
        {
            // The limit goes back first, so the signal is still ignored for as long as the limit
            // is low.
            setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, handler);
        }
    } restore { previous, oldHandler };
    // Only the soft limit is lowered. The hard limit stays, because a process without privileges
    // could not raise it again afterwards.
    limit.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);

    PdfKit kit;
    ASSERT_TRUE(kit.CreateNewPDF(path));
    kit.Append();
    // The remainders by four different primes keep the lines varied, so the page content stays
    // above 1024 bytes even when compressed.
    for (int i = 0; i < 2000; ++i) {
        kit.MoveTo(i % 97, i % 89);
        kit.LineTo(i % 83, i % 79);
        kit.StrokePath();
    }
    EXPECT_THROW(kit.CloseFile(), vk::IOException);
    EXPECT_EQ(fileBytes(path), "old") << fileBytes(path).size();
}

} // namespace
