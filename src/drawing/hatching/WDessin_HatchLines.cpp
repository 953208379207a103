// The hatch lines of one closed shape for the hatch command, appended to Module1::Tab_Texture_X /
// Tab_Texture_Y (two entries per segment, its first end then its second). Angles are in radians;
// a line of angle t runs along (cos t, -sin t) and the spacings are perpendicular distances.
//
// A family of parallel lines is walked by two end points that start at one corner of the box and
// step along its border: A up (or down) the left edge and then along the far edge, B along the
// near edge and then up (or down) the right edge. Each step of a spacing s moves a point by
// s / |sin t| along a horizontal edge and s / cos t along a vertical one, so that the segment A-B
// is the next line of the family. Hachure_Rect keeps the whole segments; Hachure_Oval keeps the
// chord of each inside the oval's own ellipse and differs in how the walk snaps near-horizontal
// and near-vertical angles and in how it ends (see Famille below). The clip members lay
// Hachure_Rect over the box and cut the result to the arc, the polygon or the spline.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_State.h"
#include "geometry/intersections/Geometrie_BoxCrossings.h"
#include "geometry/patterns/Module1_Motifs.h"
#include "model/object/Objet_4Poignees.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"

#include <QPointF>

#include <cmath>

namespace {

// One family of lines over the box, walked by its two end points.
class Famille {
public:
    // The oval's walk: the angle is truncated to whole degrees rather than rounded, a point that
    // reaches the end of its edge stops there instead of ending the family, turning a corner is not
    // checked against the box, and the family ends once both points have stopped.
    Famille(double xmin, double ymin, double xmax, double ymax, double angle, bool oval)
        : mXmin(xmin)
        , mXmax(xmax)
        , mOval(oval)
    {
        const double t = std::atan(std::tan(angle));
        mValide = std::isfinite(t);
        if (!mValide)
            return;
        const double degres = std::abs(oval ? t / Geometrie::Pi * 180 : t * Geometrie::Degres_Par_Radian);
        mD = static_cast<int>(oval ? std::trunc(degres) : std::floor(degres + 0.5));
        mMontant = t > 0;
        mPresY = mMontant ? ymin : ymax;
        mLoinY = mMontant ? ymax : ymin;
        mSens = mMontant ? 1.0 : -1.0;
        mSin = std::abs(std::sin(t));
        mCos = std::cos(t);
        mA = QPointF(xmin, mPresY);
        mB = QPointF(xmin, mPresY);
        if (mD == 0) {
            // Horizontal: B walks the right edge in step with A from the start.
            mB = QPointF(xmax, mPresY);
            mBordB = BordB::Droit;
        }
        if (mD == 90) {
            // Vertical: A walks the far edge in step with B from the start.
            mA = QPointF(xmin, mLoinY);
            mBordA = BordA::Loin;
        }
    }

    // Hands each line to ligne(A, B) until the family ends, at most `plafond` lines.
    template <class Ligne> void Parcourt(double s1, double s2, double plafond, Ligne&& ligne)
    {
        if (!mValide)
            return;
        for (double n = 0; n < plafond;) {
            for (int stage = 1; stage <= (s2 > 0 ? 2 : 1); ++stage) {
                const double s = stage == 1 ? s1 : s2;
                if (!Pas_A(s) || !Pas_B(s, stage))
                    return;
                ligne(mA, mB);
                n += 1;
                if (mOval && mBordA == BordA::Arrete && mBordB == BordB::Arrete)
                    return;
            }
        }
    }

private:
    enum class BordA { Gauche, Loin, Arrete };
    enum class BordB { Pres, Droit, Arrete };

    // Whether y, reached from the near edge, is still short of the far edge.
    bool Avant_Bord_Loin(double y) const { return mMontant ? y < mLoinY : y > mLoinY; }
    // Whether y lies past the far edge.
    bool Au_Dela_Bord_Loin(double y) const { return mMontant ? y > mLoinY : y < mLoinY; }

