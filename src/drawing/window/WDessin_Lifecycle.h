#pragma once

// The drawing window's entry in the Window menu, and the frame that keeps a drawing window alive
// while anything still holds it.

#include "platform/base/Ref.h"

#include <QAction>
#include <QPointer>

class QMenu;
class WDessin;

namespace WDessin_Cadre {
// After a drawing window in the MDI frame has closed: its frame goes out of sight with it (it
// stays, hidden, while something holds the window), and when it was the active one the drawing
// that was active before it comes to the front, as a window system brings up the window under
// a closed one. Nothing for a window of its own, nor while the program quits.
void Ferme(WDessin& window);
// Brings the drawing window to the front of the others, shown again when it was minimized, as
// its Window-menu entry does.
void BringToFront(WDessin& window);
} // namespace WDessin_Cadre

// The Window-menu entry of one drawing window. It is one of the window's holders: the window
// lives at least as long as its entry (the entry of a window that some code made without a
// shared reference holds none). It also follows the window object itself, so that an entry never
// reaches a window that is gone: the entry goes when its window object is destroyed.
class MWindows : public QAction {
public:
    MWindows(QMenu* menu, WDessin& window, vk::Ref<WDessin> holder);

    // Choosing the entry brings its window to the front and checks the entry (the window's
    // activation clears the other entries' marks); two beeps when the window is gone.
    bool Event_MenuItemSelected();
    // Whether this entry is bound to that window.
    bool IsWindow(const WDessin& window) const;
    // The window, null once it is gone.
    WDessin* Fenetre() const { return mFenetre.data(); }
    // The entry's shared reference to its window; nil for a window made without one.
    const vk::Ref<WDessin>& Holder() const { return mHolder; }

    // The Window menu of the application, null when there is no application object (a window
    // made by a tool or a test).
    static QMenu* Menu();
    // Drawing windows' entries come after the menu's fixed entries, from this position on.
    static constexpr int Premiere_Position = 18;
    // Adds the entry of a new window at 18 + Nb_Fenetres_Dessin, counts the window, checks the
    // entry and unchecks the other drawing windows' entries. Nothing without a Window menu.
    static void Ajoute(WDessin& window, vk::Ref<WDessin> holder);
    // The entry of that window in the Window menu, null when it has none.
    static MWindows* Entree(const WDessin& window);
    // Removes that window's entry and uncounts the window; releases the entry's hold on it.
    static void Retire(const WDessin& window);

private:
    QPointer<WDessin> mFenetre;
    vk::Ref<WDessin> mHolder;
};
