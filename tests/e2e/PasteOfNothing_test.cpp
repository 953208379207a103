// A paste when the clipboard holds data of no format at all (nothing copied since the login, or
// the program that copied has quit) leaves every text field of the program as it was: the
// in-place editor of a drawing's text, and every text area and line field of every window and
// palette, by the paste keys and, where the system has a selection, by the middle button. Qt 6.4's
// text areas die on such a paste; the tests run in a process of their own so that such a death
// fails them alone.

#include "TestInChild.h"
#include "e2e/EveryWindow.h"
#include "e2e/RoadUser.h"
#include "e2e/RunningProgram.h"

#include "common/settings/Data_Prefs.h"
#include "palettes/Palettes_Toutes.h"

#include <QAbstractScrollArea>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTextEdit>

#include <functional>
#include <memory>
#include <string>

namespace {

class ProgramPasting : public vktest::RunningProgram {
public:
    explicit ProgramPasting()
        : RunningProgram(0)
    {
    }
    void TestBody() override { }
};

// The clipboard as a session leaves it when its owner has gone: data with no format.
void emptyTheClipboard()
{
    QGuiApplication::clipboard()->setMimeData(new QMimeData);
}

QString textOf(const QWidget& field)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(&field))
        return line->text();
    if (const auto* area = qobject_cast<const QPlainTextEdit*>(&field))
        return area->toPlainText();
    return qobject_cast<const QTextEdit*>(&field)->toPlainText();
}

// The Paste entry of the field's own context menu is offered only when there is something to
// paste.
bool contextMenuOffersPaste(QWidget& field)
{
    std::unique_ptr<QMenu> menu;
    if (auto* line = qobject_cast<QLineEdit*>(&field))
        menu.reset(line->createStandardContextMenu());
    else if (auto* area = qobject_cast<QPlainTextEdit*>(&field))
        menu.reset(area->createStandardContextMenu());
    else
        menu.reset(qobject_cast<QTextEdit*>(&field)->createStandardContextMenu());
    for (QAction* entry : menu->actions()) {
        if (entry->shortcut() == QKeySequence(QKeySequence::Paste) || entry->text().startsWith(QLatin1String("&Paste")))
            return entry->isEnabled();
    }
    return false;
}

// Ctrl+V and Shift+Insert into the field, its text selected whole: the text stays, and so does
// the program.
void expectPasteOfNothingKeeps(QWidget& field, const std::string& where)
{
    SCOPED_TRACE(where);
    const QString before = textOf(field);
    emptyTheClipboard();
    for (const auto& [key, modifiers] :
        { std::pair { Qt::Key_V, Qt::KeyboardModifiers(Qt::ControlModifier) }, { Qt::Key_Insert, Qt::ShiftModifier } }) {
        QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&field, key, modifiers);
        vktest::ProgramInProcess::settle();
        EXPECT_EQ(textOf(field).toStdString(), before.toStdString());
    }
    EXPECT_FALSE(contextMenuOffersPaste(field)) << "its context menu offers a paste of nothing";
}

bool pastableField(const QWidget& field)
{
    if (!field.isVisible() || !field.isEnabled())
        return false;
    if (const auto* line = qobject_cast<const QLineEdit*>(&field))
        return !line->isReadOnly();
    if (const auto* area = qobject_cast<const QPlainTextEdit*>(&field))
        return !area->isReadOnly();
    if (const auto* area = qobject_cast<const QTextEdit*>(&field))
        return !area->isReadOnly();
    return false;
}

using FieldCheck = std::function<void(QWidget&, const std::string&)>;

// Every editable text field of the window as it shows, checked; how many there were.
int checkEveryField(QWidget& window, const QString& name, const FieldCheck& check)
{
    int fields = 0;
    for (QWidget* field : window.findChildren<QWidget*>()) {
        if (!pastableField(*field))
            continue;
        ++fields;
        check(*field, name.toStdString() + " " + field->objectName().toStdString());
    }
    return fields;
}

