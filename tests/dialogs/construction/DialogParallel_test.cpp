// The Parallels window: what OK writes into the parallel settings (sides switched off, counts
// cut toward zero, spacings read in the drawing's unit and made positive), what Cancel leaves,
// and how each activation fills the controls from the settings and the drawing's unit.

#include "ApplicationAsFound.h"
#include "support/TestDrawing.h"

#include "common/Module1_Globals.h"
#include "dialogs/construction/DialogParallel.h"
#include "platform/ui/ScriptedUi.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Follows five global settings into the controls of the Parallels window and back. A test puts
// known values in the globals with set(), queues the user's steps, lets ask() or ShowModal() play
// them, then compares either the globals through current() or the controls themselves. The globals
// and the drawing's unit must be in place before the window is activated, because that is when the
// controls are filled. The fixture supplies the front drawing and puts the settings back
// afterwards, so that tests do not affect each other.
struct Settings {
    int64_t nbIn;
    double distIn;
    int64_t nbOut;
    double distOut;
    bool onActive;
};

Settings current()
{
    // The values are matched to the fields by position; swapping the two sides would still
    // compile, since their types are the same.
    return { Module1::Nb_Parallel1, Module1::Dist_Parallel1, Module1::Nb_Parallel2, Module1::Dist_Parallel2,
        Module1::Fl_Parallel_ActiveLayer };
}

void set(const Settings& s)
{
    Module1::Nb_Parallel1 = s.nbIn;
    Module1::Dist_Parallel1 = s.distIn;
    Module1::Nb_Parallel2 = s.nbOut;
    Module1::Dist_Parallel2 = s.distOut;
    Module1::Fl_Parallel_ActiveLayer = s.onActive;
}

class DialogParallelTest : public vktest::ApplicationTest {
protected:
    // The old values are saved in the initializer list, before the body overwrites the points per
    // metre.
    DialogParallelTest()
        : saved(current())
        , savedPointsPerMetre(Module1::Points_Par_Metre)
    {
        Module1::Points_Par_Metre = 2834.6456692913384; // as the program's start sets it
        drawing->w_Data_Prefs->unite = -1; // pixels at scale 1: typed lengths are drawing units
        drawing->w_Data_Prefs->echelle = 1;
        // The window reads the front drawing's unit.
        Module1::Dessin_Courant = drawing;
    }
    ~DialogParallelTest() override
    {
        set(saved);
        Module1::Points_Par_Metre = savedPointsPerMetre;
        // This body runs before the members are destroyed, so the window is closed while the
        // fixture still holds the drawing and the script.
        if (DialogParallel::Existe())
            DialogParallel::Instance().Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // What the opener does: shows the window, reads IsOK and closes it.
    bool ask()
    {
        DialogParallel& window = DialogParallel::Instance();
        window.ShowModal();
        // IsOK is copied before Close(), because the reference should not be relied on once the
        // instance has ended.
        const bool ok = window.IsOK;
        window.Close();
        return ok;
    }

    Settings saved;
    double savedPointsPerMetre;
    vk::ScopedUi scripted;
    vktest::DrawingGlobals globals;
    vk::Ref<WDessin> drawing = vktest::newDrawing();
};

} // namespace

TEST_F(DialogParallelTest, OkWritesTheSettingsAndCancelKeepsThem)
{
    // The spacings differ, 50 and 30, so a mix-up of the two sides shows in the results.
    const Settings start { 1, 50, 1, 30, false };
    const struct {
        const char* name;
        std::function<void(vk::WindowScript&)> play;
        bool ok;
        Settings expected;
    } cases[] = {
        { "as shown", [](vk::WindowScript& s) { s.press("PushButton1"); }, true, { 1, 50, 1, 30, false } },
        { "typed",
            [](vk::WindowScript& s) {
                s.fill("EditField1", "2")
                    .fill("EditField2", "5")
                    .fill("EditField3", "1")
                    .fill("EditField4", "3")
                    .press("PushButton1");
            },
            true, { 2, 5, 1, 3, false } },
        { "a fraction of a count is cut",
            [](vk::WindowScript& s) { s.fill("EditField1", "2.9").key(Qt::Key_Return); }, true,
            { 2, 50, 1, 30, false } },
        { "a negative spacing is made positive",
            [](vk::WindowScript& s) { s.fill("EditField2", "-7.5").press("PushButton1"); }, true,
            { 1, 7.5, 1, 30, false } },
        { "a side with nothing to make goes off, its spacing still read",
            [](vk::WindowScript& s) {
                s.fill("EditField3", "").fill("EditField4", "12").press("PushButton1");
            },
            true, { 1, 50, 0, 12, false } },
        { "an unticked side counts 0",
            [](vk::WindowScript& s) {
                // The count field still holds its 1 here; the cleared tick alone turns the count
                // into 0, and the spacing of 8 is stored all the same.
                s.check("CheckBox1", false).fill("EditField2", "8").press("PushButton1");
            },
            true, { 0, 8, 1, 30, false } },
        { "a negative count is kept",
            [](vk::WindowScript& s) { s.fill("EditField1", "-3").press("PushButton1"); }, true,
            { -3, 50, 1, 30, false } },
        { "no count a drawing could hold",
            [](vk::WindowScript& s) { s.fill("EditField1", "1e30").press("PushButton1"); }, true,
            { 0, 50, 1, 30, false } },
        { "on the active layer", [](vk::WindowScript& s) { s.check("CheckBox3").press("PushButton1"); }, true,
            { 1, 50, 1, 30, true } },
        { "Cancel",
            [](vk::WindowScript& s) { s.fill("EditField1", "9").check("CheckBox3").press("PushButton2"); },
            false, start },
        { "Escape", [](vk::WindowScript& s) { s.fill("EditField1", "9").key(Qt::Key_Escape); }, false,
            start },
    };
    // Each row starts again from the same settings, so a row that writes cannot colour the next.
    // In the row typing 1e30 the number is beyond the range of int64_t, and the count expected is
    // 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        set(start);
        // This only queues the steps; nothing is typed until ask() shows the window.
        c.play(scripted->answerWindow(QStringLiteral("DialogParallel")));
        EXPECT_EQ(ask(), c.ok);
        // Read after the window has closed, so the comparison is with the stored settings and not
        // with the controls.
        const Settings got = current();
        EXPECT_EQ(got.nbIn, c.expected.nbIn);
        EXPECT_EQ(got.distIn, c.expected.distIn);
        EXPECT_EQ(got.nbOut, c.expected.nbOut);
        EXPECT_EQ(got.distOut, c.expected.distOut);
        EXPECT_EQ(got.onActive, c.expected.onActive);
    }
    EXPECT_EQ(scripted->unansweredCount(), 0);
    EXPECT_FALSE(DialogParallel::Existe());
}

