// The custom dash-pattern window: its eight fields filled from the attributes palette's pattern
// at each new window, the focus and the keyboard's way through the fields, and what OK, Cancel,
// Return and Escape leave for the palette. How the palette turns the fields into its pattern is
// tested with the palette's dash menu.

#include "ApplicationAsFound.h"

#include "common/Module1_Globals.h"
#include "dialogs/styles/DialogOtherPointille.h"
#include "model/styles/TPointille.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "platform/ui/ScriptedUi.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

class DialogOtherPointilleTest : public vktest::ApplicationTest {
protected:
    DialogOtherPointilleTest()
        : savedWidths(Module1::Tab_LinesThickness)
    {
        QLocale::setDefault(QLocale::c());
        Module1::Tab_LinesThickness = vk::Array<double>({ 0.25, 0.75, 1, 1.25, 2, 3, 4, 6, 8, 0 });
        Module1::Palette_Attributs = vk::Ref<Attribut_Palette>::make();
    }
    ~DialogOtherPointilleTest() override
    {
        if (DialogOtherPointille::Existe())
            DialogOtherPointille::Instance().Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Module1::Tab_LinesThickness = savedWidths;
    }

    static QStringList fields(const DialogOtherPointille& window)
    {
        QStringList texts;
        for (int64_t i = 0; i < 8; ++i)
            texts << window.mEditField(i)->text();
        return texts;
    }
    static void pattern(const vk::Array<double>& lengths)
    {
        Module1::Palette_Attributs->DottedLine->valeurs = lengths;
    }

    vk::Array<double> savedWidths;
    vk::ScopedUi scripted;
};

} // namespace

TEST_F(DialogOtherPointilleTest, OpensWithThePalettesPatternAndTheFirstLengthSelected)
{
    pattern(vk::Array<double>({ 10, 5, 6, 3 }));
    DialogOtherPointille& window = DialogOtherPointille::Instance();
    EXPECT_EQ(window.windowTitle(), "Dashes...");
    EXPECT_EQ(window.size(), QSize(283, 160));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(window.isOK);
    EXPECT_EQ(fields(window), (QStringList { "10", "5", "6", "3", "", "", "", "" }));
    EXPECT_EQ(window.mEditField(0)->selectedText(), "10");
    EXPECT_EQ(window.mEditField(8), nullptr);
    EXPECT_EQ(window.mEditField(-1), nullptr);
    EXPECT_EQ(window.mEditField(3)->geometry(), QRect(93, 60, 40, 22));
    EXPECT_EQ(window.mEditField(6)->geometry(), QRect(50, 116, 40, 22));
    EXPECT_EQ(window.Control<QLabel>(QStringLiteral("Label9")).text(), "L =");
    EXPECT_EQ(window.Control<QLabel>(QStringLiteral("Label10")).text(), "e =");
    EXPECT_EQ(window.Control<QLabel>(QStringLiteral("Label7")).text(), "pixel");
    EXPECT_EQ(window.Control<QLabel>(QStringLiteral("Label3")).text(), "3");
    window.Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A continuous line leaves every field empty; more than eight lengths show the first eight;
    // a length that is not whole shows in the user's notation.
    pattern(vk::Array<double>());
    EXPECT_EQ(fields(DialogOtherPointille::Instance()), QStringList(8, QString()));
    DialogOtherPointille::Instance().Close();
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    pattern(vk::Array<double>({ 1, 2, 3, 4, 5, 6, 7, 8.5, 9, 10 }));
    EXPECT_EQ(fields(DialogOtherPointille::Instance()), (QStringList { "1", "2", "3", "4", "5", "6", "7", "8,5" }));
}

TEST_F(DialogOtherPointilleTest, OkAndCancelOnlySayWhichTheUserPressed)
{
    const struct {
        const char* name;
        std::function<void(vk::WindowScript&)> play;
        bool ok;
    } cases[] = {
        { "OK", [](vk::WindowScript& s) { s.fill("mEditField(1)", "abc").press("PushButton1"); }, true },
        { "Return", [](vk::WindowScript& s) { s.fill("mEditField(1)", "abc").key(Qt::Key_Return); }, true },
        { "Cancel", [](vk::WindowScript& s) { s.fill("mEditField(1)", "abc").press("PushButton2"); }, false },
        { "Escape", [](vk::WindowScript& s) { s.fill("mEditField(1)", "abc").key(Qt::Key_Escape); }, false },
    };
    pattern(vk::Array<double>({ 10, 5 }));
    for (const auto& c : cases) {
        c.play(scripted->answerWindow(QStringLiteral("DialogOtherPointille")));
        DialogOtherPointille& window = DialogOtherPointille::Instance();
        window.ShowModal();
        EXPECT_EQ(window.isOK, c.ok) << c.name;
        EXPECT_FALSE(window.isVisible()) << c.name;
        EXPECT_EQ(fields(window), (QStringList { "10", "abc", "", "", "", "", "", "" })) << c.name;
        window.Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(scripted->unansweredCount(), 0);
    EXPECT_EQ(Module1::Palette_Attributs->DottedLine->valeurs.Count(), 2) << "the window writes nothing";
}

// The real window on the offscreen platform: the focus starts in the first field, Tab goes
// through the eight fields row by row, then to OK and to Cancel; typing and Return press OK.
TEST_F(DialogOtherPointilleTest, TheKeyboardGoesThroughTheFieldsThenTheButtons)
{
    pattern(vk::Array<double>({ 10, 5 }));
    DialogOtherPointille& window = DialogOtherPointille::Instance();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
    QApplication::setActiveWindow(&window);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), window.mEditField(0));
    QWidget* const expected[] = { window.mEditField(1), window.mEditField(2), window.mEditField(3),
        window.mEditField(4), window.mEditField(5), window.mEditField(6), window.mEditField(7),
        &window.PushButton1(), &window.PushButton2(), window.mEditField(0) };
    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
    QTest::keyClicks(window.mEditField(0), QStringLiteral("30"));
    QTest::keyClick(window.mEditField(0), Qt::Key_Return);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(window.isOK);
    EXPECT_EQ(window.mEditField(0)->text(), "30");
    EXPECT_EQ(window.mEditField(1)->text(), "5") << "a Tab types nothing into a field";
}
