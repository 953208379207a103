// The fixtures leave the application as they found it. Each case runs, in one test, a fixture
// whose step leaks when nothing puts the application back, then a fixture whose step that leak
// would break, or looks at what the leak would leave to the next test: the order holds whatever
// order the program's other tests run in.

#include "drawing/SceneTestSupport.h"
#include "drawing/ToolsFixture.h"
#include "drawing/WindowEvents_TestSupport.h"

#include "common/settings/Data_Prefs.h"
#include "model/settings/Data_Cote.h"
#include "platform/ui/KeyboardState.h"
#include "support/TestDrawing.h"

#include <QApplication>
#include <QSizeF>

#include <gtest/gtest-spi.h>

namespace {

// A scene whose window, the only one listed, closes with the fixture: closing the last drawing
// asks the application to quit. Shown and told of its activation, the window becomes the active
// one unless a quit is under way.
struct SceneDrawing : scenetest::SceneTest {
    void TestBody() override { }
    static bool onlyListed() { return Module1::Nb_Fenetres_Dessin == 1; }
    void bringToFront() { Module1::Dessin_Courant = w; }
    bool activates()
    {
        w->show();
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

// The default preferences and dimension style, which new drawings copy: what a test writes into
// them, or a record it puts in their place, is gone for the next test, which finds the records it
// found, holding what they held.
TEST(FixturesLeaveTheApplicationAsFound, TheDefaultPreferencesAndDimensionStyleComeBackAsFound)
{
    vktest::Kept records { Module1::Gbl_Data_Prefs, Module1::Gbl_Data_Cote };
    const auto prefs = vk::Ref<Data_Prefs>::make();
    const auto style = vk::Ref<Data_Cote>::make();
    Module1::Gbl_Data_Prefs = prefs;
    Module1::Gbl_Data_Cote = style;
    const double unit = prefs->unite;
    const bool pageDrawn = prefs->fl_DessinePage;
    const int64_t textSize = style->Cote_TextSize;
    const QString font = style->Cote_TextFont;
    const auto change = [](Data_Prefs& p, Data_Cote& c) {
        p.unite = 1000;
        p.fl_DessinePage = !p.fl_DessinePage;
        c.Cote_TextSize = 24;
        c.Cote_TextFont = QStringLiteral("Leaked Sans");
    };
    const struct {
        const char* how;
        std::function<void()> leak;
    } cases[] = {
        { "written into", [&] { change(*prefs, *style); } },
        { "put in their place",
            [&] {
                Module1::Gbl_Data_Prefs = vk::Ref<Data_Prefs>::make();
                Module1::Gbl_Data_Cote = vk::Ref<Data_Cote>::make();
                change(*Module1::Gbl_Data_Prefs, *Module1::Gbl_Data_Cote);
            } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        {
            vktest::ApplicationAsFound test;
            c.leak();
        }
        EXPECT_EQ(Module1::Gbl_Data_Prefs.get(), prefs.get());
        EXPECT_EQ(Module1::Gbl_Data_Cote.get(), style.get());
        EXPECT_EQ(Module1::Gbl_Data_Prefs->unite, unit);
        EXPECT_EQ(Module1::Gbl_Data_Prefs->fl_DessinePage, pageDrawn);
        EXPECT_EQ(Module1::Gbl_Data_Cote->Cote_TextSize, textSize);
        EXPECT_EQ(Module1::Gbl_Data_Cote->Cote_TextFont.toStdString(), font.toStdString());
    }
}

// A drawing window that a test leaves open, shown and in front, is hidden when the test ends:
// the next test starts with it neither on the screen nor the active window.
TEST(FixturesLeaveTheApplicationAsFound, AWindowATestLeftOpenIsHiddenFromTheNext)
{
    vktest::DrawingGlobals globals;
    vk::Ref<WDessin> left;
    {
        vktest::ApplicationAsFound test;
        left = vktest::newDrawing();
        left->show();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), left->window());
    }
    EXPECT_FALSE(left->window()->isVisible());
    EXPECT_NE(QApplication::activeWindow(), left->window());
    left->Fl_Fichiermodifie = false;
    left->close();
}
