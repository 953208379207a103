// The cut-line tool and the cut-and-extend tool as a user reaches them: the tools palette's
// button, then clicks and drags on the canvas.

#include "drawing/construction/ConstructionToolsFixture.h"

#include "drawing/dimensions/ReopenCheck.h"
#include "model/boxes/Objet_Rect.h"
#include "model/layers/Layer.h"
#include "model/styles/TArrow.h"

namespace {

class CutLineTool : public ConstructionTools {
protected:
    Objet_Line& line(int64_t i) const { return dynamic_cast<Objet_Line&>(*w->Liste_Objet(i)); }
    static bool hasHead(const vk::Ref<TArrow>& head) { return head && head->Type != 0; }
};

} // namespace

// A line with a head at each end, crossed by two vertical lines: a click between them takes out
// the middle stretch; the two pieces left keep both heads, the crossing lines stay as they were,
// and one undo state is added. The tool stays current.
TEST_F(CutLineTool, AClickBetweenTwoCrossingsTakesOutTheMiddle)
{
    fileLine(100, 100, 200, 100);
    auto head = vk::Ref<TArrow>::make();
    head->Type = 1;
    line(1).AArrow(head, true, true);
    ASSERT_TRUE(hasHead(line(1).FlecheD) && hasHead(line(1).FlecheF));
    fileLine(140, 50, 140, 150);
    fileLine(170, 50, 170, 150);
    choose(8);
    ASSERT_EQ(currentTool(), 8);
    const int64_t undo = undoCount();
    click(QPoint(155, 100));
    ASSERT_EQ(w->Dim_Liste, 4) << errors.join(u' ').toStdString();
    EXPECT_TRUE(sameSegment(segment(1), QLineF(140, 50, 140, 150), 0));
    EXPECT_TRUE(sameSegment(segment(2), QLineF(170, 50, 170, 150), 0));
    EXPECT_TRUE(sameSegment(segment(3), QLineF(100, 100, 140, 100)));
    EXPECT_TRUE(sameSegment(segment(4), QLineF(170, 100, 200, 100)));
    for (const int64_t i : { 3, 4 }) {
        EXPECT_TRUE(hasHead(line(i).FlecheD)) << i;
        EXPECT_TRUE(hasHead(line(i).FlecheF)) << i;
    }
    EXPECT_EQ(w->ObjetsHierarchises(), 4);
    EXPECT_EQ(undoCount(), undo + 1);
    EXPECT_EQ(w->NbSelected, 0);
    EXPECT_EQ(currentTool(), 8);
    // The pieces and their heads are what the file keeps.
    vktest::ExpectSameAfterReopen(*w, *ui);
}

