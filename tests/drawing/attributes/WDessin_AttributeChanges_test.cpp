// The attribute changes of the selection on a real window: the line colour's layer rule and texts,
// the values refused, the apply-attributes command from the Action menu, the hatch and texture
// given from the attributes palette, and the edit palette's values read back.

#include "drawing/SelectionTestSupport.h"

#include "app/application/StartUp.h"
#include "app/menus/Menu.h"
#include "model/styles/TArrow.h"
#include "model/styles/THachure.h"
#include "model/styles/TTexture.h"
#include "palettes/attributes/Attribut_Palette.h"

#include "drawing/text/EditorStyledText.h"

#include <QAction>
#include <QColor>
#include <QTextEdit>

namespace {

using seltest::SelectionTest;

class AttributeChanges : public SelectionTest {
protected:
    AttributeChanges()
    {
        Bind_App_MenuHandlers();
        Module1::Palette_Attributs = vk::Ref<Attribut_Palette>::make();
        Module1::Dessin_Courant = w;
    }
    ~AttributeChanges() override { Module1::Palette_Attributs = nullptr; }

    // Chooses the item as a user does: the bar brought up to date first, the item enabled.
    void choose(const char* name)
    {
        app.Menus->Bar->Refresh();
        QAction* item = app.Menus->Bar->Item(QString::fromLatin1(name));
        ASSERT_NE(item, nullptr) << name;
        ASSERT_TRUE(item->isEnabled()) << name;
        item->trigger();
    }
    int64_t undo() const { return w->Array_UndoData.Count(); }
    std::shared_ptr<Objet_String> words(const QString& t, double size)
    {
        auto o = text(0, 0, 200, 40, size);
        o->Texte = t;
        o->mFont = QStringLiteral("DejaVu Sans");
        o->CreateST();
        return add(o);
    }
    static vk::StyledText runs(const Objet_String& t)
    {
        vk::StyledText st;
        st.SetRTFData(t.mRTFData);
        return st;
    }
};

TEST_F(AttributeChanges, APaletteColourGivesWayToTheLayersAndACustomOneDoesNot)
{
    Layer& coloured = layer();
    coloured.Fl_Color = true;
    coloured.Couleur = 12;
    coloured.hexCouleur = QStringLiteral("&c00ff00");
    auto l = add(line(0, 0, 10, 10), 1);
    auto t = words(QStringLiteral("ab"), 12);
    vk::StyledText st = runs(*t);
    st.SetTextColor(1, 1, vk::Color(0, 0, 255));
    t->mRTFData = st.RTFData();
    const int64_t states = undo();
    w->ColorLine_Change(3, QStringLiteral("&c000000"), true);
    EXPECT_EQ(undo(), states) << "nothing selected";

    select({ 1, 2 });
    w->ColorLine_Change(3, QStringLiteral("&c000000"), true);
    EXPECT_EQ(l->CLine, 12);
    EXPECT_EQ(l->Rares().hexColorLine, QStringLiteral("&c00ff00"));
    EXPECT_EQ(t->CLine, 3);
    EXPECT_EQ(t->Rares().hexColorLine, QStringLiteral("&c000000"));
    const vk::StyledText after = runs(*t);
    const vk::Color three = Module1::Couleur_Enregistree(3, QString(), 100);
    for (int64_t r = 0; r < after.StyleRunCount(); ++r)
        EXPECT_EQ(after.StyleRunAt(r).TextColor, three);
    EXPECT_EQ(undo(), states + 1);

    w->ColorLine_Change(-1, QStringLiteral("&c123456"), true);
    EXPECT_EQ(l->CLine, -1);
    EXPECT_EQ(l->Rares().hexColorLine, QStringLiteral("&c123456"));
}

// While the in-place editor is open a line colour goes to its selected characters, opaque; the
// stored text waits for the editor to close, and the change is still one undo step.
TEST_F(AttributeChanges, AColourWhileTheEditorIsOpenGoesToItsSelectedCharacters)
{
    auto t = words(QStringLiteral("edit"), 12);
    select({ 1 });
    w->show();
    QTextEdit& editor = *w->EditField1;
    Editeur_Texte::Charge(editor, runs(*t), 1);
    editor.show();
    editor.setEnabled(true);
    w->NumStringEdit = 1;
    editor.selectAll();
    const QString stored = t->mRTFData;
    t->TrLine = 40;
    const int64_t states = undo();
    w->ColorLine_Change(3, QString(), true);
    const vk::Color shown = Editeur_Texte::Lit(editor, 1).StyleRunAt(0).TextColor;
    const vk::Color three = Module1::Couleur_Enregistree(3, QString(), 100);
    EXPECT_EQ(QColor(shown.Red, shown.Green, shown.Blue), QColor(three.Red, three.Green, three.Blue));
    EXPECT_EQ(t->mRTFData, stored);
    EXPECT_EQ(t->CLine, 7);
    EXPECT_EQ(undo(), states + 1);
    editor.hide();
    w->NumStringEdit = 0;
}

// A colour index past the palette would fail at every drawing and be saved: it is refused and
// logged; opacities are kept to percentages.
TEST_F(AttributeChanges, AColourOutsideThePaletteIsRefusedAndOpacitiesAreKeptToPercentages)
{
    auto r = add(rect(0, 0, 10, 10));
    select({ 1 });
    const int64_t states = undo();
    w->ColorLine_Change(300, QString(), true);
    w->ColorFond_Change(-2, QString(), true);
    EXPECT_EQ(r->CLine, 7);
    EXPECT_EQ(r->CFond, 7);
    EXPECT_EQ(undo(), states);
    EXPECT_EQ(reported, (QStringList { "WDessin:ColorLine_Change", "WDessin:ColorFond_Change" }));
    w->Transparency_Line_Change(250);
    w->Transparency_Fond_Change(-5);
    EXPECT_EQ(r->TrLine, 100);
    EXPECT_EQ(r->TrFond, 0);
}

// A reference text of size 12.7, bold and underlined, centred: the other texts take its font,
// whole size, style and alignment; a rectangle takes the line colour and fill and keeps its width.
TEST_F(AttributeChanges, ApplyAttributesFromTheActionMenuCopiesTheLastSelectedText)
{
    auto other = words(QStringLiteral("other"), 20);
    auto box = add(rect(0, 0, 50, 50));
    box->Ep_Trait = 3;
    auto reference = words(QStringLiteral("ref"), 12.7);
    reference->mFont = QStringLiteral("DejaVu Serif");
    reference->Option1 = 6;
    reference->Option2 = 1;
    reference->CLine = 4;
    reference->isRempli = true;
    reference->CFond = 9;
    select({ 1, 2, 3 });
    const int64_t states = undo();
    choose("Action_Apply_Attributes");
    EXPECT_EQ(other->Ep_Trait, 12);
    EXPECT_EQ(other->mFont, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(other->Option1, 6);
    EXPECT_EQ(other->Option2, 1);
    const vk::StyleRun run = runs(*other).StyleRunAt(0);
    EXPECT_TRUE(run.Bold && run.Underline && !run.Italic);
    EXPECT_EQ(run.Size, 12);
    EXPECT_EQ(box->CLine, 4);
    EXPECT_TRUE(box->isRempli);
    EXPECT_EQ(box->CFond, 9);
    EXPECT_EQ(box->Rares().hexColorBack, QStringLiteral("&c000000"));
    EXPECT_EQ(box->Ep_Trait, 3);
    EXPECT_EQ(undo(), states + 1);

    // A picture as the reference gives nothing.
    auto picture = std::make_shared<Objet_Picture>();
    picture->Constructor(nullptr);
    add(picture);
    select({ 4 });
    choose("Action_Apply_Attributes");
    EXPECT_EQ(ui->beepCount(), 1);
    EXPECT_EQ(undo(), states + 1);
}

// A line as the reference: its width and dash go to the others, the arrow heads come from the
// palette, and nobody's fill changes.
TEST_F(AttributeChanges, ApplyAttributesFromALineGivesThePalettesArrowHeads)
{
    auto target = add(line(0, 0, 10, 0));
    auto filled = add(rect(0, 0, 10, 10));
    filled->isRempli = true;
    auto reference = add(line(0, 0, 0, 10));
    reference->Ep_Trait = 2.5;
    reference->isPointille = true;
    auto head = vk::Ref<TArrow>::make();
    head->Type = 2;
    Module1::Palette_Attributs->ArrowBegin = head;
    select({ 1, 2, 3 });
    choose("Action_Apply_Attributes");
    EXPECT_EQ(target->Ep_Trait, 2.5);
    EXPECT_TRUE(target->isPointille);
    EXPECT_TRUE(target->FlecheD);
    EXPECT_TRUE(reference->FlecheD) << "the reference takes the palette's heads too";
    EXPECT_TRUE(filled->isRempli);
}

TEST_F(AttributeChanges, APatternFromThePaletteIsCopiedAndAnUntickRemovesIt)
{
    auto r = add(rect(0, 0, 10, 10));
    auto texture = vk::Ref<TTexture>::make();
    texture->PasdeduplicationX = 5;
    texture->PasdeduplicationY = 5;
    r->Affecte_Texture(texture, 1, 0.3);
    select({ 1 });
    auto hatch = std::make_shared<THachure>();
    hatch->Angle1 = 45;
    hatch->Space1 = 3;
    const int64_t states = undo();
    w->Affecte_Hatch_Texture(hatch, nullptr, 0, 0);
    ASSERT_TRUE(r->Rares().mType_Hatch);
    EXPECT_NE(r->Rares().mType_Hatch.get(), hatch.get()) << "the object holds its own copy";
    EXPECT_EQ(r->Rares().mType_Hatch->Space1, 3);
    EXPECT_FALSE(r->Rares().mType_Texture);
    EXPECT_EQ(r->Rares().baseX0, -1);
    EXPECT_EQ(undo(), states + 1);

    w->Affecte_Hatch_Texture(nullptr, nullptr, 2, 0);
    EXPECT_EQ(r->Rares().textureScale, 2);
    EXPECT_TRUE(r->Rares().mType_Hatch);

    Module1::Palette_Attributs->CheckBox2.setChecked(true);
    EXPECT_TRUE(r->Rares().mType_Hatch) << "ticked with no pattern and empty fields: all kept";
    Module1::Palette_Attributs->CheckBox2.setChecked(false);
    EXPECT_FALSE(r->Rares().mType_Hatch);
    EXPECT_FALSE(r->Rares().mType_Texture);
    EXPECT_EQ(r->Rares().textureScale, 1);
    EXPECT_EQ(r->Rares().ep_Hatch, Module1::Ep_Hatch_Texture);
    EXPECT_EQ(undo(), states + 4);
}

} // namespace
