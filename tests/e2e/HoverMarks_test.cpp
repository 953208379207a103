// The marks of the object under the pointer in the running program: the outline of the object
// the pointer is over and the tag of its snap point go when the pointer leaves the canvas, and
// when another window comes to the front; a drawing brought back to the front after File > Close
// of the other shows none.

#include "e2e/RoadUser.h"
#include "e2e/RunningProgram.h"

#include "palettes/tools/Tools_Palette.h"

#include <QEvent>

namespace {

class HoverMarks : public vktest::RunningProgram {
protected:
    // Whether the drawing shows a hovered object (its outline) or a snap point's tag.
    static bool marked(const WDessin& w) { return w.Last_Attirant > 0 || w.type_Attirance > 0; }

    // A rectangle, not selected, with the pointer on the middle of its top side.
    void rectangleUnderThePointer()
    {
        user.chooseTool(Tools_Palette::Outil_Rect);
        user.drag(QPoint(120, 100), QPoint(320, 220));
        user.chooseTool(Tools_Palette::Outil_Fleche);
        user.click(QPoint(500, 400));
        ASSERT_EQ(user.drawing().NbSelected, 0);
        user.hover(QPoint(220, 100));
        ASSERT_TRUE(marked(user.drawing()));
        ASSERT_GT(user.drawing().type_Attirance, 0);
    }

    road::User user;
};

TEST_F(HoverMarks, GoWhenThePointerLeavesOrAnotherWindowComesToTheFront)
{
    rectangleUnderThePointer();
    WDessin& first = user.drawing();
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(first.Canvas1, &leave);
    road::User::settle();
    EXPECT_FALSE(marked(first));

    // Marked again, then a second drawing opens over it and is closed.
    user.hover(QPoint(220, 101));
    user.hover(QPoint(220, 100));
    ASSERT_TRUE(marked(first));
    ASSERT_TRUE(choose("CNewPlan"));
    ASSERT_NE(&user.drawing(), &first);
    EXPECT_FALSE(marked(first));
    ASSERT_TRUE(choose("FileClose"));
    ASSERT_EQ(&user.drawing(), &first);
    EXPECT_FALSE(marked(first));
}

} // namespace
