// A new view of a large drawing: the picture in hand shown at once in the new view, the exact
// picture painted in slices that let input through, and the picture kept of the fitted view.

#include "drawing/SceneTestSupport.h"

#include "drawing/render/ZoomRefine.h"
#include "drawing/selection/WDessin_BoxIndex.h"
#include "model/texts/Objet_String.h"

#include <QCoreApplication>
#include <QWheelEvent>

#include <algorithm>
#include <functional>

using scenetest::SceneTest;

namespace {

class ZoomRefineTest : public SceneTest {
protected:
    // A grid of short segments, more of them than a frame draws whole; the strokes of some
    // reach beyond the gaps between them, into the view from objects outside it.
    void SetUp() override
    {
        setCanvas(400, 300);
        const int64_t count = ZoomRefine::RefinedFrom + ZoomRefine::SliceObjects / 2;
        for (int64_t i = 0; i < count; ++i) {
            const double x = 10 + static_cast<double>(i % 80) * 10;
            const double y = 10 + static_cast<double>(i / 80) * 8;
            addLine(x, y, x + 6, y + 4)->Ep_Trait = i % 7 == 0 ? 14 : 4;
        }
        // The first paint of the drawing, its picture exact.
        paint();
        ASSERT_FALSE(w->RefineUnderWay());
    }

    // Lets the program run its idle slices until the exact picture is whole.
    void idle()
    {
        for (int turn = 0; turn < 10000 && w->RefineUnderWay(); ++turn)
            QCoreApplication::processEvents();
        ASSERT_FALSE(w->RefineUnderWay());
    }

    // How many of the dark pixels of `exact` have a dark pixel of `shown` within two pixels.
    static double darkFound(const QImage& exact, const QImage& shown)
    {
        int64_t inked = 0;
        int64_t found = 0;
        for (int y = 0; y < exact.height(); ++y)
            for (int x = 0; x < exact.width(); ++x) {
                if (!dark(exact, x, y))
                    continue;
                ++inked;
                bool near = false;
                for (int v = std::max(0, y - 2); v <= std::min(shown.height() - 1, y + 2) && !near; ++v)
                    for (int u = std::max(0, x - 2); u <= std::min(shown.width() - 1, x + 2) && !near; ++u)
                        near = dark(shown, u, v);
                found += near ? 1 : 0;
            }
        return inked > 0 ? static_cast<double>(found) / static_cast<double>(inked) : 0;
    }

    // The exact picture of the fitted view, which the window keeps, then the view zoomed in to
    // 200 % and painted exact.
    QImage fittedThenZoomedIn()
    {
        w->DoZoomObjects();
        paint();
        idle();
        const QImage fitted = paint();
        w->DoZoomIn(2, false);
        paint();
        idle();
        return fitted;
    }

