// The find and replace window on the offscreen platform, driven by key and mouse events: the
// enabling of its buttons, Find and Next through the front drawing's texts with a beep at the
// end, Replace on the text found, Replace all closing the window, and the close box putting it
// away.

#include "ApplicationAsFound.h"
#include "support/TestDrawing.h"

#include "common/Module1_Globals.h"
#include "dialogs/selectfindpaste/DialogFindReplace.h"
#include "drawing/WDessin.h"
#include "model/layers/Layer.h"
#include "model/texts/Objet_String.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/base/ErrorGuard.h"
#include "platform/ui/ScriptedUi.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <utility>

namespace {

class DialogFindReplaceTest : public vktest::ApplicationTest {
protected:
    DialogFindReplaceTest()
    {
        Module1::Palette_Outils = vk::Ref<Tools_Palette>::make();
        Module1::Palette_Edit = vk::Ref<Edit_Palette>::make();
        Module1::Palette_Attributs = vk::Ref<Attribut_Palette>::make();
        Module1::Dessin_Courant = drawing;
        for (const char* t : { "Front door", "wall", "back DOOR" })
            drawing->Add_String(QString::fromLatin1(t), 10, 30, 12, 0, false, false, false, 0, 0,
                QStringLiteral("DejaVu Sans"), false, false, 0, 100, 100);
        drawing->Tab_Layers(0)->first_object = 1;
        drawing->Tab_Layers(0)->nombre_object = drawing->Dim_Liste;
        vk::setErrorReporter([this](const std::exception*, const QString& tag) { reported.append(tag); });
    }
    ~DialogFindReplaceTest() override
    {
        vk::setErrorReporter({});
        if (DialogFindReplace::Existe())
            DialogFindReplace::Instance().Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Module1::Palette_Outils = nullptr;
        Module1::Palette_Edit = nullptr;
        Module1::Palette_Attributs = nullptr;
    }
    DialogFindReplace& open()
    {
        DialogFindReplace& window = DialogFindReplace::Instance();
        window.Show();
        return window;
    }
    static void press(QPushButton& button) { QTest::mouseClick(&button, Qt::LeftButton); }
    QString text(int64_t i) const { return dynamic_cast<const Objet_String&>(*drawing->Liste_Objet(i)).Texte; }

