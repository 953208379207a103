// The move-points window: the two offsets it hands its opener after OK, Cancel, Return and
// Escape, the texts it keeps from one showing to the next (it is never closed) and shows anew
// in another unit, the unit names it shows for the front drawing at each showing, and the real
// window driven by key and mouse events.

#include "ApplicationAsFound.h"
#include "support/TestDrawing.h"

#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "dialogs/transform/DialogMovePoints.h"
#include "drawing/WDessin.h"
#include "platform/ui/ScriptedUi.h"

#include <QApplication>
#include <QCoreApplication>
#include <QScopeGuard>
#include <QTest>

#include <utility>

#include <gtest/gtest.h>

namespace {

class DialogMovePointsTest : public vktest::ApplicationTest {
protected:
    ~DialogMovePointsTest() override
    {
        if (DialogMovePoints::Existe())
            DialogMovePoints::Instance().Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // What the stretch does: clears the flag, shows the window, reads it; it never closes it.
    struct Read {
        bool ok = false;
        QString dx, dy;
    };
    static Read ask()
    {
        DialogMovePoints& window = DialogMovePoints::Instance();
        window.isOK = false;
        window.ShowModal();
        return { window.isOK, window.EditField1.text(), window.EditField2.text() };
    }

    vk::ScopedUi scripted;
};

} // namespace

TEST_F(DialogMovePointsTest, TheTextsTypedStayForTheNextShowingAfterOkOrCancel)
{
    // Made hidden, with empty fields; asking for it never shows it.
    DialogMovePoints& window = DialogMovePoints::Instance();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.isOK);
    EXPECT_EQ(window.windowTitle(), "Move points");
    EXPECT_EQ(window.size(), QSize(250, 100));
    EXPECT_EQ(window.Label9.text(), "dx =");
    EXPECT_EQ(window.Label3.text(), "dy = ");

    scripted->answerWindow(QStringLiteral("DialogMovePoints")).press(QStringLiteral("PushButton1"));
    Read read = ask();
    EXPECT_TRUE(read.ok);
    EXPECT_EQ(read.dx, ""); // the stretch reads empty texts as 0
    EXPECT_EQ(read.dy, "");

    scripted->answerWindow(QStringLiteral("DialogMovePoints"))
        .fill(QStringLiteral("EditField1"), QStringLiteral("12.5"))
        .fill(QStringLiteral("EditField2"), QStringLiteral("-3"))
        .press(QStringLiteral("PushButton2"));
    read = ask();
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.dx, "12.5"); // handed on unchanged, and kept after Cancel
    EXPECT_EQ(read.dy, "-3");

    scripted->answerWindow(QStringLiteral("DialogMovePoints")).key(Qt::Key_Return);
    read = ask();
    EXPECT_TRUE(read.ok);
    EXPECT_EQ(read.dx, "12.5");
    EXPECT_EQ(&DialogMovePoints::Instance(), &window);

    // Escape is Cancel; the title bar has no close box to end it otherwise.
    scripted->answerWindow(QStringLiteral("DialogMovePoints")).key(Qt::Key_Escape);
    EXPECT_FALSE(ask().ok);
    const Qt::WindowFlags frame = window.windowFlags();
    EXPECT_FALSE(frame.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(frame.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(scripted->unansweredCount(), 0);
}

// Each showing names the front drawing's length unit after both fields, the one it has then.
TEST_F(DialogMovePointsTest, TheUnitLabelsFollowTheFrontDrawingsUnit)
{
    vktest::ScopedDrawing drawing;
    const struct {
        double unit;
        const char* name;
    } cases[] = { { 1000, "mm" }, { 100, "cm" }, { -1, "pixel" }, { -4, "" }, { -5, "" }, { 1000, "mm" } };
    for (const auto& c : cases) {
        drawing->w_Data_Prefs->unite = c.unit;
        scripted->answerWindow(QStringLiteral("DialogMovePoints")).press(QStringLiteral("PushButton2"));
        ask();
        const DialogMovePoints& window = DialogMovePoints::Instance();
        EXPECT_EQ(window.StaticLUnit(0).text(), c.name) << c.unit;
        EXPECT_EQ(window.StaticLUnit(1).text(), c.name) << c.unit;
    }
}

// An offset typed under one unit is shown, when the window comes back under another, as the same
// length in that one: expressions by their value, feet and inches as such; what has no length
// but 0 stays as typed, and so does everything while the unit stays.
TEST_F(DialogMovePointsTest, AnOffsetTypedIsShownInTheNextUnit)
{
    vktest::ScopedDrawing drawing;
    // As the program's start sets it.
    const double savedPointsPerMetre = std::exchange(Module1::Points_Par_Metre, 2834.6456692913384);
    const auto restore = qScopeGuard([&] { Module1::Points_Par_Metre = savedPointsPerMetre; });
    const struct {
        double from;
        const char* typed;
        double to;
        const char* shown;
    } cases[] = {
        { 1000, "12.5", 100, "1.25" },
        { 1000, "2.5*10", 1, "0.025" },
        { 1, "-0.0254", -3, "-1" },
        { 1, "0.4572", -4, "1' 6\"" },
        { -5, "1 1/2\"", 1000, "38.1" },
        { 1000, "20", -1, "56.6929133858268" }, // points, 72 to the inch
        { 1000, "", 1, "" },
        { 1000, "0", 1, "0" },
        { 1000, "*2", 1, "*2" },
        { 1000, "1.50", 1000, "1.50" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        if (DialogMovePoints::Existe())
            DialogMovePoints::Instance().Close();
        drawing->w_Data_Prefs->unite = c.from;
        scripted->answerWindow(QStringLiteral("DialogMovePoints"))
            .fill(QStringLiteral("EditField1"), QString::fromUtf8(c.typed))
            .press(QStringLiteral("PushButton2"));
        ask();
        drawing->w_Data_Prefs->unite = c.to;
        scripted->answerWindow(QStringLiteral("DialogMovePoints")).press(QStringLiteral("PushButton2"));
        EXPECT_EQ(ask().dx.toStdString(), c.shown);
    }
    EXPECT_EQ(scripted->unansweredCount(), 0);
}

// The real window on the offscreen platform, shown without a modal loop: typing and clicking
// OK, or pressing Escape, does what the scripted steps do, and the window only hides.
TEST_F(DialogMovePointsTest, RealKeysAndClicksAgreeWithTheScript)
{
    vktest::ScopedDrawing drawing;
    drawing->w_Data_Prefs->unite = 100;
    DialogMovePoints& window = DialogMovePoints::Instance();
    for (const bool ok : { true, false }) {
        window.isOK = !ok;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
        // Shown again, the window becomes the active one anew.
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        EXPECT_EQ(window.StaticLUnit(1).text(), ok ? "cm" : "mm");
        window.EditField1.setFocus();
        window.EditField1.clear();
        QTest::keyClicks(&window.EditField1, ok ? QStringLiteral("4") : QStringLiteral("7"));
        QTest::keyClick(&window.EditField1, Qt::Key_Tab);
        EXPECT_TRUE(window.EditField2.hasFocus()) << ok;
        QTest::keyClicks(&window.EditField2, QStringLiteral("2"));
        if (ok)
            QTest::mouseClick(&window.PushButton1, Qt::LeftButton);
        else
            QTest::keyClick(&window.EditField2, Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible()) << ok;
        EXPECT_EQ(window.isOK, ok);
        EXPECT_TRUE(DialogMovePoints::Existe());
        drawing->w_Data_Prefs->unite = 1000;
    }
    EXPECT_EQ(window.EditField1.text(), "7");
}
