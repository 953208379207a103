#include "model/styles/TArrow.h"

#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "model/segments/Objet_Line.h"
#include "model/boxes/Objet_Oval.h"
#include "model/pointlists/Objet_Polygon.h"
#include "platform/graphics/PdfKit.h"
#include "platform/graphics/Picture.h"
#include "support/PdfReadBack.h"
#include "TestSupport.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

using vktest::Pi;

struct Pt {
    double x, y;
};

std::vector<Pt> points(const vk::Ref<Objet_Dessin>& head)
{
    std::vector<Pt> list;
    for (int64_t i = 0; i <= head->LPointsX.LastIndex(); ++i)
        list.push_back({ head->LPointsX(i), head->LPointsY(i) });
    return list;
}

void expectPoints(const vk::Ref<Objet_Dessin>& head, const std::vector<Pt>& expected)
{
    const std::vector<Pt> actual = points(head);
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-4);
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-4);
    }
}

TArrow head(int64_t type, int64_t l1, int64_t l2, double angle, bool filled = false, int64_t number = 1,
    int64_t spacing = 0)
{
    TArrow a;
    a.Affecte(type, l1, l2, angle, filled, number, spacing);
    return a;
}

vk::Ref<Objet_Dessin> build(TArrow a, double x, double y, double direction, double scale = 1.0)
{
    return a.create_oArrow(x, y, 1.0, direction, scale, 7, QString(), 100);
}

