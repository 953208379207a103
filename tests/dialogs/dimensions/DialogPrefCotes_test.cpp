// The dimension settings window: its layout for each dimension tool, what it shows of the style,
// what OK writes into the default style and the front drawing and what Cancel leaves, the
// handlers that keep its controls consistent, and its diagram, swatch and choosers, played as a
// user plays them on the real window.

#include "ApplicationAsFound.h"
#include "support/TestDrawing.h"

#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "dialogs/dimensions/DialogPrefCotes.h"
#include "dialogs/styles/DialogFontSize.h"
#include "drawing/WDessin.h"
#include "model/settings/Data_Cote.h"
#include "model/styles/TArrow.h"
#include "model/styles/TPointille.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/graphics/FontNames.h"
#include "platform/ui/ScriptedUi.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using T = Tools_Palette;
using Play = std::function<void(vk::WindowScript&)>;

// Each test runs the real window against globals the fixture has replaced with small known values.
// The member initialisers take the old values, the constructor body sets the new ones, and the
// destructor puts the old ones back. Tests reach the window through open() to inspect it or
// through ask() to play it to its end, then read the result from style().
class DialogPrefCotesTest : public vktest::ApplicationTest {
protected:
    DialogPrefCotesTest()
    {
        Module1::Palette_Outils = vk::Ref<Tools_Palette>::make();
        Module1::Palette_Outils->Tool_Selected = T::Outil_Cote;
        Module1::Gbl_Data_Cote = vk::Ref<Data_Cote>::make();
        // With no front drawing the window shows the default style, so tests can set up what it
        // displays through style() alone.
        Module1::Dessin_Courant = nullptr;
        Module1::Liste_Fonts_Menu
            = vk::Array<QString>({ QStringLiteral("Alpha Sans"), QStringLiteral("Beta Serif") });
        // The size given is the last index: 15 makes slots 0 to 15, which the arrow menu shows as
        // 16 rows after its "no head" row. The dash table below has ten slots in the same way.
        Module1::Tab_Arrows = vk::Array<vk::Ref<TArrow>>(15);
        // Slot 2 alone gets an arrow, so a test that answers the arrow menu with 2 recognises its
        // choice by type 6.
        Module1::Tab_Arrows(2) = vk::Ref<TArrow>::make();
        Module1::Tab_Arrows(2)->Affecte(6, 4, 5, 30, true, 2, 3);
        Module1::Tab_Pointilles = vk::Array<vk::Ref<TPointille>>(9);
        // Each slot gets a pattern of its own, so a test can rename or change one without altering
        // the others.
        for (auto& slot : Module1::Tab_Pointilles) {
            slot = vk::Ref<TPointille>::make();
            slot->Affecte({ 4, 2 });
        }
        Module1::SetPalStandart();
        // Fixed values, because the swatch test compares painted pixels with exactly this black,
        // white and grey.
        Module1::Couleur_Noir = vk::Color::RGB(0, 0, 0);
        Module1::Couleur_Blanc = vk::Color::RGB(255, 255, 255);
        Module1::Couleur_Gris = vk::Color::RGB(127, 127, 127);
    }
    ~DialogPrefCotesTest() override
    {
        // A test may end with its window open, on a failed ASSERT for instance. It is closed while
        // the test's globals and the scripted UI are still in place. Existe() is asked first
        // because Instance() would build a window just to close it.
        if (DialogPrefCotes::Existe())
            DialogPrefCotes::Instance().Close();
        Module1::Palette_Outils = saved.palette;
        Module1::Liste_Fonts_Menu = saved.fonts;
        Module1::Tab_Arrows = saved.arrows;
        Module1::Tab_Pointilles = saved.dashes;
        Module1::Tab_Couleurs = saved.colours;
        Module1::Fl_DarkMode = saved.dark;
        QLocale::setDefault(saved.locale);
        // Objects given to deleteLater() normally wait for the event loop; this destroys them now,
        // so none lives on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The window takes its layout from the selected tool when it is built, so the tool is set
    // before Instance(). An earlier window must be closed first, or its layout for the earlier
    // tool would come back.
    DialogPrefCotes& open(int64_t tool)
    {
        Module1::Palette_Outils->Tool_Selected = tool;
        return DialogPrefCotes::Instance();
    }
    // What the dispatcher does: take the window, show it, close it.
    bool ask(int64_t tool, const Play& play)
    {
        // The script is queued before the window is shown, since ShowModal() plays it and returns
        // once the window has been left.
        play(scripted->answerWindow(QStringLiteral("DialogPrefCotes")));
        DialogPrefCotes& window = open(tool);
        window.ShowModal();
        // Copied before Close(), after which the window reference is no longer to be used.
        const bool ok = window.IsOK;
        window.Close();
        return ok;
    }
    // Goes through the global on each call, so it follows a test that puts a new style there.
    // Don't hold the reference across such a change.
    Data_Cote& style() { return *Module1::Gbl_Data_Cote; }

    // The initialisers copy the globals while the fixture's members are built, before the
    // constructor body overwrites them. Anything new that the body replaces needs its old value
    // kept too.
    struct Saved {
        vk::Ref<Tools_Palette> palette = Module1::Palette_Outils;
        vk::Array<QString> fonts = Module1::Liste_Fonts_Menu;
        vk::Array<vk::Ref<TArrow>> arrows = Module1::Tab_Arrows;
        vk::Array<vk::Ref<TPointille>> dashes = Module1::Tab_Pointilles;
        vk::Array<vk::Color> colours = Module1::Tab_Couleurs;
        bool dark = Module1::Fl_DarkMode;
        // A default-constructed QLocale is the current default locale, so this records it for the
        // test that switches to German.
        QLocale locale;
    } saved;
    vktest::Kept startColours { Module1::Couleur_Noir, Module1::Couleur_Blanc, Module1::Couleur_Gris };
    vktest::DrawingGlobals globals;
    vk::ScopedUi scripted;
};

// What a canvas paints, on a transparent picture; a point is drawn when one of the 3 x 3 pixels
// around it is opaque.
QImage painted(vk::Canvas& canvas)
{
    // An alpha channel over a transparent fill lets a test tell painted pixels from untouched
    // ones, whatever their colour.
    QImage picture(canvas.size(), QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    // DrawChildren alone leaves out DrawWindowBackground, which render() uses by default; the
    // background would make every pixel opaque and every point count as drawn.
    canvas.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    return picture;
}
bool drawn(const QImage& im, int x, int y)
{
    // One pixel of slack absorbs small rasterising differences, and the threshold of 60 out of 255
    // ignores faint antialiased edges. The point must lie at least one pixel inside the picture,
    // since nothing checks the bounds.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (qAlpha(im.pixel(x + dx, y + dy)) > 60)
                return true;
    return false;
}

} // namespace

TEST_F(DialogPrefCotesTest, EachToolHasItsOwnLayout)
{
    const struct {
        int64_t tool;
        int height;
        // Top of both buttons. It follows the height: 468 - 435 = 33 above the lower edge, as with
        // 438 - 405, but 415 - 380 = 35 for the angle tool.
        int buttons;
    } cases[] = { { T::Outil_Cote, 468, 435 }, { T::Outil_Cote_Multiple, 468, 435 },
        { T::Outil_Cote_Angulaire, 415, 380 }, { T::Outil_Mesure, 438, 405 }, { T::Outil_Mesure, 438, 405 },
        { T::Outil_Cote_Rayon, 438, 405 }, { T::Outil_Cote_Diametre, 438, 405 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        DialogPrefCotes& w = open(c.tool);
        EXPECT_EQ(w.windowTitle(), "Preferences dimensions");
        EXPECT_EQ(w.width(), 280);
        EXPECT_EQ(w.height(), c.height);
        EXPECT_EQ(w.PushButton1.geometry(), QRect(47, c.buttons, 70, 20));
        EXPECT_EQ(w.PushButton2.geometry(), QRect(163, c.buttons, 70, 20));
        const bool angular = c.tool == T::Outil_Cote_Angulaire;
        const bool radial = c.tool == T::Outil_Cote_Rayon || c.tool == T::Outil_Cote_Diametre;
        EXPECT_EQ(w.PopupUnitAngle.isHidden(), !angular);
        EXPECT_EQ(w.PopupMenu1.isHidden(), angular);
        EXPECT_EQ(w.PopupPositionText.isEnabled(), !angular);
        EXPECT_EQ(w.RadioButton3.isHidden(), !radial);
        // The choice for the second length stays for the single, multiple and angular tools; the
        // radius and diameter tools have RadioButton3 instead, and the measure tool has neither.
        EXPECT_EQ(w.RadioButton1.isHidden(), radial || c.tool == T::Outil_Mesure);
        if (angular) {
            EXPECT_EQ(w.PopupUnitAngle.x(), 138);
            EXPECT_EQ(w.PopupAccurAngle.x(), 138);
            // The window is 280 wide, so x = 300 puts the decimals popup outside its visible area.
            EXPECT_EQ(w.PopupMenu2.x(), 300);
            EXPECT_TRUE(w.GroupBox2.isHidden());
        }
        if (c.tool == T::Outil_Mesure) {
            EXPECT_EQ(w.CheckBox4.y(), 315);
            EXPECT_EQ(w.CheckBox6.y(), 315);
            EXPECT_EQ(w.GroupBox2.y(), 342);
            EXPECT_EQ(w.EditField5.y(), 366) << "the tolerance fields go up with their frame";
            EXPECT_TRUE(w.EditField1.isHidden());
            EXPECT_FALSE(w.Label1.isHidden());
        }
        if (radial) {
            EXPECT_EQ(w.Label1.text(), "L =");
            EXPECT_EQ(w.Label3.text(), "XXXX");
            EXPECT_EQ(w.Label3.x(), 165);
            EXPECT_EQ(w.EditField2.x(), 125);
            EXPECT_TRUE(w.EditField2.isEnabled());
            EXPECT_TRUE(w.Canvas1.isHidden());
        }
        // Without this the next open() would get the window laid out for the previous tool.
        w.Close();
    }
}

TEST_F(DialogPrefCotesTest, TheRadiusToolShowsItsLengthTextAndSideAndOkWritesOnlyThose)
{
    style().Cote_L2Fixed = false; // the L2 field is disabled by the style, and enabled for the radius
    DialogPrefCotes& w = open(T::Outil_Cote_Rayon);
    // For the radius and diameter tools the same two fields stand for other values: EditField1 is
    // Cote_L4 instead of Cote_L1, and EditField2 is the text before the value instead of Cote_L2.
    EXPECT_EQ(w.EditField1.text(), "20");
    EXPECT_EQ(w.EditField2.text(), "R = ");
    EXPECT_TRUE(w.EditField2.isEnabled());
    EXPECT_TRUE(w.RadioButton4.isChecked());
    w.Close();
    ask(T::Outil_Cote_Rayon, [](vk::WindowScript& s) {
        // 12.9 must come back as 12, cut and not rounded, and the two trailing spaces of the text
        // must survive.
        s.fill("EditField1", "12.9").fill("EditField2", "Rad  ").check("RadioButton3").press("PushButton1");
    });
    EXPECT_EQ(style().Cote_L4, 12);
    EXPECT_EQ(style().Cote_AdText_R, "Rad  ");
    EXPECT_TRUE(style().Cote_Flag_RD_G);
    EXPECT_FALSE(style().Cote_L2Fixed) << "the side is a choice of its own";
    // 5 and 15 are the style's starting values: the fields that show them for other tools were
    // reused here, and OK must not write their contents into these lengths.
    EXPECT_EQ(style().Cote_L1, 5);
    EXPECT_EQ(style().Cote_L2, 15);
    EXPECT_EQ(style().Cote_AdText_D, "D = ");

    // The diameter has its own text, so writing it leaves the radius text from the step before.
    ask(T::Outil_Cote_Diametre,
        [](vk::WindowScript& s) { s.fill("EditField2", "Dia ").press("PushButton1"); });
    EXPECT_EQ(style().Cote_AdText_D, "Dia ");
    EXPECT_EQ(style().Cote_AdText_R, "Rad  ");
    // No window or menu asked for an answer that the test had not queued.
    EXPECT_EQ(scripted->unansweredCount(), 0);
}

TEST_F(DialogPrefCotesTest, OkReadsEveryControlBack)
{
    const struct {
        const char* name;
        Play play;
        std::function<void(const Data_Cote&)> check;
    } cases[] = {
        { "lengths without sign, cut; letters read 0",
            [](vk::WindowScript& s) {
                s.fill("EditField1", "-4").fill("EditField2", "abc").fill("EditField4", "-3");
            },
            [](const Data_Cote& d) {
                EXPECT_EQ(d.Cote_L1, 4);
                EXPECT_EQ(d.Cote_L2, 0);
                EXPECT_EQ(d.Cote_LineSize, 3);
            } },
        { "bold and underline",
            [](vk::WindowScript& s) { s.press("BevelButtonStyle(0)").press("BevelButtonStyle(2)"); },
            [](const Data_Cote& d) { EXPECT_EQ(d.Cote_Option1, 6); } },
        { "all three styles",
            [](vk::WindowScript& s) {
                // Cote_Option1 is a sum of one weight per pressed button. Buttons 0 and 2 give 6
                // in the case above and all three give 9, so button 1 weighs 3.
                s.press("BevelButtonStyle(0)").press("BevelButtonStyle(1)").press("BevelButtonStyle(2)");
            },
            [](const Data_Cote& d) { EXPECT_EQ(d.Cote_Option1, 9); } },
        { "fractional inches to 1/512",
            [](vk::WindowScript& s) {
                // The unit comes first, because choosing a fractional one is what brings up the
                // fraction popup in place of the decimals.
                s.fill("PopupMenu1", "Fractional inches").fill("PopupFraction", "1/512");
            },
            [](const Data_Cote& d) {
                // Fractional units are stored as negative codes, with the denominator in a field
                // of its own; 1000 for millimeters is the number of units in a metre.
                EXPECT_EQ(d.Cote_Unite, -5.0);
                EXPECT_EQ(d.Cote_Frac_Denominator, 512);
            } },
        { "millimeters, font, size, position, number forms",
            [](vk::WindowScript& s) {
                s.fill("PopupMenu1", "millimeters")
                    .fill("PopupMenu2", "X.XX")
                    .fill("PopupMenu3", "Beta Serif");
                s.fill("PopupMenu4", "24")
                    .fill("PopupPositionText", "Below")
                    .check("CheckBox6")
                    .check("CheckBox4", false);
                s.check("RadioButton2").check("CheckBox1").fill("EditField3", "7");
            },
            [](const Data_Cote& d) {
                EXPECT_EQ(d.Cote_Unite, 1000.0);
                EXPECT_EQ(d.Cote_Nb_virgule, 2);
                EXPECT_EQ(d.Cote_TextFont, "Beta Serif");
                EXPECT_EQ(d.Cote_TextSize, 24);
                EXPECT_EQ(d.Cote_Text_Pos, 2);
                EXPECT_TRUE(d.Cote_Flag_nozero);
                EXPECT_FALSE(d.Cote_Flag_Tournetexte);
                EXPECT_FALSE(d.Cote_L2Fixed);
                EXPECT_TRUE(d.Cote_AfficheU);
                EXPECT_EQ(d.Cote_L3, 7);
            } },
        { "two tolerances",
            [](vk::WindowScript& s) {
                // The order matters: the second tolerance's box can be used only while the first
                // is checked.
                s.check("CheckBox2").fill("EditField5", "+0.1").check("CheckBox3").fill("EditField6", "-0.2");
            },
            [](const Data_Cote& d) {
                // The number of tolerances in use, not a flag.
                EXPECT_EQ(d.Cote_Tolerance, 2);
                EXPECT_EQ(d.Cote_Tolerance_String1, "+0.1");
                EXPECT_EQ(d.Cote_Tolerance_String2, "-0.2");
            } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh style for each case, so that a check can't pass on what an earlier case wrote.
        Module1::Gbl_Data_Cote = vk::Ref<Data_Cote>::make();
        EXPECT_TRUE(ask(T::Outil_Cote, [&c](vk::WindowScript& s) {
            c.play(s);
            s.press("PushButton1");
        }));
        c.check(style());
    }
    EXPECT_EQ(scripted->unansweredCount(), 0);
}

TEST_F(DialogPrefCotesTest, TheStyleIsShownAsStoredAndOkWithoutAChangeKeepsIt)
{
    style().Cote_Option1 = 9;
    style().Cote_Tolerance = 2;
    style().Cote_Tolerance_String1 = "a";
    style().Cote_Tolerance_String2 = "b";
    // 16 has no row of its own in the size menu. It shows as the "Other..." row with the number
    // added, and LTextSize carries the real value that OK writes back.
    style().Cote_TextSize = 16;
    // Stored in lower case to show that the font row is found without regard to case.
    style().Cote_TextFont = "beta serif";
    style().Cote_Unite = -4;
    style().Cote_Frac_Denominator = 16;
    DialogPrefCotes& w = open(T::Outil_Cote);
    for (int64_t i = 0; i < 3; ++i)
        EXPECT_TRUE(w.BevelButtonStyle(i).isChecked());
    EXPECT_TRUE(w.EditField6.isEnabled());
    EXPECT_EQ(w.EditField6.text(), "b");
    EXPECT_EQ(w.PopupMenu4.currentText(), "Other... 16");
    EXPECT_EQ(w.LTextSize, 16);
    EXPECT_EQ(w.PopupMenu3.currentText(), "Beta Serif");
    EXPECT_TRUE(w.PopupMenu2.isHidden());
    EXPECT_FALSE(w.PopupFraction.isHidden());
    EXPECT_EQ(w.PopupFraction.currentText(), "1/16");
    // The "Other..." row is the one that leads to the size dialog; selecting it from code while
    // loading must not open that dialog.
    for (const auto& r : scripted->requests())
        EXPECT_NE(r.window, QLatin1String("DialogFontSize")) << "loading asks for no size";
    w.Close();

    style().Cote_Option1 = 8; // no sum of the weights: none pressed, and OK writes 0
    style().Cote_TextFont = "Not Installed";
    style().Cote_Nb_virgule = 9; // a damaged count of decimals has no row, and is kept
    // The angle unit's popup is hidden for this tool, so OK must leave even a 0 as it was.
    style().Angle_Unite = 0;
    style().Cote_Frac_Denominator = 10; // a file's own denominator has no row, and is kept
    // Size, tolerances and unit still have their values from the first half, because that window
    // was closed without OK; the checks below cover them too.
    ask(T::Outil_Cote, [](vk::WindowScript& s) { s.press("PushButton1"); });
    EXPECT_EQ(style().Cote_Option1, 0);
    EXPECT_EQ(style().Cote_TextFont, "Not Installed");
    EXPECT_EQ(style().Cote_Nb_virgule, 9);
    EXPECT_EQ(style().Angle_Unite, 0);
    EXPECT_EQ(style().Cote_TextSize, 16);
    EXPECT_EQ(style().Cote_Tolerance_String2, "b");
    EXPECT_EQ(style().Cote_Unite, -4);
    EXPECT_EQ(style().Cote_Frac_Denominator, 10);
}

// The platform's "System" font, the style's default, shows as the family its texts are drawn
// with, and stays "System" until the user picks another row.
TEST_F(DialogPrefCotesTest, TheSystemFontShowsItsFamilyAndIsKept)
{
    // QFontInfo gives the family the system really matched, which can differ from the one asked
    // for.
    const QString family = QFontInfo(QFont(vk::FontFamilyOf(QStringLiteral("System")))).family();
    ASSERT_FALSE(family.isEmpty());
    // The family must be in the list, or the popup would have no row to select for it.
    Module1::Liste_Fonts_Menu = vk::Array<QString>({ QStringLiteral("Alpha Sans"), family });
    ASSERT_EQ(style().Cote_TextFont, QStringLiteral("System"));
    DialogPrefCotes& window = open(T::Outil_Cote);
    EXPECT_EQ(window.PopupMenu3.currentText(), family);
    window.Close();

    EXPECT_TRUE(ask(T::Outil_Cote, [](vk::WindowScript& s) { s.press("PushButton1"); }));
    EXPECT_EQ(style().Cote_TextFont, QStringLiteral("System"));
    EXPECT_TRUE(ask(T::Outil_Cote, [](vk::WindowScript& s) { s.fill("PopupMenu3", "Alpha Sans").press("PushButton1"); }));
    EXPECT_EQ(style().Cote_TextFont, QStringLiteral("Alpha Sans"));
}

TEST_F(DialogPrefCotesTest, CancelAndEscapeLeaveTheStylesAndOkHandsTheDefaultToTheDrawing)
{
    auto drawing = vktest::newDrawing();
    Module1::Dessin_Courant = drawing;
    // 44 differs from the default style's 20, so the check at the end can tell which of the two
    // the drawing received.
    drawing->w_Data_Cote->Cote_L4 = 44; // not shown for the single dimension tool
    drawing->w_Data_Cote->Cote_L1 = 8;
    // Compared as text, which covers the whole arrow and the whole pattern and not just one field
    // of each.
    const QString arrow = style().Cote_Fleche->Fichier_Texte();
    const QString dash = style().mPointille->Fichier_Texte();
    // The button and the Escape key must have the same effect, so both run through the same steps.
    for (const Play& leave : { Play([](vk::WindowScript& s) { s.press("PushButton2"); }),
             Play([](vk::WindowScript& s) { s.key(Qt::Key_Escape); }) }) {
        // Menu answers are used in the order they are queued: this one for the arrow menu, the
        // next for the dash menu.
        scripted->answerMenu(2); // an arrow head of the table
        scripted->answerMenu(-1); // a solid witness line
        DialogPrefCotes& w = open(T::Outil_Cote);
        w.CArrows_MouseDown();
        w.Canvas1_MouseDown();
        // The menus change the window's own lArrow and lPointille. The styles get them on OK,
        // which is why leaving another way has nothing to undo.
        EXPECT_EQ(w.lArrow->Type, 6);
        EXPECT_EQ(w.lPointille->Longueur(), 0);
        leave(scripted->answerWindow(QStringLiteral("DialogPrefCotes"))
                  .fill(QStringLiteral("EditField1"), "30"));
        w.ShowModal();
        EXPECT_FALSE(w.IsOK);
        w.Close();
        EXPECT_EQ(style().Cote_Fleche->Fichier_Texte(), arrow);
        EXPECT_EQ(style().mPointille->Fichier_Texte(), dash);
        // Three values of the same length are in play: 5 in the default style, 8 in the drawing
        // and 30 typed. After Cancel the first two stand and 30 is gone.
        EXPECT_EQ(style().Cote_L1, 5);
        EXPECT_EQ(drawing->w_Data_Cote->Cote_L1, 8);
    }
    scripted->answerMenu(2);
    DialogPrefCotes& w = open(T::Outil_Cote);
    w.CArrows_MouseDown();
    scripted->answerWindow(QStringLiteral("DialogPrefCotes")).press(QStringLiteral("PushButton1"));
    w.ShowModal();
    w.Close();
    EXPECT_EQ(style().Cote_L1, 8) << "the drawing's style was shown";
    EXPECT_EQ(style().Cote_Fleche->Type, 6);
    EXPECT_EQ(drawing->w_Data_Cote->Cote_Fleche->Type, 6);
    EXPECT_EQ(drawing->w_Data_Cote->Cote_L4, 20) << "the whole default style goes to the drawing";
    EXPECT_EQ(scripted->unansweredCount(), 0);
}

TEST_F(DialogPrefCotesTest, LengthsReadPlainDigitsAndTheThicknessTheUsersNotation)
{
    // Set before the window is built, so that it is both filled and read under German rules; the
    // destructor restores the old default.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ask(T::Outil_Cote, [](vk::WindowScript& s) {
        // The same text gives two results: the length stops at the comma and gives 2, while the
        // thickness takes the comma as the decimal sign and gives 2.5.
        s.fill("EditField1", "2,5").fill("EditField4", "2,5").press("PushButton1");
    });
    EXPECT_EQ(style().Cote_L1, 2);
    EXPECT_EQ(style().Cote_LineSize, 2.5);
    DialogPrefCotes& w = open(T::Outil_Cote);
    EXPECT_EQ(w.EditField4.text(), "2,5");
}

TEST_F(DialogPrefCotesTest, TheUnitSwapsDecimalsAndFractionsAndTheAngleUnitItsRows)
{
    DialogPrefCotes& w = open(T::Outil_Cote);
    w.PopupMenu2.setCurrentIndex(3);
    // Rows 8 and 7 are fractional units, row 1 a decimal one. Going to fractions moves both popups
    // one pixel left, 138 to 137 and 139 to 138, and going back moves them right again. A change
    // between two fractional units must not add another pixel.
    w.PopupMenu1.setCurrentIndex(8);
    EXPECT_TRUE(w.PopupMenu2.isHidden());
    EXPECT_EQ(w.PopupMenu2.x(), 137);
    EXPECT_FALSE(w.PopupFraction.isHidden());
    EXPECT_EQ(w.PopupFraction.x(), 138);
    w.PopupMenu1.setCurrentIndex(7);
    EXPECT_EQ(w.PopupFraction.x(), 138) << "no second move";
    w.PopupMenu1.setCurrentIndex(1);
    EXPECT_FALSE(w.PopupMenu2.isHidden());
    EXPECT_EQ(w.PopupMenu2.x(), 138);
    // The chosen number of decimals survives the time its popup was hidden.
    EXPECT_EQ(w.PopupMenu2.currentIndex(), 3);
    EXPECT_TRUE(w.PopupFraction.isHidden());
    EXPECT_EQ(w.PopupFraction.x(), 139);
    // Tolerances: the second goes with the first.
    w.CheckBox2.setChecked(true);
    w.CheckBox3.setChecked(true);
    EXPECT_TRUE(w.EditField6.isEnabled());
    w.CheckBox2.setChecked(false);
    EXPECT_FALSE(w.CheckBox3.isChecked());
    EXPECT_FALSE(w.CheckBox3.isEnabled());
    EXPECT_FALSE(w.EditField5.isEnabled());
    EXPECT_FALSE(w.EditField6.isEnabled());
    w.Close();

    style().Angle_Unite = 2;
    // Degrees offer nine accuracy rows, 0 to 8, and grades seven. Row 8 therefore disappears when
    // the script goes to grades, and the accuracy falls back to 4.
    style().Angle_Nb_virgule = 8;
    ask(T::Outil_Cote_Angulaire, [](vk::WindowScript& s) {
        s.fill("PopupUnitAngle", "degrees").fill("PopupUnitAngle", "grades").press("PushButton1");
    });
    EXPECT_EQ(style().Angle_Unite, 3);
    EXPECT_EQ(style().Angle_Nb_virgule, 4) << "the seconds row went with degrees";
    DialogPrefCotes& angular = open(T::Outil_Cote_Angulaire);
    EXPECT_EQ(angular.PopupAccurAngle.count(), 7) << "grades shown on opening: no degree rows";
    angular.PopupUnitAngle.setCurrentIndex(1);
    // Choosing degrees again must not add the two extra rows again: the count is 7 + 2 = 9, not
    // 11.
    angular.PopupUnitAngle.setCurrentIndex(1);
    EXPECT_EQ(angular.PopupAccurAngle.count(), 9);
    // Row 2 exists for both units, so it stays selected when the two degree rows are removed.
    angular.PopupAccurAngle.setCurrentIndex(2);
    angular.PopupUnitAngle.setCurrentIndex(0);
    EXPECT_EQ(angular.PopupAccurAngle.count(), 7);
    EXPECT_EQ(angular.PopupAccurAngle.currentIndex(), 2);
}

TEST_F(DialogPrefCotesTest, TheDiagramFollowsTheToolAndTheSwatchThePattern)
{
    const struct {
        int64_t tool;
        QPoint drawnAt[2];
        // A point the other kind of diagram draws: (110, 47) belongs to the radius and diameter
        // pictures, (80, 25) to the single dimension's. A diagram for the wrong tool fails here.
        QPoint emptyAt;
    } cases[] = {
        { T::Outil_Cote, { { 80, 25 }, { 18, 40 } }, { 110, 47 } },
        { T::Outil_Cote_Rayon, { { 110, 47 }, { 88, 61 } }, { 80, 25 } },
        { T::Outil_Cote_Diametre, { { 32, 116 }, { 110, 47 } }, { 80, 25 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        DialogPrefCotes& w = open(c.tool);
        w.show();
        ASSERT_TRUE(w.isVisible()); // its canvases are rendered into pictures, exposed or not
        const QImage diagram = painted(w.Canvas2);
        EXPECT_EQ(diagram.size(), QSize(164, 138));
        for (const QPoint& p : c.drawnAt)
            EXPECT_TRUE(drawn(diagram, p.x(), p.y())) << p.x() << "," << p.y();
        EXPECT_FALSE(drawn(diagram, c.emptyAt.x(), c.emptyAt.y()));
        w.Close();
    }

    DialogPrefCotes& w = open(T::Outil_Cote);
    // 20 on and 10 off repeat every 30 pixels. Modulo 30 the points tested below are 17 and 15 (x
    // = 17 and 105), inside a dash, and 2 and 26 (x = 32 and 116), inside a gap.
    w.lPointille->Affecte({ 20, 10 });
    w.show();
    ASSERT_TRUE(w.isVisible()); // its canvases are rendered into pictures, exposed or not
    for (bool dark : { false, true }) {
        // Changed with the window already open: the swatch must pick its ink when it paints, not
        // when the window is built.
        Module1::Fl_DarkMode = dark;
        const QImage swatch = painted(w.Canvas1);
        const QRgb ink = dark ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
        const auto on = [&swatch, ink](int x) {
            // Red alone is enough to tell the colours apart, as black, grey and white have 0, 127
            // and 255 there.
            return qAlpha(swatch.pixel(x, 10)) > 60 && qRed(swatch.pixel(x, 10)) == qRed(ink);
        };
        EXPECT_TRUE(on(17));
        EXPECT_TRUE(on(105));
        EXPECT_FALSE(on(32));
        EXPECT_FALSE(on(116));
        EXPECT_EQ(swatch.pixel(60, 0), qRgb(127, 127, 127)) << "the frame";
    }
}

TEST_F(DialogPrefCotesTest, TheDashMenuOffersTheTableWithTextsOnlyWhenAPatternHasAName)
{
    // Reads the rows of the latest request, so call it right after the menu it is about.
    const auto texts = [this] {
        QStringList list;
        for (const vk::MenuRow& row : scripted->requests().back().rows)
            list << row.Text;
        return list;
    };
    DialogPrefCotes& w = open(T::Outil_Cote);
    // The menu is dismissed without a choice, unlike -1, which picks the first row.
    scripted->answerMenu(std::nullopt);
    w.Canvas1_MouseDown();
    EXPECT_EQ(texts(), QStringList(11, QString()));

    // One name is enough to give every row a text. Slot 4 is the sixth row, after "Continuous" and
    // slots 0 to 3; a slot without a name shows its index plus one.
    Module1::Tab_Pointilles(4)->Name = "Long";
    // Values with decimals, to show that picking a pattern rounds them: 2.6 becomes 3 and 1.2
    // becomes 1.
    Module1::Tab_Pointilles(6)->valeurs = vk::Array<double>({ 2.6, 1.2 });
    // The answer is the slot's index and not the row's position, so 6 picks the pattern changed
    // just above.
    scripted->answerMenu(6);
    w.Canvas1_MouseDown();
    EXPECT_EQ(texts(),
        (QStringList { "Continuous", "Dash 1", "Dash 2", "Dash 3", "Dash 4", "Long", "Dash 6", "Dash 7",
            "Dash 8", "Dash 9", "Dash 10" }));
    EXPECT_EQ(std::vector<double>(w.lPointille->valeurs.begin(), w.lPointille->valeurs.end()),
        (std::vector<double> { 3, 1 }));

    // The arrow menu: 17 pictures; its first row only takes the head away.
    const QString before = w.lArrow->Fichier_Texte();
    scripted->answerMenu(-1);
    w.CArrows_MouseDown();
    EXPECT_EQ(scripted->requests().back().rows.size(), 17);
    EXPECT_EQ(w.lArrow->Type, 0);
    // section('\t', 1) leaves out the first tab-separated field, the type, and compares the rest:
    // the arrow's other settings must outlive the loss of its head.
    EXPECT_EQ(w.lArrow->Fichier_Texte().section('\t', 1), before.section('\t', 1));
    EXPECT_EQ(scripted->unansweredCount(), 0);
}
