#pragma once

// An item of the Layer layouts menu: its tag is the index of its layout in the front drawing's
// Layers_Layout (none on the disabled "No layout" item). Choosing it applies that layout to the
// front drawing and shows it in the layers window.

#include <QAction>
#include <QVariant>

class Menu_LayersLayout : public QAction {
public:
    Menu_LayersLayout(const QString& text, const QVariant& tag, QObject* parent = nullptr);

    QVariant Tag;

    // Runs when the item is chosen or its shortcut typed; always false. An index past the end of
    // the front drawing's layouts (an item of an older rebuild) does nothing.
    bool Event_MenuItemSelected();
};
