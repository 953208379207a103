#pragma once

// A stored view of a drawing: a named zoom factor and scroll position.

#include <QAction>
#include <QString>

class View_stored {
public:
    double deltaX_view = 0; // the view's deltax: minus the horizontal scroll position
    double deltaY_view = 0; // the view's deltay
    double zoom_View = 1; // the view's Coef_Zoom
    QString name_view; // what its menu items show and how they find it
};

// An item of the Views menu (tag "Display") or of its submenu "Delete the view" (tag
// "Delete"), made from the front drawing's views; the disabled placeholder "None" has no tag.
// Choosing it acts on the front drawing window, which is the drawing whose views the menu shows.
class Menu_View_Stored : public QAction {
    Q_OBJECT

public:
    Menu_View_Stored(const QString& text, const QString& tag, QObject* parent = nullptr);

    // Shows (tag "Display") or deletes the front drawing's first view of the item's name.
    // False: the choice is not reported as handled.
    bool MenuItemSelected();
};
