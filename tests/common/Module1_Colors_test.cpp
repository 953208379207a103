/*
 * Checks how a stored colour becomes a drawn one and back. A colour is a pair: an index from 0 up
 * picks from the palette, a negative one takes the hex text instead. Return_Color resolves the
 * pair with an opacity, Return_Color_Index looks for the nearest palette entry, and the colour
 * menu with Applique_Choix_Couleur lets a user change the pair. All of them work on globals of
 * Module1, which the fixture fills before each test. Alpha runs against opacity throughout: 0 is
 * opaque, 255 fully transparent.
 */
#include "common/Module1_Colors.h"

#include "TestSupport.h"
#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "support/TestDrawing.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace vk {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// Color. The casts make each channel print as a number, even if its type is character-sized.
void PrintTo(const Color& c, std::ostream* os)
{
    *os << "RGB(" << int(c.Red) << ", " << int(c.Green) << ", " << int(c.Blue) << ") alpha " << int(c.Alpha);
}
} // namespace vk

namespace {

// Splits 0xRRGGBB into its channels: 0xFF8000 gives 255, 128 and 0. The default alpha of 0 means
// opaque.
vk::Color rgb(uint32_t value, int alpha = 0)
{
    return vk::Color((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF, alpha);
}

// The palette filled, black and white as start-up sets them, a light display with no drawing;
// the globals are put back afterwards.
class Module1Colors : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The clone keeps the saved palette apart from the one that SetPalStandart fills just
        // below.
        savedPalette = Module1::Tab_Couleurs.Clone();
        savedBlack = Module1::Couleur_Noir;
        savedWhite = Module1::Couleur_Blanc;
        Module1::SetPalStandart();
        Module1::Couleur_Noir = vk::Color(0, 0, 0);
        Module1::Couleur_Blanc = vk::Color(255, 255, 255);
    }
    // The flags and the current drawing go back to fixed values, not to saved ones. Doing it here
    // also covers a test that stops halfway with a flag still set.
    void TearDown() override
    {
        Module1::Fl_DarkMode = false;
        Module1::Fl_Printing = false;
        Module1::Dessin_Courant = nullptr;
        Module1::Tab_Couleurs = savedPalette;
        Module1::Couleur_Noir = savedBlack;
        Module1::Couleur_Blanc = savedWhite;
    }

private:
    vk::Array<vk::Color> savedPalette;
    vk::Color savedBlack, savedWhite;
};

TEST_F(Module1Colors, ThePaletteHoldsTheStandardColoursAtTheirIndexes)
{
    ASSERT_EQ(Module1::Tab_Couleurs.Count(), 260);
    const struct {
        int64_t index;
        uint32_t value;
    } cases[] = {
        { 0, 0xFFFFFF },
        { 3, 0x00FF00 },
        { 7, 0x000000 },
        { 9, 0xC0C0C0 },
        { 28, 0x260A00 },
        { 30, 0xFF8000 },
        { 143, 0x5391A6 },
        { 249, 0x261318 },
        { 250, 0x545454 },
        { 256, 0x1D1D1D },
        { 259, 0xEEEEEE },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Module1::Tab_Couleurs(c.index), rgb(c.value)) << "index " << c.index;
    // The basic colours repeat inside the hue and grey ranges.
    const int64_t same[][2]
        = { { 10, 1 }, { 50, 2 }, { 90, 3 }, { 130, 4 }, { 170, 5 }, { 210, 6 }, { 252, 8 }, { 255, 0 } };
    // Index 10, for example, is the red of index 1 again, and 255 the white of index 0. Because of
    // such pairs a search by colour needs a rule for ties.
    for (const auto& pair : same)
        EXPECT_EQ(Module1::Tab_Couleurs(pair[0]), Module1::Tab_Couleurs(pair[1])) << pair[0];
}

