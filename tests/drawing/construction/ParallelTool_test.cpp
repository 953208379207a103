// The parallel tool's click on a real window: the parallels of the object clicked, out of its
// groups and selected, filed in their layer, one undo state; kept by the file.

#include "drawing/ToolsFixture.h"

#include "drawing/LayerListCheck.h"
#include "drawing/file/Module1_FileOpen.h"
#include "model/segments/Objet_Line.h"
#include "platform/files/FileRef.h"

#include <QTemporaryDir>
#include <algorithm>
#include <QtTest/QTest>

namespace {

// The settings give each side of the source its own count and distance: two parallels 50 apart on
// one side, one at 30 on the other, so a click on a line adds three objects. Tests that need other
// counts set them before they click.
class ParallelTool : public ToolsFixture {
protected:
    ParallelTool()
    {
        Module1::Mode_Parallel = 0;
        Module1::Nb_Parallel1 = 2;
        Module1::Dist_Parallel1 = 50;
        Module1::Nb_Parallel2 = 1;
        Module1::Dist_Parallel2 = 30;
        Module1::Fl_Parallel_ActiveLayer = false;
    }
    ~ParallelTool() override
    {
        // The counts are static and outlive the fixture, so they go back to one a side for the
        // tests that run after it.
        Module1::Nb_Parallel1 = 1;
        Module1::Nb_Parallel2 = 1;
    }
    int64_t fileLine(double x1, double y1, double x2, double y2)
    {
        w->Add_Line(x1, y1, x2, y2, 1, 7, QString(), false, false, false, 100);
        // Filing starts at the first object not yet filed, here the line just added. With a single
        // active layer the line stays last, so Dim_Liste is its index.
        w->Hierarchise_Objets(w->ObjetsHierarchises() + 1);
        return w->Dim_Liste;
    }
    void choose()
    {
        QTest::mouseClick(&Module1::Palette_Outils->Tools(13), Qt::LeftButton, {}, QPoint(14, 12));
        // A failed ASSERT in a helper leaves only the helper; the test that called it runs on.
        ASSERT_EQ(currentTool(), 13);
    }
    double heightOf(int64_t i) { return w->Liste_Objet(i)->LPointsY(0); }
};

} // namespace

TEST_F(ParallelTool, AClickOnAGroupedLineMakesItsParallelsAsTheSelection)
{
    const int64_t line = fileLine(100, 200, 300, 200);
    fileLine(100, 400, 300, 400);
    w->Select_All();
    w->Group_Selection();
    // Both counts are taken after the grouping, so the later differences come from the click
    // alone.
    const int64_t before = w->Dim_Liste;
    const int64_t undo = undoCount();
    choose();
    click(QPoint(200, 200));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u' ').toStdString();
    ASSERT_EQ(w->Dim_Liste, before + 3);
    std::vector<double> heights;
    for (int64_t k = 1; k <= w->NbSelected; ++k) {
        const int64_t i = w->Liste_Selected(k);
        // The source lines lie at or below this index, so a selected source would fail here.
        EXPECT_GT(i, before);
        EXPECT_FALSE(w->Liste_Objet(i)->isGrouped);
        EXPECT_EQ(w->Liste_Objet(i)->Num_Group.Count(), 0);
        EXPECT_EQ(w->Liste_Objet(i)->LPointsY(1), heightOf(i));
        EXPECT_EQ(w->Liste_Objet(i)->LPointsX(0), 100);
        heights.push_back(heightOf(i));
    }
    ASSERT_EQ(w->NbSelected, 3);
    // The order of the selection is left open. For the line at 200, two steps of 50 give 150 and
    // 100, and one step of 30 the other way gives 230.
    std::sort(heights.begin(), heights.end());
    EXPECT_EQ(heights, (std::vector<double> { 100, 150, 230 }));
    EXPECT_FALSE(w->Liste_Objet(line)->isSelected);
    EXPECT_EQ(undoCount(), undo + 1);
    EXPECT_EQ(currentTool(), 13);
    EXPECT_TRUE(vktest::ListeEnOrdre(*w));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("parallels.vrkd"));
    ui->answerFile(path);
    w->Enregistre_Fichier(true, false, false);
    // Cleared first, so that a window found here afterwards can only come from the opening.
    Module1::Dernier_Dessin = nullptr;
    Module1::Do_OpenVRKDFile(vk::FileRef(path));
    vk::Ref<WDessin> back = Module1::Dernier_Dessin;
    ASSERT_TRUE(back) << errors.join(u' ').toStdString();
    ASSERT_EQ(back->Dim_Liste, w->Dim_Liste);
    for (int64_t i = 1; i <= w->Dim_Liste; ++i)
        EXPECT_EQ(back->Liste_Objet(i)->Return_As_String(), w->Liste_Objet(i)->Return_As_String()) << i;
    back->Fl_Fichiermodifie = false;
    back->close();
    Module1::Dernier_Dessin = nullptr;
    // The fixture's own window becomes the current drawing again once the reopened one is closed.
    Module1::Dessin_Courant = w;
}

