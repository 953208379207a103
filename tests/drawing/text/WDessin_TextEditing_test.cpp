// The in-place text editors on a real window: typing into them with the keyboard, what the text
// object keeps when they close, finding and replacing in texts, and the case transforms.

#include "drawing/WindowEvents_TestSupport.h"

#include "drawing/text/EditorStyledText.h"
#include "model/texts/Objet_String.h"
#include "platform/base/Ticks.h"
#include "platform/ui/DesktopTextArea.h"

#include <QGuiApplication>
#include <QTextCursor>
#include <QTextEdit>

namespace {

class TextEditing : public WindowEvents {
protected:
    TextEditing()
    {
        w().w_Data_Prefs->s_DFName = QStringLiteral("Helvetica");
        w().w_Data_Prefs->s_DFSize = 12;
        base = w().Array_UndoData.Count();
    }
    void press(QPoint at) { QTest::mousePress(w().Canvas1, Qt::LeftButton, Qt::NoModifier, at); }
    void release(QPoint at) { QTest::mouseRelease(w().Canvas1, Qt::LeftButton, Qt::NoModifier, at); }
    void click(QPoint at)
    {
        press(at);
        release(at);
        // Longer than a double click: the next press is one of its own.
        Module1::Time_Last_Clic = -1000;
    }
    // A text of the layer 0 with the styled form rtf (empty: the object's own attributes).
    std::shared_ptr<Objet_String> addText(
        const QString& characters, double x, double y, const QString& rtf = {})
    {
        w().Add_String(characters, x, y, 12, 0, false, false, false, 0, 0, QStringLiteral("DejaVu Sans"),
            false, false, 0, 100, 100);
        auto text = std::dynamic_pointer_cast<Objet_String>(w().Liste_Objet(w().Dim_Liste));
        if (!rtf.isEmpty())
            text->mRTFData = rtf;
        w().Tab_Layers(0)->first_object = 1;
        w().Tab_Layers(0)->nombre_object = w().Dim_Liste;
        return text;
    }
    void edit(int64_t index)
    {
        w().NumStringEdit = index;
        w().EditString(0);
    }
    void closeEditor() { w().Fin_EditString(w().NumStringEdit, QString(), true, true); }
    std::shared_ptr<Objet_String> text(int64_t index) const
    {
        return std::dynamic_pointer_cast<Objet_String>(w().Liste_Objet(index));
    }
    QTextEdit& editor() const { return *w().EditField1; }
    // The undo states added since the test began.
    int64_t undoStates() const { return w().Array_UndoData.Count() - base; }
    int64_t base = 0;
};

// The whole road: the text tool's press opens an editor, the keys typed go into it, a press
// elsewhere closes it, and the text keeps what was typed in the drawing's default font; a double
// press with the arrow opens it again with the same characters.
TEST_F(TextEditing, TypedTextReachesTheTextObjectAndOpensAgain)
{
    tool(1, 256);
    click(QPoint(100, 100));
    ASSERT_EQ(w().Dim_Liste, 1);
    ASSERT_TRUE(editor().isVisible());
    EXPECT_TRUE(w().Fl_Create);
    QTest::keyClicks(&editor(), QStringLiteral("Hello"));
    QTest::keyClick(&editor(), Qt::Key_Return);
    QTest::keyClicks(&editor(), QStringLiteral("world"));
    const QSize grown = editor().size();
    EXPECT_GT(grown.width(), 40);
    const int64_t states = undoStates();

    tool(2, 256);
    click(QPoint(400, 300));
    EXPECT_FALSE(editor().isVisible());
    const auto typed = text(1);
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->Texte, QStringLiteral("Hello\nworld"));
    EXPECT_EQ(typed->mFont, QStringLiteral("Helvetica"));
    EXPECT_TRUE(typed->mRTFData.Rtf().contains(QLatin1String("Helvetica;")))
        << typed->mRTFData.Rtf().toStdString();
    EXPECT_DOUBLE_EQ(typed->Ep_Trait, 12);
    EXPECT_EQ(typed->Option1, 0);
    // The box is as wide as the editor laid the lines out in: the editor less its margins.
    EXPECT_DOUBLE_EQ(typed->LPointsX(1) - typed->LPointsX(0), grown.width() - 10);
    EXPECT_DOUBLE_EQ(typed->LPointsY(1) - typed->LPointsY(0), grown.height());
    EXPECT_EQ(undoStates(), states + 1);
    EXPECT_TRUE(w().Fl_Fichiermodifie);
    vk::StyledText stored;
    stored.SetRTFData(typed->mRTFData);
    EXPECT_EQ(stored.Text(), QStringLiteral("Hello\nworld"));
    EXPECT_DOUBLE_EQ(stored.StyleRunAt(0).Size, 12);

