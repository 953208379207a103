#include "common/Module1_Windows.h"

#include "common/AppServices.h"
#include "common/Palettes_Fenetre.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace Module1 {

namespace {

// Gap between the tools palette and a dialog opened beside it.
constexpr int64_t Ecart_Palette = 8;
// Pixels of a window that must stay inside a screen's area for the user to grab it.
constexpr int64_t Marge_Visible = 10;
// How far the top of a window (its title bar) may lie above a screen's area.
constexpr int64_t Marge_Titre = 15;

// A place within the reach of the screens' coordinates: a damaged file's 2,000,000,000 stays a
// place far off screen, never an overflow.
int Borne(double v)
{
    constexpr double limite = 1e8;
    return std::isfinite(v) ? static_cast<int>(std::clamp(std::round(v), -limite, limite)) : 0;
}

double Rapport_Principal()
{
    const QScreen* ecran = QGuiApplication::primaryScreen();
    return ecran != nullptr && ecran->devicePixelRatio() > 0 ? ecran->devicePixelRatio() : 1.0;
}

// The outer frame of the tools palette.
QRect Cadre_Palette_Outils()
{
    // NilObjectException when there is none.
    return Palettes_Fenetre::Exige(Palettes_Fenetre::Outils()).FrameOnScreen();
}

} // namespace

QSize Taille_Ecran_Principal()
{
    const QScreen* ecran = QGuiApplication::primaryScreen();
    return ecran ? ecran->geometry().size() : QSize(0, 0);
}

QSize MainScreenPixels()
{
    const QScreen* ecran = QGuiApplication::primaryScreen();
    return ecran ? ecran->geometry().size() * ecran->devicePixelRatio() : QSize(0, 0);
}

QList<QRect> Zones_Ecrans()
{
    // Qt lists the primary screen first, as the main screen is screen 0 of the desktop.
    QList<QRect> zones;
    for (const QScreen* ecran : QGuiApplication::screens())
        zones.append(ecran->availableGeometry());
    return zones;
}

QPoint Pixels_Ecran(int64_t left, int64_t top)
{
    const QPoint place(Borne(static_cast<double>(left)), Borne(static_cast<double>(top)));
    const QScreen* ecran = QGuiApplication::screenAt(place);
    if (ecran == nullptr)
        ecran = QGuiApplication::primaryScreen();
    if (ecran == nullptr)
        return place;
    // Each screen's top-left corner is the same place in both kinds of pixels.
    const QPoint origine = ecran->geometry().topLeft();
    const double d = ecran->devicePixelRatio();
    return origine + QPoint(Borne((place.x() - origine.x()) * d), Borne((place.y() - origine.y()) * d));
}

QPoint Depuis_Pixels_Ecran(int64_t left, int64_t top)
{
    const QPoint pixels(Borne(static_cast<double>(left)), Borne(static_cast<double>(top)));
    const QScreen* tenant = QGuiApplication::primaryScreen();
    for (const QScreen* ecran : QGuiApplication::screens()) {
        const QRect g = ecran->geometry();
        if (QRect(g.topLeft(), g.size() * ecran->devicePixelRatio()).contains(pixels)) {
            tenant = ecran;
            break;
        }
    }
    if (tenant == nullptr)
        return pixels;
    const QPoint origine = tenant->geometry().topLeft();
    const double d = tenant->devicePixelRatio() > 0 ? tenant->devicePixelRatio() : 1.0;
    return origine + QPoint(Borne((pixels.x() - origine.x()) / d), Borne((pixels.y() - origine.y()) / d));
}

int64_t Longueur_Pixels(int64_t length)
{
    return Borne(static_cast<double>(length) * Rapport_Principal());
}

int64_t Longueur_Depuis_Pixels(int64_t pixels)
{
    return Borne(static_cast<double>(pixels) / Rapport_Principal());
}

void Move_Dialog_OnScreen(QWidget& w)
{
    Move_Dialog_OnScreen(w, Cadre_Palette_Outils(), Taille_Ecran_Principal());
    // Wherever the palette stands (dragged up over the menus, beside a panel), the dialog lies
    // inside a screen's available area and below the frame's menu bar, over or beside the drawing.
    // A dialog made without the application: the screens alone hold it.
    QMdiArea* area = application::DrawingWindowArea();
    QMainWindow* frame = area != nullptr ? qobject_cast<QMainWindow*>(area->window()) : nullptr;
    Place_Sur_Ecran(w, w.pos(), Sous_Barre_Menus(frame));
    // A window coming on screen that the window system has not framed yet: Qt would hand it the
    // place as the inside's, and the frame would stand a title bar higher, over the menus.
    QWindow* window = w.windowHandle();
    if (window != nullptr && w.frameGeometry() == w.geometry())
        window->setFramePosition(w.pos());
}

QRect Sous_Barre_Menus(const QMainWindow* cadre)
{
    if (cadre == nullptr)
        return QRect();
    // The frame's inside starts below its title bar; until the window system has framed the
    // frame, its inside is where the frame itself was put, and its title bar is estimated.
    const bool framed = cadre->frameGeometry() != cadre->geometry();
    const int top = cadre->geometry().top() + (framed ? 0 : Marges_Cadre(*cadre).top())
        + (cadre->menuWidget() ? cadre->menuWidget()->sizeHint().height() : 0);
    return QRect(QPoint(-1000000, top), QPoint(1000000, 1000000));
}

