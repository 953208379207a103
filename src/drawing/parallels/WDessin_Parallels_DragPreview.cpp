// The parallels tool's dynamic mode: while the user drags from the object picked at the press,
// each step shows that object's parallels again on the side where the cursor is, as many as the
// tool's count, spaced by the cursor's distance to the object ("Interactive offset"), by the
// typed offset ("Single offset"), or by the typed offset up to one and a half offsets and the
// whole multiple of it nearest the cursor's distance beyond ("Multiple offset").
//
// A step first removes the parallels of the step before, which are exactly the objects behind
// the layers' ranges, so nothing accumulates; the release files those of the last step. Inside
// a closed shape is the "in / left" side; a line has no inside, so both of its trial parallels
// are made and the one nearer the cursor gives the side (for "Interactive offset" the first
// parallel then passes through the cursor). The new parallels belong to no group.
//
// The picked object lies inside the layers' ranges: when the count of objects inside them does
// not reach it (a count that could not be had), the step removes nothing rather than objects of
// the drawing.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "drawing/parallels/Parallels_Construction.h"
#include "geometry/containment/Geometrie_Containment.h"
#include "geometry/containment/Geometrie_PointTests.h"
#include "geometry/containment/Geometrie_PolygonHits.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/segments/Objet_Line.h"
#include "platform/base/ErrorGuard.h"

#include <limits>

// The cursor's distance to one trial parallel of the picked line, made and removed again.
double WDessin::Distance_Essai_Parallele(double x, double y, bool in, double s)
{
    const int64_t before = Dim_Liste;
    if (in)
        DoParallele(1, s, 0, 0);
    else
        DoParallele(0, 0, 1, s);
    if (Dim_Liste != before + 1)
        return std::numeric_limits<double>::quiet_NaN();
    const Objet_Dessin& trial = *Liste_Objet(Dim_Liste);
    const double d = Geometrie::Dist_Point_Line(
        x, y, trial.LPointsX(0), trial.LPointsY(0), trial.LPointsX(1), trial.LPointsY(1));
    Liste_Objet.Remove(Dim_Liste);
    Dim_Liste -= 1;
    return d;
}

void WDessin::DoMouseDrag_Para(double x, double y)
{
    try {
        Ligne_Perpendiculaire(0, x, y);
        const Objet_Dessin& scratch = *Liste_Objet(0);
        const double d = Geometrie::Distance(
            scratch.LPointsX(0), scratch.LPointsY(0), scratch.LPointsX(1), scratch.LPointsY(1));
        const double s = Paralleles::Espacement(d, Module1::Type_Offset, Module1::Valeur_Offset);

        const int64_t n = ObjetsHierarchises();
        if (n < Ref_Perp || n > Dim_Liste)
            return;
        if (n < Dim_Liste) {
            Liste_Objet.ResizeTo(n);
            Dim_Liste = n;
        }
        if (!(s > 0.0))
            return;

        const int64_t p = Ref_Perp;
        Liste_Selected.ResizeTo(0);
        Liste_Selected.Append(p);
        NbSelected = 1;

        const std::shared_ptr<Objet_Dessin> picked = Liste_Objet(p);
        bool in = false;
        if (vk::isa<Objet_Line>(picked)) {
            const double dIn = Distance_Essai_Parallele(x, y, true, s);
            const double dOut = Distance_Essai_Parallele(x, y, false, s);
            in = dOut > dIn;
        } else if (vk::isa<Objet_Arc>(picked)) {
            in = Geometrie::Point_In_Arc(x, y, vk::cast<Objet_Arc>(picked));
        } else if (vk::isa<Objet_Oval>(picked)) {
            in = Geometrie::Point_In_Oval(x, y, vk::Ref<Objet_Dessin>(picked));
        } else if (vk::isa<Objet_Polygon>(picked)) {
            Geometrie::Construc_TabEquaDroite(picked->LPointsX, picked->LPointsY);
            in = Geometrie::Point_In_Polygon(x, y, picked->LPointsX, picked->LPointsY);
        } else if (vk::isa<Objet_Rect>(picked) || vk::isa<Objet_RRect>(picked)) {
            in = Geometrie::Point_In_Rect(x, y, vk::Ref<Objet_Dessin>(picked));
        } else if (vk::isa<Objet_Spline>(picked)) {
            const vk::Ref<Objet_Spline> spline = vk::cast<Objet_Spline>(picked);
            Geometrie::Construc_TabEquaDroite(spline->LocalPointsX, spline->LocalPointsY);
            in = Geometrie::Point_In_Polygon(x, y, spline);
        }

        const int64_t f = Dim_Liste;
        if (in)
            DoParallele(Module1::Nb_Offset, s, 0, 0);
        else
            DoParallele(0, 0, Module1::Nb_Offset, s);
        for (int64_t i = f + 1; i <= Dim_Liste; ++i) {
            Objet_Dessin& parallel = *Liste_Objet(i);
            parallel.isGrouped = false;
            parallel.Num_Group.ResizeTo(-1);
        }
        NbSelected = 0;
        Liste_Selected.ResizeTo(0);
    }
    VK_CATCH("WDessin:DoMouseDrag_Para")
}
