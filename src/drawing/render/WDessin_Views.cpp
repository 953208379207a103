// Stored views: a named zoom and scroll position of the drawing, kept in the window's list,
// offered by the Views menu and carried by the drawing file. Names are matched without
// regard to letter case; the first view of a name answers to it.

#include "drawing/render/View_stored.h"

#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "platform/base/ErrorGuard.h"
#include "platform/files/LineStreams.h"
#include "platform/text/Numbers.h"
#include "platform/ui/MenuShortcut.h"

#include <QMenu>
#include <QTextEdit>

#include <cmath>

Menu_View_Stored::Menu_View_Stored(const QString& text, const QString& tag, QObject* parent)
    : QAction(text, parent)
{
    setData(tag);
    connect(this, &QAction::triggered, this, [this] {
        vk::guardEvent(QStringLiteral("Menu_View_Stored:Action"), [this] { MenuItemSelected(); });
    });
}

bool Menu_View_Stored::MenuItemSelected()
{
    if (!Module1::Dessin_Courant)
        return false;
    if (data().toString() == QLatin1String("Display"))
        Module1::Dessin_Courant->MenuViewDisplay(text());
    else
        Module1::Dessin_Courant->MenuViewDelete(text());
    return false;
}

namespace {

int64_t findView(const WDessin& w, const QString& name)
{
    for (int64_t i = 0; i <= w.Views_stored.LastIndex(); ++i) {
        if (w.Views_stored(i)->name_view.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace

void WDessin::Store_View(const QString& name)
{
    auto view = std::make_shared<View_stored>();
    // A name is one line of the drawing file: a pasted line break would shift every line after it.
    QString oneLine = name;
    oneLine.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    oneLine.replace(QLatin1Char('\r'), QLatin1Char(' '));
    oneLine.replace(QLatin1Char('\n'), QLatin1Char(' '));
    view->name_view = oneLine;
    view->deltaX_view = deltax;
    view->deltaY_view = deltay;
    view->zoom_View = Coef_Zoom;
    Views_stored.Append(view);
    Marque_Modification(false);
    Update_Menu_Views();
}

void WDessin::MenuViewDisplay(const QString& name)
{
    const int64_t i = findView(*this, name);
    if (i < 0)
        return;
    const View_stored& view = *Views_stored(i);
    if (EditField1 != nullptr && EditField1->isVisible())
        Ferme_EditField1();
    Coef_Zoom = view.zoom_View;
    UpDate_Coef_Zoom(1.0, -view.deltaX_view, -view.deltaY_view);
}

void WDessin::MenuViewDelete(const QString& name)
{
    const int64_t i = findView(*this, name);
    if (i < 0)
        return;
    // The drawing file carries its views: a deletion is a change a save keeps, as storing one is.
    Views_stored.Remove(i);
    Marque_Modification(false);
    Update_Menu_Views();
}

void WDessin::Update_Menu_Views()
{
    try {
        QAction* viewsItem = MenuViews();
        QAction* deleteItem = MViews_Delete();
        if (viewsItem == nullptr || viewsItem->menu() == nullptr || deleteItem == nullptr
            || deleteItem->menu() == nullptr)
            return;
        QMenu* views = viewsItem->menu();
        QMenu* deletions = deleteItem->menu();
        const QList<QAction*> items = views->actions();
        for (qsizetype p = items.size() - 1; p >= 3; --p) {
            views->removeAction(items[p]);
            if (items[p]->parent() == views)
                items[p]->deleteLater();
        }
        const QList<QAction*> deleteItems = deletions->actions();
        for (qsizetype p = deleteItems.size() - 1; p >= 0; --p) {
            deletions->removeAction(deleteItems[p]);
            if (deleteItems[p]->parent() == deletions)
                deleteItems[p]->deleteLater();
        }
        for (int64_t i = 0; i <= Views_stored.LastIndex(); ++i) {
            const QString& name = Views_stored(i)->name_view;
            auto* display = new Menu_View_Stored(name, QStringLiteral("Display"), views);
            if (i < 9)
                vk::SetMenuShortcut(display, QString::number(i + 1)); // Ctrl with the digit
            views->addAction(display);
            deletions->addAction(new Menu_View_Stored(name, QStringLiteral("Delete"), deletions));
        }
        if (Views_stored.LastIndex() < 0) {
            auto* none = new Menu_View_Stored(Translation::dc_Aucune(), QString(), views);
            none->setEnabled(false);
            views->addAction(none);
        }
    }
    VK_CATCH("Update_Menu_Views")
}

// ---- Lines of the drawing file

QStringList WDessin::Lignes_Views() const
{
    QStringList lines;
    lines << vk::Str(Views_stored.LastIndex());
    for (const auto& view : Views_stored) {
        lines << view->name_view << vk::Str(view->deltaX_view) << vk::Str(view->deltaY_view)
              << vk::Str(view->zoom_View);
    }
    return lines;
}

void WDessin::Lit_Lignes_Views(vk::LineReader& reader, double version)
{
    if (version <= 4.401)
        return;
    // The count line is only a promise: a damaged one ends the views at the end of the file.
    const double last = std::trunc(vk::Val(reader.ReadLine()));
    for (double i = 0; i <= last && !reader.EndOfFile(); ++i) {
        auto view = std::make_shared<View_stored>();
        view->name_view = reader.ReadLine();
        view->deltaX_view = vk::Val(reader.ReadLine());
        view->deltaY_view = vk::Val(reader.ReadLine());
        view->zoom_View = vk::Val(reader.ReadLine());
        Views_stored.Append(view);
    }
}
