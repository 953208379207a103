// The arrow-head window: the editor of the table (the strip of heads, a press choosing the entry,
// Apply writing it in place) and the chooser of the attributes palette's heads (no strip, all
// 34 pixels higher, Apply handing the head back); the head shown in the drawing's angle unit and
// read back; the type choice; the pictures of the strip, the preview and the types; the real
// window under key and mouse events and under Qt's own modal loop.

#include "ApplicationAsFound.h"
#include "support/TestDrawing.h"

#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "dialogs/styles/DialogArrow.h"
#include "model/styles/TArrow.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "platform/ui/ScriptedUi.h"
#include "support/ModalLoopGuard.h"

#include <QCoreApplication>
#include <QImage>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Exercises the arrow-head window as table editor and as chooser for the attributes palette, a
// mode fixed when Instance() creates it from the palette's fl_doEditArrow. Typed values go from
// the fields through Lit_Donnees into the working copy mArrow, and in the editor Apply carries
// them on into the table entry. The fixture gives entry k a first length of 10 + k, so the text of
// one field tells which entry is shown. Tests call handlers directly, send real events or queue
// script answers, and the shared tables are put back once the window is gone.
class DialogArrowTest : public vktest::ApplicationTest {
protected:
    DialogArrowTest()
        : savedArrows(Module1::Tab_Arrows)
        , savedWidths(Module1::Tab_LinesThickness)
        , savedDark(Module1::Fl_DarkMode)
    {
        // The expected texts use a point as decimal mark, so the machine's own locale must not
        // take part.
        QLocale::setDefault(QLocale::c());
        Module1::SetPalStandart();
        Module1::Gbl_Data_Prefs = vk::Ref<Data_Prefs>::make();
        // Entry k: an open arrow of 10 + k by 5, at 30 degrees.
        Module1::Tab_Arrows = vk::Array<vk::Ref<TArrow>>(15);
        // The size given to the array is its last index: 15 makes sixteen entries, 0 to 15, one
        // for each cell of the strip.
        for (int64_t k = 0; k < 16; ++k) {
            Module1::Tab_Arrows(k) = vk::Ref<TArrow>::make();
            // In order: type, first length, second length, angle in degrees, filled, number of
            // heads, distance between heads.
            Module1::Tab_Arrows(k)->Affecte(2, 10 + k, 5, 30, false, 1, 0);
        }
        Module1::Tab_LinesThickness = vk::Array<double>({ 0.25, 0.75, 1, 1.25, 2, 3, 4, 6, 8, 0 });
    }
    ~DialogArrowTest() override
    {
        // Asking Instance() without this check would create a window just to close it.
        if (DialogArrow::Existe())
            DialogArrow::Instance().Close();
        // Runs the deferred deletion now, before the tables the window worked on are replaced.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Module1::Tab_Arrows = savedArrows;
        Module1::Tab_LinesThickness = savedWidths;
        Module1::Fl_DarkMode = savedDark;
    }

    // The attributes palette, asking for its start (1) or end (2) head.
    Attribut_Palette& palette(int64_t head)
    {
        Module1::Palette_Attributs = vk::Ref<Attribut_Palette>::make();
        Module1::Palette_Attributs->fl_doEditArrow = head;
        return *Module1::Palette_Attributs;
    }

    // The window shown without a modal run, and activated.
    static DialogArrow& shown()
    {
        DialogArrow& window = DialogArrow::Instance();
        window.show();
        // A plain expectation, because the fatal form returns from the function without a value
        // and this one has to return a reference.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
        // Key events and focus need an active window, which show() alone does not promise at once.
        QApplication::setActiveWindow(&window);
        QCoreApplication::processEvents();
        return window;
    }

    // Where a control stands in the window.
    static QRect place(const QWidget& control)
    {
        // Controls inside a group box have positions relative to that box; mapping them to the
        // window makes all places comparable.
        return QRect(control.mapTo(control.window(), QPoint(0, 0)), control.size());
    }

