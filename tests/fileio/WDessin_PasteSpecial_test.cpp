// Paste special by anchor and option, chosen in its window from the Edit menu, and the drop of a
// library symbol.

#include "fileio/ClipboardFixture.h"

#include "app/menus/Menu.h"
#include "app/menus/Vorkanda_MenuBar.h"
#include "palettes/library/Pallet_Library.h"
#include "platform/ui/ScriptedUi.h"

#include <QAction>

namespace {

// The boxes of the paste-special window that the user ticks.
struct Options {
    bool onDrawing = false;
    bool through = false; // through layers, or onto a new page
    bool create = false; // create the missing layers, or turn the page
};

class PasteSpecial : public ClipboardTest {
protected:
    PasteSpecial()
    {
        w->Largeur_Dessin_initiale = 400;
        w->Hauteur_Dessin_initiale = 300;
    }
    ~PasteSpecial() override
    {
        Module1::PasteSpecial_Option = 0;
        Module1::PasteSpecial_Ancrage = 0;
        Module1::Palette_Library = nullptr;
    }
    // Copies one line spanning the frame (x0, y0)-(x1, y1) from another drawing's layer.
    void copie(double x0, double y0, double x1, double y1, const QString& layer = "Layer0")
    {
        vk::Ref<WDessin> source = nouvelleFenetre();
        source->Tab_Layers(0)->NameLayer = layer;
        source->Add_Line(x0, y0, x1, y1, 0, 0, QString(), true, false, false, 100);
        source->Liste_Objet(1)->Ep_Trait = 0;
        source->Liste_Copy();
    }
    // Edit > Paste special on this drawing, with these boxes ticked and this anchor chosen.
    void colle(Options options, int64_t anchor)
    {
        vk::WindowScript& user = scripted().answerWindow(QStringLiteral("DialOptionPasteSpecial"));
        user.check("CheckBox1", false).check("CheckBox4", options.onDrawing).check("CheckBox2", options.through);
        if (options.through)
            user.check("CheckBox3", options.create);
        // The anchors count, and can be chosen, with "At mouse" or "On the drawing" only.
        if (options.onDrawing)
            user.check(QStringLiteral("Pos_Ancrage(%1)").arg(anchor));
        user.press("PushButton1");
        Module1::Dessin_Courant = w;
        Menu& bar = *app.Menus->Bar;
        bar.Refresh();
        QAction* item = bar.Item(QStringLiteral("EditPasteSpecial"));
        ASSERT_TRUE(item->isEnabled());
        item->trigger();
    }
    std::vector<double> bornes(int64_t i) const
    {
        const Objet_Dessin& o = *w->Liste_Objet(i);
        return { o.Min_x, o.Min_y, o.Max_x, o.Max_y };
    }

};

TEST_F(PasteSpecial, OnTheDrawingByAnchor)
{
    const Options onTheDrawing { .onDrawing = true };
    copie(10, 20, 110, 70);
    colle(onTheDrawing, 0);
    EXPECT_EQ(bornes(1), (std::vector<double> { 150, 125, 250, 175 }));
    EXPECT_EQ(w->Array_UndoData.Count(), 2);
    colle(onTheDrawing, 2);
    EXPECT_EQ(bornes(2), (std::vector<double> { 300, 0, 400, 50 }));
    EXPECT_EQ(scripted().beepCount(), 0);

    // A clipboard exactly as wide as the drawing does not fit: two beeps and no shift.
    copie(0, 20, 400, 70);
    colle(onTheDrawing, 0);
    EXPECT_EQ(scripted().beepCount(), 2);
    EXPECT_EQ(bornes(3), (std::vector<double> { 0, 20, 400, 70 }));
    EXPECT_FALSE(w->fl_Draw_Zero);
    EXPECT_TRUE(reported.isEmpty()) << messages.join(" ").toStdString();
}

TEST_F(PasteSpecial, ThroughLayersOfTheSameName)
{
    w->Tab_Layers(0)->NameLayer = "walls";
    couche(*w, "Other", true);
    copie(0, 0, 10, 10, "Walls");
    colle({ .through = true }, 0);
    ASSERT_EQ(w->Dim_Liste, 1);
    EXPECT_EQ(w->Liste_Objet(1)->Num_Layer, 0);

    copie(0, 0, 10, 10, "Doors");
    colle({ .through = true }, 0);
    EXPECT_EQ(w->Liste_Objet(2)->Num_Layer, 1); // no Doors: the active layer

    colle({ .through = true, .create = true }, 0);
    ASSERT_EQ(w->Tab_Layers.Count(), 3);
    EXPECT_EQ(w->Tab_Layers(2)->NameLayer, "Doors");
    EXPECT_EQ(w->Liste_Objet(3)->Num_Layer, 2);
    EXPECT_EQ(w->NbSelected, 1);
    EXPECT_EQ(w->Liste_Selected(1), 3);
    EXPECT_EQ(w->Tab_Layers(2)->first_object, 3);
}

TEST_F(PasteSpecial, OntoANewPage)
{
    w->Fl_Plan = false;
    copie(0, 0, 10, 10, "Plan A");
    colle({ .through = true }, 0);
    ASSERT_EQ(w->Tab_Layers.Count(), 2);
    EXPECT_EQ(w->Actif_Layer, 1);
    EXPECT_EQ(w->Tab_Layers(1)->NameLayer, "Plan A");
    EXPECT_FALSE(w->Tab_Layers(0)->Fl_Visible);
    EXPECT_TRUE(w->windowTitle().endsWith("-Plan A"));
    EXPECT_EQ(w->Liste_Objet(1)->Num_Layer, 1);
}

// The menu item waits for something to paste; the command itself, as a key or a script may run
// it, pastes nothing either.
TEST_F(PasteSpecial, EmptyClipboardPastesNothing)
{
    scripted().answerWindow(QStringLiteral("DialOptionPasteSpecial")).check("CheckBox4").press("PushButton1");
    Module1::Dessin_Courant = w;
    app.Menus->Bar->Refresh();
    EXPECT_FALSE(app.Menus->Bar->Item(QStringLiteral("EditPasteSpecial"))->isEnabled());
    w->_EditPasteSpecial_Action();
    EXPECT_EQ(w->Dim_Liste, 0);
    EXPECT_EQ(w->Array_UndoData.Count(), 1);
}

// A two-object symbol drawn at 1/50, dropped "at the scale" onto a layer at 1/100.
TEST_F(PasteSpecial, DropOfALibrarySymbol)
{
    vk::Ref<WDessin> library = nouvelleFenetre();
    ligne(*library, 100, 1);
    ligne(*library, 120, 3);
    Module1::Palette_Library = vk::Ref<Pallet_Library>::make();
    Module1::Palette_Library->Library_WDessin = library;
    w->Tab_Layers(0)->Scale = 100;
    w->Nb_groupe = 10;
    ligne(*w, 0);
    selectionne(*w, { 1 });
    const int64_t steps = w->Array_UndoData.Count();

    WDessinProbe::drop(*w, 0, 10, 20, 100, 0.5);
    ASSERT_EQ(w->Dim_Liste, 3);
    EXPECT_FALSE(w->Liste_Objet(1)->isSelected);
    const Objet_Dessin& a = *w->Liste_Objet(2);
    const Objet_Dessin& b = *w->Liste_Objet(3);
    EXPECT_EQ((std::vector<int64_t> { a.Num_Group(0), b.Num_Group(0), a.Num_Group(1) }),
        (std::vector<int64_t> { 11, 13, 14 }));
    EXPECT_EQ(w->Nb_groupe, 14);
    // Halved about the frame's top-left corner (110, 20).
    EXPECT_EQ((std::vector<double> { a.LPointsX(0), a.LPointsY(0), a.LPointsX(1), a.LPointsY(1) }),
        (std::vector<double> { 110, 20, 115, 30 }));
    EXPECT_EQ(b.LPointsX(0), 120);
    EXPECT_EQ(a.Ech_Obj, 100);
    // The drop, its group and its scale are one step: one Undo takes the drop back whole.
    EXPECT_EQ(w->Array_UndoData.Count(), steps + 1);
    EXPECT_EQ(w->NbSelected, 2);

    // A symbol that is no layer of the library drops nothing.
    WDessinProbe::drop(*w, 5, 0, 0, 100, 1);
    EXPECT_EQ(w->Dim_Liste, 3);
    EXPECT_TRUE(reported.isEmpty()) << messages.join(" ").toStdString();
}

} // namespace
