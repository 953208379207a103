// The drawing surface's right-click menu: the tool chooser built from the drawing's flags, the
// stored views and layer layouts copied from the menu bar, and the Action menu's copy offered
// while objects are selected.

#include "drawing/WindowEvents_TestSupport.h"

#include "drawing/render/View_stored.h"
#include "platform/ui/MenuMnemonics.h"

namespace {

// An entry's text without the mark of its letter: copied menu-bar titles and items keep it.
QString shown(const QAction* item)
{
    return vk::MenuText(*item);
}

class ContextMenu : public WindowEvents {
protected:
    // What a right click offers: the texts of the base menu's entries, "-" for a separator.
    QStringList entries()
    {
        base.clear();
        EXPECT_TRUE(w().Canvas1_ConstructContextualMenu(w().Canvas1, &base, 10, 10));
        QStringList texts;
        for (QAction* item : base.actions())
            texts << (item->isSeparator() ? QStringLiteral("-") : shown(item));
        return texts;
    }
    QMenu* submenu(const QString& title)
    {
        for (QAction* item : base.actions()) {
            if (item->menu() != nullptr && shown(item) == title)
                return item->menu();
        }
        return nullptr;
    }
    QStringList texts(const QString& title)
    {
        QStringList result;
        if (QMenu* menu = submenu(title)) {
            for (QAction* item : menu->actions())
                result << item->text();
        }
        return result;
    }
    void onlyFlags(std::initializer_list<int64_t> flags)
    {
        for (int64_t i = 0; i <= w().w_Data_Prefs->tools_In_Menu.LastIndex(); ++i)
            w().w_Data_Prefs->tools_In_Menu(i) = false;
        for (int64_t flag : flags)
            w().w_Data_Prefs->tools_In_Menu(flag) = true;
    }

