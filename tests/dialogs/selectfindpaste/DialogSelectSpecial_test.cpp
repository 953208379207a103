// The special select window: what its opening copies from the palettes and which controls it
// leaves off, the size and font rows picked at opening and by the user, the All / Some / None
// choice over the kind boxes, the colour swatches, the keys, and the same window driven by real
// mouse events.

#include "ApplicationAsFound.h"
#include "support/TestDrawing.h"

#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "dialogs/styles/DialogFontSize.h"
#include "dialogs/selectfindpaste/DialogSelectSpecial.h"
#include "drawing/WDessin.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/text/Text_Palette.h"
#include "platform/text/Numbers.h"
#include "platform/ui/ScriptedUi.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Drives the special select window through its single instance and reads its public controls and
// fields. The window takes its values from the module-wide palettes, font list and size table when
// Instance() creates it, so the fixture sets these first, and a later change shows only once
// fresh() has closed and reopened the window. Answers for menus, prompts and modal runs are queued
// on the scripted interface before the action that asks for them. The destructor closes the window
// and runs its pending deletion before the shared lists go back.
class DialogSelectSpecialTest : public vktest::ApplicationTest {
protected:
    DialogSelectSpecialTest()
    {
        Module1::SetPalStandart();
        Module1::Palette_Attributs = vk::Ref<Attribut_Palette>::make();
        Module1::Palette_Attributs->LSize = 0.75;
        Module1::Palette_Attributs->LColor = 3;
        Module1::Palette_Text = vk::Ref<Text_Palette>::make();
        Module1::Palette_Text->TPSize = 12;
        // The odd case is deliberate: the match must be "DejaVu Sans" in row 1, not row 0, where a
        // list left at its default would stand.
        Module1::Palette_Text->TPFont = QStringLiteral("dejavu SANS");
        Module1::Liste_Fonts_Menu = vk::Array<QString>();
        Module1::Liste_Fonts_Menu.Append(QStringLiteral("Liberation Sans"));
        Module1::Liste_Fonts_Menu.Append(QStringLiteral("DejaVu Sans"));
        Module1::Tab_TextSizes = vk::Array<int64_t>();
        // Ten rows, the closing 0 being row 9, which shows "..." or "Other..." instead of a size.
        for (int64_t size : { 9, 10, 12, 14, 18, 20, 24, 36, 42, 0 })
            Module1::Tab_TextSizes.Append(size);
        Module1::Dessin_Courant = drawing;
    }
    ~DialogSelectSpecialTest() override
    {
        // Instance() creates a window when there is none, hence the check with Existe() first.
        if (DialogSelectSpecial::Existe())
            DialogSelectSpecial::Instance().Close();
        // Qt leaves a deferred deletion to an event loop; sending the event here runs it while the
        // palettes are still set.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Module1::Palette_Attributs = nullptr;
        Module1::Palette_Text = nullptr;
        Module1::Liste_Fonts_Menu = fonts;
        Module1::Tab_TextSizes = sizes;
    }
    // Needed after each change to a palette or list, because an open window keeps what it copied.
    static DialogSelectSpecial& fresh()
    {
        if (DialogSelectSpecial::Existe())
            DialogSelectSpecial::Instance().Close();
        return DialogSelectSpecial::Instance();
    }
    static int ticked(const DialogSelectSpecial& w)
    {
        int n = 0;
        // The ten kind boxes only; 10, 13 and 16 belong to attributes and are left out of the
        // count.
        for (const QCheckBox* box : { &w.CheckBox1, &w.CheckBox2, &w.CheckBox3, &w.CheckBox4, &w.CheckBox5,
                 &w.CheckBox6, &w.CheckBox7, &w.CheckBox8, &w.CheckBox14, &w.CheckBox15 })
            n += box->isChecked() ? 1 : 0;
        return n;
    }
    static QString lastRow(const DialogSelectSpecial& w) { return w.PopupMenu2.itemText(w.PopupMenu2.count() - 1); }

    // Member initialisers run before the constructor's body, so both clones hold the lists as they
    // were before the body replaced them.
    const vk::Array<QString> fonts = Module1::Liste_Fonts_Menu.Clone();
    const vk::Array<int64_t> sizes = Module1::Tab_TextSizes.Clone();
    vk::ScopedUi ui;
    vktest::DrawingGlobals globals;
    vk::Ref<WDessin> drawing = vktest::newDrawing();
};

