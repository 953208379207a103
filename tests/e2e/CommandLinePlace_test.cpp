// Where the command-line window opens on screens of two sizes, each in a process of its own whose
// screen has that size: from the Window menu after a first start, and at the next start, where it
// was left open, it stands inside the screen off the drawing window and off every palette. And
// what comes about it: a place kept from a larger screen, a drawing opened after it, a maximized
// drawing, screens too short to leave the drawings 200 pixels, and a window manager's frame.

#include "e2e/RunningProgram.h"

#include "TestInChild.h"
#include "app/application/Vorkanda_PaletteMaking.h"
#include "common/AppServices.h"
#include "common/Module1_Windows.h"
#include "scripting/Command_Line.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

using Program = vktest::ProgramOfATest;

std::string text(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x"
        + std::to_string(r.height());
}

// The window is on screen off the front drawing's window and the palettes; the drawing keeps
// room to draw in.
void standsBesideTheDrawing()
{
    ASSERT_TRUE(::Command_Line::Existe());
    const QWidget& form = ::Command_Line::Instance();
    ASSERT_TRUE(form.isVisible());
    const QRect place = Module1::Cadre_Fenetre(form);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(place)) << text(place);
    const QWidget& window = *Module1::Dessin_Courant->parentWidget();
    const QRect drawing(window.mapToGlobal(QPoint(0, 0)), window.size());
    EXPECT_FALSE(place.intersects(drawing)) << text(place) << " over the drawing " << text(drawing);
    EXPECT_GE(drawing.height(), screen.height() / 2) << text(drawing);
    for (const QWidget* palette : Module1::Palettes_En_Ordre()) {
        if (palette != nullptr && palette->isVisible()) {
            EXPECT_FALSE(place.intersects(Module1::Cadre_Fenetre(*palette)))
                << text(place) << " over " << palette->objectName().toStdString();
        }
    }
}

class CommandLinePlace : public ::testing::TestWithParam<QSize> { };

TEST_P(CommandLinePlace, ItOpensOffTheDrawingFromTheMenuAndAtAStartWhereItWasLeftOpen)
{
    if (!vktest::inOwnProcessOnScreen(GetParam()))
        return;
    auto program = std::make_unique<Program>();
    ASSERT_TRUE(program->choose("WindowsCommandLine"));
    {
        SCOPED_TRACE("from the Window menu");
        standsBesideTheDrawing();
    }
    program->stop();
    program->start();
    {
        SCOPED_TRACE("at the next start");
        standsBesideTheDrawing();
    }
    program.reset();
}

INSTANTIATE_TEST_SUITE_P(Screens, CommandLinePlace, ::testing::Values(QSize(1024, 768), QSize(1600, 1000)),
    [](const ::testing::TestParamInfo<QSize>& info) {
        return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
    });

// On a screen of 1024 × 768: a place kept from a larger screen that this one does not hold gives
// way to one on screen; a drawing opened after the window took its place opens off it; a
// maximized drawing stays maximized.
TEST(CommandLinePlaceAfterwards, KeptPlacesOffScreenLaterDrawingsAndAMaximizedDrawing)
{
    if (!vktest::inOwnProcessOnScreen(QSize(1024, 768)))
        return;
    auto program = std::make_unique<Program>();
    // Where it was left on a screen of 1600 × 1000, near its lower right corner.
    Module1::Command_Line_Left = 1250;
    Module1::Command_Line_Top = 800;
    ASSERT_TRUE(program->choose("WindowsCommandLine"));
    {
        SCOPED_TRACE("a place kept from a larger screen");
        standsBesideTheDrawing();
    }
    ASSERT_TRUE(program->choose("CNewPlan"));
    {
        SCOPED_TRACE("a drawing opened after");
        standsBesideTheDrawing();
    }
    // Closed, and opened again over a maximized drawing.
    ASSERT_TRUE(program->choose("WindowsCommandLine"));
    ASSERT_FALSE(::Command_Line::Instance().isVisible());
    QWidget& window = *Module1::Dessin_Courant->parentWidget();
    window.showMaximized();
    QCoreApplication::processEvents();
    const QRect filled = window.geometry();
    ASSERT_TRUE(program->choose("WindowsCommandLine"));
    // Once placed, and again once framed.
    QTest::qWait(600);
    EXPECT_TRUE(window.isMaximized());
    EXPECT_EQ(text(window.geometry()), text(filled));
    program.reset();
}