    w().NumStringEdit = 1;
    w().EditString(0);
    EXPECT_EQ(editor().toPlainText(), QStringLiteral("Hello\nworld"));
    QTest::keyClick(&editor(), Qt::Key_End);
    QTest::keyClicks(&editor(), QStringLiteral("!"));
    closeEditor();
    EXPECT_EQ(typed->Texte, QStringLiteral("Hello\nworld!"));
}

// A double press with the arrow on a text opens it in the editor.
TEST_F(TextEditing, ADoublePressOnATextOpensIt)
{
    const auto door = addText(QStringLiteral("Door"), 100, 100);
    tool(0, 0);
    const QPoint at(static_cast<int>((door->LPointsX(0) + door->LPointsX(1)) / 2),
        static_cast<int>((door->LPointsY(0) + door->LPointsY(1)) / 2));
    QMouseEvent hover(
        QEvent::MouseMove, at, w().Canvas1->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w().Canvas1, &hover);
    press(at);
    release(at);
    // The second press follows the first at once, however long a busy machine took over it.
    Module1::Time_Last_Clic = vk::Ticks();
    press(at);
    release(at);
    ASSERT_TRUE(editor().isVisible());
    EXPECT_EQ(w().NumStringEdit, 1);
    EXPECT_EQ(editor().toPlainText(), QStringLiteral("Door"));
    EXPECT_EQ(w().NbSelected, 1);
}

// A new text closed untouched leaves the drawing as it was, and the next press of the text tool
// on empty space goes back to the arrow.
TEST_F(TextEditing, AnUntouchedNewTextLeavesNoTrace)
{
    w().Set_Fichiermodifie(false);
    tool(1, 256);
    click(QPoint(100, 100));
    ASSERT_EQ(w().Dim_Liste, 1);
    click(QPoint(300, 200));
    EXPECT_EQ(w().Dim_Liste, 0);
    EXPECT_EQ(w().Tab_Layers(0)->nombre_object, 0);
    EXPECT_EQ(undoStates(), 0);
    EXPECT_FALSE(w().Fl_Fichiermodifie);
    EXPECT_EQ(currentTool(), 0);
}

// Emptying an existing text deletes it as a change that can be undone and is saved.
TEST_F(TextEditing, EmptyingAnExistingTextIsARecordedChange)
{
    addText(QStringLiteral("Door"), 10, 30);
    w().Set_Fichiermodifie(false);
    edit(1);
    editor().selectAll();
    QTest::keyClick(&editor(), Qt::Key_Delete);
    closeEditor();
    EXPECT_EQ(w().Dim_Liste, 0);
    EXPECT_EQ(undoStates(), 1);
    EXPECT_TRUE(w().Fl_Fichiermodifie);
}

// Spaces and line breaks alone are no text; a tab is.
TEST_F(TextEditing, BlankTextsGoAndATabStays)
{
    for (const auto& [typed, kept] :
        { std::pair { QStringLiteral("  \n "), false }, { QStringLiteral("\t"), true } }) {
        addText(QStringLiteral("x"), 10, 30);
        edit(w().Dim_Liste);
        editor().setPlainText(typed);
        closeEditor();
        EXPECT_EQ(w().Dim_Liste, kept ? 1 : 0) << typed.toStdString();
        w().Liste_Objet.ResizeTo(0);
        w().Dim_Liste = 0;
        w().Tab_Layers(0)->nombre_object = 0;
    }
}

