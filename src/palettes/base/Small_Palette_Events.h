#pragma once

// What the palettes do alike (the palette base runs its events through these): their close box
// only hides them (but while the program quits), a key typed in them goes on to the front
// drawing or, with no drawing open, to the snap and tools palettes' shortcuts, and a twin takes
// another window's place by its inside corner.

#include "common/AppMenus.h"

#include <QPoint>
#include <QString>

#include <functional>

class QAction;
class QCloseEvent;
class QKeyEvent;
class QWidget;

namespace Petites_Palettes {

// The close rule of a palette whose Window-menu item is `item`. A close request made while the
// program quits stamps Quit_Ticks and lets the window close; so does one that comes 30 ticks or
// fewer after such a stamp (the quit's own later requests). Any other request removes the item's
// check mark, hides the window and answers true: the close is cancelled.
bool Cache_Au_Lieu_De_Fermer(QWidget& window, bool appQuitting, appmenus::WindowItem item);
// The same rule for a window that hides itself its own way.
bool Cache_Au_Lieu_De_Fermer(
    bool appQuitting, appmenus::WindowItem item, const std::function<void()>& hideWindow);

// The key handler of the small palettes: the front drawing's keyboard handler takes the key;
// with no drawing open the snap palette's letters and then the tools palette's shortcuts do.
// The key always counts as handled.
bool Touche(const QString& key);

// A close request of the window system: the window's close rule (given whether the program is
// quitting) runs under the error guard with `tag`, and the request is cancelled when it says so.
void Demande_Fermeture(
    QCloseEvent& event, const QString& tag, const std::function<bool(bool)>& cancelClosing);
// A key typed in the window goes to its key handler, under the error guard with `tag`; false when
// the handler did not take it.
bool Touche_Tapee(QKeyEvent& event, const QString& tag, const std::function<bool(const QString&)>& keyDown);

// Puts the inside (content) top-left corner of the window at `corner`, keeping its size.
void Place_Contenu(QWidget& window, const QPoint& corner);

} // namespace Petites_Palettes
