// The spline on screen, checked on the pixels of rendered pictures, and in PDF, checked on the
// written document read back.

#include "model/pointlists/Objet_Spline_TestSupport.h"

#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "geometry/core/Geometrie_EndDirections.h"
#include "model/styles/TArrow.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/PdfKit.h"
#include "support/PdfReadBack.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using modeltest::valeurs;
using splinetest::spline;

constexpr double Hauteur_Page_Spline = 300;

// The closed square of side 60 at (30, 30): its curve bulges out to about 26 and 94.
vk::Ref<Objet_Spline> carre60()
{
    return spline({ { 30, 30 }, { 90, 30 }, { 90, 90 }, { 30, 90 }, { 30, 30 } });
}

class SplineDrawing : public modeltest::DessinTest {
protected:
    void dessine(Objet_Spline& s, double zoom = 1.0)
    {
        image.fill(Qt::white);
        vk::Graphics g(&image);
        s.Dessine(g, 0, 0, zoom, false);
        g.Close();
    }
    bool blanc(int x, int y) const { return image.pixelColor(x, y) == QColor(Qt::white); }
    int peints(int x0, int y0, int x1, int y1) const
    {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += blanc(x, y) ? 0 : 1;
        return n;
    }

    QImage image { 160, 120, QImage::Format_ARGB32 };
};

vktest::PdfPageReading exporte(Objet_Spline& s, double zoom = 1.0, bool zoomLineWidth = false)
{
    vk::PdfKit kit;
    EXPECT_TRUE(kit.CreateNewPDF());
    kit.SetPageWidth(300);
    kit.SetPageHeight(Hauteur_Page_Spline);
    kit.SetPageCoords(vk::PdfKit::PageCoords::TopDown);
    EXPECT_TRUE(kit.Append());
    s.Dessine_inPDF(kit.PageGraphics(), kit, 0, 0, zoom, zoomLineWidth);
    kit.CloseFile();
    return vktest::PdfReadBack(kit.GetBuffer()).read(0);
}

TEST_F(SplineDrawing, TheCurveIsDrawnThroughTheDefiningPointsAndRecomputedFirst)
{
    auto s = spline({ { 10, 60 }, { 80, 20 }, { 150, 60 } });
    s->LPointsY(1) = 100; // written directly: the drawing recomputes the curve
    dessine(*s);
    EXPECT_FALSE(blanc(80, 100) && blanc(80, 99) && blanc(80, 101));
    EXPECT_EQ(peints(70, 15, 90, 25), 0) << "not the old curve";
    EXPECT_EQ(s->LocalPointsY(0), 60);
    EXPECT_TRUE(tags.isEmpty()) << tags.join(u' ').toStdString();
}

// The hatch of an unfilled closed spline lies inside its outline only.
TEST_F(SplineDrawing, AHatchedUnfilledSplineIsHatchedInsideItsOutlineOnly)
{
    auto s = carre60();
    s->Affecte_Hatch(45, 4, 0, 0, 0, 0, 0.25);
    s->CLine = 1;
    dessine(*s);
    EXPECT_GT(peints(45, 45, 75, 75), 50) << "hatch lines inside";
    // The corners of the extent lie outside the rounded outline.
    EXPECT_EQ(peints(s->Min_x + 1, s->Min_y + 1, s->Min_x + 4, s->Min_y + 4), 0);
    EXPECT_EQ(peints(s->Max_x - 4, s->Max_y - 4, s->Max_x - 1, s->Max_y - 1), 0);
    EXPECT_EQ(peints(static_cast<int>(s->Max_x) + 2, 0, 160, 120), 0);
    ASSERT_TRUE(s->Rares().mObj_Texture);
    EXPECT_EQ(s->Rares().baseX0, s->Min_x);
    EXPECT_EQ(s->Rares().baseY1, s->Max_y);
    EXPECT_TRUE(tags.isEmpty()) << tags.join(u' ').toStdString();
}

// The hatch is made once per extent: a new zoom reuses it, a new shape makes it again.
TEST_F(SplineDrawing, TheHatchIsKeptWhileTheExtentStays)
{
    auto s = carre60();
    s->Affecte_Hatch(45, 4, 0, 0, 0, 0, 0.25);
    dessine(*s);
    const vk::Ref<Objet_Texture> first = s->Rares().mObj_Texture;
    ASSERT_TRUE(first);
    dessine(*s, 0.5);
    EXPECT_EQ(s->Rares().mObj_Texture.get(), first.get());
    s->LPointsX(2) = 100;
    s->Min_Max();
    dessine(*s);
    ASSERT_TRUE(s->Rares().mObj_Texture);
    EXPECT_NE(s->Rares().mObj_Texture.get(), first.get());
    EXPECT_EQ(s->Rares().baseX1, s->Max_x);
}

// A spline without points, or whose curve shrinks to one point on screen, draws nothing, not
// even its handles, and reports nothing: it is painted at every repaint.
TEST_F(SplineDrawing, NothingToDrawIsNoError)
{
    auto empty = vk::Ref<Objet_Spline>::make();
    empty->Constructor(nullptr);
    empty->LPointsX.RemoveAll();
    empty->LPointsY.RemoveAll();
    empty->isSelected = true;
    dessine(*empty);
    EXPECT_EQ(peints(0, 0, 160, 120), 0);
    EXPECT_TRUE(exporte(*empty).paints.empty());
    image.fill(Qt::white);
    {
        vk::Graphics g(&image);
        empty->Highlight(g, 0, 0, 1, false);
        g.Close();
    }
    EXPECT_EQ(peints(0, 0, 160, 120), 0);

    auto dot = spline({ { 40, 40 }, { 40, 40 } });
    dot->isSelected = true;
    dot->AArrow(modeltest::teteDessin(6, 10), true, true);
    dessine(*dot);
    EXPECT_EQ(peints(0, 0, 160, 120), 0);
    EXPECT_TRUE(tags.isEmpty()) << tags.join(u' ').toStdString();
}

