// Hit and inside tests of outlines given as point lists.

#include "geometry/containment/Geometrie_PolygonHits.h"

#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_Polygones.h"
#include "geometry/core/Geometrie_State.h"
#include "model/pointlists/Objet_Spline.h"
#include "platform/base/ErrorGuard.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace Geometrie {

namespace {

// Two coordinates closer than this are one for the closed-list and vertical-edge tests.
constexpr double Tolerance_Contour = 0.00001;
// The centre test of the hit test runs only for outlines of fewer edges than this.
constexpr int64_t Max_Aretes_Centre = 500;

// ---- The inside test's rays

// The four rays from the point, in voting order: towards growing x, growing y, falling y and
// falling x. A horizontal ray measures across in y and ahead in x; a vertical one the reverse.
enum class Rayon { XCroissant, YCroissant, YDecroissant, XDecroissant };

bool Horizontal(Rayon r)
{
    return r == Rayon::XCroissant || r == Rayon::XDecroissant;
}

// The coordinate across the ray (the one the ray keeps) and the one along it.
double Travers(Rayon r, QPointF p)
{
    return Horizontal(r) ? p.y() : p.x();
}

double Avant(Rayon r, QPointF p)
{
    return Horizontal(r) ? p.x() : p.y();
}

// Whether `a` lies strictly ahead of `from` along the ray.
bool Devant(Rayon r, double from, double a)
{
    return (r == Rayon::XCroissant || r == Rayon::YCroissant) ? a > from : a < from;
}

// A straight line: y = pente * x + origine when incline, else the vertical line x = origine.
struct Droite {
    double pente = 0.0;
    double origine = 0.0;
    bool incline = false;
};

// The line of the closing edge from s to e, which has no entry in the edge table: its exact
// slope (the table takes the slope of a near-flat edge as 0).
Droite Droite_Fermeture(QPointF s, QPointF e)
{
    Droite d;
    if (std::abs(s.x() - e.x()) > Tolerance_Contour) {
        d.incline = true;
        d.pente = (e.y() - s.y()) / (e.x() - s.x());
        d.origine = s.y() - d.pente * s.x();
    } else {
        d.origine = s.x();
    }
    return d;
}

// Where the ray's line through p meets the line of the edge starting at s, along the ray. An
// edge lying on the ray's own line has no single crossing: its start stands for it, so that a
// flat run counts where it starts, under the vertex rule like any crossing. None when the lines
// are parallel and apart.
std::optional<double> Croisement_Rayon(Rayon r, QPointF p, QPointF s, const Droite& edge)
{
    if (Horizontal(r)) {
        if (!edge.incline)
            return edge.origine;
        if (edge.pente == 0.0)
            return edge.origine == p.y() ? std::optional<double>(s.x()) : std::nullopt;
        return (p.y() - edge.origine) / edge.pente;
    }
    if (edge.incline)
        return edge.pente * p.x() + edge.origine;
    return edge.origine == p.x() ? std::optional<double>(s.y()) : std::nullopt;
}

// How often the ray from p crosses the edge s-e of line `edge`, q being the vertex before s
// along the outline: 0 or 1.
int Compte_Arete(Rayon r, QPointF p, QPointF q, QPointF s, QPointF e, const Droite& edge)
{
    const double u = Travers(r, p);
    const double su = Travers(r, s);
    const double eu = Travers(r, e);
    // The edge meets the ray's line on the half-open span from its start, its end excluded.
    if ((u > su && u >= eu) || (u < su && u <= eu))
        return 0;
    const double a = Avant(r, p);
    if (!Devant(r, a, Avant(r, s)) && !Devant(r, a, Avant(r, e)))
        return 0;
    const std::optional<double> crossing = Croisement_Rayon(r, p, s, edge);
    if (!crossing || !Devant(r, a, *crossing))
        return 0;
    // Through the edge's start: counted only where the outline passes from one side of the
    // ray's line to the other, not where it only touches it.
    if (u == su) {
        const double qu = Travers(r, q);
        if ((u <= qu && u < eu) || (u >= qu && u > eu))
            return 0;
    }
    return 1;
}

// Hands each edge of the closed outline X, Y to f(q, s, e, line), q being the vertex before s:
// the edges of the table (table(i), i from 1, as TabEquaDroite holds them) in order, then the
// closing edge, when the last point differs from the first, from its own two ends.
template <class Table, class F>
void Pour_Aretes(const vk::Array<double>& X, const vk::Array<double>& Y, Table&& equation, F&& f)
{
    const int64_t n = X.LastIndex();
    const auto P = [&](int64_t k) { return QPointF(X(k), Y(k)); };
    const bool closingEdge = !(X(n) == X(0) && Y(n) == Y(0));
    for (int64_t i = 1; i <= n; ++i) {
        const QPointF q = i >= 2 ? P(i - 2) : (closingEdge ? P(n) : P(std::max<int64_t>(n - 1, 0)));
        const EquationDroite& table = equation(i);
        Droite edge;
        edge.pente = table.dd ? table.ad : 0.0;
        edge.origine = table.dd ? table.bd : table.ad;
        edge.incline = table.dd;
        f(q, P(i - 1), P(i), edge);
    }
    if (closingEdge)
        f(P(std::max<int64_t>(n - 1, 0)), P(n), P(0), Droite_Fermeture(P(n), P(0)));
}

// The edges as TabEquaDroite holds them.
const EquationDroite& Table_Globale(int64_t i)
{
    return *TabEquaDroite(i);
}

// How often the ray from p crosses the closed outline X, Y.
template <class Table>
int64_t Compte_Rayon(
    Rayon r, QPointF p, const vk::Array<double>& X, const vk::Array<double>& Y, Table&& table)
{
    int64_t count = 0;
    Pour_Aretes(X, Y, table, [&](QPointF q, QPointF s, QPointF e, const Droite& edge) {
        count += Compte_Arete(r, p, q, s, e, edge);
    });
    return count;
}

// The four-ray vote: inside when three or four of the rays, counted by count(r), cross the
// outline an odd number of times. The rays are counted in voting order only until the vote is
// settled: two even counts leave at most two odd ones, and three odd ones carry it. A point clear
// of the edges, whose rays all agree, takes two rays outside the outline and three inside.
template <class Count> bool Vote_Quatre_Rayons(Count&& count)
{
    int odd = 0;
    int even = 0;
    for (const Rayon r : { Rayon::XCroissant, Rayon::YCroissant, Rayon::YDecroissant, Rayon::XDecroissant }) {
        if (count(r) % 2 != 0) {
            if (++odd == 3)
                return true;
        } else if (++even == 2) {
            return false;
        }
    }
    return false; // not reached: four rays settle the vote
}

// The four-ray vote of Point_In_Polygon with the edges of the table.
template <class Table>
bool Quatre_Rayons(double x, double y, const vk::Array<double>& X, const vk::Array<double>& Y, Table&& table)
{
    const QPointF p(x, y);
    return Vote_Quatre_Rayons([&](Rayon r) { return Compte_Rayon(r, p, X, Y, table); });
}

int Compte_Arete(Rayon r, QPointF p, const Contour_Indexe::Arete& a)
{
    Droite edge;
    edge.pente = a.pente;
    edge.origine = a.origine;
    edge.incline = a.incline;
    return Compte_Arete(r, p, a.q, a.s, a.e, edge);
}

// The ray of the spline test for a point in direction theta from the centre of the outline's
// box: along the nearest axis, away from the centre. Each upper bound belongs to its quarter.
Rayon Rayon_Depuis_Centre(double theta)
{
    if (theta <= 0.7853981633974483 || theta > 5.497787143782138)
        return Rayon::XCroissant;
    if (theta <= 2.356194490192345)
        return Rayon::YCroissant;
    if (theta <= 3.9269908169872414)
        return Rayon::XDecroissant;
    return Rayon::YDecroissant;
}

} // namespace

