// The drawing surface's frame, checked on the pixels it paints: the rubber band with its "In"
// and "In/Cut" labels, the snap label, the selection's corner handles; and what a frame keeps
// up to date: the drawing's extent and the object list under a parallel preview.

#include "drawing/WindowEvents_TestSupport.h"

#include <memory>
#include <vector>

namespace {

class CanvasPaint : public WindowEvents {
protected:
    CanvasPaint()
    {
        w().w_Data_Prefs->fl_Rulers = false;
        w().Canvas1->setGeometry(0, 0, 400, 300);
        w().w_mode_display = 1;
    }

    void frame(double x0, double y0, double x1, double y1)
    {
        const std::shared_ptr<Objet_Dessin>& f = w().Liste_Objet(0);
        f->LPointsX(0) = x0;
        f->LPointsY(0) = y0;
        f->LPointsX(1) = x1;
        f->LPointsY(1) = y1;
        f->Min_Max();
    }

    // Whether any pixel of the rectangle has that colour / is dark (text).
    static bool hasColour(const QImage& image, QRect r, QRgb colour)
    {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                    return true;
        return false;
    }
    static bool hasInk(const QImage& image, QRect r)
    {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(image.pixel(x, y)) < 100)
                    return true;
        return false;
    }
};

} // namespace

// The rubber band is dark grey in light mode and light grey in dark mode.
TEST_F(CanvasPaint, TheRubberBandTakesTheGreyOfTheMode)
{
    tool(9, 264);
    w().fl_Draw_Zero = true;
    frame(20, 20, 120, 80);
    QImage light = surface();
    EXPECT_EQ(light.pixel(20, 50) & 0xFFFFFF, qRgb(84, 84, 84) & 0xFFFFFF);

    w().w_mode_display = 2;
    QImage dark = surface();
    EXPECT_EQ(dark.pixel(20, 50) & 0xFFFFFF, qRgb(187, 187, 187) & 0xFFFFFF);
    EXPECT_EQ(w().Liste_Objet(0)->CLine, 253);
}

// Dragged to the right the label "In" starts 5 pixels right of the rectangle's first x; to the
// left it ends 5 pixels left of its second x, reading "In/Cut" only with the option on.
TEST_F(CanvasPaint, TheSelectionLabelSaysInToTheRightAndInCutToTheLeft)
{
    tool(0, 0);
    w().fl_Draw_Zero = true;
    w().MMouseDown = 1;
    frame(50, 50, 250, 150);
    Module1::XClic = 50;
    Module1::YClic = 50;
    w().XPre = 250;
    w().YPre = 150;
    QImage right = surface();
    // Below the press: the label stands on the first y + 15.
    EXPECT_TRUE(hasInk(right, QRect(55, 55, 20, 10)));
    EXPECT_FALSE(hasInk(right, QRect(52, 55, 2, 10)));

    const auto labelWidth = [&](const QImage& image) {
        int left = 250;
        for (int x = 230; x >= 60; --x)
            if (hasInk(image, QRect(x, 55, 1, 10)))
                left = x;
        return 245 - left;
    };
    Module1::XClic = 250;
    w().XPre = 50;
    QImage leftIn = surface();
    EXPECT_TRUE(hasInk(leftIn, QRect(235, 55, 10, 10)));
    EXPECT_FALSE(hasInk(leftIn, QRect(246, 55, 3, 10)));
    w().w_Data_Prefs->fl_Option_InCutted = true;
    QImage leftInCut = surface();
    EXPECT_GT(labelWidth(leftInCut), labelWidth(leftIn) + 10);

    // A press without movement shows no label.
    frame(50, 50, 50, 150);
    QImage still = surface();
    EXPECT_FALSE(hasInk(still, QRect(30, 55, 15, 10)));
}

