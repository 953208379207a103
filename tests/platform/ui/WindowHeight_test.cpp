// A palette folded to its title bar is widened for its title; opened out, it takes back its own
// width unless its own code set another meanwhile, and a widening against the screen's edge keeps
// it inside the screen.

#include "platform/ui/WindowHeight.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A palette whose title is far wider than the palette, on screen.
struct NarrowPalette {
    NarrowPalette()
    {
        window.setWindowTitle(QStringLiteral("A palette with a title much wider than itself"));
        window.resize(120, 200);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QWidget window { nullptr, Qt::Tool };
};

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

TEST(WindowHeight, OpenedOutAPaletteTakesBackItsOwnWidthUnlessItsCodeSetOneWhileFolded)
{
    const struct {
        const char* name;
        int setWhileFolded; // 0: none
    } cases[]
        = { { "left as folded", 0 }, { "narrowed while folded", 150 }, { "widened while folded", 500 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NarrowPalette palette;
        QWidget& w = palette.window;
        vk::SetWindowHeight(w, 0);
        settle();
        ASSERT_EQ(vk::WindowHeight(w), 0);
        ASSERT_GE(w.width(), vk::TitleBarWidth(w)) << "widened for its title";
        if (c.setWhileFolded != 0) {
            w.setMinimumWidth(c.setWhileFolded);
            w.setMaximumWidth(c.setWhileFolded);
            w.resize(c.setWhileFolded, w.height());
        }
        vk::SetWindowHeight(w, 200);
        settle();
        EXPECT_EQ(vk::WindowHeight(w), 200);
        EXPECT_EQ(w.width(), c.setWhileFolded != 0 ? c.setWhileFolded : 120);
    }
}

TEST(WindowHeight, APaletteWidenedWhileFoldedAgainstTheScreensRightEdgeStaysInside)
{
    NarrowPalette palette;
    QWidget& w = palette.window;
    const QRect free = w.screen()->availableGeometry();
    w.move(free.right() - w.frameGeometry().width() + 1, free.top() + 40);
    settle();
    ASSERT_EQ(w.frameGeometry().right(), free.right());
    vk::SetWindowHeight(w, 0);
    settle();
    ASSERT_GT(w.width(), 120);
    EXPECT_TRUE(free.contains(w.frameGeometry()))
        << w.frameGeometry().left() << " to " << w.frameGeometry().right() << " on a screen to "
        << free.right();
    EXPECT_EQ(w.frameGeometry().right(), free.right()) << "moved in only as far as it takes";
}

} // namespace