bool Clic_On_Polygon(double x, double y, const vk::Array<double>& X, const vk::Array<double>& Y, bool filled,
    double tolerance, int64_t& edge, bool centreTest)
{
    const int64_t n = X.LastIndex();
    for (int64_t i = 1; i <= n; ++i) {
        const double x0 = X(i - 1);
        const double y0 = Y(i - 1);
        const double x1 = X(i);
        const double y1 = Y(i);
        if (x < std::min(x0, x1) - tolerance || x > std::max(x0, x1) + tolerance
            || y < std::min(y0, y1) - tolerance || y > std::max(y0, y1) + tolerance)
            continue;
        bool hit = true; // a vertical edge: its widened box decides
        if (std::abs(x0 - x1) > Tolerance_Contour) {
            const double m = (y1 - y0) / (x1 - x0);
            hit = tolerance > std::abs(y - m * x - (y0 - m * x0)) / std::sqrt(m * m + 1.0);
        }
        if (hit) {
            edge = i;
            return true;
        }
    }
    if (centreTest && n < Max_Aretes_Centre) {
        const std::optional<QPointF> c = Calcul_Center(X, Y);
        if (c && tolerance * tolerance >= (x - c->x()) * (x - c->x()) + (y - c->y()) * (y - c->y()))
            return true;
    }
    if (!filled)
        return false;
    Construc_TabEquaDroite(X, Y);
    return Point_In_Polygon(x, y, X, Y);
}