// The alpha is the missing opacity scaled to 255 with the fraction dropped: 99 leaves 1 per cent,
// 2.55, so 2; 50 gives 127.5, so 127; 25 gives 191.25, so 191. Text that is empty or no colour
// counts as black and still takes the opacity.
TEST_F(Module1Colors, ReturnColorFoldsTheOpacityIntoTheAlpha)
{
    const struct {
        int64_t index;
        const char* hex;
        int64_t opacity;
        vk::Color expected;
    } cases[] = {
        { 7, "", 100, rgb(0x000000, 0) },
        { 7, "", 99, rgb(0x000000, 2) },
        { 1, "", 50, rgb(0xFF0000, 127) },
        { 3, "", 0, rgb(0x00FF00, 255) },
        { -1, "&h00FF8800", 50, rgb(0xFF8800, 127) },
        { -1, "&hFF102030", 100, rgb(0x102030, 0) }, // the text's own transparency byte is dropped
        { -1, "&c405060", 100, rgb(0x405060, 0) },
        { -3, "&h000000FF", 100, rgb(0x0000FF, 0) }, // any negative index takes the text
        { -1, "not a colour", 100, rgb(0x000000, 0) },
        { -1, "", 25, rgb(0x000000, 191) },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Module1::Return_Color(c.index, QString::fromLatin1(c.hex), c.opacity), c.expected)
            << c.index << " " << c.hex << " " << c.opacity;
}

TEST_F(Module1Colors, WholeRowsOfThePaletteHoldTheirStoredValues)
{
    // Stored drawings keep indexes: rows that a generated palette would get wrong.
    const struct {
        int64_t first;
        const char* values; // ten colours from `first` on, as RRGGBB
    } rows[] = {
        { 20, "FF4000 FF9F80 A62900 A66853 802000 805040 4C1300 4C3026 260A00 261813" },
        { 140, "00BFFF 80DFFF 007CA6 5391A6 006080 407080 00394C 26434C 001D26 132126" },
        { 250, "545454 767676 989898 BBBBBB DDDDDD FFFFFF 1D1D1D 6C6C6C B4B4B4 EEEEEE" },
    };
    for (const auto& row : rows) {
        const QStringList values = QString::fromLatin1(row.values).split(u' ');
        // The loop below reads ten entries, so a row of another length must stop the test here.
        ASSERT_EQ(values.size(), 10);
        for (int64_t i = 0; i < 10; ++i)
            EXPECT_EQ(Module1::Tab_Couleurs(row.first + i), rgb(values[i].toUInt(nullptr, 16)))
                << "index " << row.first + i;
    }
}

TEST_F(Module1Colors, AnIndexBeyondThePaletteDrawsBlackWithItsOpacity)
{
    EXPECT_EQ(Module1::Return_Color(260, QString(), 100), rgb(0x000000, 0));
    // The index is not negative, so the text is ignored even though it holds a valid red; only the
    // opacity of 50 shows in the result.
    EXPECT_EQ(Module1::Return_Color(99999, QStringLiteral("&h00FF0000"), 50), rgb(0x000000, 127));
    // An opacity outside 0..100 counts as the nearest bound.
    EXPECT_EQ(Module1::Return_Color(1, QString(), 250), rgb(0xFF0000, 0));
    // -7 counts as 0, which is fully transparent, just as 250 above counts as 100.
    EXPECT_EQ(Module1::Return_Color(1, QString(), -7), rgb(0xFF0000, 255));
}

// The swap needs everything at once: the dark flag, a current drawing that does not annotate a
// PDF, no printing, and an opaque black or white. Each condition is broken and then restored in
// turn, so each is seen to stop the swap by itself. The missing drawing comes last, as it is not
// put back.
TEST_F(Module1Colors, TheDarkDisplaySwapsOpaqueBlackAndWhiteOnlyOnScreen)
{
    // Declared before the drawing, so it is destroyed after it.
    const vktest::DrawingGlobals drawingGlobals;
    auto drawing = vktest::newDrawing();
    Module1::Fl_DarkMode = true;

    EXPECT_EQ(Module1::Return_Color(7, QString(), 100), rgb(0xFFFFFF));
    EXPECT_EQ(Module1::Return_Color(0, QString(), 100), rgb(0x000000));
    // The swap looks at the resulting colour, not at the index: black given as text turns white as
    // well.
    EXPECT_EQ(Module1::Return_Color(-1, QStringLiteral("&h00000000"), 100), rgb(0xFFFFFF));
    EXPECT_EQ(Module1::Return_Color(7, QString(), 99), rgb(0x000000, 2)) << "translucent black stays";
    EXPECT_EQ(Module1::Return_Color(1, QString(), 100), rgb(0xFF0000));

    drawing->fl_AnnotatePDF = true;
    EXPECT_EQ(Module1::Return_Color(7, QString(), 100), rgb(0x000000)) << "over the pages of a PDF";
    drawing->fl_AnnotatePDF = false;

    Module1::Fl_Printing = true;
    EXPECT_EQ(Module1::Return_Color(7, QString(), 100), rgb(0x000000)) << "on paper";
    Module1::Fl_Printing = false;

    Module1::Dessin_Courant = nullptr;
    EXPECT_EQ(Module1::Return_Color(7, QString(), 100), rgb(0x000000)) << "without a front drawing";
}

