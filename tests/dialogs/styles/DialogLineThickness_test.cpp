// The list window of the line widths and text sizes: its nine rows filled from the list with the
// default marked, what OK writes (each row for itself, a beep for each refused one, the marked
// row's entry as the default) and what Cancel leaves, the rows filled again at each activation,
// and the real window driven by key and mouse events.

#include "ApplicationAsFound.h"

#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "dialogs/styles/DialogLineThickness.h"
#include "platform/ui/ScriptedUi.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

class DialogLineThicknessTest : public vktest::ApplicationTest {
protected:
    DialogLineThicknessTest()
        : savedWidths(Module1::Tab_LinesThickness)
        , savedSizes(Module1::Tab_TextSizes)
    {
        QLocale::setDefault(QLocale::c());
        Module1::Tab_LinesThickness = vk::Array<double>({ 0.25, 0.75, 1, 1.25, 2, 3, 4, 6, 8, 0.4 });
        Module1::Tab_TextSizes = vk::Array<int64_t>({ 9, 10, 12, 14, 18, 20, 24, 36, 42, 7 });
        Module1::Gbl_Data_Prefs = vk::Ref<Data_Prefs>::make();
    }
    ~DialogLineThicknessTest() override
    {
        if (DialogLineThickness::Existe())
            DialogLineThickness::Instance().Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Module1::Tab_LinesThickness = savedWidths;
        Module1::Tab_TextSizes = savedSizes;
    }

    // What the two commands do with the window: take it, say which list, show it, close it.
    void edit(bool lines, const std::function<void(vk::WindowScript&)>& play)
    {
        play(scripted->answerWindow(QStringLiteral("DialogLineThickness")));
        DialogLineThickness& window = DialogLineThickness::Instance();
        window.Fl_Is_Lines = lines;
        window.ShowModal();
        window.Close();
        ASSERT_EQ(scripted->unansweredCount(), 0) << scripted->requests().last().fault.toStdString();
    }

    static std::vector<double> widths()
    {
        std::vector<double> list;
        for (int64_t i = 0; i <= Module1::Tab_LinesThickness.LastIndex(); ++i)
            list.push_back(Module1::Tab_LinesThickness(i));
        return list;
    }

    // The window shown without a modal run, as the system shows it, and activated.
    DialogLineThickness& shown(bool lines)
    {
        DialogLineThickness& window = DialogLineThickness::Instance();
        window.Fl_Is_Lines = lines;
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
        QApplication::setActiveWindow(&window);
        QCoreApplication::processEvents();
        return window;
    }

    vk::Array<double> savedWidths;
    vk::Array<int64_t> savedSizes;
    vk::ScopedUi scripted;
};

} // namespace

TEST_F(DialogLineThicknessTest, ShowsTheNineWidthsWithTheDefaultMarked)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const DialogLineThickness& window = shown(true);
    EXPECT_EQ(window.windowTitle(), "Line's thickness...");
    EXPECT_EQ(window.size(), QSize(224, 295));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(window.Label1().text(), "Default :");
    const char* const texts[] = { "0,25", "0,75", "1", "1,25", "2", "3", "4", "6", "8" };
    for (int64_t i = 0; i < 9; ++i) {
        EXPECT_EQ(window.Label_menu(i).text(), "Menu");
        EXPECT_EQ(window.Label_number(i).text(), QString::number(i + 1));
        EXPECT_EQ(window.Label_Pixel(i).text(), "pixels");
        EXPECT_EQ(window.EditField1(i).text(), texts[i]) << i;
        EXPECT_EQ(window.RB_defaultSize(i).isChecked(), i == 1) << i;
        EXPECT_EQ(window.EditField1(i).geometry(), QRect(106, 18 + 25 * static_cast<int>(i), 57, 22));
    }
    EXPECT_EQ(window.Default_Value, 1);
    EXPECT_EQ(window.EditField1(0).selectedText(), "0,25") << "typing replaces the first width";
    EXPECT_EQ(window.PushButton1.geometry(), QRect(37, 260, 70, 20));
    EXPECT_EQ(window.Control(QStringLiteral("EditField1"), 9), nullptr) << "nine rows, no more";
}

// Rows 5 and 3 of the menus: a new width marked as the default, and a word. The word's row
// keeps its width with one beep; the other rows, entry 9 among them, stay.
TEST_F(DialogLineThicknessTest, OkWritesEachAcceptedRowAndTheMarkedOneBecomesTheDefault)
{
    edit(true, [](vk::WindowScript& s) {
        s.fill("EditField1(4)", "2.5").check("RB_defaultSize(4)").fill("EditField1(2)", "abc").press("PushButton1");
    });
    EXPECT_EQ(scripted->beepCount(), 1);
    EXPECT_EQ(widths(), (std::vector<double> { 0.25, 0.75, 1, 1.25, 2.5, 3, 4, 6, 8, 0.4 }));
    EXPECT_EQ(Module1::Gbl_Data_Prefs->s_DLSize, 2.5);
    EXPECT_EQ(scripted->requests().last().title, "Line's thickness...");
}

