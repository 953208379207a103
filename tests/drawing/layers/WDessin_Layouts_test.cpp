// Layer layouts: applying one to the drawing, and the Layer layouts menu of the front drawing.

#include "drawing/DrawingFixture.h"
#include "drawing/LayerListCheck.h"

#include "app/menus/Vorkanda_MenuBar.h"
#include "drawing/layers/Menu_LayersLayout.h"
#include "model/layers/Layout.h"

#include <QKeySequence>
#include <QMenu>

namespace {

// Checks how a layer layout changes a drawing's layers, and how the menu built from the layouts
// applies one. The fixture gives every test a drawing with five layers, numbered 0 to 4. Tests
// append layouts, apply one by its index or through a menu item, then compare the layer flags as
// one string. The menu tests must rebuild the menu after adding layouts, and set the front drawing
// before triggering an item, because the handler acts on that drawing.
class Dispositions : public vktest::DrawingFixture {
protected:
    Dispositions()
    {
        layers(4);
        d->WName = "plan";
        // Each layer gets its own scale and alternating print flags, so a test can tell which
        // layer became active (layer 2 has scale 30) and whether printing was touched.
        for (int64_t i = 0; i <= 4; ++i) {
            d->Tab_Layers(i)->Scale = 10.0 * (i + 1);
            d->Tab_Layers(i)->Fl_AImprimer = i % 2 == 0;
        }
    }

    // Appends a layout, so its index is the number of layouts added before it. Layer numbers are
    // not checked here, which lets tests pass ones that no layer has.
    void layout(const QString& name, std::initializer_list<int64_t> shown, int64_t active)
    {
        auto l = vk::Ref<::Layout>::make();
        l->Name = name;
        for (int64_t k : shown)
            l->Tab_Num_Layers.Append(k);
        l->Activ_Layer = active;
        d->Layers_Layout.Append(l);
    }

    // The shown and active flags of the five layers, as "sA" letters: s shown, a active.
    QString flags() const
    {
        // Writes two characters and a space per layer; trimming drops the last space. Layers 0 and
        // 2 shown with 2 active read "s- -- sa -- --".
        QString result;
        for (int64_t i = 0; i <= d->Tab_Layers.LastIndex(); ++i) {
            result += d->Tab_Layers(i)->Fl_Visible ? 's' : '-';
            result += d->Tab_Layers(i)->Fl_Actif ? 'a' : '-';
            result += ' ';
        }
        return result.trimmed();
    }

