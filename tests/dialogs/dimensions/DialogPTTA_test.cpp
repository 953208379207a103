// The options window of the text-with-line tools: what it shows of the five shared settings, what
// OK writes and what Cancel leaves, the size pop-up's Other... row, the arrow-head chooser and the
// two layout sketches, played as a user plays them on the real window.

#include "ApplicationAsFound.h"
#include "support/TestDrawing.h"

#include "model/settings/Data_Cote.h"

#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "dialogs/dimensions/DialogPTTA.h"
#include "dialogs/styles/DialogFontSize.h"
#include "model/styles/TArrow.h"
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

using Play = std::function<void(vk::WindowScript&)>;

// The window loads its content from Module1 globals, so the fixture replaces them with small known
// values: two fonts, one arrow for the tools and a table with one filled slot. Tests set a global
// before the window is created; a window already open keeps what it loaded.
class DialogPTTATest : public vktest::ApplicationTest {
protected:
    DialogPTTATest()
    {
        Module1::Palette_Outils = vk::Ref<Tools_Palette>::make();
        Module1::Palette_Outils->Tool_Selected = Tools_Palette::Outil_Texte_Ligne;
        Module1::Liste_Fonts
            = vk::Array<QString>({ QStringLiteral("Alpha Sans"), QStringLiteral("Beta Serif") });
        Module1::PTTA_Fleche = vk::Ref<TArrow>::make();
        Module1::PTTA_Fleche->Affecte(2, 8, 8, 25, false, 1, 0);
        Module1::TextFontPTTA = QStringLiteral("Beta Serif");
        Module1::TextSizePTTA = 12;
        Module1::LineSizePTTA = 0.25;
        Module1::TypePTTA = 1;
        Module1::Tab_Arrows = vk::Array<vk::Ref<TArrow>>(15);
        Module1::Tab_Arrows(3) = vk::Ref<TArrow>::make();
        Module1::Tab_Arrows(3)->Affecte(6, 4, 5, 30, true, 2, 3);
        Module1::Couleur_Noir = vk::Color::RGB(0, 0, 0);
        Module1::Couleur_Blanc = vk::Color::RGB(255, 255, 255);
        Module1::SetPalStandart(); // the arrow heads' colour
    }
    ~DialogPTTATest() override
    {
        // A test may end with its window still open. Instance() would then hand it to the next
        // test with this test's settings still in its controls.
        if (DialogPTTA::Existe())
            DialogPTTA::Instance().Close();
        Module1::Palette_Outils = saved.palette;
        Module1::Liste_Fonts = saved.fonts;
        // The constructor put a new arrow into the global, so what OK wrote went into that one.
        // Putting the old reference back therefore brings back the old values too.
        Module1::PTTA_Fleche = saved.arrow;
        Module1::TextFontPTTA = saved.font;
        Module1::TextSizePTTA = saved.size;
        Module1::LineSizePTTA = saved.thickness;
        Module1::TypePTTA = saved.type;
        Module1::Tab_Arrows = saved.arrows;
        Module1::Fl_DarkMode = saved.dark;
        Module1::Tab_Couleurs = saved.colours;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // What the dispatcher does: take the window, show it, close it.
    bool ask(const Play& play)
    {
        // The answer is queued under the window's name before ShowModal blocks. The window may
        // already be open, as in the arrow-chooser test, and the script then acts on its edited
        // state.
        play(scripted->answerWindow(QStringLiteral("DialogPTTA")));
        DialogPTTA& window = DialogPTTA::Instance();
        window.ShowModal();
        const bool ok = window.IsOK;
        window.Close();
        return ok;
    }

    struct Saved {
        vk::Ref<Tools_Palette> palette = Module1::Palette_Outils;
        vk::Array<QString> fonts = Module1::Liste_Fonts;
        vk::Ref<TArrow> arrow = Module1::PTTA_Fleche;
        QString font = Module1::TextFontPTTA;
        int64_t size = Module1::TextSizePTTA;
        double thickness = Module1::LineSizePTTA;
        int64_t type = Module1::TypePTTA;
        vk::Array<vk::Ref<TArrow>> arrows = Module1::Tab_Arrows;
        bool dark = Module1::Fl_DarkMode;
        vk::Array<vk::Color> colours = Module1::Tab_Couleurs;
    } saved;
    vktest::Kept startColours { Module1::Couleur_Noir, Module1::Couleur_Blanc };
    vk::ScopedUi scripted;
    vktest::DrawingGlobals globals;

    // How many times the size prompt was shown.
    int64_t prompts() const
    {
        // Requests accumulate while the fixture lives, so the result is a running total: two
        // prompts expected at some point means two since the test began.
        int64_t n = 0;
        for (const auto& r : scripted->requests())
            n += r.window == QLatin1String("DialogFontSize");
        return n;
    }
};

// Gives the arrow's seven values separated by tabs, the type first. Comparing these texts compares
// content, while comparing the references tells whether two arrows are the same object.
QString arrowText(const vk::Ref<TArrow>& arrow)
{
    return arrow->Fichier_Texte();
}

} // namespace

