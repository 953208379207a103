// The number-entry window: what its opener reads after OK, Cancel, Return and Escape, the number
// read from the typed text, its one instance, its opening beside the tools palette with the front
// drawing's number pre-filled and selected, and the same window driven by real key and mouse
// events.

#include "ApplicationAsFound.h"
#include "support/TestDrawing.h"

#include "common/Module1_Cursor.h"
#include "common/Module1_Globals.h"
#include "dialogs/construction/DialogEnterNumber.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/ui/ScriptedUi.h"
#include "support/ModalLoopGuard.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class DialogEnterNumberTest : public vktest::ApplicationTest {
protected:
    ~DialogEnterNumberTest() override
    {
        if (DialogEnterNumber::Existe())
            DialogEnterNumber::Instance().Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // What an opener does: takes the window, sets its title, prompt and starting text, shows it,
    // reads it back and closes it.
    struct Read {
        bool ok = false;
        QString text;
        int64_t value = 0;
    };
    static Read ask(const QString& start = QStringLiteral("2"))
    {
        DialogEnterNumber& window = DialogEnterNumber::Instance();
        window.setWindowTitle(QStringLiteral("Convert to polygon"));
        window.Label1.setText(QStringLiteral("Number of segments :"));
        window.EditField1.setText(start);
        window.ShowModal();
        const Read read { window.fl_isOK, window.EditField1.text(), window.Value() };
        window.Close();
        return read;
    }

    vk::ScopedUi scripted;
};

} // namespace

TEST_F(DialogEnterNumberTest, OkGivesTheTextAsTypedAndCancelGivesOne)
{
    const struct {
        const char* name;
        std::function<void(vk::WindowScript&)> play;
        bool ok;
        const char* text;
        int64_t value;
    } cases[] = {
        { "OK", [](vk::WindowScript& s) { s.fill("EditField1", "12").press("PushButton1"); }, true, "12", 12 },
        { "Return", [](vk::WindowScript& s) { s.fill("EditField1", "7").key(Qt::Key_Return); }, true, "7", 7 },
        { "Cancel", [](vk::WindowScript& s) { s.fill("EditField1", "12").press("PushButton2"); }, false, "1", 1 },
        { "Escape", [](vk::WindowScript& s) { s.fill("EditField1", "12").key(Qt::Key_Escape); }, false, "1", 1 },
        { "fraction", [](vk::WindowScript& s) { s.fill("EditField1", "3.9").press("PushButton1"); }, true, "3.9", 3 },
        { "negative", [](vk::WindowScript& s) { s.fill("EditField1", "-2.5").press("PushButton1"); }, true, "-2.5", -2 },
        { "words after", [](vk::WindowScript& s) { s.fill("EditField1", "5 parts").press("PushButton1"); }, true, "5 parts", 5 },
        { "empty", [](vk::WindowScript& s) { s.fill("EditField1", "").press("PushButton1"); }, true, "", 0 },
        { "letters", [](vk::WindowScript& s) { s.fill("EditField1", "ab").press("PushButton1"); }, true, "ab", 0 },
        { "too large", [](vk::WindowScript& s) { s.fill("EditField1", "1e30").press("PushButton1"); }, true, "1e30", 0 },
    };
    for (const auto& c : cases) {
        c.play(scripted->answerWindow(QStringLiteral("DialogEnterNumber")));
        const Read read = ask();
        EXPECT_EQ(read.ok, c.ok) << c.name;
        EXPECT_EQ(read.text, c.text) << c.name;
        EXPECT_EQ(read.value, c.value) << c.name;
    }
    EXPECT_EQ(scripted->unansweredCount(), 0);
    EXPECT_EQ(scripted->requests().first().title, "Convert to polygon");
    EXPECT_FALSE(DialogEnterNumber::Existe());
}

