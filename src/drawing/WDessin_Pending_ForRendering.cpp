// PENDING: stand-in bodies of members that scene rendering, zoom and stored views call and whose
// own subsystems are not built yet. Each does the least the callers need and names the topic
// that replaces it. The window's event handlers among them still report to the handler hook
// (WDessin_Pending_Handlers.h) first, as the other stand-in handlers do.

#include "drawing/WDessin.h"

#include "app/Vorkanda.h"
#include "app/Vorkanda_MenuBar.h"
#include "common/Module1_Globals.h"
#include "common/StandIns.h"
#include "model/Layer.h"
#include "model/Objet_Dessin.h"
#include "model/Undo_Data.h"
#include "palettes/Tools_Palette.h"
#include "platform/Canvas.h"
#include "platform/ErrorGuard.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/Timer.h"

#include <QScrollBar>
#include <QTextEdit>

#include <algorithm>

// PENDING (drawing-window menu commands): the items of the shared menu bar the window reaches.
namespace {
QAction* submenuItem(QMenu* Vorkanda_MenuBar::*menu)
{
    try {
        Vorkanda_MenuBar* bar = App().Menus.get();
        return bar != nullptr && bar->*menu != nullptr ? (bar->*menu)->menuAction() : nullptr;
    } catch (const vk::NilObjectException&) {
        return nullptr;
    }
}
QAction* barItem(QAction* Vorkanda_MenuBar::*item)
{
    try {
        Vorkanda_MenuBar* bar = App().Menus.get();
        return bar != nullptr ? bar->*item : nullptr;
    } catch (const vk::NilObjectException&) {
        return nullptr;
    }
}
} // namespace

QAction* WDessin::MenuViews()
{
    return submenuItem(&Vorkanda_MenuBar::MenuViews);
}
QAction* WDessin::MViews_Delete()
{
    return submenuItem(&Vorkanda_MenuBar::MViews_Delete);
}
QAction* WDessin::TextFont()
{
    return submenuItem(&Vorkanda_MenuBar::TextFont);
}
QAction* WDessin::TextSize()
{
    return submenuItem(&Vorkanda_MenuBar::TextSize);
}
QAction* WDessin::TextStyle()
{
    return submenuItem(&Vorkanda_MenuBar::TextStyle);
}
QAction* WDessin::WindowsMouseposition()
{
    return barItem(&Vorkanda_MenuBar::WindowsMouseposition);
}
