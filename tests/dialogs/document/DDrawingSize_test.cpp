// The drawing-size window: what it shows of the front drawing in each unit (the printer page,
// the set size or its page counts, the one-page box), its fresh state, and the Drawing size
// command that reads it back; the real window driven by keys and clicks.

#include "ApplicationAsFound.h"
#include "support/TestDrawing.h"

#include "common/translation/Translation.h"
#include "dialogs/document/DDrawingSize.h"
#include "platform/ui/ScriptedUi.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class DDrawingSizeTest : public vktest::ApplicationTest {
protected:
    DDrawingSizeTest()
    {
        Module1::Points_Par_Metre = 2834.6456692913384; // as start-up sets it
        // An A4 portrait page.
        drawing->PageW = 595;
        drawing->PageH = 842;
        drawing->Largeur_Dessin_initiale = 596;
        drawing->Hauteur_Dessin_initiale = 842;
        drawing->nb_pages_H = -1;
        drawing->nb_pages_V = -1;
        drawing->fl_onePage = false;
        drawing->w_Data_Prefs->unite = 1000;
    }
    ~DDrawingSizeTest() override
    {
        if (DDrawingSize::Existe())
            DDrawingSize::Instance().Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Module1::Points_Par_Metre = mPointsParMetre;
    }

    double mPointsParMetre = Module1::Points_Par_Metre;
    vk::ScopedUi scripted;
    vktest::ScopedDrawing drawing;
};

} // namespace