    vk::ScopedUi ui;
    vktest::DrawingGlobals globals;
    vk::Ref<WDessin> drawing = vktest::newDrawing();
    QStringList reported; // the tags of the errors reported
};

TEST_F(DialogFindReplaceTest, FindGoesFromTextToTextAndBeepsAtTheEnd)
{
    DialogFindReplace& window = open();
    EXPECT_EQ(window.pos(), QPoint(150, 150));
    EXPECT_TRUE(window.RadioButton1.isChecked());
    EXPECT_FALSE(window.PushButton1.isEnabled());
    EXPECT_FALSE(window.PushButton2.isEnabled());
    EXPECT_FALSE(window.PushButton3.isEnabled());

    QTest::keyClicks(&window.EditField1, QStringLiteral("door"));
    EXPECT_TRUE(window.PushButton1.isEnabled());
    EXPECT_TRUE(window.PushButton2.isEnabled());
    EXPECT_FALSE(window.PushButton3.isEnabled());

    press(window.PushButton1);
    EXPECT_EQ(window.FirstNumber, 1);
    EXPECT_EQ(drawing->NbSelected, 1);
    EXPECT_EQ(drawing->Liste_Selected(1), 1);
    EXPECT_EQ(window.PushButton1.text(), QStringLiteral("Next"));
    EXPECT_TRUE(window.PushButton3.isEnabled());
    press(window.PushButton1);
    EXPECT_EQ(window.FirstNumber, 3);
    press(window.PushButton1);
    EXPECT_EQ(window.FirstNumber, 0);
    EXPECT_EQ(window.PushButton1.text(), QStringLiteral("Find"));
    EXPECT_FALSE(window.PushButton3.isEnabled());
    EXPECT_EQ(ui->beepCount(), 1);
    EXPECT_EQ(drawing->NbSelected, 0);
}

TEST_F(DialogFindReplaceTest, ReplaceChangesTheTextFoundAndFindsTheNext)
{
    DialogFindReplace& window = open();
    QTest::keyClicks(&window.EditField1, QStringLiteral("door"));
    QTest::keyClicks(&window.EditField2, QStringLiteral("gate"));
    EXPECT_FALSE(window.PushButton3.isEnabled()); // nothing found yet
    press(window.PushButton1);
    press(window.PushButton3);
    EXPECT_EQ(text(1), QStringLiteral("Front gate"));
    EXPECT_EQ(text(3), QStringLiteral("back DOOR"));
    EXPECT_EQ(window.FirstNumber, 3);
    EXPECT_TRUE(DialogFindReplace::Existe());
}

// Replace rewrites the text found whatever the user selected since; once that text is gone, or
// no text is found any more, it beeps and changes nothing. The tool's cursor is back each time.
TEST_F(DialogFindReplaceTest, ReplaceTouchesOnlyTheTextFoundWhileItIsThere)
{
    drawing->Add_Line(0, 0, 50, 0, 1, 0, false, false, false, 100);
    drawing->Tab_Layers(0)->nombre_object = drawing->Dim_Liste;
    const std::shared_ptr<Objet_Dessin> line = drawing->Liste_Objet(4);
    const auto waiting = [] {
        return QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
    };
    DialogFindReplace& window = open();
    QTest::keyClicks(&window.EditField1, QStringLiteral("door"));
    QTest::keyClicks(&window.EditField2, QStringLiteral("gate"));

    press(window.PushButton1); // "Front door"
    drawing->Deselect_All(true);
    press(window.PushButton3);
    EXPECT_EQ(text(1), QStringLiteral("Front gate"));
    EXPECT_EQ(window.FirstNumber, 3);
    EXPECT_FALSE(waiting());

    // "back DOOR" found, then the line alone selected.
    drawing->Deselect_All(true);
    drawing->Selectionne_Objet(4, true);
    press(window.PushButton3);
    EXPECT_EQ(text(3), QStringLiteral("back gate"));
    EXPECT_EQ(ui->beepCount(), 1); // no further door
    EXPECT_FALSE(waiting());

    window.EditField1.setPlainText(QStringLiteral("gate"));
    window.EditField2.setPlainText(QStringLiteral("door"));
    press(window.PushButton1); // "Front gate"
    ASSERT_EQ(window.FirstNumber, 1);
    drawing->Delete_Objet(1, true);
    press(window.PushButton3);
    EXPECT_EQ(ui->beepCount(), 2);
    EXPECT_EQ(text(2), QStringLiteral("back gate")); // now at the index found
    EXPECT_FALSE(waiting());
    EXPECT_EQ(drawing->Liste_Objet(3), line);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(QLatin1Char(' ')).toStdString();
}

// The wait for the repaint after Replace: a second press is refused, and a drawing closed
// meanwhile ends the press without a search.
TEST_F(DialogFindReplaceTest, ReplaceWaitsOnceAndSurvivesTheDrawingClosing)
{
    DialogFindReplace& window = open();
    QTest::keyClicks(&window.EditField1, QStringLiteral("door"));
    QTest::keyClicks(&window.EditField2, QStringLiteral("gate"));
    press(window.PushButton1);
    bool armed = true;
    bool waited = false;
    // Posted as the button goes down: it comes during the wait that follows the click.
    QObject::connect(&window.PushButton3, &QPushButton::pressed, &window, [&] {
        if (!std::exchange(armed, false))
            return;
        QTimer::singleShot(0, &window, [&] {
            waited = true;
            EXPECT_EQ(text(1), QStringLiteral("Front gate"));
            press(window.PushButton3);
            press(window.PushButton2);
            Module1::Dessin_Courant = nullptr;
        });
    });
    press(window.PushButton3);
    ASSERT_TRUE(waited);
    EXPECT_EQ(text(3), QStringLiteral("back DOOR"));
    EXPECT_EQ(ui->beepCount(), 2);
    EXPECT_TRUE(DialogFindReplace::Existe());
    EXPECT_TRUE(reported.isEmpty()) << reported.join(QLatin1Char(' ')).toStdString();

    press(window.PushButton3); // no drawing in front
    EXPECT_EQ(ui->beepCount(), 3);
}

TEST_F(DialogFindReplaceTest, ReplaceAllChangesEveryTextAndCloses)
{
    DialogFindReplace& window = open();
    QTest::keyClicks(&window.EditField1, QStringLiteral("door"));
    QTest::keyClicks(&window.EditField2, QStringLiteral("gate"));
    press(window.PushButton2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(text(1), QStringLiteral("Front gate"));
    EXPECT_EQ(text(3), QStringLiteral("back gate"));
    EXPECT_EQ(drawing->NbSelected, 2);
    EXPECT_FALSE(DialogFindReplace::Existe());
}

// Return presses Find, then Next, from either field or a scope button, and nothing while there is
// nothing to find; Shift+Return is a new line of the field. The close box puts the window away
// with its texts, and its next opening searches afresh.
TEST_F(DialogFindReplaceTest, ReturnPressesFindAndTheCloseBoxCloses)
{
    DialogFindReplace& window = open();
    QTest::keyClick(&window.EditField1, Qt::Key_Return);
    EXPECT_EQ(window.EditField1.toPlainText(), QString());
    EXPECT_EQ(ui->beepCount(), 0);
    QTest::keyClicks(&window.EditField1, QStringLiteral("door"));
    EXPECT_TRUE(window.PushButton1.isDefault());
    QTest::keyClick(&window.EditField1, Qt::Key_Return);
    EXPECT_EQ(window.EditField1.toPlainText(), QStringLiteral("door"));
    EXPECT_EQ(window.FirstNumber, 1);
    QTest::keyClick(&window.EditField2, Qt::Key_Enter);
    EXPECT_EQ(window.FirstNumber, 3);
    window.RadioButton3.setFocus();
    QTest::keyClick(&window.RadioButton3, Qt::Key_Return);
    EXPECT_EQ(window.FirstNumber, 0);
    EXPECT_EQ(ui->beepCount(), 1); // no further door
    QTest::keyClick(&window.EditField1, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(window.EditField1.toPlainText(), QStringLiteral("door\n"));
    EXPECT_EQ(window.FirstNumber, 0);
    window.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(DialogFindReplace::Existe() && DialogFindReplace::Instance().isVisible());
    DialogFindReplace& again = open();
    EXPECT_EQ(again.EditField1.toPlainText(), QStringLiteral("door\n"));
    EXPECT_EQ(again.FirstNumber, 0);
}

} // namespace
