// A drawing window made and driven with none of the palettes made: it draws, selects with the
// arrow, moves and undoes as with them, takes the default attributes and reports no error.

#include "drawing/ToolsFixture.h"

#include "app/menus/Vorkanda_MenuBar.h"
#include "support/PaletteGlobals.h"

#include <QAction>
#include <QTest>

#include <tuple>

namespace {

class NoPalettes : public ToolsFixture {
protected:
    NoPalettes()
        : ToolsFixture(Palettes::None)
    {
        w->w_Data_Prefs->unite = -1; // pixels
        w->w_Data_Prefs->echelle = 1;
        w->Tab_Layers(0)->Scale = 1;
        w->dx_origine = 0;
        w->dy_origine = 0;
        // The Window menu says that the palettes show, as after a start: only they are not made.
        for (QAction* item : { app.Menus->WindowsTools, app.Menus->WindowsEdit, app.Menus->WindowAttribut,
                 app.Menus->WindowsLayers, app.Menus->WindowsText })
            item->setChecked(true);
    }
    void run(const char* line) { w->Do_Command_Line(QString::fromLatin1(line)); }
    void key(Qt::Key k)
    {
        QTest::keyClick(w.get(), k);
        neutral();
    }
    double lineX() { return w->Liste_Objet(1)->LPointsX(0); }
};

TEST_F(NoPalettes, TheWindowDrawsSelectsMovesAndUndoes)
{
    const bool none
        = std::apply([](const auto&... palette) { return (... && !palette); }, vktest::paletteGlobals());
    ASSERT_TRUE(none);
    // With no tools palette the window's tool is the arrow, and choosing another leaves it.
    EXPECT_EQ(Module1::Outil_Courant(), Module1::Outil_Fleche);
    Module1::Selectionne_Outil(Module1::Outil_Rect);
    EXPECT_EQ(Module1::Outil_Courant(), Module1::Outil_Fleche);

    const int64_t undo = undoCount();
    run("Line 100 100 200 0");
    ASSERT_EQ(w->Dim_Liste, 1);
    const Objet_Dessin& line = last();
    EXPECT_EQ(lineX(), 100);
    EXPECT_EQ(line.LPointsX(1), 300);
    EXPECT_EQ(line.Ep_Trait, w->w_Data_Prefs->s_DLSize);
    EXPECT_EQ(line.CLine, 7);
    EXPECT_EQ(undoCount(), undo + 1);
    EXPECT_EQ(w->NbSelected, 1);

    // The arrow deselects on empty paper, picks the line, and frames it.
    click(QPoint(20, 300));
    EXPECT_EQ(w->NbSelected, 0);
    click(QPoint(200, 100));
    EXPECT_EQ(w->NbSelected, 1);
    click(QPoint(20, 300));
    drag(QPoint(50, 50), { QPoint(200, 120), QPoint(350, 150) });
    ASSERT_EQ(w->NbSelected, 1);
    EXPECT_EQ(w->Liste_Selected(1), 1);

    // Dragged by its middle, the line moves as one undo step, which the undo takes back.
    drag(QPoint(200, 100), { QPoint(210, 100), QPoint(240, 100) });
    EXPECT_EQ(lineX(), 140);
    EXPECT_EQ(undoCount(), undo + 2);
    w->_EditUndo_Action();
    EXPECT_EQ(lineX(), 100);
    w->_EditUndo_Action();
    EXPECT_EQ(w->Dim_Liste, 0);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u' ').toStdString();
}

// The keys that the palettes would take as well: the arrow nudges, Tab goes to no edit palette, a
// tool letter chooses nothing, Escape empties the selection.
TEST_F(NoPalettes, TheKeysActOnTheDrawingAlone)
{
    run("Line 100 100 200 0");
    ASSERT_EQ(w->NbSelected, 1);
    w->dMoveArrow = 5;
    key(Qt::Key_Right);
    EXPECT_EQ(lineX(), 105);
    key(Qt::Key_Tab);
    key(Qt::Key_R);
    EXPECT_EQ(Module1::Outil_Courant(), Module1::Outil_Fleche);
    EXPECT_EQ(w->NbSelected, 1);
    key(Qt::Key_Escape);
    EXPECT_EQ(w->NbSelected, 0);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u' ').toStdString();
}

} // namespace
