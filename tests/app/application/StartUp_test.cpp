// The program's start: one application object with its version data and menu bar, and the
// application's menu items reaching their handlers by name.

#include "app/application/StartUp.h"

#include "app/Vorkanda.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/KeyboardState.h"
#include "platform/ui/ScriptedUi.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class StartUpTest : public ::testing::Test {
protected:
    StartUpTest()
    {
        vk::setErrorReporter([this](const std::exception*, const QString& tag) { reported.append(tag); });
    }
    ~StartUpTest() override
    {
        key(Qt::Key_Alt, Qt::AltModifier, false);
        key(Qt::Key_Control, Qt::ControlModifier, false);
        Release_App();
        vk::setErrorReporter({});
    }

    // Holds or releases a modifier key, as the keyboard state sees it.
    void key(Qt::Key k, Qt::KeyboardModifier modifier, bool down)
    {
        QKeyEvent event(down ? QEvent::KeyPress : QEvent::KeyRelease, k, down ? modifier : Qt::NoModifier);
        QCoreApplication::sendEvent(&receiver, &event);
    }

    vk::ScopedUi ui;
    QWidget receiver;
    QStringList reported;
};

TEST_F(StartUpTest, MakesOneApplicationObjectWithItsVersionAndMenuBar)
{
    EXPECT_THROW(App(), vk::NilObjectException) << "no application object before start-up";
    Run_StartUp();
    Vorkanda& app = App();
    EXPECT_EQ(app.Version.Major, 5);
    EXPECT_EQ(app.Version.Minor, 51);
    EXPECT_EQ(app.Version.Bug, 0);
    EXPECT_EQ(app.Version.NonRelease, 0);
    EXPECT_EQ(app.Version.Stage, 3);
    EXPECT_EQ(app.Version.Short, "5.51");
    EXPECT_EQ(app.Version.PackageInfo, "5.51");
    EXPECT_EQ(QCoreApplication::applicationVersion(), "5.51");
    ASSERT_TRUE(app.MDI_Frame);
    EXPECT_EQ(app.MDI_Frame->menuBar(), app.Menus->Bar.data());

    // A second start-up stops at the application object and leaves the first one alone.
    EXPECT_THROW(Run_StartUp(), vk::RuntimeException);
    EXPECT_EQ(&App(), &app);

    Release_App();
    EXPECT_THROW(App(), vk::NilObjectException);
}

TEST_F(StartUpTest, ChosenItemsRunTheHandlersBoundToTheirNames)
{
    Run_StartUp();
    Vorkanda& app = App();

    // The command line is not built yet: its item says so under its own tag, and its mark stays
    // off.
    QAction* commandLine = app.Menus->WindowsCommandLine;
    commandLine->setChecked(false);
    commandLine->trigger();
    EXPECT_EQ(reported, QStringList { "App1:_WindowsCommandLine_Action" });
    EXPECT_FALSE(commandLine->isChecked());

    // With Alt held the tools palette is first put at (50, 50); without, it stays.
    QWidget tools;
    tools.move(300, 200);
    app.Palettes.Set(Palette_Id::Outils, &tools);
    app.Menus->WindowsTools->setChecked(false);
    key(Qt::Key_Alt, Qt::AltModifier, true);
    app.Menus->WindowsTools->trigger();
    key(Qt::Key_Alt, Qt::AltModifier, false);
    EXPECT_TRUE(tools.isVisible());
    EXPECT_TRUE(app.Menus->WindowsTools->isChecked());
    EXPECT_EQ(tools.pos(), QPoint(50, 50));

    // The layers window moves for Alt alone: the command key leaves it in place.
    QWidget layers;
    layers.move(300, 200);
    app.Palettes.Set(Palette_Id::Layers, &layers);
    app.Menus->WindowsLayers->setChecked(false);
    key(Qt::Key_Control, Qt::ControlModifier, true);
    app.Menus->WindowsLayers->trigger();
    key(Qt::Key_Control, Qt::ControlModifier, false);
    EXPECT_TRUE(layers.isVisible());
    EXPECT_EQ(layers.pos(), QPoint(300, 200));
    app.Palettes.Set(Palette_Id::Outils, nullptr);
    app.Palettes.Set(Palette_Id::Layers, nullptr);
}

TEST_F(StartUpTest, BindingIsByNameOnlyAndAHandlersErrorIsReportedUnderItsName)
{
    Run_StartUp();
    Vorkanda& app = App();
    EXPECT_FALSE(app.Menu_Choisi(QStringLiteral("NoSuchItem")));
    EXPECT_FALSE(app.Menu_Choisi(QStringLiteral("FileNew"))) << "the New submenu leaves the choice unhandled";

    // A handler registered for a name the bar lacks is never called; one for an existing name
    // runs when its item is chosen, at that moment.
    int calls = 0;
    app.AddMenuHandler(QStringLiteral("NoSuchItem"), [&] { return ++calls > 0; });
    app.AddMenuHandler(QStringLiteral("EditArrow"), []() -> bool { throw vk::OutOfBoundsException(); });
    for (QAction* item : app.Menus->Bar->findChildren<QAction*>()) {
        if (item->objectName() == "EditArrow")
            item->trigger();
    }
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(reported, QStringList { "App1:_EditArrow_Action" });
}

} // namespace