    static TArrow head(
        int64_t type, double l1, double l2, double angle, bool filled, int64_t number, double delta)
    {
        TArrow made;
        made.Type = type;
        made.Longueur1 = l1;
        made.Longueur2 = l2;
        made.Angle = angle;
        made.fl_rempli = filled;
        made.Nombre = number;
        made.Delta = delta;
        return made;
    }

    // The mask drops the alpha byte: opaque black reads 0xFF000000 and would not equal 0 without
    // it.
    static bool black(const QImage& image, int x, int y) { return (image.pixel(x, y) & 0xFFFFFF) == 0; }
    static bool white(const QImage& image, int x, int y)
    {
        return (image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
    }

    // The constructor installs a new table with new entries instead of writing into the old ones,
    // so assigning this back restores the earlier heads.
    vk::Array<vk::Ref<TArrow>> savedArrows;
    vk::Array<double> savedWidths;
    bool savedDark;
    vk::ScopedUi scripted;
};

} // namespace

TEST_F(DialogArrowTest, TheEditorShowsTheStripAndEntryZero)
{
    const DialogArrow& window = shown();
    EXPECT_EQ(window.windowTitle(), "Arrows...");
    EXPECT_EQ(window.size(), QSize(422, 243));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(window.Canvas1.isVisible());
    EXPECT_EQ(place(window.Canvas1), QRect(11, 11, 400, 20));
    // These tops are the base for the chooser, where each is 34 less: 44 becomes 10, 45 becomes 11
    // and the button at 172 moves to 138.
    EXPECT_EQ(place(window.GroupBox1).top(), 44);
    EXPECT_EQ(place(window.GroupBox2).top(), 44);
    EXPECT_EQ(place(window.GroupBox3).top(), 45);
    EXPECT_EQ(place(window.PushButton1), QRect(332, 172, 70, 20));
    EXPECT_EQ(place(window.PushButton3), QRect(332, 204, 70, 20));
    // Inside the group boxes, the places are the window's.
    EXPECT_EQ(place(window.dim1EditField), QRect(218, 71, 45, 22));
    EXPECT_EQ(place(window.Canvas2), QRect(339, 63, 56, 46));
    EXPECT_EQ(place(window.RB_trait), QRect(24, 206, 25, 20));

    EXPECT_EQ(window.SelectedArrow, 0);
    EXPECT_TRUE(window.RB_arrow.isChecked());
    EXPECT_EQ(window.dim1Label.text(), "Dim1 =");
    EXPECT_EQ(window.dim1EditField.text(), "10");
    EXPECT_EQ(window.dim2EditField.text(), "5");
    EXPECT_EQ(window.angleEditField.text(), "30.0");
    EXPECT_EQ(window.unitAngleLabel.text(), "degrees");
    EXPECT_EQ(window.nombreEditField.text(), "1");
    EXPECT_EQ(window.deltaEditField.text(), "0");
    EXPECT_FALSE(window.CB_filled.isChecked());
    EXPECT_NE(window.mArrow.get(), Module1::Tab_Arrows(0).get()) << "a working copy";
    EXPECT_EQ(window.PushButton1.text(), "Apply");
    EXPECT_EQ(window.PushButton3.text(), "Close");
}