void Contour_Indexe::Bandes::Construit(const std::vector<Arete>& a, bool selonY)
{
    const auto v = [selonY](QPointF p) { return selonY ? p.y() : p.x(); };
    bas = std::numeric_limits<double>::infinity();
    haut = -bas;
    for (const Arete& e : a) {
        bas = std::min({ bas, v(e.s), v(e.e) });
        haut = std::max({ haut, v(e.s), v(e.e) });
    }
    // About one edge per band on average; one band for a flat outline.
    const size_t n = !(haut > bas) ? 1 : std::clamp<size_t>(a.size(), 1, 1 << 16);
    mDebuts.assign(n + 1, 0);
    // The bands each edge spans: counted, then the edges written in their places.
    std::vector<std::pair<int64_t, int64_t>> portees(a.size());
    mPremieres.resize(a.size());
    for (size_t k = 0; k < a.size(); ++k) {
        const int64_t b0 = Bande(std::min(v(a[k].s), v(a[k].e)));
        const int64_t b1 = Bande(std::max(v(a[k].s), v(a[k].e)));
        portees[k] = { b0, b1 };
        mPremieres[k] = b0;
        for (int64_t b = b0; b >= 0 && b <= b1; ++b)
            ++mDebuts[static_cast<size_t>(b) + 1];
    }
    for (size_t b = 1; b <= n; ++b)
        mDebuts[b] += mDebuts[b - 1];
    mListe.resize(mDebuts[n]);
    std::vector<uint32_t> places(mDebuts.begin(), mDebuts.end() - 1);
    for (size_t k = 0; k < a.size(); ++k) {
        const auto [b0, b1] = portees[k];
        for (int64_t b = b0; b >= 0 && b <= b1; ++b)
            mListe[places[static_cast<size_t>(b)]++] = static_cast<int32_t>(k);
    }
}

int64_t Contour_Indexe::Bandes::Bande(double v) const
{
    if (std::isnan(v))
        return -2;
    if (!(v >= bas && v <= haut))
        return -1;
    const auto n = static_cast<int64_t>(mDebuts.size()) - 1;
    if (n <= 1)
        return 0;
    // Monotone in v, so an edge spanning v is filed in v's band.
    return std::clamp<int64_t>(
        static_cast<int64_t>(std::floor((v - bas) / (haut - bas) * static_cast<double>(n))), 0, n - 1);
}

Contour_Indexe::Contour_Indexe(const vk::Array<double>& X, const vk::Array<double>& Y)
{
    // An outline the plain test cannot read (no point, no edge table) answers as that test does.
    mLisible
        = X.LastIndex() >= 0 && Y.LastIndex() >= X.LastIndex() && TabEquaDroite.LastIndex() >= X.LastIndex();
    if (!mLisible)
        return;
    Pour_Aretes(X, Y, Table_Globale, [this](QPointF q, QPointF s, QPointF e, const Droite& edge) {
        mAretes.push_back({ q, s, e, edge.pente, edge.origine, edge.incline });
    });
    mAretesListe = std::min(mAretes.size(), static_cast<size_t>(X.LastIndex()));
    for (size_t k = 0; k < mAretes.size(); ++k) {
        const Arete& a = mAretes[k];
        if (!std::isfinite(a.s.x()) || !std::isfinite(a.s.y()) || !std::isfinite(a.e.x())
            || !std::isfinite(a.e.y()))
            mNonFinies.push_back(static_cast<int32_t>(k));
    }
    mEnY.Construit(mAretes, true);
    mEnX.Construit(mAretes, false);
    mBandesFinies = std::isfinite(mEnY.bas) && std::isfinite(mEnY.haut);
}

bool Contour_Indexe::Contient(double x, double y) const
{
    try {
        if (!mLisible)
            throw vk::OutOfBoundsException(QStringLiteral("The outline has no point or no edge table"));
        const QPointF p(x, y);
        return Vote_Quatre_Rayons([&](Rayon r) {
            const Bandes& bandes = Horizontal(r) ? mEnY : mEnX;
            const int64_t b = bandes.Bande(Travers(r, p));
            int64_t count = 0;
            if (b == -2) {
                // No number: every edge, as the plain test takes them.
                for (const Arete& a : mAretes)
                    count += Compte_Arete(r, p, a);
            } else if (b >= 0) {
                for (const int32_t k : bandes.Aretes(b))
                    count += Compte_Arete(r, p, mAretes[static_cast<size_t>(k)]);
            }
            return count;
        });
    }
    VK_CATCH("Geometrie:Point_In_Polygon", false)
}

