// The Text menu's and the text palette's formatting on a real window: styles, font, size and
// alignment of the selected texts (every run restyled and kept apart, read back from the saved
// and reopened file), of the in-place editor's characters, and of the drawing's defaults.

#include "drawing/SelectionTestSupport.h"

#include "app/application/StartUp.h"
#include "app/menus/Menu.h"
#include "app/menus/Module1_FontMenu.h"
#include "dialogs/styles/DialogFontSize.h"
#include "drawing/file/Module1_FileOpen.h"
#include "drawing/text/EditorStyledText.h"
#include "palettes/text/Text_Palette.h"
#include "platform/files/FileRef.h"
#include "platform/graphics/Picture.h"
#include "platform/ui/DesktopTextArea.h"

#include <QAction>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

namespace {

using seltest::SelectionTest;

class TextFormatting : public SelectionTest {
protected:
    TextFormatting()
    {
        Bind_App_MenuHandlers();
        savedSizes = Module1::Tab_TextSizes;
        savedFonts = Module1::Liste_Fonts_Menu;
        Module1::Tab_TextSizes = vk::Array<int64_t>({ 9, 10, 12, 14, 18, 20, 24, 36, 42, 48 });
        Module1::Liste_Fonts_Menu = vk::Array<QString>({ QStringLiteral("DejaVu Sans"),
            QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Mono") });
        app.Update_MenuTextSize();
        if (app.Menus->TextStyle->actions().isEmpty())
            app.Remplit_TextStyle();
        Module1::Reconstruit_Menu_Polices();
        Module1::Palette_Text = vk::Ref<Text_Palette>::make();
        Module1::Dessin_Courant = w;
    }
    ~TextFormatting() override
    {
        Module1::Palette_Text = nullptr;
        Module1::Tab_TextSizes = savedSizes;
        Module1::Liste_Fonts_Menu = savedFonts;
        Module1::Reconstruit_Menu_Polices();
    }

    QAction* item(const char* name) { return app.Menus->Bar->Item(QString::fromLatin1(name)); }
    QAction* sub(const char* menu, int position) { return item(menu)->menu()->actions()[position]; }

    // A text whose two words differ in font, size, colour and boldness.
    std::shared_ptr<Objet_String> mixed()
    {
        auto t = text(0, 0, 200, 40, 10);
        t->Texte = QStringLiteral("one two");
        vk::StyledText st;
        st.SetText(t->Texte);
        st.SetFont(0, 4, QStringLiteral("DejaVu Sans"));
        st.SetSize(0, 4, 10);
        st.SetTextColor(0, 4, vk::Color(200, 0, 0));
        st.SetFont(4, 3, QStringLiteral("DejaVu Serif"));
        st.SetSize(4, 3, 14);
        st.SetTextColor(4, 3, vk::Color(0, 0, 200));
        st.SetBold(4, 3, true);
        t->mRTFData = st.RTFData();
        t->mFont = QStringLiteral("DejaVu Sans");
        return add(t);
    }
    std::shared_ptr<Objet_String> plain(const QString& words, double size, int64_t style = 0)
    {
        auto t = text(0, 0, 200, 40, size);
        t->Texte = words;
        t->mFont = QStringLiteral("DejaVu Sans");
        t->Option1 = style;
        t->CreateST();
        return add(t);
    }
    static vk::StyledText runs(const Objet_String& t)
    {
        vk::StyledText st;
        st.SetRTFData(t.mRTFData);
        return st;
    }
    int64_t undo() const { return w->Array_UndoData.Count(); }

    // Saves the drawing as a user does and opens the file again.
    vk::Ref<WDessin> saveAndReopen()
    {
        const QString path = folder.filePath(QStringLiteral("texts.vrkd"));
        ui->answerFile(path);
        w->Enregistre_Fichier(true, false, false);
        Module1::Dernier_Dessin = nullptr;
        Module1::Do_OpenVRKDFile(vk::FileRef(path));
        vk::Ref<WDessin> back = Module1::Dernier_Dessin;
        Module1::Dessin_Courant = w;
        return back;
    }
    static void closeWindow(const vk::Ref<WDessin>& back)
    {
        back->Fl_Fichiermodifie = false;
        back->close();
    }

    QTemporaryDir folder;
    vk::Array<int64_t> savedSizes;
    vk::Array<QString> savedFonts;
};

// Style codes: bold 2, italic 3, underline 4, added; 1 and 8 carry no style.
TEST_F(TextFormatting, EachStyleTogglesItsOwnWeightInTheCode)
{
    const struct {
        int style; // 0 bold, 1 italic, 2 underline
        bool on;
        int64_t before, after;
    } cases[] = { { 2, true, 5, 9 }, { 0, false, 9, 7 }, { 1, true, 6, 9 }, { 1, false, 3, 0 },
        { 0, true, 2, 2 }, { 0, true, 1, 2 }, { 0, true, 8, 2 }, { 1, false, 8, 0 } };
    auto t = plain(QStringLiteral("abc"), 12);
    select({ 1 });
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " -> " + std::to_string(c.after));
        t->Option1 = c.before;
        const int64_t states = undo();
        if (c.style == 0)
            w->DoFontBold(c.on);
        else if (c.style == 1)
            w->DoFontItalic(c.on);
        else
            w->DoFontUnderline(c.on);
        EXPECT_EQ(t->Option1, c.after);
        EXPECT_TRUE(t->fl_doCalcul);
        EXPECT_EQ(undo(), states + 1);
    }
}

// "Bold" from the Text menu makes every run bold and keeps each run's font, size and colour; the
// saved file gives them back. "Plain" takes all three styles off, one undo step each.
TEST_F(TextFormatting, BoldAndPlainFromTheMenuRestyleEveryRunAndAreSaved)
{
    auto t = mixed();
    add(rect(300, 0, 350, 50));
    select({ 1, 2 });
    const QString rectangle = w->Liste_Objet(2)->Return_As_String();
    sub("TextStyle", 1)->trigger(); // Bold
    EXPECT_EQ(t->Option1, 2);
    EXPECT_EQ(w->Liste_Objet(2)->Return_As_String(), rectangle);

    const vk::Ref<WDessin> back = saveAndReopen();
    ASSERT_TRUE(back);
    const auto& read = dynamic_cast<const Objet_String&>(*back->Liste_Objet(1));
    EXPECT_EQ(read.Option1, 2);
    const vk::StyledText st = runs(read);
    ASSERT_EQ(st.StyleRunCount(), 2);
    const vk::StyleRun first = st.StyleRunAt(0);
    const vk::StyleRun second = st.StyleRunAt(1);
    EXPECT_TRUE(first.Bold && second.Bold);
    EXPECT_EQ(first.Font, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(second.Font, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(first.Size, 10);
    EXPECT_EQ(second.Size, 14);
    EXPECT_EQ(first.TextColor, vk::Color(200, 0, 0));
    EXPECT_EQ(second.TextColor, vk::Color(0, 0, 200));
    closeWindow(back);

    t->Option1 = 9;
    const int64_t states = undo();
    sub("TextStyle", 0)->trigger(); // Plain
    EXPECT_EQ(t->Option1, 0);
    EXPECT_EQ(undo(), states + 1) << "one undo step takes the three styles back";
    const vk::StyledText after = runs(*t);
    for (int64_t r = 0; r < after.StyleRunCount(); ++r)
        EXPECT_FALSE(after.StyleRunAt(r).Bold || after.StyleRunAt(r).Italic || after.StyleRunAt(r).Underline);
}

// With nothing selected a font becomes the default of this drawing and of those opened later; a
// size only this drawing's, and the text palette shows it.
TEST_F(TextFormatting, WithNothingSelectedFontAndSizeBecomeTheDefaults)
{
    const int64_t states = undo();
    sub("TextFont", 2)->trigger();
    EXPECT_EQ(w->w_Data_Prefs->s_DFName, QStringLiteral("Liberation Mono"));
    EXPECT_EQ(Module1::Gbl_Data_Prefs->s_DFName, QStringLiteral("Liberation Mono"));
    const int64_t appSize = Module1::Gbl_Data_Prefs->s_DFSize;
    sub("TextSize", 4)->trigger(); // 18
    EXPECT_EQ(w->w_Data_Prefs->s_DFSize, 18);
    EXPECT_EQ(Module1::Gbl_Data_Prefs->s_DFSize, appSize);
    EXPECT_EQ(Module1::Palette_Text->PopupMenu2.currentText(), QStringLiteral("18"));
    EXPECT_EQ(undo(), states);

    const vk::Ref<WDessin> later = vktest::newDrawing();
    EXPECT_EQ(later->w_Data_Prefs->s_DFName, QStringLiteral("Liberation Mono"));
    EXPECT_EQ(later->w_Data_Prefs->s_DFSize, appSize);
    Module1::Dessin_Courant = w;
}

// "Other..." proposes the size of the last selected text and applies the whole part of the number
// typed to every selected text; the line is left alone. One undo step.
TEST_F(TextFormatting, OtherSizeProposesTheLastTextsSizeAndAppliesTheWholeNumberTyped)
{
    auto small = plain(QStringLiteral("small"), 10);
    auto big = plain(QStringLiteral("big"), 14);
    add(line(0, 0, 10, 10));
    select({ 1, 3, 2 });
    // OK on the size proposed: the last selected text's.
    const int64_t states = undo();
    ui->answerWindow(QStringLiteral("DialogFontSize")).press(QStringLiteral("PushButton1"));
    sub("TextSize", 9)->trigger();
    EXPECT_EQ(small->Ep_Trait, 14);
    EXPECT_EQ(undo(), states + 1);

    ui->answerWindow(QStringLiteral("DialogFontSize"))
        .fill(QStringLiteral("EditField1"), QStringLiteral("12.7"))
        .press(QStringLiteral("PushButton1"));
    sub("TextSize", 9)->trigger();
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_EQ(small->Ep_Trait, 12);
    EXPECT_EQ(big->Ep_Trait, 12);
    EXPECT_EQ(runs(*small).StyleRunAt(0).Size, 12);
    EXPECT_EQ(w->Liste_Objet(3)->Ep_Trait, 1);
    EXPECT_EQ(undo(), states + 2);

    ui->answerWindow(QStringLiteral("DialogFontSize")).press(QStringLiteral("PushButton2"));
    sub("TextSize", 9)->trigger();
    EXPECT_EQ(small->Ep_Trait, 12);
    EXPECT_EQ(undo(), states + 2);
}

// A font from the palette's list goes to every run of the selected texts; a bold word stays bold.
TEST_F(TextFormatting, AFontFromThePaletteKeepsEachRunsOtherAttributes)
{
    auto t = mixed();
    select({ 1 });
    Module1::Palette_Text->PopupMenuFont.setCurrentIndex(2);
    EXPECT_EQ(t->mFont, QStringLiteral("Liberation Mono"));
    const vk::StyledText st = runs(*t);
    ASSERT_EQ(st.StyleRunCount(), 2);
    EXPECT_EQ(st.StyleRunAt(0).Font, QStringLiteral("Liberation Mono"));
    EXPECT_EQ(st.StyleRunAt(1).Font, QStringLiteral("Liberation Mono"));
    EXPECT_FALSE(st.StyleRunAt(0).Bold);
    EXPECT_TRUE(st.StyleRunAt(1).Bold);
    EXPECT_EQ(st.StyleRunAt(1).Size, 14);
}

// A text whose line fitted its box keeps it whole when a larger size widens it: the box grows on
// the side its alignment leaves free. A text that broke its line keeps its box and breaks again.
TEST_F(TextFormatting, ALargerSizeWidensTheBoxOfATextWhoseLineFitted)
{
    struct Case {
        int64_t alignment;
        double right; // the box's right edge; the left one is at 0
        bool fitted;
    };
    for (const Case c :
        { Case { 0, 200, true }, Case { 1, 200, true }, Case { 2, 200, true }, Case { 0, 40, false } }) {
        auto t = plain(QStringLiteral("North wall"), 12);
        t->Option2 = c.alignment;
        t->CreateST();
        t->LPointsX(1) = c.right;
        t->Min_Max();
        const auto draw = [&] {
            auto picture = vk::Picture::Create(1200, 400);
            t->Dessine(picture->Graphics(), 0, 0, 1.0, false);
        };
        draw();
        const double left = t->LPointsX(0);
        const double right = t->LPointsX(1);
        select({ w->Dim_Liste });
        sub("TextSize", 8)->trigger(); // 42
        ASSERT_EQ(t->Ep_Trait, 42);
        draw();
        const double height = t->LPointsY(1) - t->LPointsY(0);
        if (!c.fitted) {
            EXPECT_GT(height, 2 * 42) << "two lines";
            EXPECT_LT(t->LPointsX(1), 200) << "no wider than its widest word";
            continue;
        }
        EXPECT_LT(height, 1.6 * 42) << "one line, aligned " << c.alignment;
        const double grown = (t->LPointsX(1) - t->LPointsX(0)) - (right - left);
        EXPECT_GT(grown, 0) << c.alignment;
        if (c.alignment == 0)
            EXPECT_EQ(t->LPointsX(0), left);
        else if (c.alignment == 2)
            EXPECT_EQ(t->LPointsX(1), right);
        else
            EXPECT_NEAR(t->LPointsX(0) + t->LPointsX(1), left + right, 1e-9);
    }
}

// While the editor is open the size goes to its selected characters, at the view's zoom, and the
// stored text and the undo stack stay.
TEST_F(TextFormatting, TheOpenEditorsCharactersTakeTheSizeAtTheZoom)
{
    auto t = plain(QStringLiteral("edit me"), 10);
    select({ 1 });
    w->Coef_Zoom = 2;
    w->show();
    QTextEdit& editor = *w->EditField1;
    Editeur_Texte::Charge(editor, runs(*t), 2);
    editor.show();
    editor.setEnabled(true);
    w->NumStringEdit = 1;
    editor.selectAll();
    const QString stored = t->mRTFData;
    const int64_t states = undo();
    sub("TextSize", 2)->trigger(); // 12
    EXPECT_EQ(Editeur_Texte::Lit(editor, 2).StyleRunAt(0).Size, 12);
    EXPECT_EQ(Editeur_Texte::Lit(editor, 1).StyleRunAt(0).Size, 24);
    EXPECT_EQ(t->mRTFData, stored);
    EXPECT_EQ(undo(), states);
    editor.hide();
    w->NumStringEdit = 0;
}

// Alignment: with nothing selected only the default changes; otherwise every paragraph of every
// selected text takes it, the check mark moves to its item, and one undo step is taken.
TEST_F(TextFormatting, AlignmentGoesToEveryParagraphAndMovesTheCheckMark)
{
    const int64_t states = undo();
    sub("TextStyle", 7)->trigger(); // Right
    EXPECT_EQ(w->w_Data_Prefs->s_DFOption2, 2);
    EXPECT_EQ(undo(), states);

    auto t = plain(QStringLiteral("left\ncentre\nright"), 12);
    vk::StyledText st = runs(*t);
    st.SetParagraphAlignment(0, vk::TextAlignment::Left);
    st.SetParagraphAlignment(1, vk::TextAlignment::Center);
    st.SetParagraphAlignment(2, vk::TextAlignment::Right);
    t->mRTFData = st.RTFData();
    add(rect(0, 0, 10, 10));
    select({ 2, 1 });
    sub("TextStyle", 6)->trigger(); // Center
    EXPECT_EQ(t->Option2, 1);
    const vk::StyledText after = runs(*t);
    ASSERT_EQ(after.ParagraphCount(), 3);
    for (int64_t k = 0; k < 3; ++k)
        EXPECT_EQ(after.ParagraphAt(k).Alignment, vk::TextAlignment::Center) << k;
    EXPECT_TRUE(sub("TextStyle", 6)->isChecked());
    EXPECT_FALSE(sub("TextStyle", 5)->isChecked());
    EXPECT_FALSE(sub("TextStyle", 7)->isChecked());
    EXPECT_EQ(undo(), states + 1);
}

// The palette's style and alignment buttons reach the selected texts; without a drawing only the
// palette changes.
TEST_F(TextFormatting, ThePalettesButtonsRestyleTheSelectedTexts)
{
    Text_Palette& pal = *Module1::Palette_Text;
    auto t = plain(QStringLiteral("abc"), 12);
    select({ 1 });
    QTest::mouseClick(pal.BevelButtonStyle[2], Qt::LeftButton);
    EXPECT_EQ(t->Option1, 4);
    EXPECT_TRUE(runs(*t).StyleRunAt(0).Underline);
    QTest::mouseClick(pal.BevelButtonPos[2], Qt::LeftButton);
    EXPECT_EQ(t->Option2, 2);

    Module1::Dessin_Courant = nullptr;
    QTest::mouseClick(pal.BevelButtonStyle[0], Qt::LeftButton);
    Module1::Dessin_Courant = w;
    EXPECT_EQ(t->Option1, 4);
}

} // namespace
