// The tool buttons: clicks, double-clicks and Shift-clicks, and how each button paints.

#include "palettes/ToolsPaletteFixture.h"

#include "common/Module1_Painting.h"
#include "platform/graphics/Graphics.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>

namespace {

// A button as it paints now, on white.
QImage painted(Tools_Palette& p, int64_t tool)
{
    // The image has the size of one button, so button pixels and image pixels match one to one.
    // RGB32 carries no alpha, so two such images compare by colour alone.
    QImage image(28, 24, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The graphics object has a block of its own so that its life ends before the image is
        // returned; icon() gets the same order by calling Close().
        vk::Graphics g(&image);
        p.Tools_Paint(p.Tools(tool), g);
    }
    return image;
}

// The icon alone, in black on white, drawn with a press offset.
QImage icon(int64_t tool, int64_t offset)
{
    QImage image(28, 24, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Couleur_Icone is shared state and stays black after the call. Setting it here keeps the
    // icon's colour independent of the display mode and of whichever button was painted last.
    Module1::Couleur_Icone = vk::Color::RGB(0, 0, 0);
    vk::Graphics g(&image);
    g.SetDrawingColor(Module1::Couleur_Icone);
    Tools_Palette::Dessine_Icone(tool, g, offset);
    g.Close();
    return image;
}

TEST_F(ToolsPaletteTest, AClickMakesTheButtonsToolCurrent)
{
    palette().resize(140, 265);
    palette().show();
    QTest::mouseClick(&palette().Tools(20), Qt::LeftButton);
    EXPECT_EQ(palette().Tool_Selected, 20);
    // The selection copies the tool being left into Before. The press had already made 20 current,
    // so Before holds 20 and not the earlier tool 0.
    EXPECT_EQ(palette().Before, 20) << "the press stored the tool before the selection ran";
    EXPECT_EQ(Module1::Curseur_Courant, 256);

    // Clicking the current tool again runs the selection once more.
    Module1::Curseur_Courant = 7;
    // The 7 just written is a marker that differs from the 256 expected for tool 20, so finding
    // 256 again proves that the selection ran although the tool did not change.
    QTest::mouseClick(&palette().Tools(20), Qt::LeftButton);
    EXPECT_EQ(Module1::Curseur_Courant, 256);
}

TEST_F(ToolsPaletteTest, AShiftClickWithNoDrawingSwitchesOneTimeModeAndBeeps)
{
    palette().resize(140, 265);
    palette().show();
    Module1::Dessin_Courant = nullptr;
    const int64_t beeps = ui->beepCount();
    // The mode is compared with its value on entry, so the test does not depend on how the flag
    // starts.
    const bool before = Module1::Fl_BackToArrow;
    QTest::keyPress(&palette(), Qt::Key_Shift);
    QTest::mouseClick(&palette().Tools(3), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(Module1::Fl_BackToArrow, !before);
    EXPECT_EQ(ui->beepCount(), beeps + 1);
    // Button 3 was clicked, yet the tool stays at 0: with Shift held the click switches the mode
    // instead of choosing.
    EXPECT_EQ(palette().Tool_Selected, 0);
    // A second Shift-click switches the mode back, which also leaves the shared flag as it was
    // found.
    QTest::mouseClick(&palette().Tools(3), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(Module1::Fl_BackToArrow, before);
    QTest::keyRelease(&palette(), Qt::Key_Shift);
}

TEST_F(ToolsPaletteTest, ADoubleClickAsksForTheOptionsOfItsTool)
{
    palette().resize(140, 265);
    palette().show();
    QTest::mouseClick(&palette().Tools(38), Qt::LeftButton);
    // The timer is stopped after the first click so that finding it active later can come from the
    // double-click alone.
    palette().Timer1().setRunMode(vk::Timer::Off);
    // The platform's double-click: a click, then a press reported as a double-click and its release.
    QWidget& button = palette().Tools(38);
    // The held argument gives the buttons still down after the event: the left one for a press,
    // none for a release. sendEvent delivers before it returns, so the event can live on the
    // stack.
    const auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
        QMouseEvent e(
            type, QPointF(5, 5), button.mapToGlobal(QPointF(5, 5)), Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&button, &e);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    EXPECT_TRUE(palette().Fl_L_doubleclick);
    EXPECT_TRUE(palette().Timer1().isActive());
    // Stopping the timer keeps the pending options window from opening once the test is over.
    palette().Timer1().setRunMode(vk::Timer::Off);
}

TEST_F(ToolsPaletteTest, TheCurrentToolsButtonIsDrawnPressed)
{
    Module1::Fl_DarkMode = false;
    palette().resize(140, 265);
    palette().DoSelectTools(25);
    const QImage pressed = painted(palette(), 25);
    const QImage released = painted(palette(), 6);
    EXPECT_NE(pressed.pixel(14, 1), released.pixel(14, 1)) << "the faces differ";
    // The icon moves one pixel right and down on a pressed button; nothing else changes.
    for (int64_t tool = 0; tool < Tools_Palette::Nb_Boutons; ++tool) {
        // The same icon is drawn with offsets 0 and 1, with no button face under it, so the
        // comparison concerns the icon alone.
        const QImage up = icon(tool, 0);
        const QImage down = icon(tool, 1);
        // Pixel (0, 0) of the raised icon must equal pixel (1, 1) of the lowered one, and so on
        // over 26 by 22 pixels, which keeps both rectangles inside the image.
        EXPECT_EQ(down.copy(1, 1, 26, 22), up.copy(0, 0, 26, 22)) << "tool " << tool;
        // Two blank images would pass the shifted comparison too. Without the shift the images
        // must differ, which shows that something was drawn.
        EXPECT_NE(up.copy(0, 0, 26, 22), down.copy(0, 0, 26, 22)) << "tool " << tool << " draws an icon";
    }
}

TEST_F(ToolsPaletteTest, TheNarrowPaletteShowsEachFamilysCurrentMemberOnItsHead)
{
    Module1::Fl_DarkMode = false;
    palette().resize(28, 265);
    palette().DoSelectTools(35);
    // This is the white image painted() starts from, so equality with it means that the button
    // drew nothing.
    const QImage blank = [] {
        QImage i(28, 24, QImage::Format_RGB32);
        i.fill(Qt::white);
        return i;
    }();
    EXPECT_EQ(painted(palette(), 31), blank) << "a member that is no head paints nothing";

    palette().resize(140, 265);
    // The wide palette gives the reference images: 35 is current and so pressed, 36 is released.
    // The narrow palette must then reproduce the first on head 10 and the second on head 36.
    const QImage measure = painted(palette(), 35);
    const QImage radius = painted(palette(), 36);
    palette().resize(28, 265);
    EXPECT_EQ(painted(palette(), 10), measure) << "head 10 pressed with the measure icon";
    EXPECT_EQ(painted(palette(), 36), radius) << "head 36 released with its own icon";

    // The state -10 matches no button index, so button 0 must look the same, released, at both
    // widths.
    palette().DoSelectTools(-10);
    palette().resize(140, 265);
    const QImage arrowUp = painted(palette(), 0);
    palette().resize(28, 265);
    EXPECT_EQ(painted(palette(), 0), arrowUp) << "no button is pressed in a special state";
}

TEST_F(ToolsPaletteTest, DarkIconsAreLightOnReleasedAndDarkOnPressedButtons)
{
    Module1::Fl_DarkMode = true;
    palette().resize(140, 265);
    palette().DoSelectTools(0);
    // The search needs an exact match. pixel() returns an opaque value for RGB32, as qRgb() does,
    // so the two can be compared directly.
    const auto hasColour = [](const QImage& image, QRgb colour) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == colour)
                    return true;
        return false;
    };
    // Tool 0 is current, so its button is pressed and must contain the dark colour; button 14 is
    // released and must contain the light one.
    EXPECT_TRUE(hasColour(painted(palette(), 0), qRgb(29, 29, 29)));
    EXPECT_TRUE(hasColour(painted(palette(), 14), qRgb(238, 238, 238)));
    Module1::Fl_DarkMode = false;
}

} // namespace
