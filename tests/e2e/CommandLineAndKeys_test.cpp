// The command-line window opened from the Window menu and the drawing's keys, as a user works
// them in the running program: a shape chosen in the window's pop-up and typed into its fields,
// the arrows, Escape and a tool letter on the canvas, then the drawing saved and opened again.

#include "e2e/RunningProgram.h"
#include "support/ManualClock.h"
#include "support/TypedNumbers.h"

#include "common/settings/Data_Prefs.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/graphics/Canvas.h"
#include "platform/text/Numbers.h"
#include "scripting/Command_Line.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>

namespace {

class CommandLineAndKeys : public vktest::RunningProgram {
protected:
    CommandLineAndKeys()
        : modes(Module1::Tab_Form_Command.Clone())
    {
    }
    ~CommandLineAndKeys() override
    {
        if (::Command_Line::Existe())
            ::Command_Line::Instance().Close();
        settle();
        Module1::Tab_Form_Command = modes;
    }
    WDessin& front() { return *Module1::Dessin_Courant; }
    vk::Array<int64_t> modes; // the entry modes are the program's, kept across its runs
    // Keys as the window system hands them: to the focus widget of the active window.
    static void press(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget();
        if (target == nullptr || !target->isVisible())
            target = QApplication::activeWindow();
        ASSERT_TRUE(target != nullptr && target->isVisible()) << "no window takes the key";
        QTest::keyClick(target, k, modifiers);
        settle();
    }
    static void type(const QString& keys)
    {
        for (const QChar c : keys)
            press(c == u' ' ? Qt::Key_Space : static_cast<Qt::Key>(c.toUpper().unicode()));
    }
    // Values in pixels at scale 1, measured from the drawing's corner.
    void measureInPixels()
    {
        front().w_Data_Prefs->unite = -1;
        front().w_Data_Prefs->echelle = 1;
        front().Tab_Layers(0)->Scale = 1;
    }
    // Alt+C, and the window made active as the window system makes it: the keys then go to its
    // command field.
    static void openWithAltC()
    {
        press(Qt::Key_C, Qt::AltModifier);
        ASSERT_TRUE(::Command_Line::Existe() && ::Command_Line::Instance().isVisible());
        QApplication::setActiveWindow(&::Command_Line::Instance());
        settle();
        ASSERT_EQ(QApplication::focusWidget(), &::Command_Line::Instance().Command_Text());
    }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QApplication::setActiveWindow(App().MDI_Frame);
        QTest::keyClick(front().Canvas1, k, modifiers);
        settle();
    }
};