    QMenu* menu() const { return app.Menus->MenuLayersLayout; }
};

TEST_F(Dispositions, ALayoutShowsItsLayersAndActivatesItsLayer)
{
    layout("Walls", { 0, 2 }, 2);
    d->Update_Activ_Layout(0);
    EXPECT_EQ(flags(), "s- -- sa -- --");
    EXPECT_EQ(d->Actif_Layer, 2);
    EXPECT_EQ(d->Activ_Layout, 0);
    EXPECT_EQ(d->windowTitle(), "plan-Layer2");
    EXPECT_EQ(Module1::Palette_Edit->EditField8.Text, "30");
    EXPECT_EQ(d->WP_Coef_Zoom, -1);
    for (int64_t i = 0; i <= 4; ++i)
        EXPECT_EQ(d->Tab_Layers(i)->Fl_AImprimer, i % 2 == 0) << "print flags stay";
    d->Update_Activ_Layout(0);
    EXPECT_EQ(flags(), "s- -- sa -- --") << "applying again changes nothing";
}

TEST_F(Dispositions, TheLayoutsActiveLayerIsNotMadeVisible)
{
    // A valid active layer becomes active even when it stays hidden, as layer 3 does in the first
    // case. Shown numbers without a layer, such as -1 and 7, are skipped. An active number outside
    // 0 to 4 falls back to layer 0, which is then also made visible although the layout does not
    // list it.
    const struct {
        std::initializer_list<int64_t> shown;
        int64_t active;
        const char* flags;
        int64_t actif;
    } cases[] = {
        { { 0, 1 }, 3, "s- s- -- -a --", 3 },
        { {}, 4, "-- -- -- -- -a", 4 },
        { { -1, 7, 1 }, 1, "-- sa -- -- --", 1 },
        { { 3 }, -1, "sa -- -- s- --", 0 },
        { { 3 }, 5, "sa -- -- s- --", 0 },
    };
    for (const auto& c : cases) {
        // Emptying the list makes index 0 name this case's layout. The layer flags carry over from
        // the previous case, so each case also proves that old flags are cleared.
        d->Layers_Layout.RemoveAll();
        layout("L", c.shown, c.active);
        d->Update_Activ_Layout(0);
        EXPECT_EQ(flags(), c.flags) << c.active;
        EXPECT_EQ(d->Actif_Layer, c.actif) << c.active;
    }
}

TEST_F(Dispositions, NoLayoutKeepsTheLayersButStillDropsHiddenSelections)
{
    // Objects count from 1: object 1 lies on layer 0 and object 2 on layer 1. Hiding layer 1
    // therefore leaves only object 1 selected.
    placed({ 0, 1 });
    d->Tab_Layers(1)->Fl_Visible = false;
    select({ 1, 2 });
    const QString before = flags();
    // -1 means no layout and is accepted, unlike an index past the end.
    d->Update_Activ_Layout(-1);
    EXPECT_EQ(d->Activ_Layout, -1);
    EXPECT_EQ(flags(), before);
    EXPECT_EQ(selection(), (std::vector<int64_t> { 1 }));
    EXPECT_TRUE(vktest::ListeEnOrdre(*d));
}

// An index that names no layout (as a script may give) is refused before any layer changes.
TEST_F(Dispositions, AnIndexPastTheLayoutsChangesNothing)
{
    layout("Walls", { 0, 2 }, 2);
    d->Update_Activ_Layout(0);
    const QString before = flags();
    // With one layout, 1 is the first index past the end.
    for (const int64_t index : { 1, 1000000 }) {
        EXPECT_THROW(d->Update_Activ_Layout(index), vk::OutOfBoundsException) << index;
        EXPECT_EQ(flags(), before) << index;
        EXPECT_EQ(d->Activ_Layout, 0) << index;
        EXPECT_EQ(d->Actif_Layer, 2) << index;
    }
}

TEST_F(Dispositions, ObjectsOnLayersTheLayoutHidesLeaveTheSelection)
{
    placed({ 0, 1, 2 });
    // Object 2 lies on hidden layer 1 and drops out; the other two keep their selection order, 3
    // before 1.
    select({ 3, 2, 1 });
    layout("L", { 0, 2 }, 0);
    d->Update_Activ_Layout(0);
    EXPECT_EQ(selection(), (std::vector<int64_t> { 3, 1 }));
}

// ---- The menu

TEST_F(Dispositions, AMenuBarWithoutTheMenuIsReported)
{
    QAction* held = app.Menus->MenuLayersLayout->menuAction();
    app.Menus->Bar->removeAction(held);
    d->Update_Menu_LayersLayout();
    app.Menus->Bar->addAction(held);
    EXPECT_EQ(reported, QStringList { "Update_Menu_LayersLayout" });
}

TEST_F(Dispositions, TheMenuListsTheLayoutsWithTheirShortcuts)
{
    // Twelve layouts go past the nine digit shortcuts: item 0 gets Ctrl+Alt+1, item 8 gets
    // Ctrl+Alt+9, and items 9 to 11 get none.
    for (int i = 0; i < 12; ++i)
        layout(QStringLiteral("Layout %1").arg(i), { 0 }, 0);
    d->Update_Menu_LayersLayout();
    d->Update_Menu_LayersLayout(); // the earlier items go first
    const QList<QAction*> items = menu()->actions();
    ASSERT_EQ(items.size(), 12);
    for (int i = 0; i < 12; ++i) {
        auto* item = dynamic_cast<Menu_LayersLayout*>(items[i]);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->text(), QStringLiteral("Layout %1").arg(i));
        EXPECT_EQ(item->Tag.toLongLong(), i);
        EXPECT_TRUE(item->isEnabled());
        EXPECT_FALSE(item->isChecked());
        const QKeySequence expected
            = i < 9 ? QKeySequence(Qt::CTRL | Qt::ALT | static_cast<Qt::Key>(Qt::Key_1 + i)) : QKeySequence();
        EXPECT_EQ(item->shortcut(), expected) << i;
    }
}

