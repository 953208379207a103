// The parallels as the user reaches them on a real window: Action > Parallels answered in its
// window (the parallels filed behind their source's layer, nothing selected, one undo state that
// takes them all back, kept by the file), Edit > Parallels that only keeps the settings, Cancel,
// and the parallels tool's dynamic drag on the canvas, whose release keeps the last parallels
// shown.

#include "drawing/construction/ConstructionToolsFixture.h"

#include "app/menus/Menu.h"
#include "dialogs/construction/DialogParallel.h"
#include "drawing/LayerListCheck.h"
#include "model/boxes/Objet_Rect.h"

#include <QAction>
#include <QImage>
#include <QtTest/QTest>

#include <vector>

namespace {

class ParallelsOnTheWindow : public ConstructionTools {
protected:
    ParallelsOnTheWindow()
        : saved { Module1::Mode_Parallel, Module1::Type_Offset, Module1::Nb_Offset, Module1::Valeur_Offset }
    {
        // Pixels at scale 1: typed lengths are drawing units.
        w->w_Data_Prefs->unite = -1;
        w->w_Data_Prefs->echelle = 1;
        Module1::Nb_Parallel1 = 1;
        Module1::Dist_Parallel1 = 50;
        Module1::Nb_Parallel2 = 1;
        Module1::Dist_Parallel2 = 30;
        Module1::Fl_Parallel_ActiveLayer = false;
    }
    ~ParallelsOnTheWindow() override
    {
        Module1::Mode_Parallel = saved.mode;
        Module1::Type_Offset = saved.type;
        Module1::Nb_Offset = saved.count;
        Module1::Valeur_Offset = saved.offset;
        Module1::Nb_Parallel1 = 1;
        Module1::Nb_Parallel2 = 1;
    }

    void selectOnly(int64_t i)
    {
        w->Deselect_All(false);
        w->Selectionne_Objet(i, true);
    }
    // The menu item chosen as the user opens its menu and chooses it.
    void chooseItem(const char* name)
    {
        Menu& bar = *app.Menus->Bar;
        bar.Refresh();
        QAction* item = bar.Item(QString::fromLatin1(name));
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->isEnabled()) << name;
        item->trigger();
    }
    vk::WindowScript& answer() { return ui->answerWindow(QStringLiteral("DialogParallel")); }
    std::vector<double> ends(int64_t i) const
    {
        const Objet_Dessin& o = *w->Liste_Objet(i);
        return { o.LPointsX(0), o.LPointsY(0), o.LPointsX(1), o.LPointsY(1) };
    }
    // The parallels tool chosen on the tools palette, in its dynamic mode.
    void chooseDynamicTool(int64_t type, int64_t count, double offset)
    {
        Module1::Mode_Parallel = 1;
        Module1::Type_Offset = type;
        Module1::Nb_Offset = count;
        Module1::Valeur_Offset = offset;
        ConstructionTools::choose(13);
        ASSERT_EQ(currentTool(), 13);
    }
    // The objects behind the layers' ranges: what a drag step shows.
    int64_t shownFrom() { return w->ObjetsHierarchises() + 1; }

    struct {
        int64_t mode, type, count;
        double offset;
    } saved;
};

} // namespace