    // A's step; false ends the family.
    bool Pas_A(double s)
    {
        if (mBordA == BordA::Loin) {
            const double x = mA.x() + s / mSin;
            if (x < mXmax)
                mA.setX(x);
            else if (mOval)
                mBordA = BordA::Arrete;
            else
                return false;
        } else if (mBordA == BordA::Gauche) {
            const double y = mA.y() + mSens * s / mCos;
            if (Avant_Bord_Loin(y)) {
                mA.setY(y);
            } else if (mD == 0) {
                return false;
            } else {
                // Round the corner onto the far edge.
                const double r = std::abs(mLoinY - mA.y());
                const double x = mXmin + (s - r * mCos) / mSin;
                if (!mOval && x > mXmax)
                    return false;
                mA = QPointF(x, mLoinY);
                mBordA = BordA::Loin;
            }
        }
        return true;
    }

    // B's step in the first or second stage of a pass; false ends the family.
    bool Pas_B(double s, int stage)
    {
        if (mBordB == BordB::Droit) {
            const double y = mB.y() + mSens * s / mCos;
            if (Avant_Bord_Loin(y))
                mB.setY(y);
            else if (!mOval && stage == 1)
                return false;
            else
                mBordB = BordB::Arrete;
        } else if (mBordB == BordB::Pres) {
            const double x = mB.x() + s / mSin;
            if (x < mXmax) {
                mB.setX(x);
            } else if (mD == 90) {
                return false;
            } else {
                // Round the corner onto the right edge.
                const double y = mPresY + mSens * (s - (mXmax - mB.x()) * mSin) / mCos;
                if (!mOval && Au_Dela_Bord_Loin(y))
                    return false;
                mB = QPointF(mXmax, y);
                mBordB = BordB::Droit;
            }
        }
        return true;
    }

    double mXmin;
    double mXmax;
    bool mOval;
    bool mValide = false;
    int mD = 0;
    bool mMontant = false;
    double mPresY = 0;
    double mLoinY = 0;
    double mSens = 1;
    double mSin = 0;
    double mCos = 1;
    QPointF mA;
    QPointF mB;
    BordA mBordA = BordA::Gauche;
    BordB mBordB = BordB::Pres;
};

// More lines than a family of first spacing a (and second spacing b) can lay over the box: no
// line lies farther from the start corner than the box's width plus its height.
double Borne_Lignes(double xmin, double ymin, double xmax, double ymax, double a, double b)
{
    if (!(a > 0))
        return 0;
    return ((xmax - xmin) + (ymax - ymin)) / a * (b > 0 ? 2.0 : 1.0) + 2.0;
}

// Lays both families, segment by segment, through ligne(A, B). A spacing far below the box would
// freeze the command for lines nobody can see: it is refused before any line is laid.
template <class Ligne>
void Deux_Familles(WDessin& w, double xmin, double ymin, double xmax, double ymax, double angle1,
    double space1, double space2, double angle2, double space3, double space4, bool oval, Ligne&& ligne)
{
    if (!(space1 > 0) && !(space3 > 0))
        return;
    const double borne1 = Borne_Lignes(xmin, ymin, xmax, ymax, space1, space2);
    const double borne2 = Borne_Lignes(xmin, ymin, xmax, ymax, space3, space4);
    if (!(borne1 + borne2 <= Module1::Nb_Max_Lignes_Motif))
        throw vk::RuntimeException(
            QStringLiteral("A hatch spacing of %1 or %2 gives too many lines for the shape")
                .arg(space1)
                .arg(space3));
    w.Nb_groupe += 1;
    if (space1 > 0)
        Famille(xmin, ymin, xmax, ymax, angle1, oval).Parcourt(space1, space2, borne1, ligne);
    if (space3 > 0)
        Famille(xmin, ymin, xmax, ymax, angle2, oval).Parcourt(space3, space4, borne2, ligne);
}

void Ajoute_Segment(double x1, double y1, double x2, double y2)
{
    Module1::Tab_Texture_X.Append(x1);
    Module1::Tab_Texture_X.Append(x2);
    Module1::Tab_Texture_Y.Append(y1);
    Module1::Tab_Texture_Y.Append(y2);
}

} // namespace

