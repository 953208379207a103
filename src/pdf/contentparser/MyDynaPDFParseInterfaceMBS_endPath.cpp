// The finish of each object a painted path makes, the drawing's last object when it is called:
// a closed path's polygon is closed; a polygon of exactly four cubic curves whose points lie on a
// circle becomes an oval (closed) or an arc (open), any other polygon is thinned (short, nearly
// straight runs merged); the object takes the current dash; a filled polygon turning against the
// clock inside an earlier object of its path is a hole (white); and the objects of one path are
// one group.

#include "pdf/contentparser/MyDynaPDFParseInterfaceMBS.h"

#include "drawing/WDessin.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/styles/TPointille.h"

#include <cmath>
#include <vector>

namespace {

constexpr double Degres = Geometrie::Degres_Par_Radian;
constexpr double Deux_Pi = Geometrie::Tour;

// Merges short, nearly collinear segments; the first point and the last three stay. A run is
// merged into its first segment until that reaches 1.5 units or turns by 0.175 radians or more.
// Each point is looked at once, so a long polyline of tiny steps thins in one pass: the points
// kept so far are "kept", the ones not yet looked at start at `next`.
void Amincit(Objet_Polygon& p)
{
    vk::Array<double>& X = p.LPointsX;
    vk::Array<double>& Y = p.LPointsY;
    const int64_t size = X.LastIndex() + 1;
    if (size < 4)
        return;
    std::vector<double> keptX { X(0) };
    std::vector<double> keptY { Y(0) };
    int64_t next = 1;
    const auto lastIndex = [&] { return static_cast<int64_t>(keptX.size()) + size - next - 1; };
    const auto length
        = [&](double x1, double y1, int64_t i) { return Geometrie::Distance(x1, y1, X(i), Y(i)); };
    const auto direction
        = [&](double x1, double y1, int64_t i) { return Geometrie::Angle2Pt(x1, y1, X(i), Y(i)); };

    double run = length(keptX.back(), keptY.back(), next);
    double previous = direction(keptX.back(), keptY.back(), next);
    int64_t limit = lastIndex() - 1;
    for (int64_t j = 2; j <= limit; ++j) {
        double current = direction(X(next), Y(next), next + 1);
        while (run < 1.5 && std::fabs(previous - current) < 0.175 && j < limit) {
            next += 1; // point j - 1 goes
            limit = lastIndex() - 1;
            run = length(keptX.back(), keptY.back(), next);
            previous = direction(keptX.back(), keptY.back(), next);
            current = direction(X(next), Y(next), next + 1);
        }
        run = length(X(next), Y(next), next + 1);
        previous = current;
        keptX.push_back(X(next));
        keptY.push_back(Y(next));
        next += 1;
    }
    for (; next < size; ++next) {
        keptX.push_back(X(next));
        keptY.push_back(Y(next));
    }
    for (size_t k = 0; k < keptX.size(); ++k) {
        X(static_cast<int64_t>(k)) = keptX[k];
        Y(static_cast<int64_t>(k)) = keptY[k];
    }
    X.ResizeTo(static_cast<int64_t>(keptX.size()) - 1);
    Y.ResizeTo(static_cast<int64_t>(keptY.size()) - 1);
}

// The circle or arc the polygon of four curves draws, or nil when its points are no circle.
std::shared_ptr<Objet_Dessin> Cercle_Ou_Arc(const std::shared_ptr<Objet_Dessin>& polygon)
{
    Objet_Dessin& p = *polygon;
    p.Min_Max();
    const double cx = (p.Min_x + p.Max_x) / 2;
    const double cy = (p.Min_y + p.Max_y) / 2;
    const vk::Array<double>& X = p.LPointsX;
    const vk::Array<double>& Y = p.LPointsY;
    const int64_t n = X.LastIndex();
    const double r = Geometrie::Distance(cx, cy, X(0), Y(0));
    for (int64_t j = 1; j <= n; ++j) {
        if (std::fabs(Geometrie::Distance(cx, cy, X(j), Y(j)) - r) > 0.1)
            return nullptr;
    }
    if (X(0) == X(n) && Y(0) == Y(n)) {
        auto oval = std::make_shared<Objet_Oval>();
        oval->Constructor(polygon);
        oval->LPointsX(0) = cx - r;
        oval->LPointsY(0) = cy - r;
        oval->LPointsX(1) = cx + r;
        oval->LPointsY(1) = cy + r;
        oval->Min_Max();
        return oval;
    }
    const double a0 = Geometrie::Angle2Pt(cx, cy, X(0), Y(0));
    const double a1 = Geometrie::Angle2Pt(cx, cy, X(n), Y(n));
    const int64_t m = static_cast<int64_t>(std::round(static_cast<double>(n) / 2));
    const double am = Geometrie::Angle2Pt(cx, cy, X(m), Y(m));
    double sweep = a1 - a0;
    if (!Geometrie::Angle_In_Arc(am, a0, a1, 0.1))
        sweep = a1 >= a0 ? a1 - a0 - Deux_Pi : a1 - a0 + Deux_Pi;
    auto arc = std::make_shared<Objet_Arc>();
    arc->Constructor(polygon);
    arc->LPointsX.ResizeTo(2);
    arc->LPointsY.ResizeTo(2);
    arc->LPointsX(0) = cx;
    arc->LPointsY(0) = cy;
    arc->LPointsX(1) = r;
    arc->LPointsY(2) = r;
    arc->LPointsY(1) = a0 * Degres;
    arc->LPointsX(2) = sweep * Degres;
    arc->Min_Max();
    return arc;
}

bool Entoure(const Objet_Dessin& outer, const Objet_Dessin& inner)
{
    return outer.Min_x < inner.Min_x && outer.Min_y < inner.Min_y && outer.Max_x > inner.Max_x
        && outer.Max_y > inner.Max_y;
}

} // namespace