// The angle in the unit of the front drawing, else of the default settings; a unit the program
// does not know is degrees, so that reading the angle back divides by a factor that is not 0.
TEST_F(DialogArrowTest, TheAngleIsShownAndReadInTheDrawingsUnit)
{
    // 25 degrees are 25 x 10 / 9 = 27.8 grades and 25 x pi / 180 = 0.4363 radians. Radians keep
    // all their digits, since one decimal would leave 0.4, which is about 22.9 degrees. Units 7
    // and 0 stand for the unknown ones.
    const struct {
        double unit;
        const char* shown;
        const char* name;
    } cases[] = {
        { 2, "25.0", "degrees" },
        { 3, "27.8", "grades" },
        { 1, "0.436332312998582", "radians" },
        { 7, "25.0", "degrees" },
        { 0, "25.0", "degrees" },
    };
    Module1::Tab_Arrows(0)->Angle = 25;
    for (const auto& c : cases) {
        Module1::Gbl_Data_Prefs->unite_Angle = c.unit;
        DialogArrow& window = DialogArrow::Instance();
        EXPECT_EQ(window.angleEditField.text(), c.shown) << c.unit;
        EXPECT_EQ(window.unitAngleLabel.text(), c.name) << c.unit;
        window.Lit_Donnees();
        // The rounding of the text comes back with the value: 27.8 grades read as 25.02 degrees,
        // hence the tolerance of 0.05.
        EXPECT_NEAR(window.mArrow->Angle, 25, 0.05) << c.unit;
        // The unit is taken at opening, so each case needs a new window.
        window.Close();
    }
    // A drawing in front: its own unit, not the default one.
    vktest::ScopedDrawing drawing;
    // The two units differ on purpose: grades give 30 x 10 / 9 = 33.3, while the default setting
    // would show 30.0.
    drawing->w_Data_Prefs->unite_Angle = 3;
    Module1::Gbl_Data_Prefs->unite_Angle = 2;
    Module1::Tab_Arrows(0)->Angle = 30;
    EXPECT_EQ(DialogArrow::Instance().angleEditField.text(), "33.3");
}

// Entry 3 taken from the strip, made a filled triangle and applied: the entry (the same object)
// holds the values typed, and the window stays for the next one; Close keeps the change.
TEST_F(DialogArrowTest, ApplyWritesTheEntryInPlaceAndTheEditorStays)
{
    // Kept to prove that Apply fills the existing object; other holders of the entry would miss
    // the change if it were replaced.
    const TArrow* entry = Module1::Tab_Arrows(3).get();
    DialogArrow& window = shown();
    // Sixteen cells share 400 pixels, 25 each, so x = 80 falls in cell 3, whose first length is 10
    // + 3 = 13.
    QTest::mouseClick(&window.Canvas1, Qt::LeftButton, {}, QPoint(80, 10));
    EXPECT_EQ(window.SelectedArrow, 3);
    EXPECT_EQ(window.dim1EditField.text(), "13");
    QTest::mouseClick(&window.RB_triangle, Qt::LeftButton, {}, QPoint(6, 10));
    for (const auto& [field, text] : { std::pair { &window.dim1EditField, "12" },
             { &window.dim2EditField, "6" }, { &window.angleEditField, "25" },
             { &window.nombreEditField, "2" }, { &window.deltaEditField, "10" } }) {
        // Typing replaces the selection; without it "12" would be inserted into the "13" already
        // there.
        field->selectAll();
        QTest::keyClicks(field, QString::fromLatin1(text));
    }
    QTest::mouseClick(&window.CB_filled, Qt::LeftButton, {}, QPoint(6, 10));
    QTest::mouseClick(&window.PushButton1, Qt::LeftButton);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.fl_isOK);
    ASSERT_EQ(Module1::Tab_Arrows(3).get(), entry);
    // Type 6, lengths 12 and 6, angle 25, filled, two heads, 10 apart, separated by tabs.
    EXPECT_EQ(Module1::Tab_Arrows(3)->Fichier_Texte(), "6\t12\t6\t25\t1\t2\t10");
    EXPECT_EQ(Module1::Tab_Arrows(4)->Longueur1, 14) << "only the entry edited";

    // Escape presses Close.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    // Apply had set the flag to true, so Close has to reset it, yet the entry already written
    // stays.
    EXPECT_FALSE(window.fl_isOK);
    EXPECT_EQ(Module1::Tab_Arrows(3)->Type, 6);
}

