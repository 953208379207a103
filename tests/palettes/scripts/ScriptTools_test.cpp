// The scripts palette on a real drawing: its buttons laid out for the scripts read, their
// pictures, their pressed states, and what a click starts: a script run at once, a script armed
// for a drag, the editor with Alt held or with "+".

#include "drawing/ToolsFixture.h"
#include "scripting/ScriptsFolder.h"

#include "dialogs/scripts/ScriptEdit.h"
#include "palettes/scripts/ScriptTools.h"

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

namespace {

using vktest::ScriptsFolder;

// Fixture for tests that need a script palette. A test hands its scripts to palette(), which
// writes them to the folder, loads them and shows the palette, then presses buttons by index. The
// tests count on button i belonging to the i-th script passed in.
class ScriptsPalette : public ToolsFixture {
protected:
    // This body runs before the folder member and the base fixture are destroyed, so the editor
    // and the palette go while the drawing and the script files still exist.
    ~ScriptsPalette() override
    {
        if (::ScriptEdit::Existe())
            ::ScriptEdit::Instance().Close();
        Module1::Palette_ScriptTools = nullptr;
        // No event loop runs here, so deletions put off with deleteLater are carried out by hand;
        // otherwise widgets could outlive the test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Writes the scripts, reads them as start-up does and makes the palette.
    ScriptTools& palette(const std::vector<ScriptsFolder::Script>& scripts)
    {
        int n = 0;
        for (const ScriptsFolder::Script& s : scripts)
            folder.write(QStringLiteral("script%1.txt").arg(n++), ScriptsFolder::file(s));
        // Loading comes before the palette is made, because the buttons are laid out for the
        // scripts already read.
        Module1::Load_Scripts();
        Module1::Palette_ScriptTools = vk::Ref<ScriptTools>::make();
        Module1::Palette_ScriptTools->show();
        return *Module1::Palette_ScriptTools;
    }
    void clickButton(ScriptTools& p, int64_t i, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::mouseClick(&p.BScript(i), Qt::LeftButton, m, QPoint(5, 5));
    }
    ScriptsFolder folder;
};

// A script that draws two horizontal lines, so one run adds two objects. With now set it runs on
// the click, otherwise it waits for a drag.
ScriptsFolder::Script lines(bool now)
{
    ScriptsFolder::Script s;
    s.now = now;
    s.source = QStringLiteral("Add_Line(0, 0, 10, 0, 1, 0, false, false, false, 100);\n"
                              "Add_Line(0, 5, 10, 5, 1, 0, false, false, false, 100);");
    return s;
}

TEST_F(ScriptsPalette, ButtonsStandTwoToARowUnderThePlusButton)
{
    struct Case {
        int scripts;
        int height;
        QPoint lastButton;
    };
    // Rows are 24 high and start at y 30, below the plus button. Six scripts fill three rows: 30 +
    // 3 * 24 = 102 high, and the last, index 5, stands in column 1 of row 2, at x 28 and y 30 + 2
    // * 24 = 78.
    for (const Case c :
        { Case { 1, 54, { 0, 30 } }, Case { 3, 78, { 0, 54 } }, Case { 6, 102, { 28, 78 } } }) {
        ScriptTools& p = palette(std::vector<ScriptsFolder::Script>(static_cast<size_t>(c.scripts)));
        EXPECT_EQ(p.height(), c.height) << c.scripts;
        EXPECT_EQ(p.NbBScript(), c.scripts);
        EXPECT_EQ(p.BScript(c.scripts - 1).geometry(), QRect(c.lastButton, QSize(28, 24))) << c.scripts;
        EXPECT_EQ(p.windowTitle(), QStringLiteral("Scripts"));
        // Emptied after each case, so that a case with fewer scripts than the one before would not
        // find leftover files.
        QDir(folder.path).removeRecursively();
        QDir().mkpath(folder.path);
    }
    // The @2x mark goes before the last dot, or at the end when there is no dot; a leading or
    // trailing dot counts like any other.
    for (const auto& [name, big] : { std::pair { "a.b.png", "a.b@2x.png" }, std::pair { "icon", "icon@2x" },
             std::pair { ".png", "@2x.png" }, std::pair { "name.", "name@2x." } })
        EXPECT_EQ(ScriptTools::Nom_2x(QLatin1String(name)), QLatin1String(big));
}

TEST_F(ScriptsPalette, AButtonPaintsItsPictureFromTheScriptsFolderOnly)
{
    QImage red(28, 24, QImage::Format_ARGB32);
    red.fill(Qt::red);
    red.save(folder.path + QStringLiteral("/up.png"));
    ScriptsFolder::Script pictured;
    pictured.up = QStringLiteral("up.png");
    ScriptsFolder::Script elsewhere;
    // Names the picture by a path instead of a bare file name, so its button must not turn red.
    elsewhere.up = QStringLiteral("../Scripts/up.png");
    ScriptTools& p = palette({ pictured, elsewhere });
    EXPECT_EQ(p.BScript(0).grab().toImage().pixelColor(10, 10), QColor(Qt::red));
    EXPECT_NE(p.BScript(1).grab().toImage().pixelColor(10, 10), QColor(Qt::red))
        << "a path is no picture name";
}

// Two scripts without pictures of their own look the same: the pointer resting on a button shows
// its script's name, without the script files' ending, while the help tags are on.
TEST_F(ScriptsPalette, TheHelpTagOfAButtonNamesItsScript)
{
    const vktest::Kept helpTags { Module1::Fl_HelpTags };
    ScriptsFolder::Script boxes = lines(true);
    boxes.name = QStringLiteral("boxes.js");
    ScriptsFolder::Script older = lines(true);
    older.name = QStringLiteral("two lines");
    ScriptTools& p = palette({ boxes, older });
    // The tag shown after the pointer rested on button i. (A tag that is going may still show.)
    const auto shownTag = [&](int64_t i) {
        QWidget& button = p.BScript(i);
        // The tooltip event is sent straight to the button, which spares the test the hover delay.
        QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), button.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&button, &hover);
        const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        return shown;
    };
    Module1::Fl_HelpTags = false;
    // Compared with the name rather than with an empty string, since a fading tag may still be
    // visible.
    EXPECT_NE(shownTag(0), QStringLiteral("boxes"));
    Module1::Fl_HelpTags = true;
    EXPECT_EQ(shownTag(0), QStringLiteral("boxes"));
    EXPECT_EQ(shownTag(1), QStringLiteral("two lines"));
}