TEST_F(DialogSelectSpecialTest, OpensCentredWithEveryKindAndNoAttribute)
{
    const DialogSelectSpecial& w = DialogSelectSpecial::Instance();
    EXPECT_EQ(w.windowTitle(), "Special select...");
    EXPECT_EQ(w.size(), QSize(400, 395));
    const QScreen& screen = *QGuiApplication::primaryScreen();
    // The width is centred on the whole screen but the height on the part free of system bars.
    // Halves are cut off: 600 free pixels give (600 - 395) / 2 = 102.5, so 102.
    EXPECT_EQ(w.pos(), QPoint(static_cast<int>((screen.geometry().width() - 400) / 2.0),
                           static_cast<int>((screen.availableGeometry().height() - 395) / 2.0)));
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));

    EXPECT_TRUE(w.RadioButton1.isChecked());
    EXPECT_EQ(ticked(w), 10);
    // The flag must read true at rest, here as well as after the All button has rewritten the
    // boxes.
    EXPECT_TRUE(w.Fl_ManuelUpdate);
    EXPECT_TRUE(w.RadioButton4.isChecked());
    EXPECT_TRUE(w.RadioButton6.isChecked());
    EXPECT_EQ(w.EditField1.text(), "0.75");
    EXPECT_EQ(w.LColor, 3);
    // Disabled is not empty: the palette's values are already loaded in these controls, as the
    // checks around this one show.
    for (const QWidget* off : std::initializer_list<const QWidget*> { &w.EditField1, &w.Canvas1, &w.Canvas2,
             &w.PopupMenu1, &w.PopupMenu2, &w.RadioButton8, &w.RadioButton9 })
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
    EXPECT_TRUE(w.RadioButton8.isChecked());
    EXPECT_EQ(w.PopupMenu1.currentIndex(), 1); // the palette's font, whatever its case
    EXPECT_EQ(w.PopupMenu2.currentText(), "12");
    EXPECT_EQ(lastRow(w), "...");
    EXPECT_EQ(w.LTextSize, 12);
    EXPECT_TRUE(w.IsOk);
}

TEST_F(DialogSelectSpecialTest, TheSizeRowOfThePaletteIsPickedAtOpening)
{
    // 15 has no row, so the last one takes it as "15...". 10.7 is cut to 10 and finds its row. 0.5
    // becomes 0 and lands on the last row as "0...". 1e30 exceeds the integer range and stops at
    // its maximum; the null texts skip the row checks there.
    const struct {
        double palette;
        int64_t size;
        const char* shown;
        const char* last;
    } cases[] = { { 15, 15, "15...", "15..." }, { 10.7, 10, "10", "..." }, { 9, 9, "9", "..." },
        { 0.5, 0, "0...", "0..." }, { 1e30, std::numeric_limits<int64_t>::max(), nullptr, nullptr } };
    for (const auto& c : cases) {
        Module1::Palette_Text->TPSize = c.palette;
        const DialogSelectSpecial& w = fresh();
        EXPECT_EQ(w.LTextSize, c.size) << c.palette;
        if (c.shown != nullptr) {
            EXPECT_EQ(w.PopupMenu2.currentText(), c.shown) << c.palette;
            EXPECT_EQ(lastRow(w), c.last) << c.palette;
        }
    }
    // The rows follow the list of text sizes once it has been edited.
    Module1::Tab_TextSizes(2) = 11;
    // Row 2 held 12 until now; 11 must be found there, with the number of rows unchanged.
    Module1::Palette_Text->TPSize = 11;
    const DialogSelectSpecial& w = fresh();
    EXPECT_EQ(w.PopupMenu2.currentIndex(), 2);
    EXPECT_EQ(w.PopupMenu2.currentText(), "11");
    EXPECT_EQ(w.PopupMenu2.count(), 10);
    // A font no row offers is not chosen.
    Module1::Palette_Text->TPFont = QStringLiteral("Courier");
    EXPECT_EQ(fresh().PopupMenu1.currentIndex(), -1);
}

TEST_F(DialogSelectSpecialTest, TheUserPicksASizeOrAsksForAnother)
{
    // Counts the size prompts alone, since the special select window's own modal run goes through
    // the same scripted interface.
    const auto prompts = [this] {
        int64_t n = 0;
        for (const auto& r : ui->requests())
            n += r.window == QLatin1String("DialogFontSize");
        return n;
    };
    // The size list is disabled at opening, so the script ticks CheckBox13 before it picks a row.
    ui->answerWindow(QStringLiteral("DialogSelectSpecial")).check("CheckBox13").fill("PopupMenu2", "18").press("PushButton1");
    DialogSelectSpecial& w = DialogSelectSpecial::Instance();
    w.ShowModal();
    EXPECT_EQ(w.LTextSize, 18);
    EXPECT_EQ(w.PopupMenu2.currentText(), "18");
    EXPECT_EQ(lastRow(w), "Other...");
    EXPECT_EQ(prompts(), 0);

    // The last row asks with the size prompt, filled with the dimension text size.
    ui->answerWindow(QStringLiteral("DialogFontSize")).press(QStringLiteral("PushButton1"));
    // Setting the index runs the prompt before the call returns, so its answer has to be queued
    // already.
    w.PopupMenu2.setCurrentIndex(9);
    EXPECT_EQ(w.LTextSize, drawing->w_Data_Cote->Cote_TextSize);
    // A combo box signals only a change of index. Without this step, choosing row 9 again would
    // ask nothing.
    w.PopupMenu2.setCurrentIndex(0);
    ui->answerWindow(QStringLiteral("DialogFontSize"))
        .fill(QStringLiteral("EditField1"), QStringLiteral("15"))
        .press(QStringLiteral("PushButton1"));
    w.PopupMenu2.setCurrentIndex(9);
    EXPECT_EQ(w.LTextSize, 15);
    EXPECT_EQ(w.PopupMenu2.currentIndex(), 9);
    EXPECT_EQ(lastRow(w), "Other...15");
    EXPECT_EQ(prompts(), 2); // once each time, though the row was rewritten

    // Cancelled: nothing changes.
    w.PopupMenu2.setCurrentIndex(0);
    EXPECT_EQ(w.LTextSize, 9);
    ui->answerWindow(QStringLiteral("DialogFontSize")).fill(QStringLiteral("EditField1"), QStringLiteral("12")).press(QStringLiteral("PushButton2"));
    // Neither the 12 typed and cancelled nor the earlier 15 may remain, in the size or in the last
    // row.
    w.PopupMenu2.setCurrentIndex(9);
    EXPECT_EQ(w.LTextSize, 9);
    EXPECT_EQ(lastRow(w), "Other...");
    EXPECT_EQ(ui->unansweredCount(), 0);
}

