// The controls along the drawing window's edges, driven on a real window: icon buttons and
// toggles, the zoom pop-up, the scroll bars and their hiding, the command bar's keys, the
// arrow-key step field with its undo step, the periodic save and the script error reports.

#include "drawing/WindowEvents_TestSupport.h"

#include "dialogs/styles/DialogFontSize.h"
#include "platform/base/Timer.h"
#include "scripting/Command_Line.h"
#include "support/ManualClock.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextEdit>
#include <QTimer>

#include <cmath>
#include <memory>
#include <string>

namespace WDessin_Boutons {
bool Sur_Bouton(int64_t x, int64_t y);
}

namespace {

using IconButtons = WindowEvents;
using ZoomAndScroll = WindowEvents;
using CommandBar = WindowEvents;
using StepAndTimers = WindowEvents;

} // namespace

TEST(IconButtonSquare, OnlyTheTopLeftSeventeenPixelsCount)
{
    const struct {
        int64_t x, y;
        bool over;
    } cases[] = { { 0, 0, true }, { 16, 16, true }, { 17, 5, false }, { 5, 19, false }, { -1, 3, false },
        { 3, -1, false } };
    for (const auto& c : cases)
        EXPECT_EQ(WDessin_Boutons::Sur_Bouton(c.x, c.y), c.over) << c.x << "," << c.y;
}