void WDessin::Hachure_Rect(double xmin, double ymin, double xmax, double ymax, double angle1, double space1,
    double space2, double angle2, double space3, double space4)
{
    try {
        Deux_Familles(*this, xmin, ymin, xmax, ymax, angle1, space1, space2, angle2, space3, space4, false,
            [](QPointF a, QPointF b) { Ajoute_Segment(a.x(), a.y(), b.x(), b.y()); });
    }
    VK_CATCH("WDessin:Hachure_Rect")
}

void WDessin::Hachure_Oval(double xmin, double ymin, double xmax, double ymax, double angle1, double space1,
    double space2, double angle2, double space3, double space4, const std::shared_ptr<Objet_Dessin>& oval)
{
    try {
        const vk::Ref<Objet_4Poignees> shape = vk::cast<Objet_4Poignees>(oval);
        Deux_Familles(*this, xmin, ymin, xmax, ymax, angle1, space1, space2, angle2, space3, space4, true,
            [&](QPointF a, QPointF b) {
                Geometrie::X_Inter1 = a.x();
                Geometrie::Y_Inter1 = a.y();
                Geometrie::X_Inter2 = b.x();
                Geometrie::Y_Inter2 = b.y();
                // A line that misses the ellipse adds nothing.
                if (Geometrie::Intersection_Ligne_Oval(shape))
                    Ajoute_Segment(
                        Geometrie::X_Inter1, Geometrie::Y_Inter1, Geometrie::X_Inter2, Geometrie::Y_Inter2);
            });
    }
    VK_CATCH("WDessin:Hachure_Oval")
}

namespace {

// The shape at index alone in the selection while the pieces outside it are cut away.
void Garde_Dedans(WDessin& w, int64_t index)
{
    w.NbSelected = 1;
    w.Liste_Selected.ResizeTo(1);
    w.Liste_Selected(1) = index;
    w.Liste_Objet(index)->isSelected = true;
    w.CutTexturewithRO(false, true);
    w.Liste_Objet(index)->isSelected = false;
    w.NbSelected = 0;
    w.Liste_Selected.ResizeTo(0);
}

} // namespace

void WDessin::Hachure_Arc(double xmin, double ymin, double xmax, double ymax, double angle1, double space1,
    double space2, double angle2, double space3, double space4, int64_t index)
{
    try {
        Hachure_Rect(xmin, ymin, xmax, ymax, angle1, space1, space2, angle2, space3, space4);
        Garde_Dedans(*this, index);
    }
    VK_CATCH("WDessin:Hachure_Arc")
}

void WDessin::Hachure_Polygon(double xmin, double ymin, double xmax, double ymax, double angle1,
    double space1, double space2, double angle2, double space3, double space4, int64_t index, double marginX,
    double marginY)
{
    try {
        // Widened, so that no edge of the outline lies on the box.
        Hachure_Rect(xmin - 5 - marginX, ymin - 5 - marginY, xmax + 5 + marginX, ymax + 5 + marginY, angle1,
            space1, space2, angle2, space3, space4);
        Garde_Dedans(*this, index);
    }
    VK_CATCH("WDessin:Hachure_Polygon")
}

void WDessin::Hachure_Spline(double xmin, double ymin, double xmax, double ymax, double angle1, double space1,
    double space2, double angle2, double space3, double space4, int64_t index)
{
    try {
        Hachure_Rect(xmin - 5, ymin - 5, xmax + 5, ymax + 5, angle1, space1, space2, angle2, space3, space4);
        Garde_Dedans(*this, index);
    }
    VK_CATCH("WDessin:Hachure_Spline")
}
