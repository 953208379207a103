// The hatch and texture windows reached from the running program's menus and answered as a user
// does: Action > "Textures..." filling a selected rectangle (the drawing then saved and opened
// again), Action > "Hatches..." handing the chosen hatch to the hatching of the selection, and
// the Edit menu's editors of the dash, hatch and texture tables.

#include "e2e/RunningProgram.h"

#include "app/settings/Data_Prefs.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "model/styles/THachure.h"
#include "model/styles/TPointille.h"
#include "model/styles/TTexture.h"
#include "model/textures/Objet_Texture.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <vector>

namespace {

class TextureCommands : public vktest::RunningProgram {
protected:
    WDessin& front() { return *Module1::Dessin_Courant; }

    // A rectangle with corners (x1, y1), (x2, y2), alone in the drawing and selected.
    void selectedRectangle(double x1, double y1, double x2, double y2)
    {
        front().Add_Rect(x1, y1, x2, y2, 1, 7, 0, false, 100, 100);
        front().Ordonne_Liste();
        front().Empile_Undo();
        front().Selectionne_Objet(1, true);
        settle();
    }

    // The hatch chooser answered: one family at `angle` degrees, `spacing` apart, scale 1, OK.
    void answerHatch(const QString& angle, const QString& spacing)
    {
        ui->answerWindow(QStringLiteral("DialogHachure"))
            .fill(QStringLiteral("EditField1"), angle)
            .fill(QStringLiteral("EditField2"), spacing)
            .fill(QStringLiteral("EditField3"), QStringLiteral("0"))
            .fill(QStringLiteral("TextField1"), QStringLiteral("0"))
            .fill(QStringLiteral("TextField2"), QStringLiteral("0"))
            .fill(QStringLiteral("TextField3"), QStringLiteral("0"))
            .fill(QStringLiteral("TextField4"), QStringLiteral("1"))
            .press(QStringLiteral("PushButton1"));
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
};

TEST_F(TextureCommands, TexturesFillsTheSelectedRectangleAndTheResultIsSavedAndReadBack)
{
    auto texture = vk::Ref<TTexture>::make();
    texture->PasdeduplicationX = 10;
    texture->PasdeduplicationY = 10;
    texture->New_Line(1, 1, 2, 2);
    Module1::Tab_Textures(3) = texture;
    selectedRectangle(0, 0, 100, 50);
    const int64_t states = front().Array_UndoData.Count();

    // Cancel changes nothing.
    ui->answerWindow(QStringLiteral("DialogTexture"))
        .click(QStringLiteral("CTab_T(3)"))
        .press(QStringLiteral("PushButton2"));
    ASSERT_TRUE(choose("ActionTextures"));
    EXPECT_EQ(front().Dim_Liste, 1);
    EXPECT_EQ(front().Array_UndoData.Count(), states);

    // Swatch 3 at a scale of 0, which means 1; the typed width goes to the new object.
    ui->answerWindow(QStringLiteral("DialogTexture"))
        .click(QStringLiteral("CTab_T(3)"))
        .fill(QStringLiteral("TextField1"), QStringLiteral("0"))
        .fill(QStringLiteral("EditField4"), QStringLiteral("0.5"))
        .press(QStringLiteral("PushButton1"));
    ASSERT_TRUE(choose("ActionTextures"));
    EXPECT_EQ(ui->unansweredCount(), 0);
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

// Action > "Hatches...": Cancel in the chooser changes nothing; OK hatches the selected rectangle
// with one new hatch object on the active layer, selected, in one undo step.
TEST_F(TextureCommands, HatchesMakesOneHatchedObjectOnTheActiveLayer)
{
    front().w_Data_Prefs->unite_Angle = 2;
    selectedRectangle(0, 0, 100, 100);
    const int64_t states = front().Array_UndoData.Count();
    ui->answerWindow(QStringLiteral("DialogHachure")).press(QStringLiteral("PushButton3"));
    ASSERT_TRUE(choose("ActionHachures"));
    EXPECT_EQ(front().Dim_Liste, 1);
    EXPECT_EQ(front().Array_UndoData.Count(), states);

    answerHatch(QStringLiteral("0"), QStringLiteral("30"));
    ASSERT_TRUE(choose("ActionHachures"));
    ASSERT_EQ(front().Dim_Liste, 2);
    const auto made = std::dynamic_pointer_cast<Objet_Texture>(front().Liste_Objet(2));
    ASSERT_TRUE(made);
    EXPECT_EQ((std::vector<double>(made->Tabx.begin(), made->Tabx.end())),
        (std::vector<double> { 100, 0, 100, 0, 100, 0 }));
    EXPECT_EQ((std::vector<double>(made->Taby.begin(), made->Taby.end())),
        (std::vector<double> { 15, 15, 45, 45, 75, 75 }));
    EXPECT_EQ(made->Ep_Trait, Module1::Ep_Hatch_Texture);
    EXPECT_EQ(front().NbSelected, 1);
    EXPECT_EQ(front().Liste_Selected(1), 2);
    EXPECT_EQ(front().Liste_Objet(1)->LPointsX(1), 100) << "the rectangle is unchanged";
    EXPECT_EQ(front().Array_UndoData.Count(), states + 1);
    EXPECT_EQ(ui->unansweredCount(), 0);
}

// Edit > "Dashes...", "Hatches..." and "Textures..." open their editors over the tables.
TEST_F(TextureCommands, TheEditMenuOpensTheTableEditors)
{
    // The dash editor: rows typed and applied, then Close commits them, made whole.
    ui->answerWindow(QStringLiteral("DialogPointille"))
        .fill(QStringLiteral("TextField1"), QStringLiteral("axis"))
        .fill(QStringLiteral("LField(0)"), QStringLiteral("12.4"))
        .fill(QStringLiteral("EField(0)"), QStringLiteral("4"))
        .fill(QStringLiteral("LField(1)"), QStringLiteral(""))
        .press(QStringLiteral("PushButton1"))
        .press(QStringLiteral("PushButton3"));
    ASSERT_TRUE(choose("EditDottedlines"));
    const TPointille& dash = *Module1::Tab_Pointilles(0);
    EXPECT_EQ(dash.Name, "axis");
    ASSERT_GE(dash.valeurs.Count(), 2);
    EXPECT_EQ(dash.valeurs(0), 12);
    EXPECT_EQ(dash.valeurs(1), 4);

    // The hatch editor: entry 4's first angle, in the front drawing's degrees, folded.
    front().w_Data_Prefs->unite_Angle = 2;
    ui->answerWindow(QStringLiteral("DialogHachure"))
        .click(QStringLiteral("CTab_H(4)"))
        .fill(QStringLiteral("EditField1"), QStringLiteral("135"))
        .press(QStringLiteral("PushButton1"))
        .press(QStringLiteral("PushButton3"));
    ASSERT_TRUE(choose("EditHatch"));
    EXPECT_NEAR(Module1::Tab_Hachures(4)->Angle1, -45, 1e-9);

    // The texture chooser: a double-click on swatch 12 opens that texture for editing.
    ui->answerWindow(QStringLiteral("DialogTexture")).doubleClick(QStringLiteral("CTab_T(12)"));
    ASSERT_TRUE(choose("EditTextures"));
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_EQ(front().windowTitle(), "Edit texture number 12");
}

} // namespace