// The editor shows sizes at the view's zoom; an edit gives them back at zoom 1, and closing an
// editor without typing keeps the stored form byte for byte at any zoom.
TEST_F(TextEditing, SizesFollowTheZoomAndNeverDrift)
{
    const QString rtf
        = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 DejaVu Sans;}}{\\colortbl;\\red0\\green0\\blue0;}"
                         "\\pard\\f0\\fs24\\cf1 Door}");
    const auto door = addText(QStringLiteral("Door"), 10, 30, rtf);
    for (const double zoom : { 2.0, 0.3, 0.01 }) {
        w().Coef_Zoom = zoom;
        edit(1);
        const vk::StyledText shown = Editeur_Texte::Lit(editor(), 1.0);
        EXPECT_NEAR(shown.StyleRunAt(0).Size, 12 * zoom, 1e-9);
        closeEditor();
        EXPECT_EQ(door->mRTFData, rtf) << zoom;
        EXPECT_DOUBLE_EQ(door->Ep_Trait, 12) << zoom;
    }
    w().Coef_Zoom = 2;
    edit(1);
    QTest::keyClick(&editor(), Qt::Key_End);
    QTest::keyClicks(&editor(), QStringLiteral("s"));
    closeEditor();
    vk::StyledText stored;
    stored.SetRTFData(door->mRTFData);
    EXPECT_EQ(stored.Text(), QStringLiteral("Doors"));
    EXPECT_DOUBLE_EQ(stored.StyleRunAt(0).Size, 12);
    EXPECT_TRUE(door->mRTFData.Rtf().contains(QLatin1String("\\fs24")));
}

// The first run and paragraph give the object's style and alignment; the other runs live in the
// styled form alone.
TEST_F(TextEditing, TheFirstRunGivesTheStyle)
{
    const QString rtf
        = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 DejaVu Sans;}}{\\colortbl;\\red255\\green0\\blue0;}"
                         "\\pard\\qc\\f0\\fs20\\cf1\\b\\ul Bold\\b0\\ulnone  plain}");
    const auto t = addText(QStringLiteral("Bold plain"), 10, 30, rtf);
    edit(1);
    closeEditor();
    EXPECT_EQ(t->Option1, 6);
    EXPECT_EQ(t->Option2, 1);
    EXPECT_DOUBLE_EQ(t->Ep_Trait, 10);
    EXPECT_EQ(t->CLine, Module1::Return_Color_Index(vk::Color::RGB(255, 0, 0)));
    EXPECT_EQ(t->Rares().hexColorLine.toUpper(), QStringLiteral("&CFF0000"));
}

// A commit asked for a place that names no text changes nothing, not even the selection frame.
TEST_F(TextEditing, ACommitOutsideTheTextsChangesNothing)
{
    addText(QStringLiteral("a"), 10, 30);
    editor().clear();
    EXPECT_FALSE(w().Fin_EditString(0, QString(), true, true));
    EXPECT_FALSE(w().Fin_EditString(5, QString(), true, true));
    EXPECT_EQ(w().Dim_Liste, 1);
    ASSERT_TRUE(w().Liste_Objet(0));
}

// The styled editor fits its text: empty, a font size plus 20 by plus 10.
TEST_F(TextEditing, AnEmptyEditorTakesItsFontSize)
{
    tool(1, 256);
    click(QPoint(100, 100));
    w().DoRedimEditField1();
    EXPECT_EQ(editor().size(), QSize(32, 22));
}

