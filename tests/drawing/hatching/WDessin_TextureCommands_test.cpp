// The hatch and texture commands around their fills: the chooser's answer (played on the real
// window), the new objects placed in the active layer's run and selected, one undo step.

#include "drawing/DrawingFixture.h"

#include "common/Module1_Globals.h"
#include "dialogs/patterns/DialogHachure.h"
#include "dialogs/patterns/DialogTexture.h"
#include "model/layers/Layer.h"
#include "model/styles/TTexture.h"
#include "model/textures/Objet_Texture.h"
#include "support/PatternTables.h"


namespace {

class FillCommands : public vktest::DrawingFixture {
protected:
    FillCommands() { d->w_Data_Prefs->unite_Angle = 2; }

    vktest::BuiltInPatternTables tables;
};

TEST_F(FillCommands, HatchesMakesOneHatchObjectOfTheChosenHatchAndTakesOneUndoStep)
{
    d->Add_Rect(0, 0, 100, 100, 1, 7, 0, false, 100, 100);
    d->Ordonne_Liste();
    d->Selectionne_Objet(1, true);
    const QString rectangle = d->Liste_Objet(1)->Return_As_String();
    const int64_t states = d->Array_UndoData.Count();
    ui->answerWindow(QStringLiteral("DialogHachure"))
        .fill(QStringLiteral("EditField2"), QStringLiteral("30"))
        .press(QStringLiteral("PushButton3"));
    d->DoHachure();
    EXPECT_EQ(d->Dim_Liste, 1);
    EXPECT_EQ(d->Array_UndoData.Count(), states);

    // Angle 0, spacing 30, no second family, scale 1.
    ui->answerWindow(QStringLiteral("DialogHachure"))
        .fill(QStringLiteral("EditField1"), QStringLiteral("0"))
        .fill(QStringLiteral("EditField2"), QStringLiteral("30"))
        .fill(QStringLiteral("EditField3"), QStringLiteral("0"))
        .fill(QStringLiteral("TextField1"), QStringLiteral("0"))
        .fill(QStringLiteral("TextField2"), QStringLiteral("0"))
        .fill(QStringLiteral("TextField3"), QStringLiteral("0"))
        .fill(QStringLiteral("TextField4"), QStringLiteral("1"))
        .press(QStringLiteral("PushButton1"));
    d->DoHachure();
    EXPECT_EQ(ui->unansweredCount(), 0);
    ASSERT_EQ(d->Dim_Liste, 2);
    const auto made = std::dynamic_pointer_cast<Objet_Texture>(d->Liste_Objet(2));
    ASSERT_TRUE(made);
    const double xs[] = { 100, 0, 100, 0, 100, 0 };
    const double ys[] = { 15, 15, 45, 45, 75, 75 };
    ASSERT_EQ(made->Tabx.Count(), 6);
    for (int64_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(made->Tabx(i), xs[i], 1e-9) << i;
        EXPECT_NEAR(made->Taby(i), ys[i], 1e-9) << i;
    }
    EXPECT_EQ(made->Ep_Trait, Module1::Ep_Hatch_Texture);
    EXPECT_EQ(d->Liste_Objet(1)->Return_As_String(), rectangle);
    ASSERT_EQ(d->NbSelected, 1);
    EXPECT_EQ(d->Liste_Selected(1), 2);
    EXPECT_EQ(d->Tab_Layers(0)->nombre_object, 2);
    EXPECT_EQ(d->Array_UndoData.Count(), states + 1);
    EXPECT_FALSE(DialogHachure::Existe()) << "the chooser is closed";
}

// The chooser goes before the hatching: a hatching with nothing to hatch leaves no window behind,
// and the next command opens a new one. A fill that made nothing, of either command, changed
// nothing and takes no undo step: on an empty drawing, and with a lone line selected, which has
// nothing closed to fill (the hatching asks how finely to turn it into a polygon first).
TEST_F(FillCommands, AHatchingOfNothingLeavesNoChooserBehind)
{
    for (const bool lineSelected : { false, true }) {
        SCOPED_TRACE(lineSelected ? "a lone line selected" : "an empty drawing");
        if (lineSelected) {
            line(0, 1, true);
            d->Ordonne_Liste();
            ASSERT_EQ(d->NbSelected, 1);
        }
        const int64_t objects = d->Dim_Liste;
        const QString lineBefore = lineSelected ? d->Liste_Objet(1)->Return_As_String() : QString();
        const int64_t states = d->Array_UndoData.Count();
        const bool modified = d->Fl_Fichiermodifie;
        ui->answerWindow(QStringLiteral("DialogHachure")).press(QStringLiteral("PushButton1"));
        if (lineSelected)
            ui->answerWindow(QStringLiteral("DialogEnterNumber")).press(QStringLiteral("PushButton1"));
        d->DoHachure();
        EXPECT_EQ(ui->unansweredCount(), 0);
        EXPECT_EQ(d->Dim_Liste, objects);
        EXPECT_FALSE(DialogHachure::Existe());
        EXPECT_EQ(d->Array_UndoData.Count(), states);
        EXPECT_EQ(d->Fl_Fichiermodifie, modified);

        ui->answerWindow(QStringLiteral("DialogTexture")).press(QStringLiteral("PushButton1"));
        d->Dialog_Textures();
        EXPECT_EQ(ui->unansweredCount(), 0);
        EXPECT_EQ(d->Dim_Liste, objects);
        EXPECT_EQ(d->Array_UndoData.Count(), states);
        EXPECT_EQ(d->Fl_Fichiermodifie, modified);
        if (lineSelected) {
            EXPECT_EQ(d->Liste_Objet(1)->Return_As_String(), lineBefore);
        }
    }
}

TEST_F(FillCommands, TheNewTextureComesRightAfterTheActiveLayersObjects)
{
    layers(1);
    line(1, 9); // an object of the later layer
    d->Actif_Layer = 0;
    d->Add_Rect(0, 0, 100, 50, 1, 7, 0, false, 100, 100);
    d->Ordonne_Liste();
    ASSERT_EQ(d->Tab_Layers(1)->first_object, 2);
    d->Deselect_All(true);
    d->Selectionne_Objet(1, true);

    auto texture = vk::Ref<TTexture>::make();
    texture->PasdeduplicationX = 10;
    texture->PasdeduplicationY = 10;
    texture->New_Line(1, 1, 2, 2);
    Module1::Tab_Textures(4) = texture;
    ui->answerWindow(QStringLiteral("DialogTexture"))
        .click(QStringLiteral("CTab_T(4)"))
        .fill(QStringLiteral("TextField1"), QStringLiteral("-3")) // taken as 1
        .fill(QStringLiteral("EditField4"), QStringLiteral("no number")) // the fill keeps the width
        .press(QStringLiteral("PushButton1"));
    const double width = Module1::Ep_Hatch_Texture;
    const int64_t states = d->Array_UndoData.Count();
    d->Dialog_Textures();

    ASSERT_EQ(d->Dim_Liste, 3);
    const auto made = std::dynamic_pointer_cast<Objet_Texture>(d->Liste_Objet(2));
    ASSERT_TRUE(made) << "the texture follows the rectangle, before the later layer's line";
    EXPECT_EQ(made->Tabx.Count(), 100);
    EXPECT_EQ(made->Ep_Trait, width);
    EXPECT_EQ(d->Liste_Objet(3)->Ep_Trait, 9);
    EXPECT_EQ(d->Tab_Layers(0)->nombre_object, 2);
    EXPECT_EQ(d->Tab_Layers(1)->first_object, 3);
    EXPECT_EQ(d->Tab_Layers(1)->nombre_object, 1);
    ASSERT_EQ(d->NbSelected, 1);
    EXPECT_EQ(d->Liste_Selected(1), 2);
    EXPECT_TRUE(made->isSelected);
    EXPECT_FALSE(d->Liste_Objet(1)->isSelected);
    EXPECT_EQ(d->Array_UndoData.Count(), states + 1);
    EXPECT_FALSE(DialogTexture::Existe());
}

} // namespace
