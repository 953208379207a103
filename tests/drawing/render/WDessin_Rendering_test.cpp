// The cached picture of the scene: when it is rebuilt, what each pass draws, and its size.

#include "drawing/SceneTestSupport.h"

#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/styles/TPointille.h"
#include "model/undo/Undo_Data.h"
#include "support/PixelGap.h"

#include <QApplication>
#include <QPalette>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

using scenetest::SceneTest;

namespace {

// Marks a pixel of the cached picture: it survives a paint that only copies the picture and
// goes with a rebuild.
void markPicture(WDessin& w)
{
    w.WPict->Graphics().SetDrawingColor(vk::Color::RGB(255, 0, 0));
    w.WPict->Graphics().FillRectangle(0, 0, 4, 4);
}

bool marked(const QImage& image)
{
    return image.pixelColor(1, 1) == QColor(255, 0, 0);
}

// The cached picture without its 8-pixel border.
QImage pictureInside(const WDessin& w)
{
    return w.WPict->image().copy(8, 8, w.WPict->Width() - 16, w.WPict->Height() - 16);
}

using vktest::differingBeyond;

class Scene : public SceneTest {
protected:
    // Takes `count` scroll steps from the picture as it stands, step n moving the offsets by
    // move(n), and answers how many pixels of the scrolled picture differ from a rebuild's by
    // more than the rasteriser's rounding. Pausing, the idle slices fill the reserve before each
    // step.
    int scrolledAgainstRebuilt(int count, const std::function<QPointF(int)>& move, bool pausing = false)
    {
        for (int step = 0; step < count; ++step) {
            if (pausing)
                while (w->TopUpReserve()) { }
            w->deltax += move(step).x();
            w->deltay += move(step).y();
            paint();
        }
        const QImage scrolled = w->WPict->image();
        w->WP_Coef_Zoom = -1;
        paint();
        return differingBeyond(scrolled, w->WPict->image(), 8);
    }
};

} // namespace