TEST_F(CommandLineAndKeys, ALineTypedInTheCommandLineWindowIsDrawnAndSaved)
{
    measureInPixels();
    ASSERT_TRUE(choose("WindowsCommandLine"));
    ASSERT_TRUE(::Command_Line::Existe());
    ::Command_Line& form = ::Command_Line::Instance();
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(App().Menus->WindowsCommandLine->isChecked());
    ASSERT_EQ(form.PopupMenu1().count(), 10);
    EXPECT_EQ(form.PopupMenu1().currentIndex(), -1);

    // The pop-up chooses the line tool, which lays the form out for a line.
    form.PopupMenu1().setCurrentIndex(0);
    settle();
    EXPECT_EQ(Module1::Palette_Outils->Tool_Selected, Tools_Palette::Outil_Ligne);
    EXPECT_EQ(form.PopupMenu1().currentIndex(), -1);
    EXPECT_EQ(form.Command_Label().text(), QStringLiteral("Line"));
    QTest::keyClick(&form.Command_Input(2), Qt::Key_X);
    EXPECT_EQ(form.data_Labels(2).text(), QStringLiteral("x2"));
    EXPECT_FALSE(form.Command_Input(6).isEnabled());

    // "d" in field 2 switches to an offset; the values are typed and Return draws the line.
    QTest::keyClick(&form.Command_Input(2), Qt::Key_D);
    EXPECT_EQ(form.data_Labels(2).text(), QStringLiteral("dx"));
    EXPECT_TRUE(form.Command_Input(2).text().isEmpty());
    const char* values[] = { "10", "20", "30", "40", "3" };
    for (int64_t i = 0; i < 5; ++i)
        QTest::keyClicks(&form.Command_Input(i), QString::fromLatin1(values[i]));
    QTest::keyClick(&form.Command_Input(4), Qt::Key_Return);
    settle();
    ASSERT_EQ(front().Dim_Liste, 1);
    const Objet_Dessin& line = *front().Liste_Objet(1);
    EXPECT_EQ(line.LPointsX(0), 10);
    EXPECT_EQ(line.LPointsY(0), 20);
    EXPECT_EQ(line.LPointsX(1), 40);
    EXPECT_EQ(line.LPointsY(1), 60);
    EXPECT_EQ(line.Ep_Trait, 3);
    EXPECT_TRUE(form.Command_Input(0).text().isEmpty()) << "the form is emptied for the next line";

    // "=" chains the next line to the end of the last one.
    QTest::keyClicks(&form.Command_Input(0), QStringLiteral("="));
    QTest::keyClicks(&form.Command_Input(1), QStringLiteral("="));
    QTest::keyClicks(&form.Command_Input(2), QStringLiteral("5"));
    QTest::keyClick(&form.Command_Input(2), Qt::Key_Return);
    settle();
    ASSERT_EQ(front().Dim_Liste, 2);
    EXPECT_EQ(front().Liste_Objet(2)->LPointsX(1), 45);
    EXPECT_EQ(front().Liste_Objet(2)->LPointsY(1), 65);

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("typed.vrkd"));
    saveCloseAndReopen(file);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(front().Dim_Liste, 2);
    EXPECT_EQ(front().Liste_Objet(1)->LPointsY(1), 60);
    EXPECT_EQ(front().Liste_Objet(2)->LPointsX(1), 45);

    // The close box hides the window and takes the mark off; the menu shows it again.
    Module1::Quit_Ticks = -1000;
    form.close();
    settle();
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(App().Menus->WindowsCommandLine->isChecked());
    ASSERT_TRUE(choose("WindowsCommandLine"));
    EXPECT_TRUE(form.isVisible());
}

