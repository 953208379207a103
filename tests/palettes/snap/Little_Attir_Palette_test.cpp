// The compact snap palette: one letter per mode that is on, each in its fixed place.

#include "palettes/SnapPalettesFixture.h"
#include "platform/ui/TitleWidth.h"

#include <algorithm>

namespace {

using CompactSnapPalette = SnapPalettesTest;

TEST_F(CompactSnapPalette, ShowsTheLetterOfEachModeThatIsOnInItsPlace)
{
    // As built, or as its title needs beside the title bar's buttons.
    const QSize built(std::max(99, vk::TitleBarWidth(strip())), 20);
    EXPECT_EQ(strip().size(), built);
    EXPECT_EQ(strip().windowTitle(), QStringLiteral("Snap")) << "named as the palette it stands in for";
    const char* letters[] = { "G", "E", "C", "I", "P", "T" };
    for (const bool on : { true, false }) {
        for (int i = 0; i < Attir_Palette::Nb_Bascules; ++i)
            Attir_Palette::Flag(static_cast<Attir_Palette::Bascule>(i)) = on;
        strip().Update();
        for (int n = 1; n <= 6; ++n) {
            const QLabel& label = strip().Label(n);
            EXPECT_EQ(label.isVisibleTo(&strip()), on) << n;
            EXPECT_EQ(label.text(), QString::fromLatin1(letters[n - 1])) << n;
            EXPECT_EQ(label.geometry(), QRect(3 + 15 * (n - 1), 0, 14, 20)) << n;
        }
        EXPECT_EQ(strip().size(), built) << on;
    }
    // One mode: only its letter, the others' places empty.
    Module1::Fl_Attir_Perpendiculaire = true;
    strip().Update();
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(strip().Label(n).isVisibleTo(&strip()), n == 5) << n;
}

// A snap letter typed in the strip with no drawing open switches the mode, and the strip shows it
// at once.
TEST_F(CompactSnapPalette, ALetterTypedInTheStripSwitchesTheModeAndShows)
{
    Module1::Dessin_Courant = nullptr;
    strip().Update();
    strip().show();
    QTest::keyClick(&strip(), Qt::Key_G);
    EXPECT_FALSE(Module1::Fl_Attir_Grille);
    EXPECT_FALSE(strip().Label(1).isVisible());
    EXPECT_TRUE(strip().Label(2).isVisible());
}

} // namespace