TEST_F(DialogPTTATest, OpensWithTheSharedSettingsAndTheFrameOfTheTool)
{
    DialogPTTA& w = DialogPTTA::Instance();
    EXPECT_EQ(w.windowTitle(), "Text with line");
    EXPECT_EQ(w.size(), QSize(232, 260));
    EXPECT_EQ(w.PopupMenu4.count(), 9);
    EXPECT_EQ(w.PopupMenu4.currentText(), "12");
    EXPECT_EQ(w.PopupMenu4.itemText(8), "Other...");
    EXPECT_EQ(w.PopupMenu3.count(), 2);
    EXPECT_EQ(w.PopupMenu3.currentText(), "Beta Serif");
    EXPECT_TRUE(w.RadioButton1.isChecked());
    EXPECT_EQ(w.EditField4.text(), "0.25");
    EXPECT_EQ(w.EditField4.selectedText(), "0.25");
    EXPECT_EQ(arrowText(w.L_PTTA_Fleche), arrowText(Module1::PTTA_Fleche));
    // If the two were one object, a choice in the arrow menu would reach the tools at once and
    // Cancel could not undo it.
    EXPECT_NE(w.L_PTTA_Fleche, Module1::PTTA_Fleche) << "a copy of its own";
    w.Close();

    Module1::Palette_Outils->Tool_Selected = Tools_Palette::Outil_Texte_Ligne_Centre;
    // 15 has no row of its own, 7 is no known layout and the font name differs in letter case. The
    // window answers with the last row, the second button and the spelling of the font list.
    Module1::TextSizePTTA = 15;
    Module1::TypePTTA = 7;
    Module1::TextFontPTTA = QStringLiteral("alpha SANS");
    DialogPTTA& spline = DialogPTTA::Instance();
    EXPECT_EQ(spline.windowTitle(), "Text with spline and line");
    EXPECT_EQ(spline.PopupMenu4.count(), 9);
    EXPECT_EQ(spline.PopupMenu4.currentIndex(), 8);
    EXPECT_EQ(spline.PopupMenu4.currentText(), "Other...15");
    EXPECT_EQ(spline.LTextSizePTTA, 15);
    EXPECT_TRUE(spline.RadioButton2.isChecked());
    EXPECT_EQ(spline.PopupMenu3.currentText(), "Alpha Sans");
    // Choosing the last row is what raises the size prompt, so loading has to select it without
    // setting that off.
    EXPECT_EQ(prompts(), 0) << "loading asks for no size";
}

