// Align, distribute and the stacking order chosen in the running program's menus and with their
// keys, as a user does, then the drawing saved and opened again.

#include "e2e/RunningProgram.h"

#include "model/object/Objet_Dessin.h"
#include "platform/graphics/Canvas.h"

#include <QMainWindow>

#include <QTemporaryDir>

namespace {

class ArrangementCommands : public vktest::RunningProgram {
protected:
    WDessin& front() { return *Module1::Dessin_Courant; }
    // Three strips of a width that tells them apart, at these left edges, all selected.
    void strips(std::initializer_list<double> lefts)
    {
        double width = 1;
        for (double left : lefts)
            front().Add_Line(left, 0, left + 10, 5, width++, 7, false, false, false, 100);
        front().Ordonne_Liste();
        front().Empile_Undo();
        for (int64_t i = 1; i <= front().Dim_Liste; ++i)
            front().Selectionne_Objet(i, true);
        settle();
    }
    std::vector<double> lefts()
    {
        std::vector<double> result;
        for (int64_t i = 1; i <= front().Dim_Liste; ++i)
            result.push_back(front().Liste_Objet(i)->Min_x);
        return result;
    }
    std::vector<double> widths()
    {
        std::vector<double> result;
        for (int64_t i = 1; i <= front().Dim_Liste; ++i)
            result.push_back(front().Liste_Objet(i)->Ep_Trait);
        return result;
    }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers)
    {
        QApplication::setActiveWindow(App().MDI_Frame);
        QTest::keyClick(front().Canvas1, k, modifiers);
        settle();
    }
};

TEST_F(ArrangementCommands, MenuItemsAndKeysArrangeTheSelection)
{
    strips({ 0, 30, 100 });
    ASSERT_TRUE(choose("DistributeLeft"));
    EXPECT_EQ(lefts(), (std::vector<double> { 0, 50, 100 }));
    ASSERT_TRUE(choose("AlignRight"));
    EXPECT_EQ(lefts(), (std::vector<double> { 100, 100, 100 }));

    // Shift with the left arrow aligns the left edges; with one object selected it does nothing.
    front().Liste_Objet(2)->Deplace(-40, 0);
    key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(lefts(), (std::vector<double> { 60, 60, 60 }));
    front().Deselect_All(true);
    front().Selectionne_Objet(1, true);
    front().Liste_Objet(1)->Deplace(5, 0);
    const int64_t states = front().Array_UndoData.Count();
    key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(front().Array_UndoData.Count(), states);
    EXPECT_EQ(lefts(), (std::vector<double> { 65, 60, 60 }));
}

TEST_F(ArrangementCommands, TheOrderChosenInTheMenuIsSavedAndReadBack)
{
    strips({ 0, 30, 100 });
    front().Deselect_All(true);
    front().Selectionne_Objet(1, true);
    ASSERT_TRUE(choose("ActionSendToFront"));
    EXPECT_EQ(widths(), (std::vector<double> { 2, 3, 1 }));
    EXPECT_EQ(front().NbSelected, 0);

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("order.vrkd"));
    ASSERT_TRUE(saveCloseAndReopen(file));
    ASSERT_EQ(front().Dim_Liste, 3);
    EXPECT_EQ(widths(), (std::vector<double> { 2, 3, 1 }));
    EXPECT_EQ(ui->unansweredCount(), 0);
}

} // namespace
