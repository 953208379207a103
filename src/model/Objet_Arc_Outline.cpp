// The arc flattened into the temporary polygons that draw it.

#include "model/Objet_Arc_Outline.h"

#include "geometry/Geometrie_Conversions.h"
#include "model/Objet_Arc.h"
#include "model/Objet_Polygon.h"
#include "platform/Exceptions.h"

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
    copy->mType_Hatch = nullptr;
    copy->mType_Texture = nullptr;
    return copy;
}

} // namespace

vk::Ref<Objet_Polygon> Secteur_Arc(const Objet_Arc& arc)
{
    const vk::Ref<Objet_Arc> copy = Copie(arc);
    // Filled, the converter closes the curve through the centre.
    copy->isRempli = true;
    copy->isPointille = false;
    copy->FlecheD = nullptr;
    copy->FlecheF = nullptr;
    const vk::Ref<Objet_Polygon> sector = Geometrie::DoConvertArcToPolygon(copy);
    if (!sector)
        return nullptr;
    sector->Ep_Trait = 0.0;
    sector->CLine = arc.CFond;
    sector->hexColorLine = arc.hexColorBack;
    sector->TrLine = arc.TrFond;
    return sector;
}

vk::Ref<Objet_Polygon> Contour_Arc(const Objet_Arc& arc)
{
    const vk::Ref<Objet_Arc> copy = Copie(arc);
    // Unfilled (and without pattern segments, which a copy never has) the curve stays open.
    copy->isRempli = false;
    return Geometrie::DoConvertArcToPolygon(copy);
}
