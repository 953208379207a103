// The view: zoom factor and zoom pop-up, zoom commands, scroll ranges, auto-scroll and the hand
// tool. The canvas is 800 x 600 points at the window's top-left corner unless a test says
// otherwise.

#include "drawing/SceneTestSupport.h"

#include "common/Module1_Globals.h"
#include "model/styles/TPointille.h"

#include <QComboBox>

using scenetest::SceneTest;

namespace {

class View : public SceneTest {
protected:
    View()
    {
        w->resize(800, 600);
        setCanvas(800, 600);
        w->Largeur_Dessin_initiale = 2000;
        w->Hauteur_Dessin_initiale = 2000;
    }

    // Scrolls the way the program does, through the scroll bars.
    void scrollTo(int x, int y)
    {
        w->ScrollBar1->setMaximum(100000);
        w->ScrollBar2->setMaximum(100000);
        w->ScrollBar1->setValue(x);
        w->ScrollBar2->setValue(y);
    }

    QPointF origin() const { return { -w->deltax, -w->deltay }; }
    QString lastRow() const { return w->PopupMenuZoom->itemText(w->PopupMenuZoom->count() - 1); }
    QString shownRow() const { return w->PopupMenuZoom->currentText(); }
};

} // namespace

// ---- Zoom factor

TEST_F(View, TheZoomPopUpShowsThePercentage)
{
    const struct {
        double start, factor;
        double zoom;
        const char* shown;
        const char* last;
    } cases[] = {
        { 1, 1, 1, "100", "Other..." },
        { 0.2549, 1, 0.2549, "25", "Other..." },
        { 1.37, 1, 1.37, "137...", "137..." },
        { 1, 2000, 1000, "100000...", "100000..." },
        { 1, 0.00005, 0.0001, "0.01...", "0.01..." },
        { 1, 0, 0.0001, "0.01...", "0.01..." },
        { 1, -3, 0.0001, "0.01...", "0.01..." },
        { 1, 0.0042, 0.0042, "0.42...", "0.42..." },
        { 1, 0.006, 0.006, "1...", "1..." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zoom);
        w->Coef_Zoom = c.start;
        w->UpDate_Coef_Zoom(c.factor, 0, 0);
        EXPECT_DOUBLE_EQ(w->Coef_Zoom, c.zoom);
        EXPECT_EQ(shownRow(), QString::fromLatin1(c.shown));
        EXPECT_EQ(lastRow(), QString::fromLatin1(c.last));
        EXPECT_EQ(w->PopupMenuZoom->count(), 10);
    }
}

// Where the decimal mark is a comma, the zoom below one percent is written with it, as the step
// field beside it writes its step.
TEST_F(View, TheZoomWritesTheDecimalMarkOfTheStepFieldBesideIt)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    w->w_Data_Prefs->unite = -1;
    w->w_Data_Prefs->echelle = 1;
    w->w_Data_Prefs->nb_virgule = 2;
    w->Change_Pas_Fleches(0.25);
    w->Coef_Zoom = 1;
    w->UpDate_Coef_Zoom(0.0042, 0, 0);
    const QString step = w->TextField1->text();
    const QString zoom = shownRow();
    QLocale::setDefault(before);
    EXPECT_EQ(step.toStdString(), "0,25");
    EXPECT_EQ(zoom.toStdString(), "0,42...");
}

TEST_F(View, PickAndSnapTolerancesFollowTheDampedZoom)
{
    w->w_Data_Prefs->dim_handles = 8;
    const struct {
        double zoom, sensitivity, snapSquare;
    } cases[] = {
        { 1, 4, 100 },
        { 10, 0.4, 1 },
        { 20, 1.0 / 3, (10.0 / 12) * (10.0 / 12) },
        { 1000, 4.0 / 110, (10.0 / 110) * (10.0 / 110) },
    };
    for (const auto& c : cases) {
        w->Coef_Zoom = c.zoom;
        w->UpDate_Coef_Zoom(1, 0, 0);
        EXPECT_DOUBLE_EQ(WDessinSceneProbe::sensitivity(*w), c.sensitivity) << c.zoom;
        EXPECT_DOUBLE_EQ(w->AccrocheCarre, c.snapSquare) << c.zoom;
    }
}