TEST_F(DDrawingSizeTest, TheOpeningShowsThePageAndTheSizeInTheDrawingsUnit)
{
    const struct {
        double unit;
        const char* pageW;
        const char* pageH;
        const char* width;
        const char* name;
    } cases[] = {
        { 1000, "210", "297", "210", "mm" },
        { 100, "21", "29.7", "21", "cm" },
        { 1, "0.21", "0.297", "0.21", "m" },
        { 0.001, "0.00021", "0.000297", "0.00021", "km" },
        { -1, "595", "842", "596", "pixel" },
        { -3, "8.3", "11.7", "8.3", "inch" },
        { -5, "8.3", "11.7", "8.3", "" },
        { -2, "0.689", "0.975", "0.69", "foot" },
        { -4, "0.689", "0.975", "0.69", "" },
        { 7, "", "", "", "" }, // a unit of its own: no sizes
        { 0, "", "", "", "" },
        { -9, "", "", "", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        drawing->w_Data_Prefs->unite = c.unit;
        const DDrawingSize& window = DDrawingSize::Instance();
        EXPECT_EQ(window.Label9.text(), c.pageW);
        EXPECT_EQ(window.Label10.text(), c.pageH);
        EXPECT_EQ(window.EditField1.text(), c.width);
        EXPECT_EQ(window.EditField1.selectedText(), c.width);
        for (const QLabel* unit : { &window.Label3, &window.Label4, &window.Label7, &window.Label8 })
            EXPECT_EQ(unit->text(), c.name);
        // Codes that set no factor leave them at 0: the command computes no size with them.
        if (c.unit == 0 || c.unit == -9) {
            EXPECT_EQ(window.LLUnite, 0);
        }
        DDrawingSize::Instance().Close();
    }
}

// The sizes are lengths on paper, and the window says so with what the drawing's scale makes of
// them: a drawing in metres at 1:50 shows a page 0.21 m wide, which the rulers show as 10.5 m.
TEST_F(DDrawingSizeTest, TheWindowSaysTheLengthsAreOnPaperAndWhatTheScaleMakesOfThem)
{
    const struct {
        double unit;
        double scale;
        const char* note;
    } cases[] = {
        { 1, 50, "These lengths are on paper: at the drawing's scale of 1:50, 1 m here is 50 m in the drawing." },
        { 1000, 2.5, "These lengths are on paper: at the drawing's scale of 1:2.5, 1 mm here is 2.5 mm in the drawing." },
        { 100, 1, "These lengths are on paper, at the drawing's scale of 1:1." },
        { -4, 20, "These lengths are on paper, at the drawing's scale of 1:20." }, // a unit without a name
        { 1, 0, "" }, // no scale to speak of
        { 7, 50, "" }, // no sizes shown
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        drawing->w_Data_Prefs->unite = c.unit;
        drawing->w_Data_Prefs->echelle = c.scale;
        const DDrawingSize& window = DDrawingSize::Instance();
        EXPECT_EQ(window.Label14.text(), c.note);
        if (c.unit == 1) {
            EXPECT_EQ(window.Label9.text(), "0.21");
        }
        DDrawingSize::Instance().Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(DDrawingSizeTest, ASizeInPagesShowsItsCountUnlessItPrintsOnOnePage)
{
    drawing->nb_pages_H = 2;
    drawing->nb_pages_V = -1;
    {
        const DDrawingSize& window = DDrawingSize::Instance();
        EXPECT_EQ(window.EditField1.text(), "*2");
        EXPECT_EQ(window.EditField2.text(), "297");
        EXPECT_FALSE(window.CB_inOnePage.isChecked());
        DDrawingSize::Instance().Close();
    }
    drawing->fl_onePage = true;
    const DDrawingSize& window = DDrawingSize::Instance();
    EXPECT_EQ(window.EditField1.text(), "210");
    EXPECT_TRUE(window.CB_inOnePage.isChecked());
}

TEST_F(DDrawingSizeTest, AFreshWindowOffersTheseDimensionsAndAMarginOf25)
{
    DDrawingSize& window = DDrawingSize::Instance();
    EXPECT_EQ(window.windowTitle(), "Drawing size...");
    EXPECT_EQ(window.EditField3.text(), "25");
    EXPECT_EQ(window.Label13.text(), "pixels");
    EXPECT_TRUE(window.RadioButton0.isChecked());
    EXPECT_FALSE(window.RadioButton1.isChecked());
    EXPECT_FALSE(window.RadioButton2.isChecked());
    EXPECT_FALSE(window.isOk);
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(window.RadioButton0.text(), "These dimensions :");
    EXPECT_EQ(window.GroupBox4.toolTip(), Translation::dc_help_DSize1());
    EXPECT_TRUE(window.RadioButton1.toolTip().isEmpty());
    // The three choices are one group, though they stand over three boxes.
    window.RadioButton2.click();
    EXPECT_FALSE(window.RadioButton0.isChecked());
    EXPECT_FALSE(window.RadioButton1.isChecked());
    EXPECT_TRUE(window.EditField1.isEnabled());
    // Places are in window coordinates, also inside the nested boxes.
    EXPECT_EQ(window.CB_inOnePage.mapTo(&window, QPoint(0, 0)), QPoint(37, 298));
    EXPECT_EQ(window.EditField3.mapTo(&window, QPoint(0, 0)), QPoint(105, 233));
}

// The Drawing size command on the drawing of an A4 page in millimetres.
TEST_F(DDrawingSizeTest, TheCommandReadsTheWindowBack)
{
    // OK without an edit: 596 units show as 210 mm, which are 595 units.
    scripted->answerWindow(QStringLiteral("DDrawingSize")).press(QStringLiteral("PushButton1"));
    drawing->DoEditDrawingSize();
    EXPECT_EQ(drawing->Largeur_Dessin_initiale, 595);
    EXPECT_EQ(drawing->Hauteur_Dessin_initiale, 841);

    // Three pages wide: three pages less one unit; the next opening shows the count.
    scripted->answerWindow(QStringLiteral("DDrawingSize"))
        .fill(QStringLiteral("EditField1"), QStringLiteral("*3"))
        .key(Qt::Key_Return);
    drawing->DoEditDrawingSize();
    EXPECT_EQ(drawing->nb_pages_H, 3);
    EXPECT_EQ(drawing->Largeur_Dessin_initiale, 3 * 595 - 1);
    EXPECT_EQ(DDrawingSize::Instance().EditField1.text(), "*3");
    DDrawingSize::Instance().Close();

    // Cancel after edits changes nothing.
    const int64_t undo = drawing->Array_UndoData.Count();
    scripted->answerWindow(QStringLiteral("DDrawingSize"))
        .fill(QStringLiteral("EditField1"), QStringLiteral("100"))
        .check(QStringLiteral("CB_inOnePage"))
        .key(Qt::Key_Escape);
    drawing->DoEditDrawingSize();
    EXPECT_EQ(drawing->Largeur_Dessin_initiale, 1784);
    EXPECT_EQ(drawing->nb_pages_H, 3);
    EXPECT_FALSE(drawing->fl_onePage);
    EXPECT_EQ(drawing->Array_UndoData.Count(), undo);
    EXPECT_EQ(scripted->unansweredCount(), 0);
    EXPECT_FALSE(DDrawingSize::Existe());
}

// The real window on the offscreen platform: the width field has the focus with its text
// selected, typing replaces it, Tab goes on, Return presses OK and Escape Cancel.
TEST_F(DDrawingSizeTest, RealKeysAndClicks)
{
    for (const bool ok : { true, false }) {
        DDrawingSize& window = DDrawingSize::Instance();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        ASSERT_TRUE(window.EditField1.hasFocus());
        QTest::keyClicks(&window.EditField1, QStringLiteral("*2"));
        EXPECT_EQ(window.EditField1.text(), "*2");
        QTest::keyClick(&window.EditField1, Qt::Key_Tab);
        EXPECT_TRUE(window.EditField2.hasFocus());
        QTest::mouseClick(&window.RadioButton1, Qt::LeftButton, {}, QPoint(6, 10));
        EXPECT_TRUE(window.RadioButton1.isChecked());
        EXPECT_FALSE(window.RadioButton0.isChecked());
        QTest::keyClick(&window.EditField2, ok ? Qt::Key_Return : Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible()) << ok;
        EXPECT_EQ(window.isOk, ok);
        window.Close();
    }
}
