#include "drawing/file/Module1_NewDrawing.h"

#include "common/AppServices.h"
#include "common/Module1_Globals.h"
#include "common/Module1_Windows.h"
#include "drawing/WDessin.h"
#include "drawing/render/RulerCanvas.h"
#include "drawing/window/WDessin_Lifecycle.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QScreen>

#include <algorithm>

namespace Module1 {

namespace {

// The window as a shared reference. The last reference deletes it later, from the event loop,
// since it may go inside one of the window's own events; a window Qt has already deleted (its
// frame closed it) is not deleted again.
vk::Ref<WDessin> Reference_Fenetre(WDessin* window)
{
    QPointer<WDessin> alive(window);
    return vk::Ref<WDessin>(std::shared_ptr<WDessin>(window, [alive](WDessin*) {
        if (alive)
            alive->deleteLater();
    }));
}

} // namespace

QRect Zone_Dessins()
{
    if (QMdiArea* zone = application::DrawingWindowArea(); zone != nullptr && zone->isVisible())
        return QRect(QPoint(0, 0), zone->viewport()->size());
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QRect Place_Dessins;

QRect Place_Libre_Dessins()
{
    QMdiArea* zone = application::DrawingWindowArea();
    if (Place_Dessins.isEmpty() || zone == nullptr || !zone->isVisible())
        return QRect();
    const QRect local(zone->viewport()->mapFromGlobal(Place_Dessins.topLeft()), Place_Dessins.size());
    return local.intersected(Zone_Dessins());
}

QRect Cadre_Dans_Zone(const QRect& kept, const QRect& zone)
{
    if (zone.isEmpty())
        return kept;
    QRect bounds = kept.isEmpty() ? zone.adjusted(1, 1, -1, -1) : kept;
    bounds.setSize(bounds.size().boundedTo(zone.size()));
    return Dans_Zone(bounds, zone);
}

namespace {

// Puts the frame of a drawing window at `bounds`, moved and cut down to lie inside the window
// area; the frame never squeezes the window below its smallest size.
void PlaceInArea(QMdiSubWindow& frame, const QWidget& window, const QRect& bounds)
{
    const QSize smallest = window.minimumSize() + frame.size() - window.size();
    QRect place = Cadre_Dans_Zone(bounds, Zone_Dessins());
    place.setSize(place.size().expandedTo(smallest));
    frame.setGeometry(Dans_Zone(place, Zone_Dessins()));
}

// A window that opens where another drawing stands, corner on corner, hides it wholly: it steps
// down and right by the height of a frame's title bar, as often as it takes, keeping its bottom
// right corner (it grows shorter and narrower, never below its smallest size).
void StepOffOthers(QMdiArea& area, QMdiSubWindow& frame, const QWidget& window)
{
    const int step = std::max(frame.height() - window.height(), 1);
    const QSize smallest = window.minimumSize() + frame.size() - window.size();
    const auto takenCorner = [&](const QPoint& corner) {
        const QList<QMdiSubWindow*> others = area.subWindowList();
        return std::any_of(others.cbegin(), others.cend(), [&](const QMdiSubWindow* other) {
            return other != &frame && other->isVisible() && !other->isMaximized() && !other->isMinimized()
                && other->geometry().topLeft() == corner;
        });
    };
    QRect place = frame.geometry();
    while (takenCorner(place.topLeft())) {
        const QRect next = place.adjusted(step, step, 0, 0);
        if (next.width() < smallest.width() || next.height() < smallest.height())
            return;
        place = next;
    }
    frame.setGeometry(place);
}

} // namespace

void Montre_Fenetre_Dessin(WDessin& window)
{
    if (QMdiArea* zone = application::DrawingWindowArea()) {
        const QRect bounds = window.geometry();
        QMdiSubWindow* frame = zone->addSubWindow(&window);
        frame->show();
        PlaceInArea(*frame, window, bounds);
        StepOffOthers(*zone, *frame, window);
    }
    window.show();
    window.UpdateWPictAndRedraw();
    // The drawing shown takes the keyboard, from the command-line window or a palette that had
    // it: the next key is the new drawing's, not typed into a field left behind.
    window.window()->activateWindow();
    window.setFocus();
}

namespace {

// Brings back inside the area the drawing windows that lay inside it at its size `before`.
void KeepInside(QMdiArea& area, const QSize& before)
{
    const QRect was(QPoint(0, 0), before);
    const QRect now(QPoint(0, 0), area.viewport()->size());
    for (QMdiSubWindow* frame : area.subWindowList()) {
        if (frame->widget() == nullptr || frame->isMaximized() || frame->isMinimized())
            continue;
        if (const QRect bounds = frame->geometry(); was.contains(bounds) && !now.contains(bounds))
            PlaceInArea(*frame, *frame->widget(), bounds);
    }
}

// Watches the area's viewport, whose child it is: it goes with the area.
class AreaWatch : public QObject {
public:
    explicit AreaWatch(QMdiArea& area)
        : QObject(area.viewport())
        , mArea(area)
    {
        area.viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::Resize) {
            const QSize before = static_cast<QResizeEvent*>(event)->oldSize();
            if (before.isValid())
                vk::guardEvent(QStringLiteral("Module1:KeepDrawingsInside"),
                    [this, before] { KeepInside(mArea, before); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QMdiArea& mArea;
};

} // namespace

void KeepDrawingsInside(QMdiArea& area)
{
    new AreaWatch(area);
}

namespace {

// Raises Fl_Library_Drawing for the opening of a library window, and puts it back.
class Ouverture_Bibliotheque {
public:
    explicit Ouverture_Bibliotheque(bool library)
        : mSaved(Fl_Library_Drawing)
    {
        Fl_Library_Drawing = library;
    }
    ~Ouverture_Bibliotheque() { Fl_Library_Drawing = mSaved; }
    Ouverture_Bibliotheque(const Ouverture_Bibliotheque&) = delete;
    Ouverture_Bibliotheque& operator=(const Ouverture_Bibliotheque&) = delete;

private:
    bool mSaved;
};

} // namespace

namespace {

vk::Ref<WDessin> Fenetre_Faite(Genre_Fenetre genre, bool show, bool plan, Regles_Tenues* held)
{
    const bool library = genre == Genre_Fenetre::Bibliotheque;
    // Counted before anything else, so that the window's opening event names it by its number.
    if (genre == Genre_Fenetre::Dessin)
        Nb_Dessins += 1;
    const vk::Ref<WDessin> previous = Dessin_Courant;
    try {
        const Ouverture_Bibliotheque flag(library);
        const vk::Ref<WDessin> window = Reference_Fenetre(new WDessin);
        // The opening event makes the window Dessin_Courant, which takes the window's shared
        // reference: it exists only once the constructor has returned, so the event is raised
        // here, right after construction, and not by the constructor.
        if (!library)
            Dessin_Courant = window;
        // A half-made window is no drawing: the front drawing stays the one it was.
        auto halfMade = qScopeGuard([&] {
            if (Dessin_Courant == window)
                Dessin_Courant = previous;
        });
        {
            // The set-up gives the rulers their style, scale and size one after another: each
            // ruler is drawn once, as it stands at the end (of the set-up, or of the holder's
            // hold).
            Regles_Tenues ownHold;
            Regles_Tenues& rulers = held != nullptr ? *held : ownHold;
            rulers.top.emplace(window->topRuler);
            rulers.left.emplace(window->leftRuler);
            window->Open_Controls();
            window->Event_Opening();
            window->Init_Dessin(plan);
            window->Init_Data_Cote();
        }
        if (show && !library)
            Montre_Fenetre_Dessin(*window);
        halfMade.dismiss();
        return window;
    }
    VK_CATCH("Module1:New_Dessin", vk::Ref<WDessin>())
}

} // namespace

vk::Ref<WDessin> Ouvre_Fenetre_Dessin(Genre_Fenetre genre, bool show, bool plan)
{
    return Fenetre_Faite(genre, show, plan, nullptr);
}

vk::Ref<WDessin> Ouvre_Fenetre_Dessin(Genre_Fenetre genre, bool plan, Regles_Tenues& held)
{
    return Fenetre_Faite(genre, false, plan, &held);
}

void Abandonne_Fenetre_Dessin(vk::Ref<WDessin>& window, const vk::Ref<WDessin>& previous)
{
    if (!window)
        return;
    window->hide();
    // The closing itself, without the close request: the front-drawing place and the entry go.
    window->Event_Closing();
    // The earlier front drawing was never told it lost its place: it loses it and gets it back,
    // so its working time and what the windows share follow it again.
    const bool stillOpen
        = previous && (MWindows::Menu() == nullptr || MWindows::Entree(*previous) != nullptr);
    if (!Dessin_Courant && stillOpen && previous != window) {
        previous->Event_Deactivated();
        previous->Event_Activated();
    }
    if (Dernier_Dessin == window)
        Dernier_Dessin = nullptr;
    window = nullptr;
}

vk::Ref<WDessin> New_Dessin(bool show, bool plan)
{
    return Ouvre_Fenetre_Dessin(Genre_Fenetre::Dessin, show, plan);
}

vk::Ref<WDessin> New_Dessin(bool plan, Regles_Tenues& held)
{
    return Ouvre_Fenetre_Dessin(Genre_Fenetre::Dessin, plan, held);
}

} // namespace Module1
