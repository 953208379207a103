// The preferences window on the offscreen platform: its frame and pages, what the opening shows
// from the front drawing or the defaults, what OK writes on every page (the drawing's records,
// the defaults, the program-wide settings and the constraint angles) and that Cancel writes
// nothing, the checks OK makes, and the controls that act while the window is open (unit and
// precision pop-ups, transparency, tool boxes, colours, arrow head, text size, cap and join).

#include "ApplicationAsFound.h"
#include "support/TestDrawing.h"

#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "dialogs/preferences/DialogPrefNew.h"
#include "dialogs/styles/DialogFontSize.h"
#include "drawing/WDessin.h"
#include "model/settings/Data_Cote.h"
#include "model/styles/TArrow.h"
#include "platform/base/Timer.h"
#include "platform/ui/ScriptedUi.h"
#include "support/ModalLoopGuard.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Module1;

namespace {

const QString Window = QStringLiteral("DialogPrefNew");
const QString Panel = QStringLiteral("TabPanel2");

// The program-wide settings the window reads and OK writes, put back after each test.
struct ProgramWide {
    vk::Array<double> angles = Tab_ConstrainAngles.Clone();
    vk::Array<double> anglesSaved = Tab_ConstrainAngles_Saved.Clone();
    bool antiAliasing = Fl_AntiAliasing;
    bool helpTags = Fl_HelpTags;
    double transparency = Gbl_Transparency;
    bool toolsRetractable = Fl_Tools_Retractable;
    int64_t scrollSpeed = ScrollBar_Speed;
    int64_t halfHandle = Demi_Poignee;
    int64_t modeDisplay = Mode_Display;
    double pointsPerMetre = Points_Par_Metre;
    vk::Array<QString> fonts = Liste_Fonts.Clone();

