// The arc flattened into the temporary polygons that draw it.

#include "model/arcs/Objet_Arc_Outline.h"

#include "geometry/core/Geometrie_Conversions.h"
#include "model/arcs/Objet_Arc.h"
#include "model/pointlists/Objet_Polygon.h"
#include "platform/base/Exceptions.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// A copy of the arc by its copy constructor: never selected, no pattern segments, a dash
// pattern and heads of its own. The copy only reads the arc, which need not be held by anyone.
vk::Ref<Objet_Arc> Copie(const Objet_Arc& arc)
{
    if (arc.LPointsX.LastIndex() < 2 || arc.LPointsY.LastIndex() < 2)
        throw vk::OutOfBoundsException(QStringLiteral("The arc has no sweep or no vertical radius"));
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
vk::Ref<Objet_Polygon> Aplatit(const vk::Ref<Objet_Arc>& copy, double zoom, bool heads)
{
    constexpr double Pas_Converti = 0.03;
    constexpr double Pas_Max = 0.5;
    if (zoom == Aplatissement_Grossier && !heads)
        return Geometrie::DoConvertArcToPolygon(copy, Pas_Max);
    const double radius = std::max(std::abs(copy->Rayon_X()), std::abs(copy->Rayon_Y())) * zoom;
    if (zoom <= 0 || heads || !(radius > 0.25))
        return Geometrie::DoConvertArcToPolygon(copy);
    const double step = std::clamp(2 * std::acos(1 - 0.25 / radius), Pas_Converti, Pas_Max);
    return Geometrie::DoConvertArcToPolygon(copy, step);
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
