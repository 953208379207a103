// The stroke and fill colour swatches: what they paint, and the colour menu and colour chooser
// that a press on them offers.

#include "palettes/PaletteFixture.h"

#include "common/Module1_Colors.h"

#include <QImage>

using vktest::AttributesFixture;

namespace {

// A test queues its answer to the menu or chooser first, then presses the swatch, and afterwards
// reads the palette, the selected object and the undo count. The answer has to be waiting because
// the press runs through to its end before it returns.
class ColourSwatches : public AttributesFixture {
protected:
    static QImage picture(QWidget& swatch)
    {
        // ARGB32 keeps alpha beside unmultiplied colour. Since qRgb gives alpha 255, comparing a
        // pixel with it also demands that the pixel is opaque.
        return swatch.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    }
    // Which row of the colour menu carries the check mark.
    static int checkedItem(const QList<vk::MenuRow>& rows)
    {
        for (int i = 0; i < rows.size(); ++i) {
            if (rows.at(i).Checked)
                return i;
        }
        // No row is checked; -1 can't be mistaken for row 0.
        return -1;
    }
};

TEST_F(ColourSwatches, PaintAFrameAndTheColourOfThePair)
{
    struct Case {
        int64_t index;
        const char* hex;
        QRgb inside;
    };
    // An index of 0 or more picks the palette colour and the text is ignored; -1 hands over to the
    // text, so &h00102030 gives red 0x10, green 0x20, blue 0x30.
    const Case cases[] = {
        { 7, "", qRgb(0, 0, 0) },
        { 2, "&h00FF0000", qRgb(255, 255, 0) }, // a palette index wins over a stale text
        { 257, "", qRgb(108, 108, 108) }, // the greys beyond 255 are palette colours too
        { -1, "&h00102030", qRgb(0x10, 0x20, 0x30) },
        { -1, "", qRgb(0, 0, 0) }, // an empty custom colour paints black
    };
    for (const Case& c : cases) {
        p().LColor = c.index;
        p().hexColorLine = QString::fromLatin1(c.hex);
        const QImage line = picture(p().LineColor);
        EXPECT_EQ(line.pixel(0, 0), qRgb(0, 0, 0)) << c.index;
        EXPECT_EQ(line.pixel(8, 0), qRgb(0, 0, 0)) << c.index;
        EXPECT_EQ(line.pixel(8, 8), c.inside) << c.index;
        EXPECT_EQ(line.pixel(16, 16), c.inside) << c.index;
        EXPECT_EQ(qAlpha(line.pixel(17, 17)), 0) << "the last row and column stay clear";
    }
    // The fill swatch is the larger one: its inside still shows at 28, where the stroke swatch has
    // already ended at 17.
    p().FColor = 5;
    const QImage fill = picture(p().FondColor);
    EXPECT_EQ(fill.pixel(0, 15), qRgb(0, 0, 0));
    EXPECT_EQ(fill.pixel(28, 28), qRgb(0, 0, 255));
}

TEST_F(ColourSwatches, AMenuColourGoesToThePaletteAndTheSelection)
{
    select({ 1 });
    // A leftover custom text, so that the checks below prove a menu colour clears it in both the
    // palette and the object.
    p().hexColorLine = QStringLiteral("&h00123456");
    inNextMenu(3);
    p().LineColor_MouseDown();
    EXPECT_EQ(p().LColor, 3);
    EXPECT_TRUE(p().hexColorLine.isEmpty());
    EXPECT_EQ(object(1).CLine, 3);
    EXPECT_TRUE(object(1).Rares().hexColorLine.isEmpty());
    EXPECT_EQ(undoSteps(), 1);

    // Dismissing the menu changes nothing.
    inNextMenu(-1);
    p().LineColor_MouseDown();
    EXPECT_EQ(p().LColor, 3);
    EXPECT_EQ(undoSteps(), 1);
}

TEST_F(ColourSwatches, TheMenuChecksTheCurrentColourOrOther)
{
    struct Case {
        int64_t index;
        int checked;
    };
    // The second number is a row, not a colour index: index 250 sits in row 8. Index 9 has no row
    // of its own, so the mark falls on row 13, the last one, just as for -1.
    const Case cases[] = { { 3, 3 }, { 250, 8 }, { -1, 13 }, { 9, 13 } };
    for (const Case& c : cases) {
        p().LColor = c.index;
        inNextMenu(-1);
        p().LineColor_MouseDown();
        EXPECT_EQ(lastMenu().size(), 14);
        EXPECT_EQ(checkedItem(lastMenu()), c.checked) << c.index;
    }
}

TEST_F(ColourSwatches, AFillColourFromTheMenuSwitchesFillOn)
{
    select({ 1 });
    // Fill must start off, or the later check that the colour switched it on would prove nothing.
    ASSERT_FALSE(p().CheckBox1.Value());
    inNextMenu(4);
    p().FondColor_MouseDown();
    EXPECT_EQ(p().FColor, 4);
    EXPECT_TRUE(p().CheckBox1.Value());
    EXPECT_TRUE(object(1).isRempli);
    EXPECT_EQ(object(1).CFond, 4);
    EXPECT_EQ(undoSteps(), 1) << "the fill and its colour are one change";
}

TEST_F(ColourSwatches, OtherOpensTheChooserAtTheCurrentColour)
{
    select({ 1 });
    // Index 257 is the grey 108, 108, 108, so the chooser has to open with the index resolved to a
    // colour.
    p().LColor = 257;
    inNextMenu(13);
    ui->answerColor(true, vk::Color(0xFF, 0x80, 0x00));
    p().LineColor_MouseDown();
    ASSERT_EQ(ui->requests().size(), 2); // the menu, then the chooser
    EXPECT_EQ(ui->requests().at(1).color, vk::Color(108, 108, 108)) << "the palette colour of the index";
    EXPECT_EQ(p().LColor, -1);
    EXPECT_EQ(p().hexColorLine, QStringLiteral("&h00FF8000"));
    EXPECT_EQ(object(1).CLine, -1);
    EXPECT_EQ(object(1).Rares().hexColorLine, QStringLiteral("&h00FF8000"));
    EXPECT_EQ(vk::Color::fromQColor(Module1::Couleur_Enregistree(-1, p().hexColorLine, 100).toQColor()),
        vk::Color(0xFF, 0x80, 0x00))
        << "the text reads back as the colour";
    EXPECT_EQ(p().fl_color_edited, 1);
    EXPECT_EQ(undoSteps(), 1);

    // A fill colour from the chooser leaves the fill switch alone; cancelling changes nothing.
    inNextMenu(13);
    // Unlike a menu colour, this one leaves CheckBox1 off, yet it still adds the second undo step.
    ui->answerColor(true, vk::Color(1, 2, 3));
    p().FondColor_MouseDown();
    EXPECT_EQ(p().FColor, -1);
    EXPECT_EQ(p().hexColorBack, QStringLiteral("&h00010203"));
    EXPECT_FALSE(p().CheckBox1.Value());
    inNextMenu(13);
    ui->answerColor(false);
    p().FondColor_MouseDown();
    EXPECT_EQ(p().hexColorBack, QStringLiteral("&h00010203"));
    EXPECT_EQ(p().fl_color_edited, 1);
    EXPECT_EQ(undoSteps(), 2);
}

TEST_F(ColourSwatches, WithNothingSelectedOnlyThePaletteChanges)
{
    // The fill switch goes on even without a selection, but no object changes and so no undo step
    // is recorded.
    inNextMenu(1);
    p().FondColor_MouseDown();
    EXPECT_EQ(p().FColor, 1);
    EXPECT_TRUE(p().CheckBox1.Value());
    EXPECT_EQ(undoSteps(), 0);
}

} // namespace
