/*
 * Moves a grown palette, or narrows what lies beside it, so that its growth covers nothing new.
 * The outer frame before the growth decides what counts: neighbours it already overlapped are
 * ignored, the others become obstacles. Four candidate places are tried in order of preference,
 * and only then are drawing windows cut back around the chosen one. Obstacles and candidates are
 * compared in screen coordinates.
 */
#include "app/application/Vorkanda_PaletteRoom.h"

#include "app/Vorkanda.h"
#include "app/application/Vorkanda_PaletteMaking.h"
#include "common/Module1_Windows.h"
#include "drawing/file/Module1_NewDrawing.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/FitToText.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

// The frame's window area, null when the program runs without its frame.
QMdiArea* Zone()
{
    try {
        return App().MDI_Area.data();
    } catch (const vk::NilObjectException&) {
        return nullptr;
    }
}

bool Overlaps(const QRect& place, const std::vector<QRect>& autres)
{
    return std::any_of(autres.begin(), autres.end(), [&](const QRect& r) { return r.intersects(place); });
}

// `r` less the part of it on the side of `palette`, across.
QRect Sans(const QRect& r, const QRect& palette)
{
    // QRect's right() is the last column inside, hence the steps of one. A palette spanning all of
    // `r` leaves a width of zero or less.
    QRect reste = r;
    if (palette.center().x() < r.center().x())
        reste.setLeft(std::max(r.left(), palette.right() + 1));
    else
        reste.setRight(std::min(r.right(), palette.left() - 1));
    return reste;
}

} // namespace

QRect Module1::RoomLeftBy(const QRect& free, const std::vector<QRect>& palettes)
{
    QRect room = free;
    // The side is judged against the room as already narrowed, so each palette cuts what the
    // previous ones left.
    for (const QRect& palette : palettes) {
        if (room.intersects(palette))
            room = Sans(room, palette);
    }
    // With `free` 1000 wide, palettes 300 wide at both ends leave 400; 800 is below 1000, so the
    // result is empty.
    return room.width() * 2 < free.width() ? QRect() : room;
}

void Module1::Garde_Place_Agrandie(QWidget& palette, const QRect& before)
{
    const QRect now = Cadre_Fenetre(palette);
    const QRect libre = Zone_Ecran(now, Zones_Ecrans());
    std::vector<QRect> palettes;
    for (const QWidget* other : Palettes_En_Ordre()) {
        if (other == nullptr || other == &palette || !other->isVisible())
            continue;
        if (const QRect r = Cadre_Fenetre(*other); !r.intersects(before))
            palettes.push_back(r);
    }
    QMdiArea* zone = Zone();
    std::vector<QMdiSubWindow*> fenetres;
    std::vector<QRect> dessins;
    if (zone != nullptr) {
        for (QMdiSubWindow* sub : zone->subWindowList()) {
            const QRect r(sub->mapToGlobal(QPoint(0, 0)), sub->size());
            if (sub->isVisible() && !sub->isMaximized() && !r.intersects(before)) {
                fenetres.push_back(sub);
                dessins.push_back(r);
            }
        }
    }
    // Where it is, then with its right edge, its bottom edge or both where they were.
    const int dw = now.width() - before.width();
    const int dh = now.height() - before.height();
    std::vector<QRect> places;
    // A palette grown from 200 to 230 wide has dw 30, so moving it 30 left restores its right
    // edge.
    for (const QPoint shift : { QPoint(0, 0), QPoint(-dw, 0), QPoint(0, -dh), QPoint(-dw, -dh) })
        places.push_back(libre.isEmpty() ? now.translated(shift) : Dans_Zone(now.translated(shift), libre));
    QRect place = places.front();
    const auto clear = std::find_if(places.begin(), places.end(),
        [&](const QRect& p) { return !Overlaps(p, palettes) && !Overlaps(p, dessins); });
    // Palettes outrank drawing windows here, because only the latter can be narrowed afterwards.
    const auto offPalettes
        = std::find_if(places.begin(), places.end(), [&](const QRect& p) { return !Overlaps(p, palettes); });
    if (clear != places.end())
        place = *clear;
    else if (offPalettes != places.end())
        place = *offPalettes;
    // Moving by the difference keeps any offset between pos() and the outer frame out of the
    // result.
    if (place.topLeft() != now.topLeft())
        palette.move(palette.pos() + (place.topLeft() - now.topLeft()));
    for (size_t i = 0; i < fenetres.size(); ++i) {
        if (!dessins[i].intersects(place))
            continue;
        const QRect reste = Sans(dessins[i], place);
        QMdiSubWindow& sub = *fenetres[i];
        // setGeometry takes the parent's coordinates, while `reste` is in screen ones.
        sub.setGeometry(QRect(sub.parentWidget()->mapFromGlobal(reste.topLeft()), reste.size()));
    }
    if (Place_Dessins.intersects(place))
        Place_Dessins = Sans(Place_Dessins, place);
}

void Module1::Surveille_Palettes_Agrandies()
{
    for (QWidget* palette : Palettes_En_Ordre()) {
        if (palette == nullptr)
            continue;
        // The pointer turns null once the palette is destroyed, which makes a later call do
        // nothing.
        QPointer<QWidget> alive(palette);
        vk::SetGrownPlacer(*palette, [alive](const QRect& before) {
            if (alive)
                Garde_Place_Agrandie(*alive, before);
        });
    }
}
