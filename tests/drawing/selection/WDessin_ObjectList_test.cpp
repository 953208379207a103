// The object list behind its selection frame: copying and deleting objects with the selection
// and the layer ranges kept in step, the selection list rebuilt from the flags, the selection
// frame's rectangle and the queries on kinds, lines of the selection and areas.

#include "drawing/SelectionTestSupport.h"

#include "model/object/Objet_Dessin_Clone.h"

using namespace seltest;

namespace {

class ObjectList : public SelectionTest { };

// The sum of the layers' counts: the objects placed in ranges.
int64_t placed(const WDessin& w)
{
    int64_t n = 0;
    for (int64_t l = 0; l <= w.Tab_Layers.LastIndex(); ++l)
        n += w.Tab_Layers(l)->nombre_object;
    return n;
}

} // namespace

TEST_F(ObjectList, ANewDrawingHoldsOnlyItsDashedFrameRectangle)
{
    ASSERT_EQ(w->Dim_Liste, 0);
    ASSERT_EQ(w->Liste_Objet.LastIndex(), 0);
    Objet_Dessin& frame = *w->Liste_Objet(0);
    EXPECT_TRUE(dynamic_cast<Objet_Rect*>(&frame));
    EXPECT_EQ(frame.CLine, 250);
    EXPECT_EQ(frame.Ep_Trait, 0.0);
    EXPECT_FALSE(frame.isRempli);
    EXPECT_TRUE(frame.isPointille);
    EXPECT_EQ(valeursPointille(frame), (std::vector<double> { 10, 10 }));
    EXPECT_EQ(w->NbSelected, 0);
    EXPECT_EQ(w->Return_Type_Objet(int64_t { 0 }), "O_Rect");
    // Nothing to frame: the rectangle stays at the origin.
    frame.LPointsX(1) = 5;
    w->Calcul_RectSelect(false);
    EXPECT_EQ(frame.LPointsX(1), 0.0);
    w->BoundRectLastObject();
    EXPECT_EQ(w->BoundRectMaxx, 0.0);
    w->Set_Fichiermodifie(false);
    w->Update_SelectedListe();
    EXPECT_EQ(w->NbSelected, 0);
    EXPECT_TRUE(w->Fl_Fichiermodifie);
}

TEST_F(ObjectList, DeletingASelectedObjectRenumbersTheSelectionAndTheRanges)
{
    layer();
    for (int i = 1; i <= 6; ++i)
        add(line(i, 0, i, 10), 0);
    for (int i = 7; i <= 10; ++i)
        add(line(i, 0, i, 10), 1);
    select({ 5, 3, 7 });
    w->Delete_Objet(3, true);
    EXPECT_EQ(selection(), (std::vector<int64_t> { 4, 6 }));
    EXPECT_EQ(w->NbSelected, 2);
    EXPECT_EQ(w->Dim_Liste, 9);
    EXPECT_EQ(w->Tab_Layers(0)->nombre_object, 5);
    EXPECT_EQ(w->Tab_Layers(1)->first_object, 6);
    // An unselected object leaves the selection list as it is.
    w->Delete_Objet(8, false);
    EXPECT_EQ(selection(), (std::vector<int64_t> { 4, 6 }));
    EXPECT_TRUE(reported.isEmpty());
}

// The ranges follow the delete in every tool state: a script working in a special state would
// otherwise leave ranges that reach past the end of the list.
TEST_F(ObjectList, DeletingTheLastObjectOfALayerKeepsTheRangesInsideTheList)
{
    layer();
    layer();
    add(line(0, 0, 1, 1), 0);
    add(line(0, 0, 2, 2), 1);
    add(line(0, 0, 3, 3), 2);
    Module1::Palette_Outils->Tool_Selected = -1000;
    w->Delete_Objet(2, true);
    EXPECT_EQ(w->Tab_Layers(1)->nombre_object, 0);
    EXPECT_EQ(w->Tab_Layers(1)->first_object, 2);
    EXPECT_EQ(w->Tab_Layers(2)->first_object, 2);
    EXPECT_LE(placed(*w), w->Dim_Liste);
    EXPECT_EQ(w->Liste_Objet(2)->LPointsX(1), 3.0);
}

TEST_F(ObjectList, DeletingOutsideTheListChangesNothing)
{
    add(line(0, 0, 1, 1));
    for (int64_t index : { int64_t { 0 }, int64_t { 2 } }) {
        reported.clear();
        w->Delete_Objet(index, true);
        EXPECT_EQ(reported, QStringList { "WDessin:Delete_Objet" }) << index;
        EXPECT_EQ(w->Dim_Liste, 1);
        EXPECT_EQ(w->Tab_Layers(0)->nombre_object, 1);
    }
}