TEST_F(Dispositions, WithoutLayoutsTheMenuSaysSo)
{
    d->Update_Menu_LayersLayout();
    const QList<QAction*> items = menu()->actions();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0]->text(), "No layout");
    EXPECT_FALSE(items[0]->isEnabled());
    EXPECT_TRUE(items[0]->shortcut().isEmpty());
}

TEST_F(Dispositions, ChoosingAnItemAppliesItsLayoutToTheFrontDrawing)
{
    layout("A", { 1 }, 1);
    layout("B", { 2, 3 }, 3);
    d->Update_Menu_LayersLayout();
    Module1::Dessin_Courant = d;

    // This text is a marker: it survives as long as the layers palette is not refilled.
    Module1::Palette_Layers->ListBox1()->SetCellTextAt(0, 0, "as shown");
    menu()->actions()[1]->trigger(); // the layers window is hidden: left alone
    EXPECT_EQ(d->Actif_Layer, 3);
    EXPECT_EQ(d->Activ_Layout, 1);
    EXPECT_EQ(Module1::Palette_Layers->ListBox1()->CellTextAt(0, 0), "as shown");

    // The layers window now counts as shown, but the palette is in its colour mode, so the list
    // must still be left alone.
    app.Menus->WindowsLayers->setChecked(true);
    Module1::Palette_Layers->Fl_ColorPalette = true;
    menu()->actions()[0]->trigger();
    EXPECT_EQ(d->Actif_Layer, 1);
    EXPECT_EQ(Module1::Palette_Layers->ListBox1()->CellTextAt(0, 0), "as shown");

    Module1::Palette_Layers->Fl_ColorPalette = false;
    menu()->actions()[1]->trigger();
    EXPECT_EQ(Module1::Palette_Layers->ListBox1()->RowCount(), d->Tab_Layers.Count());
    EXPECT_NE(Module1::Palette_Layers->ListBox1()->CellTextAt(0, 0), "as shown");
    EXPECT_EQ(Module1::Palette_Layers->EditField(1)->text(), "B");

    // An item of an older rebuild past the end of the list, or no front drawing: nothing.
    d->Layers_Layout.Remove(1);
    // Makes layout 0 the active one, so that any effect of the stale second item would show.
    d->Update_Activ_Layout(0);
    menu()->actions()[1]->trigger();
    EXPECT_EQ(d->Activ_Layout, 0);
    Module1::Dessin_Courant = nullptr;
    menu()->actions()[0]->trigger();
    EXPECT_TRUE(reported.isEmpty()) << messages.join(", ").toStdString();
}

// An error while a layout is applied is reported; it never leaves the menu handler.
TEST_F(Dispositions, AnErrorInTheChosenLayoutIsReported)
{
    layout("A", { 0 }, -1);
    d->Update_Menu_LayersLayout();
    Module1::Dessin_Courant = d;
    // The menu is already built when the layers go. The layout's active layer of -1 falls back to
    // layer 0, which no longer exists, so applying it fails.
    d->Tab_Layers.RemoveAll();
    menu()->actions()[0]->trigger();
    EXPECT_EQ(reported, QStringList { "Menu_LayersLayout:Event_MenuItemSelected" });
}

} // namespace
