// The arc on screen: fill, hatch or texture, outline with its dash and arrow heads, handles,
// highlight band, and the end points under a view.
//
// The arc never strokes a curve of its own: it converts copies of itself into polygons (the
// sector for the fill, the open curve for the outline) and lets them draw, so that arcs look
// exactly like the point lists they turn into when converted or exported. While printing, the
// polygons draw the exact curve of the ellipse instead, as on a PDF page. An open curve without
// heads or pattern, the common case, is stroked straight from the same flattened points with the
// arc's own pen, which is what its polygon would draw, without making the copy and the polygon
// at every paint.

#include "model/arcs/Objet_Arc.h"

#include "common/Module1_Globals.h"
#include "common/Module1_Poignees.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_EndDirections.h"
#include "model/arcs/Objet_Arc_Outline.h"
#include "model/object/Objet_Dessin_Highlight.h"
#include "model/object/Objet_Dessin_Poignees.h"
#include "model/object/Objet_Dessin_Style.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/styles/TArrow.h"
#include "model/styles/TTexture.h"
#include "model/textures/Objet_Texture.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/GraphicsPath.h"

#include <algorithm>
#include <cmath>

namespace {

// Steps of the highlight band along the curve, radians.
constexpr double Pas_Bande_Min = 0.01;
constexpr double Pas_Bande_Max = 0.06;
// A parametric sweep beyond this is folded by whole turns (a full turn stays one).
constexpr double Limite_Tour = 6.28318531;
using Geometrie::Deux_Pi;

// The eccentric angle of the end in direction `degrees` as drawn at the zoom: the circle test
// compares the radii as drawn.
double Parametre_Vue(const Objet_Arc& arc, double degrees, double zoom)
{
    const double radians = degrees / Geometrie::Degres_Par_Radian;
    if (std::abs(arc.Rayon_X() * zoom - arc.Rayon_Y() * zoom) < Objet_Arc::Tolerance_Cercle)
        return radians;
    return Geometrie::Angle_equi_ellipse(radians, arc.Rayon_X(), arc.Rayon_Y());
}

// C folded by whole turns into -Limite_Tour .. Limite_Tour, as subtracting or adding one turn
// while it lies beyond would leave it: a sweep of several turns draws one.
double Replie_Balayage(double c)
{
    if (c > Limite_Tour)
        c -= Deux_Pi * std::ceil((c - Limite_Tour) / Deux_Pi);
    else if (c < -Limite_Tour)
        c += Deux_Pi * std::ceil((-Limite_Tour - c) / Deux_Pi);
    return c;
}

} // namespace

void Objet_Arc::Dessine(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth)
{
    try {
        // Paper takes the exact curve, as a PDF page does.
        if (Module1::Fl_Printing) {
            Trace_Arc_Courbe(*this, g, nullptr, dx, dy, zoom, zoomLineWidth);
            return;
        }
        if (isRempli) {
            if (const vk::Ref<Objet_Polygon> sector = Secteur_Arc(*this, zoom))
                sector->Dessine(g, dx, dy, zoom, zoomLineWidth);
        }
        if (Rares().mType_Hatch || Rares().mType_Texture) {
            Calcul_Texture();
            if (Rares().mObj_Texture)
                Rares().mObj_Texture->Dessine(g, dx, dy, zoom, zoomLineWidth);
        }
        if (!Trace_Courbe_Directe(*this, g, dx, dy, zoom, zoomLineWidth)) {
            if (const vk::Ref<Objet_Polygon> outline = Contour_Arc(*this, zoom))
                outline->Dessine(g, dx, dy, zoom, zoomLineWidth);
        }
        if (isSelected)
            Dessine_Poignees(g, dx, dy, zoom);
    }
    VK_CATCH("Objet_Arc:Dessine")
}

vk::Ref<TLine> Objet_Arc::Extremite_Arc(int64_t dx, int64_t dy, double zoom)
{
    const double sx = Rayon_X() * zoom;
    const double sy = Rayon_Y() * zoom;
    const double ox = (Centre_X() + static_cast<double>(dx)) * zoom;
    const double oy = (Centre_Y() + static_cast<double>(dy)) * zoom;
    const double t1 = Parametre_Vue(*this, Angle_Depart(), zoom);
    const double t2 = Parametre_Vue(*this, Angle_Depart() + Balayage(), zoom);
    return vk::Ref<TLine>::make(
        ox + sx * std::cos(t1), oy + sy * std::sin(t1), ox + sx * std::cos(t2), oy + sy * std::sin(t2));
}

