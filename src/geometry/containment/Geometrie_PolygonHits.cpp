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

namespace {

// The nodes of the tree over the bands, whose leaves start at `feuilles`, that cover the bands b0
// to b1, each band by one of them: f(node) for each.
template <class F> void Pour_Noeuds(size_t feuilles, int64_t b0, int64_t b1, F&& f)
{
    size_t l = feuilles + static_cast<size_t>(b0);
    size_t r = feuilles + static_cast<size_t>(b1) + 1;
    for (; l < r; l /= 2, r /= 2) {
        if (l & 1)
            f(l++);
        if (r & 1)
            f(--r);
    }
}

// How far along the ray the computed crossing of a ray with the edge's line can stray beyond the
// edge's ends, for a ray meeting the edge strictly between its ends: a generous bound of the
// rounding of the slope form. Infinite where the crossing is not one number along the edge (a
// flat edge for a horizontal ray, a vertical one for a vertical ray) or the rounding is unbounded.
double Ecart_Croisement(const Contour_Indexe::Arete& a, bool horizontal)
{
    constexpr double eps = std::numeric_limits<double>::epsilon();
    constexpr double aucun = std::numeric_limits<double>::infinity();
    const double mx = std::max(std::abs(a.s.x()), std::abs(a.e.x()));
    const double my = std::max(std::abs(a.s.y()), std::abs(a.e.y()));
    const double m = std::abs(a.pente);
    const double b = std::abs(a.origine);
    if (!std::isfinite(m) || !std::isfinite(b))
        return aucun;
    double ecart = aucun;
    if (horizontal && !a.incline)
        ecart = 4 * eps * mx; // the crossing is the edge's own x
    else if (horizontal && m != 0.0)
        ecart = 64 * eps * ((2 * my + 2 * b + 2 * m * mx) / m + 4 * mx);
    else if (!horizontal && a.incline)
        ecart = 64 * eps * (2 * m * mx + 2 * b + 6 * my);
    return std::isfinite(ecart) ? ecart : aucun;
}

} // namespace

void Contour_Indexe::Bandes::Construit(const std::vector<Arete>& a, bool selonY)
{
    const auto travers = [selonY](QPointF p) { return selonY ? p.y() : p.x(); };
    const auto avant = [selonY](QPointF p) { return selonY ? p.x() : p.y(); };
    const auto finie = [](const Arete& e) {
        return std::isfinite(e.s.x()) && std::isfinite(e.s.y()) && std::isfinite(e.e.x())
            && std::isfinite(e.e.y());
    };
    bas = std::numeric_limits<double>::infinity();
    haut = -bas;
    for (const Arete& e : a) {
        if (finie(e)) {
            bas = std::min({ bas, travers(e.s), travers(e.e) });
            haut = std::max({ haut, travers(e.s), travers(e.e) });
        }
    }
    // About one edge per band on average; one band for a flat outline.
    mLargeur = haut / 2 - bas / 2;
    mNombre = mLargeur > 0 && std::isfinite(mLargeur)
        ? std::clamp<int64_t>(static_cast<int64_t>(a.size()), 1, 1 << 16)
        : 1;
    mFeuilles = 1;
    while (mFeuilles < static_cast<size_t>(mNombre))
        mFeuilles *= 2;

    // Where each edge with finite ends goes: counted in the nodes of the bands it spans past both
    // sides when its crossings are bounded, judged alone in the bands of its ends and in every
    // band of its span otherwise.
    struct Place {
        int32_t arete;
        int64_t b0;
        int64_t b1;
        bool comptee;
        double debut;
        double fin;
    };
    std::vector<Place> places;
    places.reserve(a.size());
    for (size_t k = 0; k < a.size(); ++k) {
        if (!finie(a[k]))
            continue;
        const double ecart = Ecart_Croisement(a[k], selonY);
        const int64_t b0 = Bande(std::min(travers(a[k].s), travers(a[k].e)));
        const int64_t b1 = Bande(std::max(travers(a[k].s), travers(a[k].e)));
        places.push_back({ static_cast<int32_t>(k), b0, b1, b1 - b0 >= 2 && std::isfinite(ecart),
            std::min(avant(a[k].s), avant(a[k].e)) - ecart, std::max(avant(a[k].s), avant(a[k].e)) + ecart });
    }
    const auto repartit = [&](auto&& seule, auto&& comptee, auto&& depart) {
        for (const Place& p : places) {
            depart(p);
            if (p.comptee) {
                seule(mFeuilles + static_cast<size_t>(p.b0), p);
                seule(mFeuilles + static_cast<size_t>(p.b1), p);
                Pour_Noeuds(mFeuilles, p.b0 + 1, p.b1 - 1, [&](size_t n) { comptee(n, p); });
            } else {
                Pour_Noeuds(mFeuilles, p.b0, p.b1, [&](size_t n) { seule(n, p); });
            }
        }
    };
    const size_t noeuds = 2 * mFeuilles;
    mDebutsSeules.assign(noeuds + 1, 0);
    mDebutsComptees.assign(noeuds + 1, 0);
    mDebutsDeparts.assign(static_cast<size_t>(mNombre) + 1, 0);
    repartit([&](size_t n, const Place&) { ++mDebutsSeules[n + 1]; },
        [&](size_t n, const Place&) { ++mDebutsComptees[n + 1]; },
        [&](const Place& p) { ++mDebutsDeparts[static_cast<size_t>(p.b0) + 1]; });
    for (size_t i = 1; i <= noeuds; ++i) {
        mDebutsSeules[i] += mDebutsSeules[i - 1];
        mDebutsComptees[i] += mDebutsComptees[i - 1];
    }
    for (size_t b = 1; b < mDebutsDeparts.size(); ++b)
        mDebutsDeparts[b] += mDebutsDeparts[b - 1];
    mSeules.resize(mDebutsSeules.back());
    mComptees.resize(mDebutsComptees.back());
    mDeparts.resize(mDebutsDeparts.back());
    std::vector<size_t> seules(mDebutsSeules.begin(), mDebutsSeules.end() - 1);
    std::vector<size_t> comptees(mDebutsComptees.begin(), mDebutsComptees.end() - 1);
    std::vector<size_t> departs(mDebutsDeparts.begin(), mDebutsDeparts.end() - 1);
    repartit([&](size_t n, const Place& p) { mSeules[seules[n]++] = p.arete; },
        [&](size_t n, const Place& p) {
            mComptees[comptees[n]++] = { p.debut, p.fin, p.fin, p.arete };
        },
        [&](const Place& p) { mDeparts[departs[static_cast<size_t>(p.b0)]++] = p.arete; });
    mFinsTriees.resize(mComptees.size());
    for (size_t n = 0; n < noeuds; ++n) {
        const auto debut = mComptees.begin() + static_cast<std::ptrdiff_t>(mDebutsComptees[n]);
        const auto fin = mComptees.begin() + static_cast<std::ptrdiff_t>(mDebutsComptees[n + 1]);
        std::sort(debut, fin, [](const Comptee& x, const Comptee& y) { return x.debut < y.debut; });
        for (auto c = debut; c != fin; ++c) {
            mFinsTriees[static_cast<size_t>(c - mComptees.begin())] = c->fin;
            if (c != debut)
                c->finMax = std::max(c->fin, (c - 1)->finMax);
        }
        std::sort(mFinsTriees.begin() + (debut - mComptees.begin()),
            mFinsTriees.begin() + (fin - mComptees.begin()));
    }
}