TEST_F(View, AZoomScrollsToTheRequestedPlaceEvenBeyondTheDrawing)
{
    w->Largeur_Dessin_initiale = 1000;
    w->Coef_Zoom = 0.333;
    w->UpDate_Coef_Zoom(1, 5000, -20);
    EXPECT_EQ(w->Largeur_Dessin, 333);
    EXPECT_EQ(origin(), QPointF(5000, 0));
    EXPECT_EQ(w->ScrollBar1->singleStep(), 120); // 40 / 0.333
}

// ---- Zoom commands

TEST_F(View, ZoomInAndOutKeepTheCentre)
{
    scrollTo(100, 50);
    w->DoZoomIn(2, false);
    EXPECT_EQ(w->Coef_Zoom, 2);
    EXPECT_EQ(origin(), QPointF(300, 200));

    scrollTo(100, 50);
    w->Coef_Zoom = 1;
    w->DoZoomOut(0.5);
    EXPECT_EQ(w->Coef_Zoom, 0.5);
    EXPECT_EQ(origin(), QPointF(0, 0)); // (-300, -250) held by the scroll bars
}

TEST_F(View, ZoomInCentresOnTheSelectionElseTheLastClick)
{
    addLine(100, 100, 300, 200);
    select(1);
    Module1::XClic = 40;
    Module1::YClic = 30;
    w->DoZoomIn(2, true);
    EXPECT_EQ(origin(), QPointF(200 - 200, 150 - 150));
    w->Liste_Objet(1)->isSelected = false;
    w->NbSelected = 0;
    w->Coef_Zoom = 0.25;
    w->DoZoomIn(4, true);
    // 800 x 600 points at zoom 1 about (40, 30): the scroll bars hold the origin at (0, 0).
    EXPECT_EQ(w->Coef_Zoom, 1);
    EXPECT_EQ(origin(), QPointF(0, 0));
}

TEST_F(View, AZoomAtItsBoundNeverMovesTheView)
{
    w->Coef_Zoom = 1000;
    scrollTo(100, 50);
    for (int i = 0; i < 3; ++i)
        w->DoZoomIn(2, false);
    EXPECT_EQ(w->Coef_Zoom, 1000);
    EXPECT_EQ(origin(), QPointF(100, 50));

    // The zoom tool asking for 6000 centres the rectangle at 1000.
    Objet_Dessin& frame = *w->Liste_Objet(0);
    frame.LPointsX = vk::Array<double> { 500, 500.1 };
    frame.LPointsY = vk::Array<double> { 400, 400.1 };
    w->DoToolZoomIn();
    EXPECT_EQ(w->Coef_Zoom, 1000);
    EXPECT_NEAR(-w->deltax + 0.4, 500, 1); // the centre 500.05 in the middle, to the unit
    EXPECT_NEAR(-w->deltay + 0.3, 400, 1);
}

// From the smallest zoom straight to the largest, about the middle of the view: the view lands
// millions of units out, past the pixels a picture can number; it shows nothing there, and the
// drawing when fitted again.
TEST_F(View, TheLargestZoomFarFromTheDrawingShowsNothingThere)
{
    addLine(100, 100, 300, 200);
    w->Coef_Zoom = 1;
    w->DoZoomOut(0.00001);
    ASSERT_EQ(w->Coef_Zoom, 0.0001);
    w->DoZoomIn(1e8, false);
    ASSERT_EQ(w->Coef_Zoom, 1000);
    ASSERT_GT(-w->deltax * w->Coef_Zoom * static_cast<double>(w->hiDPI_scale), double(INT_MAX));
    const QImage far = paint();
    EXPECT_EQ(far.pixel(400, 300), qRgb(255, 255, 255));

    w->DoZoomObjects();
    const QImage fitted = paint();
    int drawn = 0;
    for (int x = 0; x < fitted.width(); ++x)
        drawn += fitted.pixel(x, fitted.height() / 2) != qRgb(255, 255, 255) ? 1 : 0;
    EXPECT_GT(drawn, 0);
}

