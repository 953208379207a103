// The duplicate-and-move window: what its first opening puts in, the units it names for the front
// drawing at each showing, the block of the first page that its radio buttons enable, the texts,
// marks, block and page it keeps from one showing to the next (it is never closed), OK, Cancel,
// Return and Escape, and the real window driven by key and mouse events. The command that reads
// it is tested with the transformations.

#include "ApplicationAsFound.h"
#include "support/TestDrawing.h"

#include "common/settings/Data_Prefs.h"
#include "dialogs/transform/DialogMove.h"
#include "drawing/WDessin.h"
#include "platform/ui/ScriptedUi.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class DialogMoveTest : public vktest::ApplicationTest {
protected:
    ~DialogMoveTest() override
    {
        if (DialogMove::Existe())
            DialogMove::Instance().Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void closeWindow()
    {
        DialogMove::Instance().Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // What the command does: clears the flag, shows the window and reads it; it never closes it.
    static bool ask()
    {
        DialogMove& window = DialogMove::Instance();
        window.IsOK = false;
        window.ShowModal();
        return window.IsOK;
    }

    static std::vector<QLineEdit*> upperBlock(DialogMove& d)
    {
        return { &d.EditField1, &d.EditField2, &d.EditField3, &d.EditField20, &d.EditField21 };
    }
    static std::vector<QLineEdit*> lowerBlock(DialogMove& d)
    {
        return { &d.EditField4, &d.EditField5, &d.EditField6, &d.EditField22, &d.EditField23 };
    }

    vktest::ScopedDrawing drawing;
    vk::ScopedUi scripted;
};

} // namespace

