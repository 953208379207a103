// The hatch window: its layout and its two roles, the fields loaded from the table in the
// drawing's angle unit and read back as angles folded into a half-turn, Apply writing the table,
// OK and the double-click handing the hatch on (the scale applied by OK only), the line width
// the preview and the commits store, and the swatches drawn one pixel wide.

#include "ApplicationAsFound.h"
#include "dialogs/patterns/PatternWindows.h"
#include "support/PatternTables.h"
#include "support/TestDrawing.h"

#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "dialogs/patterns/DialogHachure.h"
#include "model/styles/THachure.h"
#include "platform/ui/ScriptedUi.h"
#include "support/ModalLoopGuard.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

namespace {

constexpr double Degre = std::numbers::pi / 180;

class DialogHachureTest : public vktest::ApplicationTest {
protected:
    DialogHachureTest() { Module1::Dessin_Courant = drawing; }
    ~DialogHachureTest() override { vktest::closeWindow<DialogHachure>(); }

    static THachure& entry(int64_t i) { return *Module1::Tab_Hachures(i); }

    // The window in its role, played by `play`, then closed as its openers do; the six values
    // it hands on.
    struct Read {
        bool ok = false;
        double a1 = 0, s1 = 0, s2 = 0, a2 = 0, s3 = 0, s4 = 0;
    };
    Read run(bool edit, const std::function<void(vk::WindowScript&)>& play)
    {
        Module1::Fl_Edit_Table = edit;
        play(scripted->answerWindow(QStringLiteral("DialogHachure")));
        DialogHachure& window = DialogHachure::Instance();
        window.ShowModal();
        const Read read { window.IsOK, window.Angle1, window.Space1, window.Space2, window.Angle2,
            window.Space3, window.Space4 };
        vktest::closeWindow<DialogHachure>();
        return read;
    }

    vktest::BuiltInPatternTables tables;
    vktest::DrawingGlobals globals;
    vk::Ref<WDessin> drawing = vktest::newDrawing();
    vk::ScopedUi scripted;
};

} // namespace

TEST_F(DialogHachureTest, EditingAndChoosingShowTheirButtonsOverOneLayout)
{
    Module1::Fl_Edit_Table = true;
    DialogHachure& window = DialogHachure::Instance();
    EXPECT_EQ(window.windowTitle(), "Hatches...");
    EXPECT_EQ(window.size(), QSize(516, 170));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(window.PushButton1.text(), "Apply");
    EXPECT_EQ(window.PushButton3.text(), "Close");
    EXPECT_EQ(window.CTab_H(0).geometry(), QRect(7, 8, 30, 30));
    EXPECT_EQ(window.CTab_H(3).geometry(), QRect(97, 8, 30, 30));
    EXPECT_EQ(window.CTab_H(4).geometry(), QRect(7, 38, 30, 30));
    EXPECT_EQ(window.CTab_H(19).geometry(), QRect(97, 128, 30, 30));
    EXPECT_EQ(window.Control(QStringLiteral("CTab_H"), 20), nullptr);
    EXPECT_EQ(window.Label7.text(), "Lines =");
    EXPECT_EQ(window.EditField4.text(), "0.25");
    EXPECT_EQ(window.Label10.text(), "") << "the unit is named at the first activation";
    EXPECT_EQ(window.EditField2.text(), "10") << "entry 0's spacings";

    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_FALSE(window.Label12.isVisible());
    EXPECT_FALSE(window.TextField4.isVisible());
    EXPECT_FALSE(window.CheckBox1.isVisible());
    EXPECT_EQ(window.Label10.text(), "degrees");
    EXPECT_EQ(window.EditField1.text(), "45.0");
    window.PushButton1.setFocus();
    const QWidget* order[] = { &window.PushButton3, &window.EditField1, &window.EditField2,
        &window.EditField3, &window.TextField1, &window.TextField2, &window.TextField3, &window.EditField4,
        &window.PushButton1 };
    for (const QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
    // Return presses Apply, which keeps the window; Escape presses Close.
    window.EditField2.setText(QStringLiteral("12"));
    QTest::keyClick(&window.EditField2, Qt::Key_Return);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(entry(0).Space1, 12);
    QTest::keyClick(&window.EditField2, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    window.Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    Module1::Fl_Edit_Table = false;
    DialogHachure& chooser = DialogHachure::Instance();
    chooser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser, 30000));
    EXPECT_EQ(chooser.PushButton1.text(), "OK");
    EXPECT_EQ(chooser.PushButton3.text(), "Cancel");
    EXPECT_TRUE(chooser.TextField4.isVisible());
    EXPECT_TRUE(chooser.Label12.isVisible());
    EXPECT_EQ(chooser.TextField4.text(), "1");
    EXPECT_FALSE(chooser.CheckBox1.isVisible());
}

