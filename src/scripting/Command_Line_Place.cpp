// Where the command-line window opens: beside the drawings, or below them, as the palettes stand
// beside them, never over the shapes being typed (see the header).

#include "scripting/Command_Line.h"

#include "common/AppServices.h"
#include "common/Module1_Globals.h"
#include "common/Module1_PaletteColumns.h"
#include "common/Module1_Windows.h"
#include "drawing/file/Module1_NewDrawing.h"

#include <QApplication>
#include <QMainWindow>
#include <QMargins>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// A drawing window keeps at least this height when it gives the window room below it.
constexpr int kDrawingHeightLeft = 200;

bool CoversAny(const QRect& place, const QList<QRect>& others)
{
    return std::any_of(others.begin(), others.end(), [&](const QRect& r) { return r.intersects(place); });
}

// A drawing window of the frame, as it stands on screen.
struct Drawing {
    QMdiSubWindow* window;
    QRect place;
};

} // namespace

void Command_Line::PlaceBesideTheDrawings()
{
    QMdiArea* area = application::DrawingWindowArea();
    if (area == nullptr)
        return;
    QWidget* frame = area->window();
    const QRect screen = Module1::Zone_Ecran(frame->frameGeometry(), Module1::Zones_Ecrans());
    const QRect menus = Module1::Sous_Barre_Menus(qobject_cast<const QMainWindow*>(frame));
    const QRect free = menus.isEmpty() ? screen : screen.intersected(menus);
    if (free.isEmpty())
        return;
    // The palettes: the frame's other tool windows on screen. Until the window has been shown its
    // frame is estimated; theirs, which the window system has drawn, is taken where it is larger.
    QList<QRect> palettes;
    QMargins margins = Module1::Marges_Cadre(*this);
    for (QWidget* other : QApplication::topLevelWidgets()) {
        if (other == this || !other->isVisible() || other->parentWidget() != frame
            || (other->windowFlags() & Qt::WindowType_Mask) != Qt::Tool)
            continue;
        palettes.append(Module1::Cadre_Fenetre(*other));
        const QMargins m = Module1::Marges_Cadre(*other);
        margins = QMargins(std::max(margins.left(), m.left()), std::max(margins.top(), m.top()),
            std::max(margins.right(), m.right()), std::max(margins.bottom(), m.bottom()));
    }
    std::vector<Drawing> drawings;
    QList<QRect> taken = palettes;
    QRect drawn;
    for (QMdiSubWindow* sub : area->subWindowList()) {
        if (!sub->isVisible() || sub->isMinimized())
            continue;
        const QRect r(sub->mapToGlobal(QPoint(0, 0)), sub->size());
        drawings.push_back({ sub, r });
        taken.append(r);
        drawn |= r;
    }
    // With no drawing shown, the room kept for new drawings stands for them.
    if (drawn.isEmpty()) {
        drawn = Module1::Place_Dessins;
        if (!drawn.isEmpty())
            taken.append(drawn);
    }
    const QSize size = this->size().grownBy(margins);
    // The window's position is its frame's.
    const auto put = [this](const QRect& outer) { move(outer.topLeft()); };

    // Where the user left it, and where it stands, while that covers neither.
    QList<QPoint> corners;
    if (Module1::Command_Line_Left != 0 || Module1::Command_Line_Top != 0)
        corners.append(QPoint(
            static_cast<int>(Module1::Command_Line_Left), static_cast<int>(Module1::Command_Line_Top)));
    corners.append(Module1::Cadre_Fenetre(*this).topLeft());
    for (const QPoint corner : corners) {
        const QRect place(corner, size);
        if (free.contains(place) && !CoversAny(place, taken)) {
            put(place);
            return;
        }
    }
    if (drawn.isEmpty())
        return;
    // Below the drawings, at the bottom of the free area, off the palettes: the drawing windows
    // and the room kept for new ones give it their lower part, where each keeps its least height
    // above it (a maximized drawing keeps its whole area).
    const QPoint below(std::max(drawn.left(), free.left()), free.bottom() + 1 - size.height());
    const auto shortened = [](const Drawing& d, const QRect& place) {
        return d.place.intersects(place) && !d.window->isMaximized();
    };
    const auto leavesRoom = [&](const QRect& place) {
        return place.top() >= drawn.top() + kDrawingHeightLeft
            && std::none_of(drawings.begin(), drawings.end(), [&](const Drawing& d) {
                   return shortened(d, place) && place.top() - d.place.top() < kDrawingHeightLeft;
               });
    };
    if (const std::optional<QPoint> corner = Module1::Place_Libre(free, size, palettes, below);
        corner && leavesRoom(QRect(*corner, size))) {
        const QRect place(*corner, size);
        put(place);
        for (const Drawing& d : drawings) {
            if (!shortened(d, place))
                continue;
            const QRect kept(d.place.topLeft(), QPoint(d.place.right(), place.top() - 1));
            d.window->setGeometry(
                QRect(d.window->parentWidget()->mapFromGlobal(kept.topLeft()), kept.size()));
        }
        if (Module1::Place_Dessins.intersects(place))
            Module1::Place_Dessins.setBottom(place.top() - 1);
        return;
    }
    // Else beside them, wherever the free area has room off the palettes and the drawings.
    if (const std::optional<QPoint> corner = Module1::Place_Libre(free, size, taken, below))
        put(QRect(*corner, size));
}
