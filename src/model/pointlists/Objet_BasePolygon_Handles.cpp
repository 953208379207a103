// Editing a point list through its handles: grabbing a point (and inserting one with Alt),
// dragging it freely or along the constraint directions, drawing the handles with the marker of
// the segment shown in the edit palette, and the regular polygon that its tool draws out.

#include "model/pointlists/Objet_BasePolygon.h"

#include "common/Contexte_Dessin.h"
#include "common/Module1_Globals.h"
#include "common/Module1_OptionKey.h"
#include "common/Module1_Poignees.h"
#include "geometry/containment/Geometrie_PointInBox.h"
#include "geometry/core/Geometrie_Contrainte.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_Polygones.h"
#include "model/object/Objet_Dessin_Poignees.h"
#include "model/object/Palette_Affichage.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Graphics.h"

#include <QScopeGuard>

#include <cmath>

vk::Array<QPointF> Sommets_Polygone_Regulier(QPointF centre, int64_t sides, double radius, double start)
{
    vk::Array<QPointF> points;
    if (sides < 1)
        return points;
    const double step = 2.0 * Geometrie::Pi / static_cast<double>(sides);
    double a = start;
    for (int64_t j = 0; j < sides; ++j) {
        points.Append(QPointF(centre.x() + radius * std::cos(a), centre.y() + radius * std::sin(a)));
        a += step;
    }
    points.Append(points(0));
    return points;
}

Forme_Polygone_Regulier Calcule_Polygone_Regulier(
    QPointF centre, QPointF cursor, int64_t sides, int64_t mode, double value, int64_t kind)
{
    const double step = 2.0 * Geometrie::Pi / static_cast<double>(sides);
    Forme_Polygone_Regulier forme;
    forme.rayon = Geometrie::Distance(centre, cursor);
    if (mode == 2)
        forme.rayon = kind < 2 ? value : value / std::sin(step / 2.0) / 2.0;
    forme.depart = Geometrie::Angle2Pt(centre, cursor);
    // The size is the distance to the middle of a side: the vertices lie further out, half a
    // step to either side of the cursor's direction.
    if (mode == 1 || (mode == 2 && kind == 1)) {
        forme.depart += step / 2.0;
        forme.rayon /= std::cos(step / 2.0);
    }
    return forme;
}

namespace {

// Moves point `index`. The start of a closed outline takes its repeated last point along, so
// that dragging the vertex where the outline starts keeps the outline closed. Closed means
// closed before the move, with at least three vertices: a list whose two points coincide, as
// when a polygon starts being drawn, is no outline.
void Place_Point(Objet_Dessin& o, int64_t xIndex, int64_t yIndex, double x, double y)
{
    const int64_t n = o.LPointsX.LastIndex();
    const bool suitFin
        = xIndex == 0 && yIndex == 0 && n >= 3 && Geometrie::Contour_Ferme(o.LPointsX, o.LPointsY);
    if (xIndex >= 0)
        o.LPointsX(xIndex) = x;
    if (yIndex >= 0)
        o.LPointsY(yIndex) = y;
    if (suitFin) {
        o.LPointsX(n) = x;
        o.LPointsY(n) = y;
    }
}

} // namespace

bool Objet_BasePolygon::Clic_On_Poignees(double x, double y, double tolerance)
{
    try {
        isModif = false;
        SetHandle(-1, -1);
        for (int64_t i = 0; i <= LPointsX.LastIndex(); ++i) {
            const double px = LPointsX(i);
            const double py = LPointsY(i);
            if (!Geometrie::Test_Point_In_Box(
                    x, y, px - tolerance, py - tolerance, px + tolerance, py + tolerance))
                continue;
            isModif = true;
            SetHandle(i, i);
            if (Palette_Affichage::Edition_Faite())
                Palette_Affichage::Edition().SegmentEdit = i;
            // The copy goes in before the grabbed point and is the one dragged: the new vertex
            // lies between point i - 1 and the former point i, which stays in place at i + 1.
            if (Module1::Is_Option_Key()) {
                LPointsX.Insert(i, px);
                LPointsY.Insert(i, py);
            }
            return true;
        }
        return false;
    }
    VK_CATCH("Objet_BasePolygon:Clic_on_Poignees", false)
}