TEST(TArrowGeometry, PolygonKindsUnturned)
{
    const double c25 = 8 * std::cos(25 * Pi / 180), s25 = 8 * std::sin(25 * Pi / 180);
    const struct {
        const char* name;
        TArrow style;
        double x, y;
        std::vector<Pt> expected;
    } cases[] = {
        { "open arrow", head(2, 8, 8, 25), 0, 0, { { 7.2505, -3.3809 }, { 0, 0 }, { 7.2505, 3.3809 } } },
        { "barbs ahead", head(2, 8, 8, 135), 0, 0, { { -5.6569, -5.6569 }, { 0, 0 }, { -5.6569, 5.6569 } } },
        // Equal lengths: the two axis points coincide and one goes.
        { "triangle", head(6, 8, 8, 25), 0, 0,
            { { c25, -s25 }, { 0, 0 }, { c25, s25 }, { c25, 0 }, { c25, -s25 } } },
        // A second length of 0 puts B2 on the tip, where it goes: a one-sided head.
        { "one-sided notched", head(7, 12, 0, 25), 0, 0,
            { { 10.8757, -5.0714 }, { 0, 0 }, { 6, 0 }, { 10.8757, -5.0714 } } },
        { "notched", head(7, 8, 8, 25), 1, 2,
            { { 1 + c25, 2 - s25 }, { 1, 2 }, { 1 + c25, 2 + s25 }, { 5, 2 }, { 1 + c25, 2 - s25 } } },
        { "rectangle", head(4, 6, 4, 0), 10, 10, { { 7, 8 }, { 13, 8 }, { 13, 12 }, { 7, 12 }, { 7, 8 } } },
        { "lozenge", head(5, 6, 4, 0), 10, 10, { { 7, 10 }, { 10, 8 }, { 13, 10 }, { 10, 12 }, { 7, 10 } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const vk::Ref<Objet_Dessin> made = build(c.style, c.x, c.y, 0.0);
        ASSERT_TRUE(vk::isa<Objet_Polygon>(made));
        expectPoints(made, c.expected);
    }
    // The notch lies at half the longer length, times the scale.
    expectPoints(build(head(7, 12, 0, 25), 0, 0, 0.0, 2.0),
        { { 21.7514, -10.1428 }, { 0, 0 }, { 12, 0 }, { 21.7514, -10.1428 } });
}

TEST(TArrowGeometry, StrokeIsASegmentThroughTheTip)
{
    const vk::Ref<Objet_Dessin> made = build(head(3, 6, 6, -45), 0, 0, 0.0);
    ASSERT_TRUE(vk::isa<Objet_Line>(made));
    expectPoints(made, { { 4.2426, -4.2426 }, { -4.2426, 4.2426 } });
    // Lengths follow the scale; the coordinates of the tip are already in target units.
    expectPoints(build(head(3, 6, 2, 90), 5, 5, 0.0, 2.0), { { 5, 17 }, { 5, 1 } });
}

TEST(TArrowGeometry, DirectionTurnsAboutTheTip)
{
    const vk::Ref<Objet_Dessin> made = build(head(2, 8, 8, 25), 10, 20, Pi / 2);
    expectPoints(made, { { 10 + 3.3809, 20 + 7.2505 }, { 10, 20 }, { 10 - 3.3809, 20 + 7.2505 } });
    EXPECT_NEAR(made->Min_x, 10 - 3.3809, 1e-4);
    EXPECT_NEAR(made->Max_y, 20 + 7.2505, 1e-4);
}

TEST(TArrowGeometry, OvalKinds)
{
    // Along +x, or a circle: an oval over the box of the two half-axes, never turned.
    for (const auto& [style, direction] :
        { std::pair { head(1, 3, 2, 0), 0.0 }, std::pair { head(1, 3, 3, 0), 1.0 } }) {
        const vk::Ref<Objet_Dessin> made = build(style, 10, 20, direction, 2.0);
        ASSERT_TRUE(vk::isa<Objet_Oval>(made));
        expectPoints(
            made, { { 10 - 3 * 2, 20 - style.Longueur2 * 2 }, { 10 + 3 * 2, 20 + style.Longueur2 * 2 } });
    }
    // An ellipse along another direction is flattened and turned about the tip.
    const vk::Ref<Objet_Dessin> turned = build(head(1, 3, 2, 0), 10, 20, 1.0);
    ASSERT_TRUE(vk::isa<Objet_Polygon>(turned));
    const std::vector<Pt> outline = points(turned);
    ASSERT_GT(outline.size(), 100u);
    EXPECT_NEAR(outline.front().x, 10 + 3 * std::cos(1.0), 1e-9);
    EXPECT_NEAR(outline.front().y, 20 + 3 * std::sin(1.0), 1e-9);
    for (const Pt& p : outline) {
        // Back in the head's own axes, every point lies on the ellipse of half-axes 3 and 2.
        const double u = (p.x - 10) * std::cos(1.0) + (p.y - 20) * std::sin(1.0);
        const double v = -(p.x - 10) * std::sin(1.0) + (p.y - 20) * std::cos(1.0);
        EXPECT_NEAR(u * u / 9 + v * v / 4, 1.0, 1e-9);
    }
}

TEST(TArrowGeometry, StyleComesFromTheShape)
{
    TArrow style = head(6, 8, 8, 25, true);
    const vk::Ref<Objet_Dessin> made
        = style.create_oArrow(0, 0, 2.5, 0.3, 1.0, -1, QStringLiteral("&h00FF8000"), 40);
    EXPECT_EQ(made->CLine, -1);
    EXPECT_EQ(made->CFond, -1);
    EXPECT_EQ(made->Rares().hexColorLine, QStringLiteral("&h00FF8000"));
    EXPECT_EQ(made->Rares().hexColorBack, QStringLiteral("&h00FF8000"));
    EXPECT_EQ(made->TrLine, 40);
    EXPECT_EQ(made->TrFond, 40);
    EXPECT_EQ(made->Ep_Trait, 2.5);
    EXPECT_TRUE(made->isRempli);
    EXPECT_FALSE(made->isPointille);
}

TEST(TArrowGeometry, KindsThatDrawNothingBuildNothing)
{
    EXPECT_FALSE(build(head(0, 8, 8, 25), 0, 0, 0));
    EXPECT_FALSE(build(head(12, 8, 8, 25), 0, 0, 0));
    EXPECT_FALSE(build(head(-1, 8, 8, 25), 0, 0, 0));
}

// ---- Drawing, checked on the pixels

class TArrowDrawing : public testing::Test {
protected:
    void SetUp() override
    {
        Module1::SetPalStandart();
        picture = std::make_shared<vk::Picture>(120, 60);
    }

    // Opacity of the pixel: 255 fully drawn, 0 untouched.
    int ink(int x, int y) const { return picture->image().pixelColor(x, y).alpha(); }
    int inkCount() const
    {
        int count = 0;
        const QImage& image = picture->image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y).alpha() > 0;
        return count;
    }

    std::shared_ptr<vk::Picture> picture;
};

TEST_F(TArrowDrawing, FilledHeadAtTheEndOfALine)
{
    // A line from (10, 30) to (90, 30): its end head points back into the line (direction pi).
    TArrow filled = head(6, 10, 10, 30, true);
    filled.Draw_Arrow(picture->Graphics(), 90, 30, 1.0, Pi, 1.0, 7, QString(), 100);
    EXPECT_EQ(ink(86, 30), 255); // inside the triangle
    EXPECT_EQ(picture->image().pixelColor(86, 30), QColor(0, 0, 0)); // black, palette colour 7
    EXPECT_EQ(ink(83, 29), 255);
    EXPECT_EQ(ink(93, 30), 0); // beyond the tip
    EXPECT_EQ(ink(79, 30), 0); // behind the back, 8.66 behind the tip, which lies a pen back
    EXPECT_EQ(ink(86, 35), 0); // outside a barb

    // Not filled: the same outline around an empty inside.
    auto outline = std::make_shared<vk::Picture>(120, 60);
    head(6, 10, 10, 30, false).Draw_Arrow(outline->Graphics(), 90, 30, 1.0, Pi, 1.0, 7, QString(), 100);
    EXPECT_EQ(outline->image().pixelColor(85, 30).alpha(), 0);
    EXPECT_GT(outline->image().pixelColor(80, 30).alpha(), 0); // the back of the triangle
}

TEST_F(TArrowDrawing, CopiesLieDeltaApartAlongTheShape)
{
    // Vertical strokes 12 high; 3 copies 4 drawing units apart at scale 2: tips at 20, 28, 36.
    head(3, 3, 3, 90, false, 3, 4).Draw_Arrow(picture->Graphics(), 20, 30, 2.0, 0.0, 2.0, 7, QString(), 100);
    for (const int x : { 20, 28, 36 }) {
        SCOPED_TRACE(x);
        EXPECT_EQ(ink(x, 30), 255);
        EXPECT_EQ(ink(x, 25), 255);
        EXPECT_EQ(ink(x + 4, 30), 0);
    }
    EXPECT_EQ(ink(44, 30), 0); // no fourth copy
    EXPECT_EQ(ink(12, 30), 0);
    EXPECT_EQ(ink(20, 40), 0); // 6 units on each side of the tip at scale 2

    // Pointing up (direction 3 pi / 2), the copies go up.
    auto up = std::make_shared<vk::Picture>(120, 60);
    head(3, 2, 2, 0, false, 2, 5).Draw_Arrow(up->Graphics(), 60, 50, 2.0, 3 * Pi / 2, 1.0, 7, QString(), 100);
    EXPECT_EQ(up->image().pixelColor(60, 50).alpha(), 255);
    EXPECT_EQ(up->image().pixelColor(60, 45).alpha(), 255);
    EXPECT_EQ(up->image().pixelColor(60, 40).alpha(), 0);
}

TEST_F(TArrowDrawing, NothingDrawnWithoutAHead)
{
    const TArrow nothing[] = {
        head(0, 8, 8, 25, true), // no kind
        head(6, 0, 0, 25, true), // no length
        head(12, 8, 8, 25, true), // a code that names no kind
        head(6, 8, 8, 25, true, 0), // no copy
        head(6, 8, 8, 25, true, -2),
    };
    for (TArrow style : nothing) {
        style.Draw_Arrow(picture->Graphics(), 60, 30, 1.0, 0.0, 1.0, 7, QString(), 100);
        EXPECT_EQ(inkCount(), 0);
    }
}

TEST_F(TArrowDrawing, DamagedCountStillEnds)
{
    // A count from a damaged file draws a bounded number of copies instead of holding up the
    // drawing for ever.
    TArrow style = head(4, 4, 4, 0, true, int64_t(1) << 50, 0);
    style.Draw_Arrow(picture->Graphics(), 60, 30, 1.0, 0.0, 1.0, 7, QString(), 100);
    EXPECT_EQ(ink(60, 30), 255);
}

// ---- PDF

constexpr double Hauteur_Page = 200;

// One page, 200 by 200 top-down, drawn by the steps and read back.
vktest::PdfPageReading pagePdf(const std::function<void(vk::PdfKit&)>& steps)
{
    vk::PdfKit kit;
    EXPECT_TRUE(kit.CreateNewPDF());
    kit.SetPageWidth(200);
    kit.SetPageHeight(Hauteur_Page);
    kit.SetPageCoords(vk::PdfKit::PageCoords::TopDown);
    EXPECT_TRUE(kit.Append());
    steps(kit);
    kit.CloseFile();
    return vktest::PdfReadBack(kit.GetBuffer()).read(0);
}

TEST_F(TArrowDrawing, PdfCopiesWithTheShapesOpacity)
{
    // Two filled triangles 10 drawing units apart at scale 2, pointing down the page
    // (direction pi / 2): tips at (50, 40) and (50, 60).
    TArrow style = head(6, 10, 10, 30, true, 2, 10);
    const vktest::PdfPageReading reading = pagePdf([&](vk::PdfKit& kit) {
        style.Draw_Arrow_inPDF(kit.PageGraphics(), kit, 50, 40, 1.5, Pi / 2, 2.0, 7, QString(), 50);
    });
    // Each copy: its fill, then its outline (a stroke, or the stroke's outline filled, as the
    // PDF writer chooses for a translucent pen). The tip lies back from its point by what the
    // miter of the pen reaches beyond it, half the pen over the sine of 30 degrees.
    ASSERT_EQ(reading.paints.size(), 4u);
    const double back = 20 * std::cos(30 * Pi / 180); // the back of the head, along the shape
    const double across = 20 * std::sin(30 * Pi / 180);
    const double reach = 0.75 / std::sin(30 * Pi / 180);
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const double pointY = Hauteur_Page - (40 + 20 * k); // in page space, y up
        const double tipY = pointY - reach;
        const vktest::PdfPaint& fill = reading.paints[2 * k];
        EXPECT_TRUE(fill.op.startsWith('f'));
        // B1, the tip, B2, the back point on the axis, and B1 again.
        const std::vector<QPointF> expected { { 50 + across, tipY - back }, { 50, tipY },
            { 50 - across, tipY - back }, { 50, tipY - back }, { 50 + across, tipY - back } };
        ASSERT_EQ(fill.points.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_NEAR(fill.points[i].x(), expected[i].x(), 0.01);
            EXPECT_NEAR(fill.points[i].y(), expected[i].y(), 0.01);
        }
        EXPECT_NEAR(fill.fillAlpha, 0.5, 0.005);
        vktest::expectPdfColour(fill.fill, 0, 0, 0);

        const vktest::PdfPaint& outline = reading.paints[2 * k + 1];
        if (outline.op == "S") {
            EXPECT_NEAR(outline.strokeAlpha, 0.5, 0.005);
            EXPECT_NEAR(outline.width, 1.5, 1e-6);
        } else {
            EXPECT_NEAR(outline.fillAlpha, 0.5, 0.005);
            double top = -1e9, left = 1e9, right = -1e9;
            for (const QPointF& p : outline.points) {
                top = std::max(top, p.y());
                left = std::min(left, p.x());
                right = std::max(right, p.x());
            }
            // The pen of width 1.5 reaches beyond the tip, up to the point, and the barbs.
            EXPECT_NEAR(top, pointY, 0.01);
            EXPECT_LT(left, 50 - across - 0.7);
            EXPECT_GT(right, 50 + across + 0.7);
        }
    }

    // No kind, or no copy: nothing reaches the page.
    for (TArrow nothing : { head(0, 10, 10, 30, true), head(6, 10, 10, 30, true, 0) }) {
        const vktest::PdfPageReading empty = pagePdf([&](vk::PdfKit& kit) {
            nothing.Draw_Arrow_inPDF(kit.PageGraphics(), kit, 50, 40, 1.5, 0.0, 1.0, 7, QString(), 100);
        });
        EXPECT_TRUE(empty.paints.empty());
    }
}