void Objet_Arc::Draw_Arrow_Arc(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth)
{
    try {
        const double pen = Largeur_Trait_Ecran(*this, zoom, zoomLineWidth);
        const vk::Ref<TLine> ends = Extremite_Arc(dx, dy, zoom);
        const vk::Ref<Objet_Dessin> self = Reference_Lue<Objet_Dessin>(*this);
        if (const vk::SlimRef<TArrow>& head = FlecheD()) {
            const double direction = Geometrie::Angle_Tangente(self, true);
            head->Draw_Arrow(
                g, ends->Pt1X, ends->Pt1Y, pen, direction, zoom, CLine, Rares().hexColorLine, TrLine);
        }
        if (const vk::SlimRef<TArrow>& head = FlecheF()) {
            const double direction = Geometrie::Angle_Tangente(self, false);
            head->Draw_Arrow(
                g, ends->Pt2X, ends->Pt2Y, pen, direction, zoom, CLine, Rares().hexColorLine, TrLine);
        }
    }
    VK_CATCH("Objet_Arc:Draw_Arrow_Arc")
}

void Objet_Arc::Dessine_Poignees(vk::Graphics& g, int64_t dx, int64_t dy, double zoom)
{
    try {
        if (!Poignees_Visibles())
            return;
        const vk::Color colour = Couleur_Poignees(*this);
        const vk::Color contrast = Contraste_Poignees();

        const QPointF start = Point_Ecran(Position_Poignee(1), dx, dy, zoom);
        Module1::Draw_Poignee(g, start.x(), start.y(), 0.0, zoom, colour);

        if (Toutes_Poignees(*this, zoom)) {
            const QPointF end = Point_Ecran(Position_Poignee(2), dx, dy, zoom);
            Module1::Draw_Poignee(g, end.x(), end.y(), 0.0, zoom, colour);
            // The middle handle is round: a disc in the handle colour on a slightly larger one
            // in the contrast colour.
            const QPointF middle = Point_Ecran(Position_Poignee(3), dx, dy, zoom);
            const auto s = static_cast<double>(Module1::Taille_Poignee);
            const auto h = static_cast<double>(Module1::Demi_Poignee);
            g.SetDrawingColor(contrast);
            g.FillOval(middle.x() - h - 1.0, middle.y() - h - 1.0, s + 2.0, s + 2.0);
            g.SetDrawingColor(colour);
            g.FillOval(middle.x() - h, middle.y() - h, s, s);
        }
        isSelected = true;
    }
    VK_CATCH("Objet_Arc:Dessine_Poignees")
}

void Objet_Arc::Highlight(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth)
{
    try {
        Pose_Couleur_Highlight(g);
        const double q = Largeur_Bande_Highlight(Ep_Trait, zoom, zoomLineWidth) / 2.0;
        const double sx = Rayon_X() * zoom;
        const double sy = Rayon_Y() * zoom;
        const double t1 = Parametre_Vue(*this, Angle_Depart(), zoom);
        const double t2 = Parametre_Vue(*this, Angle_Depart() + Balayage(), zoom);
        const double c = Replie_Balayage(t2 - t1);

        // The step leaves the curve by about a pixel, kept between 0.01 and 0.06 radian.
        const double u = 1.0 - 2.0 / (sx + sy);
        double step = Pas_Bande_Max;
        if (u >= -1.0 && u <= 1.0)
            step = std::clamp(std::acos(u), Pas_Bande_Min, Pas_Bande_Max);
        if (!(c > 0.0))
            step = -step;
        const double steps = std::trunc(std::abs(c / step));
        const int64_t n = std::isfinite(steps) ? static_cast<int64_t>(steps) : 0;

        // The inner edge from start to end, then the outer edge back: one polygon.
        const double ox = (Centre_X() + static_cast<double>(dx)) * zoom;
        const double oy = (Centre_Y() + static_cast<double>(dy)) * zoom;
        vk::Array<double> angles(n + 1);
        for (int64_t k = 0; k <= n; ++k)
            angles(k) = t1 + static_cast<double>(k) * step;
        angles(n + 1) = t2;
        vk::Array<double> points(0); // element 0 unused
        for (int64_t k = 0; k <= n + 1; ++k) {
            points.Append(ox + (sx - q) * std::cos(angles(k)));
            points.Append(oy + (sy - q) * std::sin(angles(k)));
        }
        for (int64_t k = n + 1; k >= 0; --k) {
            points.Append(ox + (sx + q) * std::cos(angles(k)));
            points.Append(oy + (sy + q) * std::sin(angles(k)));
        }
        g.FillPolygon(points);
    }
    VK_CATCH("Objet_Arc:Highlight")
}
