// The drawing surface's right-click menu. With objects selected it pops up a copy of the Action
// menu; otherwise it offers the drawing tools that the drawing's settings let into it, grouped
// as in the Tools menu, then the stored views and the layer layouts, copied from the menu bar.

#include "drawing/WDessin.h"

#include "common/AppServices.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "drawing/layers/Menu_LayersLayout.h"
#include "drawing/render/View_stored.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/MenuChoice.h"

#include <QMenu>
#include <QPointer>

#include <functional>
#include <vector>

namespace {

QString twoPart(const QString& first, const QString& second)
{
    return first + QLatin1Char(' ') + second;
}

// One tool entry: its index among the context-menu flags and its text.
struct ToolEntry {
    int64_t flag;
    std::function<QString()> text;
};

struct ToolGroup {
    std::function<QString()> title;
    std::vector<ToolEntry> entries;
};

// The groups and entries in menu order. Entries 35 to 39 carry their tool's number as flag index
// and stand inside their groups.
const std::vector<ToolGroup>& toolGroups()
{
    using namespace Translation;
    static const std::vector<ToolGroup> groups = {
        { [] { return dc_Select(); },
            { { 0, [] { return dc_Arrow(); } }, { 1, [] { return dc_Lasso(); } },
                { 2, [] { return dc_Hand(); } }, { 3, [] { return dc_Zoom(); } } } },
        { [] { return dc_Text(); },
            { { 4, [] { return dc_Text(); } }, { 5, [] { return dc_Textwithline(); } } } },
        { [] { return dc_Line(); },
            { { 6, [] { return twoPart(dc_FreeLine(), dc_2_tips()); } },
                { 7, [] { return twoPart(dc_FreeLine(), dc_center_tip()); } },
                { 8, [] { return twoPart(dc_ConstrainLine(), dc_2_tips()); } },
                { 9, [] { return twoPart(dc_ConstrainLine(), dc_center_tip()); } } } },
        { [] { return dc_Rect(); },
            { { 10, [] { return twoPart(dc_Rect(), dc_2_tips()); } },
                { 11, [] { return twoPart(dc_Rect(), dc_center_tip()); } },
                { 12, [] { return twoPart(dc_RRect(), dc_2_tips()); } },
                { 13, [] { return twoPart(dc_RRect(), dc_center_tip()); } } } },
        { [] { return dc_Oval(); },
            { { 14, [] { return twoPart(dc_Oval(), dc_2_tips()); } },
                { 15, [] { return dc_Circle_diameter(); } }, { 16, [] { return dc_Circle_radius(); } },
                { 17, [] { return dc_circle_3pts(); } } } },
        { [] { return dc_Arc(); },
            { { 18, [] { return dc_Arc_m(); } }, { 19, [] { return dc_Arc_3pts(); } },
                { 20, [] { return dc_Arc_diameter(); } }, { 21, [] { return dc_Arc_ellipse(); } } } },
        { [] { return dc_Polygon(); },
            { { 22, [] { return dc_Polygon(); } }, { 39, [] { return dc_Bezier(); } },
                { 23, [] { return dc_Regularpolygon(); } }, { 24, [] { return dc_Spline(); } },
                { 25, [] { return dc_Pencil(); } } } },
        { [] { return dc_Dimension(); },
            { { 26, [] { return dc_SDimension(); } }, { 27, [] { return dc_MDimension(); } },
                { 35, [] { return dc_Mesuretool(); } }, { 36, [] { return dc_RDimension(); } },
                { 37, [] { return dc_DDimension(); } }, { 28, [] { return dc_ADimension(); } } } },
        { [] { return dc_Construct(); },
            { { 29, [] { return dc_CoupeProlonge(); } }, { 30, [] { return dc_With_Chamfer_m(); } },
                { 31, [] { return dc_With_Fillet_m(); } }, { 32, [] { return dc_Parallels_m(); } },
                { 33, [] { return dc_CutLines(); } }, { 38, [] { return dc_ToolScissors(); } },
                { 34, [] { return dc_ToolRotate(); } } } },
    };
    return groups;
}

bool allowed(const Data_Prefs& prefs, int64_t flag)
{
    return flag <= prefs.tools_In_Menu.LastIndex() && prefs.tools_In_Menu(flag);
}

QMenu* menuOf(QAction* item, const char* name)
{
    if (item == nullptr || item->menu() == nullptr)
        throw vk::NilObjectException(QStringLiteral("The menu bar has no menu %1").arg(QLatin1String(name)));
    return item->menu();
}

void copyItemInto(QAction* item, QMenu* into);

// A copy of a whole menu: its items with their texts, shortcuts, enabled states and check marks.
// A stored-view or layout item is copied as an item of its own class, which acts by itself; any
// other item runs the original's command when chosen.
QMenu* copyMenu(QMenu* source, QWidget* parent)
{
    auto* copy = new QMenu(source->title(), parent);
    copy->setObjectName(source->objectName());
    copy->menuAction()->setEnabled(source->menuAction()->isEnabled());
    for (QAction* item : source->actions())
        copyItemInto(item, copy);
    return copy;
}

QAction* copyItem(QAction* item, QObject* parent)
{
    QAction* copy = nullptr;
    if (auto* view = qobject_cast<Menu_View_Stored*>(item)) {
        copy = new Menu_View_Stored(view->text(), view->data().toString(), parent);
    } else if (auto* layout = dynamic_cast<Menu_LayersLayout*>(item)) {
        copy = new Menu_LayersLayout(layout->text(), layout->Tag, parent);
    } else {
        copy = new QAction(item->text(), parent);
        copy->setCheckable(item->isCheckable());
        copy->setChecked(item->isChecked());
        QPointer<QAction> original(item);
        QObject::connect(copy, &QAction::triggered, copy, [original] {
            if (original)
                original->trigger();
        });
    }
    copy->setObjectName(item->objectName());
    copy->setShortcut(item->shortcut());
    copy->setEnabled(item->isEnabled());
    return copy;
}

void copyItemInto(QAction* item, QMenu* into)
{
    if (item->isSeparator())
        into->addSeparator();
    else if (item->menu() != nullptr)
        into->addMenu(copyMenu(item->menu(), into));
    else
        into->addAction(copyItem(item, into));
}

} // namespace

