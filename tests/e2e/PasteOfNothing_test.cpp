// A paste when the clipboard holds data of no format at all (nothing copied since the login, or
// the program that copied has quit) leaves every text field of the program as it was: the
// in-place editor of a drawing's text, and every text area and line field of every window and
// palette. Qt 6.4's text areas die on such a paste; the tests run in a process of their own so
// that such a death fails them alone.

#include "TestInChild.h"
#include "e2e/EveryWindow.h"
#include "e2e/RoadUser.h"
#include "e2e/RunningProgram.h"

#include "common/settings/Data_Prefs.h"
#include "palettes/Palettes_Toutes.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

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

// Every editable text field of the window as it shows; how many there were.
int expectEveryFieldKeeps(QWidget& window, const QString& name)
{
    int fields = 0;
    for (QWidget* field : window.findChildren<QWidget*>()) {
        if (!pastableField(*field))
            continue;
        ++fields;
        expectPasteOfNothingKeeps(*field, name.toStdString() + " " + field->objectName().toStdString());
    }
    return fields;
}

TEST(PasteOfNothing, TheInPlaceEditorKeepsItsTextAndStillPastesText)
{
    if (!vktest::inOwnProcess())
        return;
    ProgramPasting program;
    road::User user;
    user.chooseTool(Tools_Palette::Outil_Texte);
    user.click(QPoint(120, 120));
    QTextEdit& editor = *user.drawing().EditField1;
    ASSERT_TRUE(editor.isVisible());
    QTest::keyClicks(&editor, QStringLiteral("North wall"));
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
    // The palettes stay shown while the walk types into them.
    Module1::Gbl_Data_Prefs->fl_auto_retractable = false;
    int fields = 0;
    for (const auto& [name, opener] : vktest::everyPalette()) {
        QWidget& palette = opener();
        const bool shown = palette.isVisible();
        palette.show();
        vktest::ProgramInProcess::settle();
        fields += expectEveryFieldKeeps(palette, name);
        if (!shown)
            palette.hide();
    }
    for (const auto& [name, opener] : vktest::everyPlainWindow()) {
        QDialog& window = opener();
        window.show();
        vktest::ProgramInProcess::settle();
        fields += expectEveryFieldKeeps(window, name);
        window.hide();
    }
    for (const auto& [name, opener] : vktest::everyWindow()) {
        Dialog_Window& window = opener();
        const QPointer<Dialog_Window> kept = &window;
        window.show();
        vktest::ProgramInProcess::settle();
        fields += expectEveryFieldKeeps(window, name);
        if (kept)
            kept->Close();
        vktest::ProgramInProcess::settle();
    }
    // The script editor, Find/Replace and the command line among them.
    EXPECT_GT(fields, 40);
}

} // namespace