// Apply folds the angle into a half-turn and stores it back in degrees, in the drawing's unit;
// the next activation shows the stored value.
TEST_F(DialogHachureTest, ApplyStoresTheAngleFoldedInDegrees)
{
    const struct {
        double unit;
        const char* typed;
        double stored;
    } cases[] = { { 2, "135", -45 }, { 2, "90", 90 }, { 2, "-90", -90 }, { 2, "180", 0 }, { 2, "270", 90 },
        { 3, "100", 90 }, { 3, "50", 45 }, { 1, "0.5", 28.64788975654116 } };
    for (const auto& c : cases) {
        drawing->w_Data_Prefs->unite_Angle = c.unit;
        run(true, [&](vk::WindowScript& s) {
            s.click(QStringLiteral("CTab_H(4)"))
                .fill(QStringLiteral("EditField1"), QString::fromUtf8(c.typed))
                .press(QStringLiteral("PushButton1"))
                .press(QStringLiteral("PushButton3"));
        });
        EXPECT_NEAR(entry(4).Angle1, c.stored, 1e-9) << c.typed << " in unit " << c.unit;
    }
    EXPECT_EQ(scripted->unansweredCount(), 0);

    // Shown again: one decimal in degrees and grades, the general form in radians.
    entry(4).Angle1 = -45.00000000000001;
    entry(6).Angle1 = 45;
    const struct {
        double unit;
        int64_t index;
        const char* shown;
        const char* name;
    } shown[] = { { 2, 4, "-45.0", "degrees" }, { 3, 6, "50.0", "grades" },
        { 1, 6, "0.785398163397448", "radians" } };
    for (const auto& c : shown) {
        drawing->w_Data_Prefs->unite_Angle = c.unit;
        Module1::Fl_Edit_Table = true;
        DialogHachure& window = DialogHachure::Instance();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
        QTest::mouseClick(&window.CTab_H(c.index), Qt::LeftButton);
        window.EditField1.setText(QStringLiteral("12")); // typed, not applied
        QEvent activation(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&window, &activation);
        EXPECT_EQ(window.EditField1.text(), c.shown) << c.name;
        EXPECT_EQ(window.Label10.text(), c.name);
        window.Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// OK hands on the fields, the spacings times the scale; the double-click hands on the swatch's
// hatch unscaled; Cancel hands on nothing. The table is not changed.
TEST_F(DialogHachureTest, ChoosingHandsTheHatchOnInRadiansAndScaledByOk)
{
    const struct {
        const char* scale;
        double factor;
    } scales[] = { { "2", 2 }, { "0", 1 }, { "-1", 1 }, { "", 1 }, { "abc", 1 } };
    for (const auto& c : scales) {
        const Read read = run(false, [&](vk::WindowScript& s) {
            s.fill(QStringLiteral("EditField1"), QStringLiteral("135"))
                .fill(QStringLiteral("EditField2"), QStringLiteral("30"))
                .fill(QStringLiteral("EditField3"), QStringLiteral("5"))
                .fill(QStringLiteral("TextField1"), QStringLiteral("90"))
                .fill(QStringLiteral("TextField2"), QStringLiteral("8"))
                .fill(QStringLiteral("TextField3"), QStringLiteral("0"))
                .fill(QStringLiteral("EditField4"), QStringLiteral("0.5"))
                .fill(QStringLiteral("TextField4"), QString::fromUtf8(c.scale))
                .press(QStringLiteral("PushButton1"));
        });
        EXPECT_TRUE(read.ok) << c.scale;
        EXPECT_NEAR(read.a1, -45 * Degre, 1e-12) << c.scale;
        EXPECT_NEAR(read.a2, 90 * Degre, 1e-12) << c.scale;
        EXPECT_EQ(read.s1, 30 * c.factor) << c.scale;
        EXPECT_EQ(read.s2, 5 * c.factor) << c.scale;
        EXPECT_EQ(read.s3, 8 * c.factor) << c.scale;
        EXPECT_EQ(read.s4, 0) << c.scale;
        EXPECT_EQ(Module1::Ep_Hatch_Texture, 0.5) << "the width is never scaled";
    }
    EXPECT_EQ(entry(0).Space1, 10) << "choosing writes no entry";

    // Entry 7 is (22.5, 10, 0) alone: the double-click ignores the scale.
    const Read doubled = run(false, [](vk::WindowScript& s) {
        s.fill(QStringLiteral("TextField4"), QStringLiteral("3")).doubleClick(QStringLiteral("CTab_H(7)"));
    });
    EXPECT_TRUE(doubled.ok);
    EXPECT_NEAR(doubled.a1, entry(7).Angle1 * Degre, 1e-12);
    EXPECT_EQ(doubled.s1, entry(7).Space1);
    EXPECT_EQ(doubled.s3, entry(7).Space3);

    const Read cancelled = run(false, [](vk::WindowScript& s) { s.press(QStringLiteral("PushButton3")); });
    EXPECT_FALSE(cancelled.ok);
    EXPECT_EQ(scripted->unansweredCount(), 0);

    // Editing, a double-click only selects and loads.
    Module1::Fl_Edit_Table = true;
    DialogHachure& window = DialogHachure::Instance();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
    QTest::mouseDClick(&window.CTab_H(5), Qt::LeftButton);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.Selected, 5);
    EXPECT_EQ(window.EditField3.text(), "4");
}

// A code that names no angle unit reads and shows angles in degrees.
TEST_F(DialogHachureTest, AnUnknownAngleUnitCountsAsDegrees)
{
    drawing->w_Data_Prefs->unite_Angle = 7;
    const Read read = run(false, [](vk::WindowScript& s) {
        s.fill(QStringLiteral("EditField1"), QStringLiteral("30")).press(QStringLiteral("PushButton1"));
    });
    EXPECT_NEAR(read.a1, 30 * Degre, 1e-12);
    Module1::Dessin_Courant = nullptr;
    Module1::Gbl_Data_Prefs = vk::Ref<Data_Prefs>::make();
    Module1::Gbl_Data_Prefs->unite_Angle = 1;
    const Read radians = run(false, [](vk::WindowScript& s) {
        s.fill(QStringLiteral("EditField1"), QStringLiteral("0.5")).press(QStringLiteral("PushButton1"));
    });
    EXPECT_NEAR(radians.a1, 0.5, 1e-12) << "no drawing: the application's unit";
}

// The preview stores the width field whenever it paints, draws nothing while the fields are
// being filled, and doubles its gaps at scale 2; the swatches keep one-pixel lines.
TEST_F(DialogHachureTest, ThePreviewFollowsTheFieldsAndTheSwatchesKeepOnePixel)
{
    Module1::Fl_Edit_Table = false;
    DialogHachure& window = DialogHachure::Instance();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
    const QImage swatch = vktest::picture(window.CTab_H(1));
    const QImage one = vktest::picture(window.Canvas1);
    window.EditField4.setText(QStringLiteral("3"));
    const QImage thick = vktest::picture(window.Canvas1);
    EXPECT_EQ(Module1::Ep_Hatch_Texture, 3);
    EXPECT_NE(thick, one);
    EXPECT_EQ(vktest::picture(window.CTab_H(1)), swatch);
    EXPECT_EQ(Module1::Ep_Hatch_Texture, 3) << "a swatch's paint puts the width back";
    window.EditField4.setText(QStringLiteral("0.25"));
    window.TextField4.setText(QStringLiteral("2"));
    EXPECT_NE(vktest::picture(window.Canvas1), one);
    window.TextField4.setText(QStringLiteral("-3"));
    EXPECT_EQ(vktest::picture(window.Canvas1), one);

    // While the fields are being filled the preview draws nothing, not even its frame.
    window.IsOK = false;
    const QImage blank = vktest::picture(window.Canvas1);
    EXPECT_NE(blank.pixel(0, 75), one.pixel(0, 75));
    for (int y = 0; y < blank.height(); ++y)
        for (int x = 0; x < blank.width(); ++x)
            ASSERT_EQ(blank.pixel(x, y), blank.pixel(0, 0)) << x << ", " << y;

    // The selected swatch is filled black, the others show the window through.
    const auto darkShare = [](const QImage& image) {
        int n = 0;
        for (int y = 2; y < image.height() - 2; ++y)
            for (int x = 2; x < image.width() - 2; ++x)
                n += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        return double(n) / ((image.width() - 4) * (image.height() - 4));
    };
    EXPECT_GT(darkShare(vktest::picture(window.CTab_H(0))), 0.6);
    EXPECT_LT(darkShare(swatch), 0.4);
}

// Under the program's own modal loop (Qt's): the activation fills the angle fields, OK ends the
// wait with the hatch typed, which an activation coming late leaves as it is, and Escape ends it
// as Cancel does.
TEST_F(DialogHachureTest, UnderTheProgramsModalLoopOkAndEscapeEndTheWait)
{
    std::unique_ptr<vk::Ui> scriptedUi = vk::setUi(nullptr);
    Module1::Fl_Edit_Table = false;
    DialogHachure& window = DialogHachure::Instance();
    bool waited = false;
    QString shown;
    QTimer::singleShot(0, &window, [&] {
        waited = QApplication::activeModalWidget() == &window;
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        shown = window.EditField1.text();
        window.EditField2.selectAll();
        QTest::keyClicks(&window.EditField2, QStringLiteral("20"));
        QTest::mouseClick(&window.PushButton1, Qt::LeftButton);
        QEvent late(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&window, &late);
    });
    vktest::ModalLoopGuard guard(window);
    window.ShowModal();
    EXPECT_TRUE(waited);
    EXPECT_FALSE(guard.stuck());
    EXPECT_EQ(shown, "45.0");
    EXPECT_TRUE(window.IsOK);
    EXPECT_EQ(window.Space1, 20);
    EXPECT_NEAR(window.Angle1, 45 * Degre, 1e-12);

    QTimer::singleShot(0, &window, [&] {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window.EditField2, Qt::Key_Escape);
    });
    guard.start();
    window.ShowModal();
    vk::setUi(std::move(scriptedUi));
    EXPECT_FALSE(guard.stuck());
    EXPECT_FALSE(window.IsOK);
}
