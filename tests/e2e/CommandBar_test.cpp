// The drawing window's command bar on the real program: it takes its own strip between the
// canvas and the bottom row while it shows, and gives it back to the canvas when it hides; no bar
// ever lies over the drawing.

#include "e2e/RunningProgram.h"

#include "app/menus/Vorkanda_MenuBar.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Picture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

class CommandBar : public vktest::RunningProgram {
protected:
    // The bar's controls, as the user sees them.
    static QList<QWidget*> bar(const WDessin& w)
    {
        QList<QWidget*> controls { w.Command_Label, w.PopupMenu1 };
        for (int64_t i = 0; i <= 8; ++i)
            controls << w.Command_Input(i) << w.data_Labels(i);
        return controls;
    }
    // A click on the drawing's window brings it to the front.
    static void toFront(WDessin& w)
    {
        App().MDI_Area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w.parentWidget()));
        settle();
    }
};

TEST_F(CommandBar, TheCanvasShrinksWhileTheBarShowsAndGrowsBackWhenItHides)
{
    WDessin& first = *Module1::Dessin_Courant;
    // Hidden at a first start: the canvas reaches down to the bottom row.
    for (const QWidget* control : bar(first))
        EXPECT_FALSE(control->isVisible()) << control->objectName().toStdString();
    const QRect full = first.Canvas1->geometry();
    EXPECT_EQ(full.bottom() + 1, first.Canvas2->y());

    // With the command line on, a drawing that comes to the front shows its bar below its canvas.
    ASSERT_TRUE(choose("CNewPlan"));
    ASSERT_NE(Module1::Dessin_Courant.get(), &first);
    ASSERT_TRUE(choose("WindowsCommandLine"));
    toFront(first);
    ASSERT_EQ(Module1::Dessin_Courant.get(), &first);
    const QRect shrunk = first.Canvas1->geometry();
    EXPECT_LT(shrunk.height(), full.height());
    EXPECT_EQ(first.WPict->Height(), shrunk.height() * first.hiDPI_scale) << "the picture follows";
    for (const QWidget* control : bar(first)) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_TRUE(control->isVisible());
        EXPECT_FALSE(control->geometry().intersects(shrunk));
    }

    // Off again: the bar goes the next time the drawing comes to the front, and the canvas takes
    // its strip back, down to the bottom row (the window itself is shorter by the room it gave the
    // command-line window below it).
    ASSERT_TRUE(choose("WindowsCommandLine"));
    toFront(*drawings().last());
    toFront(first);
    EXPECT_FALSE(first.Command_Label->isVisible());
    EXPECT_EQ(first.Canvas1->geometry().bottom() + 1, first.Canvas2->y());
    EXPECT_EQ(first.Canvas1->geometry().topLeft(), full.topLeft());
    EXPECT_EQ(first.Canvas1->width(), full.width());
}

} // namespace
