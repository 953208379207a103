// The arc flattened into the temporary polygons that draw it.

#include "model/arcs/Objet_Arc_Outline.h"

#include "common/Contexte_Dessin.h"
#include "geometry/core/Geometrie_Conversions.h"
#include "geometry/core/Geometrie_Points.h"
#include "model/arcs/Objet_Arc.h"
#include "model/object/Objet_Dessin_Style.h"
#include "model/pointlists/Objet_Polygon.h"
#include "platform/base/Exceptions.h"
#include "platform/graphics/Graphics.h"

#include <QPointF>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// A damaged arc (no sweep or no vertical radius) is refused before anything is made of it.
void Verifie(const Objet_Arc& arc)
{
    if (arc.LPointsX.LastIndex() < 2 || arc.LPointsY.LastIndex() < 2)
        throw vk::OutOfBoundsException(QStringLiteral("The arc has no sweep or no vertical radius"));
}

// A copy of the arc by its copy constructor: never selected, no pattern segments, a dash
// pattern and heads of its own. The copy only reads the arc, which need not be held by anyone.
vk::Ref<Objet_Arc> Copie(const Objet_Arc& arc)
{
    Verifie(arc);
    auto copy = vk::Ref<Objet_Arc>::make();
    copy->Constructor(
        std::shared_ptr<Objet_Dessin>(std::shared_ptr<Objet_Dessin>(), const_cast<Objet_Arc*>(&arc)));
    copy->Rares_Ecrits().mType_Hatch = nullptr;
    copy->Rares_Ecrits().mType_Texture = nullptr;
    return copy;
}

// The converter's step, or for a drawing at `zoom` the largest step whose chords stay within a
// quarter of a pixel of the curve, or the largest step of all for Aplatissement_Grossier. An arc
// with heads keeps the converter's step, since its heads follow the first and last chords.
double Pas_Aplatissement(const Objet_Arc& arc, double zoom, bool heads)
{
    constexpr double Pas_Converti = 0.03;
    constexpr double Pas_Max = 0.5;
    if (zoom == Aplatissement_Grossier && !heads)
        return Pas_Max;
    const double radius = std::max(std::abs(arc.Rayon_X()), std::abs(arc.Rayon_Y())) * zoom;
    if (zoom <= 0 || heads || !(radius > 0.25))
        return Pas_Converti;
    return std::clamp(2 * std::acos(1 - 0.25 / radius), Pas_Converti, Pas_Max);
}

vk::Ref<Objet_Polygon> Aplatit(const vk::Ref<Objet_Arc>& copy, double zoom, bool heads)
{
    return Geometrie::DoConvertArcToPolygon(copy, Pas_Aplatissement(*copy, zoom, heads));
}

} // namespace

vk::Ref<Objet_Polygon> Secteur_Arc(const Objet_Arc& arc, double zoom)
{
    const vk::Ref<Objet_Arc> copy = Copie(arc);
    // Filled, the converter closes the curve through the centre.
    copy->isRempli = true;
    copy->isPointille = false;
    copy->Pose_Fleches(nullptr, nullptr);
    const vk::Ref<Objet_Polygon> sector = Aplatit(copy, zoom, false);
    if (!sector)
        return nullptr;
    sector->Ep_Trait = 0.0;
    sector->CLine = arc.CFond;
    sector->Rares_Ecrits().hexColorLine = arc.Rares().hexColorBack;
    sector->TrLine = arc.TrFond;
    return sector;
}

vk::Ref<Objet_Polygon> Contour_Arc(const Objet_Arc& arc, double zoom)
{
    const vk::Ref<Objet_Arc> copy = Copie(arc);
    // Unfilled (and without pattern segments, which a copy never has) the curve stays open.
    copy->isRempli = false;
    return Aplatit(copy, zoom, copy->FlecheD() || copy->FlecheF());
}

bool Trace_Courbe_Directe(
    Objet_Arc& arc, vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth)
{
    if (zoom <= 0 || arc.FlecheD() || arc.FlecheF() || arc.Rares().mType_Hatch || arc.Rares().mType_Texture
        || arc.Rares().mObj_Texture)
        return false;
    Verifie(arc);
    // The points of the curve, and those of the path Chemin_Polygone would make of the polygon's
    // drawn points (Points_Traces): a point equal to the one before it is left out. They go under
    // the view in place.
    Geometrie::Points_Courbe points;
    if (!Geometrie::Points_Arc(arc, Pas_Aplatissement(arc, zoom, false), points) || points.isEmpty())
        return true;
    const auto ecran = [&](const QPointF& p) {
        return QPointF((p.x() + static_cast<double>(dx)) * zoom, (p.y() + static_cast<double>(dy)) * zoom);
    };
    const double tolerance = Geometrie::Tolerance_Points_egal(Contexte_Dessin_Courant());
    QPointF before = points[0];
    points[0] = ecran(before);
    qsizetype kept = 1;
    for (qsizetype i = 1; i < points.size(); ++i) {
        const QPointF p = points[i];
        if (!Geometrie::Points_egal_A(p.x(), p.y(), before.x(), before.y(), tolerance))
            points[kept++] = ecran(p);
        before = p;
    }
    points.resize(kept);
    if (points.size() < 2)
        return true;
    // The polygon would take the arc's line colour, opacity, width and dash: the arc's own.
    Prepare_Trait_Ecran(arc, g, zoom, zoomLineWidth);
    g.DrawPolyline(points.data(), points.size(), false);
    Termine_Trait_Ecran(g);
    return true;
}
