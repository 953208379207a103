#include "geometry/core/Geometrie_Polygones.h"

#include "geometry/core/Geometrie_Core.h"
#include "geometry/intersections/Geometrie_LineCrossings.h"
#include "geometry/containment/Geometrie_PointTests.h"
#include "geometry/core/Geometrie_State.h"
#include "platform/base/ErrorGuard.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Geometrie {

namespace {

// The outline's points with the first one repeated at the end when the list is open (its last
// point more than Tolerance from its first in x or y), so that edge k joins point k to point
// k + 1. The first and the last point are read whatever the length: empty lists are an index
// error.
std::vector<QPointF> Contour_Ferme_Points(const vk::Array<double>& X, const vk::Array<double>& Y)
{
    const int64_t n = X.LastIndex();
    const bool ouvert = std::abs(X(n) - X(0)) > Tolerance || std::abs(Y(n) - Y(0)) > Tolerance;
    std::vector<QPointF> points;
    points.reserve(static_cast<size_t>(n + 2));
    for (int64_t i = 0; i <= n; ++i)
        points.emplace_back(X(i), Y(i));
    if (ouvert)
        points.emplace_back(X(0), Y(0));
    return points;
}

// Whether the edges a1-a2 and b1-b2 meet: their lines cross (or, parallel, share an end) at a
// point that lies on both edges within 0.0001, so edges that only touch meet too.
bool Aretes_Croisees(const QPointF& a1, const QPointF& a2, const QPointF& b1, const QPointF& b2)
{
    if (!Intersection_Ligne_Ligne(a1.x(), a1.y(), a2.x(), a2.y(), b1.x(), b1.y(), b2.x(), b2.y()))
        return false;
    constexpr double tolerance = 0.0001;
    const double x = X_Inter1;
    const double y = Y_Inter1;
    return Point_In_Line(x, y, a1.x(), a1.y(), a2.x(), a2.y(), tolerance)
        && Point_In_Line(x, y, b1.x(), b1.y(), b2.x(), b2.y(), tolerance);
}

// Edges i and j (i < j) of an outline of `edges` edges are neighbours: they follow each other,
// or they are the first and the last edge. Neighbours are never compared.
bool Voisines(int64_t i, int64_t j, int64_t edges)
{
    return j == i + 1 || (i == 0 && j == edges - 1);
}

// Every pair of edges that are not neighbours, compared: the cost grows with the square of the
// number of points. Serves outlines holding a coordinate that is not a finite number, where
// the boxes of the sweep below tell nothing.
bool Aucune_Paire_Croisee(const std::vector<QPointF>& p)
{
    const int64_t edges = static_cast<int64_t>(p.size()) - 1;
    for (int64_t i = 0; i < edges; ++i)
        for (int64_t j = i + 2; j < edges; ++j)
            if (!Voisines(i, j, edges) && Aretes_Croisees(p[i], p[i + 1], p[j], p[j + 1]))
                return false;
    return true;
}

// The same answer as Aucune_Paire_Croisee, in about n log n for an ordinary outline: two edges
// can only meet where their boxes, widened by the 0.0001 that the meeting test allows, overlap
// (Point_In_Line refuses a point outside either widened box). The edges are swept by the left
// side of their box and only pairs whose boxes overlap are compared, with the same test.
bool Aucune_Paire_Croisee_Balayage(const std::vector<QPointF>& p)
{
    // Twice the meeting test's tolerance: rounding can never exclude a pair it would accept.
    constexpr double marge = 0.0002;
    const int64_t edges = static_cast<int64_t>(p.size()) - 1;
    if (edges < 4)
        return Aucune_Paire_Croisee(p);
    struct Boite {
        double x0, x1, y0, y1;
        int64_t arete;
    };
    std::vector<Boite> boites;
    boites.reserve(static_cast<size_t>(edges));
    for (int64_t k = 0; k < edges; ++k) {
        const QPointF& a = p[static_cast<size_t>(k)];
        const QPointF& b = p[static_cast<size_t>(k + 1)];
        boites.push_back({ std::min(a.x(), b.x()) - marge, std::max(a.x(), b.x()) + marge,
            std::min(a.y(), b.y()) - marge, std::max(a.y(), b.y()) + marge, k });
    }
    std::sort(boites.begin(), boites.end(), [](const Boite& a, const Boite& b) { return a.x0 < b.x0; });
    for (size_t u = 0; u < boites.size(); ++u) {
        const Boite& a = boites[u];
        for (size_t v = u + 1; v < boites.size() && boites[v].x0 <= a.x1; ++v) {
            const Boite& b = boites[v];
            if (b.y0 > a.y1 || b.y1 < a.y0)
                continue;
            const int64_t i = std::min(a.arete, b.arete);
            const int64_t j = std::max(a.arete, b.arete);
            if (Voisines(i, j, edges))
                continue;
            if (Aretes_Croisees(p[static_cast<size_t>(i)], p[static_cast<size_t>(i + 1)],
                    p[static_cast<size_t>(j)], p[static_cast<size_t>(j + 1)]))
                return false;
        }
    }
    return true;
}

} // namespace

