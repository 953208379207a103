#include "geometry/intersections/Geometrie_Decoupe.h"

#include "common/Module1_Globals.h"
#include "geometry/intersections/Geometrie_ArcCrossings.h"
#include "geometry/intersections/Geometrie_BoxCrossings.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/intersections/Geometrie_LineCrossings.h"
#include "geometry/containment/Geometrie_PointTests.h"
#include "geometry/core/Geometrie_State.h"
#include "model/arcs/Objet_Arc.h"
#include "model/segments/Objet_Line.h"
#include "model/boxes/Objet_Oval.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/pointlists/Objet_Spline.h"

#include <QPointF>

#include <algorithm>
#include <array>
#include <cmath>

namespace Geometrie {

double X_Coupe1 = Coupe1_Non_Definie;
double Y_Coupe1 = Coupe1_Non_Definie;
double X_Coupe2 = Coupe2_Non_Definie;
double Y_Coupe2 = Coupe2_Non_Definie;

namespace {

// A point lies on a segment when Point_In_Line accepts it within this distance.
constexpr double Tolerance_Coupe = 0.0001;
// Offered points whose directions from the click differ by less than this lie on one side.
constexpr double Ecart_Meme_Cote = 0.1;
// Sides and corners of a rounded rectangle shorter than this are left out.
constexpr double Longueur_Minimale = 0.001;

struct Segment {
    double x1, y1, x2, y2;

    bool Contient(double x, double y) const { return Point_In_Line(x, y, x1, y1, x2, y2, Tolerance_Coupe); }
};

Segment Segment_Objet(const Objet_Dessin& objet)
{
    return { objet.LPointsX(0), objet.LPointsY(0), objet.LPointsX(1), objet.LPointsY(1) };
}

// Whether a cut point is set: an unset one lies far below any drawing coordinate.
bool Coupe1_Definie()
{
    return !(X_Coupe1 < -499999999.0);
}

bool Coupe2_Definie()
{
    return !(X_Coupe2 < -999999999.0);
}

// The difference of two directions in [0, 2π], measured the short way round the circle.
double Ecart_Directions(double a, double b)
{
    const double d = std::abs(a - b);
    return std::min(d, Tour - d);
}

// Puts (x, y) in module point 1 and offers it.
void Offre_Point(double x, double y)
{
    X_Inter1 = x;
    Y_Inter1 = y;
    Sauve_Points_Coupe(1);
}

// The current line of the crossing routines: the segment's ends in the two module points.
void Pose_Ligne_Courante(const Segment& ligne)
{
    X_Inter1 = ligne.x1;
    Y_Inter1 = ligne.y1;
    X_Inter2 = ligne.x2;
    Y_Inter2 = ligne.y2;
}

// The crossing of two segments, left in module point 1 by the line crossing, when it lies on
// both (the cut line tested first). The crossing routine takes `premier` as its first line.
bool Croisement_Segments(
    const Segment& premier, const Segment& second, const Segment& coupe, const Segment& autre)
{
    return Intersection_Ligne_Ligne(
               premier.x1, premier.y1, premier.x2, premier.y2, second.x1, second.y1, second.x2, second.y2)
        && coupe.Contient(X_Inter1, Y_Inter1) && autre.Contient(X_Inter1, Y_Inter1);
}

// The edges from point i to point i + 1 of a point list, each met by the cut line as a segment.
void Decoupe_Liste_Points(const Objet_Line& cut, const vk::Array<double>& X, const vk::Array<double>& Y)
{
    const Segment coupe = Segment_Objet(cut);
    for (int64_t i = 0; i < X.LastIndex(); ++i) {
        const Segment cote { X(i), Y(i), X(i + 1), Y(i + 1) };
        if (Croisement_Segments(coupe, cote, coupe, cote))
            Sauve_Points_Coupe(1);
    }
}

// The crossings of the cut line with a box shape's outline, left in the module points by
// `croisement`, offered when they lie on the cut line.
void Decoupe_Boite(const Objet_Line& cut, bool (*croisement)(const vk::Ref<Objet_4Poignees>&),
    const vk::Ref<Objet_4Poignees>& forme)
{
    const Segment coupe = Segment_Objet(cut);
    Pose_Ligne_Courante(coupe);
    if (!croisement(forme))
        return;
    const bool premierSurCoupe = coupe.Contient(X_Inter1, Y_Inter1);
    const bool secondSurCoupe = coupe.Contient(X_Inter2, Y_Inter2);
    if (premierSurCoupe && secondSurCoupe) {
        Sauve_Points_Coupe(2);
    } else if (secondSurCoupe) {
        X_Inter1 = X_Inter2;
        Y_Inter1 = Y_Inter2;
        Sauve_Points_Coupe(1);
    } else if (premierSurCoupe) {
        Sauve_Points_Coupe(1);
    }
}

// The axes of a rounded rectangle: an unturned one keeps the drawing's own coordinates (exactly,
// and its box as stored); a turned one is seen from the centre of its box along its turned
// axes, its box then lying around the origin.
class Axes_Forme {
public:
    explicit Axes_Forme(const Objet_4Poignees& forme)
        : mAngle(forme.angle)
        , mTourne(forme.angle != 0.0)
        , mCx((forme.LPointsX(0) + forme.LPointsX(1)) / 2.0)
        , mCy((forme.LPointsY(0) + forme.LPointsY(1)) / 2.0)
    {
        const double demiLargeur = std::abs(forme.LPointsX(1) - forme.LPointsX(0)) / 2.0;
        const double demiHauteur = std::abs(forme.LPointsY(1) - forme.LPointsY(0)) / 2.0;
        if (mTourne) {
            mX0 = -demiLargeur;
            mX1 = demiLargeur;
            mY0 = -demiHauteur;
            mY1 = demiHauteur;
        } else {
            mX0 = std::min(forme.LPointsX(0), forme.LPointsX(1));
            mX1 = std::max(forme.LPointsX(0), forme.LPointsX(1));
            mY0 = std::min(forme.LPointsY(0), forme.LPointsY(1));
            mY1 = std::max(forme.LPointsY(0), forme.LPointsY(1));
        }
    }