TEST_F(DialogLineThicknessTest, WhatARowAcceptsInEachList)
{
    const struct {
        bool lines;
        const char* typed;
        double stored; // entry 0 afterwards; refused rows keep 0.25 or 9
    } cases[] = {
        { true, "1.5", 1.5 },
        { true, "0.001", 0.001 },
        { true, "0", 0.25 },
        { true, "-2", 0.25 },
        { true, "", 0.25 },
        { true, "abc", 0.25 },
        { true, "INF", 0.25 },
        { true, "1e400", 0.25 },
        { false, "10.6", 11 },
        { false, "10.4", 10 },
        { false, "10.5", 11 },
        // A size that rounds to 0 would give texts nobody sees; one beyond any whole number has
        // no size.
        { false, "0.3", 9 },
        { false, "1e30", 9 },
        { false, "-2", 9 },
        { false, "abc", 9 },
    };
    for (const auto& c : cases) {
        Module1::Tab_LinesThickness(0) = 0.25;
        Module1::Tab_TextSizes(0) = 9;
        const int64_t beeps = scripted->beepCount();
        edit(c.lines, [&c](vk::WindowScript& s) { s.fill("EditField1(0)", c.typed).press("PushButton1"); });
        const bool refused = c.stored == (c.lines ? 0.25 : 9);
        EXPECT_EQ(scripted->beepCount() - beeps, refused ? 1 : 0) << c.typed;
        if (c.lines)
            EXPECT_EQ(Module1::Tab_LinesThickness(0), c.stored) << c.typed;
        else
            EXPECT_EQ(Module1::Tab_TextSizes(0), c.stored) << c.typed;
    }
    EXPECT_EQ(Module1::Gbl_Data_Prefs->s_DFSize, 12) << "the marked row, 12, was left";
}

TEST_F(DialogLineThicknessTest, TheDefaultFollowsTheMarkedRow)
{
    Data_Prefs& prefs = *Module1::Gbl_Data_Prefs;
    // A new value typed in the marked row.
    edit(true, [](vk::WindowScript& s) { s.fill("EditField1(1)", "0.7").press("PushButton1"); });
    EXPECT_EQ(prefs.s_DLSize, 0.7);
    // The marked row refused: the default is its unchanged entry.
    edit(true, [](vk::WindowScript& s) { s.fill("EditField1(1)", "0").press("PushButton1"); });
    EXPECT_EQ(prefs.s_DLSize, 0.7);
    // No row holds the default and none is chosen: the default stays.
    prefs.s_DLSize = 0.5;
    edit(true, [](vk::WindowScript& s) { s.press("PushButton1"); });
    EXPECT_EQ(prefs.s_DLSize, 0.5);
    // ... and a row chosen gives its entry.
    edit(true, [](vk::WindowScript& s) { s.check("RB_defaultSize(6)").press("PushButton1"); });
    EXPECT_EQ(prefs.s_DLSize, 4);
    // Text sizes: two rows hold the default, the lower one is marked.
    Module1::Tab_TextSizes(5) = 12;
    DialogLineThickness& window = shown(false);
    EXPECT_EQ(window.windowTitle(), "Text sizes...");
    EXPECT_EQ(window.Default_Value, 5);
    EXPECT_TRUE(window.RB_defaultSize(5).isChecked());
    EXPECT_EQ(window.EditField1(2).text(), "12");
    EXPECT_EQ(window.Label_Pixel(3).text(), "pixels");
    window.Close();
    EXPECT_EQ(scripted->beepCount(), 1);
}

TEST_F(DialogLineThicknessTest, CancelAndEscapeChangeNothing)
{
    for (const bool escape : { false, true }) {
        edit(true, [escape](vk::WindowScript& s) {
            s.fill("EditField1(0)", "5").check("RB_defaultSize(0)");
            if (escape)
                s.key(Qt::Key_Escape);
            else
                s.press("PushButton2");
        });
        EXPECT_EQ(widths(), (std::vector<double> { 0.25, 0.75, 1, 1.25, 2, 3, 4, 6, 8, 0.4 }));
        EXPECT_EQ(Module1::Gbl_Data_Prefs->s_DLSize, 0.75);
    }
    EXPECT_EQ(scripted->beepCount(), 0);
}

// Coming back to the window after another one shows the list again: what was typed, and a
// radio chosen, are given up.
TEST_F(DialogLineThicknessTest, EachActivationFillsTheRowsAgain)
{
    DialogLineThickness& window = shown(true);
    window.EditField1(3).setText(QStringLiteral("7"));
    window.RB_defaultSize(8).click();
    EXPECT_EQ(window.Default_Value, 8);
    QEvent activation(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&window, &activation);
    EXPECT_EQ(window.EditField1(3).text(), "1.25");
    EXPECT_TRUE(window.RB_defaultSize(1).isChecked());
    EXPECT_EQ(window.Default_Value, 1);
}

// The real window on the offscreen platform, without a modal run: a click in a field, typing, a
// click on a radio button and Return do what the scripted user's steps do; Escape in a field
// presses Cancel.
TEST_F(DialogLineThicknessTest, RealKeysAndClicksAgreeWithTheScript)
{
    DialogLineThickness& window = shown(false);
    QLineEdit& field = window.EditField1(7);
    QTest::mouseClick(&field, Qt::LeftButton);
    field.selectAll();
    QTest::keyClicks(&field, QStringLiteral("40"));
    QTest::mouseClick(&window.RB_defaultSize(7), Qt::LeftButton, {}, QPoint(8, 10));
    EXPECT_EQ(window.Default_Value, 7);
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_FALSE(window.isVisible());
    window.Close();
    EXPECT_EQ(Module1::Tab_TextSizes(7), 40);
    EXPECT_EQ(Module1::Gbl_Data_Prefs->s_DFSize, 40);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    DialogLineThickness& again = shown(false);
    again.EditField1(0).selectAll();
    QTest::keyClicks(&again.EditField1(0), QStringLiteral("99"));
    QTest::keyClick(&again.EditField1(0), Qt::Key_Escape);
    EXPECT_FALSE(again.isVisible());
    EXPECT_EQ(Module1::Tab_TextSizes(0), 9);
}