// Every editable text field of every palette and window, each shown in turn, checked; how many
// there were.
int checkEveryFieldOfEveryWindow(const FieldCheck& check)
{
    // The palettes stay shown while the walk types into them.
    Module1::Gbl_Data_Prefs->fl_auto_retractable = false;
    int fields = 0;
    for (const auto& [name, opener] : vktest::everyPalette()) {
        QWidget& palette = opener();
        const bool shown = palette.isVisible();
        palette.show();
        vktest::ProgramInProcess::settle();
        fields += checkEveryField(palette, name, check);
        if (!shown)
            palette.hide();
    }
    for (const auto& [name, opener] : vktest::everyPlainWindow()) {
        QDialog& window = opener();
        window.show();
        vktest::ProgramInProcess::settle();
        fields += checkEveryField(window, name, check);
        window.hide();
    }
    for (const auto& [name, opener] : vktest::everyWindow()) {
        Dialog_Window& window = opener();
        const QPointer<Dialog_Window> kept = &window;
        window.show();
        vktest::ProgramInProcess::settle();
        fields += checkEveryField(window, name, check);
        if (kept)
            kept->Close();
        vktest::ProgramInProcess::settle();
    }
    return fields;
}

// The middle button's paste of the system's selection into a text area, through its viewport as
// the button reaches it, when the selection holds data of no format and the clipboard holds text
// (which is no paste of the selection): the text stays, and so does the program. Whether the
// field is a text area.
bool middleClickOfNothingKeeps(QWidget& field, const std::string& where)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(&field);
    if (area == nullptr)
        return false;
    SCOPED_TRACE(where);
    const QString before = textOf(field);
    QClipboard& clipboard = *QGuiApplication::clipboard();
    clipboard.setText(QStringLiteral("South"));
    clipboard.setMimeData(new QMimeData, QClipboard::Selection);
    QTest::mouseClick(area->viewport(), Qt::MiddleButton, {}, QPoint(4, 4));
    vktest::ProgramInProcess::settle();
    EXPECT_EQ(textOf(field).toStdString(), before.toStdString());
    return true;
}

// "North wall" typed with the text tool, in the in-place editor it opens.
QTextEdit& textTypedInPlace()
{
    road::User user;
    user.chooseTool(Tools_Palette::Outil_Texte);
    user.click(QPoint(120, 120));
    QTextEdit& editor = *user.drawing().EditField1;
    QTest::keyClicks(&editor, QStringLiteral("North wall"));
    return editor;
}

TEST(PasteOfNothing, TheInPlaceEditorKeepsItsTextAndStillPastesText)
{
    if (!vktest::inOwnProcess())
        return;
    ProgramPasting program;
    QTextEdit& editor = textTypedInPlace();
    ASSERT_TRUE(editor.isVisible());
    expectPasteOfNothingKeeps(editor, "the in-place editor");

    // Text on the clipboard is still pasted.
    QGuiApplication::clipboard()->setText(QStringLiteral("South"));
    QTest::keyClick(&editor, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(&editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editor.toPlainText().toStdString(), "North wallSouth");
}

TEST(PasteOfNothing, EveryTextFieldOfEveryWindowAndPaletteKeepsItsText)
{
    if (!vktest::inOwnProcess())
        return;
    ProgramPasting program;
    const int fields = checkEveryFieldOfEveryWindow(expectPasteOfNothingKeeps);
    // The script editor, Find/Replace and the command line among them.
    EXPECT_GT(fields, 40);
}

// The middle button pastes the system's selection, which the offscreen platform has not: on a
// virtual X server, the in-place editor and every text area of every window and palette keep
// their text when the selection holds nothing; a selection that holds text is still pasted.
TEST(PasteOfNothing, TheMiddleButtonsPasteOfAnEmptySelectionKeepsEveryTextArea)
{
    bool here = false;
    vktest::onVirtualDisplay(here);
    if (!here)
        return;
    ProgramPasting program;
    ASSERT_TRUE(QGuiApplication::clipboard()->supportsSelection());
    QTextEdit& editor = textTypedInPlace();
    ASSERT_TRUE(editor.isVisible());
    ASSERT_TRUE(middleClickOfNothingKeeps(editor, "the in-place editor"));

    QGuiApplication::clipboard()->setText(QStringLiteral("East"), QClipboard::Selection);
    const QPoint start = editor.cursorRect(QTextCursor(editor.document())).center();
    QTest::mouseClick(editor.viewport(), Qt::MiddleButton, {}, start);
    vktest::ProgramInProcess::settle();
    EXPECT_EQ(editor.toPlainText().toStdString(), "EastNorth wall") << "the selection's text is pasted";

    int areas = 0;
    checkEveryFieldOfEveryWindow(
        [&](QWidget& field, const std::string& where) { areas += middleClickOfNothingKeeps(field, where); });
    // The script editor's and Find/Replace's two.
    EXPECT_GE(areas, 3);
}

} // namespace
