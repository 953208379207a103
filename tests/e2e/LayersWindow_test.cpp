// The layers window in the running program: Window > Layers shows and hides it, and the user
// adds, renames, shows, hides, reorders and deletes layers in it; the saved and reopened file
// keeps what was done.

#include "e2e/RoadUser.h"
#include "e2e/RunningProgram.h"

#include "app/menus/Vorkanda_MenuBar.h"
#include "common/settings/Data_Prefs.h"
#include "model/layers/Layer.h"
#include "palettes/layers/DialogLayers.h"
#include "palettes/layers/Layers_List.h"
#include "palettes/layers/LittleDialogLayers.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

class LayersWindowRoad : public vktest::RunningProgram {
protected:
    static DialogLayers& window() { return *Module1::Palette_Layers; }
    static Layers_List& list() { return *window().ListBox1(); }
    static QPoint centre(int row, int column)
    {
        return list().visualItemRect(list().item(row, column)).center();
    }
    static void click(int row, int column)
    {
        QTest::mouseClick(list().viewport(), Qt::LeftButton, Qt::NoModifier, centre(row, column));
        road::User::settle();
    }
    static void press(int button)
    {
        QTest::mouseClick(window().PushButton(button), Qt::LeftButton);
        road::User::settle();
    }
    static void rename(int row, const QString& name)
    {
        // A click on the selected row would start the edit too, after the double-click delay.
        if (!list().RowSelectedAt(row))
            click(row, 0);
        QTest::keyClick(&list(), Qt::Key_F2);
        QLineEdit* editor = nullptr;
        for (QLineEdit* e : list().viewport()->findChildren<QLineEdit*>())
            if (e->isVisible())
                editor = e;
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, name);
        QTest::keyClick(editor, Qt::Key_Return);
        road::User::settle();
    }
    static void drag(int from, int to)
    {
        QWidget* port = list().viewport();
        QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, centre(from, 0));
        for (const QPoint at : { centre(from, 0) + QPoint(0, 4), centre(to, 0) }) {
            QMouseEvent move(
                QEvent::MouseMove, at, port->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(port, &move);
        }
        QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, centre(to, 0));
        road::User::settle();
    }
    static QStringList names(const WDessin& w)
    {
        QStringList shown;
        for (int64_t i = 0; i <= w.Tab_Layers.LastIndex(); ++i)
            shown.append(w.Tab_Layers(i)->NameLayer);
        return shown;
    }
    road::User user;
    QTemporaryDir saved;
};

TEST_F(LayersWindowRoad, TheUserManagesTheLayersInTheWindowAndTheFileKeepsThem)
{
    const Vorkanda_MenuBar& m = *App().Menus;
    // A first start shows the layers palette with its check mark.
    EXPECT_TRUE(m.WindowsLayers->isChecked());
    EXPECT_TRUE(window().isVisible() || Module1::Palette_LittleLayers->isVisible());
    // With the palettes collapsing by themselves (the first start's setting), the compact window
    // stands in; one Ctrl+L brings up the full one, which stays past the collapse timer's ticks
    // while the pointer has not come over it. The next hides both, and the one after shows the
    // full window again.
    ASSERT_TRUE(Module1::Gbl_Data_Prefs->fl_auto_retractable);
    ASSERT_TRUE(Module1::Palette_LittleLayers->isVisible());
    user.key(Qt::Key_L, Qt::ControlModifier);
    QTest::qWait(1500);
    EXPECT_TRUE(m.WindowsLayers->isChecked());
    EXPECT_TRUE(window().isVisible());
    EXPECT_FALSE(Module1::Palette_LittleLayers->isVisible());
    user.key(Qt::Key_L, Qt::ControlModifier);
    EXPECT_FALSE(m.WindowsLayers->isChecked());
    EXPECT_FALSE(window().isVisible());
    EXPECT_FALSE(Module1::Palette_LittleLayers->isVisible());
    user.menu("WindowsLayers");
    QTest::qWait(2500);
    EXPECT_TRUE(window().isVisible())
        << "the full window comes back; compact form shown: " << Module1::Palette_LittleLayers->isVisible()
        << ", folded: " << window().Fl_minimize << ", application state: " << int(qApp->applicationState());
    EXPECT_FALSE(Module1::Palette_LittleLayers->isVisible());
    ASSERT_EQ(list().RowCount(), 1);
    // Every column shows whole inside the list, the layer's opacity last.
    EXPECT_EQ(list().CellTextAt(0, 7), "100");
    for (int column = 0; column < Layers_List::Nb_Colonnes; ++column)
        EXPECT_TRUE(list().viewport()->rect().contains(list().visualRect(list().model()->index(0, column))))
            << "column " << column;

    // Two new layers, named by the user; the new one is active, and its row selected.
    press(1);
    press(1);
    ASSERT_EQ(user.drawing().Tab_Layers.Count(), 3);
    EXPECT_EQ(list().CellTextAt(0, 0), "Layer2");
    EXPECT_EQ(user.drawing().Actif_Layer, 2);
    EXPECT_TRUE(window().PushButton(2)->isEnabled());
    rename(0, "Roof");
    rename(1, "Walls");
    EXPECT_EQ(names(user.drawing()), (QStringList { "Layer0", "Walls", "Roof" }));

    // Walls active; the bottom layer hidden; Roof dragged under Walls.
    click(1, 3);
    EXPECT_EQ(user.drawing().Actif_Layer, 1);
    click(2, 4);
    EXPECT_FALSE(user.drawing().Tab_Layers(0)->Fl_Visible);
    drag(0, 1);
    EXPECT_EQ(names(user.drawing()), (QStringList { "Layer0", "Roof", "Walls" }));
    EXPECT_EQ(user.drawing().Tab_Layers(user.drawing().Actif_Layer)->NameLayer, "Walls");

    // The hidden layer deleted.
    click(2, 0);
    press(2);
    EXPECT_EQ(names(user.drawing()), (QStringList { "Roof", "Walls" }));
    EXPECT_TRUE(user.drawing().Fl_Fichiermodifie);

    saveCloseAndReopen(saved.filePath("layers.vrkd"));
    const WDessin& reopened = *Module1::Dessin_Courant;
    EXPECT_EQ(names(reopened), (QStringList { "Roof", "Walls" }));
    EXPECT_EQ(reopened.Actif_Layer, 1);
    EXPECT_EQ(list().CellTextAt(0, 0), "Walls") << "the window shows the reopened drawing";
}

// Closed by the user, the window stays closed at the next start; shown, it comes back shown.
TEST_F(LayersWindowRoad, TheNextStartRemembersWhetherTheWindowIsShown)
{
    // The first choice brings the full window up from the compact one, the second closes it.
    user.menu("WindowsLayers");
    user.menu("WindowsLayers");
    ASSERT_FALSE(App().Menus->WindowsLayers->isChecked());
    stop();
    start();
    EXPECT_FALSE(App().Menus->WindowsLayers->isChecked());
    EXPECT_FALSE(window().isVisible());
    EXPECT_FALSE(Module1::Palette_LittleLayers->isVisible());
    user.menu("WindowsLayers");
    stop();
    start();
    EXPECT_TRUE(App().Menus->WindowsLayers->isChecked());
    EXPECT_TRUE(window().isVisible() || Module1::Palette_LittleLayers->isVisible());
}

} // namespace