    QMenu base;
};

TEST_F(ContextMenu, AllToolsInTheirGroupsThenViewsAndLayouts)
{
    w().Update_Menu_LayersLayout();
    EXPECT_EQ(entries(),
        QStringList({ "Select", "Text", "Line", "Rectangle", "Oval", "Arc", "Polygon", "Dimension", "-",
            "Construct", "-", "Views", "-", "Layer layouts" }));
    const QList<int> sizes { 4, 2, 4, 4, 4, 4, 5, 6, 7 };
    QList<int> found;
    for (QAction* item : base.actions()) {
        if (item->menu() != nullptr && shown(item) != QStringLiteral("Views")
            && shown(item) != QStringLiteral("Layer layouts"))
            found << static_cast<int>(item->menu()->actions().size());
    }
    EXPECT_EQ(found, sizes);
    EXPECT_EQ(texts(QStringLiteral("Oval")).first(), QStringLiteral("Oval 2 tips"));
    EXPECT_EQ(texts(QStringLiteral("Polygon")),
        QStringList({ "Polygon", QString::fromUtf8("Bézier"), "Regular polygon", "Spline", "Pencil" }));
    // No view: one "None" entry, not disabled.
    ASSERT_EQ(submenu(QStringLiteral("Views"))->actions().size(), 1);
    EXPECT_EQ(texts(QStringLiteral("Views")), QStringList { "None" });
    EXPECT_TRUE(submenu(QStringLiteral("Views"))->actions().first()->isEnabled());
    EXPECT_EQ(texts(QStringLiteral("Layer layouts")), QStringList { "No layout" });
    EXPECT_FALSE(submenu(QStringLiteral("Layer layouts"))->actions().first()->isEnabled());
}

// Flags are indexed by entry, not by tool number; a group without an allowed tool is left out,
// the separator before Construct with it.
TEST_F(ContextMenu, OnlyTheAllowedToolsAndTheirGroups)
{
    onlyFlags({ 38 });
    EXPECT_EQ(entries(), QStringList({ "-", "Construct", "-", "Views", "-", "Layer layouts" }));
    EXPECT_EQ(texts(QStringLiteral("Construct")), QStringList { "Scissors" });

    onlyFlags({ 35, 28 });
    EXPECT_EQ(entries(), QStringList({ "Dimension", "-", "Views", "-", "Layer layouts" }));
    EXPECT_EQ(texts(QStringLiteral("Dimension")), QStringList({ "Measuring tool", "Angular dimension" }));

    onlyFlags({});
    EXPECT_EQ(entries(), QStringList({ "-", "Views", "-", "Layer layouts" }));
}

TEST_F(ContextMenu, StoredViewsAreCopiedWithTheirShortcuts)
{
    for (int i = 1; i <= 10; ++i)
        w().Store_View(QStringLiteral("V%1").arg(i));
    entries();
    QMenu* views = submenu(QStringLiteral("Views"));
    ASSERT_NE(views, nullptr);
    ASSERT_EQ(views->actions().size(), 10);
    EXPECT_EQ(views->actions().first()->text(), QStringLiteral("V1"));
    EXPECT_EQ(views->actions().first()->shortcut(), QKeySequence(QStringLiteral("Ctrl+1")));
    EXPECT_TRUE(views->actions().last()->shortcut().isEmpty());

    // Choosing a copy shows that view.
    w().Coef_Zoom = 3;
    w().Views_stored(0)->zoom_View = 2;
    views->actions().first()->trigger();
    EXPECT_EQ(w().Coef_Zoom, 2);
}

// With objects selected the Action menu's copy pops up, with the states the enabling gives for
// this drawing; its items run the window's commands.
TEST_F(ContextMenu, ASelectionPopsUpTheActionMenu)
{
    addLine(w(), 0, 0, 10, 10);
    w().Liste_Objet(1)->isSelected = true;
    w().NbSelected = 1;
    w().Liste_Selected.ResizeTo(1);
    w().Liste_Selected(1) = 1;
    const int64_t objects = w().Liste_Objet.LastIndex();

    // The menu pops up through the user interface: shown once and dismissed, then shown again
    // and its Duplicate row chosen.
    ui->answerMenu(std::nullopt);
    EXPECT_TRUE(w().Canvas1_ConstructContextualMenu(w().Canvas1, &base, 10, 10));
    ASSERT_EQ(ui->requests().size(), 1);
    const QList<vk::MenuRow> rows = ui->requests().first().rows;
    QStringList offered;
    bool groupEnabled = true;
    bool duplicateEnabled = false;
    int64_t duplicate = -1;
    for (const vk::MenuRow& row : rows) {
        offered << (row.Separator ? QStringLiteral("-") : row.Text);
        if (row.Text == QStringLiteral("Group"))
            groupEnabled = row.Enabled;
        if (row.Text == QStringLiteral("Duplicate")) {
            // The row underlines the letter the menu bar's item does.
            EXPECT_EQ(row.Mnemonic, 0);
            duplicateEnabled = row.Enabled;
            duplicate = row.Tag;
        }
    }
    EXPECT_EQ(w().Liste_Objet.LastIndex(), objects);
    ui->answerMenu(duplicate);
    EXPECT_TRUE(w().Canvas1_ConstructContextualMenu(w().Canvas1, &base, 10, 10));
    EXPECT_TRUE(base.actions().isEmpty());
    EXPECT_EQ(ui->unansweredCount(), 0);

    QStringList actionMenu;
    for (QAction* item : w().MenuAction()->menu()->actions())
        actionMenu << (item->isSeparator() ? QStringLiteral("-") : shown(item));
    EXPECT_EQ(offered, actionMenu);
    // One object selected: it can be duplicated but not grouped.
    EXPECT_TRUE(duplicateEnabled);
    EXPECT_FALSE(groupEnabled);
    EXPECT_EQ(w().Liste_Objet.LastIndex(), objects + 1);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(", ").toStdString();
}

} // namespace