// Keys as the window system hands them: to the focus widget of the active window.
TEST_F(CommandLineAndKeys, TypedCommandsFollowOneAnotherAndAltCShowsTheWindowAtOnce)
{
    measureInPixels();
    QApplication::setActiveWindow(App().MDI_Frame);
    // The user's last click in the drawing's window was into the bottom bar's step field (its
    // first click wakes the field, the next one puts the cursor in it).
    QLineEdit& step = *front().TextField1;
    for (int click = 0; click < 2; ++click)
        QTest::mouseClick(&step, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5), 600 * click);
    ASSERT_EQ(QApplication::focusWidget(), &step);
    const QString stepShown = step.text();
    const auto shown = [] { return ::Command_Line::Existe() && ::Command_Line::Instance().isVisible(); };

    press(Qt::Key_C, Qt::AltModifier);
    ASSERT_TRUE(shown());
    ::Command_Line& form = ::Command_Line::Instance();
    QLineEdit& field = form.Command_Text();
    // The user clicks into the field: its window comes to the front.
    QApplication::setActiveWindow(&form);
    QTest::mouseClick(&field, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_EQ(QApplication::focusWidget(), &field);

    type(QStringLiteral("g10 10"));
    EXPECT_EQ(field.text().toStdString(), "Goto 10 10");
    EXPECT_EQ(form.Command_Help().text().toStdString(), "Goto x0 y0");
    press(Qt::Key_Return);
    EXPECT_TRUE(field.text().isEmpty()) << field.text().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), &field);

    // The next letter starts the next command: no tool is chosen on the way.
    type(QStringLiteral("d30 0"));
    EXPECT_EQ(field.text().toStdString(), "DLine 30 0");
    EXPECT_EQ(Module1::Palette_Outils->Tool_Selected, Tools_Palette::Outil_Fleche);
    press(Qt::Key_Return);
    ASSERT_EQ(front().Dim_Liste, 1);
    const Objet_Dessin& line = *front().Liste_Objet(1);
    EXPECT_EQ(QList<double>({ line.LPointsX(0), line.LPointsY(0), line.LPointsX(1), line.LPointsY(1) }),
        QList<double>({ 10, 10, 40, 10 }));
    EXPECT_TRUE(field.text().isEmpty());

    // Alt+C hides the window from inside it, and shows it again at the next press; so it does
    // after the close box hid it.
    press(Qt::Key_C, Qt::AltModifier);
    EXPECT_FALSE(shown());
    EXPECT_FALSE(App().Menus->WindowsCommandLine->isChecked());
    // The drawing has the keys, not the step field it had before: a letter chooses its tool.
    press(Qt::Key_Q);
    EXPECT_EQ(Module1::Palette_Outils->Tool_Selected, 10);
    EXPECT_EQ(step.text().toStdString(), stepShown.toStdString());
    press(Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(shown());
    Module1::Quit_Ticks = -1000;
    QApplication::setActiveWindow(&form);
    field.setFocus();
    form.close();
    settle();
    ASSERT_FALSE(shown());
    press(Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(shown());
    EXPECT_TRUE(App().Menus->WindowsCommandLine->isChecked());
}

TEST_F(CommandLineAndKeys, KeysOnTheCanvasNudgeCancelAndChooseTools)
{
    front().Add_Rect(100, 100, 200, 150, 1, 7, false, false, 100, 100);
    front().Ordonne_Liste();
    front().Selectionne_Objet(1, false);
    front().dMoveArrow = 5;
    const int64_t states = front().Array_UndoData.Count();
    {
        // Three taps in quick succession, however busy the machine: the time is the test's.
        vktest::ManualClock clock;
        key(Qt::Key_Right);
        key(Qt::Key_Right);
        key(Qt::Key_Up);
        EXPECT_EQ(front().Liste_Objet(1)->Min_x, 110);
        EXPECT_EQ(front().Liste_Objet(1)->Min_y, 95);
        EXPECT_EQ(front().Array_UndoData.Count(), states) << "no state while the taps go on";
        clock.advance(250);
    }
    EXPECT_EQ(front().Array_UndoData.Count(), states + 1) << "one state for the burst";

    // Escape with the selection tool clears the selection; a letter chooses a tool.
    key(Qt::Key_Escape);
    EXPECT_EQ(front().NbSelected, 0);
    key(Qt::Key_R);
    EXPECT_EQ(Module1::Palette_Outils->Tool_Selected, Tools_Palette::Outil_Rect);
    key(Qt::Key_Escape);
    EXPECT_EQ(Module1::Palette_Outils->Tool_Selected, Tools_Palette::Outil_Fleche);

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("moved.vrkd"));
    saveCloseAndReopen(file);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(front().Dim_Liste, 1);
    EXPECT_EQ(front().Liste_Objet(1)->Min_x, 110);
}