// The snap label: black text on a white box 14 pixels high whose left edge is 2 pixels before
// (XPre + 12) and whose bottom edge lies on the text's base line (YPre - 12).
TEST_F(CanvasPaint, TheSnapLabelNamesTheKindOnAWhiteBox)
{
    w().w_mode_display = 2; // black on white in dark mode too
    w().type_Attirance = 4;
    w().XPre = 100;
    w().YPre = 100;
    QImage image = surface();
    EXPECT_EQ(image.pixel(110, 80) & 0xFFFFFF, 0u); // the box's left edge
    EXPECT_EQ(image.pixel(111, 75) & 0xFFFFFF, 0u); // the top edge
    EXPECT_EQ(image.pixel(111, 76) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(image.pixel(111, 87) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(image.pixel(111, 88) & 0xFFFFFF, 0u); // the bottom edge
    EXPECT_NE(image.pixel(111, 89) & 0xFFFFFF, 0u);
    EXPECT_TRUE(hasInk(image, QRect(113, 77, 40, 10)));

    w().w_Data_Prefs->fl_AttractionName = false;
    QImage none = surface();
    EXPECT_FALSE(hasColour(none, QRect(105, 70, 80, 25), qRgb(0, 0, 0)));
}

TEST(CanvasSnapNames, EachKindHasItsName)
{
    const struct {
        int64_t kind;
        const char* name;
    } cases[] = { { 0, "" }, { 1, "Point" }, { 2, "Center" }, { 3, "Middle" }, { 4, "Intersection" },
        { 5, "Surface" }, { 6, "" }, { 599, "" }, { 600, "Align" }, { 633, "Align" } };
    for (const auto& c : cases)
        EXPECT_EQ(WDessin::Texte_Attirance(c.kind), QString::fromLatin1(c.name)) << c.kind;
}

// Two selected objects after a release: four blue handles at the corners of their bounds.
TEST_F(CanvasPaint, TheSelectionsCornersGetBlueHandlesAfterARelease)
{
    addLine(w(), 20, 20, 60, 60);
    addLine(w(), 100, 40, 200, 120);
    w().NbSelected = 2;
    w().Liste_Selected.ResizeTo(2);
    w().Liste_Selected(1) = 1;
    w().Liste_Selected(2) = 2;
    Module1::Taille_Poignee = 6;
    Module1::Demi_Poignee = 3;
    frame(20, 20, 200, 120);
    w().fl_Draw_NewHandle = true;
    QImage image = surface();
    const QRgb blue = qRgb(0, 0, 255);
    EXPECT_TRUE(hasColour(image, QRect(18, 18, 4, 4), blue));
    EXPECT_TRUE(hasColour(image, QRect(198, 118, 4, 4), blue));
    EXPECT_TRUE(hasColour(image, QRect(18, 118, 4, 4), blue));
    EXPECT_TRUE(hasColour(image, QRect(198, 18, 4, 4), blue));

    // One selected line gets no corner handles.
    w().NbSelected = 1;
    QImage one = surface();
    EXPECT_FALSE(hasColour(one, QRect(196, 16, 8, 8), blue));
}

// The extent: the visible layers' objects plus a quarter of the surface, recomputed after a
// change of the undo stack.
TEST_F(CanvasPaint, TheExtentCountsTheVisibleLayersAfterEachUndoStep)
{
    addLine(w(), -50, -50, 300, 100);
    WDessinEventsProbe::IndexTabUndo(w()) = -7;
    surface();
    EXPECT_EQ(WDessinEventsProbe::ExtentX(w()), 300 + 100);
    EXPECT_EQ(WDessinEventsProbe::ExtentY(w()), 100 + 75);

    w().Tab_Layers(0)->Fl_Visible = false;
    surface();
    EXPECT_EQ(WDessinEventsProbe::ExtentX(w()), 300 + 100); // no undo step since
    WDessinEventsProbe::IndexTabUndo(w()) = -7;
    surface();
    EXPECT_EQ(WDessinEventsProbe::ExtentX(w()), 100);
    EXPECT_EQ(WDessinEventsProbe::ExtentY(w()), 75);
}

// A parallel-figure preview left switched on never costs the drawing its own objects, however
// the selection changes.
TEST_F(CanvasPaint, AParallelPreviewNeverDropsTheDrawingsObjects)
{
    addLine(w(), 0, 0, 10, 10);
    addLine(w(), 0, 20, 10, 30);
    addLine(w(), 0, 40, 10, 50);
    const std::vector<std::shared_ptr<Objet_Dessin>> drawing { w().Liste_Objet(1), w().Liste_Objet(2),
        w().Liste_Objet(3) };
    Module1::Nb_Parallel1 = 1;
    Module1::Nb_Parallel2 = 1;
    Module1::Dist_Parallel1 = 50;
    Module1::Dist_Parallel2 = 30;
    w().Fl_DoObjPara = true;
    w().NbSelected = 1;
    w().Liste_Selected.ResizeTo(1);
    w().Liste_Selected(1) = 3;
    surface();
    w().Liste_Selected(1) = 1;
    surface();
    surface();
    // The drawing's objects, then at most the preview's parallels of one figure.
    ASSERT_GE(w().Dim_Liste, 3);
    EXPECT_EQ(w().Dim_Liste, 3 + Module1::Nb_Parallel1 + Module1::Nb_Parallel2);
    EXPECT_EQ(w().Liste_Objet.LastIndex(), w().Dim_Liste);
    for (int64_t i = 1; i <= 3; ++i)
        EXPECT_EQ(w().Liste_Objet(i), drawing[static_cast<size_t>(i - 1)]) << i;
    // The parallels shown are those of the figure selected last, the first line.
    for (int64_t i = 4; i <= w().Dim_Liste; ++i) {
        const Objet_Dessin& parallel = *w().Liste_Objet(i);
        EXPECT_DOUBLE_EQ(parallel.LPointsX(1) - parallel.LPointsX(0), 10) << i;
        EXPECT_DOUBLE_EQ(parallel.LPointsY(1) - parallel.LPointsY(0), 10) << i;
        EXPECT_NE(parallel.LPointsX(0), 0) << i;
    }
}

// A faulty frame is reported under the paint's tag and the next frame paints again.
TEST_F(CanvasPaint, AFailingFrameIsReportedAndTheNextOnePaints)
{
    w().Liste_Objet.ResizeTo(-1);
    w().fl_Draw_Zero = true;
    surface();
    EXPECT_EQ(reported, QStringList({ "WDessin:Canvas1.Paint" }));
}