void MyDynaPDFParseInterfaceMBS::endPath(bool fl_Closed, int64_t nbBezier3, int64_t nbPrevObjects)
{
    const int64_t c = wDes->Dim_Liste;
    if (wDes->Liste_Objet(c)->Return_type() == 7) {
        auto* polygon = static_cast<Objet_Polygon*>(wDes->Liste_Objet(c).get());
        vk::Array<double>& X = polygon->LPointsX;
        vk::Array<double>& Y = polygon->LPointsY;
        const int64_t n = X.LastIndex();
        if (fl_Closed && n >= 0 && (X(0) != X(n) || Y(0) != Y(n))) {
            X.Append(X(0));
            Y.Append(Y(0));
        }
        if (nbBezier3 == 4) {
            if (std::shared_ptr<Objet_Dessin> shape = Cercle_Ou_Arc(wDes->Liste_Objet(c)))
                wDes->Liste_Objet(c) = shape;
        } else {
            Amincit(*polygon);
            polygon->Min_Max();
        }
    }

    Objet_Dessin& object = *wDes->Liste_Objet(c);
    if (currDash.LastIndex() >= 1) {
        const double s = currMatrix.ScaleFactor();
        vk::Array<double> lengths;
        for (double v : currDash)
            lengths.Append(v * s);
        object.isPointille = true;
        object.SPointille = std::make_shared<TPointille>();
        object.SPointille->AffecteWCoef(1.0, lengths);
    }

    if (nbPrevObjects < 1)
        return;
    const int64_t last = wDes->Dim_Liste;
    Objet_Dessin& newest = *wDes->Liste_Objet(last);
    if (newest.Return_type() == 7 && newest.isRempli && !static_cast<Objet_Polygon&>(newest).ClockWise()) {
        for (int64_t i = last - 1; i >= last - nbPrevObjects && i >= 1; --i) {
            if (Entoure(*wDes->Liste_Objet(i), newest)) {
                newest.CFond = 0;
                newest.CLine = 0;
                newest.Ecrit_Rare(&Objet_Dessin::Champs_Rares::hexColorBack, QString());
                newest.Ecrit_Rare(&Objet_Dessin::Champs_Rares::hexColorLine, QString());
                newest.Range_Rares();
                break;
            }
        }
    }
    if (nbPrevObjects == 1) {
        wDes->Nb_groupe += 1;
        Objet_Dessin& before = *wDes->Liste_Objet(last - 1);
        before.isGrouped = true;
        before.Num_Group.Append(wDes->Nb_groupe);
    }
    newest.isGrouped = true;
    newest.Num_Group.Append(wDes->Nb_groupe);
}