    // The box in these axes: x0 < x1, y0 < y1.
    double X0() const { return mX0; }
    double X1() const { return mX1; }
    double Y0() const { return mY0; }
    double Y1() const { return mY1; }

    QPointF Vers_Forme(double x, double y) const
    {
        if (!mTourne)
            return { x, y };
        x -= mCx;
        y -= mCy;
        Rotation_Inverse(x, y, mAngle);
        return { x, y };
    }

    QPointF Vers_Dessin(double x, double y) const
    {
        if (!mTourne)
            return { x, y };
        Rotation_Point(x, y, mAngle);
        return { x + mCx, y + mCy };
    }

    Segment Vers_Forme(const Segment& s) const
    {
        const QPointF a = Vers_Forme(s.x1, s.y1);
        const QPointF b = Vers_Forme(s.x2, s.y2);
        return { a.x(), a.y(), b.x(), b.y() };
    }

private:
    double mAngle;
    bool mTourne;
    double mCx, mCy;
    double mX0 = 0.0, mX1 = 0.0, mY0 = 0.0, mY1 = 0.0;
};

} // namespace

void Efface_Points_Coupe()
{
    X_Coupe1 = Coupe1_Non_Definie;
    Y_Coupe1 = Coupe1_Non_Definie;
    X_Coupe2 = Coupe2_Non_Definie;
    Y_Coupe2 = Coupe2_Non_Definie;
}

int64_t Nombre_Points_Coupe()
{
    if (X_Coupe2 > Coupe2_Non_Definie)
        return 2;
    return X_Coupe1 > Coupe1_Non_Definie ? 1 : 0;
}

void Sauve_Points_Coupe(int64_t count)
{
    const double cx = Module1::X_Precedent;
    const double cy = Module1::Y_Precedent;
    for (int64_t i = 1; i <= count; ++i) {
        if (i == 2) {
            X_Inter1 = X_Inter2;
            Y_Inter1 = Y_Inter2;
        }
        const double px = X_Inter1;
        const double py = Y_Inter1;
        if (!Coupe1_Definie()) {
            X_Coupe1 = px;
            Y_Coupe1 = py;
            continue;
        }
        const double direction = Angle2Pt(cx, cy, px, py);
        const double distance = Distance(px, py, cx, cy);
        const double ecart1 = Ecart_Directions(Angle2Pt(cx, cy, X_Coupe1, Y_Coupe1), direction);
        const bool plusPresQue1 = distance < Distance(cx, cy, X_Coupe1, Y_Coupe1);
        if (!Coupe2_Definie()) {
            if (ecart1 > Ecart_Meme_Cote) {
                X_Coupe2 = px;
                Y_Coupe2 = py;
            } else if (plusPresQue1) {
                X_Coupe1 = px;
                Y_Coupe1 = py;
            }
            continue;
        }
        if (ecart1 < Ecart_Meme_Cote && plusPresQue1) {
            X_Coupe1 = px;
            Y_Coupe1 = py;
        } else if (Ecart_Directions(Angle2Pt(cx, cy, X_Coupe2, Y_Coupe2), direction) < Ecart_Meme_Cote
            && distance < Distance(cx, cy, X_Coupe2, Y_Coupe2)) {
            X_Coupe2 = px;
            Y_Coupe2 = py;
        }
    }
}

void DoDecoupe_Line(const vk::Ref<Objet_Line>& cut, const vk::Ref<Objet_Line>& other)
{
    const Segment coupe = Segment_Objet(*cut);
    const Segment autre = Segment_Objet(*other);
    // The other line goes first into the crossing: its own test of verticality is the finer one.
    if (Croisement_Segments(autre, coupe, coupe, autre))
        Sauve_Points_Coupe(1);
}

void DoDecoupe_Rect(const vk::Ref<Objet_Line>& cut, const vk::Ref<Objet_Rect>& rect)
{
    Decoupe_Boite(*cut, &Intersection_Ligne_Rect, rect);
}

void DoDecoupe_Oval(const vk::Ref<Objet_Line>& cut, const vk::Ref<Objet_Oval>& oval)
{
    Decoupe_Boite(*cut, &Intersection_Ligne_Oval, oval);
}

void DoDecoupe_Arc(const vk::Ref<Objet_Line>& cut, const vk::Ref<Objet_Arc>& arc)
{
    const Segment coupe = Segment_Objet(*cut);
    Pose_Ligne_Courante(coupe);
    // A filled arc is a pie slice: its radii are part of its outline.
    const int64_t dernier = Intersection_Ligne_Arc(arc, arc->isRempli);
    for (int64_t i = 0; i <= dernier; ++i) {
        if (coupe.Contient(Tab_X_Inter(i), Tab_Y_Inter(i)))
            Offre_Point(Tab_X_Inter(i), Tab_Y_Inter(i));
    }
}

void DoDecoupe_RRect(const vk::Ref<Objet_Line>& cut, const vk::Ref<Objet_RRect>& rrect)
{
    const Axes_Forme axes(*rrect);
    const Segment coupe = axes.Vers_Forme(Segment_Objet(*cut));
    const double x0 = axes.X0(), x1 = axes.X1(), y0 = axes.Y0(), y1 = axes.Y1();
    // The corners as the outline draws them: no diameter beyond its side.
    const double d1 = rrect->Diam1_Limite();
    const double d2 = rrect->Diam2_Limite();
    const double rx = d1 * 0.5;
    const double ry = d2 * 0.5;

    // Each crossing found in the shape's axes is offered where it lies in the drawing.
    const auto offre = [&](double x, double y) {
        const QPointF p = axes.Vers_Dessin(x, y);
        Offre_Point(p.x(), p.y());
    };

    const auto decoupe_cote = [&](const Segment& cote) {
        if (Croisement_Segments(cote, coupe, coupe, cote))
            offre(X_Inter1, Y_Inter1);
    };
    if (x1 - x0 - d1 > Longueur_Minimale) {
        decoupe_cote({ x0 + rx, y0, x1 - rx, y0 });
        decoupe_cote({ x0 + rx, y1, x1 - rx, y1 });
    }
    if (y1 - y0 - d2 > Longueur_Minimale) {
        decoupe_cote({ x0, y0 + ry, x0, y1 - ry });
        decoupe_cote({ x1, y0 + ry, x1, y1 - ry });
    }

    if (!(d1 > Longueur_Minimale && d2 > Longueur_Minimale))
        return;
    // One quarter ellipse of sweep 90 per corner, in the order top-left, top-right, bottom-left,
    // bottom-right of the shape's axes.
    struct Coin {
        double cx, cy, depart;
    };
    const std::array<Coin, 4> coins { {
        { x0 + rx, y0 + ry, 180.0 },
        { x1 - rx, y0 + ry, 270.0 },
        { x0 + rx, y1 - ry, 90.0 },
        { x1 - rx, y1 - ry, 0.0 },
    } };
    auto arc = vk::Ref<Objet_Arc>::make();
    arc->Constructor(nullptr);
    arc->LPointsX = vk::Array<double> { 0.0, rx, 90.0 };
    arc->LPointsY = vk::Array<double> { 0.0, 0.0, ry };
    for (const Coin& coin : coins) {
        arc->LPointsX(0) = coin.cx;
        arc->LPointsY(0) = coin.cy;
        arc->LPointsY(1) = coin.depart;
        // The arc crossing reads the arc's box.
        arc->Min_Max();
        Pose_Ligne_Courante(coupe);
        const int64_t dernier = Intersection_Ligne_Arc(arc, false);
        for (int64_t i = 0; i <= dernier; ++i) {
            if (coupe.Contient(Tab_X_Inter(i), Tab_Y_Inter(i)))
                offre(Tab_X_Inter(i), Tab_Y_Inter(i));
        }
    }
}

void DoDecoupe_Polygon(const vk::Ref<Objet_Line>& cut, const vk::Ref<Objet_Polygon>& polygon)
{
    Decoupe_Liste_Points(*cut, polygon->LPointsX, polygon->LPointsY);
}

void DoDecoupe_Spline(const vk::Ref<Objet_Line>& cut, const vk::Ref<Objet_Spline>& spline)
{
    Decoupe_Liste_Points(*cut, spline->LocalPointsX, spline->LocalPointsY);
}

} // namespace Geometrie
