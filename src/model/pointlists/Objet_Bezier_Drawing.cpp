// The Bezier path's hit test, snapping, drawing and transformations. Picking, the extent and the
// drawing work on the sampled curve; the anchors snap; mirroring, turning and scaling transform
// the control entries and resample the curve from them, while a move shifts both point sets.

#include "model/pointlists/Objet_Bezier.h"
#include "model/styles/Objet_Fleches.h"

#include "common/Module1_Globals.h"
#include "geometry/containment/Geometrie_PointInBox.h"
#include "geometry/containment/Geometrie_PolygonHits.h"
#include "geometry/core/Geometrie_Attraction.h"
#include "geometry/core/Geometrie_Points.h"
#include "model/styles/TArrow.h"
#include "platform/base/ErrorGuard.h"

bool Objet_Bezier::Clic_On(double x, double y, double tolerance)
{
    try {
        if (Test_PtInObjet(x, y, tolerance)) {
            const bool closed = isRempli || Rares().mObj_Texture;
            int64_t edge = -1;
            // The centre of the outline is no hit for a curve.
            if (Geometrie::Clic_On_Polygon(x, y, LPointsX, LPointsY, closed, tolerance, edge, false)) {
                Note_Segment_Reference(edge);
                return true;
            }
        }
        if (!isSelected)
            return false;
        // The handles of a selected curve may lie outside its extent. The first and the last
        // entries shape nothing and are not offered.
        for (int64_t i = 1; i <= mPtsX.LastIndex() - 1; ++i) {
            if (Geometrie::Test_Point_In_Box(x, y, mPtsX(i) - tolerance, mPtsY(i) - tolerance,
                    mPtsX(i) + tolerance, mPtsY(i) + tolerance))
                return true;
        }
        return false;
    }
    VK_CATCH("Objet_Bezier:Clic_on ", false)
}

bool Objet_Bezier::Extremite_Near(double limit)
{
    try {
        // The grabbed point, read once: an unusual one lies in a table beside the objects.
        const int64_t grabbed = isModif ? HandleX() : -1;
        for (int64_t a = 1; a <= mPtsX.LastIndex(); a += 3) {
            if (a == grabbed)
                continue;
            if (Geometrie::Attire_Curseur(mPtsX(a), mPtsY(a), limit))
                return true;
        }
        return false;
    }
    VK_CATCH("Objet_Bezier:Extremite_Near", false)
}

// A curve has no edge middles to offer.
bool Objet_Bezier::Middle_Near(double)
{
    return false;
}

void Objet_Bezier::Dessine(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth)
{
    Objet_Polygon::Dessine(g, dx, dy, zoom, zoomLineWidth);
    if (isSelected)
        Dessine_Poignees(g, dx, dy, zoom);
}

// The samples are shifted, not recomputed; the base move then shifts the samples, the extent
// and the kept fill pattern.
void Objet_Bezier::Deplace(double dx, double dy)
{
    try {
        if (Refuse_Si_Verrouille())
            return;
        for (int64_t i = 0; i <= mPtsX.LastIndex(); ++i) {
            mPtsX(i) += dx;
            mPtsY(i) += dy;
        }
        Objet_Polygon::Deplace(dx, dy);
    }
    VK_CATCH("Objet_Bezier:Deplace")
}

void Objet_Bezier::MirrorH(double x)
{
    try {
        if (Refuse_Si_Verrouille())
            return;
        for (int64_t i = 0; i <= mPtsX.LastIndex(); ++i)
            mPtsX(i) = 2.0 * x - mPtsX(i);
        CalculCubicBezier();
        Min_Max();
    }
    VK_CATCH("Objet_Bezier:MirrorH")
}

void Objet_Bezier::MirrorV(double y)
{
    try {
        if (Refuse_Si_Verrouille())
            return;
        for (int64_t i = 0; i <= mPtsX.LastIndex(); ++i)
            mPtsY(i) = 2.0 * y - mPtsY(i);
        CalculCubicBezier();
        Min_Max();
    }
    VK_CATCH("Objet_Bezier:MirrorV")
}

void Objet_Bezier::Rotate(double cx, double cy, double angle)
{
    try {
        if (Refuse_Si_Verrouille())
            return;
        Geometrie::Tourne_Points(mPtsX, mPtsY, cx, cy, angle);
        CalculCubicBezier();
        Min_Max();
    }
    VK_CATCH("Objet_Bezier:Rotate")
}

// A locked curve is scaled too. Text sizes do not concern a curve.
void Objet_Bezier::Scale(double factorX, double factorY, bool, bool scaleArrows)
{
    try {
        for (int64_t i = 0; i <= mPtsX.LastIndex(); ++i) {
            mPtsX(i) *= factorX;
            mPtsY(i) *= factorY;
        }
        if (scaleArrows)
            Echelle_Fleches(FlecheD, FlecheF, factorX, factorY);
        CalculCubicBezier();
        Min_Max();
    }
    VK_CATCH("Objet_Bezier:Scale")
}