TEST_F(ScriptsPalette, AClickRunsAScriptAtOnceAndTheButtonComesBackUp)
{
    ScriptTools& p = palette({ lines(true) });
    // Taken before the click, to show that both lines together cost a single undo step; the one
    // undo below then empties the drawing.
    const int64_t undo = undoCount();
    clickButton(p, 0);
    ASSERT_EQ(w->Dim_Liste, 2);
    EXPECT_EQ(w->NbSelected, 2);
    EXPECT_TRUE(w->Liste_Objet(1)->isGrouped);
    EXPECT_EQ(w->ObjetsHierarchises(), 2);
    EXPECT_EQ(undoCount(), undo + 1);
    EXPECT_EQ(currentTool(), 0);
    EXPECT_EQ(p.LastButtonDown, -1) << "released after the run";
    w->_EditUndo_Action();
    EXPECT_EQ(w->Dim_Liste, 0);
}

TEST_F(ScriptsPalette, AScriptForADragStaysEngagedUntilAnotherToolIsChosen)
{
    ScriptsFolder::Script rect = lines(false);
    rect.line = false;
    rect.source = QStringLiteral("Add_Rect(Firstx, Firsty, Lastx, Lasty, 1, 0, 0, false, 100, 100);");
    ScriptTools& p = palette({ lines(false), rect });
    clickButton(p, 1);
    // Armed scripts show as negative tools in steps of a thousand: button 1 gives -2000, button 0
    // gives -1000.
    EXPECT_EQ(currentTool(), -2000);
    EXPECT_EQ(p.LastButtonDown, 1);
    EXPECT_EQ(p.PreviousButtonDown, 1);
    // The drag's end points reach the script as Firstx to Lasty, so the rectangle's right edge
    // lands on 60.
    drag(QPoint(10, 10), { QPoint(60, 40) });
    ASSERT_EQ(w->Dim_Liste, 1);
    EXPECT_EQ(w->Liste_Objet(1)->Max_x, 60);
    EXPECT_EQ(p.LastButtonDown, 1) << "still engaged after its run";

    clickButton(p, 0);
    EXPECT_EQ(currentTool(), -1000);
    EXPECT_EQ(p.LastButtonDown, 0);
    Module1::Palette_Outils->DoSelectTools(0);
    EXPECT_EQ(p.LastButtonDown, -1);
}

TEST_F(ScriptsPalette, WithNoDrawingAPressOnlyBeeps)
{
    ScriptTools& p = palette({ lines(true) });
    Module1::Dessin_Courant = nullptr;
    const int64_t beeps = ui->beepCount();
    clickButton(p, 0);
    EXPECT_EQ(ui->beepCount(), beeps + 1);
    EXPECT_EQ(p.LastButtonDown, -1);
    // Put back once the press is checked. w pointed to the drawing all along, so its empty list
    // shows that the script did not run.
    Module1::Dessin_Courant = w;
    EXPECT_EQ(w->Dim_Liste, 0);
}

TEST_F(ScriptsPalette, AltClickAndThePlusButtonOpenTheEditor)
{
    ScriptsFolder::Script s = lines(true);
    s.name = QStringLiteral("two lines");
    ScriptTools& p = palette({ s });
    clickButton(p, 0, Qt::AltModifier);
    EXPECT_EQ(w->Dim_Liste, 0) << "opened, not run";
    ASSERT_TRUE(::ScriptEdit::Existe());
    ::ScriptEdit& editor = ::ScriptEdit::Instance();
    EXPECT_TRUE(editor.isVisible());
    EXPECT_TRUE(p.FlEditScrip);
    EXPECT_EQ(editor.NameScript, QStringLiteral("two lines"));
    EXPECT_TRUE(editor.EditField1().toPlainText().startsWith(QStringLiteral("Add_Line(0, 0,")));
    // The button stays down while the editor is open, unlike after an immediate run.
    EXPECT_EQ(p.LastButtonDown, 0);

    editor.close();
    // The closed editor is destroyed only when its deferred deletion is processed, so this must
    // come before checking that it no longer exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(::ScriptEdit::Existe());
    EXPECT_FALSE(p.FlEditScrip);
    EXPECT_EQ(currentTool(), 0);
    // The second way in: the plus button opens an editor again after the first is gone, and the
    // palette's flag is set once more.
    p.PushButton1().click();
    ASSERT_TRUE(::ScriptEdit::Existe());
    EXPECT_TRUE(::ScriptEdit::Instance().isVisible());
    EXPECT_TRUE(p.FlEditScrip);
}

} // namespace
