// The drawing window's keys on a real window: nudging with the arrows and its one undo state, the
// cached picture kept through the nudges,
// deletion, alignment, tool letters, Escape in the middle of a tool's clicks, and the stepping of
// layers, sheets and layouts with nothing selected.

#include "drawing/ToolsFixture.h"

#include "model/layers/Layer.h"
#include "model/layers/Layout.h"
#include "model/pointlists/Objet_Polygon.h"
#include "palettes/layers/DialogLayers.h"
#include "palettes/layers/LittleDialogLayers.h"
#include "platform/graphics/Picture.h"
#include "support/ManualClock.h"

#include <QTest>

namespace {

class DrawingKeys : public ToolsFixture {
protected:
    DrawingKeys()
    {
        w->dMoveArrow = 5;
        Module1::Palette_Layers = vk::Ref<DialogLayers>::make();
    }
    ~DrawingKeys() override { Module1::Palette_Layers = nullptr; }

    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(w.get(), k, m);
        neutral();
    }
    // Rectangles at these left edges, in the active layer, all selected.
    void rects(std::initializer_list<double> lefts)
    {
        for (double left : lefts)
            w->Add_Rect(left, 0, left + 10, 10, 1, 7, false, false, 100, 100);
        w->Ordonne_Liste();
        for (int64_t i = 1; i <= w->Dim_Liste; ++i)
            w->Selectionne_Objet(i, false);
    }
    double left(int64_t i) { return w->Liste_Objet(i)->Min_x; }
    // Lets the key timer fire after the last key.
    void afterTheKeys() { clock.advance(250); }

    // The key timer counts on this clock, so that no pause of a busy machine between two keys
    // ends a run of nudges, and the wait after them always lets the timer fire.
    vktest::ManualClock clock;
};

TEST_F(DrawingKeys, ArrowsNudgeTheSelectionWithOneUndoStateAfterTheBurst)
{
    rects({ 0, 50 });
    w->Liste_Objet(2)->isLocked = true;
    const int64_t states = undoCount();
    const int64_t beeps = ui->beepCount();
    for (int i = 0; i < 3; ++i)
        key(Qt::Key_Right);
    EXPECT_EQ(left(1), 15);
    EXPECT_EQ(left(2), 50) << "a locked object stays";
    EXPECT_EQ(ui->beepCount(), beeps + 3);
    EXPECT_EQ(undoCount(), states);
    afterTheKeys();
    EXPECT_EQ(undoCount(), states + 1);
    EXPECT_TRUE(w->Fl_Fichiermodifie);
    key(Qt::Key_Down);
    EXPECT_EQ(w->Liste_Objet(1)->Min_y, 5);

    // Emptying the selection before the timer fires still records the moves.
    key(Qt::Key_Escape);
    EXPECT_EQ(w->NbSelected, 0);
    afterTheKeys();
    EXPECT_EQ(undoCount(), states + 2);
}

