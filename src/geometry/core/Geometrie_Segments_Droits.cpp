#include "geometry/core/Geometrie_Segments_Droits.h"

#include "geometry/core/Geometrie_Core.h"
#include "geometry/containment/Geometrie_PointTests.h"
#include "geometry/core/Geometrie_Reconnaissance.h"
#include "model/boxes/Objet_Rect.h"

#include <algorithm>
#include <cmath>

namespace Geometrie {

namespace {

// A window without a least-squares line (its x values hardly vary) counts this far off it.
constexpr double Ecart_Sans_Droite = 50.0;
// Variances of x up to this size give no least-squares line.
constexpr double Variance_Min = 0.00001;

// How the points s to e of the list gather: their means, their least-squares line of y on x
// when there is one, and their largest distances from the mean x, the mean y and the line.
struct Fenetre {
    double xMoyen = 0.0;
    double yMoyen = 0.0;
    double pente = 0.0;
    double ordonnee = 0.0;
    double ecartX = 0.0;
    double ecartY = 0.0;
    double ecartLigne = Ecart_Sans_Droite;
};

Fenetre Statistiques(const vk::Array<double>& X, const vk::Array<double>& Y, int64_t s, int64_t e)
{
    const double m = static_cast<double>(e - s + 1);
    Fenetre f;
    double sommeX = 0.0;
    double sommeY = 0.0;
    double sommeXX = 0.0;
    for (int64_t i = s; i <= e; ++i) {
        sommeX += X(i);
        sommeY += Y(i);
        sommeXX += X(i) * X(i);
    }
    f.xMoyen = sommeX / m;
    f.yMoyen = sommeY / m;
    double sommeXY = 0.0;
    for (int64_t i = s; i <= e; ++i)
        sommeXY += (X(i) - f.xMoyen) * (Y(i) - f.yMoyen);
    const double variance = sommeXX / m - f.xMoyen * f.xMoyen;
    const bool droite = std::abs(variance) > Variance_Min;
    if (droite) {
        f.pente = sommeXY / m / variance;
        f.ordonnee = f.yMoyen - f.pente * f.xMoyen;
        f.ecartLigne = 0.0;
    }
    const double norme = std::sqrt(f.pente * f.pente + 1.0);
    for (int64_t i = s; i <= e; ++i) {
        f.ecartX = std::max(f.ecartX, std::abs(X(i) - f.xMoyen));
        f.ecartY = std::max(f.ecartY, std::abs(Y(i) - f.yMoyen));
        if (droite)
            f.ecartLigne = std::max(f.ecartLigne, std::abs(f.pente * X(i) - Y(i) + f.ordonnee) / norme);
    }
    return f;
}

bool Est_Droite(const Fenetre& f)
{
    return f.ecartX < Ecart_Droit || f.ecartY < Ecart_Droit || f.ecartLigne < Ecart_Droit;
}

// The vertex that stands for point (x, y) on the run's line: moved across onto a "V" or "H"
// line, or to the foot of the perpendicular on an "I" line (given by its points at x = ±200).
QPointF Sur_Segment(const Segment_Droit& run, double x, double y)
{
    if (run.classe == QLatin1String("V"))
        return QPointF(run.valeur, y);
    if (run.classe == QLatin1String("H"))
        return QPointF(x, run.valeur);
    return Projection_Point(
        x, y, -200.0, -200.0 * run.pente + run.valeur, 200.0, 200.0 * run.pente + run.valeur);
}

} // namespace

std::vector<Segment_Droit> Segments_Droits(const vk::Array<double>& X, const vk::Array<double>& Y)
{
    std::vector<Segment_Droit> runs;
    const int64_t dernier = X.LastIndex();
    if (dernier < 1)
        return runs;
    int64_t s = 0;
    for (;;) {
        // Grow the window while it stays straight.
        int64_t e = s + 1;
        for (;;) {
            const bool droite = Est_Droite(Statistiques(X, Y, s, e));
            if (droite)
                ++e;
            if (e > dernier || !droite)
                break;
        }
        // The last straight window. Two points with finite coordinates always make one; the
        // floor keeps the cutting moving on whatever the values.
        e = std::max(e - 1, s + 1);

        const Fenetre f = Statistiques(X, Y, s, e);
        Segment_Droit run;
        run.debut = s;
        run.fin = e;
        if (f.ecartX < Ecart_Droit) {
            run.classe = QStringLiteral("V");
            run.valeur = f.xMoyen;
        } else if (f.ecartY < Ecart_Droit) {
            run.classe = QStringLiteral("H");
            run.valeur = f.yMoyen;
        } else {
            run.classe = QStringLiteral("I");
            run.pente = f.pente;
            run.valeur = f.ordonnee;
        }
        runs.push_back(run);
        if (e >= dernier)
            return runs;
        s = e;
    }
}

std::optional<QPointF> Coin_Segments(const Segment_Droit& avant, const Segment_Droit& apres)
{
    const QLatin1String V("V");
    const QLatin1String H("H");
    const QLatin1String I("I");
    const Segment_Droit* v = avant.classe == V ? &avant : apres.classe == V ? &apres : nullptr;
    const Segment_Droit* h = avant.classe == H ? &avant : apres.classe == H ? &apres : nullptr;
    const Segment_Droit* i = avant.classe == I ? &avant : apres.classe == I ? &apres : nullptr;
    if (avant.classe == apres.classe) {
        if (avant.classe != I || avant.pente == apres.pente)
            return std::nullopt;
        const double x = (apres.valeur - avant.valeur) / (avant.pente - apres.pente);
        return QPointF(x, apres.pente * x + apres.valeur);
    }
    if (v && h)
        return QPointF(v->valeur, h->valeur);
    if (v && i)
        return QPointF(v->valeur, i->pente * v->valeur + i->valeur);
    if (h && i) {
        // An inclined run of slope 0 runs parallel to the horizontal one.
        if (i->pente == 0.0)
            return std::nullopt;
        return QPointF((h->valeur - i->valeur) / i->pente, h->valeur);
    }
    return std::nullopt;
}

vk::Ref<Objet_Dessin> Redresse_Trace(const vk::Ref<Objet_Polygon>& polygone)
{
    vk::Array<double>& X = polygone->LPointsX;
    vk::Array<double>& Y = polygone->LPointsY;
    const int64_t dernier = X.LastIndex();
    const std::vector<Segment_Droit> runs = Segments_Droits(X, Y);
    if (runs.empty())
        return polygone;

    // Four axis-parallel sides whose stroke ends near its start: the rectangle of their lines.
    const bool sansIncline = std::none_of(
        runs.begin(), runs.end(), [](const Segment_Droit& r) { return r.classe == QLatin1String("I"); });
    if (runs.size() == 4 && sansIncline && Distance(X(0), Y(0), X(dernier), Y(dernier)) <= Ecart_Droit) {
        const double v0 = runs[0].valeur;
        const double v1 = runs[1].valeur;
        const double v2 = runs[2].valeur;
        const double v3 = runs[3].valeur;
        if (runs[0].classe == QLatin1String("V"))
            return Forme_Reconnue<Objet_Rect>(polygone, { v0, v2 }, { v1, v3 });
        return Forme_Reconnue<Objet_Rect>(polygone, { v1, v3 }, { v2, v0 });
    }

    // The straightened outline: the first point moved onto the first run, the corners of
    // consecutive runs, the last point moved onto the last run.
    std::vector<QPointF> sommets;
    sommets.push_back(Sur_Segment(runs.front(), X(0), Y(0)));
    for (size_t k = 1; k < runs.size(); ++k) {
        if (const auto coin = Coin_Segments(runs[k - 1], runs[k]))
            sommets.push_back(*coin);
    }
    sommets.push_back(Sur_Segment(runs.back(), X(dernier), Y(dernier)));

    // Closing: the corner of the last and first runs replaces both ends when it lies in the
    // boxes of the first and the last sides.
    if (runs.size() >= 3) {
        if (const auto coin = Coin_Segments(runs.front(), runs.back())) {
            const size_t d = sommets.size() - 1;
            if (PointInSegmentBox(
                    coin->x(), coin->y(), sommets[0].x(), sommets[0].y(), sommets[1].x(), sommets[1].y())
                && PointInSegmentBox(coin->x(), coin->y(), sommets[d - 1].x(), sommets[d - 1].y(),
                    sommets[d].x(), sommets[d].y())) {
                sommets[0] = *coin;
                sommets[d] = *coin;
            }
        }
    }

    const int64_t nombre = static_cast<int64_t>(sommets.size());
    X.ResizeTo(nombre - 1);
    Y.ResizeTo(nombre - 1);
    for (int64_t k = 0; k < nombre; ++k) {
        X(k) = sommets[static_cast<size_t>(k)].x();
        Y(k) = sommets[static_cast<size_t>(k)].y();
    }
    return polygone;
}

} // namespace Geometrie