// The given alpha of 200 has no say in the match. 0x808080 is 10 steps per channel from index 251
// (0x767676) but 24 from 252 (0x989898), so 251 wins. Red stands at both 1 and 10, white at both 0
// and 255, and the lower index is returned.
TEST_F(Module1Colors, ReturnColorIndexFindsTheNearestPaletteColourLowestIndexFirst)
{
    const struct {
        uint32_t value;
        int64_t index;
    } cases[] = {
        { 0xFF8800, 30 },
        { 0x808080, 251 },
        { 0xFFFFFF, 0 },
        { 0xFF0000, 1 },
        { 0x000000, 7 },
        { 0x1E1E1E, 256 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Module1::Return_Color_Index(rgb(c.value, 200)), c.index) << std::hex << c.value;
}

TEST_F(Module1Colors, TheColourMenuOffersThirteenSwatchesAndOtherCheckingTheCurrentIndex)
{
    // Builds a menu for the given index, checks its fixed parts and returns the data of the
    // checked item. The count of checked items must be exactly 1, or the returned value would
    // merely be the last one met.
    const auto checkedData = [](int64_t current) {
        QMenu menu;
        Module1::Construit_Menu_Couleur(menu, current);
        const QList<QAction*> items = menu.actions();
        EXPECT_EQ(items.size(), 14);
        EXPECT_EQ(items.last()->text(), Translation::dc_Other());
        EXPECT_EQ(items.last()->data().toLongLong(), Module1::Tag_Autre_Couleur);
        EXPECT_EQ(items[8]->data().toLongLong(), 250);
        qlonglong checked = -1;
        int checkedCount = 0;
        for (const QAction* item : items) {
            if (item->isChecked()) {
                checked = item->data().toLongLong();
                ++checkedCount;
            }
        }
        EXPECT_EQ(checkedCount, 1);
        return checked;
    };
    EXPECT_EQ(checkedData(3), 3);
    EXPECT_EQ(checkedData(253), 253);
    EXPECT_EQ(checkedData(-1), Module1::Tag_Autre_Couleur);
    // 100 is a valid palette index but has no swatch in the menu, so Other is checked, as it is
    // for a negative index.
    EXPECT_EQ(checkedData(100), Module1::Tag_Autre_Couleur);
}

// Each swatch shows at its 50 x 20 pixels, not shrunk to a menu icon.
TEST_F(Module1Colors, TheColourSwatchesShowAtTheirSize)
{
    QMenu menu;
    Module1::Construit_Menu_Couleur(menu, 3);
    // The menu is never opened, so it gets its size here, before the image is made to that size.
    menu.adjustSize();
    QImage shown(menu.size(), QImage::Format_ARGB32);
    menu.render(&shown);
    // Index 2 is measured while index 3 is the checked one, so the look of a checked item plays no
    // part.
    const QColor swatch = Module1::Tab_Couleurs(2).toQColor();
    EXPECT_EQ(vktest::pixelExtent(shown, [&](const QColor& pixel) { return pixel == swatch; }).size(),
        QSize(50, 20));
}

// The steps share one pair and build on each other. False does not mean that nothing changed: the
// choice of Other also returns it, yet sets the index and keeps the text. Only a swatch returns
// true, and it empties the text, so that the index alone gives the colour.
TEST_F(Module1Colors, TheMenuChoiceSetsTheCallersColourPair)
{
    int64_t index = -1;
    QString hex = QStringLiteral("&h00123456");

    EXPECT_FALSE(Module1::Applique_Choix_Couleur(-1, index, hex)) << "no choice";
    EXPECT_EQ(index, -1);
    EXPECT_EQ(hex, QStringLiteral("&h00123456"));

    EXPECT_FALSE(Module1::Applique_Choix_Couleur(Module1::Tag_Autre_Couleur, index, hex));
    EXPECT_EQ(index, Module1::Index_Autre_Couleur);
    EXPECT_EQ(hex, QStringLiteral("&h00123456"));

    EXPECT_TRUE(Module1::Applique_Choix_Couleur(251, index, hex));
    EXPECT_EQ(index, 251);
    EXPECT_TRUE(hex.isEmpty());
}

} // namespace