// A nudge moves selected objects only, which the cached picture leaves out: the picture is kept,
// with the rulers shown or not, and the surface shows after the nudges what a rebuild shows. The
// run of nudges is one undo state, which takes them all back and which needs no rebuild of its
// own. Any other key rebuilds the picture.
TEST_F(DrawingKeys, NudgesKeepTheCachedPictureAndShowWhatARebuildShows)
{
    for (double left : { 0.0, 30.0, 60.0, 90.0 })
        w->Add_Rect(left, 20, left + 20, 40, 1, 7, left == 30, false, 100, 100);
    w->Ordonne_Liste();
    w->Selectionne_Objet(1, false);
    w->Selectionne_Objet(3, true);
    const auto shown = [this] { return canvas->grab().toImage(); };
    const auto picture = [this] { return w->WPict->image().cacheKey(); };
    for (const bool rulers : { true, false }) {
        SCOPED_TRACE(rulers ? "rulers" : "no rulers");
        w->w_Data_Prefs->fl_Rulers = rulers;
        w->UpDate_Ruler();
        const QImage before = shown();
        const qint64 kept = picture();
        const int64_t states = undoCount();
        for (const Qt::Key k : { Qt::Key_Right, Qt::Key_Right, Qt::Key_Down }) {
            key(k);
            const QImage nudged = shown();
            EXPECT_EQ(picture(), kept);
            EXPECT_NE(nudged, before);
        }
        EXPECT_EQ(left(1), rulers ? 10 : 20);
        EXPECT_EQ(left(3), rulers ? 70 : 80);
        EXPECT_EQ(w->Liste_Objet(3)->Min_y, rulers ? 25 : 30);
        EXPECT_EQ(left(2), 30);
        const QImage nudged = shown();
        w->WP_Coef_Zoom = -1;
        EXPECT_EQ(shown(), nudged);
        EXPECT_NE(picture(), kept);

        // The undo state of the run leaves the picture as it is.
        const qint64 rebuilt = picture();
        w->TimerKeypressed_Action(w->TimerKeypressed.get());
        ASSERT_EQ(undoCount(), states + 1);
        EXPECT_EQ(shown(), nudged);
        EXPECT_EQ(picture(), rebuilt);
        if (!rulers) {
            w->_EditUndo_Action();
            EXPECT_EQ(left(1), 10);
            EXPECT_EQ(left(3), 70);
            EXPECT_EQ(w->Liste_Objet(3)->Min_y, 25);
        }
    }

    w->Deselect_All(true);
    shown();
    const qint64 kept = picture();
    key(Qt::Key_Up);
    shown();
    EXPECT_NE(picture(), kept);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(", ").toStdString();
}

TEST_F(DrawingKeys, BackspaceDeletesWhatIsNotLockedAndShiftArrowsAlign)
{
    rects({ 0, 30, 100 });
    key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(left(1), 0);
    EXPECT_EQ(left(2), 0);
    EXPECT_EQ(left(3), 0);
    w->Liste_Objet(1)->isLocked = true;
    const int64_t states = undoCount();
    key(Qt::Key_Backspace);
    EXPECT_EQ(w->Dim_Liste, 1);
    EXPECT_TRUE(w->Liste_Objet(1)->isLocked);
    EXPECT_EQ(undoCount(), states + 1);

    // With one object selected, Shift and an arrow neither align nor move.
    w->Deselect_All(true);
    w->Selectionne_Objet(1, false);
    w->Liste_Objet(1)->isLocked = false;
    key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(left(1), 0);
}

TEST_F(DrawingKeys, LettersChooseToolsWhileADrawingIsInFront)
{
    const struct {
        Qt::Key key;
        int64_t tool;
    } cases[] = { { Qt::Key_R, Tools_Palette::Outil_Rect }, { Qt::Key_L, Tools_Palette::Outil_Ligne },
        { Qt::Key_O, Tools_Palette::Outil_Ovale } };
    for (const auto& c : cases) {
        Module1::Palette_Outils->DoSelectTools(0);
        Module1::Time_Last_Clic = -1000;
        key(c.key);
        EXPECT_EQ(currentTool(), c.tool) << c.key;
    }
}

TEST_F(DrawingKeys, EscapeCancelsAClickByClickShapeAndFinishesAPolygon)
{
    Module1::Fl_ClicClic = true;
    Module1::Palette_Outils->DoSelectTools(Tools_Palette::Outil_Rect);
    Module1::Time_Last_Clic = -1000;
    click(QPoint(100, 100));
    move(QPoint(150, 150), Qt::NoModifier, false);
    ASSERT_EQ(w->Dim_Liste, 1);
    EXPECT_FALSE(w->No_action_en_cours());
    key(Qt::Key_Escape);
    EXPECT_EQ(w->Dim_Liste, 0);
    EXPECT_EQ(w->NbSelected, 0);
    for (int64_t k = 0; k <= 2; ++k)
        EXPECT_EQ(WDessinToolsProbe::snapPointX(*w, k), -1);
    EXPECT_EQ(currentTool(), 0);
    EXPECT_TRUE(w->No_action_en_cours());

    // A polygon ends at its last clicked point, without the point that follows the pointer.
    Module1::Fl_ClicClic = false;
    Module1::Palette_Outils->DoSelectTools(Tools_Palette::Outil_Polygone);
    Module1::Time_Last_Clic = -1000;
    drag(QPoint(0, 0), { QPoint(100, 0) });
    Module1::Time_Last_Clic = -1000;
    move(QPoint(101, 101), Qt::NoModifier, false);
    move(QPoint(100, 100), Qt::NoModifier, false);
    click(QPoint(100, 100));
    move(QPoint(30, 170), Qt::NoModifier, false);
    ASSERT_TRUE(w->Fl_Polygone);
    key(Qt::Key_Escape);
    EXPECT_FALSE(w->Fl_Polygone);
    ASSERT_EQ(w->ObjetsHierarchises(), 1);
    const auto* poly = dynamic_cast<const Objet_Polygon*>(w->Liste_Objet(1).get());
    ASSERT_NE(poly, nullptr);
    EXPECT_EQ(poly->LPointsX(poly->LPointsX.LastIndex()), 100);
    EXPECT_EQ(poly->LPointsY(poly->LPointsY.LastIndex()), 100);
    EXPECT_EQ(currentTool(), 0);
}