// Each activation shows the settings in the drawing's unit; a side that makes nothing is shown
// off with its count field empty.
TEST_F(DialogParallelTest, TheWindowShowsTheSettingsInTheDrawingsUnit)
{
    drawing->w_Data_Prefs->unite = 1000; // millimetres at 1:1
    drawing->w_Data_Prefs->nb_virgule = 4;
    set({ 1, 50, 1, 30, true });
    DialogParallel& window = DialogParallel::Instance();
    EXPECT_EQ(window.windowTitle(), "Parallels...");
    EXPECT_EQ(window.size(), QSize(349, 269));
    // Cancel leaves the settings alone and the instance in place, so the controls can still be
    // read as they were filled.
    scripted->answerWindow(QStringLiteral("DialogParallel")).press(QStringLiteral("PushButton2"));
    window.ShowModal();
    EXPECT_EQ(window.EditField1.text(), "1");
    EXPECT_EQ(window.EditField3.text(), "1");
    // 50 drawing units / 2834.6456692913384 per metre * 1000 = 17.63888..., shown with four
    // decimals as 17.6389; 30 gives 10.5833 in the same way.
    EXPECT_EQ(window.EditField2.text(), "17.6389");
    EXPECT_EQ(window.EditField4.text(), "10.5833");
    EXPECT_EQ(window.Label3.text(), "mm");
    EXPECT_EQ(window.Label6.text(), "mm");
    EXPECT_TRUE(window.CheckBox1.isChecked());
    EXPECT_TRUE(window.CheckBox2.isChecked());
    EXPECT_TRUE(window.CheckBox3.isChecked());
    // The first count opens selected, so typing replaces it.
    EXPECT_EQ(window.EditField1.selectedText(), "1");
    window.Close();

    set({ -3, 50, 2, 0, false });
    // The window was closed above, so this is a new instance, filled from the changed settings: -3
    // on the first side, a zero spacing on the second.
    DialogParallel& next = DialogParallel::Instance();
    scripted->answerWindow(QStringLiteral("DialogParallel")).press(QStringLiteral("PushButton2"));
    next.ShowModal();
    EXPECT_EQ(next.EditField1.text(), "");
    EXPECT_FALSE(next.CheckBox1.isChecked());
    // Here the spacing is what makes nothing, so the count of 2 stays visible while the spacing
    // field is empty and the side is unticked.
    EXPECT_EQ(next.EditField3.text(), "2");
    EXPECT_EQ(next.EditField4.text(), "");
    EXPECT_FALSE(next.CheckBox2.isChecked());
    EXPECT_FALSE(next.CheckBox3.isChecked());
}

// Typed lengths are read in the drawing's unit: 10 mm at 1:1 are 28.34... drawing units.
TEST_F(DialogParallelTest, TypedSpacingsAreReadInTheDrawingsUnit)
{
    drawing->w_Data_Prefs->unite = 1000;
    scripted->answerWindow(QStringLiteral("DialogParallel")).fill("EditField2", "10").press("PushButton1");
    // Without an accepted window the spacing would be unchanged, and the comparison below would
    // say nothing about the conversion.
    ASSERT_TRUE(ask());
    EXPECT_DOUBLE_EQ(Module1::Dist_Parallel1, 10 * 2834.6456692913384 / 1000);
}

// Coming back to the window from another program keeps what the user has typed.
TEST_F(DialogParallelTest, ComingBackToTheWindowKeepsWhatWasTyped)
{
    set({ 1, 50, 1, 30, false });
    DialogParallel& window = DialogParallel::Instance();
    QEvent activate(QEvent::WindowActivate);
    // Activation is sent by hand, without showing the window; sendEvent() delivers at once, so the
    // fields can be read on the next line.
    QCoreApplication::sendEvent(&window, &activate);
    EXPECT_EQ(window.EditField1.text(), "1");
    window.EditField1.setText(QStringLiteral("7"));
    // A second filling would put the stored 1 back over the typed 7, so only the first activation
    // of an instance may fill the fields.
    QCoreApplication::sendEvent(&window, &activate);
    EXPECT_EQ(window.EditField1.text(), "7");
    window.Close();
}