TEST_F(View, FittingThePageAreaAndTheObjects)
{
    w->Largeur_Dessin_initiale = 1000;
    w->Hauteur_Dessin_initiale = 700;
    w->DoZoomDrawing();
    EXPECT_DOUBLE_EQ(w->Coef_Zoom, 0.79);
    EXPECT_EQ(origin(), QPointF(0, 0));

    w->Largeur_Dessin_initiale = 200;
    w->Hauteur_Dessin_initiale = 100;
    w->DoZoomDrawing();
    EXPECT_DOUBLE_EQ(w->Coef_Zoom, 800.0 / 202); // 100 % or more stays exact
    EXPECT_EQ(shownRow(), QStringLiteral("396..."));

    auto line = addLine(5, 20, 300, 400);
    line->Ep_Trait = 0;
    line->Min_Max();
    w->DoZoomObjects();
    EXPECT_DOUBLE_EQ(w->Coef_Zoom, 1.5);
    EXPECT_EQ(origin(), QPointF(0, 10));
}

TEST_F(View, FittingNoVisibleObjectLeavesTheView)
{
    addLine(5, 20, 300, 400);
    w->Tab_Layers(0)->Fl_Visible = false;
    w->Coef_Zoom = 2;
    scrollTo(30, 40);
    w->DoZoomObjects();
    EXPECT_EQ(w->Coef_Zoom, 2);
    EXPECT_EQ(origin(), QPointF(30, 40));
}

TEST_F(View, TheZoomToolFitsTheDraggedRectangleOrClicksTo100Percent)
{
    Module1::Palette_Outils->Tool_Selected = 9;
    Objet_Dessin& frame = *w->Liste_Objet(0);
    Geometrie::X_Curseur = 300;
    Geometrie::Y_Curseur = 200;
    EXPECT_TRUE(w->DoToolZoom());
    EXPECT_TRUE(frame.isModif);
    EXPECT_EQ(frame.HandleX(), 1);
    frame.LPointsX(1) = 100;
    frame.LPointsY(1) = 100;
    w->DoToolZoomIn();
    EXPECT_EQ(w->Coef_Zoom, 4);
    EXPECT_EQ(origin(), QPointF(100, 75));

    // A click at 100 % returns to the arrow tool and leaves the view.
    w->Coef_Zoom = 1;
    scrollTo(20, 30);
    frame.LPointsX = vk::Array<double> { 50, 50 };
    frame.LPointsY = vk::Array<double> { 60, 60 };
    w->DoToolZoomIn();
    EXPECT_EQ(Module1::Palette_Outils->Tool_Selected, 0);
    EXPECT_EQ(w->Coef_Zoom, 1);
    EXPECT_EQ(origin(), QPointF(20, 30));
    // Elsewhere a click shows 100 % about it.
    w->Coef_Zoom = 0.5;
    frame.LPointsX = vk::Array<double> { 500, 700 };
    frame.LPointsY = vk::Array<double> { 400, 400 };
    w->DoToolZoomIn();
    EXPECT_EQ(w->Coef_Zoom, 1);
    EXPECT_EQ(origin(), QPointF(200, 100));
}

TEST_F(View, TheRubberBandDashFollowsTheZoom)
{
    const struct {
        double zoom;
        int64_t dashes;
    } cases[] = { { 1, 2 }, { 0.5, 2 }, { 32, 0 } };
    for (const auto& c : cases) {
        w->Coef_Zoom = c.zoom;
        w->DoToolZoom();
        EXPECT_EQ(w->Liste_Objet(0)->SPointille->valeurs.Count(), c.dashes) << c.zoom;
    }
}

// ---- Scrolling

