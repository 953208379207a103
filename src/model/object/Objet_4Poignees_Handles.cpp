// The handles of a rotated box: picking one, drawing them, snapping to the corners, and the
// highlight band along the outline.

#include "model/object/Objet_4Poignees.h"

#include "common/Module1_Poignees.h"
#include "geometry/core/Geometrie_Attraction.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/containment/Geometrie_PointInBox.h"
#include "model/object/Objet_Dessin_Poignees.h"
#include "model/boxes/Objet_RRect.h"
#include "platform/base/ErrorGuard.h"

#include <array>
#include <cmath>

namespace {

// A handle: its position in drawing units and the values of the handle record that name it.
struct Poignee {
    QPointF position;
    int64_t handleX;
    int64_t handleY;
};

// The four corner handles in their fixed order: an unturned box names them by their pairs of
// defining-point indices, from the top-left corner clockwise on screen; a turned box by its
// corner index alone.
std::array<Poignee, 4> Poignees_Coins(const Objet_4Poignees& box)
{
    if (box.Est_Tourne()) {
        return { { { box.Sommet(0), 0, -1 }, { box.Sommet(1), 1, -1 }, { box.Sommet(2), 2, -1 },
            { box.Sommet(3), 3, -1 } } };
    }
    const double x0 = box.LPointsX(0);
    const double y0 = box.LPointsY(0);
    const double x1 = box.LPointsX(1);
    const double y1 = box.LPointsY(1);
    return { { { { x0, y0 }, 0, 0 }, { { x1, y0 }, 1, 0 }, { { x1, y1 }, 1, 1 }, { { x0, y1 }, 0, 1 } } };
}

// Whether the handle is the one being dragged: by its index pair on an unturned box, by its
// corner index alone on a turned one.
bool Est_Tenue(const Objet_4Poignees& box, const Poignee& p)
{
    if (!box.isModif || p.handleX != box.HandleX())
        return false;
    return box.Est_Tourne() || p.handleY == box.HandleY();
}

} // namespace

bool Objet_4Poignees::Clic_On_Poignees(double x, double y, double tolerance)
{
    try {
        isModif = false;
        SetHandle(-1, -1);

        // The first handle hit wins, not the nearest: an unturned box is tried column by
        // column, (X0, Y0), (X0, Y1), (X1, Y0), (X1, Y1); a turned one corner by corner.
        const std::array<Poignee, 4> coins = Poignees_Coins(*this);
        const std::array<Poignee, 4> ordre
            = Est_Tourne() ? coins : std::array<Poignee, 4> { coins[0], coins[3], coins[1], coins[2] };
        for (const Poignee& p : ordre) {
            const double hx = p.position.x();
            const double hy = p.position.y();
            if (Geometrie::Test_Point_In_Box(
                    x, y, hx - tolerance, hy - tolerance, hx + tolerance, hy + tolerance)) {
                isModif = true;
                SetHandle(p.handleX, p.handleY);
                return true;
            }
        }
        return false;
    }
    VK_CATCH("Objet_4Poignees:Clic_on_Poignees", false)
}

void Objet_4Poignees::Dessine_Poignees(vk::Graphics& g, int64_t dx, int64_t dy, double zoom)
{
    try {
        if (!Poignees_Visibles())
            return;
        const vk::Color colour = Couleur_Poignees(*this);
        const double a = angle / Geometrie::Degres_Par_Radian;

        vk::Array<QPointF> poignees;
        for (const Poignee& p : Poignees_Coins(*this))
            poignees.Append(Point_Ecran(p.position, dx, dy, zoom));
        // The rounded rectangle's corner-diameter handle: the centre of the ellipse that rounds
        // corner 0, measured from handle 1 along the box's own axes.
        if (const auto* rrect = dynamic_cast<const Objet_RRect*>(this)) {
            const double d1 = rrect->Diam1 * 0.5 * zoom;
            const double d2 = rrect->Diam2 * 0.5 * zoom;
            const QPointF h1 = poignees(0);
            poignees.Append(QPointF(
                h1.x() + d1 * std::cos(a) - d2 * std::sin(a), h1.y() + d2 * std::cos(a) + d1 * std::sin(a)));
        }

        const int64_t dernier = Toutes_Poignees(*this, zoom) ? poignees.LastIndex() : 0;
        for (int64_t i = 0; i <= dernier; ++i)
            Module1::Draw_Poignee(g, poignees(i).x(), poignees(i).y(), a, zoom, colour);

        isSelected = true;
    }
    VK_CATCH("Objet_4Poignees:Dessine_Poignees")
}

bool Objet_4Poignees::Extremite_Near(double limit)
{
    try {
        // The first corner in reach wins, not the nearest; the corner being dragged is never
        // offered.
        for (const Poignee& p : Poignees_Coins(*this)) {
            if (!Est_Tenue(*this, p) && Geometrie::Attire_Curseur(p.position.x(), p.position.y(), limit))
                return true;
        }
        return false;
    }
    VK_CATCH("Objet_4Poignees:Extremite_Near", false)
}

void Objet_4Poignees::Highlight(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth)
{
    // A text's stroke width is its text size: its band keeps a fixed width instead.
    if (Return_type() == Code_Objet::String)
        Highlight_Polygon(g, Contour(), dx, dy, zoom, false, 2.0);
    else
        Highlight_Polygon(g, Contour(), dx, dy, zoom, zoomLineWidth, Ep_Trait);
}
