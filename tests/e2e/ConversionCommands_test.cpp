// Convert to lines, to polygon and to spline, Divide and Breakdown chosen in the running program's
// menus as a user does, the number-entry window answered as a user answers it, then a divided
// drawing saved and opened again.

#include "e2e/RunningProgram.h"

#include "model/boxes/Objet_Rect.h"
#include "model/composed/Objet_ComposedLine.h"
#include "model/object/Objet_Dessin.h"
#include "model/object/Objet_Dessin_Clone.h"

#include <QPointF>
#include <QTemporaryDir>

#include <vector>

namespace {

// Drives the conversion, divide and breakdown menu commands of the running program and checks the
// drawing they leave. Each test puts an object in the front drawing through its Add_ calls,
// selects it, queues an answer where the command asks for a number, then chooses the menu item.
// The results are read from the drawing's object list as type numbers and point lists, so order in
// the list counts as well as content. The helpers look up the current drawing at each call, which
// lets them go on working after a save and reopen has changed it.
class ConversionCommands : public vktest::RunningProgram {
protected:
    WDessin& front() { return *Module1::Dessin_Courant; }
    void selectAll()
    {
        front().Deselect_All(true);
        // The object list counts from 1 to Dim_Liste inclusive, while the point lists read in
        // points() count from 0.
        for (int64_t i = 1; i <= front().Dim_Liste; ++i)
            front().Selectionne_Objet(i, true);
        settle();
    }
    // Call this before choose(): the answer has to be waiting when the command opens its window.
    void answer(const char* number)
    {
        ui->answerWindow(QStringLiteral("DialogEnterNumber"))
            .fill(QStringLiteral("EditField1"), QString::fromLatin1(number))
            .press(QStringLiteral("PushButton1"));
    }
    std::vector<int64_t> kinds()
    {
        std::vector<int64_t> result;
        for (int64_t i = 1; i <= front().Dim_Liste; ++i)
            result.push_back(front().Liste_Objet(i)->Return_type());
        return result;
    }
    std::vector<QPointF> points(int64_t i)
    {
        std::vector<QPointF> result;
        const Objet_Dessin& o = *front().Liste_Objet(i);
        // LastIndex() is itself a valid index, hence <=; a line with points 0 and 1 gives two
        // entries.
        for (int64_t k = 0; k <= o.LPointsX.LastIndex(); ++k)
            result.emplace_back(o.LPointsX(k), o.LPointsY(k));
        return result;
    }
};

TEST_F(ConversionCommands, ARectangleBecomesLinesThenOnePolygonThenASpline)
{
    front().Add_Rect(0, 0, 40, 20, 1, 7, 0, false, 100, 100);
    front().Ordonne_Liste();
    front().Empile_Undo();
    selectAll();
    ASSERT_TRUE(choose("ActionConverttolines"));
    EXPECT_EQ(kinds(), (std::vector<int64_t> { 1, 1, 1, 1 }));
    ASSERT_TRUE(choose("ActionConverttopolygon"));
    ASSERT_EQ(kinds(), std::vector<int64_t> { 7 });
    // Four corners and the first one repeated make five points.
    EXPECT_EQ(points(1).size(), 5u);
    EXPECT_EQ(points(1).front(), points(1).back()) << "the loop closes";
    ASSERT_TRUE(choose("ActionConverttoSpline"));
    EXPECT_EQ(kinds(), std::vector<int64_t> { 9 });
    EXPECT_EQ(front().NbSelected, 1);

    // One segment asks for its number of segments.
    front().Add_Line(0, 50, 30, 50, 1, 7, false, false, false, 100);
    front().Ordonne_Liste();
    front().Deselect_All(true);
    // The spline still holds place 1, so the new line is object 2 and the only one selected.
    front().Selectionne_Objet(2, true);
    answer("3");
    ASSERT_TRUE(choose("ActionConverttopolygon"));
    // Three segments over a length of 30 put a point every 10, both ends kept.
    EXPECT_EQ(points(2), (std::vector<QPointF> { { 0, 50 }, { 10, 50 }, { 20, 50 }, { 30, 50 } }));
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_EQ(dismissed, 0);
}

TEST_F(ConversionCommands, TheBreakdownItemPutsTheComposedLinesPiecesInItsPlace)
{
    front().Add_ComposedLine(0, 0, 0, 100, 0, 7, QString(), 0, QString(), false, 100, 100);
    front().Ordonne_Liste();
    auto line = std::dynamic_pointer_cast<Objet_ComposedLine>(front().Liste_Objet(1));
    ASSERT_TRUE(line);
    // Never drawn: the breakdown lays the line out itself.
    ASSERT_EQ(line->drawnObjects.Count(), 0);
    // The pieces are worked out on a copy, so that the line in the drawing still has none when the
    // command runs.
    auto twin = std::dynamic_pointer_cast<Objet_ComposedLine>(Module1::Copie_Objet(line).shared());
    twin->Calcule_Pieces();
    std::vector<int64_t> pieces;
    for (const vk::Ref<Objet_Dessin>& piece : twin->drawnObjects)
        pieces.push_back(piece->Return_type());
    ASSERT_FALSE(pieces.empty());
    selectAll();
    ASSERT_TRUE(choose("ActionDecomposeCL"));
    EXPECT_EQ(kinds(), pieces);
    EXPECT_EQ(front().NbSelected, static_cast<int64_t>(pieces.size()));
}

TEST_F(ConversionCommands, ADividedLineIsSavedAndReadBack)
{
    front().Add_Line(0, 0, 10, 0, 2, 7, false, false, false, 100);
    front().Ordonne_Liste();
    front().Empile_Undo();
    selectAll();
    answer("4");
    ASSERT_TRUE(choose("ActionDivise"));
    ASSERT_EQ(kinds(), (std::vector<int64_t> { 1, 1, 1, 1 }));

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("divided.vrkd"));
    saveCloseAndReopen(file);
    // A fatal failure inside a called function ends that function only, so the test has to stop
    // itself here.
    if (HasFatalFailure())
        return;
    ASSERT_EQ(kinds(), (std::vector<int64_t> { 1, 1, 1, 1 }));
    // A length of 10 in four parts gives 2.5 each, every part starting where the one before ends.
    const std::vector<std::vector<QPointF>> expected { { { 0, 0 }, { 2.5, 0 } }, { { 2.5, 0 }, { 5, 0 } },
        { { 5, 0 }, { 7.5, 0 } }, { { 7.5, 0 }, { 10, 0 } } };
    for (int64_t i = 1; i <= 4; ++i) {
        // QPointF compares with a small tolerance, so rounding in the file does not fail this.
        EXPECT_EQ(points(i), expected[i - 1]) << i;
        EXPECT_EQ(front().Liste_Objet(i)->Ep_Trait, 2);
    }
    EXPECT_EQ(ui->unansweredCount(), 0);
}

} // namespace
