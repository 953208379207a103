// The fixtures leave the application as they found it. Each case runs, in one test, a fixture
// whose step leaks when nothing puts the application back, then a fixture whose step that leak
// would break: the order holds whatever order the program's other tests run in.

#include "drawing/SceneTestSupport.h"
#include "drawing/ToolsFixture.h"
#include "drawing/WindowEvents_TestSupport.h"

#include "platform/ui/KeyboardState.h"

#include <QSizeF>

#include <gtest/gtest-spi.h>

namespace {

// A scene whose window, the only one listed, closes with the fixture: closing the last drawing
// asks the application to quit. Brought to the front, the window becomes the active one unless
// a quit is under way.
struct SceneDrawing : scenetest::SceneTest {
    void TestBody() override { }
    static bool onlyListed() { return Module1::Nb_Fenetres_Dessin == 1; }
    void bringToFront() { Module1::Dessin_Courant = w; }
    bool activates()
    {
        QEvent activation(QEvent::WindowActivate);
        QCoreApplication::sendEvent(w.get(), &activation);
        return WDessinEventsProbe::IsActive(*w);
    }
};

// A rectangle drawn with the mouse, from (10, 20) to (60, 80) unless Shift makes it a square.
struct RectangleDrawing : ToolsFixture {
    void TestBody() override { }
    void holdShift() { QTest::keyPress(canvas, Qt::Key_Shift, Qt::ShiftModifier); }
    QSizeF rectangle()
    {
        tool(3);
        drag(QPoint(10, 20), { QPoint(30, 40), QPoint(60, 80) });
        const Objet_Dessin& drawn = last();
        return { drawn.Max_x - drawn.Min_x, drawn.Max_y - drawn.Min_y };
    }
};

} // namespace

TEST(FixturesLeaveTheApplicationAsFound, AQuitStartedByTheLastWindowEndsWithItsTest)
{
    {
        SceneDrawing closing;
        ASSERT_TRUE(closing.onlyListed());
    }
    EXPECT_FALSE(Module1::Fl_Quitting);
    SceneDrawing next;
    EXPECT_TRUE(next.activates()) << "a quit under way ignores the activation";
}

TEST(FixturesLeaveTheApplicationAsFound, AShiftHeldByATestIsUpInTheNext)
{
    {
        RectangleDrawing holding;
        holding.holdShift();
        ASSERT_TRUE(vk::KeyboardState::AsyncShiftKey());
        EXPECT_EQ(holding.rectangle(), QSizeF(50, 50)) << "Shift makes the rectangle a square";
    }
    EXPECT_FALSE(vk::KeyboardState::AsyncShiftKey());
    RectangleDrawing next;
    EXPECT_EQ(next.rectangle(), QSizeF(50, 60));
}

// A setting that a test leaves changed fails that test, which names it, and comes back for the
// next one; what the program itself changed as the test drove it (the front drawing) comes back
// without a word.
TEST(FixturesLeaveTheApplicationAsFound, ASettingLeftChangedFailsItsTestAndIsPutBack)
{
    const double units = Module1::Points_Par_Metre;
    const vk::Ref<WDessin> front = Module1::Dessin_Courant;
    EXPECT_NONFATAL_FAILURE(
        {
            SceneDrawing leaking;
            Module1::Points_Par_Metre = units + 1;
            leaking.bringToFront();
        },
        "Module1::Points_Par_Metre: ");
    EXPECT_EQ(Module1::Points_Par_Metre, units);
    EXPECT_EQ(Module1::Dessin_Courant, front);
}