// The window opened a second time, as a user opens it: Alt+C, and the keys go where the window
// system sends them, to the focus widget of the active window.
TEST_F(CommandLineAndKeys, EveryOpeningPutsTheFocusInTheCommandField)
{
    measureInPixels();
    QApplication::setActiveWindow(App().MDI_Frame);
    front().setFocus();
    for (int opening = 0; opening < 3; ++opening) {
        SCOPED_TRACE(opening);
        openWithAltC();
        if (HasFatalFailure())
            return;
        ::Command_Line& form = ::Command_Line::Instance();
        const int64_t tool = Module1::Palette_Outils->Tool_Selected;
        type(QStringLiteral("Goto 2 9"));
        EXPECT_EQ(form.Command_Text().text().toStdString(), "Goto 2 9");
        EXPECT_EQ(Module1::Palette_Outils->Tool_Selected, tool) << "no tool is chosen on the way";
        press(Qt::Key_Return);
        type(QStringLiteral("DLine 4 0"));
        press(Qt::Key_Return);
        EXPECT_EQ(front().Dim_Liste, opening + 1);
        // A tool chosen while the window shows lays the form out and puts the focus in its x1,
        // where the window is hidden from.
        form.PopupMenu1().setCurrentIndex(1);
        settle();
        ASSERT_EQ(QApplication::focusWidget(), &form.Command_Input(0));
        press(Qt::Key_C, Qt::AltModifier);
        ASSERT_FALSE(form.isVisible());
        QApplication::setActiveWindow(App().MDI_Frame);
        settle();
    }
}

} // namespace