// ---- Icons

TEST_F(TArrowDrawing, IconsShowTheLineAndItsHeads)
{
    TArrow style = head(6, 5, 5, 30, true);
    const std::shared_ptr<vk::Picture> both = style.DoIcon1(true, true);
    ASSERT_TRUE(both);
    EXPECT_EQ(both->Width(), 120);
    EXPECT_EQ(both->Height(), 40);
    EXPECT_EQ(both->HorizontalResolution(), 144);
    EXPECT_EQ(both->VerticalResolution(), 144);
    const QImage& image = both->image();
    EXPECT_EQ(image.pixelColor(50, 20).alpha(), 255); // the line, from 10 to 100
    EXPECT_EQ(image.pixelColor(5, 20).alpha(), 0);
    EXPECT_EQ(image.pixelColor(105, 20).alpha(), 0);
    // Heads at scale 2: 10 units back from each end, 5 across at the back.
    EXPECT_EQ(image.pixelColor(16, 17).alpha(), 255);
    EXPECT_EQ(image.pixelColor(93, 22).alpha(), 255);
    EXPECT_EQ(image.pixelColor(50, 17).alpha(), 0);

    const std::shared_ptr<vk::Picture> startOnly = style.DoIcon1(true, false);
    EXPECT_EQ(startOnly->image().pixelColor(15, 20).alpha(), 0); // 20 of margin on the head's side
    EXPECT_EQ(startOnly->image().pixelColor(108, 20).alpha(), 255);
    EXPECT_EQ(startOnly->image().pixelColor(26, 17).alpha(), 255);

    const std::shared_ptr<vk::Picture> neither = style.DoIcon1(false, false);
    int drawn = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 120; ++x)
            drawn += neither->image().pixelColor(x, y).alpha() > 0;
    EXPECT_LT(drawn, 6); // at most the dot of a zero-length line at the corner

    const std::shared_ptr<vk::Picture> wide = style.DoIcon2(true, false);
    EXPECT_EQ(wide->Width(), 140);
    EXPECT_EQ(wide->image().pixelColor(125, 20).alpha(), 255); // the line spans 10 to 130
    EXPECT_EQ(wide->image().pixelColor(16, 17).alpha(), 255);
    EXPECT_EQ(wide->image().pixelColor(124, 17).alpha(), 0);
}

TEST_F(TArrowDrawing, IconsAreWhiteInDarkMode)
{
    Module1::Fl_DarkMode = true;
    const std::shared_ptr<vk::Picture> icon = head(4, 4, 4, 0, false).DoIcon2(true, true);
    Module1::Fl_DarkMode = false;
    EXPECT_EQ(icon->image().pixelColor(70, 20), QColor(255, 255, 255));
}

} // namespace