TEST_F(ParallelsOnTheWindow, ActionParallelsFilesThemBehindTheirLayerWithOneUndoState)
{
    const int64_t source = fileLine(0, 100, 10, 100);
    fileLine(100, 300, 200, 300);
    // The drawing as the user left it, in the undo stack as drawing it would have put it.
    w->Empile_Undo();
    selectOnly(source);
    const int64_t undo = undoCount();
    w->Fl_Fichiermodifie = false;
    answer()
        .check(QStringLiteral("CheckBox1"))
        .fill(QStringLiteral("EditField1"), QStringLiteral("2"))
        .fill(QStringLiteral("EditField2"), QStringLiteral("5"))
        .check(QStringLiteral("CheckBox2"))
        .fill(QStringLiteral("EditField3"), QStringLiteral("1"))
        .fill(QStringLiteral("EditField4"), QStringLiteral("3"))
        .press(QStringLiteral("PushButton1"));
    chooseItem("ActionParallels");
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u' ').toStdString();
    ASSERT_EQ(w->Dim_Liste, 5);
    EXPECT_EQ(ends(3), (std::vector<double> { 0, 95, 10, 95 }));
    EXPECT_EQ(ends(4), (std::vector<double> { 0, 90, 10, 90 }));
    EXPECT_EQ(ends(5), (std::vector<double> { 0, 103, 10, 103 }));
    EXPECT_EQ(w->NbSelected, 0);
    for (int64_t i = 1; i <= w->Dim_Liste; ++i)
        EXPECT_FALSE(w->Liste_Objet(i)->isSelected) << i;
    EXPECT_TRUE(vktest::ListeEnOrdre(*w));
    EXPECT_EQ(undoCount(), undo + 1);
    EXPECT_TRUE(w->Fl_Fichiermodifie);
    EXPECT_FALSE(DialogParallel::Existe());

    // One Undo takes all three back; Redo brings them again.
    chooseItem("EditUndo");
    ASSERT_EQ(w->Dim_Liste, 2);
    EXPECT_EQ(ends(1), (std::vector<double> { 0, 100, 10, 100 }));
    EXPECT_EQ(ends(2), (std::vector<double> { 100, 300, 200, 300 }));
    chooseItem("EditRedo");
    ASSERT_EQ(w->Dim_Liste, 5);

    const vk::Ref<WDessin> back = saveAndReopen(QStringLiteral("parallels.vrkd"));
    ASSERT_TRUE(back) << errors.join(u' ').toStdString();
    ASSERT_EQ(back->Dim_Liste, 5);
    for (int64_t i = 1; i <= 5; ++i)
        EXPECT_EQ(back->Liste_Objet(i)->Return_As_String().toStdString(),
            w->Liste_Objet(i)->Return_As_String().toStdString())
            << i;
    back->Fl_Fichiermodifie = false;
    back->close();
    Module1::Dernier_Dessin = nullptr;
    Module1::Dessin_Courant = w;
}

// Edit > Parallels keeps the settings the next command uses, and makes nothing; Cancel from
// either menu changes nothing.
TEST_F(ParallelsOnTheWindow, EditParallelsOnlyKeepsTheSettings)
{
    const int64_t source = fileLine(0, 0, 10, 0);
    selectOnly(source);
    const int64_t undo = undoCount();
    answer()
        .fill(QStringLiteral("EditField1"), QStringLiteral("3"))
        .fill(QStringLiteral("EditField2"), QStringLiteral("7.5"))
        .check(QStringLiteral("CheckBox2"), false)
        .press(QStringLiteral("PushButton1"));
    chooseItem("EditParallels");
    EXPECT_EQ(w->Dim_Liste, 1);
    EXPECT_EQ(w->NbSelected, 1);
    EXPECT_EQ(undoCount(), undo);
    EXPECT_EQ(Module1::Nb_Parallel1, 3);
    EXPECT_EQ(Module1::Dist_Parallel1, 7.5);
    EXPECT_EQ(Module1::Nb_Parallel2, 0);

    for (const char* item : { "EditParallels", "ActionParallels" }) {
        SCOPED_TRACE(item);
        answer().fill(QStringLiteral("EditField1"), QStringLiteral("9")).press(QStringLiteral("PushButton2"));
        chooseItem(item);
        EXPECT_EQ(w->Dim_Liste, 1);
        EXPECT_EQ(w->NbSelected, 1);
        EXPECT_EQ(undoCount(), undo);
        EXPECT_EQ(Module1::Nb_Parallel1, 3);
    }

    answer().press(QStringLiteral("PushButton1"));
    chooseItem("ActionParallels");
    ASSERT_EQ(w->Dim_Liste, 4);
    EXPECT_EQ(ends(2), (std::vector<double> { 0, -7.5, 10, -7.5 }));
    EXPECT_EQ(ends(4), (std::vector<double> { 0, -22.5, 10, -22.5 }));
    EXPECT_EQ(undoCount(), undo + 1);
}

// Confirmed with only a text selected: nothing is made, yet the selection goes and one undo
// state marks the drawing changed.
TEST_F(ParallelsOnTheWindow, ATextAloneGetsNoParallelButTheCommandStillEnds)
{
    w->Add_String(QStringLiteral("Note"), 100, 200, 24, 0, false, false, false, 7, 0,
        QStringLiteral("DejaVu Sans"), false, false, 0, 100, 100);
    w->Hierarchise_Objets(1);
    selectOnly(1);
    w->Fl_Fichiermodifie = false;
    const int64_t undo = undoCount();
    answer().press(QStringLiteral("PushButton1"));
    chooseItem("ActionParallels");
    EXPECT_EQ(w->Dim_Liste, 1);
    EXPECT_EQ(w->NbSelected, 0);
    EXPECT_EQ(undoCount(), undo + 1);
    EXPECT_TRUE(w->Fl_Fichiermodifie);
}