bool Contour_Ferme(const vk::Array<double>& X, const vk::Array<double>& Y)
{
    const int64_t n = X.LastIndex();
    if (n < 0)
        return false;
    return std::fabs(X(n) - X(0)) <= Tolerance && std::fabs(Y(n) - Y(0)) <= Tolerance;
}

double Longueur_Chemin(const vk::Array<double>& X, const vk::Array<double>& Y)
{
    double length = 0.0;
    for (int64_t i = 1; i <= X.LastIndex(); ++i)
        length += Distance(X(i - 1), Y(i - 1), X(i), Y(i));
    return length;
}

double Perimetre_Contour(const vk::Array<double>& X, const vk::Array<double>& Y)
{
    double length = Longueur_Chemin(X, Y);
    const int64_t n = X.LastIndex();
    if (!Contour_Ferme(X, Y))
        length += Distance(X(n), Y(n), X(0), Y(0));
    return length;
}

double Aire_Contour(const vk::Array<double>& X, const vk::Array<double>& Y)
{
    const int64_t n = X.LastIndex();
    double sum = 0.0;
    for (int64_t i = 1; i <= n; ++i)
        sum += X(i) * Y(i - 1) - X(i - 1) * Y(i);
    if (!Contour_Ferme(X, Y))
        sum += X(0) * Y(n) - X(n) * Y(0);
    return std::fabs(sum) * 0.5;
}

bool Is_Polygon_Simple(const vk::Array<double>& X, const vk::Array<double>& Y)
{
    const std::vector<QPointF> p = Contour_Ferme_Points(X, Y);
    for (const QPointF& q : p)
        if (!std::isfinite(q.x()) || !std::isfinite(q.y()))
            return Aucune_Paire_Croisee(p);
    return Aucune_Paire_Croisee_Balayage(p);
}

std::optional<QPointF> Calcul_Center(const vk::Array<double>& X, const vk::Array<double>& Y)
{
    try {
        if (!Is_Polygon_Simple(X, Y) || X.LastIndex() < 3)
            return std::nullopt;
        const std::vector<QPointF> p = Contour_Ferme_Points(X, Y);
        double sum = 0.0;
        double sx = 0.0;
        double sy = 0.0;
        for (size_t i = 0; i + 1 < p.size(); ++i) {
            const double c = p[i].x() * p[i + 1].y() - p[i + 1].x() * p[i].y();
            sum += c;
            sx += (p[i].x() + p[i + 1].x()) * c;
            sy += (p[i].y() + p[i + 1].y()) * c;
        }
        // The signed area; its sign, the direction of travel, cancels out below.
        const double area = 0.5 * sum;
        if (area == 0.0)
            return std::nullopt;
        return QPointF(sx / 6.0 / area, sy / 6.0 / area);
    }
    VK_CATCH("Objet_Polygon:Calcul_Center", std::nullopt)
}

} // namespace Geometrie