void Move_Dialog_OnScreen(QWidget& w, const QRect& palette, const QSize& ecran)
{
    const QSize dialogue = w.frameGeometry().size();
    const int64_t left = static_cast<double>(palette.left()) < ecran.width() / 2.0
        ? palette.left() + palette.width() + Ecart_Palette
        : palette.left() - Ecart_Palette - dialogue.width();
    const int64_t top = palette.top() + dialogue.height() < ecran.height()
        ? palette.top()
        : ecran.height() - dialogue.height();
    // move() places a top-level window by its outer frame.
    w.move(static_cast<int>(left), static_cast<int>(top));
}

bool Is_On_Screen(int64_t left, int64_t top, int64_t width, int64_t height)
{
    return Is_On_Screen(left, top, width, height, Zones_Ecrans());
}

bool Is_On_Screen(int64_t left, int64_t top, int64_t width, int64_t height, const QList<QRect>& zones)
{
    for (const QRect& zone : zones) {
        const int64_t L = zone.left();
        const int64_t T = zone.top();
        const int64_t W = zone.width();
        const int64_t H = zone.height();
        const bool horsZone = L + W < left + Marge_Visible || T + H < top + Marge_Visible
            || left + width - Marge_Visible < L || top + height - Marge_Visible < T || top + Marge_Titre < T;
        if (!horsZone)
            return true;
    }
    return false;
}

QRect Dans_Zone(const QRect& cadre, const QRect& zone)
{
    if (zone.isEmpty())
        return cadre;
    QRect r = cadre;
    if (r.right() > zone.right())
        r.moveRight(zone.right());
    if (r.bottom() > zone.bottom())
        r.moveBottom(zone.bottom());
    if (r.left() < zone.left())
        r.moveLeft(zone.left());
    if (r.top() < zone.top())
        r.moveTop(zone.top());
    return r;
}

QRect Zone_Ecran(const QRect& cadre, const QList<QRect>& zones)
{
    QRect best = zones.value(0);
    int64_t bestArea = 0;
    for (const QRect& zone : zones) {
        const QRect common = zone.intersected(cadre);
        const int64_t area = static_cast<int64_t>(common.width()) * common.height();
        if (area > bestArea) {
            best = zone;
            bestArea = area;
        }
    }
    return best;
}

QMargins Marges_Cadre(const QWidget& w)
{
    const QRect inner = w.geometry();
    const QRect outer = w.frameGeometry();
    const QMargins known(inner.left() - outer.left(), inner.top() - outer.top(),
        outer.right() - inner.right(), outer.bottom() - inner.bottom());
    if (!known.isNull())
        return known;
    const int title
        = QApplication::style() ? QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight) : 20;
    return QMargins(1, title, 1, 1);
}

QRect Cadre_Fenetre(const QWidget& w)
{
    // A window's position is that of its frame; its size is that of its inside.
    return QRect(w.pos(), w.size().grownBy(Marges_Cadre(w)));
}

void Place_Sur_Ecran(QWidget& w, const QPoint& place, const QRect& limite, const QSize& taille)
{
    const QSize inside = taille.isValid() ? taille.expandedTo(w.size()) : w.size();
    const QRect cadre(place, inside.grownBy(Marges_Cadre(w)));
    QRect zone = Zone_Ecran(cadre, Zones_Ecrans());
    if (!limite.isEmpty())
        zone = zone.intersected(limite);
    const QPoint target = Dans_Zone(cadre, zone).topLeft();
    if (target != w.pos())
        w.move(target);
}

namespace {

// A window that the window system frames as one of the program's own: not a menu, a tool tip,
// the splash or the desktop.
bool Fenetre_Encadree(const QWidget& w)
{
    if (!w.isWindow())
        return false;
    switch (w.windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
        return false;
    default:
        return true;
    }
}

} // namespace

void Garde_Dans_Ecran(QWidget& w)
{
    if (Fenetre_Encadree(w) && !w.isMaximized() && !w.isFullScreen())
        Place_Sur_Ecran(w, w.pos());
}

void Garde_Au_Dessus(QWidget& w, QWidget& cadre)
{
    if (&w == &cadre || !Fenetre_Encadree(w) || w.parentWidget() != nullptr)
        return;
    QWindow* window = w.windowHandle();
    if (window == nullptr)
        return;
    // A modal window comes on screen before it joins the modal windows: the one under it is the
    // window it was opened from.
    QWidget* opener = w.isModal() ? QApplication::activeModalWidget() : nullptr;
    if (opener == nullptr || opener == &w)
        opener = &cadre;
    window->setTransientParent(opener->window()->windowHandle());
}

void SetTransparency(QWidget& w, float alpha)
{
    // The window system takes the opacity in 256 steps; Qt keeps alpha × 255 truncated, the
    // same step the layered-window byte would have been. A window opacity changes nothing else
    // of the window's style.
    const double opacite = std::isnan(alpha) ? 1.0 : std::clamp(static_cast<double>(alpha), 0.0, 1.0);
    w.setWindowOpacity(opacite);
}

} // namespace Module1