bool Contour_Indexe::Touche_Boite(double minX, double minY, double maxX, double maxY) const
{
    if (!mLisible || !std::isfinite(minX) || !std::isfinite(minY) || !std::isfinite(maxX)
        || !std::isfinite(maxY) || minX > maxX || minY > maxY)
        return true;
    // An edge with an end that is no number may meet anything; mNonFinies lists every such edge.
    const bool finies = mNonFinies.empty();
    const auto coupe = [&](const Arete& a) {
        const QPointF s = a.s;
        const QPointF e = a.e;
        if (!finies
            && (!std::isfinite(s.x()) || !std::isfinite(s.y()) || !std::isfinite(e.x())
                || !std::isfinite(e.y())))
            return true;
        if (std::max(s.x(), e.x()) < minX || std::min(s.x(), e.x()) > maxX || std::max(s.y(), e.y()) < minY
            || std::min(s.y(), e.y()) > maxY)
            return false;
        // The edge's line leaves the box's corners all on one side, strictly, or it meets the box.
        const double dx = e.x() - s.x();
        const double dy = e.y() - s.y();
        const auto cote = [&](double x, double y) { return dx * (y - s.y()) - dy * (x - s.x()); };
        const double c[4] = { cote(minX, minY), cote(maxX, minY), cote(minX, maxY), cote(maxX, maxY) };
        const bool dessus = c[0] > 0 && c[1] > 0 && c[2] > 0 && c[3] > 0;
        const bool dessous = c[0] < 0 && c[1] < 0 && c[2] < 0 && c[3] < 0;
        return !(dessus || dessous);
    };
    // The edges whose span across y meets the box's: the bands from its bottom to its top.
    if (maxY < mEnY.bas || minY > mEnY.haut)
        return false;
    const int64_t b0 = mEnY.Bande(std::max(minY, mEnY.bas));
    const int64_t b1 = mEnY.Bande(std::min(maxY, mEnY.haut));
    if (b0 < 0 || b1 < 0) {
        for (const Arete& a : mAretes)
            if (coupe(a))
                return true;
        return false;
    }
    // An edge spanning several of the bands is asked once, in the first of them it is listed in.
    for (int64_t b = b0; b <= b1; ++b)
        for (const int32_t k : mEnY.Aretes(b))
            if (std::max(b0, mEnY.Premiere(k)) == b && coupe(mAretes[static_cast<size_t>(k)]))
                return true;
    return false;
}

bool Point_In_Polygon(double x, double y, const vk::Array<double>& X, const vk::Array<double>& Y)
{
    try {
        return Quatre_Rayons(x, y, X, Y, Table_Globale);
    }
    VK_CATCH("Geometrie:Point_In_Polygon", false)
}

bool Point_In_Polygon(double x, double y, const vk::Array<double>& X, const vk::Array<double>& Y,
    const std::vector<EquationDroite>& table)
{
    try {
        return Quatre_Rayons(x, y, X, Y, [&](int64_t i) -> const EquationDroite& {
            if (i < 0 || static_cast<size_t>(i) >= table.size())
                vk::detail::throwArrayIndex(i, static_cast<int64_t>(table.size()));
            return table[static_cast<size_t>(i)];
        });
    }
    VK_CATCH("Geometrie:Point_In_Polygon", false)
}

bool Point_In_Polygon(double x, double y, const vk::Ref<Objet_Spline>& spline)
{
    try {
        if (x < spline->Min_x || x > spline->Max_x || y < spline->Min_y || y > spline->Max_y)
            return false;
        const double cx = (spline->Max_x + spline->Min_x) * 0.5;
        const double cy = (spline->Max_y + spline->Min_y) * 0.5;
        const Rayon rayon = Rayon_Depuis_Centre(Angle2Pt(cx, cy, x, y));
        const int64_t count
            = Compte_Rayon(rayon, QPointF(x, y), spline->LocalPointsX, spline->LocalPointsY, Table_Globale);
        return count % 2 == 1;
    }
    VK_CATCH("Geometrie:Point_In_Polygon", false)
}

} // namespace Geometrie
