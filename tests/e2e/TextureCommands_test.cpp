// "Textures..." chosen in the running program's Action menu on a selected rectangle, the chooser
// answered as a user does, then the drawing saved and opened again.

#include "e2e/RunningProgram.h"

#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "model/styles/TTexture.h"
#include "model/textures/Objet_Texture.h"
#include "support/StandInWitness.h"
#include "dialogs/pending/Windows_Pending_HatchAndTextureEditors.h"

#include <QTemporaryDir>

namespace {

class TextureCommands : public vktest::RunningProgram {
protected:
    WDessin& front() { return *Module1::Dessin_Courant; }

    // The chooser answered: texture `index`, the scale and line width typed, then OK.
    void answerChooser(int64_t index, const QString& scale, const QString& width)
    {
        witness.answer<DialogTexture>([=](DialogTexture& w) {
            w.STex = index;
            w.TextField1.Text = scale;
            w.EditField4.Text = width;
            w.IsOK = true;
        });
    }

    static void expectSegments(const Objet_Texture& t)
    {
        // 10 columns of 5 strokes (1, 1)-(2, 2) one tile of 10 apart, column by column.
        ASSERT_EQ(t.Tabx.Count(), 100);
        EXPECT_EQ(t.Tabx(0), 1);
        EXPECT_EQ(t.Taby(0), 1);
        EXPECT_EQ(t.Tabx(1), 2);
        EXPECT_EQ(t.Taby(1), 2);
        EXPECT_EQ(t.Tabx(98), 91);
        EXPECT_EQ(t.Taby(98), 41);
        EXPECT_EQ(t.Tabx(99), 92);
        EXPECT_EQ(t.Taby(99), 42);
    }

    vktest::StandInWitness witness;
};

TEST_F(TextureCommands, TexturesFillsTheSelectedRectangleAndTheResultIsSavedAndReadBack)
{
    auto texture = vk::Ref<TTexture>::make();
    texture->PasdeduplicationX = 10;
    texture->PasdeduplicationY = 10;
    texture->New_Line(1, 1, 2, 2);
    Module1::Tab_Textures(3) = texture;

    front().Add_Rect(0, 0, 100, 50, 1, 7, 0, false, 100, 100);
    front().Ordonne_Liste();
    front().Empile_Undo();
    front().Selectionne_Objet(1, true);
    settle();
    const int64_t states = front().Array_UndoData.Count();

    // Cancel changes nothing.
    witness.answer<DialogTexture>([](DialogTexture& w) { w.IsOK = false; });
    ASSERT_TRUE(choose("ActionTextures"));
    EXPECT_EQ(front().Dim_Liste, 1);
    EXPECT_EQ(front().Array_UndoData.Count(), states);

    // A scale of 0 means 1; the typed width goes to the new object.
    answerChooser(3, QStringLiteral("0"), QStringLiteral("0.5"));
    ASSERT_TRUE(choose("ActionTextures"));
    ASSERT_EQ(front().Dim_Liste, 2);
    const auto made = std::dynamic_pointer_cast<Objet_Texture>(front().Liste_Objet(2));
    ASSERT_TRUE(made);
    expectSegments(*made);
    EXPECT_EQ(made->Ep_Trait, 0.5);
    EXPECT_TRUE(made->isSelected);
    EXPECT_EQ(front().NbSelected, 1);
    EXPECT_EQ(front().Liste_Selected(1), 2);
    EXPECT_EQ(front().Tab_Layers(front().Actif_Layer)->nombre_object, 2);
    EXPECT_EQ(front().Array_UndoData.Count(), states + 1);
    EXPECT_EQ(front().Liste_Objet(1)->LPointsX(1), 100) << "the rectangle is unchanged";

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("texture.vrkd"));
    saveCloseAndReopen(file);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(front().Dim_Liste, 2);
    const auto read = std::dynamic_pointer_cast<Objet_Texture>(front().Liste_Objet(2));
    ASSERT_TRUE(read);
    expectSegments(*read);
}

// Without anyone to answer the chooser (it is not built yet), the command says so.
TEST_F(TextureCommands, WithoutTheChooserTexturesSaysItIsNotAvailable)
{
    StandIns::install(nullptr);
    front().Add_Rect(0, 0, 100, 50, 1, 7, 0, false, 100, 100);
    front().Ordonne_Liste();
    front().Selectionne_Objet(1, true);
    settle();
    ASSERT_TRUE(choose("ActionTextures"));
    ASSERT_FALSE(ui->requests().isEmpty());
    EXPECT_EQ(ui->requests().last().message.Message, QStringLiteral("Textures is not available yet."));
    EXPECT_EQ(front().Dim_Liste, 1);
}

} // namespace