TEST_F(DialogPTTATest, OkWritesTheFiveSettingsCancelAndEscapeNone)
{
    const struct {
        const char* name;
        int64_t type;
        QString font;
        int64_t size;
        Play play;
        bool ok;
        double thickness;
        int64_t expectedType;
        QString expectedFont;
        int64_t expectedSize;
    } cases[] = {
        { "unchanged, a size without a row of its own", 1, "Beta Serif", 15,
            [](vk::WindowScript& s) { s.press("PushButton1"); }, true, 0.25, 1, "Beta Serif", 15 },
        { "a damaged layout is stored as 2", 7, "Beta Serif", 12,
            [](vk::WindowScript& s) { s.key(Qt::Key_Return); }, true, 0.25, 2, "Beta Serif", 12 },
        { "every control changed", 2, "Beta Serif", 12,
            [](vk::WindowScript& s) {
                // Starting from layout 2 makes the first button a real change. The thickness is
                // stored without its sign, so -2 becomes 2.
                s.check("RadioButton1")
                    .fill("PopupMenu3", "Alpha Sans")
                    .fill("PopupMenu4", "24")
                    .fill("EditField4", "-2");
                s.press("PushButton1");
            },
            true, 2, 1, "Alpha Sans", 24 },
        { "a font not installed is kept", 1, "System", 12,
            [](vk::WindowScript& s) { s.press("PushButton1"); }, true, 0.25, 1, "System", 12 },
        { "the letter case of the font list", 1, "beta serif", 12,
            [](vk::WindowScript& s) { s.press("PushButton1"); }, true, 0.25, 1, "Beta Serif", 12 },
        { "Cancel", 1, "Beta Serif", 12,
            [](vk::WindowScript& s) {
                s.check("RadioButton2")
                    .fill("PopupMenu3", "Alpha Sans")
                    .fill("PopupMenu4", "36")
                    .fill("EditField4", "3");
                s.press("PushButton2");
            },
            false, 0.25, 1, "Beta Serif", 12 },
        { "Escape", 1, "Beta Serif", 12,
            [](vk::WindowScript& s) { s.check("RadioButton2").fill("EditField4", "3").key(Qt::Key_Escape); },
            false, 0.25, 1, "Beta Serif", 12 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An OK in one row writes these four globals, so they are set again before the next window
        // loads them.
        Module1::TypePTTA = c.type;
        Module1::TextFontPTTA = c.font;
        Module1::TextSizePTTA = c.size;
        Module1::LineSizePTTA = 0.25;
        EXPECT_EQ(ask(c.play), c.ok);
        EXPECT_EQ(Module1::LineSizePTTA, c.thickness);
        EXPECT_EQ(Module1::TypePTTA, c.expectedType);
        // A font that matches a row is stored in the list's spelling, so "beta serif" comes back
        // as "Beta Serif". A name that matches no row, such as "System" in this test, is written
        // back unchanged.
        EXPECT_EQ(Module1::TextFontPTTA, c.expectedFont);
        EXPECT_EQ(Module1::TextSizePTTA, c.expectedSize);
    }
    EXPECT_EQ(scripted->unansweredCount(), 0);
    EXPECT_FALSE(DialogPTTA::Existe());
}

// The platform's "System" font shows as the family its texts are drawn with, and stays "System"
// until the user picks another row.
TEST_F(DialogPTTATest, TheSystemFontShowsItsFamilyAndIsKept)
{
    // QFontInfo gives the family really used for drawing, which can differ from the one requested
    // and between machines, so the expected row is worked out at run time.
    const QString family = QFontInfo(QFont(vk::FontFamilyOf(QStringLiteral("System")))).family();
    ASSERT_FALSE(family.isEmpty());
    Module1::Liste_Fonts = vk::Array<QString>({ QStringLiteral("Alpha Sans"), family });
    Module1::TextFontPTTA = QStringLiteral("System");
    DialogPTTA& window = DialogPTTA::Instance();
    EXPECT_EQ(window.PopupMenu3.currentText(), family);
    window.Close();

    // The pop-up stands on the family's row, yet OK stores "System": a row selected by loading
    // does not count as a choice by the user.
    EXPECT_TRUE(ask([](vk::WindowScript& s) { s.press("PushButton1"); }));
    EXPECT_EQ(Module1::TextFontPTTA, QStringLiteral("System"));
    EXPECT_TRUE(ask([](vk::WindowScript& s) { s.fill("PopupMenu3", "Alpha Sans").press("PushButton1"); }));
    EXPECT_EQ(Module1::TextFontPTTA, QStringLiteral("Alpha Sans"));
}

TEST_F(DialogPTTATest, TheOtherRowAsksForASizeAndShowsIt)
{
    Module1::Gbl_Data_Cote = vk::Ref<Data_Cote>::make(); // the prompt starts from its text size, 10
    // OK on the size proposed, then a typed one.
    scripted->answerWindow(QStringLiteral("DialogFontSize")).press(QStringLiteral("PushButton1"));
    DialogPTTA& w = DialogPTTA::Instance();
    // The prompt opens and is answered inside this call. That is why its answer was queued
    // beforehand and the new size can be checked straight afterwards.
    w.PopupMenu4.setCurrentIndex(8);
    EXPECT_EQ(w.LTextSizePTTA, 10);
    // Leaving the last row first matters: selecting the row that is already current is no change
    // and would raise no second prompt.
    w.PopupMenu4.setCurrentIndex(3);
    scripted->answerWindow(QStringLiteral("DialogFontSize"))
        .fill(QStringLiteral("EditField1"), QStringLiteral("17"))
        .press(QStringLiteral("PushButton1"));
    w.PopupMenu4.setCurrentIndex(8);
    EXPECT_EQ(w.LTextSizePTTA, 17);
    EXPECT_EQ(w.PopupMenu4.count(), 9);
    EXPECT_EQ(w.PopupMenu4.currentIndex(), 8);
    EXPECT_EQ(w.PopupMenu4.itemText(8), "Other... 17");
    EXPECT_EQ(prompts(), 2) << "the row's own rewrite asks nothing";
    EXPECT_FALSE(DialogFontSize::Existe());

    // A listed size; the last row reads Other... again, and the listed row stays chosen.
    w.PopupMenu4.setCurrentIndex(3);
    EXPECT_EQ(w.LTextSizePTTA, 14);
    EXPECT_EQ(w.PopupMenu4.currentText(), "14");
    EXPECT_EQ(w.PopupMenu4.itemText(8), "Other...");
    EXPECT_EQ(w.PopupMenu4.count(), 9);

    // Below one point a text has no size: it takes 1.
    scripted->answerWindow(QStringLiteral("DialogFontSize"))
        .fill(QStringLiteral("EditField1"), QStringLiteral("0.5"))
        .press(QStringLiteral("PushButton1"));
    w.PopupMenu4.setCurrentIndex(8);
    EXPECT_EQ(w.LTextSizePTTA, 1);
    EXPECT_EQ(w.PopupMenu4.itemText(8), "Other... 1");

    // A cancelled prompt leaves the size.
    w.PopupMenu4.setCurrentIndex(0);
    // Row 0 has just set the size to 9, the value that must still be there after the prompt is
    // dismissed.
    scripted->answerWindow(QStringLiteral("DialogFontSize")).press(QStringLiteral("PushButton2"));
    w.PopupMenu4.setCurrentIndex(8);
    EXPECT_EQ(w.LTextSizePTTA, 9);
    EXPECT_EQ(w.PopupMenu4.count(), 9);
}

TEST_F(DialogPTTATest, TheArrowChooserOffersTheTableAndEditsTheWindowsCopy)
{
    const QString stored = arrowText(Module1::PTTA_Fleche);
    // The row value is the tag of the menu row picked, or nothing when the menu is closed without
    // a choice. Tag -1 sets the type to 0 and keeps the other six values, so 2 8 8 25 0 1 0
    // becomes 0 8 8 25 0 1 0. A filled slot replaces all seven values, and an empty one gives a
    // blank arrow whose sixth value is 1.
    const struct {
        const char* name;
        std::optional<int64_t> row;
        QString expected;
    } cases[] = {
        { "dismissed", std::nullopt, stored },
        { "no head: only the type", -1, "0\t8\t8\t25\t0\t1\t0" },
        { "a slot of the table", 3, "6\t4\t5\t30\t1\t2\t3" },
        { "an empty slot: a blank arrow", 5, "0\t0\t0\t0\t0\t1\t0" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous window was closed, so this copy starts again from the stored arrow and not
        // from the last choice.
        DialogPTTA& w = DialogPTTA::Instance();
        scripted->answerMenu(c.row);
        w.CArrows_MouseDown();
        const auto& request = scripted->requests().back();
        ASSERT_EQ(request.kind, vk::ScriptedUi::Kind::Menu);
        ASSERT_EQ(request.rows.size(), 17);
        EXPECT_EQ(request.rows[0].Tag, -1);
        EXPECT_EQ(request.rows[16].Tag, 15);
        for (const vk::MenuRow& row : request.rows) {
            EXPECT_TRUE(row.Text.isEmpty());
            EXPECT_FALSE(row.Picture.isNull());
        }
        EXPECT_EQ(arrowText(w.L_PTTA_Fleche), c.expected);
        EXPECT_EQ(arrowText(Module1::PTTA_Fleche), stored) << "only OK stores it";
        w.Close();
    }
    // OK stores the choice into the tools' own arrow.
    const vk::Ref<TArrow> own = Module1::PTTA_Fleche;
    scripted->answerMenu(3);
    // The window stays open here, so ask() gets the same instance, with the choice already in its
    // copy, and presses OK on it.
    DialogPTTA::Instance().CArrows_MouseDown();
    ask([](vk::WindowScript& s) { s.press("PushButton1"); });
    EXPECT_EQ(Module1::PTTA_Fleche, own);
    EXPECT_EQ(arrowText(Module1::PTTA_Fleche), "6\t4\t5\t30\t1\t2\t3");
    // Altering the slot afterwards would change the tools' arrow as well if OK had stored a
    // reference to the slot.
    Module1::Tab_Arrows(3)->Type = 1;
    EXPECT_EQ(Module1::PTTA_Fleche->Type, 6) << "a copy of the slot";
    EXPECT_EQ(scripted->unansweredCount(), 0);
}

TEST_F(DialogPTTATest, TheSketchesAreStraightForTheLineToolAndCurvedForTheSplineTool)
{
    // What the canvas itself paints, on a transparent picture.
    const auto image = [](vk::Canvas& canvas) {
        QImage picture(canvas.size(), QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        // DrawWindowBackground is left out of the flags, so pixels that the canvas does not paint
        // stay at alpha 0. The background check below relies on this.
        canvas.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
        return picture;
    };
    // A point drawn when one of the 3 x 3 pixels around it is opaque ink.
    const auto inked = [](const QImage& im, int x, int y, QRgb ink) {
        // One pixel of tolerance each way absorbs small shifts in stroke placement and smoothing.
        // A probed point must therefore lie at least one pixel inside the picture, because pixel()
        // needs valid coordinates.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QRgb p = im.pixel(x + dx, y + dy);
                // Partly covered pixels count: an alpha above 60 out of 255 is enough. The red
                // channel alone can tell the two inks apart, since black has 0 and white 255 in
                // it.
                if (qAlpha(p) > 60 && std::abs(qRed(p) - qRed(ink)) < 100)
                    return true;
            }
        return false;
    };
    const struct {
        int64_t tool;
        bool dark;
    } cases[]
        = { { Tools_Palette::Outil_Texte_Ligne, false }, { Tools_Palette::Outil_Texte_Ligne_Centre, false },
              { Tools_Palette::Outil_Texte_Ligne_Centre, true } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        Module1::Fl_DarkMode = c.dark;
        const QRgb ink = c.dark ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
        Module1::Palette_Outils->Tool_Selected = c.tool;
        DialogPTTA& w = DialogPTTA::Instance();
        w.show();
        ASSERT_TRUE(w.isVisible()); // its canvases are rendered into pictures, exposed or not
        const bool curved = c.tool == Tools_Palette::Outil_Texte_Ligne_Centre;
        const QImage one = image(w.Canvas1);
        const QImage two = image(w.Canvas2);
        EXPECT_EQ(one.size(), QSize(48, 45));
        EXPECT_TRUE(inked(one, 30, 10, ink)) << "the horizontal stroke";
        // Each sketch is probed at one point crossed by the straight form alone and at another
        // crossed by the curve alone, so drawing the wrong form fails both checks. The second
        // sketch uses (1, 22) and (9, 16) in the same way.
        EXPECT_EQ(inked(one, 3, 33, ink), !curved) << "the straight head's upright stroke";
        EXPECT_EQ(inked(one, 12, 24, ink), curved) << "the bend of the curve";
        EXPECT_TRUE(inked(two, 45, 2, ink));
        EXPECT_EQ(inked(two, 1, 22, ink), !curved);
        EXPECT_EQ(inked(two, 9, 16, ink), curved);
        EXPECT_EQ(qAlpha(one.pixel(40, 35)), 0) << "the background is not painted";
        // The arrow chooser: the bare line from 10 to 56 with the head at its left end only.
        const QImage arrows = image(w.CArrows);
        EXPECT_TRUE(inked(arrows, 30, 10, ink));
        // In dark mode the expected ink is white while the head stays dark, so this check would
        // fail on a head that is correctly drawn.
        if (!c.dark) { // the head keeps its palette colour
            EXPECT_TRUE(inked(arrows, 14, 8, ink)) << "a barb of the head";
        }
        EXPECT_FALSE(inked(arrows, 52, 6, ink)) << "no head at the right end";
        // The next row needs a window created for its own tool; without Close, Instance() would
        // return this one.
        w.Close();
    }
}