TEST_F(SplineDrawing, TheHighlightUsesTheCurveAsLastComputed)
{
    auto s = spline({ { 10, 60 }, { 150, 60 } });
    s->LPointsY(1) = 10; // not recomputed by the highlight
    image.fill(Qt::white);
    {
        vk::Graphics g(&image);
        s->Highlight(g, 0, 0, 1, false);
        g.Close();
    }
    EXPECT_FALSE(blanc(80, 60));
    EXPECT_EQ(s->LocalPointsY(s->LocalPointsY.LastIndex()), 60);
}

TEST_F(SplineDrawing, WidthsOnScreenAndInPdf)
{
    auto s = spline({ { 10, 60 }, { 150, 60 } });
    s->Ep_Trait = 0.5;
    EXPECT_NEAR(exporte(*s).paints.at(0).width, 0.5, 1e-6) << "no minimum in a page";
    dessine(*s);
    EXPECT_FALSE(blanc(80, 60)) << "at least one pixel on screen";
    s->Ep_Trait = 2;
    EXPECT_NEAR(exporte(*s, 0.25, true).paints.at(0).width, 0.5, 1e-6);
}

// The outline is dashed; the heads that follow it are solid, at the ends of the computed curve.
TEST_F(SplineDrawing, InPdfTheHeadsAreSolidAtTheEndsOfTheCurve)
{
    auto s = spline({ { 20, 60 }, { 120, 80 }, { 200, 60 } });
    s->Ep_Trait = 2;
    s->APointille(true, vk::Array<double> { 6, 4 });
    s->AArrow(modeltest::teteDessin(6, 10), true, true);
    const vktest::PdfPageReading reading = exporte(*s);
    ASSERT_GE(reading.paints.size(), 3u);
    EXPECT_EQ(reading.paints[0].dash.size(), 2u);
    bool start = false;
    bool end = false;
    for (size_t i = 1; i < reading.paints.size(); ++i) {
        EXPECT_TRUE(reading.paints[i].dash.empty());
        for (const QPointF& q : reading.paints[i].points) {
            // Each tip one pen back from its end, so that its stroke ends there.
            const double fromStart = std::hypot(q.x() - 20, q.y() - (Hauteur_Page_Spline - 60));
            const double fromEnd = std::hypot(q.x() - 200, q.y() - (Hauteur_Page_Spline - 60));
            start = start || std::abs(fromStart - modeltest::retraitPointe(2)) < 0.01;
            end = end || std::abs(fromEnd - modeltest::retraitPointe(2)) < 0.01;
        }
    }
    EXPECT_TRUE(start);
    EXPECT_TRUE(end);
    EXPECT_TRUE(tags.isEmpty()) << tags.join(u' ').toStdString();
}

// Selection handles are a screen aid: a selected spline exports exactly what an unselected
// one does.
TEST_F(SplineDrawing, ASelectedSplineExportsNoHandles)
{
    auto s = spline({ { 20, 60 }, { 120, 80 }, { 200, 60 } });
    const size_t unselected = exporte(*s).paints.size();
    s->isSelected = true;
    EXPECT_EQ(exporte(*s).paints.size(), unselected);
    EXPECT_TRUE(tags.isEmpty()) << tags.join(u' ').toStdString();
}

// The heads turn along the computed curve, not along the chords between defining points.
TEST_F(SplineDrawing, EndDirectionsFollowTheComputedCurve)
{
    auto s = spline({ { 0, 0 }, { 50, 40 }, { 100, 0 } });
    const vk::Ref<Objet_Dessin> o = s;
    const double start = Geometrie::Angle_Tangente(o, true);
    const double end = Geometrie::Angle_Tangente(o, false);
    EXPECT_GT(start, 0.0);
    // Steeper than the chord to the middle point: the curve bulges above it.
    EXPECT_GT(start, std::atan2(40.0, 50.0) + 0.1);
    EXPECT_LT(start, M_PI / 2);
    EXPECT_NEAR(end, M_PI - start, 0.01) << "mirror image at the other end";
    s->LPointsY(1) = -40; // not recomputed: the last curve counts
    EXPECT_EQ(Geometrie::Angle_Tangente(o, true), start);
}

// The fill and the stroke take their own opacities; the stroke takes its colour and opacity
// again after the hatch.
TEST_F(SplineDrawing, InPdfFillHatchAndStrokeTakeTheirOwnColoursAndOpacities)
{
    auto s = carre60();
    s->isRempli = true;
    s->CFond = 3; // green
    s->TrFond = 40;
    s->CLine = 1; // red
    s->TrLine = 100;
    s->Affecte_Hatch(45, 4, 0, 0, 0, 0, 0.25);
    const vktest::PdfPageReading reading = exporte(*s);
    ASSERT_GE(reading.paints.size(), 3u);
    const vktest::PdfPaint& fill = reading.paints.front();
    EXPECT_TRUE(fill.op.startsWith('f'));
    vktest::expectPdfColour(fill.fill, 0, 255, 0);
    EXPECT_NEAR(fill.fillAlpha, 0.4, 0.005);
    const vktest::PdfPaint& stroke = reading.paints.back();
    EXPECT_EQ(stroke.op, QByteArray("S"));
    vktest::expectPdfColour(stroke.stroke, 255, 0, 0);
    EXPECT_NEAR(stroke.strokeAlpha, 1.0, 0.005);
    EXPECT_GT(stroke.points.size(), 20u) << "the curve, not the square";
    EXPECT_TRUE(tags.isEmpty()) << tags.join(u' ').toStdString();
}

} // namespace