// On a screen too short to leave each of two cascaded drawings 200 pixels high above it (the
// lower one would keep less), the window opens beside them: every drawing keeps its height, and a
// drawing opened after has room to draw in.
TEST(CommandLinePlaceAfterwards, OnAShortScreenItStandsBesideTheDrawings)
{
    if (!vktest::inOwnProcessOnScreen(QSize(1600, 360)))
        return;
    auto program = std::make_unique<Program>();
    ASSERT_TRUE(program->choose("CNewPlan"));
    const auto heights = [] {
        std::vector<int> high;
        for (const QMdiSubWindow* sub : application::DrawingWindowArea()->subWindowList())
            high.push_back(sub->height());
        return high;
    };
    const std::vector<int> before = heights();
    ASSERT_EQ(before.size(), 2U);
    ASSERT_TRUE(program->choose("WindowsCommandLine"));
    QTest::qWait(600);
    standsBesideTheDrawing();
    EXPECT_EQ(heights(), before);
    ASSERT_TRUE(program->choose("CNewPlan"));
    ASSERT_EQ(heights().size(), 3U);
    EXPECT_GE(heights().back(), 200);
    program.reset();
}

// With no drawing shown on a short screen (the one open minimized), the window leaves the room
// kept for new drawings at least 200 pixels high: the drawing opened after has room to draw in.
TEST(CommandLinePlaceAfterwards, WithNoDrawingShownTheNextDrawingKeeps200Pixels)
{
    if (!vktest::inOwnProcessOnScreen(QSize(1600, 350)))
        return;
    auto program = std::make_unique<Program>();
    // The drawing the start made, minimized.
    ASSERT_TRUE(Module1::Dessin_Courant);
    Module1::Dessin_Courant->parentWidget()->showMinimized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(program->choose("WindowsCommandLine"));
    QTest::qWait(600);
    ASSERT_TRUE(program->choose("CNewPlan"));
    EXPECT_GE(Module1::Dessin_Courant->parentWidget()->height(), 200);
    standsBesideTheDrawing();
    program.reset();
}

// On an X display whose window manager (openbox) frames the windows with title bars of its own,
// the window stands off the drawing and the palettes once framed, its place taken again with the
// frame drawn.
TEST(CommandLinePlaceAfterwards, OnceTheWindowManagerFramesItItStandsOffTheDrawing)
{
    bool here = false;
    vktest::onVirtualDisplay(here);
    if (!here)
        return;
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (openbox.isEmpty())
        GTEST_SKIP() << "No window manager here: openbox is not installed (tools/install-deps.sh test "
                        "installs it)";
    auto program = std::make_unique<Program>();
    QProcess manager;
    manager.start(openbox, { QStringLiteral("--sm-disable") });
    const auto stop = qScopeGuard([&manager] {
        manager.terminate();
        manager.waitForFinished(5000);
    });
    ASSERT_TRUE(manager.waitForStarted());
    // Framed once the frame's outer place differs from its inner one.
    const auto framed = [](const QWidget& window) { return window.frameGeometry() != window.geometry(); };
    const auto waitFor = [](const std::function<bool()>& done) {
        while (!done() && vktest::timeLeftMs() > 0)
            QTest::qWait(20);
        return done();
    };
    QWidget& frame = *application::DrawingWindowArea()->window();
    ASSERT_TRUE(waitFor([&] { return framed(frame); })) << "openbox framed no window";
    ASSERT_TRUE(program->choose("WindowsCommandLine"));
    const QWidget& form = ::Command_Line::Instance();
    ASSERT_TRUE(waitFor([&] { return framed(form); }));
    // Once placed, and again once framed.
    QTest::qWait(600);
    standsBesideTheDrawing();
    program.reset();
}

} // namespace
