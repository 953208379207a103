// The fillet and chamfer tools: the corner they make, the segments lengthened, split or trimmed
// by the cut-lines mode, the corners they refuse, and the gesture on the canvas through to the
// saved and reopened file.

#include "drawing/construction/ConstructionToolsFixture.h"

#include "dialogs/construction/DialOptionToolChanfrein.h"
#include "dialogs/construction/DialOptionToolConge.h"
#include "drawing/dimensions/ReopenCheck.h"
#include "model/arcs/Objet_Arc.h"
#include "support/ManualClock.h"

namespace {

class FilletChamfer : public ConstructionTools {
protected:
    // Two segments meeting in an L at (0, 0); the picks on their far halves.
    void corner()
    {
        fileLine(0, 0, 100, 0);
        fileLine(0, 0, 0, 100);
        pick({ 50, 0 }, { 0, 50 }, 1, 2);
    }
    // An L at (100, 100); the user chooses the tool from its button (its options window opens
    // once the choice's event is over) and drags from the first segment to the second.
    void dragAcrossTheCorner(int64_t t)
    {
        fileLine(100, 100, 300, 100);
        fileLine(100, 100, 100, 300);
        vktest::ManualClock clock;
        choose(t);
        clock.advance(100);
        ASSERT_EQ(currentTool(), t);
        drag(QPoint(200, 100), { QPoint(150, 150), QPoint(100, 200) });
    }
    std::shared_ptr<Objet_Arc> arc(int64_t i) const
    {
        return std::dynamic_pointer_cast<Objet_Arc>(w->Liste_Objet(i));
    }
    // The segments (lines only) of the drawing, in list order.
    std::vector<QLineF> segments() const
    {
        std::vector<QLineF> out;
        for (int64_t i = 1; i <= w->Dim_Liste; ++i)
            if (!arc(i))
                out.push_back(segment(i));
        return out;
    }
};

// A line whose box update fails while armed: an error in the middle of a tool's work.
struct FailingLine : Objet_Line {
    bool armed = false;
    void Min_Max() override
    {
        if (armed)
            throw vk::OutOfBoundsException(QStringLiteral("box"));
        Objet_Line::Min_Max();
    }
};

} // namespace

// The chamfer of an L, by the distance from the corner and by its own length: both segments
// end at the cut points, the chamfer joins them, everything is filed and one undo state added.
TEST_F(FilletChamfer, TheChamferCutsTheCornerAtTheDistanceOrLengthAsked)
{
    struct Case {
        int64_t type;
        double cut;
    };
    for (const Case c : { Case { 1, 10 }, Case { 2, 7.0710678118654755 } }) {
        SCOPED_TRACE(c.type);
        w->Liste_Objet.ResizeTo(0);
        w->Dim_Liste = 0;
        w->Tab_Layers(0)->nombre_object = 0;
        Module1::Chanfrein_Type = c.type;
        corner();
        const int64_t undo = undoCount();
        w->DoToolChanfrein();
        ASSERT_EQ(w->Dim_Liste, 3);
        EXPECT_EQ(w->ObjetsHierarchises(), 3);
        EXPECT_TRUE(sameSegment(segment(1), QLineF(c.cut, 0, 100, 0)));
        EXPECT_TRUE(sameSegment(segment(2), QLineF(0, c.cut, 0, 100)));
        EXPECT_TRUE(sameSegment(segment(3), QLineF(c.cut, 0, 0, c.cut)));
        EXPECT_NEAR(QLineF(segment(3)).length(), c.type == 1 ? 14.1421356 : 10, 1e-7);
        EXPECT_EQ(undoCount(), undo + 1);
        EXPECT_EQ(w->NbSelected, 0);
        for (int64_t i = 1; i <= 3; ++i)
            EXPECT_FALSE(w->Liste_Objet(i)->isSelected);
    }
}