TEST_F(DialogArrowTest, APressOnTheStripChoosesByColumnOnly)
{
    DialogArrow& window = DialogArrow::Instance();
    // Called directly, the handler takes positions relative to the strip and needs no visible
    // window: 30 / 25 gives cell 1.
    window.Canvas1_MouseDown(30, 3); // entry 1
    EXPECT_EQ(window.SelectedArrow, 1);
    window.dim1EditField.setText(QStringLiteral("99"));
    // Anywhere in the cell of the entry edited keeps what was typed.
    for (const int64_t x : { 25, 37, 49 }) {
        // 25 and 49 are the first and last columns of cell 1. A press there must not reload the
        // entry, or the 99 would be lost.
        EXPECT_FALSE(window.Canvas1_MouseDown(x, 19));
        EXPECT_EQ(window.dim1EditField.text(), "99") << x;
    }
    // Column 50 is the first of cell 2, and y plays no part.
    EXPECT_FALSE(window.Canvas1_MouseDown(50, 0));
    EXPECT_EQ(window.SelectedArrow, 2);
    EXPECT_EQ(window.dim1EditField.text(), "12") << "the typed value is given up";
    EXPECT_EQ(Module1::Tab_Arrows(1)->Longueur1, 11) << "nothing applied";
    // 400 / 25 is 16, one past the last entry, so the press is ignored; 399 still gives 15.
    window.Canvas1_MouseDown(400, 5); // past the sixteenth cell
    EXPECT_EQ(window.SelectedArrow, 2);
    window.Canvas1_MouseDown(399, 5);
    EXPECT_EQ(window.SelectedArrow, 15);
}

TEST_F(DialogArrowTest, EachTypeSetsUpItsFields)
{
    const struct {
        const char* button;
        int64_t type;
        const char* dim1;
        const char* dim2;
        bool angle;
        bool filled;
    } cases[] = {
        { "RB_ovale", 1, "radius X =", "radius Y =", false, true },
        { "RB_rectangle", 4, "Var X =", "Var Y =", false, true },
        { "RB_losange", 5, "Var X =", "Var Y =", false, true },
        { "RB_arrow", 2, "Dim1 =", "Dim2 =", true, true },
        { "RB_triangle", 6, "Dim1 =", "Dim2 =", true, true },
        { "RB_arrow2", 7, "Dim1 =", "Dim2 =", true, true },
        { "RB_trait", 3, "Dim1 =", "Dim2 =", true, false },
    };
    DialogArrow& window = DialogArrow::Instance();
    // Ticked before the loop, with the stroke as the last type of the table, so that the box found
    // empty afterwards was cleared by a type choice.
    window.CB_filled.setChecked(true);
    for (const auto& c : cases) {
        auto& button = window.Control<QRadioButton>(QString::fromLatin1(c.button));
        // click() sends the same signals as a user's click, even while the window is hidden.
        button.click();
        EXPECT_EQ(window.mArrow->Type, c.type) << c.button;
        EXPECT_EQ(window.dim1Label.text(), c.dim1) << c.button;
        EXPECT_EQ(window.dim2Label.text(), c.dim2) << c.button;
        EXPECT_EQ(window.angleEditField.isEnabled(), c.angle) << c.button;
        EXPECT_EQ(window.CB_filled.isEnabled(), c.filled) << c.button;
    }
    EXPECT_FALSE(window.CB_filled.isChecked()) << "a stroke cannot be filled";
    window.RB_ovale.click();
    EXPECT_TRUE(window.CB_filled.isEnabled());
    EXPECT_FALSE(window.CB_filled.isChecked()) << "and stays unfilled";
    // The oval disables the angle field but leaves its text, so going back to an arrow finds the
    // 30 again.
    EXPECT_EQ(window.angleEditField.text(), "30.0") << "the fields' texts stay";
}