bool WDessin::Canvas1_ConstructContextualMenu(vk::Canvas*, QMenu* base, int64_t, int64_t)
{
    if (NbSelected > 0) {
        // The Action menu's states and its layer list are brought up to date for this drawing
        // first: they may still be those of another drawing's last menu-bar opening.
        application::RefreshMenus();
        QMenu* action = menuOf(MenuAction(), "MenuAction");
        std::unique_ptr<QMenu> copy(copyMenu(action, nullptr));
        vk::chooseFromMenu(*copy);
        return true;
    }

    const Data_Prefs& prefs = *w_Data_Prefs;
    const std::vector<ToolGroup>& groups = toolGroups();
    for (size_t g = 0; g < groups.size(); ++g) {
        const ToolGroup& group = groups[g];
        bool shown = false;
        for (const ToolEntry& entry : group.entries) {
            if (allowed(prefs, entry.flag)) {
                shown = true;
                break;
            }
        }
        if (!shown)
            continue;
        if (g + 1 == groups.size())
            base->addSeparator();
        QMenu* submenu = base->addMenu(group.title());
        for (const ToolEntry& entry : group.entries) {
            if (allowed(prefs, entry.flag))
                submenu->addAction(new QAction(entry.text(), submenu));
        }
    }

    base->addSeparator();
    QMenu* views = base->addMenu(Translation::dc_Views());
    const int64_t last = Views_stored.LastIndex();
    if (last >= 0) {
        const QList<QAction*> barViews = menuOf(MenuViews(), "MenuViews")->actions();
        for (int64_t i = 0; i <= last; ++i) {
            const qsizetype position = static_cast<qsizetype>(i) + 3;
            if (position >= barViews.size())
                throw vk::OutOfBoundsException(QStringLiteral("The Views menu lacks a stored view"));
            views->addAction(copyItem(barViews[position], views));
        }
    } else {
        views->addAction(new QAction(Translation::dc_Aucune(), views));
    }
    base->addSeparator();
    base->addMenu(copyMenu(menuOf(MenuLayersLayout(), "MenuLayersLayout"), base));
    return true;
}
