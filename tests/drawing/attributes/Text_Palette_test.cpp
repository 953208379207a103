// The text palette on a real window: showing a text's attributes without sending them back, the
// user's choices going to the front drawing, folding away and closing.

#include "drawing/SelectionTestSupport.h"

#include "palettes/text/Text_Palette.h"
#include "platform/base/Ticks.h"
#include "platform/ui/WindowHeight.h"
#include "support/ManualClock.h"

#include "dialogs/styles/DialogFontSize.h"
#include "platform/ui/TitleWidth.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include <algorithm>

namespace {

using seltest::SelectionTest;

class TextPaletteTest : public SelectionTest {
protected:
    TextPaletteTest()
    {
        savedSizes = Module1::Tab_TextSizes;
        savedFonts = Module1::Liste_Fonts_Menu;
        Module1::Tab_TextSizes = vk::Array<int64_t>({ 9, 10, 12, 14, 18, 20, 24, 36, 42, 48 });
        Module1::Liste_Fonts_Menu = vk::Array<QString>({ QStringLiteral("DejaVu Sans"),
            QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Mono") });
        Module1::Gbl_Data_Prefs->s_DFSize = 12;
        Module1::Palette_Text = vk::Ref<Text_Palette>::make();
    }
    ~TextPaletteTest() override
    {
        Module1::Palette_Text = nullptr;
        Module1::Tab_TextSizes = savedSizes;
        Module1::Liste_Fonts_Menu = savedFonts;
    }

    static Text_Palette& pal() { return *Module1::Palette_Text; }
    static std::vector<bool> pressed(const std::array<Text_Palette_Button*, 3>& row)
    {
        return { row[0]->Value(), row[1]->Value(), row[2]->Value() };
    }

    vk::Array<int64_t> savedSizes;
    vk::Array<QString> savedFonts;
};

TEST_F(TextPaletteTest, ShowsAttributesWithoutSendingThemToTheDrawing)
{
    auto t = text(0, 0, 50, 10, 18);
    t->mFont = QStringLiteral("Liberation Mono");
    add(t);
    select({ 1 });
    EXPECT_EQ(pal().PopupMenuFont.count(), 3);
    EXPECT_EQ(pal().PopupMenuFont.currentIndex(), -1);
    // The font of new texts, which the menu does not offer, shows by its name.
    EXPECT_EQ(pal().PopupMenuFont.placeholderText(), QStringLiteral("Helvetica"));
    EXPECT_EQ(pal().PopupMenu2.currentText(), QStringLiteral("12"));

    pal().Affiche_Donnees(QStringLiteral("dejavu serif"), 12.004, true, false, true, 1);
    EXPECT_EQ(pal().PopupMenuFont.currentText(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(pal().PopupMenu2.currentText(), QStringLiteral("12"));
    EXPECT_EQ(pressed(pal().BevelButtonStyle), (std::vector<bool> { true, false, true }));
    EXPECT_EQ(pressed(pal().BevelButtonPos), (std::vector<bool> { false, true, false }));
    // The menu rebuilt (the font-menu window's OK) still shows the font last shown.
    pal().build_PopupMenuFont();
    EXPECT_EQ(pal().PopupMenuFont.currentText(), QStringLiteral("DejaVu Serif"));

    pal().Affiche_Donnees(QStringLiteral("DejaVu Sans"), 12.5, false, false, false, 2);
    EXPECT_EQ(pal().PopupMenu2.currentIndex(), 9);
    EXPECT_EQ(pal().PopupMenu2.itemText(9), QStringLiteral("12.5..."));
    EXPECT_EQ(pal().TPSize, 12.5);

    pal().Affiche_Donnees(QStringLiteral("Unknown Font"), 14, false, false, false, 0);
    EXPECT_EQ(pal().PopupMenu2.itemText(9), QStringLiteral("..."));
    EXPECT_EQ(pal().PopupMenu2.currentText(), QStringLiteral("14"));
    // A font the menu leaves out shows by its name, not as the font of the text shown before.
    EXPECT_EQ(pal().PopupMenuFont.currentIndex(), -1);
    EXPECT_EQ(pal().PopupMenuFont.placeholderText(), QStringLiteral("Unknown Font"));
    EXPECT_EQ(pal().TPFont, QStringLiteral("Unknown Font"));
    EXPECT_EQ(pal().TPSize, 14);

    // An alignment code outside 0 to 2 (a damaged text) shows as left.
    pal().Affiche_Donnees(QStringLiteral("DejaVu Sans"), 14, false, false, false, 7);
    EXPECT_EQ(pressed(pal().BevelButtonPos), (std::vector<bool> { true, false, false }));
    EXPECT_FALSE(pal().Affichage_En_Cours());
    // The selected text kept its own attributes.
    EXPECT_EQ(t->mFont, QStringLiteral("Liberation Mono"));
    EXPECT_EQ(t->Ep_Trait, 18);
    EXPECT_EQ(t->Option1, 0); // plain
    EXPECT_EQ(t->Option2, 0); // left
}

// The style and alignment buttons are the program's own push buttons: a pressed one shows its
// solid toggled face, the others their light gradient, each with its caption.
TEST_F(TextPaletteTest, PressedButtonsShowTheirToggledFace)
{
    pal().Affiche_Donnees(QStringLiteral("DejaVu Sans"), 12, true, false, false, 2);
    const QImage bold = pal().BevelButtonStyle[0]->grab().toImage();
    const QImage italic = pal().BevelButtonStyle[1]->grab().toImage();
    const QImage right = pal().BevelButtonPos[2]->grab().toImage();
    EXPECT_EQ(bold.pixel(3, 3), qRgb(127, 127, 127));
    EXPECT_EQ(right.pixel(3, 3), qRgb(127, 127, 127));
    EXPECT_GE(qGray(italic.pixel(3, 3)), 233);
    const auto ink = [](const QImage& image) {
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 2; x < image.width() - 2; ++x)
                dark += qGray(image.pixel(x, y)) < 80 ? 1 : 0;
        return dark;
    };
    EXPECT_GT(ink(bold), 4); // the caption "B"
    EXPECT_GT(ink(italic), 4);
}

TEST_F(TextPaletteTest, ChoicesGoToTheFrontDrawing)
{
    auto t = text(0, 0, 50, 10, 12);
    t->Texte = QStringLiteral("abc");
    t->mFont = QStringLiteral("DejaVu Sans");
    t->CreateST();
    add(t);
    select({ 1 });
    QTest::mouseClick(pal().BevelButtonStyle[0], Qt::LeftButton);
    EXPECT_EQ(t->Option1, 2);
    QTest::mouseClick(pal().BevelButtonStyle[0], Qt::LeftButton);
    EXPECT_EQ(t->Option1, 0);
    QTest::mouseClick(pal().BevelButtonPos[1], Qt::LeftButton);
    QTest::mouseClick(pal().BevelButtonPos[1], Qt::LeftButton);
    EXPECT_EQ(pressed(pal().BevelButtonPos), (std::vector<bool> { false, true, false }));
    EXPECT_EQ(t->Option2, 1);
    pal().PopupMenuFont.setCurrentIndex(2);
    EXPECT_EQ(t->mFont, QStringLiteral("Liberation Mono"));
    ui->answerWindow(QStringLiteral("DialogFontSize"))
        .fill(QStringLiteral("EditField1"), QStringLiteral("30"))
        .press(QStringLiteral("PushButton1"));
    pal().PopupMenu2.setCurrentIndex(9);
    EXPECT_EQ(t->Ep_Trait, 30);
    EXPECT_EQ(pal().PopupMenu2.currentIndex(), 9);

    // Without a drawing only the palette changes.
    const vk::Ref<WDessin> held = Module1::Dessin_Courant;
    Module1::Dessin_Courant = nullptr;
    QTest::mouseClick(pal().BevelButtonStyle[1], Qt::LeftButton);
    pal().PopupMenu2.setCurrentIndex(3);
    Module1::Dessin_Courant = held;
    EXPECT_TRUE(pal().BevelButtonStyle[1]->Value());
    EXPECT_EQ(t->Option1, 0);
    EXPECT_EQ(t->Ep_Trait, 30);
}

// A row whose size is 0 in the table (as the preferences may hold) changes nothing and beeps.
TEST_F(TextPaletteTest, ASizeOfZeroIsRefused)
{
    Module1::Tab_TextSizes(4) = 0;
    pal().Update_PopupMenu2();
    const int64_t size = w->w_Data_Prefs->s_DFSize;
    pal().PopupMenu2.setCurrentIndex(4);
    EXPECT_EQ(ui->beepCount(), 1);
    EXPECT_EQ(w->w_Data_Prefs->s_DFSize, size);
    pal().PopupMenu2.setCurrentIndex(5);
    EXPECT_EQ(w->w_Data_Prefs->s_DFSize, 20);
}

// Emptying the edit palette when the selection goes leaves the text palette open while a text is
// still selected or the text tool is current, and folds it otherwise; just after the program
// began to quit it changes nothing.
TEST_F(TextPaletteTest, EmptyingTheEditPaletteFoldsTheTextPaletteOnlyWhenNoTextNeedsIt)
{
    const int64_t savedQuit = Module1::Quit_Ticks;
    auto t = text(0, 0, 50, 10, 18);
    add(t);
    select({ 1 });
    WDessinSelectionProbe::Displayed(*w) = 1;
    Module1::Quit_Ticks = vk::Ticks();
    w->Efface_EditPalette(true);
    EXPECT_EQ(WDessinSelectionProbe::Displayed(*w), 1) << "the program is quitting";

    Module1::Quit_Ticks = vk::Ticks() - 100;
    pal().ChangeTaille(false);
    w->Efface_EditPalette(true);
    EXPECT_EQ(WDessinSelectionProbe::Displayed(*w), 0);
    EXPECT_TRUE(pal().Expanded) << "a text is still selected";

    Module1::Palette_Outils->Tool_Selected = 1;
    w->Deselect_All(false);
    w->Efface_EditPalette(true);
    EXPECT_TRUE(pal().Expanded) << "the text tool is current";
    Module1::Palette_Outils->Tool_Selected = 0;
    w->Efface_EditPalette(true);
    EXPECT_FALSE(pal().Expanded);
    Module1::Quit_Ticks = savedQuit;
}

// A selected text's attributes reach the palette, opened out, while its Window-menu item is
// checked.
TEST_F(TextPaletteTest, ASelectedTextShowsItsAttributes)
{
    auto t = text(0, 0, 50, 10, 18);
    t->mFont = QStringLiteral("Liberation Mono");
    t->Option1 = 5; // bold and italic
    t->Option2 = 2;
    add(t);
    pal().ChangeTaille(false);
    app.Menus->WindowsText->setChecked(true);
    w->Affiche_Attributs_String(w->Liste_Objet.LastIndex());
    EXPECT_TRUE(pal().Expanded);
    EXPECT_EQ(pal().PopupMenuFont.currentText(), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(pal().PopupMenu2.currentText(), QStringLiteral("18"));
    EXPECT_EQ(pressed(pal().BevelButtonStyle), (std::vector<bool> { true, true, false }));
    EXPECT_EQ(pressed(pal().BevelButtonPos), (std::vector<bool> { false, false, true }));
}

// The size of a 5 m text of a plan read at 1 : 1 shows whole, to the two decimals the menu tells
// sizes by, in a palette as wide as it takes; the next text of a listed size gives the room back.
TEST_F(TextPaletteTest, ASizeOfManyDigitsShowsWholeAndGivesItsRoomBack)
{
    pal().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pal(), 30000));
    app.Menus->WindowsText->setChecked(true);
    const QSize built = pal().size();
    const auto showsWhole = [](const QComboBox& popup) {
        QStyleOptionComboBox option;
        option.initFrom(&popup);
        option.currentText = popup.currentText();
        const QRect field = popup.style()->subControlRect(
            QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &popup);
        return QFontMetrics(popup.font()).horizontalAdvance(popup.currentText()) <= field.width()
            && popup.geometry().right() < popup.parentWidget()->width();
    };
    for (const double size : { 19701.574803149606, 19701.574803149606, 12.0 }) {
        SCOPED_TRACE(size);
        auto t = text(0, 0, 50, 10, size);
        add(t);
        // Folded meanwhile, as a tool chosen between two selections folds it: it opens out again.
        pal().Expanded = false;
        w->Affiche_Attributs_String(w->Liste_Objet.LastIndex());
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(pal().PopupMenu2.currentText(),
            size == 12.0 ? QStringLiteral("12") : QStringLiteral("19701.57..."));
        EXPECT_TRUE(showsWhole(pal().PopupMenu2)) << pal().PopupMenu2.currentText().toStdString() << " in "
                                                  << pal().PopupMenu2.width() << " of " << pal().width();
        if (size == 12.0) {
            EXPECT_EQ(pal().size(), built);
        }
    }
}

TEST_F(TextPaletteTest, SizeMenuRebuildShowsTheDefaultSizeAndAppliesNothing)
{
    auto t = text(0, 0, 50, 10, 18);
    add(t);
    select({ 1 });
    Module1::Tab_TextSizes = vk::Array<int64_t>({ 9, 10, 14, 14, 18, 20, 24, 36, 42 });
    Module1::Gbl_Data_Prefs->s_DFSize = 14;
    pal().Update_PopupMenu2();
    EXPECT_EQ(pal().PopupMenu2.count(), 10);
    EXPECT_EQ(pal().PopupMenu2.currentIndex(), 3); // the last equal entry
    pal().Affiche_Donnees(QStringLiteral("DejaVu Sans"), 14, false, false, false, 0);
    EXPECT_EQ(pal().PopupMenu2.currentIndex(), 2); // the first
    Module1::Gbl_Data_Prefs->s_DFSize = 11;
    pal().Update_PopupMenu2();
    EXPECT_EQ(pal().PopupMenu2.currentIndex(), -1);
    EXPECT_EQ(t->Ep_Trait, 18);
}

// A fold request folds the palette once the delay has passed since the last request, unless
// the palette was opened again meanwhile or the option is off.
TEST_F(TextPaletteTest, FoldsOnlyWhenNotNeededAgain)
{
    vktest::ManualClock clock;
    Module1::Gbl_Minimize_Delay = 40;
    Module1::Gbl_Data_Prefs->fl_auto_retractable = true;
    EXPECT_EQ(pal().size(), QSize(std::max(90, vk::TitleBarWidth(pal())), 150)) << "or as its title needs";

    pal().ChangeTaille(false);
    pal().ChangeTaille(true);
    clock.advance(80);
    EXPECT_EQ(pal().height(), 150);

    pal().ChangeTaille(false);
    clock.advance(25);
    pal().ChangeTaille(false);
    clock.advance(39);
    EXPECT_EQ(pal().height(), 150) << "the second request counts the delay anew";
    clock.advance(1);
    EXPECT_EQ(vk::WindowHeight(pal()), 0);
    pal().ChangeTaille(true);
    EXPECT_EQ(pal().height(), 150);

    Module1::Gbl_Data_Prefs->fl_auto_retractable = false;
    pal().ChangeTaille(false);
    clock.advance(80);
    EXPECT_EQ(pal().height(), 150);
}

TEST_F(TextPaletteTest, CloseBoxOnlyHidesAndUnchecks)
{
    const int64_t saved = Module1::Quit_Ticks;
    Module1::Quit_Ticks = vk::Ticks() - 100;
    app.Menus->WindowsText->setChecked(true);
    pal().show();
    EXPECT_FALSE(pal().close());
    EXPECT_FALSE(pal().isVisible());
    EXPECT_FALSE(app.Menus->WindowsText->isChecked());
    Module1::Quit_Ticks = saved;
}

} // namespace