TEST_F(DialogArrowTest, TheFieldsAreReadBackAsNumbers)
{
    DialogArrow& window = DialogArrow::Instance();
    const struct {
        const char* number;
        // Decimals are cut towards zero, so -2.9 gives -2 and not -3. Text that is no number, a
        // value too large for the integer and an infinite one all give 0.
        int64_t read;
    } counts[] = { { "2.9", 2 }, { "-2.9", -2 }, { "abc", 0 }, { "1e30", 0 }, { "INF", 0 } };
    for (const auto& c : counts) {
        window.nombreEditField.setText(QString::fromLatin1(c.number));
        window.Lit_Donnees();
        EXPECT_EQ(window.mArrow->Nombre, c.read) << c.number;
    }
    // Too large for a double, this reads as infinity, which is turned into 0 before it reaches the
    // head.
    window.dim1EditField.setText(QStringLiteral("1e400"));
    window.dim2EditField.setText(QStringLiteral("-4.5"));
    window.deltaEditField.setText(QString());
    window.Lit_Donnees();
    EXPECT_EQ(window.mArrow->Longueur1, 0) << "no infinite head reaches the table";
    EXPECT_EQ(window.mArrow->Longueur2, -4.5);
    EXPECT_EQ(window.mArrow->Delta, 0);

    // An oval has no angle: its field is emptied, and applied as 0.
    Module1::Tab_Arrows(1)->Affecte(1, 6, 6, 30, true, 1, 0);
    // The window opened on entry 0, so this press on cell 1 loads the head just set; on the cell
    // already edited it would load nothing.
    window.Canvas1_MouseDown(30, 5);
    EXPECT_TRUE(window.RB_ovale.isChecked());
    EXPECT_EQ(window.angleEditField.text(), "");
    EXPECT_TRUE(window.CB_filled.isChecked());
    window.PushButton1.click();
    // The entry held 30 until Apply, so the empty field really overwrites it.
    EXPECT_EQ(Module1::Tab_Arrows(1)->Angle, 0);
}

// Opened from the palette for its end head: no strip, everything 34 pixels higher, the palette's
// head shown; Apply hides the window with the head typed, Close says no.
TEST_F(DialogArrowTest, TheChooserShowsAndHandsBackThePalettesHead)
{
    // Must come before the window is created, which then opens as chooser for the end head.
    Attribut_Palette& p = palette(2);
    p.ArrowEnd->Affecte_avec(vk::Ref<TArrow>::make(head(6, 8, 4, 20, true, 1, 0)));
    // The start head differs in type and lengths, so showing the wrong one of the two would fail
    // the checks below.
    p.ArrowBegin->Affecte_avec(vk::Ref<TArrow>::make(head(1, 3, 3, 0, false, 1, 0)));
    DialogArrow& window = shown();
    EXPECT_FALSE(window.Canvas1.isVisible());
    // As built, or wider where a group's title needs it.
    EXPECT_GE(window.width(), 422);
    // The editor's 243 less the 34 pixels of the missing strip.
    EXPECT_EQ(window.height(), 209);
    EXPECT_EQ(place(window.GroupBox1).top(), 10);
    EXPECT_EQ(place(window.GroupBox2).top(), 10);
    EXPECT_EQ(place(window.GroupBox3).top(), 11);
    EXPECT_EQ(place(window.PushButton1).top(), 138);
    EXPECT_EQ(place(window.PushButton3).top(), 170);
    EXPECT_EQ(place(window.dim1EditField), QRect(218, 37, 45, 22)) << "the group's controls move with it";
    EXPECT_EQ(place(window.RB_trait), QRect(24, 172, 25, 20));
    EXPECT_TRUE(window.RB_triangle.isChecked());
    EXPECT_EQ(window.dim1EditField.text(), "8");
    EXPECT_EQ(window.angleEditField.text(), "20.0");
    EXPECT_TRUE(window.CB_filled.isChecked());
    window.Close();
    // Finishes the first window completely, so that the next Instance() builds another from the
    // palette.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const TArrow* held = p.ArrowEnd.get();
    // The answer is played inside ShowModal. It changes type and length before Escape, so anything
    // leaking from a cancelled run would show in the next window.
    scripted->answerWindow(QStringLiteral("DialogArrow"))
        .check("RB_arrow")
        .fill("dim1EditField", "15")
        .key(Qt::Key_Escape);
    DialogArrow& cancelled = DialogArrow::Instance();
    cancelled.ShowModal();
    EXPECT_FALSE(cancelled.fl_isOK);
    // ShowModal only hides the window; it still exists for its result to be read, and the caller
    // closes it.
    cancelled.Close();
    scripted->answerWindow(QStringLiteral("DialogArrow")).fill("dim1EditField", "15").press("PushButton1");
    DialogArrow& applied = DialogArrow::Instance();
    applied.ShowModal();
    EXPECT_TRUE(applied.fl_isOK);
    EXPECT_FALSE(applied.isVisible());
    EXPECT_EQ(applied.mArrow->Longueur1, 15);
    // Still the palette's triangle: the arrow chosen in the cancelled run was dropped with its
    // window.
    EXPECT_EQ(applied.mArrow->Type, 6);
    applied.Close();
    EXPECT_EQ(scripted->unansweredCount(), 0);
    // Neither run wrote to the palette; its head is the same object with its length of 8, and the
    // caller has to copy mArrow.
    EXPECT_EQ(p.ArrowEnd.get(), held);
    EXPECT_EQ(p.ArrowEnd->Longueur1, 8) << "the palette takes the head itself";
    EXPECT_EQ(Module1::Tab_Arrows(0)->Longueur1, 10) << "the table is not touched";

    // The start head; one of no type selects no button and shows no angle.
    palette(1);
    // Set before Instance(), which copies the head at opening.
    Module1::Palette_Attributs->ArrowBegin->Type = 0;
    DialogArrow& start = DialogArrow::Instance();
    EXPECT_EQ(start.mArrow->Type, 0);
    for (QRadioButton* button : start.GroupBox1.findChildren<QRadioButton*>())
        EXPECT_FALSE(button->isChecked()) << button->objectName().toStdString();
    EXPECT_EQ(start.angleEditField.text(), "");
}

