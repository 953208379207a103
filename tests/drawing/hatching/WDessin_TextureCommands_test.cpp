// The hatch and texture commands around their fills: the chooser's answer, the new objects placed
// in the active layer's run and selected, one undo step.

#include "drawing/DrawingFixture.h"

#include "common/Module1_Globals.h"
#include "dialogs/pending/Windows_Pending_HatchAndTextureEditors.h"
#include "model/layers/Layer.h"
#include "model/styles/TTexture.h"
#include "model/textures/Objet_Texture.h"
#include "support/StandInWitness.h"

namespace {

class FillCommands : public vktest::DrawingFixture {
protected:
    vktest::StandInWitness witness;
};

TEST_F(FillCommands, HatchesHandsTheChosenHatchToTheFillAndTakesOneUndoStep)
{
    const int64_t states = d->Array_UndoData.Count();
    witness.answer<DialogHachure>([](DialogHachure& w) { w.IsOK = false; });
    d->DoHachure();
    EXPECT_FALSE(witness.handlers.contains(QStringLiteral("Hachure_Objets(0.5,30,0,-0.25,10,5,0,0)")));
    EXPECT_EQ(d->Array_UndoData.Count(), states);

    witness.answer<DialogHachure>([](DialogHachure& w) {
        w.Angle1 = 0.5;
        w.Space1 = 30;
        w.Angle2 = -0.25;
        w.Space3 = 10;
        w.Space4 = 5;
        w.IsOK = true;
    });
    d->DoHachure();
    EXPECT_TRUE(witness.handlers.contains(QStringLiteral("Hachure_Objets(0.5,30,0,-0.25,10,5,0,0)")))
        << witness.handlers.join(", ").toStdString();
    EXPECT_EQ(d->Array_UndoData.Count(), states + 1) << "a fill that makes nothing is still recorded";
    EXPECT_EQ(d->NbSelected, 0);
    EXPECT_FALSE(DialogHachure::Existe()) << "the chooser is closed";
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
    Module1::Tab_Textures(0) = texture;
    witness.answer<DialogTexture>([](DialogTexture& w) {
        w.STex = 0;
        w.TextField1.Text = QStringLiteral("-3"); // taken as 1
        w.EditField4.Text = QStringLiteral("no number"); // keeps the width
        w.IsOK = true;
    });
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
