#pragma once

// What a menu-item accessor returns: the item, or null when the menu bar holds no item of that
// name. It converts to QAction* for code that tests for a missing item; reaching a member
// through a missing one throws NilObjectException, which the caller's error handler reports,
// where a raw pointer would crash.

#include "platform/base/Exceptions.h"

#include <QAction>
#include <QString>

class MenuItemRef {
public:
    MenuItemRef(QAction* item, const QString& name)
        : mItem(item)
        , mName(name)
    {
    }
    operator QAction*() const { return mItem; }
    QAction* operator->() const
    {
        if (mItem == nullptr)
            throw vk::NilObjectException(QStringLiteral("The menu bar has no item %1").arg(mName));
        return mItem;
    }
    QAction* get() const { return mItem; }

private:
    QAction* mItem;
    QString mName;
};