// The plain editor keeps every line break as one CR and fits the box to the widest line by the
// text's alignment; an empty text goes, and so does one of spaces and line breaks alone.
TEST_F(TextEditing, ThePlainEditorStoresCrAndFitsTheBox)
{
    const auto t = addText(QStringLiteral("ab"), 100, 30);
    t->Option2 = 1;
    const double centre = (t->LPointsX(0) + t->LPointsX(1)) / 2;
    w().NumStringEdit = 1;
    w().EditString_NoStyled(0);
    ASSERT_TRUE(w().EditField_NoStyled->isVisible());
    EXPECT_EQ(w().EditField_NoStyled->textCursor().position(), 0); // left of the first character
    QTest::keyClick(w().EditField_NoStyled, Qt::Key_End);
    QTest::keyClick(w().EditField_NoStyled, Qt::Key_Return);
    QTest::keyClicks(w().EditField_NoStyled, QStringLiteral("a much longer line"));
    const int64_t states = undoStates();
    w().Ferme_EditField_NoStyled();
    EXPECT_FALSE(w().EditField_NoStyled->isVisible());
    EXPECT_EQ(t->Texte, QStringLiteral("ab\ra much longer line"));
    EXPECT_NEAR((t->LPointsX(0) + t->LPointsX(1)) / 2, centre, 1e-9);
    EXPECT_GT(t->LPointsX(1) - t->LPointsX(0), 50);
    EXPECT_EQ(undoStates(), states + 1);
    EXPECT_EQ(w().NumStringEdit, 0);

    for (const QString& typed : { QString(), QStringLiteral(" \n  ") }) {
        SCOPED_TRACE(typed.toStdString());
        if (w().Dim_Liste == 0)
            addText(QStringLiteral("ab"), 100, 30);
        w().NumStringEdit = 1;
        w().EditString_NoStyled(0);
        w().EditField_NoStyled->setPlainText(typed);
        w().Ferme_EditField_NoStyled();
        EXPECT_EQ(w().Dim_Liste, 0);
        EXPECT_EQ(w().NumStringEdit, -1);
    }
}

TEST_F(TextEditing, StringSelectedIsTheLastSelectedText)
{
    addText(QStringLiteral("a"), 10, 30);
    addLine(w(), 0, 0, 10, 10);
    addText(QStringLiteral("b"), 10, 60);
    w().NbSelected = 2;
    w().Liste_Selected.ResizeTo(2);
    w().Liste_Selected(1) = 1;
    w().Liste_Selected(2) = 3;
    EXPECT_EQ(w().String_Selected(), 3);
    w().Liste_Selected(2) = 2;
    w().Liste_Selected(1) = 2;
    EXPECT_EQ(w().String_Selected(), 0);
}

// ---- Find and replace

class FindReplace : public TextEditing {
protected:
    // Texts 'Door' at 3 and 7 of the active layer among others.
    void doors()
    {
        const char* texts[] = { "wall", "x", "Front Door", "y", "z", "w", "back door" };
        for (const char* t : texts)
            addText(QString::fromLatin1(t), 10, 30);
    }
};

TEST_F(FindReplace, FindGoesOnFromWhereItIsAsked)
{
    doors();
    EXPECT_EQ(w().FindText(QStringLiteral("door"), 1, 1), 3);
    EXPECT_EQ(w().NbSelected, 1);
    EXPECT_EQ(w().FindText(QStringLiteral("door"), 4, 1), 7);
    EXPECT_EQ(w().FindText(QStringLiteral("door"), 8, 1), 7);
    EXPECT_EQ(w().NbSelected, 0);
}

TEST_F(FindReplace, FindShowsAHiddenLayerOnlyWhenAllLayersAreSearched)
{
    doors();
    w().Tab_Layers(0)->Fl_Actif = false;
    w().Tab_Layers(0)->Fl_Visible = false;
    EXPECT_EQ(w().FindText(QStringLiteral("door"), 1, 2), 0);
    EXPECT_EQ(w().FindText(QStringLiteral("door"), 1, 3), 3);
    EXPECT_TRUE(w().Tab_Layers(0)->Fl_Visible);
    w().Tab_Layers(0)->Fl_Actif = true;
}

TEST_F(FindReplace, ReplaceEveryOccurrenceOnce)
{
    const struct {
        const char* before;
        const char* find;
        const char* by;
        const char* after;
    } cases[] = {
        { "aaa", "a", "aa", "aaaaaa" },
        { "Front DOOR", "door", "gate", "Front gate" },
        { "xaby", "ab", "", "x y" },
    };
    for (const auto& c : cases) {
        const auto t = addText(QString::fromLatin1(c.before), 10, 30);
        w().ReplaceText(QString::fromLatin1(c.find), QString::fromLatin1(c.by), 1);
        EXPECT_EQ(t->Texte, QString::fromLatin1(c.after)) << c.before;
        vk::StyledText styled;
        styled.SetRTFData(t->mRTFData);
        EXPECT_EQ(styled.Text(), QString::fromLatin1(c.after)) << c.before;
        w().Liste_Objet.ResizeTo(0);
        w().Dim_Liste = 0;
        w().Tab_Layers(0)->nombre_object = 0;
        w().NbSelected = 0;
        w().Liste_Selected.ResizeTo(0);
    }
}