TEST_F(DialogEnterNumberTest, TheWindowHasNoCloseBox)
{
    const Qt::WindowFlags frame = DialogEnterNumber::Instance().windowFlags();
    EXPECT_FALSE(frame.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(frame.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(frame.testFlag(Qt::WindowMinimizeButtonHint));
    scripted->answerWindow(QStringLiteral("DialogEnterNumber")).closeBox();
    const Read read = ask(QStringLiteral("4"));
    EXPECT_EQ(scripted->unansweredCount(), 1); // the user cannot close it that way
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.text, "4"); // and no button's work was done
}

TEST_F(DialogEnterNumberTest, OneInstanceOpenedOnceUntilTheOpenerClosesIt)
{
    vktest::ScopedDrawing drawing;
    drawing->regPoly_nbSides = 5;
    DialogEnterNumber& window = DialogEnterNumber::Instance();
    EXPECT_EQ(window.EditField1.text(), "5");
    EXPECT_EQ(window.EditField1.selectedText(), "5"); // typing replaces it
    EXPECT_FALSE(window.fl_isOK);
    EXPECT_EQ(window.windowTitle(), "Enter number");
    EXPECT_EQ(window.size(), QSize(220, 99));

    // Asking again gives the same window, without opening it again: the opener's text stays.
    window.EditField1.setText(QStringLiteral("9"));
    scripted->answerWindow(QStringLiteral("DialogEnterNumber")).press(QStringLiteral("PushButton1"));
    DialogEnterNumber::Instance().ShowModal();
    EXPECT_EQ(&DialogEnterNumber::Instance(), &window);
    EXPECT_EQ(window.Value(), 9);
    EXPECT_TRUE(window.fl_isOK);

    window.Close();
    drawing->regPoly_nbSides = 6;
    DialogEnterNumber& next = DialogEnterNumber::Instance();
    EXPECT_FALSE(next.fl_isOK);
    EXPECT_EQ(next.EditField1.text(), "6");
}

TEST_F(DialogEnterNumberTest, OpensBesideTheToolsPalette)
{
    Module1::Palette_Outils = vk::Ref<Tools_Palette>::make();
    Module1::Palette_Outils->move(40, 120);
    const QRect palette = Module1::Palette_Outils->frameGeometry();
    const DialogEnterNumber& window = DialogEnterNumber::Instance();
    EXPECT_EQ(window.frameGeometry().left(), palette.right() + 1 + 8);
    EXPECT_EQ(window.frameGeometry().top(), palette.top());
}

// Over a drawing the pointer may be a cross or a hand; in the window it is the arrow, and the
// drawing sets its own again when the pointer goes back.
TEST_F(DialogEnterNumberTest, ThePointerComingInShowsTheArrow)
{
    Module1::Set_App_MouseCursor(QCursor(Qt::CrossCursor));
    Module1::Curseur_Affiche = 3;
    DialogEnterNumber& window = DialogEnterNumber::Instance();
    window.show();
    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
    QCoreApplication::sendEvent(&window, &enter);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    EXPECT_EQ(Module1::Curseur_Affiche, -1);
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

// The real window on the offscreen platform, shown without a modal loop: typing into the field
// and clicking OK, or pressing Escape, does what the scripted user's steps do.
TEST_F(DialogEnterNumberTest, RealKeysAndClicksAgreeWithTheScript)
{
    for (const bool ok : { true, false }) {
        DialogEnterNumber& window = DialogEnterNumber::Instance();
        window.EditField1.setText(QStringLiteral("2"));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
        window.EditField1.setFocus();
        window.EditField1.selectAll();
        QTest::keyClicks(&window.EditField1, QStringLiteral("24"));
        if (ok)
            QTest::mouseClick(&window.PushButton1, Qt::LeftButton);
        else
            QTest::keyClick(&window.EditField1, Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible()) << ok;
        EXPECT_EQ(window.fl_isOK, ok);
        EXPECT_EQ(window.EditField1.text(), ok ? "24" : "1");
        window.Close();
    }
}

// The same under the program's own modal loop (Qt's, not the script's): the opener waits while
// the user types, and Return or Escape, whose handlers only hide the window, end the wait.
TEST_F(DialogEnterNumberTest, TheProgramsModalLoopEndsWhenAButtonHidesTheWindow)
{
    std::unique_ptr<vk::Ui> scriptedUi = vk::setUi(nullptr);
    for (const bool ok : { true, false }) {
        DialogEnterNumber& window = DialogEnterNumber::Instance();
        window.EditField1.setText(QStringLiteral("2"));
        bool waited = false;
        QTimer::singleShot(0, &window, [&] {
            waited = QApplication::activeModalWidget() == &window;
            window.EditField1.setFocus();
            window.EditField1.selectAll();
            QTest::keyClicks(&window.EditField1, QStringLiteral("36"));
            QTest::keyClick(&window.EditField1, ok ? Qt::Key_Return : Qt::Key_Escape);
        });
        vktest::ModalLoopGuard guard(window);
        window.ShowModal();
        EXPECT_TRUE(waited) << ok;
        EXPECT_FALSE(guard.stuck()) << ok;
        EXPECT_FALSE(window.isVisible()) << ok;
        EXPECT_EQ(window.fl_isOK, ok);
        EXPECT_EQ(window.EditField1.text(), ok ? "36" : "1");
        window.Close();
    }
    vk::setUi(std::move(scriptedUi));
}
