// The arc flattened into the points and temporary polygons that draw it.

#include "model/Objet_Arc_Outline.h"

#include "geometry/Geometrie_Flattening.h"
#include "model/Objet_Polygon.h"

namespace {

// Largest angular step of the flattened curve, radians (smaller on large ellipses).
constexpr double Pas_Aplatissement = 0.03;

// A polygon through the points, with the arc's layer and scale and no style of its own yet.
vk::Ref<Objet_Polygon> Polygone(const Objet_Arc& arc, const vk::Array<double>& X, const vk::Array<double>& Y)
{
    auto polygon = vk::Ref<Objet_Polygon>::make();
    polygon->Constructor(nullptr);
    polygon->LPointsX = X;
    polygon->LPointsY = Y;
    polygon->Ech_Obj = arc.Ech_Obj;
    polygon->Num_Layer = arc.Num_Layer;
    polygon->isSelected = false;
    polygon->Min_Max();
    return polygon;
}

} // namespace

void Points_Courbe_Arc(const Objet_Arc& arc, vk::Array<double>& X, vk::Array<double>& Y)
{
    const double t0 = arc.Parametre_Angle(arc.Angle_Depart());
    const double t1 = arc.Parametre_Angle(arc.Angle_Depart() + arc.Balayage());
    const double cx = arc.Centre_X();
    const double cy = arc.Centre_Y();
    const double rx = arc.Rayon_X();
    const double ry = arc.Rayon_Y();
    Geometrie::Points_Ellipse(cx - rx, cy - ry, cx + rx, cy + ry, t0, t1 - t0, Pas_Aplatissement, X, Y);
}

vk::Ref<Objet_Polygon> Secteur_Arc(
    const Objet_Arc& arc, const vk::Array<double>& X, const vk::Array<double>& Y)
{
    vk::Array<double> sx = X.Clone();
    vk::Array<double> sy = Y.Clone();
    sx.Append(arc.Centre_X());
    sy.Append(arc.Centre_Y());
    sx.Append(X(0));
    sy.Append(Y(0));
    auto sector = Polygone(arc, sx, sy);
    sector->isRempli = true;
    sector->Ep_Trait = 0.0;
    sector->CFond = arc.CFond;
    sector->TrFond = arc.TrFond;
    sector->hexColorBack = arc.hexColorBack;
    sector->CLine = arc.CFond;
    sector->TrLine = arc.TrFond;
    sector->hexColorLine = arc.hexColorBack;
    return sector;
}

vk::Ref<Objet_Polygon> Contour_Arc(
    const Objet_Arc& arc, const vk::Array<double>& X, const vk::Array<double>& Y)
{
    auto outline = Polygone(arc, X, Y);
    outline->Ep_Trait = arc.Ep_Trait;
    outline->CLine = arc.CLine;
    outline->TrLine = arc.TrLine;
    outline->hexColorLine = arc.hexColorLine;
    outline->CFond = arc.CFond;
    outline->TrFond = arc.TrFond;
    outline->hexColorBack = arc.hexColorBack;
    outline->isPointille = arc.isPointille;
    outline->SPointille = arc.SPointille;
    outline->FlecheD = arc.FlecheD;
    outline->FlecheF = arc.FlecheF;
    return outline;
}
