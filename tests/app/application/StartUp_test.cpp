// The program's start: one application object with its version data and menu bar, and the
// application's menu items reaching their handlers by name.

#include "app/application/StartUp.h"

#include "TestSupport.h"
#include "app/Vorkanda.h"
#include "common/Module1_Globals.h"
#include "common/Module1_Windows.h"
#include "common/ProjectPictures.h"
#include "drawing/WDessin.h"
#include "model/composed/Objet_ComposedLine.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/composed/Composed_Lines.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/layers/DialogLayers.h"
#include "palettes/layers/LittleDialogLayers.h"
#include "palettes/scripts/ScriptTools.h"
#include "palettes/text/Text_Palette.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/KeyboardState.h"
#include "platform/ui/ScriptedUi.h"
#include "scripting/Command_Line.h"
#include "support/GlobalsAsFound.h"
#include "support/PaletteGlobals.h"

#include <QAction>
#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Every palette on screen belongs to the frame, shows its inside within the screen's free area and
// lies below the frame's menus; none covers the tools palette.
void Expect_Palettes_Below_Menus_Clear_Of_Tools(Vorkanda& app)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const int belowMenus = app.MDI_Area->mapToGlobal(QPoint(0, 0)).y();
    const QRect tools = Module1::Cadre_Fenetre(*Module1::Palette_Outils);
    for (QWidget* palette : Module1::Palettes_En_Ordre()) {
        if (palette == nullptr || !palette->isVisible())
            continue;
        SCOPED_TRACE(palette->objectName().toStdString());
        EXPECT_EQ(palette->parentWidget(), app.MDI_Frame.data());
        const QRect place = Module1::Cadre_Fenetre(*palette);
        EXPECT_TRUE(area.contains(palette->geometry()));
        EXPECT_GE(place.top(), belowMenus);
        if (palette != Module1::Palette_Outils.get()) {
            EXPECT_FALSE(place.intersects(tools));
        }
    }
}

class StartUpTest : public ::testing::Test {
protected:
    const vktest::SettingsKept settings; // the start-up writes them
    StartUpTest()
    {
        vk::setErrorReporter([this](const std::exception*, const QString& tag) { reported.append(tag); });
        // A new process starts with no composed-line style: a first start reads the built-in
        // ones, not added to those other tests left.
        Module1::Tab_ComposedLines.RemoveAll();
    }
    ~StartUpTest() override
    {
        key(Qt::Key_Alt, Qt::AltModifier, false);
        key(Qt::Key_Control, Qt::ControlModifier, false);
        Release_App();
        vk::setErrorReporter({});
        Module1::Fl_App_Ready = savedReady;
    }

    // Holds or releases a modifier key, as the keyboard state sees it.
    void key(Qt::Key k, Qt::KeyboardModifier modifier, bool down)
    {
        QKeyEvent event(down ? QEvent::KeyPress : QEvent::KeyRelease, k, down ? modifier : Qt::NoModifier);
        QCoreApplication::sendEvent(&receiver, &event);
    }

    vktest::PalettePlaces palettePlaces;
    const bool savedReady = Module1::Fl_App_Ready;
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

    // The command line's item shows its window and takes its mark.
    QAction* commandLine = app.Menus->WindowsCommandLine;
    commandLine->setChecked(false);
    commandLine->trigger();
    EXPECT_TRUE(reported.isEmpty());
    EXPECT_TRUE(commandLine->isChecked());
    ASSERT_TRUE(::Command_Line::Existe());
    EXPECT_TRUE(::Command_Line::Instance().isVisible());
    ::Command_Line::Instance().Close();

    // With Alt held the tools palette is first put at (50, 50); without, it stays.
    const vktest::KeptPalettes kept;
    Module1::Palette_Outils = vk::Ref<Tools_Palette>::make();
    QWidget& tools = *Module1::Palette_Outils;
    tools.move(300, 200);
    app.Menus->WindowsTools->setChecked(false);
    key(Qt::Key_Alt, Qt::AltModifier, true);
    app.Menus->WindowsTools->trigger();
    key(Qt::Key_Alt, Qt::AltModifier, false);
    EXPECT_TRUE(tools.isVisible());
    EXPECT_TRUE(app.Menus->WindowsTools->isChecked());
    EXPECT_EQ(tools.pos(), QPoint(50, 50));

