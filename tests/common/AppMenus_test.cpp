// The door to the application's menus as the window sees it: what a closed door answers, and the
// refreshes that a batch holds back.

#include "common/AppMenus.h"

#include "platform/base/Exceptions.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

using appmenus::WindowItem;

// A door over a plain action and menu, counting the refreshes and font-menu rebuilds asked of it.
class CountingDoor final : public appmenus::Door {
public:
    QAction layers;
    QMenu windows;
    int refreshes = 0;
    int rebuilds = 0;

    QAction* FindWindowItem(WindowItem item) override { return item == WindowItem::kLayers ? &layers : nullptr; }
    QMenu* WindowMenu() override { return &windows; }
    QAction* FindItem(const QString& name) override { return name == "WindowsLayers" ? &layers : nullptr; }
    QMenu* FindSubmenu(const QString&) override { return &windows; }
    QMenuBar* Bar() override { return nullptr; }
    QList<QAction*> NamedItems() override { return { &layers }; }
    void Refresh() override { ++refreshes; }
    void RebuildFontMenu() override { ++rebuilds; }
};

// Opens the door for the test and closes it after.
class OpenDoor {
public:
    explicit OpenDoor(appmenus::Door& door)
        : mDoor(door)
    {
        appmenus::Open(door);
    }
    ~OpenDoor() { appmenus::Close(mDoor); }

private:
    appmenus::Door& mDoor;
};

TEST(AppMenus, AClosedDoorAnswersNothingAndOnlyTheItemLookupThrowsAsWithoutABar)
{
    EXPECT_EQ(appmenus::FindWindowItem(WindowItem::kLayers), nullptr);
    EXPECT_FALSE(appmenus::IsChecked(WindowItem::kLayers));
    EXPECT_EQ(appmenus::WindowMenu(), nullptr);
    EXPECT_EQ(appmenus::FindSubmenu(QStringLiteral("MenuLayersLayout")), nullptr);
    EXPECT_EQ(appmenus::Bar(), nullptr);
    EXPECT_TRUE(appmenus::NamedItems().isEmpty());
    appmenus::Refresh();
    appmenus::RebuildFontMenu();
    EXPECT_THROW(appmenus::FindItem(QStringLiteral("WindowsLayers")), vk::NilObjectException);
}

TEST(AppMenus, TheOpenDoorAnswersUntilItIsClosedAndAnotherDoorsCloseLeavesItOpen)
{
    CountingDoor door;
    CountingDoor other;
    {
        const OpenDoor open(door);
        door.layers.setCheckable(true);
        door.layers.setChecked(true);
        EXPECT_TRUE(appmenus::IsChecked(WindowItem::kLayers));
        EXPECT_FALSE(appmenus::IsChecked(WindowItem::kText));
        EXPECT_EQ(appmenus::FindItem(QStringLiteral("WindowsLayers")), &door.layers);
        EXPECT_EQ(appmenus::FindItem(QStringLiteral("NoSuchItem")), nullptr);
        EXPECT_EQ(appmenus::WindowMenu(), &door.windows);
        appmenus::RebuildFontMenu();
        EXPECT_EQ(door.rebuilds, 1);

        appmenus::Close(other);
        EXPECT_EQ(appmenus::WindowMenu(), &door.windows);
    }
    EXPECT_EQ(appmenus::WindowMenu(), nullptr);
    EXPECT_THROW(appmenus::FindItem(QStringLiteral("WindowsLayers")), vk::NilObjectException);
}

TEST(AppMenus, TheRefreshesAskedDuringBatchesBecomeOneWhenTheOutermostEnds)
{
    CountingDoor door;
    const OpenDoor open(door);
    appmenus::Refresh();
    EXPECT_EQ(door.refreshes, 1);
    {
        const appmenus::RefreshBatch outer;
        {
            const appmenus::RefreshBatch inner;
            appmenus::Refresh();
            appmenus::Refresh();
        }
        appmenus::Refresh();
        EXPECT_EQ(door.refreshes, 1);
    }
    EXPECT_EQ(door.refreshes, 2);
    {
        // A batch in which nothing asked for a refresh ends without one.
        const appmenus::RefreshBatch quiet;
    }
    EXPECT_EQ(door.refreshes, 2);
}

} // namespace
