// The questions of a quit about the drawings with changes, as the user meets them: the drawing
// in front is asked about first, then those behind it from the nearest, and while each question
// is on screen its drawing is in front with the palettes showing it.

#include "e2e/RunningProgram.h"

#include "drawing/window/WDessin_Lifecycle.h"
#include "model/layers/Layer.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/layers/DialogLayers.h"
#include "palettes/layers/Layers_List.h"

#include <memory>

namespace {

// What the user sees at each question: the drawing it is about, the front drawing and the rows
// of the layers window.
struct Seen {
    QString about;
    QString front;
    QStringList layers;
    QString edit; // the value of the edit palette's first row
};

class SeeingUi : public vk::ScriptedUi {
public:
    vk::MessageButton showMessage(const vk::MessageDialog& dialog) override
    {
        Seen seen;
        if (const auto* window = qobject_cast<const WDessin*>(dialog.About.data()))
            seen.about = window->WName;
        if (Module1::Dessin_Courant)
            seen.front = Module1::Dessin_Courant->WName;
        const Layers_List& list = *Module1::Palette_Layers->ListBox1();
        for (int row = 0; row < list.RowCount(); ++row)
            seen.layers << list.CellTextAt(row, 0);
        seen.edit = QString(Module1::Palette_Edit->Label8.Text);
        asked.push_back(seen);
        return ScriptedUi::showMessage(dialog);
    }
    std::vector<Seen> asked;
};

using QuitQuestions = vktest::RunningProgram;

TEST_F(QuitQuestions, TheFrontDrawingIsAskedFirstAndThePalettesShowTheDrawingAskedAbout)
{
    ASSERT_TRUE(choose("CNewPlan"));
    ASSERT_TRUE(choose("CNewPlan"));
    const QList<WDessin*> made = drawings();
    ASSERT_EQ(made.size(), 3);
    for (WDessin* w : made) {
        w->Add_Rect(100, 100, 200, 150, 1, 7, false, false, 100, 100);
        w->Ordonne_Liste();
        w->Marque_Modification(false);
    }
    // The third one's rectangle is selected, which the edit palette shows.
    made[2]->Selectionne_Objet(1, false);
    // The second one has a layer of its own; it comes in front, over the third.
    WDessin& second = *made[1];
    second.New_Layer(true, true);
    second.Tab_Layers(1)->NameLayer = QStringLiteral("Text");
    WDessin_Cadre::BringToFront(second);
    settle();
    ASSERT_EQ(Module1::Dessin_Courant.get(), &second);

    auto seeing = std::make_unique<SeeingUi>();
    SeeingUi& asked = *seeing;
    std::unique_ptr<vk::Ui> scripted = vk::setUi(std::move(seeing));
    asked.answerMessage(vk::MessageButton::Alternate);
    asked.answerMessage(vk::MessageButton::Alternate);
    asked.answerMessage(vk::MessageButton::Cancel);
    const bool quits = App().Demande_Quitter();
    const std::unique_ptr<vk::Ui> used = vk::setUi(std::move(scripted));

    EXPECT_FALSE(quits) << "the last question was cancelled";
    ASSERT_EQ(asked.asked.size(), 3u);
    const QString order[] = { second.WName, made[2]->WName, made[0]->WName };
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Seen& seen = asked.asked[i];
        EXPECT_EQ(seen.about.toStdString(), order[i].toStdString());
        EXPECT_EQ(seen.front.toStdString(), seen.about.toStdString());
        const QStringList layers
            = seen.about == second.WName ? QStringList { "Text", "Layer0" } : QStringList { "Layer0" };
        EXPECT_EQ(seen.layers.join(", ").toStdString(), layers.join(", ").toStdString());
        EXPECT_EQ(seen.edit.isEmpty(), i != 1) << seen.edit.toStdString();
    }
}

} // namespace
