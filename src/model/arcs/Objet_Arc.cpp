// The arc's data: its copy, its arrow heads, its kind, and the points of its ellipse.

#include "model/arcs/Objet_Arc.h"

#include "common/translation/Translation.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/styles/Objet_Fleches.h"
#include "model/styles/TArrow.h"
#include "platform/base/ErrorGuard.h"

#include <cmath>

void Objet_Arc::Constructor(const vk::Ref<Objet_Dessin>& source)
{
    try {
        // The common part: style, layer, groups, bounds and elements 0 and 1 of the arrays.
        Objet_Dessin::Constructor(source);
        const auto* arc = Source_Du_Genre<Objet_Arc>(source);
        if (!arc)
            return; // the creator completes an arc made from nothing or from another kind
        Option1 = arc->Option1;
        // The sweep and the y radius make the third element of both arrays.
        LPointsX.Append(arc->LPointsX(2));
        LPointsY.Append(arc->LPointsY(2));
        // Heads pass to the copy only where either of the two has one: most have none.
        if (arc->FlecheD() || arc->FlecheF() || FlecheD() || FlecheF()) {
            AArrow(arc->FlecheD(), true, false);
            AArrow(arc->FlecheF(), false, true);
        }
        mBornes = arc->mBornes;
    }
    VK_CATCH("Objet_Arc:Constructor")
}

void Objet_Arc::AArrow(const vk::Ref<TArrow>& arrow, bool atStart, bool atEnd)
{
    Marque_Change();
    // Removing a head that is not there makes no block.
    if (!mFleches && (!arrow || arrow->Type == 0))
        return;
    Fleches& heads = Fleches_Ecrites();
    Affecte_Fleches(heads.debut, heads.fin, arrow, atStart, atEnd);
    Range_Fleches();
}

void Objet_Arc::Pose_Fleches(const vk::Ref<TArrow>& start, const vk::Ref<TArrow>& end)
{
    if (!mFleches && !start && !end)
        return;
    Fleches& heads = Fleches_Ecrites();
    heads.debut = start;
    heads.fin = end;
    Range_Fleches();
}

void Objet_Arc::Echange_Fleches()
{
    if (mFleches)
        swap(mFleches->debut, mFleches->fin);
}

const vk::SlimRef<TArrow>& Objet_Arc::Sans_Tete()
{
    static const vk::SlimRef<TArrow> none;
    return none;
}

Objet_Arc::Fleches& Objet_Arc::Fleches_Ecrites()
{
    if (!mFleches)
        mFleches = std::make_unique<Fleches>();
    return *mFleches;
}

void Objet_Arc::Range_Fleches()
{
    if (mFleches && !mFleches->debut && !mFleches->fin)
        mFleches.reset();
}

int64_t Objet_Arc::Return_type()
{
    return Code_Objet::Arc;
}

QString Objet_Arc::Return_Name()
{
    return Translation::dc_Arc();
}

double Objet_Arc::Parametre_Angle(double degrees, double circleTolerance) const
{
    const double radians = degrees / Geometrie::Degres_Par_Radian;
    if (std::abs(Rayon_X() - Rayon_Y()) < circleTolerance)
        return radians;
    return Geometrie::Angle_equi_ellipse(radians, Rayon_X(), Rayon_Y());
}

QPointF Objet_Arc::Point_Parametre(double t) const
{
    return QPointF(Centre_X() + Rayon_X() * std::cos(t), Centre_Y() + Rayon_Y() * std::sin(t));
}

QPointF Objet_Arc::Position_Poignee(int64_t handle) const
{
    const double start = Parametre_Angle(Angle_Depart());
    const double end = Parametre_Angle(Angle_Depart() + Balayage());
    switch (handle) {
    case 1:
        return Point_Parametre(start);
    case 2:
        return Point_Parametre(end);
    default:
        return Point_Parametre((start + end) / 2.0);
    }
}
