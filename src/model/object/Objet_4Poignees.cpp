// The rotated box model: its corners, bounds, copy, rotation, mirrors and colour setters.

#include "model/object/Objet_4Poignees.h"

#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_State.h"
#include "platform/base/ErrorGuard.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace {

// After exchanging a pair of defining points, the handle that named one of them names the other.
int64_t Echange_Indice(int64_t indice)
{
    if (indice == 0)
        return 1;
    if (indice == 1)
        return 0;
    return indice;
}

} // namespace

void Calcul_Sommets_Boite(double x0, double y0, double x1, double y1, double angleDegres,
    vk::Array<double>& X, vk::Array<double>& Y)
{
    // The five corners (the last repeats the first) are worked out first, then each array is
    // written in one go.
    double xs[5];
    double ys[5];
    if (angleDegres == 0.0) {
        // Unturned, the half-diagonals land on the defining coordinates: taken as they are, the
        // corners and the bounds carry no rounding.
        const double gauche = std::min(x0, x1);
        const double droite = std::max(x0, x1);
        const double haut = std::min(y0, y1);
        const double bas = std::max(y0, y1);
        xs[0] = gauche, ys[0] = haut;
        xs[1] = droite, ys[1] = haut;
        xs[2] = droite, ys[2] = bas;
        xs[3] = gauche, ys[3] = bas;
    } else {
        // Each corner is the centre plus its half-diagonal in the box's frame, (±w, ±h), turned
        // by the angle: one sine and one cosine for the four, where the half-diagonal's
        // direction and length cost four of each, an arc tangent and a square root.
        const double demiW = std::abs(x0 - x1) / 2.0;
        const double demiH = std::abs(y0 - y1) / 2.0;
        const double xc = (x0 + x1) / 2.0;
        const double yc = (y0 + y1) / 2.0;
        const double a = angleDegres / Geometrie::Degres_Par_Radian;
        const double c = std::cos(a);
        const double s = std::sin(a);
        const double wc = demiW * c, ws = demiW * s, hc = demiH * c, hs = demiH * s;
        xs[0] = xc + (hs - wc), ys[0] = yc + (-ws - hc);
        xs[1] = xc + (wc + hs), ys[1] = yc + (ws - hc);
        xs[2] = xc + (wc - hs), ys[2] = yc + (ws + hc);
        xs[3] = xc + (-wc - hs), ys[3] = yc + (hc - ws);
    }
    xs[4] = xs[0];
    ys[4] = ys[0];
    X.ResizeTo(-1);
    Y.ResizeTo(-1);
    X.AppendMade(5, [&](int64_t k) { return xs[k]; });
    Y.AppendMade(5, [&](int64_t k) { return ys[k]; });
}

double Replie_Angle_Boite(double degres)
{
    // Whole turns come off until the angle lies within [-360, 360]; an angle that is already
    // there, 360 and -360 included, stays. fmod is exact, so the result is what subtracting
    // turn after turn would give without its rounding and without its time.
    if (!std::isfinite(degres) || (degres <= 360.0 && degres >= -360.0))
        return degres;
    const double reste = std::fmod(degres, 360.0);
    if (degres > 0.0)
        return reste == 0.0 ? 360.0 : reste;
    return reste == 0.0 ? -360.0 : reste;
}

void Objet_4Poignees::Calcul_Sommets()
{
    if (angle == 0.0) {
        // Unturned, the corners are the defining coordinates, which become the bounds: nothing
        // to keep (an array kept empty already is left as it is).
        if (mTourneX.hasStorage() || mTourneX.isNil())
            mTourneX = vk::Array<double>();
        mSommets = Sommets_Calcules::Droits;
        return;
    }
    // The first time, the two corner arrays get one block with room for the five corners.
    vk::Array<double> tourneY = mTourneX.Partner();
    if (!mTourneX.hasStorage())
        vk::Array<double>::MakeTogether(mTourneX, tourneY, -1, 5);
    mSommets = Sommets_Calcules::Aucun;
    Calcul_Sommets_Boite(LPointsX(0), LPointsY(0), LPointsX(1), LPointsY(1), angle, mTourneX, tourneY);
    mSommets = Sommets_Calcules::Tournes;
}

void Objet_4Poignees::OrderPoints()
{
    // An unturned box's handle names defining points: when the pair is exchanged, the handle
    // follows its point, so that a drag crossing the opposite side keeps the same corner.
    if (LPointsX(0) > LPointsX(1)) {
        std::swap(LPointsX(0), LPointsX(1));
        if (angle == 0.0)
            SetHandleX(Echange_Indice(HandleX()));
    }
    if (LPointsY(0) > LPointsY(1)) {
        std::swap(LPointsY(0), LPointsY(1));
        if (angle == 0.0)
            SetHandleY(Echange_Indice(HandleY()));
    }
}