void Objet_BasePolygon::Dessine_Poignees(vk::Graphics& g, int64_t dx, int64_t dy, double zoom)
{
    try {
        if (!Poignees_Visibles())
            return;
        // Handles have their own thin solid pen, whatever the stroke's width and dash.
        g.SaveState();
        const auto restore = qScopeGuard([&g] { g.RestoreState(); });
        g.SetPenSize(1);
        g.SetLineDash(vk::Array<double>());
        const vk::Color colour = Couleur_Poignees(*this);
        const vk::Color contrast = Contraste_Poignees();
        const int64_t last = Toutes_Poignees(*this, zoom) ? LPointsX.LastIndex() : 0;
        for (int64_t i = 0; i <= last; ++i) {
            const QPointF p = Point_Ecran(QPointF(LPointsX(i), LPointsY(i)), dx, dy, zoom);
            Module1::Draw_Poignee(g, p.x(), p.y(), 0.0, zoom, colour);
        }
        // A segment beyond the handles drawn, or none, is shown as segment 1.
        int64_t segment = Palette_Affichage::Edition_Faite() ? Palette_Affichage::Edition().SegmentEdit : 1;
        if (segment > last || segment < 1)
            segment = 1;
        for (const int64_t i : { segment, segment - 1 })
            Marque_Poignee_Courante(
                g, Point_Ecran(QPointF(LPointsX(i), LPointsY(i)), dx, dy, zoom), colour, contrast);
        isSelected = true;
    }
    VK_CATCH("Objet_BasePolygon:Dessine_Poignees")
}

void Objet_BasePolygon::Modifie(double x, double y)
{
    try {
        if (Refuse_Si_Verrouille())
            return;
        if (HandleX() == -2 && HandleY() == -2) {
            // The regular-polygon tool: k vertices about the press point, drawn out to the
            // cursor, and the first again to close the outline. Fewer than three vertices make
            // no polygon (and no step to divide by).
            const int64_t sides = LPointsX.LastIndex();
            if (sides < 3)
                return;
            const Contexte_Dessin courant = Contexte_Dessin_Courant();
            const Contexte_Dessin& dessin = courant.Exige();
            const QPointF centre(Module1::XClic, Module1::YClic);
            const Forme_Polygone_Regulier forme = Calcule_Polygone_Regulier(centre, QPointF(x, y), sides,
                dessin.regPoly_modeDrawing, dessin.regPoly_XValue, dessin.regPoly_XType);
            const vk::Array<QPointF> sommets
                = Sommets_Polygone_Regulier(centre, sides, forme.rayon, forme.depart);
            for (int64_t j = 0; j <= sides; ++j) {
                LPointsX(j) = sommets(j).x();
                LPointsY(j) = sommets(j).y();
            }
        } else {
            Place_Point(*this, HandleX(), HandleY(), x, y);
        }
        Rares_Ecrits().baseX0 = -1.0;
        Min_Max();
    }
    VK_CATCH("Objet_BasePolygon:Modifie")
}

// The grabbed point goes onto the line through the point before it (point 1 for point 0) whose
// direction is the constraint angle nearest to the cursor's direction from there. Without any
// constraint angle it follows the cursor freely.
void Objet_BasePolygon::Modifie_Contraint(double x, double y)
{
    try {
        if (Refuse_Si_Verrouille())
            return;
        int64_t xIndex = 0;
        int64_t yIndex = 0;
        double ax = LPointsX(1);
        double ay = LPointsY(1);
        if (HandleX() >= 1 && HandleY() >= 1) {
            xIndex = HandleX();
            yIndex = HandleY();
            ax = LPointsX(HandleX() - 1);
            ay = LPointsY(HandleY() - 1);
        }
        const std::optional<double> direction = Geometrie::Direction_Contrainte(
            Geometrie::Angle2Pt(ax, ay, x, y) * Geometrie::Degres_Par_Radian, Module1::Tab_ConstrainAngles);
        const QPointF m
            = direction ? Geometrie::Point_Sur_Direction(ax, ay, x, y, *direction) : QPointF(x, y);
        Place_Point(*this, xIndex, yIndex, m.x(), m.y());
        Min_Max();
        Rares_Ecrits().baseX0 = -1.0;
    }
    VK_CATCH("Objet_BasePolygon:DoModifie_Contraint")
}