int64_t Contour_Indexe::Bandes::Bande(double v) const
{
    if (std::isnan(v))
        return -2;
    if (!(v >= bas && v <= haut))
        return -1;
    if (mNombre <= 1)
        return 0;
    // Monotone in v, so an edge spanning v is filed in v's band; halved so that no difference
    // of finite values overflows.
    const double t = std::floor((v / 2 - bas / 2) / mLargeur * static_cast<double>(mNombre));
    return static_cast<int64_t>(std::clamp(t, 0.0, static_cast<double>(mNombre - 1)));
}

// An edge counted in a node spans every band below it past both sides, so a ray through one of
// them meets it strictly between its ends, at a crossing from debut to fin along the ray: it
// counts once where all of that lies ahead, never where none does, and is judged alone where
// the point lies level with it.
template <class Juge>
int64_t Contour_Indexe::Bandes::Compte(int64_t b, double avant, bool croissant, Juge&& juge) const
{
    int64_t count = 0;
    for (size_t noeud = mFeuilles + static_cast<size_t>(b); noeud >= 1; noeud /= 2) {
        for (size_t i = mDebutsSeules[noeud]; i < mDebutsSeules[noeud + 1]; ++i)
            count += juge(mSeules[i]);
        const Comptee* debut = mComptees.data() + mDebutsComptees[noeud];
        const Comptee* fin = mComptees.data() + mDebutsComptees[noeud + 1];
        if (debut == fin)
            continue;
        const Comptee* apres
            = std::upper_bound(debut, fin, avant, [](double v, const Comptee& c) { return v < c.debut; });
        if (croissant) {
            count += fin - apres;
        } else {
            const double* fins = mFinsTriees.data() + mDebutsComptees[noeud];
            count += std::lower_bound(fins, fins + (fin - debut), avant) - fins;
        }
        for (const Comptee* c = apres; c != debut && (c - 1)->finMax >= avant; --c)
            if ((c - 1)->fin >= avant)
                count += juge((c - 1)->arete);
    }
    return count;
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
            const auto juge = [&](int32_t k) { return Compte_Arete(r, p, mAretes[static_cast<size_t>(k)]); };
            const Bandes& bandes = Horizontal(r) ? mEnY : mEnX;
            const double avant = Avant(r, p);
            const int64_t b = bandes.Bande(Travers(r, p));
            int64_t count = 0;
            if (b == -2 || std::isnan(avant)) {
                // No number: every edge, as the plain test takes them.
                for (const Arete& a : mAretes)
                    count += Compte_Arete(r, p, a);
                return count;
            }
            for (const int32_t k : mNonFinies)
                count += juge(k);
            if (b >= 0)
                count += bandes.Compte(b, avant, r == Rayon::XCroissant || r == Rayon::YCroissant, juge);
            return count;
        });
    }
    VK_CATCH("Geometrie:Point_In_Polygon", false)
}

bool Contour_Indexe::Touche_Boite(double minX, double minY, double maxX, double maxY) const
{
    // An edge with an end that is no number may meet anything.
    if (!mLisible || !std::isfinite(minX) || !std::isfinite(minY) || !std::isfinite(maxX)
        || !std::isfinite(maxY) || minX > maxX || minY > maxY || !mNonFinies.empty())
        return true;
    const auto coupe = [&](int32_t k) {
        const QPointF s = mAretes[static_cast<size_t>(k)].s;
        const QPointF e = mAretes[static_cast<size_t>(k)].e;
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
    // The edges whose span across y meets the box's.
    if (maxY < mEnY.bas || minY > mEnY.haut)
        return false;
    return mEnY.Une_Arete_Entre(
        mEnY.Bande(std::max(minY, mEnY.bas)), mEnY.Bande(std::min(maxY, mEnY.haut)), coupe);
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