// A fillet of radius 10 on an L, in each cut-lines mode; segments that stop short of the corner
// are lengthened to the tangent points in every mode.
TEST_F(FilletChamfer, TheFilletIsTangentAndTheModeDecidesTheSegments)
{
    struct Case {
        int64_t mode;
        QPointF start1, start2; // where the segments begin near the corner
        std::vector<QLineF> after;
    };
    const QLineF s1(10, 0, 100, 0), s2(0, 10, 0, 100);
    const Case cases[] = {
        { 3, { 0, 0 }, { 0, 0 }, { s1, s2 } },
        { 1, { 0, 0 }, { 0, 0 }, { QLineF(0, 0, 100, 0), QLineF(0, 0, 0, 100) } },
        { 2, { 0, 0 }, { 0, 0 },
            { QLineF(0, 0, 10, 0), QLineF(0, 0, 0, 10), QLineF(10, 0, 100, 0), QLineF(0, 10, 0, 100) } },
        { 1, { 20, 0 }, { 0, 30 }, { s1, s2 } },
        { 3, { 20, 0 }, { 0, 30 }, { s1, s2 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " from " << c.start1.x());
        w->Liste_Objet.ResizeTo(0);
        w->Dim_Liste = 0;
        w->Tab_Layers(0)->nombre_object = 0;
        Module1::Mode_Coupe = c.mode;
        fileLine(c.start1.x(), c.start1.y(), 100, 0);
        fileLine(c.start2.x(), c.start2.y(), 0, 100);
        pick({ 50, 0 }, { 0, 50 }, 1, 2);
        const int64_t undo = undoCount();
        w->DoToolConge();
        const std::vector<QLineF> got = segments();
        ASSERT_EQ(got.size(), c.after.size());
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_TRUE(sameSegment(got[i], c.after[i])) << i;
        std::shared_ptr<Objet_Arc> fillet;
        for (int64_t i = 1; i <= w->Dim_Liste && !fillet; ++i)
            fillet = arc(i);
        ASSERT_TRUE(fillet);
        EXPECT_NEAR(fillet->LPointsX(0), 10, 1e-9);
        EXPECT_NEAR(fillet->LPointsY(0), 10, 1e-9);
        EXPECT_NEAR(fillet->LPointsX(1), 10, 1e-9);
        EXPECT_NEAR(fillet->LPointsY(2), 10, 1e-9);
        EXPECT_NEAR(fillet->LPointsY(1), 270, 1e-6);
        EXPECT_NEAR(fillet->LPointsX(2), -90, 1e-6);
        EXPECT_EQ(w->ObjetsHierarchises(), w->Dim_Liste);
        EXPECT_EQ(undoCount(), undo + 1);
    }
}

// Two crossing segments, the first clicked just below its +x arm (a click direction close to a
// full turn): that arm is the one the fillet takes, so the fillet fits the 60 degree corner the
// user clicked, not the 120 degree one beside it.
TEST_F(FilletChamfer, AClickJustBelowTheZeroDirectionTakesThatArm)
{
    Module1::Mode_Coupe = 1;
    fileLine(-100, 0, 100, 0);
    const double h = 86.60254037844386;
    fileLine(-50, -h, 50, h);
    pick({ 50, -0.5 }, { 25, h / 2 }, 1, 2);
    w->DoToolConge();
    ASSERT_EQ(w->Dim_Liste, 3);
    auto fillet = arc(3);
    ASSERT_TRUE(fillet);
    // Tangent at 10 / tan(30 degrees) from the corner along each clicked arm.
    EXPECT_NEAR(fillet->LPointsX(0), 17.320508075688775, 1e-7);
    EXPECT_NEAR(fillet->LPointsY(0), 10, 1e-7);
    EXPECT_NEAR(fillet->LPointsX(1), 10, 1e-9);
}

// Corners that give no finite fillet or chamfer, and picks that are not two segments, leave the
// drawing as it was: only the pick line goes, and no undo state is added.
TEST_F(FilletChamfer, CornersWithoutAFilletAndBadPicksChangeNothing)
{
    struct Case {
        const char* what;
        bool chamfer;
        int64_t type;
        QLineF second;
        int64_t first, last;
    };
    const Case cases[] = {
        { "overlapping collinear, radius", false, 2, QLineF(0, 0, 50, 0), 1, 2 },
        { "overlapping collinear, chamfer length", true, 2, QLineF(0, 0, 50, 0), 1, 2 },
        { "a segment of no length at the corner", false, 2, QLineF(0, 0, 0, 0), 1, 2 },
        { "a chamfer on a segment of no length", true, 1, QLineF(0, 0, 0, 0), 1, 2 },
        { "released on nothing", false, 2, QLineF(0, 0, 0, 100), 1, 0 },
        { "released on the first segment", true, 1, QLineF(0, 0, 0, 100), 1, 1 },
        { "parallel segments", false, 2, QLineF(0, 10, 100, 10), 1, 2 },
        { "released on an arc", false, 2, QLineF(0, 0, 0, 100), 1, 3 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w->Liste_Objet.ResizeTo(0);
        w->Dim_Liste = 0;
        w->Tab_Layers(0)->nombre_object = 0;
        (c.chamfer ? Module1::Chanfrein_Type : Module1::Conge_Type) = c.type;
        fileLine(0, 0, 100, 0);
        fileLine(c.second.x1(), c.second.y1(), c.second.x2(), c.second.y2());
        w->Add_Arc(300, 300, 20, 20, 0, 90, 1, 7, 7, false, false, false, false, 100, 100);
        w->Hierarchise_Objets(3);
        pick({ 80, 0 }, { 30, 0 }, c.first, c.last);
        const int64_t undo = undoCount();
        c.chamfer ? w->DoToolChanfrein() : w->DoToolConge();
        ASSERT_EQ(w->Dim_Liste, 3);
        EXPECT_TRUE(sameSegment(segment(1), QLineF(0, 0, 100, 0), 0));
        EXPECT_TRUE(sameSegment(segment(2), c.second, 0));
        EXPECT_EQ(undoCount(), undo);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u' ').toStdString();
}

// An error in the middle of the work is logged; the fillet already made is filed into its layer
// all the same, never left outside every layer.
TEST_F(FilletChamfer, AnErrorLeavesTheNewObjectsFiled)
{
    fileLine(0, 0, 0, 100);
    auto failing = std::make_shared<FailingLine>();
    failing->LPointsX(0) = 0;
    failing->LPointsY(0) = 0;
    failing->LPointsX(1) = 100;
    failing->LPointsY(1) = 0;
    failing->Min_Max();
    w->Liste_Objet.Append(failing);
    w->Dim_Liste += 1;
    w->Hierarchise_Objets(2);
    failing->armed = true;
    pick({ 50, 0 }, { 0, 50 }, 2, 1);
    w->DoToolConge();
    failing->armed = false;
    EXPECT_EQ(errors, QStringList { QStringLiteral("WDessin:DoToolConge") });
    ASSERT_EQ(w->Dim_Liste, 3);
    EXPECT_TRUE(arc(3));
    EXPECT_EQ(w->ObjetsHierarchises(), 3);
}

// The user chooses the fillet tool, answers its options window (radius 10, trim), drags from one
// segment to the other on the canvas; the rounded corner is saved and reopened as drawn.
TEST_F(FilletChamfer, AFilletDrawnOnTheCanvasIsSavedAndReopened)
{
    Module1::Conge_Type = 0;
    Module1::Valeur_Conge = 50;
    Module1::Mode_Coupe = 1;
    // Typed in pixels at scale 1: drawing units.
    w->w_Data_Prefs->unite = -1;
    w->w_Data_Prefs->echelle = 1;
    ui->answerWindow(QStringLiteral("DialOptionToolConge"))
        .check(QStringLiteral("RadioButton3"))
        .check(QStringLiteral("RadioButton5"))
        .fill(QStringLiteral("EditField2"), QStringLiteral("10"))
        .press(QStringLiteral("PushButton1"));
    dragAcrossTheCorner(34);
    EXPECT_EQ(ui->requests().size(), 1);
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_EQ(Module1::Mode_Coupe, 3);
    EXPECT_EQ(Module1::Conge_Type, 2);
    EXPECT_EQ(Module1::Valeur_Conge, 10);
    EXPECT_FALSE(DialOptionToolConge::Existe());
    ASSERT_EQ(w->Dim_Liste, 3) << errors.join(u' ').toStdString();
    EXPECT_TRUE(sameSegment(segment(1), QLineF(110, 100, 300, 100)));
    EXPECT_TRUE(sameSegment(segment(2), QLineF(100, 110, 100, 300)));
    ASSERT_TRUE(arc(3));
    EXPECT_EQ(currentTool(), 34);

    vk::Ref<WDessin> back = saveAndReopen(QStringLiteral("fillet.vrkd"));
    ASSERT_TRUE(back) << errors.join(u' ').toStdString();
    ASSERT_EQ(back->Dim_Liste, 3);
    auto reopened = std::dynamic_pointer_cast<Objet_Arc>(back->Liste_Objet(3));
    ASSERT_TRUE(reopened);
    EXPECT_NEAR(reopened->LPointsX(0), 110, 1e-9);
    EXPECT_NEAR(reopened->LPointsY(0), 110, 1e-9);
    EXPECT_NEAR(reopened->LPointsX(1), 10, 1e-9);
    EXPECT_NEAR(back->Liste_Objet(1)->LPointsX(0), 110, 1e-9);
}

// The chamfer tool from its button, its options window answered with a chamfer 10 long: the
// drag from one segment to the other cuts the corner, and the file keeps what was drawn.
TEST_F(FilletChamfer, AChamferDrawnOnTheCanvasIsSavedAndReopened)
{
    Module1::Chanfrein_Type = 0;
    w->w_Data_Prefs->unite = -1;
    w->w_Data_Prefs->echelle = 1;
    ui->answerWindow(QStringLiteral("DialOptionToolChanfrein"))
        .check(QStringLiteral("RadioButton5"))
        .fill(QStringLiteral("EditField2"), QStringLiteral("5+5"))
        .press(QStringLiteral("PushButton1"));
    const int64_t undo = undoCount();
    dragAcrossTheCorner(33);
    EXPECT_EQ(ui->requests().size(), 1);
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_EQ(Module1::Chanfrein_Type, 2);
    EXPECT_EQ(Module1::Valeur_Chanfrein, 10);
    ASSERT_EQ(w->Dim_Liste, 3) << errors.join(u' ').toStdString();
    const double cut = 100 + 10 / std::sqrt(2.0);
    EXPECT_TRUE(sameSegment(segment(1), QLineF(cut, 100, 300, 100)));
    EXPECT_TRUE(sameSegment(segment(2), QLineF(100, cut, 100, 300)));
    EXPECT_TRUE(sameSegment(segment(3), QLineF(cut, 100, 100, cut)));
    EXPECT_EQ(w->ObjetsHierarchises(), 3);
    EXPECT_EQ(undoCount(), undo + 1);
    EXPECT_EQ(currentTool(), 33);
    vktest::ExpectSameAfterReopen(*w, *ui);
}