// A replacement moves the styles after it with their characters and gives the new word the
// style of the first character it replaces: the last word keeps its size whole however the words
// before it grew or shrank, and a replacement across two runs takes the first run's style.
TEST_F(FindReplace, StylesMoveWithTheirCharacters)
{
    const struct {
        const char* before;
        int64_t bold; // the first characters, bold
        const char* find;
        const char* by;
        const char* after;
    } cases[] = {
        { "Hello drafter and world", 5, "drafter", "designer", "Hello designer and world" },
        { "Hello drafter and world", 5, "drafter", "man", "Hello man and world" },
        { "drafter, drafter and world", 0, "Drafter", "designer", "designer, designer and world" },
        { "Bold text world", 4, "d t", "D-T", "BolD-Text world" },
        { "Bold text world", 4, "Bold", "Heavier", "Heavier text world" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        const QString before = QString::fromLatin1(c.before);
        vk::StyledText source;
        source.SetText(before);
        source.SetFont(0, source.Length(), QStringLiteral("DejaVu Sans"));
        source.SetBold(0, c.bold, true);
        source.SetSize(before.size() - 5, 5, 24); // "world"
        const auto t = addText(before, 10, 30, source.RTFData());
        w().ReplaceText(QString::fromLatin1(c.find), QString::fromLatin1(c.by), 1);
        vk::StyledText styled;
        styled.SetRTFData(t->mRTFData);
        const QString after = QString::fromLatin1(c.after);
        ASSERT_EQ(styled.Text(), after);
        EXPECT_EQ(t->Texte, after);
        const qsizetype world = after.size() - 5;
        for (qsizetype i = 0; i < after.size(); ++i) {
            EXPECT_EQ(styled.StyleAt(i).Size, i >= world ? 24 : 12) << i;
            EXPECT_EQ(styled.StyleAt(i).Font, QStringLiteral("DejaVu Sans")) << i;
        }
        // The bold run ends after the one replacement that starts in it, whatever it covered.
        const qsizetype replaced = before.indexOf(QString::fromLatin1(c.find), 0, Qt::CaseInsensitive);
        const qsizetype k = qstrlen(c.find);
        const qsizetype bold
            = replaced < c.bold ? std::max<qsizetype>(c.bold, replaced + k) - k + qstrlen(c.by) : c.bold;
        for (qsizetype i = 0; i < after.size(); ++i)
            EXPECT_EQ(styled.StyleAt(i).Bold, i < bold) << i;
        EXPECT_TRUE(t->isSelected);
        w().Liste_Objet.ResizeTo(0);
        w().Dim_Liste = 0;
        w().Tab_Layers(0)->nombre_object = 0;
        w().NbSelected = 0;
        w().Liste_Selected.ResizeTo(0);
    }
    EXPECT_EQ(undoStates(), 5);
}

TEST_F(FindReplace, NoMatchAndNoFindStringTakeNoUndoState)
{
    doors();
    w().ReplaceText(QStringLiteral("zz"), QStringLiteral("y"), 1);
    w().ReplaceText(QString(), QStringLiteral("y"), 1);
    EXPECT_EQ(undoStates(), 0);
    EXPECT_EQ(w().NbSelected, 0);
    EXPECT_EQ(text(3)->Texte, QStringLiteral("Front Door"));
}

// Replacing the text found changes that text alone, whatever is selected; an index that holds
// no text or a text without the word changes nothing. No undo state is taken for nothing, and
// the wait cursor goes each time.
TEST_F(FindReplace, ReplacingTheFoundTextTouchesItAlone)
{
    doors();
    w().Add_Line(0, 0, 50, 0, 1, 0, false, false, false, 100); // 8
    w().Tab_Layers(0)->nombre_object = w().Dim_Liste;
    w().Selectionne_Objet(7, true);
    w().Selectionne_Objet(8, false);
    WDessinEventsProbe::IsActive(w()) = true; // the window in front shows the tool's cursor
    for (const int64_t found : { 0, 2, 8, 9 }) {
        EXPECT_FALSE(w().ReplaceText(QStringLiteral("door"), QStringLiteral("gate"), 4, found)) << found;
        EXPECT_NE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor) << found;
    }
    EXPECT_EQ(undoStates(), 0);
    EXPECT_TRUE(w().ReplaceText(QStringLiteral("door"), QStringLiteral("gate"), 4, 3));
    EXPECT_EQ(text(3)->Texte, QStringLiteral("Front gate"));
    EXPECT_EQ(text(7)->Texte, QStringLiteral("back door"));
    EXPECT_EQ(undoStates(), 1);
    EXPECT_NE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(QLatin1Char(' ')).toStdString();
}