TEST_F(DrawingKeys, UpAndDownStepThroughTheVisibleLayers)
{
    while (w->Tab_Layers.LastIndex() < 3)
        w->New_Layer(true, true);
    for (int64_t i = 0; i <= 3; ++i) {
        w->Tab_Layers(i)->Fl_Visible = i != 2;
        w->Tab_Layers(i)->Fl_Actif = i == 1;
        w->Tab_Layers(i)->Scale = 10.0 * (i + 1);
    }
    w->Actif_Layer = 1;
    key(Qt::Key_Up);
    EXPECT_EQ(w->Actif_Layer, 3);
    EXPECT_EQ(w->windowTitle(), w->WName + QLatin1Char('-') + w->Tab_Layers(3)->NameLayer);
    EXPECT_EQ(w->w_Data_Prefs->echelle, 40);
    key(Qt::Key_Up);
    EXPECT_EQ(w->Actif_Layer, 3);
    key(Qt::Key_Down);
    EXPECT_EQ(w->Actif_Layer, 1);
    key(Qt::Key_Down);
    EXPECT_EQ(w->Actif_Layer, 0);
    EXPECT_TRUE(w->Tab_Layers(0)->Fl_Actif);
    EXPECT_FALSE(w->Tab_Layers(1)->Fl_Actif);
    EXPECT_FALSE(w->Tab_Layers(2)->Fl_Visible);

    // A workbook turns its sheets: the old one is hidden, the new one shown.
    w->Fl_Plan = false;
    for (int64_t i = 0; i <= 3; ++i)
        w->Tab_Layers(i)->Fl_Visible = i == 0;
    key(Qt::Key_Down);
    EXPECT_EQ(w->Actif_Layer, 1);
    EXPECT_TRUE(w->Tab_Layers(1)->Fl_Visible);
    EXPECT_FALSE(w->Tab_Layers(0)->Fl_Visible);
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    EXPECT_EQ(w->Actif_Layer, 0);
}

TEST_F(DrawingKeys, AltArrowsStepTheLayoutsAndDoNothingWithoutOne)
{
    ASSERT_EQ(w->Layers_Layout.LastIndex(), -1);
    const int64_t before = w->Activ_Layout;
    key(Qt::Key_Down, Qt::AltModifier);
    key(Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(w->Activ_Layout, before);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(", ").toStdString();

    w->New_Layer(true, true);
    for (const char* name : { "A", "B", "C" }) {
        auto layout = std::make_shared<Layout>();
        layout->Name = QString::fromLatin1(name);
        layout->Tab_Num_Layers = vk::Array<int64_t> { 0, 1 };
        layout->Activ_Layer = w->Layers_Layout.Count() == 1 ? 1 : 0;
        w->Layers_Layout.Append(layout);
    }
    w->Activ_Layout = 2;
    key(Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(w->Activ_Layout, 0);
    key(Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(w->Activ_Layout, 2);
    key(Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(w->Activ_Layout, 1);
    EXPECT_EQ(w->Actif_Layer, 1);
}

} // namespace
