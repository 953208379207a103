/*
 * Holds the close and key rules that palettes share. Demande_Fermeture and Touche_Tapee take the
 * Qt event and run a callback under the error guard; Cache_Au_Lieu_De_Fermer and Touche are
 * ready-made rules that a palette's callback can return, as Composed_Lines does.
 */
#include "palettes/base/Small_Palette_Events.h"

#include "common/AppMenus.h"
#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "palettes/snap/Attir_Palette.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/base/Ticks.h"

#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Canvas.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QWidget>

namespace {

// A close request this many ticks or fewer after the last one made by quitting closes the
// window; a later one only hides it.
constexpr int64_t Delai_Fermeture_Quitter = 30;

} // namespace

bool Petites_Palettes::Cache_Au_Lieu_De_Fermer(
    QWidget& window, bool appQuitting, appmenus::WindowItem item)
{
    return Cache_Au_Lieu_De_Fermer(appQuitting, item, [&window] { window.hide(); });
}

bool Petites_Palettes::Cache_Au_Lieu_De_Fermer(
    bool appQuitting, appmenus::WindowItem item, const std::function<void()>& hideWindow)
{
    const int64_t now = vk::Ticks();
    if (appQuitting)
        Module1::Quit_Ticks = now;
    // With a stamp at tick 1000, a request at 1030 still closes the window and one at 1031 hides
    // it.
    if (appQuitting || now - Module1::Quit_Ticks <= Delai_Fermeture_Quitter)
        return false;
    // A missing menu item only skips the check mark; the window is hidden all the same.
    if (QAction* entry = appmenus::FindWindowItem(item))
        entry->setChecked(false);
    hideWindow();
    return true;
}

bool Petites_Palettes::Touche(const QString& key)
{
    if (WDessin* w = Module1::Dessin_Courant.get()) {
        w->KeyPressed(key);
        return true;
    }
    // Both palettes get the key, the snap one first; nothing it does with the key keeps it from
    // the second.
    Module1::Touche_Palette_Attir(key);
    if (Module1::Palette_Outils)
        Module1::Palette_Outils->KeyPressed(key);
    return true;
}

void Petites_Palettes::Place_Contenu(QWidget& window, const QPoint& corner)
{
    // setGeometry places the area inside the frame, whereas move would put the frame's corner
    // there.
    window.setGeometry(QRect(corner, window.size()));
}

void Petites_Palettes::Demande_Fermeture(
    QCloseEvent& event, const QString& tag, const std::function<bool(bool)>& cancelClosing)
{
    // If the callback fails under the guard, this stays false and the window closes.
    bool cancel = false;
    vk::guardEvent(tag, [&] { cancel = cancelClosing(Module1::Fl_Quitting); });
    if (cancel)
        event.ignore();
    else
        event.accept();
}

bool Petites_Palettes::Touche_Tapee(
    QKeyEvent& event, const QString& tag, const std::function<bool(const QString&)>& keyDown)
{
    const QString key = vk::Canvas::KeyText(event);
    // Likewise, a failed handler leaves the key untaken, and Palette_Window then passes it to
    // QWidget.
    bool handled = false;
    vk::guardEvent(tag, [&] { handled = keyDown(key); });
    return handled;
}