// In a workbook a replacement leaves hidden sheets hidden; in a plan it shows them.
TEST_F(FindReplace, ReplacingShowsHiddenLayersOfPlansOnly)
{
    doors();
    for (const bool plan : { false, true }) {
        w().Fl_Plan = plan;
        w().Tab_Layers(0)->Fl_Visible = false;
        w().ReplaceText(QStringLiteral("door"), QStringLiteral("Door"), 3);
        EXPECT_EQ(w().Tab_Layers(0)->Fl_Visible, plan);
    }
}

// ---- Case transforms

TEST_F(TextEditing, CaseTransformsKeepStylesAndParagraphs)
{
    const struct {
        const char* text;
        int64_t start, length, mode;
        const char* result;
    } cases[] = {
        { "Hello world", 6, 5, 0, "Hello WORLD" },
        { "ABC Xyz", 0, 7, 1, "abc xyz" },
        { "the red door", 0, 12, 2, "The Red Door" },
        { "the red door", 0, 12, 5, "The Red Door" },
        { "same", 0, 0, 0, "same" },
    };
    for (const auto& c : cases) {
        auto source = std::make_shared<vk::StyledText>();
        source->SetText(QString::fromLatin1(c.text));
        source->SetBold(0, 3, true);
        source->SetTextColor(0, 3, vk::Color::RGB(255, 0, 0));
        const auto result = WDessinEventsProbe::Transform(w(), source, c.start, c.length, c.mode);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->Text(), QString::fromLatin1(c.result));
        EXPECT_EQ(source->Text(), QString::fromLatin1(c.text));
        EXPECT_TRUE(result->StyleAt(1).Bold);
        EXPECT_EQ(result->StyleAt(1).TextColor, vk::Color::RGB(255, 0, 0));
        EXPECT_FALSE(result->StyleAt(4).Bold);
    }
    auto two = std::make_shared<vk::StyledText>();
    two->SetText(QStringLiteral("one\ntwo"));
    two->SetParagraphAlignment(1, vk::TextAlignment::Center);
    EXPECT_EQ(WDessinEventsProbe::Transform(w(), two, 0, 7, 0)->ParagraphAt(1).Alignment,
        vk::TextAlignment::Center);
}

// The Text menu's UPPERCASE on a selected text changes its styled form, runs kept.
TEST_F(TextEditing, UppercaseFromTheMenuChangesTheSelectedText)
{
    const QString rtf
        = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 DejaVu Sans;}}\\pard\\f0\\fs24\\b Bold\\b0  text}");
    const auto t = addText(QStringLiteral("Bold text"), 10, 30, rtf);
    w().Selectionne_Objet(1, false);
    const WDessin::MenuHandler handler = WDessin::Bind(QStringLiteral("TransformUppercase"));
    ASSERT_NE(handler, nullptr);
    EXPECT_TRUE((w().*handler)());
    vk::StyledText styled;
    styled.SetRTFData(t->mRTFData);
    EXPECT_EQ(styled.Text(), QStringLiteral("BOLD TEXT"));
    EXPECT_TRUE(styled.StyleAt(0).Bold);
    EXPECT_FALSE(styled.StyleAt(5).Bold);
}

} // namespace