TEST_F(DialogSelectSpecialTest, AllSomeAndNoneOverTheKindBoxes)
{
    DialogSelectSpecial& w = DialogSelectSpecial::Instance();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, 30000));
    // A check box or radio button answers only over its mark and text, so the click lands near the
    // left edge; the centre of a wide control can be blank.
    const auto click = [](QAbstractButton& b) { QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(5, 10)); };
    // Unticking one of ten leaves 9 and moves the choice from All to Some.
    click(w.CheckBox6);
    EXPECT_TRUE(w.RadioButton2.isChecked());
    EXPECT_EQ(ticked(w), 9);
    click(w.RadioButton3);
    EXPECT_EQ(ticked(w), 0);
    click(w.CheckBox8);
    EXPECT_TRUE(w.RadioButton2.isChecked());
    EXPECT_EQ(ticked(w), 1);
    EXPECT_TRUE(w.CheckBox8.isChecked());
    click(w.RadioButton2); // "Some" changes no box
    EXPECT_EQ(ticked(w), 1);
    click(w.RadioButton3);
    click(w.RadioButton1);
    EXPECT_EQ(ticked(w), 10);
    // Ticking the boxes from code must not count as a user's click, which would move the choice to
    // Some.
    EXPECT_TRUE(w.RadioButton1.isChecked());
    EXPECT_TRUE(w.Fl_ManuelUpdate);

    // An attribute box enables the control holding its value, which keeps it.
    click(w.CheckBox10);
    EXPECT_TRUE(w.Canvas1.isEnabled());
    click(w.CheckBox16);
    EXPECT_TRUE(w.RadioButton8.isEnabled());
    EXPECT_TRUE(w.RadioButton8.isChecked());
    click(w.CheckBox16);
    EXPECT_FALSE(w.RadioButton9.isEnabled());
    click(w.PushButton2);
    EXPECT_FALSE(w.isVisible());
    // IsOk is true from opening on, so the false read here comes from PushButton2.
    EXPECT_FALSE(w.IsOk);
}

TEST_F(DialogSelectSpecialTest, TheSwatchesShowAndChooseAPaletteIndex)
{
    // 255 is still read from the palette table and the text is ignored. 256 lies past it, so the
    // text is read as a decimal colour: 16711680 is 255 x 65536, pure red.
    EXPECT_EQ(DialogSelectSpecial::Swatch_Color(255, "16711680"), Module1::Tab_Couleurs(255));
    EXPECT_EQ(DialogSelectSpecial::Swatch_Color(256, "16711680"), vk::Color(255, 0, 0));
    EXPECT_EQ(DialogSelectSpecial::Swatch_Color(-1, ""), vk::Color(0, 0, 0));

    DialogSelectSpecial& w = DialogSelectSpecial::Instance();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, 30000));
    // Canvas1 is disabled until its attribute box is ticked, and a disabled widget gets no clicks.
    QTest::mouseClick(&w.CheckBox10, Qt::LeftButton, {}, QPoint(5, 10));
    const auto clickSwatch = [&] { QTest::mouseClick(&w.Canvas1, Qt::LeftButton, {}, QPoint(5, 5)); };
    // The menu's rows: colours 0 to 7, 250 to 254, then "Other...".
    constexpr int64_t other = 13;
    ui->answerMenu(5);
    clickSwatch();
    EXPECT_EQ(w.LColor, 5);
    // No value stands for a menu dismissed without a choice.
    ui->answerMenu(std::nullopt);
    clickSwatch();
    EXPECT_EQ(w.LColor, 5);
    // "Other...": the colour picked stands for the nearest palette colour; no pick, no change.
    ui->answerMenu(other);
    ui->answerColor(false, {});
    clickSwatch();
    EXPECT_EQ(w.LColor, 5);
    ui->answerMenu(other);
    ui->answerColor(true, Module1::Tab_Couleurs(2));
    clickSwatch();
    // Compared through the same lookup rather than with 2, as an equal colour at another index
    // would be a valid result too.
    EXPECT_EQ(w.LColor, Module1::Return_Color_Index(Module1::Tab_Couleurs(2)));
    EXPECT_TRUE(w.LhexColor.isEmpty());
    EXPECT_EQ(ui->unansweredCount(), 0);
}

} // namespace