// The first opening: the grid's one row, a full turn (half a turn in radians), the upper block
// chosen with its fields enabled and the lower block's disabled, both circular boxes checked,
// "Again" not, every other field empty, the first page shown.
TEST_F(DialogMoveTest, TheFirstOpeningPutsInItsValues)
{
    const struct {
        double angleUnit;
        const char* angle;
    } cases[] = { { 1, "3.14159265" }, { 2, "360" }, { 3, "400" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angleUnit);
        drawing->w_Data_Prefs->unite_Angle = c.angleUnit;
        DialogMove& d = DialogMove::Instance();
        EXPECT_FALSE(d.isVisible());
        EXPECT_FALSE(d.IsOK);
        EXPECT_EQ(d.EditField14.text(), c.angle);
        EXPECT_EQ(d.EditField10.text(), "1");
        for (const QLineEdit* field : d.findChildren<QLineEdit*>()) {
            if (field != &d.EditField14 && field != &d.EditField10) {
                EXPECT_EQ(field->text(), "") << field->objectName().toStdString();
            }
        }
        EXPECT_TRUE(d.RadioButton1.isChecked());
        EXPECT_FALSE(d.RadioButton2.isChecked());
        for (QLineEdit* field : upperBlock(d))
            EXPECT_TRUE(field->isEnabled()) << field->objectName().toStdString();
        for (QLineEdit* field : lowerBlock(d))
            EXPECT_FALSE(field->isEnabled()) << field->objectName().toStdString();
        EXPECT_TRUE(d.CheckBox1.isChecked());
        EXPECT_TRUE(d.CheckBox2.isChecked());
        EXPECT_FALSE(d.CheckBox3.isChecked());
        EXPECT_EQ(d.TabPanel1.currentIndex(), 0);
        closeWindow();
    }

    const DialogMove& d = DialogMove::Instance();
    EXPECT_EQ(d.windowTitle(), "Duplicate and Move...");
    EXPECT_EQ(d.size(), QSize(382, 308));
    EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(d.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    ASSERT_EQ(d.TabPanel1.count(), 3);
    EXPECT_EQ(d.TabPanel1.tabText(0), "One direction");
    EXPECT_EQ(d.TabPanel1.tabText(1), "Two directions");
    EXPECT_EQ(d.TabPanel1.tabText(2), "Circular");
    EXPECT_EQ(d.Label(QStringLiteral("Label3")).text(), "dy = ");
    EXPECT_EQ(d.Label(QStringLiteral("Label27")).text(), "& shift =");
    EXPECT_EQ(d.CheckBox3.toolTip(), "If checked, dialog will be displayed again");
}

// Each showing names the front drawing's length unit in all 18 unit labels (none for feet and
// inches, whose texts carry their marks) and marks the angle fields with the degree sign, for
// grades too, or with a blank in radians.
TEST_F(DialogMoveTest, EachShowingNamesTheFrontDrawingsUnits)
{
    const struct {
        double unit, angleUnit;
        const char *name, *mark;
    } cases[] = { { 1000, 3, "mm", " \u00B0" }, { -4, 1, "", " " }, { 100, 2, "cm", " \u00B0" },
        { -5, 2, "", " \u00B0" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        drawing->w_Data_Prefs->unite = c.unit;
        drawing->w_Data_Prefs->unite_Angle = c.angleUnit;
        scripted->answerWindow(QStringLiteral("DialogMove")).press(QStringLiteral("PushButton2"));
        EXPECT_FALSE(ask());
        const DialogMove& d = DialogMove::Instance();
        for (int64_t i = 0; i <= 17; ++i)
            EXPECT_EQ(d.StaticLUnit(i).text(), QString::fromUtf8(c.name)) << i;
        for (const QLabel* mark : { &d.Label17, &d.Label21, &d.Label28 })
            EXPECT_EQ(mark->text(), QString::fromUtf8(c.mark));
    }
    EXPECT_EQ(scripted->unansweredCount(), 0);
}

// The window is never closed: the texts typed, the block chosen, the check marks and the page stay
// from one showing to the next, after Cancel too (an angle shown anew when the angle unit
// changed), and the opening does not run again. A disabled
// block keeps its texts. Return is OK and Escape Cancel, also after an earlier OK.
TEST_F(DialogMoveTest, EverythingTypedStaysForTheNextShowing)
{
    scripted->answerWindow(QStringLiteral("DialogMove"))
        .fill(QStringLiteral("EditField2"), QStringLiteral("12"))
        .check(QStringLiteral("RadioButton2"))
        .fill(QStringLiteral("EditField4"), QStringLiteral("3"))
        .fill(QStringLiteral("TabPanel1"), QStringLiteral("Circular"))
        .check(QStringLiteral("CheckBox1"), false)
        .fill(QStringLiteral("EditField14"), QStringLiteral("90"))
        .check(QStringLiteral("CheckBox3"))
        .press(QStringLiteral("PushButton2"));
    EXPECT_FALSE(ask());
    DialogMove& d = DialogMove::Instance();
    EXPECT_FALSE(d.EditField2.isEnabled());
    EXPECT_TRUE(d.EditField4.isEnabled());

    drawing->w_Data_Prefs->unite_Angle = 1;
    scripted->answerWindow(QStringLiteral("DialogMove")).key(Qt::Key_Return);
    EXPECT_TRUE(ask());
    EXPECT_EQ(&DialogMove::Instance(), &d);
    EXPECT_EQ(d.TabPanel1.currentIndex(), 2);
    EXPECT_EQ(d.EditField2.text(), "12");
    EXPECT_EQ(d.EditField4.text(), "3");
    // The angle typed in degrees, shown in the radians the drawing now has.
    EXPECT_EQ(d.EditField14.text(), "1.5707963267949");
    EXPECT_EQ(d.EditField10.text(), "1");
    EXPECT_TRUE(d.RadioButton2.isChecked());
    EXPECT_FALSE(d.CheckBox1.isChecked());
    EXPECT_TRUE(d.CheckBox3.isChecked());

    // Turning back to the upper block enables it with its text and disables the lower one.
    scripted->answerWindow(QStringLiteral("DialogMove"))
        .fill(QStringLiteral("TabPanel1"), QStringLiteral("One direction"))
        .check(QStringLiteral("RadioButton1"))
        .key(Qt::Key_Escape);
    EXPECT_FALSE(ask());
    EXPECT_TRUE(d.EditField2.isEnabled());
    EXPECT_EQ(d.EditField2.text(), "12");
    EXPECT_FALSE(d.EditField4.isEnabled());
    EXPECT_EQ(d.EditField4.text(), "3");
    EXPECT_EQ(scripted->unansweredCount(), 0);
    EXPECT_EQ(scripted->requests().first().title, "Duplicate and Move...");

    // A field of the block not chosen cannot be typed into.
    scripted->answerWindow(QStringLiteral("DialogMove"))
        .fill(QStringLiteral("EditField5"), QStringLiteral("1"))
        .press(QStringLiteral("PushButton1"));
    EXPECT_FALSE(ask());
    EXPECT_EQ(scripted->unansweredCount(), 1);
}

// The real window on the offscreen platform, shown without a modal loop: each activation puts the
// focus in the first field of the page shown with its text selected; turning to another page
// focuses its first field without selecting; a click chooses the lower block; Return is OK and
// Escape Cancel, and the window only hides.
TEST_F(DialogMoveTest, RealKeysAndClicksAgreeWithTheScript)
{
    drawing->w_Data_Prefs->unite = 1000;
    DialogMove& d = DialogMove::Instance();
    d.EditField2.setText(QStringLiteral("25"));
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d, 30000));
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    EXPECT_TRUE(d.EditField2.hasFocus());
    EXPECT_EQ(d.EditField2.selectedText(), "25");
    EXPECT_EQ(d.StaticLUnit(0).text(), "mm");
    // The unit label stands where the layout puts it, beside its field, on the page.
    EXPECT_EQ(d.StaticLUnit(0).mapTo(&d, QPoint(0, 0)), QPoint(169, 68));
    EXPECT_EQ(d.EditField2.mapTo(&d, QPoint(0, 0)), QPoint(122, 67));

    QTest::keyClicks(&d.EditField2, QStringLiteral("30"));
    QTest::keyClick(&d.EditField2, Qt::Key_Tab);
    EXPECT_TRUE(d.EditField3.hasFocus());
    QTest::mouseClick(&d.RadioButton2, Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_TRUE(d.RadioButton2.isChecked());
    EXPECT_TRUE(d.EditField4.hasFocus());
    EXPECT_FALSE(d.EditField2.isEnabled());

    QTabBar& tabs = *d.TabPanel1.tabBar();
    d.EditField13.setText(QStringLiteral("4"));
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(2).center());
    EXPECT_EQ(d.TabPanel1.currentIndex(), 2);
    EXPECT_TRUE(d.EditField13.hasFocus());
    EXPECT_EQ(d.EditField13.selectedText(), "");
    QTest::keyClick(&d.EditField13, Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(d.IsOK);
    EXPECT_EQ(d.EditField2.text(), "30");

    d.show();
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    EXPECT_TRUE(d.EditField13.hasFocus());
    EXPECT_EQ(d.EditField13.selectedText(), "4");
    QTest::keyClick(&d.EditField13, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(d.IsOK);
    EXPECT_TRUE(DialogMove::Existe());
}
