// Texts as a user types and changes them in the running program: a word given its own size in the
// in-place editor keeps it on its own letters after Text > Find replaces a word before it, and a
// text edited in place is drawn where, and in the lines, it was seen while typing.

#include "e2e/RoadUser.h"
#include "e2e/RunningProgram.h"

#include "common/settings/Data_Prefs.h"
#include "dialogs/options/Dialog_Name_View.h"
#include "dialogs/selectfindpaste/DialogFindReplace.h"
#include "model/texts/Objet_String.h"
#include "palettes/text/Text_Palette.h"
#include "platform/graphics/Canvas.h"
#include "platform/text/StyledText.h"
#include "platform/ui/WindowHeight.h"

#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>

#include <functional>
#include <memory>
#include <utility>

namespace {

class TextsOnScreen : public vktest::RunningProgram {
protected:
    WDessin& w() const { return user.drawing(); }
    QTextEdit& editor() const { return *w().EditField1; }

    // A text typed with the text tool at `at` (canvas points); the editor stays open.
    void typeNewText(QPoint at, const QString& characters)
    {
        user.chooseTool(Tools_Palette::Outil_Texte);
        user.click(at);
        ASSERT_TRUE(editor().isVisible());
        QTest::keyClicks(&editor(), characters);
        settle();
    }
    // A click on empty paper with the arrow tool: the editor closes, nothing stays selected.
    void closeEditor()
    {
        user.chooseTool(Tools_Palette::Outil_Fleche);
        user.click(QPoint(20, w().Canvas1->height() - 20));
        ASSERT_FALSE(editor().isVisible());
    }
    // A click of the text tool at `at` places a text that keeps what is typed into it.
    void expectAClickPlacesAText(QPoint at)
    {
        const int64_t before = w().Dim_Liste;
        user.click(at);
        EXPECT_EQ(Module1::Outil_Courant(), Tools_Palette::Outil_Texte);
        ASSERT_TRUE(editor().isVisible());
        QTest::keyClicks(&editor(), QStringLiteral("Door"));
        closeEditor();
        ASSERT_EQ(w().Dim_Liste, before + 1);
        EXPECT_EQ(lastText().Texte, QStringLiteral("Door"));
    }
    Objet_String& lastText() const
    {
        auto* text = dynamic_cast<Objet_String*>(w().Liste_Objet(w().Dim_Liste).get());
        if (text == nullptr)
            throw std::runtime_error("the last object is no text");
        return *text;
    }
    // Chooses the item of the Text menu's submenu `submenu` that reads `text`.
    void textMenu(const char* submenu, const QString& text)
    {
        QMenu* menu = App().Menus->Bar->Submenu(QString::fromLatin1(submenu));
        ASSERT_NE(menu, nullptr);
        user.open(*menu->menuAction());
        for (QAction* a : menu->actions()) {
            if (a->text() == text) {
                a->trigger();
                settle();
                return;
            }
        }
        FAIL() << "no item " << text.toStdString();
    }

    // The bounds of the dark pixels of `picture` inside `area` (the picture's coordinates),
    // moved by `offset`: where the letters are, in the window's coordinates.
    static QRect ink(const QImage& picture, const QRect& area, QPoint offset)
    {
        QRect found;
        const QRect inside = area.intersected(picture.rect());
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (qGray(picture.pixel(x, y)) < 128)
                    found |= QRect(x, y, 1, 1);
        return found.translated(offset);
    }