// What a click leaves of the line (100, 100)-(200, 100), by what crosses it: nothing, one
// crossing on either side of the click, a crossing on a hidden layer (which does not cut), a
// locked crossing line (which does), a rectangle's sides.
TEST_F(CutLineTool, TheLineIsShortenedOrRemovedByItsCrossings)
{
    struct Case {
        const char* what;
        int64_t clickX;
        std::vector<QLineF> crossing;
        bool hidden, locked;
        std::vector<QLineF> left; // the pieces of the clicked line that stay
    };
    const QLineF at140(140, 50, 140, 150);
    const Case cases[] = {
        { "nothing crosses", 150, {}, false, false, {} },
        { "click after the crossing", 170, { at140 }, false, false, { QLineF(100, 100, 140, 100) } },
        { "click before the crossing", 120, { at140 }, false, false, { QLineF(140, 100, 200, 100) } },
        { "the crossing is hidden", 170, { at140 }, true, false, {} },
        { "the crossing is locked", 170, { at140 }, false, true, { QLineF(100, 100, 140, 100) } },
        { "two crossings on one side", 180, { at140, QLineF(160, 50, 160, 150) }, false, false,
            { QLineF(100, 100, 160, 100) } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w->Liste_Objet.ResizeTo(0);
        w->Dim_Liste = 0;
        w->Tab_Layers.RemoveAll();
        auto base = std::make_shared<Layer>();
        base->Init(1.0, QStringLiteral("A"));
        base->Fl_Visible = true;
        base->Fl_Actif = true;
        base->first_object = 1;
        w->Tab_Layers.Append(base);
        auto other = std::make_shared<Layer>();
        other->Init(1.0, QStringLiteral("B"));
        other->Fl_Visible = !c.hidden;
        other->first_object = 1;
        w->Tab_Layers.Append(other);
        const int64_t cut = fileLine(100, 100, 200, 100);
        for (const QLineF& l : c.crossing) {
            w->Add_Line(l.x1(), l.y1(), l.x2(), l.y2(), 1, 7, QString(), false, false, false, 100);
            w->Liste_Objet(w->Dim_Liste)->Num_Layer = 1;
            w->Liste_Objet(w->Dim_Liste)->isLocked = c.locked;
            w->Hierarchise_Objets(w->Dim_Liste);
        }
        tool(8);
        w->Last_Attirant = 0;
        const int64_t undo = undoCount();
        click(QPoint(static_cast<int>(c.clickX), 100));
        ASSERT_EQ(w->Dim_Liste, static_cast<int64_t>(c.crossing.size() + c.left.size()))
            << errors.join(u' ').toStdString();
        for (size_t k = 0; k < c.left.size(); ++k)
            EXPECT_TRUE(sameSegment(segment(cut + static_cast<int64_t>(k)), c.left[k])) << k;
        EXPECT_EQ(undoCount(), undo + 1);
        EXPECT_EQ(currentTool(), 8);
    }
}

// A click on something that is not a line says so and changes nothing; the tool stays. A click
// beside every object brings the arrow back.
TEST_F(CutLineTool, OnlyALineIsCut)
{
    auto rect = std::make_shared<Objet_Rect>();
    rect->LPointsX(0) = 100;
    rect->LPointsY(0) = 100;
    rect->LPointsX(1) = 200;
    rect->LPointsY(1) = 200;
    rect->Min_Max();
    w->Liste_Objet.Append(rect);
    w->Dim_Liste = 1;
    w->Hierarchise_Objets(1);
    fileLine(150, 50, 150, 250);
    choose(8);
    const int64_t undo = undoCount();
    click(QPoint(100, 120));
    ASSERT_FALSE(ui->requests().isEmpty());
    EXPECT_EQ(ui->requests().last().message.Message, QStringLiteral("Only with a line."));
    EXPECT_EQ(w->Dim_Liste, 2);
    EXPECT_EQ(undoCount(), undo);
    EXPECT_EQ(currentTool(), 8);
    EXPECT_EQ(w->NbSelected, 0);

    click(QPoint(400, 400));
    EXPECT_EQ(w->Dim_Liste, 2);
    EXPECT_EQ(undoCount(), undo);
    EXPECT_EQ(currentTool(), 0);
}

// The cut-and-extend tool, dragged from a line to a line it stops short of: the first reaches
// the second, which keeps the part on the side where the drag ended (the mode "Extend, Cut and
// Delete", second line also). A drag that ends on nothing only takes the pick line away.
TEST_F(CutLineTool, TheCutAndExtendToolJoinsTheTwoLinesPicked)
{
    fileLine(100, 100, 200, 100);
    fileLine(300, 50, 300, 150);
    choose(12);
    ASSERT_EQ(currentTool(), 12);
    const int64_t undo = undoCount();
    drag(QPoint(150, 100), { QPoint(200, 120), QPoint(300, 120) });
    ASSERT_EQ(w->Dim_Liste, 2) << errors.join(u' ').toStdString();
    EXPECT_TRUE(sameSegment(segment(1), QLineF(100, 100, 300, 100)));
    EXPECT_TRUE(sameSegment(segment(2), QLineF(300, 100, 300, 150)));
    EXPECT_EQ(undoCount(), undo + 1);
    EXPECT_EQ(w->NbSelected, 0);
    EXPECT_EQ(currentTool(), 12);

    drag(QPoint(150, 100), { QPoint(200, 300), QPoint(250, 350) });
    EXPECT_EQ(w->Dim_Liste, 2);
    EXPECT_TRUE(sameSegment(segment(1), QLineF(100, 100, 300, 100)));
    EXPECT_EQ(undoCount(), undo + 1);
}

// With the tools used once, the arrow comes back after a cut, a fillet or a cut and extend.
TEST_F(CutLineTool, ToolsUsedOnceGiveWayToTheArrow)
{
    Module1::Fl_BackToArrow = true;
    fileLine(100, 100, 300, 100);
    fileLine(100, 100, 100, 300);
    fileLine(400, 100, 500, 100);
    choose(8);
    click(QPoint(450, 100));
    EXPECT_EQ(w->Dim_Liste, 2) << "the line that crosses nothing goes";
    EXPECT_EQ(currentTool(), 0);
    for (const int64_t t : { 34, 12 }) {
        choose(t);
        ASSERT_EQ(currentTool(), t);
        drag(QPoint(200, 100), { QPoint(150, 150), QPoint(100, 200) });
        EXPECT_EQ(currentTool(), 0) << t;
    }
    EXPECT_EQ(w->Dim_Liste, 3) << "the fillet";
}