    // What a whole rebuild of the picture shows for the view as it stands.
    QImage rebuilt()
    {
        w->WP_Coef_Zoom = -1;
        return paint();
    }
};

// A zoom shows the picture in hand at once in the new view; once the idle slices are done, the
// canvas shows what a whole rebuild draws, to the pixel.
TEST_F(ZoomRefineTest, AZoomShowsThePictureInHandAtOnceThenTheExactOne)
{
    // In to 200 %, where the slices take the objects the box index finds near the view and the
    // picture in hand covers the canvas, then out to 50 %, where they look at every object and
    // it covers a sixteenth of the canvas.
    const struct {
        double factor;
        double shown; // the least share of the exact picture's ink that the preview shows
    } zooms[] = { { 2.0, 0.5 }, { 0.25, 0.04 } };
    for (const auto& [factor, shown] : zooms) {
        SCOPED_TRACE(factor);
        if (factor > 1)
            w->DoZoomIn(factor, false);
        else
            w->DoZoomOut(factor);
        const QImage preview = paint();
        EXPECT_TRUE(w->RefineUnderWay()) << "the exact picture is left to the slices";
        idle();
        const QImage exact = paint();
        EXPECT_GT(darkFound(exact, preview), shown) << "the preview shows the drawing where it lies";
        EXPECT_TRUE(exact == rebuilt());
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(", ").toStdString();
}

// A wheel turn that arrives while the slices run is handled before the next slice: the zoom
// changes at once, the slices start again from the new view, and the picture ends exact for it.
TEST_F(ZoomRefineTest, AWheelTurnDuringTheSlicesIsAnsweredAndTheSlicesStartAgain)
{
    // Out to the whole drawing, whose every object the slices look at.
    w->DoZoomOut(0.5);
    paint();
    ASSERT_TRUE(w->RefineSlice()) << "one slice of the picture, more to come";
    const double zoomed = w->Coef_Zoom;
    auto* turn = new QWheelEvent(QPointF(50, 50), w->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, 120),
        Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::postEvent(w.get(), turn);
    // One pass of the event loop: the event comes before any slice left.
    QCoreApplication::processEvents();
    EXPECT_GT(w->Coef_Zoom, zoomed) << "the wheel zoomed in at once";
    ASSERT_TRUE(w->RefineUnderWay());
    // The slices from there walk the whole drawing again, for the new view.
    int slices = 1;
    while (w->RefineSlice())
        ++slices;
    EXPECT_GE(slices, static_cast<int>(w->Dim_Liste / ZoomRefine::SliceObjects));
    const QImage exact = paint();
    EXPECT_FALSE(w->RefineUnderWay());
    EXPECT_TRUE(exact == rebuilt());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(", ").toStdString();
}

// An edit between two slices, before any paint of it: the slices still to come do not finish a
// picture of the drawing before the edit and call it exact. Whatever the edit (objects deleted,
// an attribute changed and its undo step taken), the canvas ends as a whole rebuild draws it.
TEST_F(ZoomRefineTest, AnEditBetweenTwoSlicesIsInThePictureTheyEndWith)
{
    const struct {
        const char* name;
        std::function<void(WDessin&)> edit;
    } edits[] = {
        { "the first objects deleted",
            [this](WDessin& d) {
                for (int64_t i = 1; i <= 40; ++i)
                    select(i);
                ASSERT_TRUE(d._EditClear_Action());
            } },
        { "a line added", [this](WDessin&) { addLine(20, 20, 700, 200)->Ep_Trait = 14; } },
    };
    for (const auto& [name, edit] : edits) {
        SCOPED_TRACE(name);
        w->DoZoomOut(0.5);
        paint();
        ASSERT_TRUE(w->RefineSlice()) << "one slice of the picture, more to come";
        edit(*w);
        // The slices left, as the idle timer runs them, before the paint the edit asked for.
        while (w->RefineSlice()) {
        }
        const QImage shown = paint();
        idle();
        EXPECT_TRUE(paint() == rebuilt());
        EXPECT_TRUE(shown == rebuilt()) << "the picture the slices ended with was taken for the edited drawing";
        w->DoZoomIn(2, false);
        paint();
        idle();
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(", ").toStdString();
}

// The fit again of a drawing that did not change shows its exact picture at once; after a change
// of the drawing, the fit shows the drawing as it now is.
TEST_F(ZoomRefineTest, TheFitAgainShowsTheKeptPictureUntilTheDrawingChanges)
{
    const QImage fitted = fittedThenZoomedIn();

    w->DoZoomObjects();
    EXPECT_TRUE(paint() == fitted);
    EXPECT_FALSE(w->RefineUnderWay()) << "no slice left to paint";

    // A change the picture's keys cannot see, as the commands that recolour objects make it, in
    // another view.
    w->DoZoomIn(2, false);
    paint();
    idle();
    for (int64_t i = 1; i <= w->Dim_Liste; ++i)
        w->Liste_Objet(i)->CLine = 255; // white on white
    w->WP_Coef_Zoom = -1;
    paint();
    w->DoZoomObjects();
    paint();
    idle();
    const QImage changed = paint();
    EXPECT_FALSE(changed == fitted);
    EXPECT_TRUE(changed == rebuilt());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(", ").toStdString();
}

// A line added once the fit is asked for, before any paint of it: the fit shows the drawing with
// the line, not the picture kept of the fitted view before.
TEST_F(ZoomRefineTest, TheFitAskedBeforeAnEditWasPaintedShowsTheEdit)
{
    const QImage fitted = fittedThenZoomedIn();

    w->DoZoomObjects();
    addLine(100, 20, 500, 60)->Ep_Trait = 14;
    paint();
    idle();
    const QImage shown = paint();
    EXPECT_FALSE(shown == fitted);
    EXPECT_TRUE(shown == rebuilt());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(", ").toStdString();
}

// The boxes that objects note as a slice draws them (a text laid out at the new zoom) reach the
// box index at the end of that slice: after each one it is in step with the drawing, so that the
// last has no more than a slice's worth to read rather than the whole drawing's boxes.
TEST_F(ZoomRefineTest, TheBoxIndexIsInStepAfterEverySlice)
{
    for (int i = 0; i < 3 * ZoomRefine::SliceObjects; ++i) {
        auto text = vk::Ref<Objet_String>::make();
        text->Constructor(nullptr);
        text->Texte = QStringLiteral("T%1").arg(i);
        const double x = 10 + static_cast<double>(i % 60) * 13;
        const double y = 520 + static_cast<double>(i / 60) * 9;
        text->LPointsX = vk::Array<double> { x, x + 12 };
        text->LPointsY = vk::Array<double> { y, y + 8 };
        text->Ep_Trait = 6;
        text->mFont = QStringLiteral("DejaVu Sans");
        text->Min_Max();
        text->CreateST();
        add(text, 0);
    }
    rebuilt();
    const Index_Boites& boxes = w->Index_Des_Boites();
    w->DoZoomOut(0.5);
    paint();
    ASSERT_TRUE(w->RefineUnderWay());
    int slices = 0;
    int behind = 0;
    for (bool more = true; more; ++slices) {
        more = w->RefineSlice();
        const uint64_t version = boxes.Version();
        w->Index_Des_Boites();
        behind += boxes.Version() != version ? 1 : 0;
    }
    EXPECT_GT(slices, 2);
    EXPECT_EQ(behind, 0) << "slices after which the box index had boxes left to read";
    EXPECT_TRUE(paint() == rebuilt());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(", ").toStdString();
}

} // namespace