// The far end of the drawing, or of the objects beyond it, can be scrolled to the canvas's far
// edge, whatever room the rulers and the bars take beside the canvas; objects further than any
// bar reaches (one at 1e308) take the bar to its end.
TEST_F(View, ScrollRangesFollowTheDrawingTheObjectsAndTheCanvas)
{
    w->Hauteur_Dessin_initiale = 1000;
    w->w_Data_Prefs->fl_Rulers = false; // the canvas keeps the place each case gives it
    const struct {
        double zoom;
        int canvasHeight;
        double objectsExtent;
        int maximum;
    } cases[] = { { 1, 600, 500, 400 }, { 1, 523, 500, 477 }, { 2, 600, 500, 700 }, { 3, 523, 500, 825 },
        { 1, 600, 1500, 900 }, { 0.5, 600, 500, 0 }, { 1, 600, 1e308, 2000000000 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.zoom << " " << c.canvasHeight << " " << c.objectsExtent);
        setCanvas(800, c.canvasHeight);
        WDessinSceneProbe::setExtent(*w, 0, c.objectsExtent);
        w->Coef_Zoom = c.zoom;
        w->UpDate_Dim_Dessin();
        EXPECT_EQ(w->ScrollBar2->maximum(), c.maximum);
        w->UpDate_Coef_Zoom(1, 0, 0);
        EXPECT_EQ(w->ScrollBar2->maximum(), c.maximum) << "after a zoom";
    }
    setCanvas(800, 600);
    w->Coef_Zoom = 2;
    w->UpDate_Dim_Dessin();
    EXPECT_EQ(w->ScrollBar1->pageStep(), 384);
    const struct {
        double zoom;
        int step;
    } steps[] = { { 1, 40 }, { 0.25, 160 }, { 32, 1 }, { 50, 1 } };
    for (const auto& s : steps) {
        w->Coef_Zoom = s.zoom;
        w->UpDate_Dim_Dessin();
        EXPECT_EQ(w->ScrollBar1->singleStep(), s.step) << s.zoom;
    }
}

TEST_F(View, AutoScrollStepsInsideTheRightEdgeAndOutsideTheLeft)
{
    w->ScrollBar1->setMaximum(1000);
    w->ScrollBar1->setSingleStep(40);
    w->ScrollBar2->setMaximum(0);
    EXPECT_FALSE(w->DoAutoScroll(780, 300));
    EXPECT_TRUE(w->DoAutoScroll(781, 300));
    EXPECT_EQ(w->ScrollBar1->value(), 40);
    w->ScrollBar1->setValue(990);
    EXPECT_TRUE(w->DoAutoScroll(790, 300));
    EXPECT_EQ(w->ScrollBar1->value(), 1000);
    EXPECT_FALSE(w->DoAutoScroll(790, 700)); // at the maximum, and nothing to scroll down
    w->ScrollBar1->setValue(0);
    EXPECT_FALSE(w->DoAutoScroll(-1, 300));
    EXPECT_FALSE(w->DoAutoScroll(0, 300));
}

TEST_F(View, TheHandPansByWholeDrawingUnits)
{
    w->Coef_Zoom = 4;
    scrollTo(100, 100);
    const struct {
        int64_t from, to;
        int value;
    } cases[] = { { 50, 47, 100 }, { 50, 51, 99 } };
    for (const auto& c : cases) {
        w->ScrollBar1->setValue(100);
        Module1::Last_MouseX = c.from;
        Module1::Last_MouseY = 10;
        w->DoMouseDrag_Main(c.to, 10, 0, 0);
        EXPECT_EQ(w->ScrollBar1->value(), c.value) << c.to;
    }
    w->ScrollBar1->setValue(0);
    w->DoMouseDrag_Main(60, 10, 0, 0);
    EXPECT_EQ(w->ScrollBar1->value(), 0);
}

TEST_F(View, WithTheOptionKeyTheHandDragsThePageGrid)
{
    w->Fl_KeyOptionDown = true;
    const struct {
        double move;
        int64_t printDx;
    } cases[] = { { -25, 0 }, { 0.6, 10 }, { -0.6, 9 } };
    for (const auto& c : cases) {
        w->Print_dx = 10;
        w->WP_Coef_Zoom = 1;
        Module1::X_Precedent = 100;
        Module1::Y_Precedent = 100;
        w->DoMouseDrag_Main(0, 0, 100 + c.move, 100);
        EXPECT_EQ(w->Print_dx, c.printDx) << c.move;
        EXPECT_EQ(w->WP_Coef_Zoom, -1.0);
    }
}