TEST_F(DialogArrowTest, ThePreviewDrawsTheHeadTypedOnItsShaft)
{
    DialogArrow& window = shown();
    window.RB_triangle.click();
    window.dim1EditField.setText(QStringLiteral("8"));
    window.dim2EditField.setText(QStringLiteral("8"));
    window.angleEditField.setText(QStringLiteral("30"));
    window.CB_filled.setChecked(true);
    window.deltaEditField.setText(QStringLiteral("12"));
    // grab() paints the widget at once, and that paint reads the fields into mArrow, so no call to
    // Lit_Donnees is needed after the text is set.
    const auto preview = [&](const char* number) {
        window.nombreEditField.setText(QString::fromLatin1(number));
        return window.Canvas2.grab().toImage();
    };

    const QImage one = preview("1");
    EXPECT_EQ(one.size(), QSize(56, 46));
    EXPECT_EQ(window.mArrow->Longueur1, 8) << "the paint read the fields";
    for (const int x : { 11, 30, 45 })
        EXPECT_TRUE(black(one, x, 23)) << x;
    // The shaft runs along y = 23; a black pixel one row above it belongs to a head.
    EXPECT_TRUE(black(one, 15, 22)) << "the filled head around the shaft";
    EXPECT_FALSE(black(one, 27, 22)) << "one head only";

    const QImage two = preview("2");
    // The first head covers x = 15, so with a distance of 12 the second covers 15 + 12 = 27.
    EXPECT_TRUE(black(two, 27, 22)) << "a second head 12 pixels on";
    const QImage none = preview("0");
    EXPECT_TRUE(black(none, 30, 23)) << "only the shaft";
    EXPECT_FALSE(black(none, 15, 22));

    // Colours are chosen at each paint, so the open window follows the mode without being
    // reopened.
    Module1::Fl_DarkMode = true;
    const QImage dark = preview("0");
    EXPECT_TRUE(white(dark, 30, 23));
}