TEST_F(Scene, APaintRebuildsThePictureOnlyWhenAKeyChanged)
{
    addLine(100, 100, 300, 100);
    addLine(100, 200, 300, 200);
    paint();
    const struct {
        const char* change;
        std::function<void()> apply;
        bool rebuilds;
    } cases[] = {
        { "nothing", [] {}, false },
        { "scrolled by a whole step", [&] { w->deltax = -40; }, true },
        { "scrolled back", [&] { w->deltax = 0; }, true },
        { "a fractional offset, first paint", [&] { w->deltay = -10.5; }, true },
        { "a fractional offset, next paint", [] {}, true },
        { "whole again", [&] { w->deltay = 0; }, true },
        { "zoomed", [&] { w->Coef_Zoom = 2; }, true },
        { "declared stale", [&] { w->WP_Coef_Zoom = -1; }, true },
        { "an undo snapshot", [&] { w->Array_UndoData.Append(std::make_shared<Undo_Data>()); }, true },
        { "one object selected", [&] { select(1); }, true },
        { "another object last selected", [&] { w->Liste_Selected(1) = 2; }, true },
        { "an object added", [&] { addLine(0, 0, 10, 10); }, true },
        { "the print offset moved", [&] { w->Print_dx = 5; }, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply();
        markPicture(*w);
        EXPECT_EQ(!marked(paint()), c.rebuilds);
    }
}

// Thick corners take the window's join setting in the cached picture as on the canvas, selected
// or not: a bevel cuts the corner of a 20-wide outline at 7 from its point along the diagonal,
// a round join at 10.
TEST_F(Scene, CornersTakeTheWindowsJoinSelectedOrNot)
{
    auto r = vk::Ref<Objet_Rect>::make();
    r->Constructor(nullptr);
    r->LPointsX = vk::Array<double> { 100, 300 };
    r->LPointsY = vk::Array<double> { 100, 250 };
    r->CLine = 7; // black
    r->Ep_Trait = 20;
    r->Min_Max();
    add(r, 0);
    const struct {
        const char* name;
        int64_t setting;
        bool cornerDrawn;
    } joins[] = { { "bevel", 1, false }, { "round", 3, true } };
    for (const auto& j : joins) {
        SCOPED_TRACE(j.name);
        w->w_LineJoin = j.setting;
        for (const bool selected : { false, true }) {
            SCOPED_TRACE(selected);
            r->isSelected = false;
            w->NbSelected = 0;
            if (selected)
                select(1);
            w->WP_Coef_Zoom = -1;
            EXPECT_EQ(dark(paint(), 94, 94), j.cornerDrawn);
        }
    }
}

TEST_F(Scene, TheRebuildLeavesTheSelectionToThePaintAndDrawsSelectedObjectsOfHiddenLayers)
{
    addLine(100, 100, 300, 100, 0);
    addLine(100, 200, 300, 200, 1);
    w->Tab_Layers(1)->Fl_Visible = false;
    QImage image = paint();
    EXPECT_TRUE(dark(image, 200, 100));
    EXPECT_FALSE(dark(image, 200, 200)); // hidden layer

    select(2);
    image = paint();
    EXPECT_TRUE(dark(image, 200, 200)); // selected: drawn although its layer is hidden
    // The selected object is not in the picture itself.
    const QImage picture = w->WPict->image();
    EXPECT_EQ(picture.pixelColor(200, 200).alpha(), 0);
    EXPECT_GT(picture.pixelColor(200, 100).alpha(), 0);
}

TEST_F(Scene, ALayerInColourModeDrawsItsUnselectedObjectsInTheLayerColour)
{
    addLine(100, 100, 300, 100);
    Layer& layer = *w->Tab_Layers(0);
    layer.Fl_Color = true;
    layer.Couleur = 2; // a palette colour other than black
    layer.Trans = 100;
    const QColor layerColour = Module1::Tab_Couleurs(2).toQColor();
    EXPECT_EQ(paint().pixelColor(200, 100).rgb(), layerColour.rgb());
    select(1);
    EXPECT_TRUE(dark(paint(), 200, 100)); // selected: its own colour
    EXPECT_EQ(w->Liste_Objet(1)->CLine, 7); // the stored colour is untouched
}

TEST_F(Scene, TheTextEditedInPlaceIsLeftToTheEditor)
{
    addLine(100, 100, 300, 100);
    w->NumStringEdit = 1;
    EXPECT_FALSE(dark(paint(), 200, 100));
    select(1);
    EXPECT_FALSE(dark(paint(), 200, 100));
    // The full pass draws it.
    w->Dessine_All();
    EXPECT_GT(w->WPict->image().pixelColor(200, 100).alpha(), 0);
}

TEST_F(Scene, EverythingSelectedLeavesOnlyTheBackgroundInThePicture)
{
    addLine(100, 100, 300, 100);
    select(1);
    Module1::Fl_DarkMode = true;
    w->w_mode_display = 2;
    paint();
    EXPECT_EQ(w->WPict->image().pixelColor(200, 100), QColor(27, 27, 27));
    // A frame leaves the system's mode behind it; the full pass follows the drawing's mode.
    Module1::Fl_DarkMode = true;
    w->Dessine_All();
    EXPECT_EQ(w->WPict->image().pixelColor(10, 10), QColor(0, 0, 0));
}

TEST_F(Scene, HandleSizesShrinkBelowNinetyPercent)
{
    w->w_Data_Prefs->dim_handles = 7;
    addLine(100, 100, 300, 100);
    select(1);
    const struct {
        double zoom;
        int64_t size, half;
    } cases[] = { { 0.9, 7, 3 }, { 0.8998, 5, 2 } };
    for (const auto& c : cases) {
        w->Coef_Zoom = c.zoom;
        paint();
        EXPECT_EQ(Module1::Taille_Poignee, c.size) << c.zoom;
        EXPECT_EQ(Module1::Demi_Poignee, c.half) << c.zoom;
    }
}

TEST_F(Scene, ASelectionEntryPastTheObjectsClearsTheSelection)
{
    addLine(100, 100, 300, 100);
    select(1);
    w->Liste_Selected(1) = 5;
    paint();
    EXPECT_EQ(w->NbSelected, 0);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(Scene, ThePictureMatchesTheCanvasTimesThePixelScale)
{
    setCanvas(300, 200);
    EXPECT_EQ(w->hiDPI_scale, 1);
    EXPECT_EQ(w->WPict->Width(), 300);
    EXPECT_EQ(w->WP_Coef_Zoom, -1.0); // a resize always rebuilds

    // Anti-aliasing switched on without a resize: the next rebuild makes a picture of twice the
    // size instead of drawing the old one stretched.
    Module1::Fl_AntiAliasing = true;
    addLine(10, 10, 290, 10);
    const QImage image = paint();
    EXPECT_EQ(w->hiDPI_scale, 2);
    EXPECT_EQ(w->WPict->Width(), 600);
    EXPECT_EQ(w->WPict->Height(), 400);
    EXPECT_TRUE(dark(image, 150, 10));
    EXPECT_EQ(w->Coef_Zoom, 1.0);

    // A resize to the size held (a zoom step updates the rulers so) keeps the picture, and the
    // paint after it still draws the picture whole: nothing of the old one shows.
    const vk::Picture* held = w->WPict.get();
    markPicture(*w);
    w->DoResized(false);
    EXPECT_EQ(w->WPict.get(), held);
    EXPECT_EQ(w->WP_Coef_Zoom, -1.0);
    EXPECT_FALSE(marked(paint()));
    setCanvas(200, 100);
    EXPECT_EQ(w->WPict->Width(), 400);
    EXPECT_EQ(w->WPict->Height(), 200);

    // The first rebuild of a new picture leaves it uncleared only while nothing drew on it: what
    // was drawn on it before that rebuild goes as well.
    EXPECT_FALSE(marked(paint()));
    setCanvas(150, 100);
    markPicture(*w);
    EXPECT_FALSE(marked(paint()));
    EXPECT_TRUE(dark(paint(), 100, 10));
}

TEST_F(Scene, AFailingObjectKeepsTheZoomAndTheRebuildPending)
{
    addLine(100, 100, 300, 100);
    w->Tab_Layers(0)->nombre_object = 3; // past the list's end
    w->Coef_Zoom = 1.5;
    paint();
    EXPECT_EQ(w->Coef_Zoom, 1.5);
    EXPECT_TRUE(errors.contains(QStringLiteral("WDessin:Dessine_NoSelected")));
    errors.clear();
    paint();
    EXPECT_TRUE(errors.contains(QStringLiteral("WDessin:Dessine_NoSelected"))); // tried again
}

TEST_F(Scene, AnnotationModeShowsTheGreyBackgroundAndNoPageBreaks)
{
    w->fl_AnnotatePDF = true;
    w->w_Data_Prefs->fl_DessinePage = true;
    w->PageW = 100;
    w->PageH = 100;
    w->Largeur_Dessin_initiale = 300;
    w->Hauteur_Dessin_initiale = 300;
    paint();
    EXPECT_EQ(w->WPict->image().pixelColor(100, 50), QColor(157, 157, 157));
}

// The export pass leaves out a plan's layers that are not printed, which the screen shows; a
// notebook's sheet not ticked for print is still exported.
TEST_F(Scene, TheExportPassDrawsOnWhiteWithTheViewOfTheCallerAndLeavesOffPaperWhatIsNotPrinted)
{
    addLine(100, 100, 300, 100);
    addLine(100, 200, 300, 200, 1);
    w->Tab_Layers(1)->Fl_AImprimer = false;
    select(1);
    EXPECT_TRUE(dark(paint(), 200, 200));
    for (const bool plan : { true, false }) {
        SCOPED_TRACE(plan);
        w->Fl_Plan = plan;
        QImage image(400, 300, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            vk::Graphics g(&painter);
            w->deltax = -50;
            w->Dessine_Liste_Objet(g);
        }
        EXPECT_EQ(image.pixelColor(10, 10), QColor(255, 255, 255));
        EXPECT_TRUE(dark(image, 100, 100)); // drawing x 150 at canvas 100, selected or not
        EXPECT_EQ(dark(image, 100, 200), !plan);
    }
}

TEST_F(Scene, AScrollMovesThePictureAndDrawsTheSameAsARebuild)
{
    w->w_Data_Prefs->fl_Grid_visible = true;
    w->w_Data_Prefs->grid_X = 40;
    w->w_Data_Prefs->grid_Y = 40;
    w->w_Data_Prefs->fl_DessinePage = true;
    w->PageW = 300;
    w->PageH = 200;
    w->Largeur_Dessin_initiale = 900;
    w->Hauteur_Dessin_initiale = 700;
    w->UpDate_Dim_Dessin();
    for (int i = 0; i < 40; ++i)
        addLine(30 * i, 17 * i, 30 * i + 150, 700 - 11 * i);
    const struct {
        bool antiAliasing;
        double zoom, dx, dy;
    } cases[] = { { false, 1, -40, 0 }, { false, 1, -13, -27 }, { true, 1.5, -10, 6 }, { true, 0.5, 21, 0 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zoom << " " << c.dx << " " << c.dy);
        Module1::Fl_AntiAliasing = c.antiAliasing;
        w->deltax = -100;
        w->deltay = -60;
        w->Coef_Zoom = c.zoom;
        w->UpDate_Dim_Dessin(); // as every zoom does
        paint();
        w->deltax += c.dx;
        w->deltay += c.dy;
        markPicture(*w); // a mark that a full rebuild would clear, but a shift keeps in view
        paint();
        const QImage shifted = pictureInside(*w);
        w->WP_Coef_Zoom = -1;
        paint();
        // The same pixels, up to the rasteriser's rounding: coverage off by a few units in 255
        // where anti-aliased, a stair step moved by one pixel on a few aliased edges.
        EXPECT_LE(differingBeyond(shifted, pictureInside(*w), 8), shifted.width() * shifted.height() / 5000);
    }
}

// Light and dark swapped between two scroll steps, by the window's own setting or by the
// system's palette that a window on automatic follows: the whole picture is drawn in the new
// colours, the part a scroll would move as well as the strip it uncovers.
TEST_F(Scene, LightOrDarkSwitchedBetweenTwoScrollStepsRedrawsTheWholePicture)
{
    for (int i = 0; i < 20; ++i)
        addLine(30 * i, 17 * i, 30 * i + 150, 700 - 11 * i);
    const QPalette system = QApplication::palette();
    QPalette darkSystem = system;
    darkSystem.setColor(QPalette::Window, QColor(30, 30, 30));
    QPalette lightSystem = system;
    lightSystem.setColor(QPalette::Window, QColor(239, 239, 239));
    const QColor darkGround(27, 27, 27);
    const QColor lightGround(255, 255, 255);
    const struct {
        const char* name;
        int64_t modeBefore, modeAfter; // 0 follows the system, 1 light, 2 dark
        const QPalette &systemBefore, &systemAfter;
        QColor ground;
    } cases[] = {
        { "window light to dark", 1, 2, lightSystem, lightSystem, darkGround },
        { "window dark to light", 2, 1, lightSystem, lightSystem, lightGround },
        { "system light to dark", 0, 0, lightSystem, darkSystem, darkGround },
        { "system dark to light", 0, 0, darkSystem, lightSystem, lightGround },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QApplication::setPalette(c.systemBefore);
        w->w_mode_display = c.modeBefore;
        w->deltax = -100;
        w->deltay = -60;
        paint();
        w->deltax -= 40; // the picture moves 40 pixels left and 13 up
        w->deltay -= 13;
        QApplication::setPalette(c.systemAfter);
        w->w_mode_display = c.modeAfter;
        const QImage shown = paint();
        EXPECT_EQ(shown.pixelColor(790, 10), c.ground) << "the uncovered strip";
        EXPECT_EQ(shown.pixelColor(10, 10), c.ground) << "the moved part";
        const QImage switched = pictureInside(*w);
        w->WP_Coef_Zoom = -1;
        paint();
        EXPECT_EQ(differingBeyond(switched, pictureInside(*w), 8), 0);
    }
    QApplication::setPalette(system);
}

TEST_F(Scene, AWindowDrawsWithItsOwnSettingsWhateverTheFrontWindow)
{
    addLine(100, 100, 300, 100);
    // The front window annotates a PDF (no colour swap there) and draws with a round pen.
    const vk::Ref<WDessin> front = Module1::New_Dessin(false, true);
    front->fl_AnnotatePDF = true;
    ASSERT_EQ(Module1::Dessin_Courant, front);
    w->w_mode_display = 2; // this one paints dark: black lines show white
    const QImage image = paint();
    EXPECT_EQ(image.pixelColor(200, 100), QColor(255, 255, 255));
    EXPECT_EQ(image.pixelColor(200, 50), QColor(27, 27, 27));
    front->close();
}

// The real window: its canvas paints the scene through its own paint event, and a scroll bar
// moved by the user scrolls what it shows.
TEST_F(Scene, TheShownWindowPaintsTheSceneAndScrollsWithItsScrollBar)
{
    addLine(100, 100, 300, 100);
    w->Largeur_Dessin_initiale = 3000;
    w->Hauteur_Dessin_initiale = 3000;
    w->show();
    QCoreApplication::processEvents();
    w->UpDate_Dim_Dessin();
    QImage shown = w->Canvas1->grab().toImage();
    EXPECT_TRUE(dark(shown, 200, 100));
    w->ScrollBar1->setFocus();
    w->ScrollBar1->setValue(50);
    EXPECT_EQ(w->deltax, -50);
    shown = w->Canvas1->grab().toImage();
    EXPECT_TRUE(dark(shown, 150, 100));
    EXPECT_FALSE(dark(shown, 280, 100));
}

// A run of scroll steps of any size at zooms where a drawing unit is not a whole number of
// pixels, as the scroll bars and the hand tool make them, leaves the very picture that a
// rebuild at the last offset draws: the picture moves by whole pixels, and the strips it
// uncovers draw what lies there, the shapes across their edges included; or, when the user
// pauses between steps and the idle slices paint the reserve around the view, the strips are
// taken from there, a step beyond the reserve drawing its strip again.
TEST_F(Scene, ScrollStepsAtAnyZoomLeaveThePictureARebuildDraws)
{
    w->w_Data_Prefs->fl_Grid_visible = true;
    w->w_Data_Prefs->grid_X = 50;
    w->w_Data_Prefs->grid_Y = 50;
    w->w_Data_Prefs->fl_DessinePage = true;
    w->PageW = 500;
    w->PageH = 400;
    w->Largeur_Dessin_initiale = 3000;
    w->Hauteur_Dessin_initiale = 2400;
    for (int i = 0; i < 60; ++i)
        addLine(53 * i, 31 * i + 7, 53 * i + 260, 1900 - 29 * i);
    for (int i = 0; i < 12; ++i) {
        auto r = vk::Ref<Objet_Rect>::make();
        r->Constructor(nullptr);
        r->LPointsX = vk::Array<double> { 90.0 + 211 * i, 250.0 + 211 * i };
        r->LPointsY = vk::Array<double> { 60.0 + 97 * i, 180.0 + 97 * i };
        r->CLine = 7;
        r->Ep_Trait = 1 + i % 3;
        r->isRempli = i % 2 == 0;
        r->CFond = 2;
        r->Min_Max();
        add(r, 0);
    }
    w->UpDate_Dim_Dessin();
    // Line steps, hand-tool moves of a few points, and diagonal moves, each way.
    const QPoint steps[] = { { -40, 0 }, { 0, -40 }, { -3, 0 }, { -1, -2 }, { 7, 0 }, { -13, 11 }, { 0, 5 },
        { -57, -23 }, { 40, 0 }, { 2, -1 }, { 190, 0 }, { 0, 150 } };
    for (const bool antiAliasing : { false, true }) {
        for (const double zoom : { 0.3, 1.5625, 0.77 }) {
            SCOPED_TRACE(testing::Message() << "zoom " << zoom << (antiAliasing ? ", anti-aliased" : ""));
            Module1::Fl_AntiAliasing = antiAliasing;
            w->Coef_Zoom = zoom;
            w->deltax = -120;
            w->deltay = -90;
            // First with a mark in the middle of the picture, which only a shift keeps.
            const QColor mark(1, 254, 3);
            auto markKept = [&] {
                const QImage image = w->WPict->image();
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        if (image.pixelColor(x, y) == mark)
                            return true;
                return false;
            };
            int kept = 0;
            for (const char* run : { "marking", "plain", "pausing" }) {
                SCOPED_TRACE(run);
                const bool marking = run == std::string("marking");
                w->deltax = -120;
                w->deltay = -90;
                w->WP_Coef_Zoom = -1;
                paint();
                for (const QPoint& step : steps) {
                    if (run == std::string("pausing"))
                        while (w->TopUpReserve()) { }
                    w->deltax += step.x();
                    w->deltay += step.y();
                    if (marking) {
                        w->WPict->Graphics().SetDrawingColor(
                            vk::Color::RGB(mark.red(), mark.green(), mark.blue()));
                        w->WPict->Graphics().FillRectangle(300, 200, 4, 4);
                    }
                    paint();
                    kept += marking && markKept() ? 1 : 0;
                }
                if (marking)
                    continue;
                const QImage scrolled = w->WPict->image();
                w->WP_Coef_Zoom = -1;
                paint();
                const QImage rebuilt = w->WPict->image();
                // The same pixels up to the rasteriser's rounding, which depends on where the
                // picture's edges and the strips cut a shape: anti-aliased, coverage off by a few
                // units in 255, and a stray pixel where a strip's edge meets a shape's (the strips'
                // thickness follows the time the last one took, so where they fall depends on the
                // machine's speed); aliased, a stair step moved by one pixel here and there.
                EXPECT_LE(differingBeyond(scrolled, rebuilt, 8),
                    antiAliasing ? std::max(1, scrolled.width() * scrolled.height() / 100'000)
                                 : scrolled.width() * scrolled.height() / 5000);
            }
            EXPECT_EQ(kept, static_cast<int>(std::size(steps)));
        }
    }
}

// The drawing around the view, where a scroll step goes next: lines inside the view at the
// start (drawing x 400 to 1200, y 300 to 900) and, on layer 1, lines in the reserve beyond its
// right edge, which a step of 150 units brings into view.
class Reserve : public Scene {
protected:
    void SetUp() override
    {
        Module1::Fl_AntiAliasing = true;
        w->Largeur_Dessin_initiale = 3000;
        w->Hauteur_Dessin_initiale = 2400;
        for (int i = 0; i < 30; ++i)
            addLine(300 + 37 * i, 250 + 23 * i, 450 + 31 * i, 950 - 19 * i);
        for (int i = 0; i < 4; ++i)
            beyond.push_back(addLine(1250 + 25 * i, 320 + 40 * i, 1250 + 25 * i, 860 - 30 * i, 1));
        setCanvas(800, 600);
        w->UpDate_Dim_Dessin();
    }

    // The view at its start, drawn whole.
    void atStart()
    {
        w->deltax = -400;
        w->deltay = -300;
        w->WP_Coef_Zoom = -1;
        paint();
    }

    // The picture after the step right into the reserve against a rebuild's: the pixels that
    // differ beyond the rasteriser's rounding.
    int steppedAgainstRebuilt()
    {
        w->deltax -= 150;
        paint();
        const QImage stepped = w->WPict->image();
        w->WP_Coef_Zoom = -1;
        paint();
        return differingBeyond(stepped, w->WPict->image(), 8);
    }

    std::vector<vk::Ref<Objet_Line>> beyond;
};

// Left idle, the picture's slices paint the whole reserve, and the next scroll step copies its
// strip from there: a line changed behind the picture's back (nothing told it) shows in the
// strip as the reserve holds it, until the picture is rebuilt.
TEST_F(Reserve, LeftIdleThePictureFillsItsReserveAndAStepTakesItsStripFromThere)
{
    atStart();
    ASSERT_TRUE(w->TopUpReserve());
    EXPECT_GT(WDessinSceneProbe::reservePieceBytes(*w), 0) << "the piece's picture kept for the next slices";
    for (int i = 0; i < 500; ++i)
        QCoreApplication::processEvents();
    EXPECT_FALSE(w->TopUpReserve()) << "the idle slices left nothing to paint";
    EXPECT_EQ(WDessinSceneProbe::reservePieceBytes(*w), 0)
        << "its memory given back once the reserve is whole";
    for (const auto& line : beyond)
        line->CLine = 2; // unseen by the picture
    w->deltax -= 150;
    // The first line, at drawing x 1250, now at canvas x 700.
    const QColor held = paint().pixelColor(700, 300);
    w->WP_Coef_Zoom = -1;
    const QColor drawn = paint().pixelColor(700, 300);
    EXPECT_NE(held, drawn);
    EXPECT_TRUE(held.red() < 100 && held.green() < 100 && held.blue() < 100) << "black, as painted";
}

// The slices paint their pieces one after another in the same memory: the pieces beside a band
// full of ink (a thick line across the reserve above the view) show nothing of it.
TEST_F(Reserve, APieceShowsNothingOfThePiecesBeforeIt)
{
    const vk::Ref<Objet_Line> thick = addLine(300, 220, 1300, 220);
    thick->Ep_Trait = 120;
    thick->Min_Max();
    atStart();
    while (w->TopUpReserve()) { }
    EXPECT_EQ(steppedAgainstRebuilt(), 0);
}

class ReserveChanged : public Reserve, public testing::WithParamInterface<bool> { };

// Whatever changes the picture changes the reserve alike: after the change, whether painted
// before the step or not, a step into the reserve shows what a rebuild draws.
TEST_P(ReserveChanged, NoStalePixelOfTheReserveIsLeft)
{
    const struct {
        const char* change;
        std::function<void()> apply;
    } cases[] = {
        { "a line added there", [&] { addLine(1230, 400, 1330, 820); } },
        { "a line moved, the edit recorded",
            [&] {
                beyond[0]->LPointsX = vk::Array<double> { 1280, 1320 };
                beyond[0]->Min_Max();
                w->Array_UndoData.Append(std::make_shared<Undo_Data>());
            } },
        { "a line recoloured, the picture declared stale",
            [&] {
                beyond[1]->CLine = 2;
                w->WP_Coef_Zoom = -1;
            } },
        { "one of them selected", [&] { select(w->Dim_Liste - 1); } },
        { "their layer hidden",
            [&] {
                w->Tab_Layers(1)->Fl_Visible = false;
                w->WP_Coef_Zoom = -1;
            } },
        { "their layer shown again, the grid too",
            [&] {
                w->Tab_Layers(1)->Fl_Visible = true;
                w->w_Data_Prefs->fl_Grid_visible = true;
                w->w_Data_Prefs->grid_X = 50;
                w->w_Data_Prefs->grid_Y = 50;
                w->WP_Coef_Zoom = -1;
            } },
        { "displayed dark", [&] { w->w_mode_display = 2; } },
        { "zoomed", [&] { w->Coef_Zoom = 1.25; } },
        { "the window resized", [&] { setCanvas(760, 540); } },
    };
    const bool paintedBeforeTheStep = GetParam();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        atStart();
        while (w->TopUpReserve()) { }
        c.apply();
        if (paintedBeforeTheStep)
            paint();
        EXPECT_EQ(steppedAgainstRebuilt(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Scene, ReserveChanged, testing::Bool(),
    [](const testing::TestParamInfo<bool>& info) { return std::string(info.param ? "PaintedBeforeTheStep" : "NotPainted"); });

// Steps beyond the reserve, one after another, find each object at its box as it stands: a line
// far off the view, moved between two steps into the strip the second one uncovers (its new box
// noted, the picture told nothing), is drawn there as a rebuild draws it.
TEST_F(Reserve, StepsBeyondTheReserveFindAnObjectWhoseBoxChangedBetweenThem)
{
    const vk::Ref<Objet_Line> far = addLine(2600, 350, 2600, 850);
    w->UpDate_Dim_Dessin();
    atStart();
    w->deltax -= 150;
    paint();
    far->LPointsX = vk::Array<double> { 1420, 1440 };
    far->Min_Max();
    EXPECT_EQ(steppedAgainstRebuilt(), 0);
}

// Strips find the shapes beside them whose stroke reaches in, each as far as its own pen and the
// window's joins take it: a thick pen's edge, a sharp corner's miter, thin lines beside thick
// ones. Small steps sweep the strips past them, at a zoom of no whole pixels, for every join.
TEST_F(Scene, StrokesReachingIntoAStripFromBesideItAreDrawnThere)
{
    auto polygon = [&](std::initializer_list<double> xs, std::initializer_list<double> ys, double pen) {
        auto p = vk::Ref<Objet_Polygon>::make();
        p->Constructor(nullptr);
        p->LPointsX = vk::Array<double>(xs);
        p->LPointsY = vk::Array<double>(ys);
        p->CLine = 7;
        p->Ep_Trait = pen;
        p->Min_Max();
        add(p, 0);
    };
    // Beyond the right edge (x 1139 at the start) and the bottom one (y 839).
    addLine(1170, 50, 1170, 500)->Ep_Trait = 16;
    addLine(200, 860, 700, 860)->Ep_Trait = 16;
    for (int i = 0; i < 6; ++i) {
        addLine(1140 + 9 * i, 40, 1148 + 9 * i, 560)->Ep_Trait = 1;
        addLine(150, 842 + 7 * i, 750, 848 + 7 * i)->Ep_Trait = 1;
    }
    // Spikes whose miter, about four pens long, stands out of their boxes.
    polygon({ 1150, 1190, 1150 }, { 300, 305, 310 }, 3);
    polygon({ 400, 405, 410 }, { 810, 850, 810 }, 3);
    Module1::Fl_AntiAliasing = true;
    w->Coef_Zoom = 0.77;
    const struct {
        const char* name;
        int64_t setting;
    } joins[] = { { "bevel", 1 }, { "miter", 2 }, { "round", 3 } };
    for (const auto& j : joins) {
        SCOPED_TRACE(j.name);
        w->w_LineJoin = j.setting;
        w->deltax = -100;
        w->deltay = -60;
        w->WP_Coef_Zoom = -1;
        paint();
        EXPECT_EQ(
            scrolledAgainstRebuilt(40, [](int step) { return QPointF(-3, step % 3 == 0 ? -1 : -2); }), 0);
    }
}

// Shapes far from the drawing's origin, scrolled to: a hatched rectangle shows its hatch (none of
// its lines is taken for lying off the picture), and a long closed zigzag, of which each strip
// strokes only the stretch near it, joins and caps and all, looks as a rebuild draws it.
TEST_F(Scene, FarShapesShowTheirHatchAndStripsStrokeTheirNearPartsAsARebuild)
{
    auto rect = vk::Ref<Objet_Rect>::make();
    rect->Constructor(nullptr);
    rect->LPointsX = vk::Array<double> { 2400, 2700 };
    rect->LPointsY = vk::Array<double> { 1500, 1800 };
    rect->CLine = 7;
    rect->Ep_Trait = 2;
    rect->Min_Max();
    rect->Affecte_Hatch(45, 12, 0, 0, 0, 0, 2);
    add(rect, 0);
    auto zigzag = vk::Ref<Objet_Polygon>::make();
    zigzag->Constructor(nullptr);
    vk::Array<double> xs;
    vk::Array<double> ys;
    for (int i = 0; i <= 120; ++i) {
        xs.Append(2100 + 9.5 * i);
        ys.Append(1450 + (i % 2 == 0 ? 0 : 37) + 3 * i);
    }
    xs.Append(xs(0));
    ys.Append(ys(0));
    zigzag->LPointsX = xs;
    zigzag->LPointsY = ys;
    zigzag->CLine = 7;
    zigzag->Ep_Trait = 5;
    zigzag->Min_Max();
    add(zigzag, 0);
    w->Largeur_Dessin_initiale = 4000;
    w->Hauteur_Dessin_initiale = 3000;
    Module1::Fl_AntiAliasing = true;
    w->UpDate_Dim_Dessin();
    for (const double zoom : { 1.0, 0.77 }) {
        for (const int64_t join : { 1, 2, 3 }) {
            SCOPED_TRACE(testing::Message() << "zoom " << zoom << ", join " << join);
            w->Coef_Zoom = zoom;
            w->w_LineJoin = join;
            w->deltax = -2350;
            w->deltay = -1420;
            w->WP_Coef_Zoom = -1;
            paint();
            // Inside the rectangle, clear of its outline, the hatch's lines show.
            const QImage image = w->WPict->image();
            int hatched = 0;
            for (int y = static_cast<int>(110 * zoom); y < static_cast<int>(360 * zoom); ++y)
                for (int x = static_cast<int>(70 * zoom); x < static_cast<int>(330 * zoom); ++x)
                    hatched += image.pixelColor(x, y).alpha() > 128 ? 1 : 0;
            EXPECT_GT(hatched, 500);
            EXPECT_EQ(
                scrolledAgainstRebuilt(
                    30, [](int step) { return QPointF(step % 2 == 0 ? -7 : -13, step % 3 == 0 ? -2 : -5); }),
                0);
        }
    }
}

// At a zoom where one drawing unit is less than a pixel, a step that moves the drawing by less
// than a pixel leaves the picture as it is, and the steps add up.
TEST_F(Scene, AStepOfLessThanAPixelKeepsThePicture)
{
    addLine(100, 100, 700, 100);
    w->Coef_Zoom = 0.25;
    w->deltax = -100;
    paint();
    markPicture(*w);
    w->deltax -= 1; // a quarter of a pixel
    paint();
    EXPECT_TRUE(marked(w->WPict->image()));
    w->deltax -= 3; // a whole pixel with the step before
    paint();
    // The mark, four pixels wide from the left edge, moved one pixel left.
    EXPECT_EQ(w->WPict->image().pixelColor(2, 1), QColor(255, 0, 0));
    EXPECT_NE(w->WPict->image().pixelColor(3, 1), QColor(255, 0, 0));
}

// Where the offset is not a whole number of pixels, an object drawn over the picture (selected,
// or highlighted under the pointer) lands on the very rows it has in the picture.
TEST_F(Scene, AnObjectDrawnOverThePictureLandsWhereThePictureShowsIt)
{
    addLine(100, 100, 700, 100);
    w->Coef_Zoom = 0.3;
    w->deltay = -3; // 0.9 pixel
    auto rows = [](const QImage& image) {
        std::string dark;
        for (int y = 20; y < 40; ++y)
            dark += SceneTest::dark(image, 100, y) ? '#' : '.';
        return dark;
    };
    const std::string inPicture = rows(paint());
    ASSERT_NE(inPicture.find('#'), std::string::npos);
    select(1);
    EXPECT_EQ(rows(paint()), inPicture);
}

// Line widths that follow the zoom, anti-aliased or not, and fixed ones, anti-aliased: the pens
// of one point are a pixel wide there, which Qt strokes a pixel at a time. One test for each, so
// that each stays well within a test's time on a slow machine.
namespace {

struct DashedLook {
    const char* name;
    bool antiAliasing, zoomWidths;
};
const DashedLook dashedLooks[] = { { "AntiAliasedWidthsZoomed", true, true }, { "AliasedWidthsZoomed", false, true },
    { "AntiAliasedWidthsFixed", true, false } };

class DashedOutlines : public Scene, public testing::WithParamInterface<DashedLook> { };

} // namespace

// Dashed outlines of every kind, larger than the view at that zoom so that each crosses its
// edges: scrolled in steps of several sizes, the picture holds the very pixels that a rebuild of
// the last view draws, the dashes where a rebuild puts them whatever the strips cut.
TEST_P(DashedOutlines, ScrolledInStepsHoldThePixelsOfARebuild)
{
    auto dashed = [&](const vk::Ref<Objet_Dessin>& o, double pen, std::initializer_list<double> pattern) {
        o->CLine = 7;
        o->Ep_Trait = pen;
        o->isPointille = true;
        o->SPointille = vk::Ref<TPointille>::make();
        o->SPointille->Affecte(pattern);
        o->Min_Max();
        add(o, 0);
    };
    // Each kind three times over the part of the drawing the steps pass through (x 20 to 640, y
    // 20 to 560), with pens of one point, one and a half and four, their segments long and short.
    for (int i = 0; i < 3; ++i) {
        const double pen = i == 0 ? 1 : i == 1 ? 1.5 : 4;
        const double at = 23.0 * i;
        auto oval = vk::Ref<Objet_Oval>::make();
        oval->Constructor(nullptr);
        oval->LPointsX = vk::Array<double> { 60 + at, 600 - at };
        oval->LPointsY = vk::Array<double> { 40 + at, 520 - at };
        dashed(oval, pen, { 6, 3 });
        auto arc = vk::Ref<Objet_Arc>::make();
        arc->Constructor(nullptr);
        arc->LPointsX = vk::Array<double> { 330 + at, 250, 4.5 };
        arc->LPointsY = vk::Array<double> { 290, 0.3 + i, 200 };
        dashed(arc, pen, { 5, 2, 1, 2 });
        auto zigzag = vk::Ref<Objet_Polygon>::make();
        zigzag->Constructor(nullptr);
        vk::Array<double> xs;
        vk::Array<double> ys;
        for (int k = 0; k <= 14; ++k) {
            xs.Append(20 + at + 43.3 * k);
            ys.Append(60 + at + 31.1 * k + (k % 2 == 0 ? 0 : 57.7));
        }
        zigzag->LPointsX = xs;
        zigzag->LPointsY = ys;
        dashed(zigzag, pen, { 7, 3 });
        auto line = vk::Ref<Objet_Line>::make();
        line->Constructor(nullptr);
        line->LPointsX = vk::Array<double> { 30 + at, 630 - at };
        line->LPointsY = vk::Array<double> { 540 - at, 30 + 2 * at };
        dashed(line, pen, { 4, 2.5 });
        auto rect = vk::Ref<Objet_Rect>::make();
        rect->Constructor(nullptr);
        rect->LPointsX = vk::Array<double> { 90 + at, 560 - at };
        rect->LPointsY = vk::Array<double> { 70 + at, 500 - at };
        dashed(rect, pen, { 9, 4 });
    }
    w->Largeur_Dessin_initiale = 3000;
    w->Hauteur_Dessin_initiale = 3000;
    w->UpDate_Dim_Dessin();
    // Round and mitred joins; and the steps taking their strips from the reserve, which the idle
    // slices paint on pictures of their own.
    const struct {
        int64_t join;
        bool pausing;
    } runs[] = { { 3, false }, { 2, false }, { 3, true } };
    const DashedLook& look = GetParam();
    for (const auto& [join, pausing] : runs) {
        SCOPED_TRACE(testing::Message() << "join " << join << (pausing ? ", pausing" : ""));
        w->w_Data_Prefs->fl_zoom_lineWidth = look.zoomWidths;
        Module1::Fl_AntiAliasing = look.antiAliasing;
        w->DoResized(false);
        w->w_LineJoin = join;
        w->Coef_Zoom = 2.7;
        w->deltax = -20;
        w->deltay = -20;
        w->WP_Coef_Zoom = -1;
        paint();
        EXPECT_EQ(
            scrolledAgainstRebuilt(
                45, [](int step) { return QPointF(step % 3 == 0 ? -13 : -4, step % 2 == 0 ? -11 : -3); }, pausing),
            0);
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, DashedOutlines, testing::ValuesIn(dashedLooks),
    [](const testing::TestParamInfo<DashedLook>& info) { return std::string(info.param.name); });
