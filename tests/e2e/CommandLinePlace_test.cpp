// Where the command-line window opens on screens of two sizes, each in a process of its own whose
// screen has that size: from the Window menu after a first start, and at the next start, where it
// was left open, it stands inside the screen off the drawing window and off every palette.

#include "e2e/RunningProgram.h"

#include "TestInChild.h"
#include "app/application/Vorkanda_PaletteMaking.h"
#include "common/Module1_Windows.h"
#include "scripting/Command_Line.h"

#include <QGuiApplication>
#include <QScreen>

#include <memory>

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

} // namespace