// A kind without parallels: nothing new, nothing selected, an undo state all the same; a click
// on nothing goes back to the arrow without one.
TEST_F(ParallelTool, AClickOnATextOrOnNothingMakesNoParallel)
{
    w->Add_String(QStringLiteral("Note"), 100, 200, 24, 0, false, false, false, 7, 0, QStringLiteral("DejaVu Sans"),
        false, false, 0, 100, 100);
    w->Hierarchise_Objets(1);
    const Objet_Dessin& text = *w->Liste_Objet(1);
    // The text's extent depends on the font, so the click aims at the middle of its measured box.
    const QPoint onText((text.Min_x + text.Max_x) / 2, (text.Min_y + text.Max_y) / 2);
    const int64_t undo = undoCount();
    choose();
    click(onText);
    EXPECT_EQ(w->Dim_Liste, 1);
    EXPECT_EQ(w->NbSelected, 0);
    EXPECT_EQ(undoCount(), undo + 1);
    EXPECT_EQ(currentTool(), 13);

    // The last click is put far back in time, so that the next one is not taken for a double
    // click.
    Module1::Time_Last_Clic = -1000;
    click(QPoint(600, 500));
    EXPECT_EQ(currentTool(), 0);
    EXPECT_EQ(undoCount(), undo + 1);
}

// On the active layer when asked, else in the source's layer after its objects.
TEST_F(ParallelTool, ParallelsAreFiledInTheirLayer)
{
    Module1::Nb_Parallel1 = 1;
    Module1::Nb_Parallel2 = 0;
    for (const bool onActive : { false, true }) {
        SCOPED_TRACE(onActive);
        layers({ 1, 1 }, 1);
        w->Add_Line(100, 200, 300, 200, 1, 7, QString(), false, false, false, 100);
        // The layer is set before filing, which then moves the line from the end of the list to
        // index 2, behind the first layer's own object.
        w->Liste_Objet(w->Dim_Liste)->Num_Layer = 0;
        w->Hierarchise_Objets(3);
        Module1::Fl_Parallel_ActiveLayer = onActive;
        w->Tab_Layers(0)->Fl_Visible = true;
        w->Fl_SelectWALayers = true;
        choose();
        click(QPoint(200, 200));
        Module1::Time_Last_Clic = -1000;
        ASSERT_EQ(w->Dim_Liste, 4);
        // Before the click the layers hold 2 and 1 objects. On the active layer the parallel makes
        // 2 there and comes last, at 4; in the source's layer it makes 3 and comes at 3, ahead of
        // the second layer's object.
        EXPECT_EQ(w->Tab_Layers(onActive ? 1 : 0)->nombre_object, 2 + (onActive ? 0 : 1));
        EXPECT_EQ(w->Liste_Objet(onActive ? 4 : 3)->LPointsY(0), 150);
        EXPECT_TRUE(vktest::ListeEnOrdre(*w));
    }
}