namespace {

// A length typed in the command line reads the same whatever the digits after its mark, under an
// English and a German notation: the locale's decimal mark or the point, never a group separator.
// A value that is no number is named, nothing is drawn, and the command stays in the field to be
// mended.
TEST_F(CommandLineAndKeys, ATypedLengthReadsTheSameWhateverTheDigitsAfterItsMark)
{
    measureInPixels();
    const vktest::KeptNotation kept;
    QApplication::setActiveWindow(App().MDI_Frame);
    front().setFocus();
    openWithAltC();
    if (HasFatalFailure())
        return;
    ::Command_Line& form = ::Command_Line::Instance();
    for (const QLocale& locale : { vktest::EnglishNotation(), vktest::GermanNotation() }) {
        QLocale::setDefault(locale);
        for (const vktest::TypedNumber& c : vktest::kTypedNumbers) {
            const double dx = vktest::ValueIn(c, locale);
            SCOPED_TRACE(locale.name().toStdString() + ": " + c.text);
            type(QStringLiteral("Goto 1 1"));
            press(Qt::Key_Return);
            const QString line = QStringLiteral("DLine %1 0").arg(QLatin1String(c.text));
            type(line);
            ASSERT_EQ(form.Command_Text().text(), line);
            const int64_t drawn = front().Dim_Liste;
            const qsizetype asked = ui->requests().size();
            press(Qt::Key_Return);
            if (std::isnan(dx)) {
                EXPECT_EQ(front().Dim_Liste, drawn) << "nothing is drawn";
                ASSERT_EQ(ui->requests().size(), asked + 1);
                EXPECT_EQ(ui->requests().back().message.Message.toStdString(),
                    "\u201C" + line.toStdString() + "\u201D was not carried out: its value \u201C" + c.text
                        + "\u201D is not one number.");
                EXPECT_EQ(form.Command_Text().text(), line) << "the command stays to be mended";
                form.Command_Text().clear();
                continue;
            }
            EXPECT_EQ(ui->requests().size(), asked);
            ASSERT_EQ(front().Dim_Liste, drawn + 1);
            const Objet_Dessin& made = *front().Liste_Objet(drawn + 1);
            EXPECT_DOUBLE_EQ(made.LPointsX(1) - made.LPointsX(0), dx);
            EXPECT_EQ(made.LPointsY(1) - made.LPointsY(0), 0);
            EXPECT_EQ(form.Command_Text().text(), QString());
        }
    }
}

// The Edit palette's length field reads as the command line does: "1.250" is 1.25 under either
// notation, and a length that is no number where the comma groups digits is named, and the line
// stays as it was.
TEST_F(CommandLineAndKeys, TheEditPalettesLengthReadsTheSameWhateverTheDigitsAfterItsMark)
{
    measureInPixels();
    const vktest::KeptNotation kept;
    ASSERT_TRUE(Module1::Palette_Edit);
    QLineEdit& length = Module1::Palette_Edit->EditField7;
    const struct {
        QLocale locale;
        const char* typed;
        double length; // not a number where the entry is refused
    } cases[] = {
        { vktest::EnglishNotation(), "1.250", 1.25 },
        { vktest::EnglishNotation(), "2,5", NAN },
        { vktest::EnglishNotation(), "1,000", NAN },
        { vktest::GermanNotation(), "1.250", 1.25 },
        { vktest::GermanNotation(), "2,5", 2.5 },
        { vktest::GermanNotation(), "1,000", 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString() + ": " + c.typed);
        QLocale::setDefault(c.locale);
        ASSERT_TRUE(front().Do_Command_Line(QStringLiteral("Line 10 10 4 0")));
        const int64_t drawn = front().Dim_Liste;
        ASSERT_EQ(front().NbSelected, 1);
        ASSERT_EQ(Module1::Palette_Edit->Legende_Lue(7), QStringLiteral("L ="));
        const qsizetype asked = ui->requests().size();
        length.setFocus();
        QTest::keyClicks(&length, QString::fromLatin1(c.typed));
        QTest::keyClick(&length, Qt::Key_Return);
        settle();
        const Objet_Dessin& line = *front().Liste_Objet(drawn);
        if (std::isnan(c.length)) {
            ASSERT_EQ(ui->requests().size(), asked + 1);
            EXPECT_EQ(ui->requests().back().message.Message.toStdString(),
                std::string("The field \u201CL\u201D must hold one number, not \u201C") + c.typed
                    + "\u201D: it keeps its value.");
            EXPECT_EQ(line.LPointsX(1) - line.LPointsX(0), 4);
            EXPECT_EQ(length.text().toStdString(), c.typed) << "what was typed stays";
            length.clear();
        } else {
            EXPECT_EQ(ui->requests().size(), asked);
            EXPECT_DOUBLE_EQ(line.LPointsX(1) - line.LPointsX(0), c.length);
            EXPECT_EQ(line.LPointsY(1), line.LPointsY(0));
        }
    }

    // The scale field takes one plain number too.
    QLocale::setDefault(vktest::EnglishNotation());
    QLineEdit& scale = Module1::Palette_Edit->EditField8;
    const double scaleKept = front().Liste_Objet(front().Dim_Liste)->Ech_Obj;
    const qsizetype asked = ui->requests().size();
    scale.setFocus();
    scale.selectAll();
    QTest::keyClicks(&scale, QStringLiteral("2,5"));
    QTest::keyClick(&scale, Qt::Key_Return);
    settle();
    ASSERT_EQ(ui->requests().size(), asked + 1);
    EXPECT_EQ(ui->requests().back().message.Message.toStdString(),
        "The field \u201CScale\u201D must hold one number, not \u201C2,5\u201D: it keeps its value.");
    EXPECT_EQ(front().Liste_Objet(front().Dim_Liste)->Ech_Obj, scaleKept);
}

// What the form refuses, as the user fills it: a field that holds no single number is named and
// nothing is drawn (a division by zero is no number), nor is an object of no size; the form keeps
// what was typed. A line needs its two ends apart alone: straight up, it has no width.
TEST_F(CommandLineAndKeys, TheFormDrawsNothingFromAFieldOfNoNumberOrAnObjectOfNoSize)
{
    measureInPixels();
    // The line by its second end's offset from the first.
    Module1::Tab_Form_Command(0) = 1;
    ASSERT_TRUE(choose("WindowsCommandLine"));
    ::Command_Line& form = ::Command_Line::Instance();
    const std::string huge = "1" + std::string(308, '0');
    const std::string minusHuge = "-" + huge;
    struct Case {
        const char* shape; // as the window's pop-up names it
        const char* fields[4];
        const char* said; // the word shown, or "" for an object drawn
    };
    const Case cases[] = {
        { "Oval", { " 2 9", "1", "5", "" }, "“x1” must hold one number, not “ 2 9”" },
        { "Oval", { "(2) 9", "1", "5", "" }, "“x1” must hold one number, not “(2) 9”" },
        { "Oval", { "2", "", "5", "" }, "“y1” is empty" },
        { "Oval", { "2", "1", "abc", "" }, "“x2” must hold one number, not “abc”" },
        { "Oval", { "2", "1", "5", "3 4" }, "“y2” must hold one number, not “3 4”" },
        // The second corner, whose y is its x when left empty.
        { "Oval", { "2", "1", "2", "" }, "no size" },
        { "Oval", { "2", "1", "5", "1" }, "no size" },
        { "Oval", { "2", "1", "1/0", "" }, "“x2” must hold one number, not “1/0”" },
        { "Oval", { "2", "1", "5", "" }, "" },
        { "Oval", { "=", "=", "2*3", "-4" }, "" },
        // Two corners each a number, but a width past any.
        { "Oval", { huge.c_str(), "1", minusHuge.c_str(), "" }, "no size" },
        { "Line", { "2", "1", "0", "5" }, "" },
        { "Line", { "2", "1", "4", "0" }, "" },
        { "Line", { "2", "1", "0", "0" }, "no size" },
        { "Line", { "2", "1", "0", "-1/(2-2)" }, "“dy” must hold one number, not “-1/(2-2)”" },
    };
    int64_t drawn = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape + std::string(": ") + std::string(c.fields[0]).substr(0, 9) + " / "
            + std::string(c.fields[2]).substr(0, 9) + " / " + c.fields[3]);
        if (form.Command_Label().text() != QLatin1String(c.shape)) {
            form.PopupMenu1().setCurrentIndex(form.PopupMenu1().findText(QLatin1String(c.shape)));
            settle();
            ASSERT_EQ(form.Command_Label().text(), QLatin1String(c.shape));
            ASSERT_EQ(form.data_Labels(2).text(), QLatin1String(*c.shape == 'L' ? "dx" : "x2"));
        }
        for (int64_t i = 0; i < 4; ++i) {
            form.Command_Input(i).clear();
            // Letters typed go to the drawing's keys: a text of letters comes pasted.
            const QString text = QString::fromUtf8(c.fields[i]);
            if (text.contains(QRegularExpression(QStringLiteral("[a-z]"))))
                form.Command_Input(i).insert(text);
            else
                QTest::keyClicks(&form.Command_Input(i), text);
        }
        const qsizetype asked = ui->requests().size();
        QTest::keyClick(&form.Command_Input(3), Qt::Key_Return);
        settle();
        if (*c.said == 0) {
            EXPECT_EQ(ui->requests().size(), asked);
            ASSERT_EQ(front().Dim_Liste, ++drawn);
            const Objet_Dessin& made = *front().Liste_Objet(drawn);
            const double width = made.Max_x - made.Min_x;
            const double height = made.Max_y - made.Min_y;
            EXPECT_TRUE(std::isfinite(width) && std::isfinite(height));
            if (*c.shape == 'L') {
                EXPECT_EQ(made.LPointsX(1) - made.LPointsX(0), vk::Val(QString::fromUtf8(c.fields[2])));
                EXPECT_EQ(made.LPointsY(1) - made.LPointsY(0), vk::Val(QString::fromUtf8(c.fields[3])));
            } else {
                EXPECT_GT(width, 0);
                EXPECT_GT(height, 0);
            }
            continue;
        }
        EXPECT_EQ(front().Dim_Liste, drawn) << "nothing is drawn";
        ASSERT_EQ(ui->requests().size(), asked + 1);
        const QString message = ui->requests().back().message.Message;
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.said))) << message.toStdString();
        EXPECT_EQ(form.Command_Input(2).text().toStdString(), c.fields[2]) << "what was typed stays";
    }
}

} // namespace
