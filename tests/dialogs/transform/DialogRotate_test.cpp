// The rotation window: a new window at every use (empty angle, "Each from his center"), the
// angle unit named beside the field, the typed text selected at each activation, what its
// opener reads after OK, Cancel, Return and Escape, and the real window driven by key and mouse
// events. Its opener turning a drawing is tested with the transformations.

#include "ApplicationAsFound.h"
#include "support/TestDrawing.h"

#include "dialogs/transform/DialogRotate.h"
#include "drawing/WDessin.h"
#include "platform/ui/ScriptedUi.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

class DialogRotateTest : public vktest::ApplicationTest {
protected:
    ~DialogRotateTest() override
    {
        if (DialogRotate::Existe())
            DialogRotate::Instance().Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // What the rotation command reads, in its order; it then closes the window.
    struct Read {
        bool ok = false;
        QString angle;
        int centre = 0; // 3 the next click, 2 the common centre, 1 each object's own
        QString unit;
    };
    static Read ask()
    {
        DialogRotate& window = DialogRotate::Instance();
        window.ShowModal();
        const Read read { window.IsOK, window.EditField1.text(),
            window.RadioButton3.isChecked()       ? 3
                : window.RadioButton2.isChecked() ? 2
                                                  : 1,
            window.Label2.text() };
        window.Close();
        return read;
    }

    vktest::ScopedDrawing drawing;
    vk::ScopedUi scripted;
};

} // namespace

TEST_F(DialogRotateTest, TheOpenerReadsTheAngleTextAndTheCentre)
{
    using Script = std::function<void(vk::WindowScript&)>;
    const struct {
        const char* name;
        Script play;
        bool ok;
        const char* angle;
        int centre;
    } cases[] = {
        { "OK", [](vk::WindowScript& s) { s.fill("EditField1", "45\u00B0").press("PushButton1"); }, true,
            "45\u00B0", 1 },
        { "common centre",
            [](vk::WindowScript& s) {
                s.fill("EditField1", "90/2").check("RadioButton2").press("PushButton1");
            },
            true, "90/2", 2 },
        { "next click",
            [](vk::WindowScript& s) {
                s.fill("EditField1", "-30").check("RadioButton3").key(Qt::Key_Return);
            },
            true, "-30", 3 },
        { "Cancel",
            [](vk::WindowScript& s) {
                s.fill("EditField1", "10").check("RadioButton2").press("PushButton2");
            },
            false, "10", 2 },
        { "Escape", [](vk::WindowScript& s) { s.key(Qt::Key_Escape); }, false, "", 1 },
    };
    for (const auto& c : cases) {
        c.play(scripted->answerWindow(QStringLiteral("DialogRotate")));
        const Read read = ask();
        EXPECT_EQ(read.ok, c.ok) << c.name;
        EXPECT_EQ(read.angle, QString::fromUtf8(c.angle)) << c.name;
        EXPECT_EQ(read.centre, c.centre) << c.name;
        EXPECT_FALSE(DialogRotate::Existe()) << c.name;
    }
    EXPECT_EQ(scripted->unansweredCount(), 0);
    EXPECT_EQ(scripted->requests().first().title, "Rotation...");

    // The title bar has no close box: the user cannot end the window that way.
    EXPECT_FALSE(DialogRotate::Instance().windowFlags().testFlag(Qt::WindowCloseButtonHint));
    scripted->answerWindow(QStringLiteral("DialogRotate")).closeBox();
    EXPECT_FALSE(ask().ok);
    EXPECT_EQ(scripted->unansweredCount(), 1);
}

TEST_F(DialogRotateTest, ANewWindowAtEachUseNamesTheDrawingsAngleUnit)
{
    const struct {
        double code;
        const char* name;
    } cases[]
        = { { 1, "radians" }, { 2, "degrees" }, { 3, "grades" }, { 2.7, "degrees" }, { 4, "" }, { 0, "" } };
    for (const auto& c : cases) {
        drawing->w_Data_Prefs->unite_Angle = c.code;
        const DialogRotate& window = DialogRotate::Instance();
        EXPECT_EQ(window.EditField1.text(), "") << c.code;
        EXPECT_TRUE(window.RadioButton1.isChecked()) << c.code;
        EXPECT_FALSE(window.RadioButton2.isChecked() || window.RadioButton3.isChecked()) << c.code;
        EXPECT_FALSE(window.IsOK) << c.code;
        scripted->answerWindow(QStringLiteral("DialogRotate"))
            .fill(QStringLiteral("EditField1"), QStringLiteral("5"))
            .check(QStringLiteral("RadioButton3"))
            .press(QStringLiteral("PushButton1"));
        EXPECT_EQ(ask().unit, c.name) << c.code;
    }
}

// The real window on the offscreen platform, shown without a modal loop: each activation selects
// the field's first 255 characters, so that typing replaces a short text; a click chooses the
// centre and Return presses OK, Escape Cancel.
TEST_F(DialogRotateTest, RealKeysAndClicksAgreeWithTheScript)
{
    for (const bool ok : { true, false }) {
        DialogRotate& window = DialogRotate::Instance();
        window.EditField1.setText(QStringLiteral("30"));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        EXPECT_EQ(window.EditField1.selectedText(), "30");
        EXPECT_TRUE(window.EditField1.hasFocus());
        QTest::keyClicks(&window.EditField1, QStringLiteral("60"));
        QTest::mouseClick(&window.RadioButton2, Qt::LeftButton, {}, QPoint(5, 10));
        EXPECT_TRUE(window.RadioButton2.isChecked());
        EXPECT_FALSE(window.RadioButton1.isChecked());
        QTest::keyClick(&window, ok ? Qt::Key_Return : Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible()) << ok;
        EXPECT_EQ(window.IsOK, ok);
        EXPECT_EQ(window.EditField1.text(), "60");
        window.Close();
    }

    // Of a longer text only the first 255 characters are selected.
    DialogRotate& window = DialogRotate::Instance();
    window.EditField1.setText(QString(300, QLatin1Char('1')));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(window.EditField1.selectionStart(), 0);
    EXPECT_EQ(window.EditField1.selectedText().size(), 255);
}