    ~ProgramWide()
    {
        Tab_ConstrainAngles = angles;
        Tab_ConstrainAngles_Saved = anglesSaved;
        Fl_AntiAliasing = antiAliasing;
        Fl_HelpTags = helpTags;
        Gbl_Transparency = transparency;
        Fl_Tools_Retractable = toolsRetractable;
        ScrollBar_Speed = scrollSpeed;
        Demi_Poignee = halfHandle;
        Mode_Display = modeDisplay;
        Points_Par_Metre = pointsPerMetre;
        Liste_Fonts = fonts;
    }
};

vk::Array<double> Angles(std::initializer_list<double> values)
{
    vk::Array<double> a;
    for (double v : values)
        a.Append(v);
    return a;
}

std::vector<double> Table()
{
    std::vector<double> t;
    for (int64_t i = 0; i <= Tab_ConstrainAngles.LastIndex(); ++i)
        t.push_back(Tab_ConstrainAngles(i));
    return t;
}

// The control that Tab moves the focus to from `control`.
QWidget* nextTabStop(QWidget& control)
{
    QWidget* next = control.nextInFocusChain();
    while (next != &control && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    return next;
}

class DialogPrefNewTest : public vktest::ApplicationTest {
protected:
    DialogPrefNewTest()
    {
        // Fresh defaults: the window's OK copies into them in place.
        Gbl_Data_Prefs = vk::Ref<Data_Prefs>::make();
        Gbl_Data_Cote = vk::Ref<Data_Cote>::make();
        Points_Par_Metre = 2834.6456692913384;
        Tab_ConstrainAngles = Angles({ 0, 45, 90, 135 });
        Liste_Fonts = vk::Array<QString>();
        Liste_Fonts.Append(QStringLiteral("DejaVu Sans"));
        Liste_Fonts.Append(QStringLiteral("DejaVu Serif"));
        Gbl_Transparency = 0.8;
        Mode_Display = 0;
        Dessin_Courant = nullptr;
        SetPalStandart();
    }
    ~DialogPrefNewTest() override
    {
        if (DialogPrefNew::Existe())
            DialogPrefNew::Instance().Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A drawing in front, in millimetres at scale 1.
    WDessin& front()
    {
        if (!drawing) {
            drawing = vktest::newDrawing();
            Dessin_Courant = drawing;
        }
        return *drawing;
    }

    // What the Preferences command does with the window: shows it, reads IsOK, closes it.
    bool ask()
    {
        DialogPrefNew& window = DialogPrefNew::Instance();
        window.ShowModal();
        const bool ok = window.IsOK;
        window.Close();
        EXPECT_EQ(scripted->unansweredCount(), 0)
            << (scripted->requests().isEmpty() ? std::string()
                                               : scripted->requests().last().fault.toStdString());
        return ok;
    }
    vk::WindowScript& script() { return scripted->answerWindow(Window); }

    ProgramWide programWide;
    vktest::DrawingGlobals globals;
    vk::ScopedUi scripted;
    vk::Ref<WDessin> drawing;
};

} // namespace

TEST_F(DialogPrefNewTest, FrameAndPages)
{
    DialogPrefNew& w = DialogPrefNew::Instance();
    EXPECT_EQ(w.windowTitle(), "Preferences...");
    EXPECT_EQ(w.size(), QSize(570, 340));
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    const QStringList tabs { "General...", "Paths", "Dimensions...", "Constraint angles...", "Display...",
        "\"Tools\" menu..." };
    ASSERT_EQ(w.TabPanel2.count(), tabs.size());
    for (int i = 0; i < tabs.size(); ++i)
        EXPECT_EQ(w.TabPanel2.tabText(i), tabs[i]);
    EXPECT_EQ(w.TabPanel2.currentIndex(), 0);
    // Fixed texts as the program has them.
    EXPECT_EQ(w.Label28.text(), "Scrollbar speed :");
    EXPECT_EQ(w.RadioButton1.text(), "click and drag");
    EXPECT_EQ(w.RadioButton2.text(), "click and click");
    EXPECT_EQ(w.Label321.text(), "Palettes:");
    EXPECT_EQ(w.GroupBox1.title(), "Drawing mode : ");
    EXPECT_EQ(w.Label3.text(), QString::fromUtf8("\u2206x ="));
    EXPECT_EQ(w.PopupMenu4.itemText(4), "pixels");
    // The tool boxes by index, whatever their order of making: numbered captions and places.
    const std::vector<std::pair<int, const char*>> captions { { 6, "Line 1" }, { 9, "Line 4" },
        { 10, "Rectangle 1" }, { 13, "Round rect 2" }, { 15, "Oval 2" }, { 21, "Arc 4" }, { 22, "Polygon" },
        { 39, "B\xc3\xa9zier" } };
    for (const auto& [index, caption] : captions)
        EXPECT_EQ(w.CheckBox_Tools(index).text().toStdString(), caption) << index;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, 30000));
    w.TabPanel2.setCurrentIndex(5);
    EXPECT_EQ(w.CheckBox_Tools(4).mapTo(&w, QPoint(0, 0)), QPoint(28, 142));
    EXPECT_EQ(w.CheckBox_Tools(10).mapTo(&w, QPoint(0, 0)), QPoint(161, 54));
    EXPECT_EQ(w.BevelButtonStyle(0).text(), "B");
    EXPECT_EQ(w.BevelButtonStyle(0).focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(w.BevelButtonStyle(1).focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(w.BevelButtonStyle(2).toolTip(), "Underlined");
    // Focus follows the layout's order, not the places.
    EXPECT_EQ(nextTabStop(w.CheckBox_auto_retractable), &w.CheckBox_invert_Y_axis);
    EXPECT_EQ(nextTabStop(w.Edit_Grid_Y), &w.Edit_Grid_Div);
    EXPECT_EQ(nextTabStop(w.CheckBox_Tools(9)), &w.CheckBox_Tools(11));
    EXPECT_EQ(nextTabStop(w.CheckBox_Tools(37)), &w.CheckBox_All);
    EXPECT_EQ(nextTabStop(w.BevelButtonStyle(2)), &w.BevelButtonStyle(0));
    w.Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // With help tags off the style toggles open without theirs.
    Fl_HelpTags = false;
    EXPECT_EQ(DialogPrefNew::Instance().BevelButtonStyle(2).toolTip(), "");
}

// The window opens with the keyboard in its first field, the drawing's unit; Tab goes on to the
// next field of the page.
TEST_F(DialogPrefNewTest, OpensWithTheFocusInTheFirstField)
{
    DialogPrefNew& w = DialogPrefNew::Instance();
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w, 30000));
    EXPECT_EQ(QApplication::focusWidget(), &w.PopupMenu1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &w.PopupMenu2);
    w.Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The opening shows the front drawing's records, or the defaults with "Save as default
// preferences" forced on; the window sits a third of the way down the screen.
TEST_F(DialogPrefNewTest, OpeningWithAndWithoutADrawing)
{
    {
        DialogPrefNew& w = DialogPrefNew::Instance();
        EXPECT_TRUE(w.CheckBox_defaultPrefs.isChecked());
        EXPECT_FALSE(w.CheckBox_defaultPrefs.isEnabled());
        EXPECT_EQ(w.lLineCap, 1);
        EXPECT_EQ(w.lLineJoin, 1);
        const QScreen& screen = *QGuiApplication::primaryScreen();
        EXPECT_EQ(w.pos(),
            QPoint((screen.geometry().width() - 570) / 2, (screen.availableGeometry().height() - 340) / 3));
        w.Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Mode_Display = 2;
    {
        DialogPrefNew& w = DialogPrefNew::Instance();
        EXPECT_EQ(w.RG_mode_display.SelectedIndex(), 2);
        w.Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    WDessin& d = front();
    d.w_Data_Prefs->unite = 1000;
    d.w_Data_Prefs->unite_Angle = 2.5; // damaged: read as degrees
    d.w_LineCap = 2;
    d.w_LineJoin = 3;
    d.w_mode_display = 1;
    d.w_Data_Prefs->periodicSave_Time = 5;
    DialogPrefNew& w = DialogPrefNew::Instance();
    EXPECT_FALSE(w.CheckBox_defaultPrefs.isChecked());
    EXPECT_TRUE(w.CheckBox_defaultPrefs.isEnabled());
    EXPECT_EQ(w.PopupMenu1.currentText(), "millimeters");
    EXPECT_EQ(w.Label6.text(), " mm");
    EXPECT_EQ(w.GroupBox4.title(), "Angles in degrees : ");
    EXPECT_EQ(w.Coef_UAngle, 1);
    EXPECT_EQ(w.EditAngle(1).text(), "45");
    EXPECT_EQ(w.EditAngle(4).text(), "");
    EXPECT_EQ(w.EditField9.text(), "5");
    EXPECT_EQ(w.lLineCap, 2);
    EXPECT_EQ(w.lLineJoin, 3);
    EXPECT_EQ(w.RG_mode_display.SelectedIndex(), 1);
    EXPECT_EQ(w.Label33.text(), "0.8");
    EXPECT_FALSE(w.CheckBox_All.isChecked()); // never loaded, even with all 40 on
    EXPECT_TRUE(w.CheckBox_Tools(39).isChecked());
}

// One value changed on each page, then OK: the front drawing takes every one, with its display
// mode, and the defaults stay as they were; the same changes cancelled leave everything.
TEST_F(DialogPrefNewTest, OkWritesEveryPageIntoTheFrontDrawingAndCancelNothing)
{
    WDessin& d = front();
    d.w_Data_Prefs->unite = -1;
    d.w_Data_Prefs->echelle = 1;
    const auto play = [this](const QString& button) {
        script()
            .fill(QStringLiteral("PopupMenu1"), QStringLiteral("millimeters"))
            .fill(QStringLiteral("EditField8"), QStringLiteral("7"))
            .showPage(Panel, Translation::dc_Paths())
            .check(QStringLiteral("CheckBox_zoom_path"), false)
            .showPage(Panel, Translation::dc_MDimensions())
            .fill(QStringLiteral("EditField2"), QStringLiteral("-12.7"))
            .fill(QStringLiteral("PopupMenu4"), QStringLiteral("centimeters"))
            .showPage(Panel, Translation::dc_MConstrainangles())
            .fill(QStringLiteral("EditAngle(4)"), QStringLiteral("200"))
            .showPage(Panel, Translation::dc_Affichage())
            .fill(QStringLiteral("Edit_dim_handles"), QStringLiteral("7"))
            .check(QStringLiteral("RG_mode_display(2)"))
            .showPage(Panel, Translation::dc_Menu_Outils())
            .check(QStringLiteral("CheckBox_Tools(38)"), false)
            .press(button);
    };
    play(QStringLiteral("PushButton2"));
    EXPECT_FALSE(ask());
    EXPECT_EQ(d.w_Data_Prefs->unite, -1);
    EXPECT_EQ(d.w_Data_Cote->Cote_L1, 5);
    EXPECT_EQ(Table(), (std::vector<double> { 0, 45, 90, 135 }));
    EXPECT_TRUE(d.w_Data_Prefs->tools_In_Menu(38));
    EXPECT_EQ(d.w_mode_display, 0);

    play(QStringLiteral("PushButton1"));
    EXPECT_TRUE(ask());
    EXPECT_EQ(d.w_Data_Prefs->unite, 1000);
    EXPECT_EQ(ScrollBar_Speed, 7);
    EXPECT_FALSE(d.w_Data_Prefs->fl_zoom_lineWidth);
    EXPECT_EQ(d.w_Data_Cote->Cote_L1, 12);
    EXPECT_EQ(d.w_Data_Cote->Cote_Unite, 100);
    EXPECT_EQ(Table(), (std::vector<double> { 0, 20, 45, 90, 135 }));
    EXPECT_EQ(d.w_Data_Prefs->dim_handles, 8);
    EXPECT_EQ(d.w_mode_display, 2);
    EXPECT_FALSE(d.w_Data_Prefs->tools_In_Menu(38));
    EXPECT_TRUE(d.w_Data_Prefs->tools_In_Menu(37));
    // Not ticked "Save as default preferences": the defaults keep theirs.
    EXPECT_EQ(Gbl_Data_Prefs->unite, 1.0);
    EXPECT_EQ(Gbl_Data_Cote->Cote_L1, 5);
    EXPECT_EQ(Mode_Display, 0);
    // Lengths left as shown keep their exact values.
    EXPECT_EQ(d.w_Data_Prefs->pas_Grille, Data_Prefs().pas_Grille);
}

TEST_F(DialogPrefNewTest, WithNoDrawingOkWritesTheDefaults)
{
    script()
        .fill(QStringLiteral("PopupMenu1"), QStringLiteral("meters"))
        .showPage(Panel, Translation::dc_Affichage())
        .check(QStringLiteral("RG_mode_display(1)"))
        .check(QStringLiteral("CheckBox_HelpTags"), !Fl_HelpTags)
        .press(QStringLiteral("PushButton1"));
    const bool helpTags = Fl_HelpTags;
    EXPECT_TRUE(ask());
    EXPECT_EQ(Gbl_Data_Prefs->unite, 1.0);
    EXPECT_EQ(Mode_Display, 1);
    EXPECT_EQ(Fl_HelpTags, !helpTags);
}

TEST_F(DialogPrefNewTest, HandleSizeIsEvenFromSixToTwenty)
{
    const struct {
        const char* text;
        int64_t stored;
    } cases[] = { { "7", 8 }, { "5", 6 }, { "4.6", 6 }, { "10", 10 }, { "19", 20 }, { "25", 20 }, { "-3", 6 },
        { "0", 6 }, { "", 6 }, { "1e300", 20 } };
    for (const auto& c : cases) {
        script()
            .showPage(Panel, Translation::dc_Affichage())
            .fill(QStringLiteral("Edit_dim_handles"), QString::fromUtf8(c.text))
            .key(Qt::Key_Return);
        ask();
        EXPECT_EQ(Gbl_Data_Prefs->dim_handles, c.stored) << c.text;
        EXPECT_EQ(Demi_Poignee, c.stored / 2) << c.text;
    }
    // Zoomed out below 0.9, the handles are drawn one pixel smaller.
    front().Coef_Zoom = 0.5;
    script()
        .showPage(Panel, Translation::dc_Affichage())
        .fill(QStringLiteral("Edit_dim_handles"), QStringLiteral("8"))
        .key(Qt::Key_Return);
    ask();
    EXPECT_EQ(Demi_Poignee, 3);
}

// A periodic-save interval that is no whole number of minutes from 1 up beeps and stays; the
// other fields are stored all the same.
TEST_F(DialogPrefNewTest, PeriodicSaveIntervalIsChecked)
{
    Gbl_Data_Prefs->periodicSave_Time = 15;
    const struct {
        const char* text;
        int64_t stored;
        int64_t beeps;
    } cases[]
        = { { "10", 10, 0 }, { "2.9", 2, 0 }, { "0", 2, 1 }, { "-5", 2, 1 }, { "", 2, 1 }, { "0.5", 2, 1 } };
    for (const auto& c : cases) {
        const int64_t before = scripted->beepCount();
        script()
            .fill(QStringLiteral("EditField9"), QString::fromUtf8(c.text))
            .fill(QStringLiteral("EditField8"), QStringLiteral("abc"))
            .press(QStringLiteral("PushButton1"));
        ask();
        EXPECT_EQ(Gbl_Data_Prefs->periodicSave_Time, c.stored) << c.text;
        EXPECT_EQ(scripted->beepCount() - before, c.beeps) << c.text;
        EXPECT_EQ(ScrollBar_Speed, 0) << c.text;
    }
}

// The snap step takes what the calculator makes of the text typed (the grid spacings are read
// alike); a text without a digit, which it would read as 0, or with a number that is none in the
// program's notation (here a point marks decimals, and a comma never does), beeps, is named in
// words and leaves the step as it was.
TEST_F(DialogPrefNewTest, ALengthTypedWithoutADigitLeavesTheLengthAsItWas)
{
    ASSERT_EQ(QLocale().decimalPoint(), QStringLiteral("."));
    const double mm = Points_Par_Metre / 1000;
    const struct {
        const char* text;
        double step; // mm
        int64_t beeps;
    } cases[] = {
        { "abc", 2, 1 },
        { "mm", 2, 1 },
        { "-", 2, 1 },
        { "5", 5, 0 },
        { "3+4", 7, 0 },
        { "12mm", 12, 0 },
        { "0", 0, 0 },
        { "", 0, 0 },
        { "0.250", 0.25, 0 },
        { "1,000", 2, 1 },
        { "2,5", 2, 1 },
        { "1/0", 2, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Data_Prefs& p = *Gbl_Data_Prefs;
        p.unite = 1000;
        p.echelle = 1;
        p.pas_Grille = 2 * mm;
        const int64_t before = scripted->beepCount();
        const qsizetype asked = scripted->requests().size();
        script()
            .fill(QStringLiteral("EditField1"), QString::fromUtf8(c.text))
            .press(QStringLiteral("PushButton1"));
        if (c.beeps != 0)
            scripted->answerMessage(vk::MessageButton::Action);
        ask();
        EXPECT_NEAR(p.pas_Grille, c.step * mm, 1e-9);
        EXPECT_EQ(scripted->beepCount() - before, c.beeps);
        QStringList said;
        for (qsizetype i = asked; i < scripted->requests().size(); ++i) {
            if (!scripted->requests().at(i).message.Message.isEmpty())
                said << scripted->requests().at(i).message.Message;
        }
        EXPECT_EQ(said,
            c.beeps == 0
                ? QStringList()
                : QStringList { QStringLiteral("The field \u201CSnap grid\u201D must hold one number, not "
                                               "\u201C%1\u201D: it keeps its value.")
                                    .arg(QString::fromUtf8(c.text)) });
    }
}

TEST_F(DialogPrefNewTest, ConstraintAnglesAreFoldedSortedAndMerged)
{
    const struct {
        std::vector<double> stored;
        double angleUnit;
        std::vector<const char*> typed; // fields from 0; nullptr leaves a field as shown
        std::vector<double> expected;
    } cases[] = {
        { { 30, 60 }, 2, {}, { 0, 30, 60 } },
        { {}, 2, { "0", "30", "60", "90" }, { 0, 30, 60, 90 } },
        { {}, 2, { "200", "-30", "180", "540" }, { 0, 20, 150 } },
        { {}, 2, { "45", "225" }, { 0, 45 } },
        { {}, 3, { "100" }, { 0, 90 } },
        { {}, 2, { "10", "20", "30", "40", "50", "60", "70", "80", "95" },
            { 10, 20, 30, 40, 50, 60, 70, 80, 95 } },
        { {}, 2, { "inf", "nan", "-inf" }, { 0 } },
        // An angle unit that names none shows and reads degrees, as the caption says.
        { { 30, 60 }, 4, {}, { 0, 30, 60 } },
        // Entries beyond the ninth, which only a preferences file holds, stay.
        { { 0, 10, 20, 30, 40, 50, 60, 70, 80, 100, 110 }, 2, {},
            { 0, 10, 20, 30, 40, 50, 60, 70, 80, 100, 110 } },
        { { 90 }, 1, {}, { 0, 90 } },
    };
    for (const auto& c : cases) {
        Tab_ConstrainAngles = vk::Array<double>();
        for (double a : c.stored)
            Tab_ConstrainAngles.Append(a);
        Gbl_Data_Prefs->unite_Angle = c.angleUnit;
        vk::WindowScript& s = script().showPage(Panel, Translation::dc_MConstrainangles());
        for (int64_t i = 0; i < 9; ++i) {
            if (!c.typed.empty())
                s.fill(QStringLiteral("EditAngle(%1)").arg(i),
                    i < static_cast<int64_t>(c.typed.size()) ? c.typed[i] : "");
        }
        s.press(QStringLiteral("PushButton1"));
        ask();
        EXPECT_EQ(Table(), c.expected) << (c.typed.empty() ? "as shown" : c.typed[0]);
    }
    // In grades a stored 90 shows as 100.
    Tab_ConstrainAngles = Angles({ 90 });
    Gbl_Data_Prefs->unite_Angle = 3;
    DialogPrefNew& w = DialogPrefNew::Instance();
    EXPECT_EQ(w.EditAngle(0).text(), "100");
    EXPECT_EQ(w.GroupBox4.title(), "Angles in grades :");
}

TEST_F(DialogPrefNewTest, DimensionPageRoundTrip)
{
    Data_Cote& c = *Gbl_Data_Cote;
    c.Cote_Option1 = 8; // no style: shown with no toggle down
    c.Cote_Tolerance = 2;
    c.Cote_Tolerance_String1 = QStringLiteral("+0.1");
    c.Cote_Tolerance_String2 = QStringLiteral("-0.2");
    c.Cote_TextFont = QStringLiteral("Not Installed");
    c.Cote_TextSize = 11;
    c.Cote_Unite = -4;
    {
        DialogPrefNew& w = DialogPrefNew::Instance();
        w.show();
        w.TabPanel2.setCurrentIndex(2);
        EXPECT_TRUE(w.PopupFraction2.isVisible());
        EXPECT_FALSE(w.PopupMenu5.isVisible());
        // Its built place, or right of it by what the labels before it grew to their texts.
        EXPECT_GE(w.PopupFraction2.mapTo(&w, QPoint(0, 0)).x(), 338);
        EXPECT_EQ(w.PopupMenu7.currentText(), "Other... 11");
        // A font the machine lacks shows the family its texts are drawn with instead.
        EXPECT_EQ(w.PopupMenu6.currentText(), QFontInfo(QFont(QStringLiteral("Not Installed"))).family());
        for (int64_t i = 0; i < 3; ++i)
            EXPECT_FALSE(w.BevelButtonStyle(i).Value());
        EXPECT_TRUE(w.EditField7.isEnabled());
        // A listed size gives back the plain "Other..." row.
        w.PopupMenu7.setCurrentIndex(2);
        EXPECT_EQ(w.DimTextSize, 12);
        EXPECT_EQ(w.PopupMenu7.itemText(8), "Other...");
        // Clearing the first tolerance box clears and disables the second and both fields.
        w.CheckBox4.setChecked(false);
        EXPECT_FALSE(w.CheckBox5.isChecked());
        EXPECT_FALSE(w.CheckBox5.isEnabled());
        EXPECT_FALSE(w.EditField7.isEnabled());
        w.hide();
        w.Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    script()
        .showPage(Panel, Translation::dc_MDimensions())
        .fill(QStringLiteral("EditField5"), QStringLiteral("-3"))
        .fill(QStringLiteral("PopupFraction2"), QStringLiteral("1/16"))
        .fill(QStringLiteral("PopupMenu4"), QStringLiteral("millimeters"))
        .press(QStringLiteral("BevelButtonStyle(0)"))
        .press(QStringLiteral("BevelButtonStyle(2)"))
        .check(QStringLiteral("CheckBox5"), false)
        .check(QStringLiteral("RadioButton6"))
        .press(QStringLiteral("PushButton1"));
    ask();
    EXPECT_EQ(c.Cote_LineSize, 3);
    EXPECT_EQ(c.Cote_Unite, 1000);
    EXPECT_EQ(c.Cote_Frac_Denominator, 16);
    EXPECT_EQ(c.Cote_Option1, 6);
    EXPECT_EQ(c.Cote_Tolerance, 1);
    EXPECT_EQ(c.Cote_Tolerance_String1, "+0.1");
    EXPECT_EQ(c.Cote_Tolerance_String2, "-0.2"); // the second text stays as it was
    EXPECT_FALSE(c.Cote_L2Fixed);
    EXPECT_EQ(c.Cote_TextFont, "Not Installed");
    EXPECT_EQ(c.Cote_TextSize, 11);

    script()
        .showPage(Panel, Translation::dc_MDimensions())
        .check(QStringLiteral("CheckBox4"), false)
        .fill(QStringLiteral("PopupMenu6"), QStringLiteral("DejaVu Serif"))
        .press(QStringLiteral("BevelButtonStyle(1)"))
        .press(QStringLiteral("PushButton1"));
    ask();
    EXPECT_EQ(c.Cote_Tolerance, 0);
    EXPECT_EQ(c.Cote_Tolerance_String1, "");
    EXPECT_EQ(c.Cote_Tolerance_String2, "");
    EXPECT_EQ(c.Cote_TextFont, "DejaVu Serif");
    EXPECT_EQ(c.Cote_Option1, 9); // B and U kept, I added

    const int64_t beeps = scripted->beepCount();
    script()
        .showPage(Panel, Translation::dc_MDimensions())
        .fill(QStringLiteral("EditField5"), QStringLiteral("1e400"))
        .press(QStringLiteral("PushButton1"));
    ask();
    EXPECT_EQ(c.Cote_LineSize, 3);
    EXPECT_EQ(scripted->beepCount(), beeps + 1);
}

// The degree forms of the angle accuracy come and go with degrees; a stored value that has no
// row is kept by OK rather than turned into another.
TEST_F(DialogPrefNewTest, AngleAccuracyRowsAndValuesWithoutARow)
{
    Gbl_Data_Cote->Angle_Unite = 2;
    Gbl_Data_Cote->Angle_Nb_virgule = 8;
    {
        DialogPrefNew& w = DialogPrefNew::Instance();
        EXPECT_EQ(w.PopupAccurAngle.currentIndex(), 8);
        w.PopupUnitAngle.setCurrentIndex(0);
        EXPECT_EQ(w.PopupAccurAngle.count(), 7);
        EXPECT_EQ(w.PopupAccurAngle.currentIndex(), 4);
        w.PopupUnitAngle.setCurrentIndex(1);
        EXPECT_EQ(w.PopupAccurAngle.count(), 9);
        EXPECT_EQ(w.PopupAccurAngle.currentIndex(), 4);
        w.Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Gbl_Data_Cote->Angle_Unite = 1;
    Gbl_Data_Cote->Angle_Nb_virgule = 3;
    EXPECT_EQ(DialogPrefNew::Instance().PopupAccurAngle.count(), 7); // radians from the start
    DialogPrefNew::Instance().Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    Gbl_Data_Cote->Angle_Unite = 7;
    Gbl_Data_Cote->Angle_Nb_virgule = 12;
    Gbl_Data_Cote->Cote_Text_Pos = -4;
    script().press(QStringLiteral("PushButton1"));
    ask();
    EXPECT_EQ(Gbl_Data_Cote->Angle_Unite, 7);
    EXPECT_EQ(Gbl_Data_Cote->Angle_Nb_virgule, 12);
    EXPECT_EQ(Gbl_Data_Cote->Cote_Text_Pos, -4);
    script()
        .showPage(Panel, Translation::dc_MDimensions())
        .fill(QStringLiteral("PopupPositionText"), Translation::dc_Bottom())
        .press(QStringLiteral("PushButton1"));
    ask();
    EXPECT_EQ(Gbl_Data_Cote->Cote_Text_Pos, 2);
}

// A new unit shows the snap step and both grid spacings in that unit, which OK reads back as
// the same lengths; a step too fine for the unit becomes 0.01 of it.
TEST_F(DialogPrefNewTest, UnitChangeShowsTheLengthsInTheNewUnit)
{
    Data_Prefs& p = *Gbl_Data_Prefs;
    p.pas_Grille = 2834.6456692913384; // one metre
    p.grid_X = 28.346456692913385; // one centimetre
    p.echelle = 1;
    p.unite = 100;
    DialogPrefNew& w = DialogPrefNew::Instance();
    EXPECT_EQ(w.Edit_Grid_X.text(), "1");
    w.PopupMenu1.setCurrentIndex(3);
    EXPECT_EQ(w.EditField1.text(), "1000");
    EXPECT_EQ(w.Edit_Grid_X.text(), "10");
    EXPECT_EQ(w.Label6.text(), " mm");
    EXPECT_EQ(w.Label23.text(), " mm");
    w.PopupMenu1.setCurrentIndex(8);
    EXPECT_TRUE(w.PopupMenu2.isHidden());
    EXPECT_FALSE(w.PopUpFraction.isHidden());
    EXPECT_EQ(w.PopUpFraction.x(), w.PopupMenu1.x());
    EXPECT_EQ(w.Label6.text(), " in");
    w.PopupMenu1.setCurrentIndex(1);
    EXPECT_FALSE(w.PopupMenu2.isHidden());
    EXPECT_TRUE(w.PopUpFraction.isHidden());
    EXPECT_EQ(w.PopUpFraction.x(), -200);
    w.m_Data_Prefs->echelle = 50;
    w.PopupMenu1.setCurrentIndex(2);
    w.PopupMenu1.setCurrentIndex(1);
    EXPECT_EQ(w.EditField1.text(), "50");
    w.PopupMenu1.setCurrentIndex(2);
    EXPECT_EQ(w.EditField1.text(), "5000");
    w.m_Data_Prefs->pas_Grille = 0;
    w.PopupMenu1.setCurrentIndex(3);
    EXPECT_EQ(w.EditField1.text(), "0.01");
    w.Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A centimetre grid switched to millimetres stays a centimetre.
    p.unite = 100;
    p.echelle = 1;
    script()
        .fill(QStringLiteral("PopupMenu1"), QStringLiteral("millimeters"))
        .press(QStringLiteral("PushButton1"));
    ask();
    EXPECT_EQ(p.unite, 1000);
    EXPECT_NEAR(p.grid_X, 28.346456692913385, 1e-9);
}

// In fractional inches each row of the fraction menu, chosen and confirmed, gives the drawing
// its denominator: the window opened again shows that row and the snap step (a third of an
// inch) to that fraction. A denominator that has no row (a file's own), the drawing's or its
// dimensions', goes through an opening and OK unchanged.
TEST_F(DialogPrefNewTest, TheFractionMenuGivesTheDrawingItsDenominator)
{
    WDessin& d = front();
    Data_Prefs& p = *d.w_Data_Prefs;
    p.unite = -5;
    p.echelle = 1;
    p.pas_Grille = 24;
    const struct {
        const char* row;
        int64_t denominator;
        const char* step;
    } cases[] = {
        { "1/2", 2, "0 1/2\"" },
        { "1/4", 4, "0 1/4\"" },
        { "1/8", 8, "0 3/8\"" },
        { "1/16", 16, "0 5/16\"" },
        { "1/32", 32, "0 11/32\"" },
        { "1/64", 64, "0 21/64\"" },
        { "1/128", 128, "0 43/128\"" },
        { "1/256", 256, "0 85/256\"" },
        { "1/512", 512, "0 171/512\"" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        script()
            .fill(QStringLiteral("PopUpFraction"), QLatin1String(c.row))
            .press(QStringLiteral("PushButton1"));
        ASSERT_TRUE(ask());
        EXPECT_EQ(p.frac_Denominator, c.denominator);
        DialogPrefNew& w = DialogPrefNew::Instance();
        EXPECT_FALSE(w.PopUpFraction.isHidden());
        EXPECT_EQ(w.PopUpFraction.currentText(), QLatin1String(c.row));
        EXPECT_EQ(w.EditField1.text(), QLatin1String(c.step));
        w.Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    for (const double unit : { -5.0, -4.0, 1000.0 }) {
        for (const int64_t denominator : { 10, 1024, 0 }) {
            SCOPED_TRACE(testing::Message() << "unit " << unit << ", 1/" << denominator);
            p.unite = unit;
            p.frac_Denominator = denominator;
            d.w_Data_Cote->Cote_Frac_Denominator = denominator;
            script().press(QStringLiteral("PushButton1"));
            ASSERT_TRUE(ask());
            EXPECT_EQ(p.frac_Denominator, denominator);
            EXPECT_EQ(d.w_Data_Cote->Cote_Frac_Denominator, denominator);
        }
    }
}

// The real window, shown without a modal loop: the transparency arrows, "Use tools one time"
// (at once, and kept after Cancel), the tool boxes with "All", and the cap and join pictures.
TEST_F(DialogPrefNewTest, ControlsThatActAtOnce)
{
    WDessin& d = front();
    Gbl_Transparency = 0.8;
    Fl_BackToArrow = true;
    DialogPrefNew& w = DialogPrefNew::Instance();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, 30000));
    QTest::mouseClick(&w.UpDownArrows1.Down(), Qt::LeftButton);
    EXPECT_EQ(w.Label33.text(), "0.7");
    for (int i = 0; i < 9; ++i)
        QTest::mouseClick(&w.UpDownArrows1.Down(), Qt::LeftButton);
    EXPECT_EQ(w.L_Transparency, 0.1);
    EXPECT_EQ(w.Label33.text(), "0.1");
    for (int i = 0; i < 12; ++i)
        QTest::mouseClick(&w.UpDownArrows1.Up(), Qt::LeftButton);
    EXPECT_EQ(w.L_Transparency, 1.0);
    EXPECT_EQ(w.Label33.text(), "1");
    QTest::mouseClick(&w.CheckBox10, Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_FALSE(Fl_BackToArrow);

    w.TabPanel2.setCurrentIndex(5);
    QTest::mouseClick(&w.CheckBox_All, Qt::LeftButton, {}, QPoint(5, 10));
    QTest::mouseClick(&w.CheckBox_All, Qt::LeftButton, {}, QPoint(5, 10));
    for (int64_t i = 0; i < 40; ++i)
        ASSERT_FALSE(w.CheckBox_Tools(i).isChecked()) << i;
    QTest::mouseClick(&w.CheckBox_All, Qt::LeftButton, {}, QPoint(5, 10));
    QTest::mouseClick(&w.CheckBox_Tools(15), Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_FALSE(w.CheckBox_All.isChecked());
    int checked = 0;
    for (int64_t i = 0; i < 40; ++i)
        checked += w.CheckBox_Tools(i).isChecked() ? 1 : 0;
    EXPECT_EQ(checked, 39);
    QTest::mouseClick(&w.CheckBox_Tools(15), Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_FALSE(w.CheckBox_All.isChecked()); // checking the last box never checks "All"

    // A new drawing: butt caps, round joins (the middle join picture).
    w.TabPanel2.setCurrentIndex(1);
    EXPECT_EQ(w.lLineCap, 1);
    EXPECT_EQ(w.lLineJoin, 3);
    // The chosen picture is veiled in grey.
    const QImage unchosen = w.CanvasLineCap(1).grab().toImage();
    QTest::mouseClick(&w.CanvasLineCap(1), Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(w.lLineCap, 2);
    const QImage chosen = w.CanvasLineCap(1).grab().toImage();
    EXPECT_LT(qGray(chosen.pixel(2, 2)), qGray(unchosen.pixel(2, 2)) - 20);
    EXPECT_EQ(w.CanvasLineCap(0).grab().toImage().pixel(2, 2), unchosen.pixel(2, 2));
    QTest::mouseClick(&w.CanvasJoin(1), Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(w.lLineJoin, 2);
    EXPECT_EQ(w.CanvasJoin(1).mapTo(&w, QPoint(0, 0)).y(), 47); // the top picture is miter
    // The preview strokes path A with round caps: past its end (250, 10) by up to half the width.
    const QImage withRound = w.Canvas4.grab().toImage();
    QTest::mouseClick(&w.CanvasLineCap(0), Qt::LeftButton, {}, QPoint(30, 30));
    const QImage withButt = w.Canvas4.grab().toImage();
    const qreal ratio = withRound.devicePixelRatio();
    const QPoint beyond(static_cast<int>(252 * ratio), static_cast<int>(6 * ratio));
    EXPECT_LT(qGray(withRound.pixel(beyond)), 100);
    EXPECT_GT(qGray(withButt.pixel(beyond)), 150);
    QTest::mouseClick(&w.CanvasLineCap(1), Qt::LeftButton, {}, QPoint(30, 30));
    QTest::mouseClick(&w.PushButton1, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(d.w_LineCap, 2);
    EXPECT_EQ(d.w_LineJoin, 2);
    EXPECT_EQ(Gbl_Transparency, 1.0);
    w.Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Cancel keeps the one-time mode as the box left it.
    script().check(QStringLiteral("CheckBox10")).press(QStringLiteral("PushButton2"));
    ask();
    EXPECT_TRUE(Fl_BackToArrow);
}

// The swatches: a palette colour from the colour menu, a colour of the user's own from the
// picker (index -1 and its text, drawn framed in black), or nothing when the picker is dismissed.
TEST_F(DialogPrefNewTest, ColourSwatchesAndPicker)
{
    DialogPrefNew& w = DialogPrefNew::Instance();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, 30000));
    w.TabPanel2.setCurrentIndex(4);
    scripted->answerMenu(3);
    QTest::mouseClick(&w.Color_Grid, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(w.m_Data_Prefs->grid_Color, 3);
    EXPECT_EQ(w.m_Data_Prefs->grid_hexColor, "");

    // The menu's rows: the colours 0 to 7 and 250 to 254, then "Other...".
    const int other = 13;
    scripted->answerMenu(other);
    scripted->answerColor(true, vk::Color(10, 200, 30));
    QTest::mouseClick(&w.Color_Cross_Hair, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(scripted->requests().size(), 3);
    EXPECT_EQ(scripted->requests()[1].rows[other].Text, Translation::dc_Other());
    EXPECT_EQ(w.m_Data_Prefs->cross_Hair_Color, -1);
    EXPECT_EQ(w.m_Data_Prefs->cross_Hair_hexColor, "&h000AC81E");
    EXPECT_EQ(w.fl_color_edited, 0);
    const QImage swatch = w.Color_Cross_Hair.grab().toImage();
    const qreal ratio = swatch.devicePixelRatio();
    EXPECT_LT(qGray(swatch.pixel(0, static_cast<int>(9 * ratio))), 100); // the frame
    EXPECT_EQ(
        QColor(swatch.pixel(static_cast<int>(9 * ratio), static_cast<int>(9 * ratio))), QColor(10, 200, 30));

    // The last entries of the palette, beyond the menu's rows, are palette colours too.
    ASSERT_GT(Module1::Tab_Couleurs.Count(), 257);
    w.m_Data_Prefs->grid_Color = 257;
    const QImage last = w.Color_Grid.grab().toImage();
    EXPECT_EQ(QColor(last.pixel(static_cast<int>(9 * ratio), static_cast<int>(9 * ratio))),
        Module1::Tab_Couleurs(257).toQColor());
    w.m_Data_Prefs->grid_Color = 3;

    scripted->answerMenu(other);
    scripted->answerColor(false);
    QTest::mouseClick(&w.Color_Grid, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(w.m_Data_Prefs->grid_Color, 3);
    EXPECT_EQ(w.fl_color_edited, 0);
    QTest::mouseClick(&w.PushButton1, Qt::LeftButton);
    EXPECT_EQ(Gbl_Data_Prefs->cross_Hair_hexColor, "&h000AC81E");
    EXPECT_EQ(Gbl_Data_Prefs->grid_Color, 3);
}

// The arrow-head chooser offers the headless head and the 16 of the table; the choice is the
// style's arrow head after OK, a dismissed menu changes nothing.
TEST_F(DialogPrefNewTest, ArrowHeadChooser)
{
    const vk::Array<vk::Ref<TArrow>> table = Tab_Arrows.Clone();
    if (Tab_Arrows.LastIndex() < 15)
        Tab_Arrows.ResizeTo(15);
    auto head = vk::Ref<TArrow>::make();
    head->Affecte(12, 9, 0.5);
    Tab_Arrows(3) = head;
    DialogPrefNew& w = DialogPrefNew::Instance();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, 30000));
    w.TabPanel2.setCurrentIndex(2);
    scripted->answerMenu(std::nullopt);
    QTest::mouseClick(&w.CArrows, Qt::LeftButton, {}, QPoint(40, 10));
    ASSERT_EQ(scripted->requests().last().rows.size(), 17);
    EXPECT_EQ(scripted->requests().last().rows.first().Tag, -1);
    EXPECT_EQ(w.lArrowCote->Type, Gbl_Data_Cote->Cote_Fleche->Type);
    // An empty slot gives the head of a new arrow; the headless row changes the kind alone.
    Tab_Arrows(5) = nullptr;
    scripted->answerMenu(5);
    QTest::mouseClick(&w.CArrows, Qt::LeftButton, {}, QPoint(40, 10));
    const TArrow fresh;
    EXPECT_EQ(w.lArrowCote->Type, fresh.Type);
    EXPECT_EQ(w.lArrowCote->Longueur1, fresh.Longueur1);
    scripted->answerMenu(3);
    QTest::mouseClick(&w.CArrows, Qt::LeftButton, {}, QPoint(40, 10));
    scripted->answerMenu(-1);
    QTest::mouseClick(&w.CArrows, Qt::LeftButton, {}, QPoint(40, 10));
    EXPECT_EQ(w.lArrowCote->Type, 0);
    EXPECT_EQ(w.lArrowCote->Longueur1, head->Longueur1);
    scripted->answerMenu(3);
    QTest::mouseClick(&w.CArrows, Qt::LeftButton, {}, QPoint(40, 10));
    QTest::mouseClick(&w.PushButton1, Qt::LeftButton);
    EXPECT_EQ(Gbl_Data_Cote->Cote_Fleche->Type, head->Type);
    EXPECT_EQ(Gbl_Data_Cote->Cote_Fleche->Longueur1, head->Longueur1);
    Tab_Arrows = table;
}

// Under the program's own modal loop (Qt's, not the script's): Return presses OK from any page.
TEST_F(DialogPrefNewTest, TheProgramsModalLoopEndsWithReturnAndEscape)
{
    std::unique_ptr<vk::Ui> scriptedUi = vk::setUi(nullptr);
    for (const bool ok : { true, false }) {
        DialogPrefNew& window = DialogPrefNew::Instance();
        QTimer::singleShot(0, &window, [&] {
            window.TabPanel2.setCurrentIndex(4);
            window.Edit_dim_handles.setFocus();
            window.Edit_dim_handles.selectAll();
            QTest::keyClicks(&window.Edit_dim_handles, QStringLiteral("12"));
            QTest::keyClick(&window.Edit_dim_handles, ok ? Qt::Key_Return : Qt::Key_Escape);
        });
        vktest::ModalLoopGuard guard(window);
        Gbl_Data_Prefs->dim_handles = 8;
        window.ShowModal();
        EXPECT_FALSE(guard.stuck()) << ok;
        EXPECT_EQ(window.IsOK, ok);
        EXPECT_EQ(Gbl_Data_Prefs->dim_handles, ok ? 12 : 8);
        window.Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    vk::setUi(std::move(scriptedUi));
}

// "Other..." of the text-size pop-up asks for a size, starting from the style's, and shows it in
// the row; a cancelled prompt keeps the size.
TEST_F(DialogPrefNewTest, OtherTextSizeAsksForTheSize)
{
    Gbl_Data_Cote->Cote_TextSize = 14;
    script()
        .showPage(Panel, Translation::dc_MDimensions())
        .fill(QStringLiteral("PopupMenu7"), QStringLiteral("Other..."))
        .press(QStringLiteral("PushButton1"));
    scripted->answerWindow(QStringLiteral("DialogFontSize"))
        .fill(QStringLiteral("EditField1"), QStringLiteral("17.8"))
        .press(QStringLiteral("PushButton1"));
    ask();
    EXPECT_EQ(Gbl_Data_Cote->Cote_TextSize, 17);

    const auto prompts = [this] {
        int64_t n = 0;
        for (const auto& r : scripted->requests())
            n += r.window == QLatin1String("DialogFontSize");
        return n;
    };
    scripted->answerWindow(QStringLiteral("DialogFontSize")).press(QStringLiteral("PushButton2"));
    DialogPrefNew& w = DialogPrefNew::Instance();
    EXPECT_EQ(w.PopupMenu7.currentText(), "Other... 17");
    w.PopupMenu7.setCurrentIndex(w.PopupMenu7.count() - 1);
    w.PopupMenu7.setCurrentIndex(3);
    EXPECT_EQ(w.DimTextSize, 14);
    w.PopupMenu7.setCurrentIndex(w.PopupMenu7.count() - 1);
    EXPECT_EQ(w.DimTextSize, 14);
    EXPECT_EQ(prompts(), 2) << "the row already chosen asks nothing";
}
