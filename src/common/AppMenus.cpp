/*
 * Callers reach the menu bar through one pointer, not owned here, that Open sets and Close clears.
 * Refresh alone may be put off: while a batch is open it only raises a flag, which the last batch
 * to end turns into a single call.
 */
#include "common/AppMenus.h"

#include "platform/base/Exceptions.h"

#include <QAction>

namespace appmenus {

namespace {

Door* gDoor = nullptr;
int gRefreshBatches = 0; // batches open now
bool gRefreshHeld = false; // a refresh was asked for while one was open

} // namespace

void Open(Door& door)
{
    gDoor = &door;
}

void Close(const Door& door)
{
    // Compared by address: if door B opens before door A closes, A's late Close leaves B in place.
    if (gDoor == &door)
        gDoor = nullptr;
}

QAction* FindWindowItem(WindowItem item)
{
    return gDoor != nullptr ? gDoor->FindWindowItem(item) : nullptr;
}

bool IsChecked(WindowItem item)
{
    const QAction* action = FindWindowItem(item);
    return action != nullptr && action->isChecked();
}

QMenu* WindowMenu()
{
    return gDoor != nullptr ? gDoor->WindowMenu() : nullptr;
}

QAction* FindItem(const QString& name)
{
    if (gDoor == nullptr)
        throw vk::NilObjectException(QStringLiteral("There is no menu bar"));
    return gDoor->FindItem(name);
}

QMenu* FindSubmenu(const QString& name)
{
    return gDoor != nullptr ? gDoor->FindSubmenu(name) : nullptr;
}

QMenuBar* Bar()
{
    return gDoor != nullptr ? gDoor->Bar() : nullptr;
}

QList<QAction*> NamedItems()
{
    return gDoor != nullptr ? gDoor->NamedItems() : QList<QAction*>();
}

void RebuildFontMenu()
{
    if (gDoor != nullptr)
        gDoor->RebuildFontMenu();
}

void Refresh()
{
    if (gRefreshBatches > 0) {
        gRefreshHeld = true;
        return;
    }
    if (gDoor != nullptr)
        gDoor->Refresh();
}

RefreshBatch::RefreshBatch()
{
    ++gRefreshBatches;
}

RefreshBatch::~RefreshBatch()
{
    // Two nested batches count 2, 1, 0, and just the step to 0 refreshes. The count drops first,
    // or Refresh would hold the request again.
    if (--gRefreshBatches == 0 && gRefreshHeld) {
        gRefreshHeld = false;
        Refresh();
    }
}

} // namespace appmenus