// A push button runs its command when released over its square, once, whatever the pointer did
// meanwhile; released elsewhere it only pops up.
TEST_F(IconButtons, APushButtonRunsItsCommandOnlyWhenReleasedOverIt)
{
    w().Coef_Zoom = 1;
    QTest::mousePress(w().Canvas3, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(w().FlCanvas3Down);
    QTest::mouseMove(w().Canvas3, QPoint(18, 5));
    w().Canvas3_MouseDrag(w().Canvas3, 18, 5);
    EXPECT_FALSE(w().FlCanvas3Down);
    w().Canvas3_MouseDrag(w().Canvas3, 8, 8);
    EXPECT_TRUE(w().FlCanvas3Down);
    QTest::mouseRelease(w().Canvas3, Qt::LeftButton, Qt::NoModifier, QPoint(16, 16));
    EXPECT_DOUBLE_EQ(w().Coef_Zoom, 2);
    EXPECT_FALSE(w().FlCanvas3Down);

    QTest::mousePress(w().Canvas2, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(w().Canvas2, Qt::LeftButton, Qt::NoModifier, QPoint(17, 5));
    EXPECT_DOUBLE_EQ(w().Coef_Zoom, 2);
    EXPECT_FALSE(w().FlCanvas2Down);

    // Saving a drawing that has no file yet asks where to save it.
    QTest::mouseClick(w().Canvas5, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    ASSERT_EQ(ui->requests().size(), 1);
    EXPECT_EQ(ui->requests().last().kind, vk::ScriptedUi::Kind::SaveFile);
    // The print button prints: a drawing without a printer setup is set up first, and the setup
    // cancelled prints nothing.
    QTest::mouseClick(w().Canvas4, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    ASSERT_EQ(ui->requests().size(), 2);
    EXPECT_EQ(ui->requests().at(1).kind, vk::ScriptedUi::Kind::PageSetup);
}

// The toggles act on the press: page breaks, periodic save and snap names also become the
// defaults of later windows; highlighting stays with its window.
TEST_F(IconButtons, TogglesSwitchTheirSettingOnThePress)
{
    Data_Prefs& mine = *w().w_Data_Prefs;
    Data_Prefs& defaults = *Module1::Gbl_Data_Prefs;
    const bool page = mine.fl_DessinePage;
    QTest::mousePress(w().Canvas6, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_EQ(mine.fl_DessinePage, !page);
    EXPECT_EQ(defaults.fl_DessinePage, !page);
    EXPECT_EQ(w().WP_Coef_Zoom, -1);
    QTest::mouseRelease(w().Canvas6, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_EQ(mine.fl_DessinePage, !page);

    const bool save = mine.fl_PeriodicSave;
    const bool names = mine.fl_AttractionName;
    const bool highlight = mine.fl_HighlightObjects;
    QTest::mouseClick(w().Canvas7, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QTest::mouseClick(w().Canvas8, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QTest::mouseClick(w().Canvas9, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_EQ(defaults.fl_PeriodicSave, !save);
    EXPECT_EQ(defaults.fl_AttractionName, !names);
    EXPECT_EQ(mine.fl_HighlightObjects, !highlight);
    EXPECT_EQ(defaults.fl_HighlightObjects, highlight);
}

// The highlight toggle shows a green stroke while on.
TEST_F(IconButtons, TheHighlightToggleIsGreenWhileOn)
{
    const auto green = [&] {
        const QImage image = w().Canvas9->grab().toImage();
        for (int i = 3; i < 12; ++i)
            if ((image.pixel(i, 14 - i) & 0xFFFFFF) == 0x00FF00)
                return true;
        return false;
    };
    w().w_Data_Prefs->fl_HighlightObjects = true;
    EXPECT_TRUE(green());
    w().w_Data_Prefs->fl_HighlightObjects = false;
    EXPECT_FALSE(green());
}

// ---- Zoom pop-up and scroll bars

// A fixed row sets its zoom; "Other..." asks for a percentage, read in the user's notation; a
// value that gives no zoom is 1 % with a beep, and a cancelled prompt keeps the zoom.
TEST_F(ZoomAndScroll, ThePopUpSetsAFixedOrATypedZoom)
{
    w().Coef_Zoom = 1;
    w().PopupMenuZoom_SelectionChanged(w().PopupMenuZoom, 4);
    EXPECT_DOUBLE_EQ(w().Coef_Zoom, 2);
    w().PopupMenuZoom_SelectionChanged(w().PopupMenuZoom, 7);
    EXPECT_DOUBLE_EQ(w().Coef_Zoom, 0.25);

    const auto typed = [&](const QString& text, bool ok) {
        ui->answerWindow(QStringLiteral("DialogFontSize"))
            .fill("EditField1", text)
            .press(ok ? "PushButton1" : "PushButton2");
        w().Coef_Zoom = 1;
        w().PopupMenuZoom_SelectionChanged(w().PopupMenuZoom, 9);
        EXPECT_EQ(ui->unansweredCount(), 0);
        EXPECT_EQ(ui->requests().last().title, QStringLiteral("Zoom"));
        return w().Coef_Zoom;
    };
    EXPECT_DOUBLE_EQ(typed(QStringLiteral("250"), true), 2.5);
    EXPECT_DOUBLE_EQ(typed(QStringLiteral("0"), true), 0.01);
    EXPECT_DOUBLE_EQ(typed(QStringLiteral("abc"), true), 0.01);
    EXPECT_EQ(ui->beepCount(), 2);
    EXPECT_DOUBLE_EQ(typed(QStringLiteral("400"), false), 1);

    // A change the program makes itself is no choice of the user.
    WDessinEventsProbe::UpdatePMZoom(w()) = true;
    w().PopupMenuZoom_SelectionChanged(w().PopupMenuZoom, 0);
    EXPECT_DOUBLE_EQ(w().Coef_Zoom, 1);
    WDessinEventsProbe::UpdatePMZoom(w()) = false;
}

// The prompt as the user sees it under the program's own modal loop: the zoom's title and
// labels, the current zoom in percent, selected so that typing replaces it.
TEST_F(ZoomAndScroll, TheZoomPromptShowsTheCurrentZoomSelected)
{
    std::unique_ptr<vk::Ui> scripted = vk::setUi(nullptr);
    w().Coef_Zoom = 1.5;
    QStringList seen;
    QTimer::singleShot(0, [&seen] {
        auto* prompt = dynamic_cast<DialogFontSize*>(QApplication::activeModalWidget());
        if (prompt == nullptr)
            return;
        seen << prompt->windowTitle() << prompt->Label1.text() << prompt->Label2.text()
             << prompt->EditField1.selectedText();
        QTest::keyClicks(&prompt->EditField1, QStringLiteral("300"));
        QTest::keyClick(&prompt->EditField1, Qt::Key_Return);
    });
    w().PopupMenuZoom_SelectionChanged(w().PopupMenuZoom, 9);
    vk::setUi(std::move(scripted));
    EXPECT_EQ(seen, (QStringList { "Zoom", "Zoom = ", "%", "150" }));
    EXPECT_DOUBLE_EQ(w().Coef_Zoom, 3);
}

// The user picks "Other..." in the pop-up and types the zoom as the system writes numbers (a
// decimal comma in German). A zoom below 1 % is 1 %, and the selection the zoom centres on
// stays in the middle of the view at that zoom.
TEST_F(ZoomAndScroll, ATypedZoomIsReadInTheUsersNotationAndCentresOnTheSelection)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QComboBox& popUp = *w().PopupMenuZoom;
    const auto typed = [&](const QString& text) {
        ui->answerWindow(QStringLiteral("DialogFontSize")).fill("EditField1", text).press("PushButton1");
        popUp.setCurrentIndex(5); // 100 %
        ASSERT_EQ(popUp.itemText(9), QStringLiteral("Other..."));
        popUp.setCurrentIndex(9);
    };
    typed(QStringLiteral("150,5"));
    EXPECT_DOUBLE_EQ(w().Coef_Zoom, 1.505);

    // A selected line far out on the sheet: the zoom centres on it.
    addLine(w(), 4999000, 3000000, 5001000, 3000000);
    w().Liste_Objet(1)->isSelected = true;
    w().Liste_Selected.Append(1);
    w().NbSelected = 1;
    // The prompt takes no zoom below 1 %.
    typed(QStringLiteral("0,001"));
    EXPECT_DOUBLE_EQ(w().Coef_Zoom, 0.01);
    const double halfWidth = w().Canvas1->width() / 2.0 / 0.01;
    const double halfHeight = w().Canvas1->height() / 2.0 / 0.01;
    EXPECT_EQ(w().deltax, -std::trunc(5000000 - halfWidth));
    EXPECT_EQ(w().deltay, -std::trunc(3000000 - halfHeight));
    EXPECT_TRUE(reported.isEmpty()) << reported.join(u' ').toStdString();
}

// The zoom pop-up shows the zoom whole in its field at every zoom the window allows, 0.01 % to
// 100000 %: a whole percentage ("..." after one it has no row for), two significant digits below
// 1 %, nothing cut. A percentage the user types reads back in the field as typed.
TEST_F(ZoomAndScroll, TheZoomFieldShowsEveryZoomWhole)
{
    QComboBox& popUp = *w().PopupMenuZoom;
    // The part of the field the text is drawn in; a longer text is cut there with an ellipsis.
    const auto textRoom = [&] {
        QStyleOptionComboBox option;
        option.initFrom(&popUp);
        option.editable = popUp.isEditable();
        option.frame = popUp.hasFrame();
        option.currentText = popUp.currentText();
        return popUp.style()->subControlRect(
            QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &popUp);
    };
    const auto fitsWhole = [&] {
        const int width = QFontMetrics(popUp.font()).horizontalAdvance(popUp.currentText());
        return ::testing::AssertionResult(width <= textRoom().width())
            << popUp.currentText().toStdString() << " takes " << width << " of " << textRoom().width();
    };
    const struct {
        double zoom;
        const char* shown;
    } zooms[] = { { 0.0001, "0.01..." }, { 0.00015, "0.015..." }, { 0.0009, "0.09..." },
        { 0.0049, "0.49..." }, { 0.02, "2..." }, { 0.5, "50" }, { 0.92, "92..." }, { 1, "100" },
        { 12.345, "1235..." }, { 999.99, "99999..." }, { 1000, "100000..." }, { 5000, "100000..." } };
    for (const auto& z : zooms) {
        SCOPED_TRACE(z.zoom);
        w().Coef_Zoom = 1;
        w().UpDate_Coef_Zoom(z.zoom, 0, 0);
        EXPECT_EQ(popUp.currentText().toStdString(), z.shown);
        EXPECT_TRUE(fitsWhole());
    }

    // Typed in the prompt of the pop-up's last row.
    for (const char* typed : { "1", "7", "333", "2750", "100000" }) {
        SCOPED_TRACE(typed);
        ui->answerWindow(QStringLiteral("DialogFontSize")).fill("EditField1", typed).press("PushButton1");
        w().Coef_Zoom = 1;
        w().PopupMenuZoom_SelectionChanged(&popUp, 9);
        EXPECT_EQ(popUp.currentText().toStdString(), std::string(typed) + "...");
        EXPECT_TRUE(fitsWhole());
    }
    EXPECT_TRUE(reported.isEmpty()) << reported.join(u' ').toStdString();
}

// A scroll moves the view, shows both bars, ends a styled text edit and restarts the timer
// that hides the bars.
TEST_F(ZoomAndScroll, ScrollingMovesTheViewAndTheBarsHideAfterward)
{
    w().ScrollBar1->setRange(0, 500);
    w().ScrollBar2->setRange(0, 500);
    w().ScrollBar1->hide();
    w().ScrollBar2->hide();
    w().EditField1->show();
    w().ScrollBar1->setValue(120);
    EXPECT_EQ(w().deltax, -120);
    EXPECT_TRUE(w().ScrollBar1->isVisible());
    EXPECT_TRUE(w().ScrollBar2->isVisible());
    EXPECT_FALSE(w().EditField1->isVisible());
    EXPECT_TRUE(w().TimerHideScrollBar->isActive());
    w().ScrollBar2->setValue(40);
    EXPECT_EQ(w().deltay, -40);

    w().TimerHideScrollBar_Action(w().TimerHideScrollBar.get());
    EXPECT_FALSE(w().ScrollBar1->isVisible());
    EXPECT_FALSE(w().ScrollBar2->isVisible());
}

// Hidden, the scroll bars come back when the pointer nears the canvas's right or bottom edge,
// and only then; beside the canvas, they cover none of it.
TEST_F(ZoomAndScroll, TheBarsShowWhenThePointerNearsTheCanvasEdges)
{
    // The pointer is over the drawing's window, which the system has brought to the front.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::setActiveWindow(w().window());
    const QSize canvas = w().Canvas1->size();
    for (const QPoint near : { QPoint(canvas.width() - 10, 100), QPoint(100, canvas.height() - 10) }) {
        w().TimerHideScrollBar_Action(w().TimerHideScrollBar.get());
        QTest::mouseMove(w().Canvas1, QPoint(100, 100));
        EXPECT_FALSE(w().ScrollBar1->isVisible());
        QTest::mouseMove(w().Canvas1, near);
        EXPECT_TRUE(w().ScrollBar1->isVisible()) << near.x() << "," << near.y();
        EXPECT_TRUE(w().ScrollBar2->isVisible());
        EXPECT_FALSE(w().ScrollBar1->geometry().intersects(w().Canvas1->geometry()));
        EXPECT_FALSE(w().ScrollBar2->geometry().intersects(w().Canvas1->geometry()));
    }
}

// ---- Command bar

TEST_F(CommandBar, TheShapePopUpChoosesATool)
{
    w().PopupMenu1->setCurrentIndex(9); // "Circle by center"
    EXPECT_EQ(currentTool(), 23);
    EXPECT_EQ(w().PopupMenu1->currentIndex(), -1);
    // The bar takes the shape: its prompt, captions and open fields.
    EXPECT_EQ(w().Command_Label->text(), QStringLiteral("Circle by center"));
    EXPECT_EQ(w().data_Labels(2)->text(), QStringLiteral("R"));
    EXPECT_TRUE(w().Command_Input(5)->isEnabled());
    EXPECT_FALSE(w().Command_Input(6)->isEnabled());
}

// In field 2 x, d, l and the arrows switch how the second point is typed, for the shape the bar
// shows; the letters are not typed.
TEST_F(CommandBar, TheEntryModeKeysCycleTheModes)
{
    const vktest::Kept forms(Module1::Tab_Form_Command);
    Module1::Tab_Form_Command.ResizeTo(7);
    for (int64_t i = 0; i <= 7; ++i)
        Module1::Tab_Form_Command(i) = 0;
    QLineEdit* field = w().Command_Input(2);
    const auto key = [&](const QString& text) { return w().Command_Input_KeyDown(field, text); };

    w().Command_Label->setText(QStringLiteral("Line"));
    EXPECT_TRUE(key(QStringLiteral("d")));
    EXPECT_EQ(Module1::Tab_Form_Command(0), 1);
    EXPECT_EQ(w().data_Labels(2)->text(), QStringLiteral("dx"));
    EXPECT_EQ(w().data_Labels(3)->text(), QStringLiteral("dy"));
    QList<int64_t> modes;
    for (int i = 0; i < 3; ++i) {
        key(QString(QChar(28)));
        modes << Module1::Tab_Form_Command(0);
    }
    EXPECT_EQ(modes, QList<int64_t>({ 0, 2, 1 }));

    w().Command_Label->setText(QStringLiteral("Rect"));
    key(QStringLiteral("l"));
    EXPECT_EQ(Module1::Tab_Form_Command(2), 0);
    modes.clear();
    for (int i = 0; i < 3; ++i) {
        key(QString(QChar(29)));
        modes << Module1::Tab_Form_Command(2);
    }
    EXPECT_EQ(modes, QList<int64_t>({ 1, 0, 1 }));

    // No shape command: the key is swallowed, nothing changes.
    w().Command_Label->setText(QStringLiteral("Command"));
    EXPECT_TRUE(key(QStringLiteral("x")));
    EXPECT_EQ(Module1::Tab_Form_Command(2), 1);
}

// Letters go to the drawing as shortcuts; digits and signs are typed; Tab cycles the fields;
// Return runs the command.
TEST_F(CommandBar, KeysAreTypedOrHandedToTheDrawing)
{
    w().Command_Input(1)->setEnabled(false);
    Module1::Palette_Outils->Tool_Selected = 0;
    QTest::keyClick(w().Command_Input(0), Qt::Key_Q);
    QTest::keyClicks(w().Command_Input(0), QStringLiteral("5-."));
    EXPECT_EQ(w().Command_Input(0)->text(), QStringLiteral("5-."));
    EXPECT_EQ(Module1::Palette_Outils->Tool_Selected, 10) << "the letter chose its tool";

    EXPECT_TRUE(w().Command_Input_KeyDown(w().Command_Input(0), QString(QChar(9))));
    EXPECT_TRUE(w().Command_Input(0)->hasFocus() || !w().isActiveWindow());
    // Return runs the command-line window's form, whatever the bar holds.
    ::Command_Line& form = Module1::Command_Line();
    form.update_for_command(QStringLiteral("Line"));
    for (int64_t i = 0; i < 4; ++i)
        form.Command_Input(i).setText(QStringLiteral("0 0 10 0").section(QLatin1Char(' '), i, i));
    const int64_t before = w().Dim_Liste;
    EXPECT_FALSE(w().Command_Input_KeyDown(w().Command_Input(0), QString(QChar(13))));
    EXPECT_EQ(w().Dim_Liste, before + 1);
    form.Close();

    // Backspace in an empty field goes to the drawing; in a field with text it deletes.
    Module1::Palette_Outils->Tool_Selected = 0;
    w().Add_Line(0, 0, 10, 0, 1, 7, true, false, false, 100);
    w().Ordonne_Liste();
    w().Selectionne_Objet(w().Dim_Liste, false);
    const int64_t objects = w().Dim_Liste;
    EXPECT_TRUE(w().Command_Input_KeyDown(w().Command_Input(3), QString(QChar(8))));
    EXPECT_LT(w().Dim_Liste, objects) << "Backspace deleted the selection";
    EXPECT_EQ(w().NbSelected, 0);
    EXPECT_FALSE(w().Command_Input_KeyDown(w().Command_Input(0), QString(QChar(8))));
}

// ---- Step field, arrow-key timer, periodic save, script errors

// The step field shows the grid step in the drawing's unit and the step reads it back.
TEST_F(StepAndTimers, TheStepFieldStartsAtTheGridStep)
{
    w().w_Data_Prefs->unite = 1000; // millimetres
    w().w_Data_Prefs->echelle = 1;
    w().TextField1_Opening(w().TextField1);
    EXPECT_NEAR(w().dMoveArrow, w().w_Data_Prefs->pas_Grille, 1e-9);
    w().TextField1->setText(QString());
    EXPECT_EQ(w().dMoveArrow, 0);

    // A 7 mm grid is 7.000000000000001 mm once converted back from points: it shows as 7.
    w().w_Data_Prefs->pas_Grille = 7.0 / 1000 * Module1::Points_Par_Metre;
    w().TextField1_Opening(w().TextField1);
    EXPECT_EQ(w().TextField1->text(), QStringLiteral("7"));

    EXPECT_FALSE(w().TextField1_MouseDown(w().TextField1, 2, 2));
    EXPECT_TRUE(w().TextField1->isEnabled());
    w().TextField1_MouseExit(w().TextField1);
    EXPECT_FALSE(w().TextField1->isEnabled());
}

// A run of arrow-key moves leaves one undo step once the key is up, also when the selection was
// emptied meanwhile; after another key the timer only stops.
TEST_F(StepAndTimers, ARunOfArrowMovesLeavesOneUndoStep)
{
    w().NbSelected = 1;
    w().code_KeyDown = 124;
    w().TimerKeypressed->setRunMode(vk::Timer::Multiple);
    const int64_t before = w().Array_UndoData.LastIndex();
    w().TimerKeypressed_Action(w().TimerKeypressed.get());
    EXPECT_EQ(w().Array_UndoData.LastIndex(), before + 1);
    EXPECT_EQ(w().code_KeyDown, 0);
    EXPECT_FALSE(w().TimerKeypressed->isActive());

    // Moves followed by an emptied selection are recorded too; a key that moved nothing is not.
    w().NbSelected = 0;
    w().code_KeyDown = 125;
    w().TimerKeypressed->setRunMode(vk::Timer::Multiple);
    w().TimerKeypressed_Action(w().TimerKeypressed.get());
    EXPECT_EQ(w().Array_UndoData.LastIndex(), before + 2);
    EXPECT_FALSE(w().TimerKeypressed->isActive());
    w().TimerKeypressed->setRunMode(vk::Timer::Multiple);
    w().TimerKeypressed_Action(w().TimerKeypressed.get());
    EXPECT_EQ(w().Array_UndoData.LastIndex(), before + 2);
}

// The periodic save waits while a tool works and asks when it is free, once the user has
// paused for two seconds over the drawing; an unmodified drawing is never asked.
TEST_F(StepAndTimers, ThePeriodicSaveWaitsForTheToolAndAsksAfterward)
{
    vktest::ManualClock clock;
    Module1::Dessin_Courant = window;
    w().TimerPeriodicSave_Action(w().TimerPeriodicSave.get());
    EXPECT_TRUE(ui->requests().isEmpty());

    w().Set_Fichiermodifie(true);
    w().Fl_Polygone = true;
    w().TimerPeriodicSave_Action(w().TimerPeriodicSave.get());
    EXPECT_TRUE(ui->requests().isEmpty());
    EXPECT_TRUE(WDessinEventsProbe::DoPeriodicSave(w()));

    w().Fl_Polygone = false;
    ui->answerMessage(vk::MessageButton::Cancel);
    w().TimerPeriodicSave_Action(w().TimerPeriodicSave.get());
    clock.advance(1999);
    EXPECT_TRUE(ui->requests().isEmpty()) << "not before the pause";
    clock.advance(1);
    ASSERT_EQ(ui->requests().size(), 1);
    const vk::MessageDialog& box = ui->requests().first().message;
    EXPECT_EQ(box.Message, QStringLiteral("Do you want to save the changes to \u201C%1\u201D now?").arg(w().WName));
    EXPECT_EQ(box.About.data(), &w()) << "over the drawing it names";
    EXPECT_EQ(box.ActionCaption, QStringLiteral("Save"));
    EXPECT_EQ(box.CancelCaption, QStringLiteral("Not Now"));
    EXPECT_TRUE(box.AlternateCaption.isEmpty());
    EXPECT_FALSE(WDessinEventsProbe::DoPeriodicSave(w()));
    EXPECT_TRUE(w().TimerPeriodicSave->isActive());
    EXPECT_EQ(w().TimerPeriodicSave->Period(), w().w_Data_Prefs->periodicSave_Time * 60000);
}

// A period of 0 minutes leaves the periodic save off instead of firing without pause.
TEST_F(StepAndTimers, APeriodOfZeroLeavesThePeriodicSaveOff)
{
    Module1::Gbl_Data_Prefs->periodicSave_Time = 0;
    const vk::Ref<WDessin> zero = Module1::New_Dessin(false, true);
    EXPECT_FALSE(zero->TimerPeriodicSave->isActive());
    const vk::Ref<WDessin> five
        = (Module1::Gbl_Data_Prefs->periodicSave_Time = 5, Module1::New_Dessin(false, true));
    EXPECT_TRUE(five->TimerPeriodicSave->isActive());
    EXPECT_EQ(five->TimerPeriodicSave->Period(), 300000);
}

TEST_F(StepAndTimers, ScriptErrorsAreReportedWithTheirLine)
{
    w().RbScript1_CompilerError(nullptr, 1, 2, QStringLiteral("Syntax"));
    w().RbScript1_RuntimeError(nullptr, 4, vk::RuntimeException(QStringLiteral("Nil object")));
    ASSERT_EQ(ui->requests().size(), 2);
    EXPECT_EQ(ui->requests()[0].message.Message, QStringLiteral("RBScript CompilerError Syntax 2 at line 1"));
    EXPECT_EQ(
        ui->requests()[1].message.Message, QStringLiteral("RBScript RuntimeError Nil object at line 4"));
}