    // The layers window moves for Alt alone: the command key leaves it in place.
    Module1::Palette_Layers = vk::Ref<DialogLayers>::make();
    QWidget& layers = *Module1::Palette_Layers;
    layers.move(300, 200);
    app.Menus->WindowsLayers->setChecked(false);
    key(Qt::Key_Control, Qt::ControlModifier, true);
    app.Menus->WindowsLayers->trigger();
    key(Qt::Key_Control, Qt::ControlModifier, false);
    EXPECT_TRUE(layers.isVisible());
    EXPECT_EQ(layers.pos(), QPoint(300, 200));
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

// The first start on the desktop: the frame takes the screen's free area and shows the
// program's icon; the first drawing fits the frame's window area; the palettes belong to the
// frame, lie inside the screen below the frame's menu bar, and none is seen before start-up has
// given it its layout and values.
TEST_F(StartUpTest, TheFirstStartFitsTheScreenAndShowsThePalettesOnlyWhenTheyAreReady)
{
    Run_StartUp();
    Vorkanda& app = App();
    app.Duree_Splash = 50;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QStringList seenEarly;
    // Runs inside the splash, while start-up is under way.
    QTimer::singleShot(0, &app, [&] {
        for (QWidget* palette : Module1::Palettes_En_Ordre())
            if (palette != nullptr && palette->isVisible())
                seenEarly << palette->windowTitle();
    });
    app.Start({});

    QMainWindow& frame = *app.MDI_Frame;
    EXPECT_TRUE(area.contains(frame.geometry()));
    EXPECT_GE(frame.width(), area.width() - 20);
    EXPECT_EQ(frame.windowIcon().pixmap(64).toImage(), iconsVRKD()->normal.toImage());

    ASSERT_TRUE(Module1::Dessin_Courant);
    WDessin& drawing = *Module1::Dessin_Courant;
    auto* sub = qobject_cast<QMdiSubWindow*>(drawing.parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(QRect(QPoint(0, 0), app.MDI_Area->viewport()->size()).contains(sub->geometry()));
    EXPECT_EQ(drawing.windowIcon().cacheKey(), frame.windowIcon().cacheKey());

    EXPECT_TRUE(seenEarly.isEmpty()) << seenEarly.join(", ").toStdString();
    for (QWidget* palette : { static_cast<QWidget*>(Module1::Palette_Outils.get()),
             static_cast<QWidget*>(Module1::Palette_Attributs.get()),
             static_cast<QWidget*>(Module1::Palette_Edit.get()) })
        EXPECT_TRUE(palette->isVisible()) << palette->objectName().toStdString();
    // On this small screen the composed-line styles find no room beside the drawing: the Window
    // menu shows them.
    EXPECT_EQ(Module1::Palette_ComposedLines->isVisible(), app.Menus->WindowsComposedLines->isChecked());
    Expect_Palettes_Below_Menus_Clear_Of_Tools(app);
    // The edit palette shows the empty drawing: no counter of selected objects.
    EXPECT_FALSE(Module1::Palette_Edit->Label16.text().contains(QStringLiteral("999999")));
    EXPECT_TRUE(reported.isEmpty()) << reported.join(", ").toStdString();
}

// Under a window manager the frame's title bar and menus end lower: the palettes of a first
// start stand below them, none over the tools palette.
TEST_F(StartUpTest, AFirstStartBelowTallerMenusKeepsThePalettesLayout)
{
    Run_StartUp();
    Vorkanda& app = App();
    app.Duree_Splash = 50;
    QFont tall = app.Menus->Bar->font();
    tall.setPixelSize(40);
    app.Menus->Bar->setFont(tall);
    app.Start({});

    ASSERT_GT(app.MDI_Area->mapToGlobal(QPoint(0, 0)).y(), 45);
    for (QWidget* palette : { static_cast<QWidget*>(Module1::Palette_Outils.get()),
             static_cast<QWidget*>(Module1::Palette_Edit.get()) })
        EXPECT_TRUE(palette->isVisible()) << palette->objectName().toStdString();
    Expect_Palettes_Below_Menus_Clear_Of_Tools(app);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(", ").toStdString();
}

} // namespace
