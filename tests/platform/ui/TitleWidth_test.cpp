// A palette that keeps its title whole is as wide as its title bar needs in every state: as it
// first shows, folded and opened out, after each width its code gives it and each new title.
// What the title adds counts in its growth, so that a shorter title gives the room back; a
// strip of buttons stays a strip, and a palette widened against the screen's edge stays inside.

#include "platform/ui/TitleWidth.h"

#include "platform/ui/FitToText.h"
#include "platform/ui/WindowHeight.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace {

const QString kLongTitle = QStringLiteral("A palette with a title much wider than itself");

// A palette built 200 pixels wide around one label, of fixed size as the program's palettes are.
struct NarrowPalette {
    explicit NarrowPalette(bool keepsTitle, bool anew = true)
    {
        window.setWindowTitle(kLongTitle);
        window.setFixedSize(200, 200);
        label.setGeometry(10, 10, 60, 16);
        if (keepsTitle)
            vk::KeepTitleWhole(window);
        if (anew)
            vk::FitToTextAnew(window);
        else
            vk::FitToText(window);
    }
    void show()
    {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QWidget window { nullptr, Qt::Tool };
    QLabel label { QStringLiteral("x ="), &window };
};

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

TEST(TitleWidth, APaletteShowsItsTitleWholeInEveryStateAndAShorterTitleGivesTheRoomBack)
{
    for (const bool anew : { true, false }) {
        SCOPED_TRACE(anew ? "fitted anew" : "fitted");
        NarrowPalette palette(true, anew);
        QWidget& w = palette.window;
        const int needs = vk::TitleBarWidth(w);
        ASSERT_GT(needs, 300);
        const auto expectWhole = [&](const std::string& state) {
            EXPECT_EQ(w.width(), needs) << state;
            EXPECT_EQ(vk::FittedGrowth(w).width(), needs - 200) << state << ": counted in the growth";
        };
        expectWhole("built");
        palette.show();
        settle();
        expectWhole("shown");
        vk::SetWindowHeight(w, 0);
        settle();
        ASSERT_EQ(vk::WindowHeight(w), 0);
        expectWhole("folded");
        vk::SetWindowHeight(w, 200);
        settle();
        EXPECT_EQ(vk::WindowHeight(w), 200);
        expectWhole("opened out");
        if (anew) {
            vk::SetWindowWidth(w, 200);
            expectWhole("given its width as built, at once");
            vk::SetWindowWidth(w, 600);
            EXPECT_EQ(w.width(), 600) << "wider than its title needs";
            vk::SetWindowWidth(w, 200);
            expectWhole("given its width as built again");
            // Fitted anew, the palette takes back its width as built with a title that needs less.
            w.setWindowTitle(QStringLiteral("P"));
            EXPECT_EQ(w.width(), 200) << "at once";
            EXPECT_EQ(vk::FittedGrowth(w).width(), 0);
        }
        vk::SetWindowHeight(w, 0);
        w.setWindowTitle(kLongTitle + QStringLiteral(", and longer still"));
        EXPECT_EQ(w.width(), vk::TitleBarWidth(w)) << "a new title, folded, at once";
    }
}

// The title is the window manager's for a window that does not keep it whole, and a strip of
// buttons has no room for one: each is left at its width.
TEST(TitleWidth, AWindowThatDoesNotKeepItsTitleAndAStripAreLeftAtTheirWidths)
{
    NarrowPalette plain(false);
    plain.show();
    settle();
    EXPECT_EQ(plain.window.width(), 200);
    EXPECT_EQ(vk::WidthShowingTitle(plain.window, 200), 200);

    QWidget strip(nullptr, Qt::Tool);
    strip.setWindowTitle(kLongTitle);
    strip.setMinimumSize(28, 100);
    strip.resize(140, 100);
    vk::KeepTitleWhole(strip, 28);
    vk::FitToText(strip);
    strip.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
    settle();
    const int needs = vk::TitleBarWidth(strip);
    EXPECT_EQ(strip.width(), needs) << "wider than its strip, it shows its title whole";
    strip.resize(28, 100);
    settle();
    EXPECT_EQ(strip.width(), 28) << "narrowed to its strip";
    EXPECT_EQ(vk::WidthShowingTitle(strip, 28), 28);
    strip.resize(140, 100);
    settle();
    EXPECT_EQ(strip.width(), needs) << "widened again";
}

TEST(TitleWidth, APaletteWidenedForANewTitleAgainstTheScreensRightEdgeStaysInside)
{
    NarrowPalette palette(true);
    QWidget& w = palette.window;
    w.setWindowTitle(QStringLiteral("P"));
    palette.show();
    settle();
    ASSERT_EQ(w.width(), 200);
    const QRect free = w.screen()->availableGeometry();
    w.move(free.right() - w.frameGeometry().width() + 1, free.top() + 40);
    settle();
    ASSERT_EQ(w.frameGeometry().right(), free.right());
    w.setWindowTitle(kLongTitle);
    settle();
    ASSERT_GT(w.width(), 200);
    EXPECT_TRUE(free.contains(w.frameGeometry()))
        << w.frameGeometry().left() << " to " << w.frameGeometry().right() << " on a screen to "
        << free.right();
    EXPECT_EQ(w.frameGeometry().right(), free.right()) << "moved in only as far as it takes";
}

} // namespace