TEST_F(ObjectList, CloningAppendsOrInsertsASelectedCopyThatIsNotYetListed)
{
    add(line(0, 0, 1, 1));
    add(rect(0, 0, 5, 5));
    select({ 1 });
    w->Clone_Objet(1, -1);
    ASSERT_EQ(w->Dim_Liste, 3);
    EXPECT_TRUE(w->Liste_Objet(3)->isSelected);
    EXPECT_NE(w->Liste_Objet(3), w->Liste_Objet(1));
    EXPECT_EQ(w->NbSelected, 1);
    w->Clone_Objet(2, 1);
    EXPECT_EQ(w->Dim_Liste, 4);
    EXPECT_EQ(w->Return_Type_Objet(int64_t { 1 }), "O_Rect");
    EXPECT_EQ(w->Return_Type_Objet(int64_t { 2 }), "O_Line");
    // An unknown source changes neither the list nor the count.
    w->Clone_Objet(9, -1);
    EXPECT_EQ(w->Dim_Liste, 4);
    EXPECT_EQ(w->Liste_Objet.LastIndex(), 4);
    EXPECT_EQ(reported, QStringList { "WDessin:Clone_Objet" });
}

TEST_F(ObjectList, UpdateSelectedListeRebuildsInListOrderAndMarksTheDrawingModified)
{
    for (int i = 0; i < 4; ++i)
        add(line(i, 0, i, 1));
    w->Liste_Objet(4)->isSelected = true;
    w->Liste_Objet(2)->isSelected = true;
    w->Set_Fichiermodifie(false);
    w->Update_SelectedListe();
    EXPECT_EQ(selection(), (std::vector<int64_t> { 2, 4 }));
    EXPECT_TRUE(w->Fl_Fichiermodifie);
    EXPECT_TRUE(w->isWindowModified());
}

TEST_F(ObjectList, SelectionFrameOfTheSelectionOrOfTheShownLayers)
{
    Layer& hiddenActive = *w->Tab_Layers(0);
    hiddenActive.Fl_Visible = false;
    layer(false, false);
    add(rect(10, 20, 30, 40), 0);
    add(rect(-50, -60, -40, -30), 1);
    add(line(100, 100, 200, 300), 1);
    // Appended without a layer range: not seen by the frame of all objects.
    w->Liste_Objet.Append(line(-500, -500, 500, 500));
    w->Dim_Liste += 1;
    Objet_Dessin& frame = *w->Liste_Objet(0);
    w->Calcul_RectSelect(false);
    EXPECT_EQ(
        (std::vector<double> { frame.LPointsX(0), frame.LPointsY(0), frame.LPointsX(1), frame.LPointsY(1) }),
        (std::vector<double> { 10, 20, 30, 40 }));
    select({ 3, 2 }); // a hidden layer counts for the selection
    w->Calcul_RectSelect(true);
    EXPECT_EQ(
        (std::vector<double> { frame.LPointsX(0), frame.LPointsY(0), frame.LPointsX(1), frame.LPointsY(1) }),
        (std::vector<double> { -50, -60, 200, 300 }));
}

TEST_F(ObjectList, KindNamesAndLinesOfTheSelection)
{
    auto bezier = std::make_shared<Objet_Bezier>();
    bezier->Constructor(nullptr);
    add(rect(0, 0, 1, 1));
    add(line(0, 0, 1, 1));
    add(line(0, 0, 2, 2));
    add(bezier);
    add(std::shared_ptr<Objet_Dessin>(Nouvel_Objet_De_Type(Code_Objet::Spline)));
    EXPECT_EQ(w->Return_Type_Objet(int64_t { 4 }), "O_Polygon");
    EXPECT_EQ(w->Return_Type_Objet(int64_t { 5 }), "O_Spline");
    EXPECT_EQ(w->Return_Type_Objet(int64_t { 9 }), "");
    select({ 1, 2, 3 });
    EXPECT_EQ(w->LineInSelection(1), 2);
    EXPECT_EQ(w->LineInSelection(3), 3);
    EXPECT_EQ(w->LineInSelection(4), 0);
}

TEST_F(ObjectList, SurfaceInSquareMetresOrDrawingUnits)
{
    auto r = add(rect(0, 0, 100, 50));
    r->Ech_Obj = 1;
    add(line(0, 0, 10, 10));
    EXPECT_NEAR(w->Return_Surface_Object(1, 1000), 5000 / (2834.6456692913384 * 2834.6456692913384), 1e-15);
    // Feet or inches are not applied: the answer stays metric.
    EXPECT_DOUBLE_EQ(w->Return_Surface_Object(1, -2), w->Return_Surface_Object(1, 1000));
    EXPECT_DOUBLE_EQ(w->Return_Surface_Object(1, -1), 5000);
    EXPECT_EQ(w->Return_Surface_Object(2, 1000), -1.0);
    EXPECT_EQ(w->Return_Surface_Object(0, 1000), -1.0);
    EXPECT_EQ(w->Return_Surface_Object(3, 1000), -1.0);
}
