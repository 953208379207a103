// The application's side of the door to its menus: each Window-menu item the window asks for is
// the bar's item of that palette, and the door closes with the application.

#include "ApplicationAsFound.h"
#include "app/Vorkanda.h"
#include "app/menus/Menu.h"
#include "app/menus/Vorkanda_MenuBar.h"
#include "common/AppMenus.h"
#include "common/Module1_Globals.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/ScriptedUi.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <optional>

namespace {

using appmenus::WindowItem;

// Checks that lookups through the appmenus functions reach the same QAction and QMenu objects that
// the running application's menu bar holds, and that they stop doing so once the application is
// gone. The fixture builds a real application over a scripted user interface, after the default
// settings are made. One test compares lookups by enum value and by name with the bar's own
// members; the other destroys the application and repeats the lookups.
class ApplicationMenuDoorTest : public vktest::ApplicationTest {
protected:
    ApplicationMenuDoorTest()
    {
        Module1::Cree_Reglages_Par_Defaut();
        app.emplace();
    }

    // Declared before app, so it is destroyed after it: the application still has the scripted
    // interface while it is torn down.
    vk::ScopedUi ui;
    // Optional so that a test can end the application halfway through its body with reset().
    std::optional<Vorkanda> app;
};

TEST_F(ApplicationMenuDoorTest, EachWindowItemIsTheBarsItemOfItsPaletteWithItsCheckMark)
{
    const struct {
        WindowItem item;
        const char* name;
    } cases[] = {
        { WindowItem::kTools, "WindowsTools" },
        { WindowItem::kAttributes, "WindowAttribut" },
        { WindowItem::kEdit, "WindowsEdit" },
        { WindowItem::kSnap, "WindowsAttirances" },
        { WindowItem::kMousePosition, "WindowsMouseposition" },
        { WindowItem::kLayers, "WindowsLayers" },
        { WindowItem::kScripts, "WindowScript" },
        { WindowItem::kText, "WindowsText" },
        { WindowItem::kComposedLines, "WindowsComposedLines" },
        { WindowItem::kLibrary, "WindowsLibrary" },
        { WindowItem::kCommandLine, "WindowsCommandLine" },
    };
    const Menu& bar = *app->Menus->Bar;
    for (const auto& c : cases) {
        QAction* item = appmenus::FindWindowItem(c.item);
        ASSERT_NE(item, nullptr) << c.name;
        EXPECT_EQ(item, bar.Item(QString::fromLatin1(c.name))) << c.name;
        // A QAction that is not checkable never reports itself checked, so without this the pass
        // with true could not succeed.
        item->setCheckable(true);
        for (const bool checked : { true, false }) {
            item->setChecked(checked);
            EXPECT_EQ(appmenus::IsChecked(c.item), checked) << c.name;
        }
    }
    EXPECT_EQ(appmenus::WindowMenu(), app->Menus->MenuWindows);
    EXPECT_EQ(appmenus::FindSubmenu(QStringLiteral("TextFont")), app->Menus->TextFont);
    EXPECT_EQ(appmenus::FindItem(QStringLiteral("FileSave")), app->Menus->FileSave);
    // Compares the counts alone; which item each name leads to is checked above for the listed
    // names.
    EXPECT_EQ(appmenus::NamedItems().size(), bar.Items().size());
}

TEST_F(ApplicationMenuDoorTest, TheDoorClosesWithTheApplication)
{
    // Shows that the door was open first; otherwise the null results below would prove nothing
    // about closing.
    ASSERT_NE(appmenus::Bar(), nullptr);
    app.reset();
    EXPECT_EQ(appmenus::FindWindowItem(WindowItem::kLayers), nullptr);
    EXPECT_EQ(appmenus::WindowMenu(), nullptr);
    EXPECT_EQ(appmenus::Bar(), nullptr);
    // The lookups differ once closed: by WindowItem the answer is null, by name it is an
    // exception, so a caller has to be ready for the one it uses.
    EXPECT_THROW(appmenus::FindItem(QStringLiteral("FileSave")), vk::NilObjectException);
}

} // namespace