TEST_F(DialogArrowTest, TheStripAndTheTypePictures)
{
    DialogArrow& window = shown();
    // 60 / 25 gives entry 2, whose cell covers columns 50 to 74.
    window.Canvas1_MouseDown(60, 5); // entry 2 highlighted
    const QImage strip = window.Canvas1.grab().toImage();
    EXPECT_EQ(strip.size(), QSize(400, 20));
    // Column 52 is background inside cell 2, 62 is the middle of its line (50 + 12), 37 the middle
    // of the line in cell 1 (25 + 12) and 40 the background of cell 1.
    EXPECT_TRUE(black(strip, 52, 3)) << "the cell edited is black";
    EXPECT_TRUE(white(strip, 62, 10)) << "with its line in white";
    EXPECT_TRUE(black(strip, 37, 10)) << "another cell's line is black";
    EXPECT_FALSE(black(strip, 40, 3)) << "on the cleared strip";
    EXPECT_TRUE(black(strip, 200, 0)) << "the frame";

    Module1::Fl_DarkMode = true;
    const QImage dark = window.Canvas1.grab().toImage();
    // The same five pixels as in light mode, so each grey can be compared with its role above:
    // highlight, highlighted line, background, line, frame.
    EXPECT_EQ(dark.pixel(52, 3) & 0xFFFFFF, 0xB4B4B4u);
    EXPECT_EQ(dark.pixel(62, 10) & 0xFFFFFF, 0x1D1D1Du);
    EXPECT_EQ(dark.pixel(40, 3) & 0xFFFFFF, 0x505050u);
    EXPECT_EQ(dark.pixel(37, 10) & 0xFFFFFF, 0xEEEEEEu);
    EXPECT_EQ(dark.pixel(200, 0) & 0xFFFFFF, 0x7F7F7Fu);
    const QImage typesDark = window.Canvas3.grab().toImage();
    EXPECT_TRUE(white(typesDark, 40, 13));

    Module1::Fl_DarkMode = false;
    const QImage types = window.Canvas3.grab().toImage();
    EXPECT_EQ(types.size(), QSize(82, 172));
    // Seven types stand 24 pixels apart, from 13 to 13 + 6 x 24 = 157. Each has ink at columns 6
    // and 61, while column 40 five rows lower lies off its line.
    for (const int y : { 13, 37, 61, 85, 109, 133, 157 }) {
        EXPECT_TRUE(black(types, 6, y)) << y;
        EXPECT_TRUE(black(types, 61, y)) << y;
        EXPECT_FALSE(black(types, 40, y + 5)) << y;
    }
}

// Under Qt's own modal loop (not the script's): Escape ends the wait as Close does.
TEST_F(DialogArrowTest, TheProgramsModalLoopEndsWithEscapeAsWithClose)
{
    // Takes the scripted interface out, so that ShowModal runs Qt's own loop. The test uses only
    // non-fatal checks, so it gets to the end, where the interface is put back.
    std::unique_ptr<vk::Ui> scriptedUi = vk::setUi(nullptr);
    DialogArrow& window = DialogArrow::Instance();
    bool waited = false;
    // Queued before ShowModal blocks, the timer fires once the loop is running, which is the only
    // moment the window can be seen as the active modal one.
    QTimer::singleShot(0, &window, [&] {
        waited = QApplication::activeModalWidget() == &window;
        // Set to true first, so that the false read after the loop can only come from Escape.
        window.fl_isOK = true;
        // Sent to a field and not to the window: Escape has to work from where the user is typing.
        QTest::keyClick(&window.dim1EditField, Qt::Key_Escape);
    });
    // Has to exist before ShowModal, which does not return until the loop ends.
    vktest::ModalLoopGuard guard(window);
    window.ShowModal();
    EXPECT_TRUE(waited);
    EXPECT_FALSE(guard.stuck());
    EXPECT_FALSE(window.fl_isOK);
    vk::setUi(std::move(scriptedUi));
}
