#include "common/Module1_Windows.h"
#include "platform/base/Exceptions.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

const QSize Ecran(1920, 1080);

// Where a dialog of the given size opens beside the palette frame, on a 1920 × 1080 screen.
QPoint placement(const QRect& palette, const QSize& dialogue)
{
    QWidget w;
    w.resize(dialogue);
    Module1::Move_Dialog_OnScreen(w, palette, Ecran);
    return w.pos();
}

TEST(Move_Dialog_OnScreen, BesideTheToolsPalette)
{
    const QSize dialogue(300, 400);
    // Palette in the left half: 8 pixels to its right, tops aligned.
    EXPECT_EQ(placement(QRect(100, 200, 60, 500), dialogue), QPoint(168, 200));
    // Exactly half the screen width counts as the right half: 8 pixels to its left.
    EXPECT_EQ(placement(QRect(960, 200, 60, 500), dialogue), QPoint(652, 200));
    EXPECT_EQ(placement(QRect(959, 200, 60, 500), dialogue), QPoint(1027, 200));
    // Bottom on the screen's bottom when the aligned top would take it to the edge or past it.
    EXPECT_EQ(placement(QRect(100, 800, 60, 200), dialogue), QPoint(168, 680));
    EXPECT_EQ(placement(QRect(100, 680, 60, 200), dialogue), QPoint(168, 680));
    EXPECT_EQ(placement(QRect(100, 679, 60, 200), dialogue), QPoint(168, 679));
    // Taller than the screen: a negative top.
    EXPECT_EQ(placement(QRect(100, 0, 60, 200), QSize(300, 1200)), QPoint(168, -120));
}

TEST(Is_On_Screen, TenPixelsInsideAndTheTitleBarReachable)
{
    const QList<QRect> zone { QRect(0, 30, 1920, 1010) }; // a panel along the top
    struct Cas {
        int64_t left, top, width, height;
        bool onScreen;
    };
    const Cas cases[] = {
        { 100, 100, 200, 300, true },
        { 100, 15, 200, 300, true }, // top 15 pixels above the area
        { 100, 14, 200, 300, false }, // 16 above
        { 1910, 100, 200, 300, true }, // 10 pixels inside on the right
        { 1911, 100, 200, 300, false },
        { -190, 100, 200, 300, true }, // 10 inside on the left
        { -191, 100, 200, 300, false },
        { 100, 1030, 200, 300, true }, // 10 inside at the bottom
        { 100, 1031, 200, 300, false },
    };
    for (const Cas& c : cases)
        EXPECT_EQ(Module1::Is_On_Screen(c.left, c.top, c.width, c.height, zone), c.onScreen)
            << c.left << ", " << c.top;
    EXPECT_FALSE(Module1::Is_On_Screen(100, 100, 200, 300, {}));
}

TEST(Is_On_Screen, AnyScreenWillDo)
{
    const QList<QRect> zones { QRect(0, 0, 1920, 1040), QRect(1920, 200, 1280, 984) };
    EXPECT_TRUE(Module1::Is_On_Screen(2500, 400, 300, 300, zones));
    // Below the first screen's area and above the second's title-bar limit.
    EXPECT_FALSE(Module1::Is_On_Screen(2500, 100, 300, 300, zones));
    EXPECT_TRUE(Module1::Is_On_Screen(2500, 185, 300, 300, zones));
}

TEST(Is_On_Screen, AsksTheScreensOfTheSession)
{
    const QList<QRect> zones = Module1::Zones_Ecrans();
    ASSERT_FALSE(zones.isEmpty());
    const QRect z = zones.first();
    EXPECT_TRUE(Module1::Is_On_Screen(z.left() + 20, z.top() + 20, 100, 100));
    EXPECT_FALSE(Module1::Is_On_Screen(z.right() + 1000, z.top() + 20, 100, 100));
    EXPECT_FALSE(Module1::Taille_Ecran_Principal().isEmpty());
}

// A frame moves as little as it takes to lie inside the zone; one wider or taller than the zone
// keeps its left or top edge, where its title bar is, on the zone's edge, wherever it stood.
TEST(Dans_Zone, MovesAFrameInAndKeepsTheTitleBarOfALargerOneOnTheZone)
{
    const QRect zone(0, 30, 1920, 1010); // a panel along the top
    const struct {
        QRect frame;
        QPoint placed;
    } cases[] = {
        { QRect(100, 100, 400, 300), QPoint(100, 100) }, // inside: stays
        { QRect(1800, 900, 400, 300), QPoint(1520, 740) }, // past the right and the bottom
        { QRect(-50, 0, 400, 300), QPoint(0, 30) }, // past the left and the top
        { QRect(500, 100, 2500, 300), QPoint(0, 100) }, // wider, from inside
        { QRect(-900, 100, 2500, 300), QPoint(0, 100) }, // wider, from the left
        { QRect(100, 200, 400, 1200), QPoint(100, 30) }, // taller, from inside
        { QRect(100, -400, 400, 1200), QPoint(100, 30) }, // taller, from above
        { QRect(800, 600, 2500, 1200), QPoint(0, 30) }, // larger both ways
        { QRect(-3000, -2000, 2500, 1200), QPoint(0, 30) },
    };
    for (const auto& c : cases) {
        const QRect placed = Module1::Dans_Zone(c.frame, zone);
        EXPECT_EQ(placed, QRect(c.placed, c.frame.size()))
            << c.frame.x() << "," << c.frame.y() << " " << c.frame.width() << " x " << c.frame.height();
    }
    EXPECT_EQ(Module1::Dans_Zone(QRect(-50, 0, 400, 300), QRect()), QRect(-50, 0, 400, 300)) << "no zone";
}

TEST(SetTransparency, OpacityIn256Steps)
{
    QWidget w;
    struct Cas {
        float alpha;
        int octet;
    };
    // 0.9 in single precision is 0.89999998: 229.49… truncated.
    const Cas cases[] = { { 1.0f, 255 }, { 0.9f, 229 }, { 0.5f, 127 }, { 0.0f, 0 }, { 1.5f, 255 },
        { -0.2f, 0 }, { std::numeric_limits<float>::quiet_NaN(), 255 } };
    for (const Cas& c : cases) {
        Module1::SetTransparency(w, c.alpha);
        EXPECT_EQ(qRound(w.windowOpacity() * 255), c.octet) << c.alpha;
    }
}

TEST(SetTransparency, KeepsTheWindowsOtherProperties)
{
    QWidget w(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint);
    w.setAttribute(Qt::WA_ShowWithoutActivating);
    const Qt::WindowFlags flags = w.windowFlags();
    w.show();
    Module1::SetTransparency(w, 0.0f);
    EXPECT_TRUE(w.isVisible()); // invisible, but still open
    EXPECT_EQ(w.windowFlags(), flags);
    EXPECT_TRUE(w.testAttribute(Qt::WA_ShowWithoutActivating));
    Module1::SetTransparency(w, 1.0f);
    EXPECT_EQ(w.windowOpacity(), 1.0);
}

} // namespace