void Objet_4Poignees::Min_Max()
{
    const Suivi_Boite suivi(*this);
    OrderPoints();
    Calcul_Sommets();

    if (mSommets == Sommets_Calcules::Droits) {
        // The unturned corners' extremes, as Calcul_Sommets_Boite orders them: the smaller and
        // the larger defining coordinate (either one, the same bits, when they are equal). Both
        // points are there: OrderPoints read them.
        const double* const xs = LPointsX.data();
        const double* const ys = LPointsY.data();
        Min_x = std::min(xs[0], xs[1]);
        Max_x = std::max(xs[0], xs[1]);
        Min_y = std::min(ys[0], ys[1]);
        Max_y = std::max(ys[0], ys[1]);
    } else {
        const vk::Array<double> tourneY = mTourneX.Partner();
        Min_x = Max_x = mTourneX(0);
        Min_y = Max_y = tourneY(0);
        // The last entry repeats the first corner.
        for (int64_t i = 1; i <= mTourneX.LastIndex() - 1; ++i) {
            Min_x = std::min(Min_x, mTourneX(i));
            Max_x = std::max(Max_x, mTourneX(i));
            Min_y = std::min(Min_y, tourneY(i));
            Max_y = std::max(Max_y, tourneY(i));
        }
    }

    if (angle != 0.0)
        angle = Replie_Angle_Boite(angle);
}

QPointF Objet_4Poignees::Sommet_Droit(int64_t i) const
{
    if (mSommets == Sommets_Calcules::Aucun || i < 0 || i > 4)
        vk::detail::throwArrayIndex(i, mSommets == Sommets_Calcules::Aucun ? 0 : 5);
    // Corners 0 to 3: top-left, top-right, bottom-right, bottom-left; 4 repeats 0.
    return QPointF(i == 1 || i == 2 ? Max_x : Min_x, i == 2 || i == 3 ? Max_y : Min_y);
}

vk::Array<double> Objet_4Poignees::Coordonnees_Sommets(bool y) const
{
    if (mSommets == Sommets_Calcules::Tournes)
        return y ? mTourneX.Partner() : mTourneX;
    vk::Array<double> coordonnees;
    if (mSommets == Sommets_Calcules::Droits) {
        for (int64_t i = 0; i <= 4; ++i)
            coordonnees.Append(y ? Sommet_Droit(i).y() : Sommet_Droit(i).x());
    }
    return coordonnees;
}

void Objet_4Poignees::Constructor(const vk::Ref<Objet_Dessin>& source)
{
    try {
        Objet_Dessin::Constructor(source);
        // The corner cache is not copied: the copy by kind runs Min_Max right after this.
        if (const auto* box = Source_Du_Genre<Objet_4Poignees>(source))
            angle = box->angle;
    }
    VK_CATCH("Objet_4Poignees:Constructor")
}

void Objet_4Poignees::MirrorH(double x)
{
    if (Refuse_Si_Verrouille())
        return;
    Objet_Dessin::MirrorH(x);
    // A mirrored unturned box gets 360, not 0: from then on it counts as turned.
    angle = 360.0 - angle;
    Min_Max();
}

void Objet_4Poignees::MirrorV(double y)
{
    if (Refuse_Si_Verrouille())
        return;
    Objet_Dessin::MirrorV(y);
    angle = 360.0 - angle;
    Min_Max();
}

void Objet_4Poignees::Rotate(double cx, double cy, double a)
{
    try {
        if (Refuse_Si_Verrouille())
            return;
        // The box keeps its width and height; its centre turns about (cx, cy).
        const double w = std::abs(LPointsX(0) - LPointsX(1));
        const double h = std::abs(LPointsY(0) - LPointsY(1));
        Geometrie::Rotate_Point(
            cx, cy, (LPointsX(0) + LPointsX(1)) / 2.0, (LPointsY(0) + LPointsY(1)) / 2.0, a);
        const double px = Geometrie::X_Inter1;
        const double py = Geometrie::Y_Inter1;
        LPointsX(0) = px - w / 2.0;
        LPointsY(0) = py - h / 2.0;
        LPointsX(1) = w / 2.0 + px;
        LPointsY(1) = h / 2.0 + py;
        angle = a * Geometrie::Degres_Par_Radian + angle;
        Min_Max();
    }
    VK_CATCH("Objet_4Poignees:Rotate")
}

void Objet_4Poignees::ACFond(int64_t colour)
{
    CFond = colour;
}

void Objet_4Poignees::ACLine(int64_t colour)
{
    CLine = colour;
}

vk::Array<QPointF> Objet_4Poignees::Contour() const
{
    QPointF corners[5];
    Contour(corners);
    vk::Array<QPointF> points;
    for (const QPointF& corner : corners)
        points.Append(corner);
    return points;
}

void Objet_4Poignees::Contour(QPointF (&points)[5]) const
{
    if (Est_Tourne()) {
        for (int64_t i = 0; i <= 4; ++i)
            points[i] = Sommet(i);
        return;
    }
    const double x0 = LPointsX(0);
    const double y0 = LPointsY(0);
    const double x1 = LPointsX(1);
    const double y1 = LPointsY(1);
    points[0] = { x0, y0 };
    points[1] = { x1, y0 };
    points[2] = { x1, y1 };
    points[3] = { x0, y1 };
    points[4] = { x0, y0 };
}