// "Interactive offset", three parallels: each step shows them at the cursor's distance on its
// side, whichever way the line runs; the release keeps those of the last step, selected, out of
// the source's group, in the layer, with one undo state.
TEST_F(ParallelsOnTheWindow, TheDynamicToolsDragShowsAndKeepsTheParallels)
{
    for (const bool reversed : { false, true }) {
        SCOPED_TRACE(reversed);
        w->Liste_Objet.ResizeTo(0);
        w->Dim_Liste = 0;
        w->Tab_Layers(0)->nombre_object = 0;
        const int64_t line = reversed ? fileLine(300, 200, 100, 200) : fileLine(100, 200, 300, 200);
        fileLine(100, 400, 300, 400);
        w->Select_All();
        w->Group_Selection();
        w->Deselect_All(false);
        const int64_t undo = undoCount();
        chooseDynamicTool(0, 3, 0);
        press(QPoint(200, 200));
        move(QPoint(201, 201));
        for (const int y : { 210, 230, 220 })
            move(QPoint(200, y));
        const auto heights = [this] {
            std::vector<double> ys;
            for (int64_t i = shownFrom(); i <= w->Dim_Liste; ++i)
                ys.push_back(w->Liste_Objet(i)->LPointsY(0));
            return ys;
        };
        EXPECT_EQ(heights(), (std::vector<double> { 220, 240, 260 }));
        // The canvas shows them over the drawing, and nothing between them.
        const QImage shown = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const auto inked = [&shown](int y) {
            for (int dy = -1; dy <= 1; ++dy)
                if (qGray(shown.pixel(200, y + dy)) < 128)
                    return true;
            return false;
        };
        EXPECT_TRUE(inked(220));
        EXPECT_TRUE(inked(260));
        EXPECT_FALSE(inked(230));
        EXPECT_FALSE(inked(270));
        move(QPoint(200, 200));
        EXPECT_TRUE(heights().empty());
        move(QPoint(200, 180));
        EXPECT_EQ(heights(), (std::vector<double> { 180, 160, 140 }));
        release(QPoint(200, 180));
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u' ').toStdString();
        ASSERT_EQ(w->Dim_Liste, 5);
        ASSERT_EQ(w->NbSelected, 3);
        for (int64_t k = 1; k <= 3; ++k) {
            const Objet_Dessin& parallel = *w->Liste_Objet(w->Liste_Selected(k));
            EXPECT_FALSE(parallel.isGrouped);
            EXPECT_EQ(parallel.Num_Group.Count(), 0);
            EXPECT_EQ(parallel.LPointsX(0), reversed ? 300 : 100);
        }
        EXPECT_TRUE(w->Liste_Objet(line)->isGrouped);
        EXPECT_TRUE(vktest::ListeEnOrdre(*w));
        EXPECT_EQ(undoCount(), undo + 1);
        Module1::Time_Last_Clic = -1000;
    }
}

// "Single offset": inside the rectangle smaller ones, outside larger ones, at the typed offset.
TEST_F(ParallelsOnTheWindow, TheDynamicToolsSingleOffsetFollowsTheSideOfARectangle)
{
    w->Add_Rect(100, 100, 300, 200, 1, 7, 0, false, 100, 100);
    w->Hierarchise_Objets(1);
    chooseDynamicTool(1, 2, 10);
    press(QPoint(200, 100));
    move(QPoint(201, 101));
    move(QPoint(150, 150));
    ASSERT_EQ(w->Dim_Liste, 3);
    EXPECT_EQ(ends(2), (std::vector<double> { 110, 110, 290, 190 }));
    EXPECT_EQ(ends(3), (std::vector<double> { 120, 120, 280, 180 }));
    move(QPoint(150, 60));
    ASSERT_EQ(w->Dim_Liste, 3);
    EXPECT_EQ(ends(2), (std::vector<double> { 90, 90, 310, 210 }));
    EXPECT_EQ(ends(3), (std::vector<double> { 80, 80, 320, 220 }));
    release(QPoint(150, 60));
    EXPECT_EQ(w->NbSelected, 2);
    EXPECT_TRUE(vk::isa<Objet_Rect>(w->Liste_Objet(w->Liste_Selected(1))));
}