    road::User user;
};

// At a first start a text is typed in the font that a start with settings that name none gives,
// whatever the editor's own font, and keeps it through a save and a reopening.
TEST_F(TextsOnScreen, AFirstStartsTextIsTypedInTheDefaultFontThatTheFileKeeps)
{
    EXPECT_EQ(w().w_Data_Prefs->s_DFName, QStringLiteral("Helvetica"));
    typeNewText(QPoint(100, 100), QStringLiteral("Plan"));
    closeEditor();
    const QString font = lastText().mFont;
    EXPECT_EQ(font, QStringLiteral("Helvetica"));
    vk::StyledText styled;
    styled.SetRTFData(lastText().mRTFData);
    EXPECT_EQ(styled.StyleAt(0).Font, font);

    const QTemporaryDir files;
    saveCloseAndReopen(files.filePath(QStringLiteral("plan.vrkd")));
    EXPECT_EQ(lastText().mFont, font);
    styled.SetRTFData(lastText().mRTFData);
    EXPECT_EQ(styled.StyleAt(0).Font, font);
}

// A text still being typed in a drawing with nothing else unsaved is part of the drawing: File >
// Save writes it, and File > Close asks before it goes (Cancel keeps it and the window).
TEST_F(TextsOnScreen, ATextStillBeingTypedIsSavedAndAskedForOnClosing)
{
    const QTemporaryDir files;
    const QString plan = files.filePath(QStringLiteral("plan.vrkd"));
    ui->answerFile(plan);
    user.menu("SaveasVorkandafile");
    ASSERT_FALSE(w().Fl_Fichiermodifie);

    typeNewText(QPoint(100, 100), QStringLiteral("Hall"));
    ui->answerMessage(vk::MessageButton::Cancel);
    user.menu("FileClose");
    ASSERT_EQ(ui->requests().size(), 2) << "no question on closing";
    EXPECT_TRUE(ui->requests().last().message.Message.contains(w().WName));
    EXPECT_EQ(lastText().Texte, QStringLiteral("Hall"));
    EXPECT_TRUE(w().Fl_Fichiermodifie && w().isWindowModified());

    typeNewText(QPoint(100, 200), QStringLiteral("Kitchen"));
    user.menu("FileSave");
    QFile saved(plan);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    EXPECT_TRUE(bytes.contains("Hall") && bytes.contains("Kitchen"));
    EXPECT_FALSE(w().Fl_Fichiermodifie);
}

// "world" made 24 points in the editor, then "drafter" replaced by a longer and by a shorter word
// from Text > Find: every letter of "world" keeps the size, every other letter the text's own,
// and the line stays one line.
TEST_F(TextsOnScreen, ReplacingAWordKeepsTheStylesOfTheWordsAfterIt)
{
    typeNewText(QPoint(100, 100), QStringLiteral("Hello drafter and world"));
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(&editor(), Qt::Key_Left, Qt::ShiftModifier);
    ASSERT_EQ(editor().textCursor().selectedText().toStdString(), "world");
    textMenu("TextSize", QStringLiteral("24"));
    closeEditor();
    Objet_String& text = lastText();
    const double size = static_cast<double>(w().w_Data_Prefs->s_DFSize);
    ASSERT_NE(size, 24);
    w().Canvas1->repaint();
    const double oneLine = text.LPointsY(1) - text.LPointsY(0);

    for (const auto& [find, by] :
        { std::pair { "drafter", "chief designer" }, { "chief designer", "man" } }) {
        SCOPED_TRACE(by);
        user.menu("MTextFind");
        ASSERT_TRUE(DialogFindReplace::Existe());
        DialogFindReplace& window = DialogFindReplace::Instance();
        window.EditField1.clear();
        window.EditField2.clear();
        QTest::keyClicks(&window.EditField1, QString::fromLatin1(find));
        QTest::keyClicks(&window.EditField2, QString::fromLatin1(by));
        QTest::mouseClick(&window.PushButton2, Qt::LeftButton);
        settle();
        const QString expected = QStringLiteral("Hello %1 and world").arg(QString::fromLatin1(by));
        ASSERT_EQ(text.Texte, expected);
        vk::StyledText styled;
        styled.SetRTFData(text.mRTFData);
        ASSERT_EQ(styled.Text(), expected);
        const qsizetype world = expected.size() - 5;
        for (qsizetype i = 0; i < expected.size(); ++i)
            EXPECT_EQ(styled.StyleAt(i).Size, i >= world ? 24 : size)
                << expected.at(i).toLatin1() << " at " << i;
        // The line stays whole, in a box that grew with it.
        w().Canvas1->repaint();
        EXPECT_DOUBLE_EQ(text.LPointsY(1) - text.LPointsY(0), oneLine);
    }
}

// "AB CD EF", then Find/Replace typed as a user types it: "CD" and Return, "XY" and Return, Replace
// all. Return presses Find and puts no line break in a field: the text reads "AB XY EF" on the
// one line it had, where the break that Return typed into the replacement split it in two.
TEST_F(TextsOnScreen, ReplaceAllTypedWithReturnKeepsAOneLineText)
{
    typeNewText(QPoint(100, 100), QStringLiteral("AB CD EF"));
    closeEditor();
    Objet_String& text = lastText();
    w().Canvas1->repaint();
    const double oneLine = text.LPointsY(1) - text.LPointsY(0);

    user.menu("MTextFind");
    ASSERT_TRUE(DialogFindReplace::Existe());
    DialogFindReplace& window = DialogFindReplace::Instance();
    QTest::keyClicks(&window.EditField1, QStringLiteral("CD"));
    QTest::keyClick(&window.EditField1, Qt::Key_Return);
    settle();
    EXPECT_EQ(window.FirstNumber, w().Dim_Liste) << "Return found the text";
    QTest::keyClicks(&window.EditField2, QStringLiteral("XY"));
    QTest::keyClick(&window.EditField2, Qt::Key_Return);
    EXPECT_EQ(window.EditField1.toPlainText().toStdString(), "CD");
    EXPECT_EQ(window.EditField2.toPlainText().toStdString(), "XY");
    QTest::mouseClick(&window.PushButton2, Qt::LeftButton);
    settle();
    EXPECT_EQ(text.Texte.toStdString(), "AB XY EF");
    w().Canvas1->repaint();
    EXPECT_DOUBLE_EQ(text.LPointsY(1) - text.LPointsY(0), oneLine);
}

// A text whose line grows past its box while typing, at zoom 100 % and 200 %: once the editor
// closes, its letters are drawn where the editor showed them, on one line, not wrapped into a box
// of the old width; and a text only opened and closed keeps its box.
TEST_F(TextsOnScreen, ATextEditedInPlaceIsDrawnAsItWasTyped)
{
    for (const int zoom : { 100, 200 }) {
        SCOPED_TRACE(zoom);
        if (zoom == 200) {
            // A new drawing, zoomed in: nothing of the first text near the new one.
            user.menu("CNewPlan");
            user.menu("MZoomIn");
        }
        ASSERT_DOUBLE_EQ(w().Coef_Zoom, zoom / 100.0);
        const QPoint at(60, 60);
        typeNewText(at, QStringLiteral("Short"));
        closeEditor();
        Objet_String& text = lastText();
        const double boxWidth = text.LPointsX(1) - text.LPointsX(0);

        // Opened again and closed untouched: the box stays as it was.
        user.doubleClick(at + QPoint(5, 5));
        ASSERT_TRUE(editor().isVisible());
        closeEditor();
        EXPECT_DOUBLE_EQ(text.LPointsX(1) - text.LPointsX(0), boxWidth);

        // Opened again, the line made three times as long.
        user.doubleClick(at + QPoint(5, 5));
        ASSERT_TRUE(editor().isVisible());
        QTest::keyClick(&editor(), Qt::Key_End);
        QTest::keyClicks(&editor(), QStringLiteral(" and a good deal more"));
        settle();
        // What the user sees while typing, the caret left out.
        editor().setCursorWidth(0);
        const QRect shown = editor().geometry();
        const QRect typed = ink(editor().grab().toImage(), editor().rect(), shown.topLeft());
        editor().setCursorWidth(1);
        ASSERT_FALSE(typed.isEmpty());
        closeEditor();
        EXPECT_GT(text.LPointsX(1) - text.LPointsX(0), 2.5 * boxWidth);

        // What the drawing shows there afterwards.
        QWidget& canvas = *w().Canvas1;
        const QPoint canvasAt = canvas.geometry().topLeft();
        const QRect drawn
            = ink(canvas.grab().toImage(), shown.translated(-canvasAt).adjusted(-20, -20, 20, 40), canvasAt);
        // The drawing measures its lines in whole points of the text at 100 %: within a point of
        // the editor's, which is one pixel at 100 % and two at 200 %.
        const double point = zoom / 100.0;
        EXPECT_NEAR(drawn.left(), typed.left(), point);
        EXPECT_NEAR(drawn.top(), typed.top(), point);
        EXPECT_NEAR(drawn.right(), typed.right(), 2 * point);
        EXPECT_NEAR(drawn.bottom(), typed.bottom(), point) << "one line, as typed";
    }
}

// A text with line given nothing but spaces and line breaks is no text: closing its editor
// leaves the leader alone, with no empty box where the text would be (and that the drawing file
// would leave out).
TEST_F(TextsOnScreen, ATextWithLineTypedBlankLeavesNoEmptyBox)
{
    Module1::Fl_ClicClic = false;
    user.chooseTool(Tools_Palette::Outil_Texte_Ligne);
    const int64_t before = w().Dim_Liste;
    user.drag(QPoint(300, 300), QPoint(340, 260));
    user.click(QPoint(400, 260));
    ASSERT_EQ(w().Dim_Liste, before + 2);
    QTextEdit& plain = *w().EditField_NoStyled;
    ASSERT_TRUE(plain.isVisible());
    QTest::keyClicks(&plain, QStringLiteral("  "));
    QTest::keyClick(&plain, Qt::Key_Return);
    QTest::keyClicks(&plain, QStringLiteral(" "));
    closeEditor();
    EXPECT_FALSE(plain.isVisible());
    ASSERT_EQ(w().Dim_Liste, before + 1);
    EXPECT_FALSE(vk::isa<Objet_String>(w().Liste_Objet(w().Dim_Liste))) << "only the leader stays";
}

// A new text given up empty, by Escape or by the arrow tool and a click, leaves the text tool
// whole: chosen again, its first click places a new text, where it ended the tool.
TEST_F(TextsOnScreen, TheTextToolChosenAgainAfterAnEmptyTextPlacesOne)
{
    const std::pair<const char*, std::function<void()>> ways[] = {
        { "Escape",
            [this] {
                QTest::keyClick(&editor(), Qt::Key_Escape);
                settle();
            } },
        { "arrow tool and a click", [this] { closeEditor(); } },
    };
    int row = 100;
    for (const auto& [way, giveUp] : ways) {
        SCOPED_TRACE(way);
        row += 100;
        const int64_t before = w().Dim_Liste;
        user.chooseTool(Tools_Palette::Outil_Texte);
        user.click(QPoint(100, row));
        ASSERT_TRUE(editor().isVisible());
        giveUp();
        ASSERT_FALSE(editor().isVisible());
        ASSERT_EQ(w().Dim_Liste, before) << "the empty text goes";
        ASSERT_EQ(Module1::Outil_Courant(), Tools_Palette::Outil_Fleche);

        user.chooseTool(Tools_Palette::Outil_Texte);
        expectAClickPlacesAText(QPoint(200, row + 50));
    }
}

// A text selected keeps the text palette open, after Edit > Select All as after a click on it
// with the arrow tool, past the palettes' own folding.
TEST_F(TextsOnScreen, SelectAllWithATextKeepsTheTextPaletteOpen)
{
    ASSERT_TRUE(w().w_Data_Prefs->fl_auto_retractable);
    Text_Palette& palette = *Module1::Palette_Text;
    const auto foldingDone = [&palette] {
        EXPECT_TRUE(QTest::qWaitFor([&palette] { return !palette.TimerMinimize.isActive(); }, 10000));
        settle();
    };
    typeNewText(QPoint(100, 100), QStringLiteral("Hall"));
    closeEditor();
    foldingDone();

    // Edit > Select All, and Ctrl+A typed into the command bar's empty first field.
    const std::pair<const char*, std::function<void()>> roads[] = {
        { "Edit > Select All", [&] { user.menu("EditSelectAll"); } },
        { "Ctrl+A in the command bar",
            [&] {
                QLineEdit& field = *w().Command_Input(0);
                field.clear();
                QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
            } },
    };
    for (const auto& [what, road] : roads) {
        SCOPED_TRACE(what);
        user.click(QPoint(105, 105));
        ASSERT_EQ(w().NbSelected, 1);
        foldingDone();
        ASSERT_GT(vk::WindowHeight(palette), 0) << "a click on the text opens the palette";

        road();
        ASSERT_EQ(w().NbSelected, 1);
        EXPECT_EQ(Module1::Outil_Courant(), Tools_Palette::Outil_Fleche);
        foldingDone();
        EXPECT_GT(vk::WindowHeight(palette), 0);
    }
}

// A new text given up empty because a menu command closed its editor (a zoom, a stored view, a
// save) leaves the text tool current and whole: its hover shows the text under the pointer, and
// its next click places a text, where it ended the tool.
TEST_F(TextsOnScreen, AnEmptyTextClosedByAMenuCommandLeavesTheTextToolPlacingTexts)
{
    const QTemporaryDir files;
    typeNewText(QPoint(30, 40), QStringLiteral("Hall"));
    closeEditor();
    const std::shared_ptr<Objet_Dessin> hall = w().Liste_Objet(w().Dim_Liste);
    ASSERT_TRUE(choose("MViews_Add"));
    QTest::mouseClick(&Dialog_Name_View::Instance().PushButton1, Qt::LeftButton);
    settle();
    ASSERT_EQ(w().Views_stored.Count(), 1);
    QAction& storedView = *w().MenuViews()->menu()->actions().constLast();

    const std::pair<const char*, std::function<void()>> commands[] = {
        { "View > Zoom in", [this] { user.menu("MZoomIn"); } },
        { "View > Zoom out", [this] { user.menu("MZoomOut"); } },
        { "a stored view", [this, &storedView] { ASSERT_TRUE(choose(storedView)); } },
        { "File > Save As",
            [this, &files] {
                ui->answerFile(files.filePath(QStringLiteral("plan.vrkd")));
                ASSERT_TRUE(choose("SaveasVorkandafile"));
            } },
    };
    int row = 60;
    for (const auto& [command, closeByMenu] : commands) {
        SCOPED_TRACE(command);
        row += 60;
        user.chooseTool(Tools_Palette::Outil_Texte);
        user.pause();
        user.click(QPoint(100, row));
        ASSERT_TRUE(editor().isVisible());
        closeByMenu();
        ASSERT_FALSE(editor().isVisible());
        ASSERT_EQ(Module1::Outil_Courant(), Tools_Palette::Outil_Texte);

        const double z = w().Coef_Zoom;
        const QPoint over(static_cast<int>((hall->LPointsX(0) + 3 + w().deltax) * z),
            static_cast<int>(((hall->LPointsY(0) + hall->LPointsY(1)) / 2 + w().deltay) * z));
        ASSERT_TRUE(w().Canvas1->rect().contains(over));
        user.hover(over);
        EXPECT_TRUE(editor().isVisible() && editor().isReadOnly()) << "the hover shows the text";
        user.hover(QPoint(20, w().Canvas1->height() - 20));
        ASSERT_FALSE(editor().isVisible());

        user.pause();
        expectAClickPlacesAText(QPoint(200, row + 20));
    }
}

} // namespace
