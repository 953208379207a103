// Stored views: storing, showing and deleting them, the Views menu and the lines of the
// drawing file.

#include "drawing/SceneTestSupport.h"

#include "app/Vorkanda.h"
#include "app/menus/Vorkanda_MenuBar.h"
#include "drawing/render/View_stored.h"
#include "platform/files/LineStreams.h"
#include "platform/ui/MenuMnemonics.h"

#include <QMenu>

using scenetest::SceneTest;

namespace {

// Stores views on one drawing window and reads the outcome back from two places: the actions of
// the Views menu and the window's own Views_stored list. The two count differently: the menu opens
// with two commands and a separator, so view i is action 3 + i there, but action i in the delete
// submenu and entry i of the list. The items act on whatever Module1::Dessin_Courant points to,
// global state that the constructor sets to the test's window.
class Views : public SceneTest {
protected:
    Views()
    {
        w->resize(800, 600);
        setCanvas(800, 600);
        w->Largeur_Dessin_initiale = 2000;
        w->Hauteur_Dessin_initiale = 2000;
        Module1::Dessin_Courant = w;
    }

    QStringList viewsMenu() const
    {
        QStringList texts;
        for (QAction* a : app.Menus->MenuViews->actions())
            texts << (a->isSeparator() ? QStringLiteral("-") : vk::MenuText(*a));
        return texts;
    }
    QList<QAction*> deleteItems() const { return app.Menus->MViews_Delete->actions(); }

    Vorkanda app;
};

} // namespace

TEST_F(Views, TheMenuListsTheViewsWithDigitShortcuts)
{
    w->Update_Menu_Views();
    EXPECT_EQ(viewsMenu(), (QStringList { "Add the current view...", "Delete the view", "-", "None" }));
    EXPECT_FALSE(app.Menus->MenuViews->actions().last()->isEnabled());
    EXPECT_TRUE(deleteItems().isEmpty());

    // One view more than there are digits from 1 to 9, so the tenth shows an item without a
    // shortcut. Store_View refreshes the menu itself: nothing here calls Update_Menu_Views again.
    for (int i = 1; i <= 10; ++i)
        w->Store_View(QStringLiteral("V%1").arg(i));
    const QList<QAction*> items = app.Menus->MenuViews->actions();
    ASSERT_EQ(items.size(), 13);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(items[3 + i]->text(), QStringLiteral("V%1").arg(i + 1));
        // The digit alone would be taken from the canvas, which reads typed values: Ctrl with it.
        EXPECT_EQ(items[3 + i]->shortcut(),
            i < 9 ? QKeySequence(QStringLiteral("Ctrl+") + QString::number(i + 1)) : QKeySequence());
        EXPECT_TRUE(deleteItems()[i]->shortcut().isEmpty());
    }
}

TEST_F(Views, AViewComesBackByItsNameWhateverTheCase)
{
    w->Coef_Zoom = 2;
    w->UpDate_Coef_Zoom(1, 120.7, 30);
    w->Store_View(QStringLiteral("Detail"));
    EXPECT_TRUE(w->Fl_Fichiermodifie);
    // Leaves the stored view, so that the values checked below can only come from the display.
    w->Coef_Zoom = 1;
    w->UpDate_Coef_Zoom(1, 0, 0);

    w->MenuViewDisplay(QStringLiteral("DETAIL"));
    EXPECT_EQ(w->Coef_Zoom, 2);
    // The offset is the position negated with its fraction dropped: 120.7 gives -120, where
    // rounding would give -121.
    EXPECT_EQ(w->deltax, -120);
    EXPECT_EQ(w->deltay, -30);
    w->MenuViewDisplay(QStringLiteral("nothing of that name"));
    EXPECT_EQ(w->Coef_Zoom, 2);
}

TEST_F(Views, ChoosingAnItemActsOnTheFrontDrawing)
{
    w->Store_View(QStringLiteral("a"));
    w->Store_View(QStringLiteral("A"));
    // Only the first view gets zoom 4, so the zoom tells which of the two was displayed.
    w->Views_stored(0)->zoom_View = 4;
    // Storing marked the drawing as modified; cleared here, the flag checked below can come only
    // from the deletion.
    w->Set_Fichiermodifie(false);
    auto* display = static_cast<Menu_View_Stored*>(app.Menus->MenuViews->actions()[4]);
    EXPECT_FALSE(display->MenuItemSelected());
    EXPECT_EQ(w->Coef_Zoom, 4); // the first of the two names
    // Deletion looks the name up as display does: choosing "A" removes "a", the first match.
    auto* remove = static_cast<Menu_View_Stored*>(deleteItems()[1]);
    remove->MenuItemSelected();
    ASSERT_EQ(w->Views_stored.Count(), 1);
    EXPECT_EQ(w->Views_stored(0)->name_view, QStringLiteral("A"));
    EXPECT_TRUE(w->Fl_Fichiermodifie); // the file carries its views: a save must keep the deletion
    EXPECT_EQ(viewsMenu().mid(3), QStringList { "A" });
    w->Set_Fichiermodifie(false);
    w->MenuViewDelete(QStringLiteral("nothing of that name"));
    EXPECT_FALSE(w->Fl_Fichiermodifie);

    // With no current drawing, choosing an item must leave the window's views alone.
    Module1::Dessin_Courant = nullptr;
    static_cast<Menu_View_Stored*>(app.Menus->MenuViews->actions()[3])->MenuItemSelected();
    EXPECT_EQ(w->Views_stored.Count(), 1);
}

TEST_F(Views, TheFileLinesReadBackInOrder)
{
    w->Store_View(QStringLiteral("A"));
    w->Coef_Zoom = 1.5;
    w->deltax = -120.7;
    w->Store_View(QStringLiteral("B\r\nnext"));
    const QStringList lines = w->Lignes_Views();
    // The first line is the last index, 1 for two views, then come four lines a view: name, two
    // offsets, zoom. The line break in the name becomes a space, as it would otherwise shift the
    // lines after it.
    EXPECT_EQ(lines, (QStringList { "1", "A", "0", "0", "1", "B next", "-120.7", "0", "1.5" }));

    const vk::Ref<WDessin> other = Module1::New_Dessin(false, true);
    vk::LineReader reader((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\nrest")).toUtf8());
    other->Lit_Lignes_Views(reader, 5.4);
    ASSERT_EQ(other->Views_stored.Count(), 2);
    EXPECT_EQ(other->Views_stored(1)->name_view, QStringLiteral("B next"));
    EXPECT_EQ(other->Views_stored(1)->deltaX_view, -120.7);
    EXPECT_EQ(other->Views_stored(1)->zoom_View, 1.5);
    EXPECT_EQ(reader.ReadLine(), QStringLiteral("rest"));
    other->close();
}

TEST_F(Views, OldFilesHaveNoViewsAndADamagedCountStopsAtTheEnd)
{
    vk::LineReader old(QByteArray("0\r\nA\r\n0\r\n0\r\n1\r\n"));
    w->Lit_Lignes_Views(old, 4.4);
    EXPECT_EQ(w->Views_stored.Count(), 0);
    EXPECT_EQ(old.ReadLine(), QStringLiteral("0")); // left to the next section

    // The count announces far more views than the four lines left can hold; reading keeps the one
    // complete view.
    vk::LineReader damaged(QByteArray("1000000000\r\nA\r\n1\r\n2\r\n3\r\n"));
    w->Lit_Lignes_Views(damaged, 5.4);
    ASSERT_EQ(w->Views_stored.Count(), 1);
    EXPECT_EQ(w->Views_stored(0)->zoom_View, 3);
}
