// The paste special window: its boxes opened from the remembered option code and anchor, the
// boxes keeping each other consistent, the code OK stores, the anchor kept through Cancel, the
// captions over a workbook drawing, and the same window driven by real mouse and key events.

#include "ApplicationAsFound.h"
#include "support/TestDrawing.h"

#include "common/Module1_Globals.h"
#include "dialogs/selectfindpaste/DialOptionPasteSpecial.h"
#include "drawing/WDessin.h"
#include "platform/ui/ScriptedUi.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Checks how the paste special window turns the remembered option code into ticks, and the ticks
// back into a code. Tests set the globals first and then call Instance(), since the window takes
// its state from them as it opens. Steps queued with ui->answerWindow() are played when use()
// shows the window modally, and use() tells whether OK ended it. The option code changes with OK
// alone, while the anchor is stored as soon as it is clicked. The last test sends real mouse
// events to a window shown without ShowModal().
class DialOptionPasteSpecialTest : public vktest::ApplicationTest {
protected:
    DialOptionPasteSpecialTest()
    {
        Module1::Dessin_Courant = drawing;
        Module1::PasteSpecial_Option = 1;
        Module1::PasteSpecial_Ancrage = 0;
    }
    ~DialOptionPasteSpecialTest() override
    {
        // A test may end with its window still open, as the first one does.
        if (DialOptionPasteSpecial::Existe())
            DialOptionPasteSpecial::Instance().Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // What the Paste special command does with the window; true when left with OK.
    static bool use()
    {
        // isOk has to be read before Close(), which gives the window up.
        DialOptionPasteSpecial& window = DialOptionPasteSpecial::Instance();
        window.ShowModal();
        const bool ok = window.isOk;
        window.Close();
        return ok;
    }
    // The ticks of "At mouse", "Through layers", "Create missing layers" and "On the drawing".
    static std::vector<bool> ticks(const DialOptionPasteSpecial& w)
    {
        return { w.CheckBox1.isChecked(), w.CheckBox2.isChecked(), w.CheckBox3.isChecked(),
            w.CheckBox4.isChecked() };
    }

    // Declared first, so it is built before the constructor body sets the globals to 1 and 0, and
    // destroyed after the other members.
    vktest::Kept options { Module1::PasteSpecial_Option, Module1::PasteSpecial_Ancrage };
    vk::ScopedUi ui;
    vktest::DrawingGlobals globals;
    // Declared after globals, so this reference to the drawing is released before globals is
    // destroyed.
    vk::Ref<WDessin> drawing = vktest::newDrawing();
};

TEST_F(DialOptionPasteSpecialTest, OpensFromTheRememberedCodeAndAnchor)
{
    // The anchors are enabled when the first or the fourth box is ticked, the third box when the
    // second is. For example, 12 ticks the second and fourth boxes, so both are enabled, while 11
    // ticks the fourth alone and leaves the third box disabled.
    const struct {
        int64_t code;
        std::vector<bool> ticks;
        bool anchors;
        bool third;
    } cases[] = {
        { 1, { true, false, false, false }, true, false }, // the first use
        { 0, { false, false, false, false }, false, false },
        { 7, { true, true, true, false }, true, true },
        { 16, { false, true, true, true }, true, true },
        { 12, { false, true, false, true }, true, true },
        // Codes OK never stores, from a preferences file edited by hand.
        { 5, { true, false, false, false }, true, false },
        { 11, { false, false, false, true }, true, false },
        { -3, { false, false, false, false }, false, false },
    };
    for (const auto& c : cases) {
        Module1::PasteSpecial_Option = c.code;
        // One case uses an anchor other than 0, to show that the number is really read.
        Module1::PasteSpecial_Ancrage = c.code == 16 ? 3 : 0;
        DialOptionPasteSpecial& w = DialOptionPasteSpecial::Instance();
        EXPECT_EQ(ticks(w), c.ticks) << c.code;
        EXPECT_EQ(w.GroupBox1.isEnabled(), c.anchors) << c.code;
        EXPECT_EQ(w.CheckBox3.isEnabled(), c.third) << c.code;
        // Exactly one of the five anchors may be checked, even while their group is disabled.
        for (int64_t i = 0; i < 5; ++i)
            EXPECT_EQ(w.Pos_Ancrage[static_cast<size_t>(i)]->isChecked(), i == Module1::PasteSpecial_Ancrage)
                << c.code;
        EXPECT_FALSE(w.isOk);
        // Closing lets the next Instance() start from the next code.
        w.Close();
    }
    EXPECT_EQ(DialOptionPasteSpecial::Instance().windowTitle(), "Paste special...");
    EXPECT_EQ(DialOptionPasteSpecial::Instance().size(), QSize(329, 198));
    EXPECT_EQ(DialOptionPasteSpecial::Instance().CheckBox2.text(), "Through layers");
}

TEST_F(DialOptionPasteSpecialTest, OkStoresTheCodeOfTheBoxesAsTheyEnd)
{
    const struct {
        const char* what;
        std::function<void(vk::WindowScript&)> play;
        int64_t code;
    } cases[] = {
        { "on the drawing, through, create",
            [](vk::WindowScript& s) {
                // The order matters: CheckBox3 can be ticked once CheckBox2 is. CheckBox1 starts
                // ticked from code 1 and is cleared by CheckBox4, so it adds nothing to the 16.
                s.check("CheckBox4").check("CheckBox2").check("CheckBox3").press("PushButton1");
            },
            16 },
        { "nothing", [](vk::WindowScript& s) { s.check("CheckBox1", false).press("PushButton1"); }, 0 },
        { "at mouse through layers", [](vk::WindowScript& s) { s.check("CheckBox2").key(Qt::Key_Return); },
            3 },
        { "third box dropped with the second",
            [](vk::WindowScript& s) {
                // Unticking the second box also clears the third, so the code falls back from 7 to
                // 1.
                s.check("CheckBox2").check("CheckBox3").check("CheckBox2", false).press("PushButton1");
            },
            1 },
        { "the second again leaves the third unticked",
            [](vk::WindowScript& s) {
                // Ticking the second box again enables the third but does not bring its tick back:
                // the result is 3, not 7.
                s.check("CheckBox2")
                    .check("CheckBox3")
                    .check("CheckBox2", false)
                    .check("CheckBox2")
                    .press("PushButton1");
            },
            3 },
        { "at mouse after on the drawing",
            [](vk::WindowScript& s) { s.check("CheckBox4").check("CheckBox1").press("PushButton1"); }, 1 },
    };
    for (const auto& c : cases) {
        // Each case starts from "At mouse" alone, whatever code the case before has stored.
        Module1::PasteSpecial_Option = 1;
        // Queued before use(), because ShowModal() does not return until the window has been left.
        c.play(ui->answerWindow(QStringLiteral("DialOptionPasteSpecial")));
        EXPECT_TRUE(use()) << c.what;
        EXPECT_EQ(Module1::PasteSpecial_Option, c.code) << c.what;
    }
    // An answer left over would mean that a window never opened.
    EXPECT_EQ(ui->unansweredCount(), 0);
}

TEST_F(DialOptionPasteSpecialTest, CancelKeepsTheOldCodeAndTheNewAnchor)
{
    Module1::PasteSpecial_Option = 7;
    // The steps change both the boxes and the anchor, so that Escape can be seen to drop one and
    // keep the other.
    ui->answerWindow(QStringLiteral("DialOptionPasteSpecial"))
        .check("CheckBox4")
        .check("Pos_Ancrage(2)")
        .key(Qt::Key_Escape);
    EXPECT_FALSE(use());
    EXPECT_EQ(Module1::PasteSpecial_Option, 7);
    EXPECT_EQ(Module1::PasteSpecial_Ancrage, 2); // an anchor counts as soon as it is chosen
    DialOptionPasteSpecial& w = DialOptionPasteSpecial::Instance();
    EXPECT_TRUE(w.Pos_Ancrage[2]->isChecked());
    EXPECT_TRUE(w.CheckBox1.isChecked()); // the code of before
    EXPECT_EQ(ui->unansweredCount(), 0);

    // The window has no close box: OK and Cancel are the only ways out.
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
}

TEST_F(DialOptionPasteSpecialTest, OverAWorkbookTheBoxesSpeakOfPages)
{
    // Set before the window is made, as the captions depend on the kind of drawing in front.
    drawing->Fl_Plan = false;
    Module1::PasteSpecial_Option = 7;
    DialOptionPasteSpecial& w = DialOptionPasteSpecial::Instance();
    EXPECT_EQ(w.CheckBox2.text(), "On a new page");
    EXPECT_EQ(w.CheckBox3.text(), "Rotate page");
    // Code 7 ticks the same boxes as over a plan; the captions alone differ.
    EXPECT_EQ(ticks(w), (std::vector<bool> { true, true, true, false }));
}

TEST_F(DialOptionPasteSpecialTest, RealClicksKeepTheBoxesConsistent)
{
    DialOptionPasteSpecial& w = DialOptionPasteSpecial::Instance();
    // show() returns at once, so the test itself can send the clicks.
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, 30000));
    // The point lies near the left edge, on the box itself. A click in the middle of a wide check
    // box can fall beyond its text and do nothing.
    QTest::mouseClick(&w.CheckBox4, Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_FALSE(w.CheckBox1.isChecked());
    EXPECT_TRUE(w.GroupBox1.isEnabled());
    // The second click unticks the box. With neither "At mouse" nor "On the drawing" ticked, there
    // is nothing to anchor.
    QTest::mouseClick(&w.CheckBox4, Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_FALSE(w.GroupBox1.isEnabled());
    EXPECT_TRUE(w.Pos_Ancrage[0]->isChecked()); // kept, shown disabled
    // Enables the anchors again; a disabled button would ignore the next click.
    QTest::mouseClick(&w.CheckBox1, Qt::LeftButton, {}, QPoint(5, 10));
    QTest::mouseClick(w.Pos_Ancrage[1], Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(Module1::PasteSpecial_Ancrage, 1);
    EXPECT_FALSE(w.Pos_Ancrage[0]->isChecked());
    QTest::mouseClick(&w.CheckBox2, Qt::LeftButton, {}, QPoint(5, 10));
    // A click on a disabled box would be lost, and the final code would be 3 instead of 7.
    ASSERT_TRUE(w.CheckBox3.isEnabled());
    QTest::mouseClick(&w.CheckBox3, Qt::LeftButton, {}, QPoint(5, 10));
    QTest::mouseClick(&w.PushButton1, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.isOk);
    // The first three boxes ticked make 7, the same code that opens with these ticks in the first
    // test.
    EXPECT_EQ(Module1::PasteSpecial_Option, 7);
}

} // namespace
