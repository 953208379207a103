// The spline object: its kind, the computation of its curve from the defining points, and the
// S-shaped reshaping of a four-point spline.

#include "model/pointlists/Objet_Spline.h"

#include "common/translation/Translation.h"
#include "geometry/containment/Geometrie_PointTests.h"
#include "geometry/core/Geometrie_Core.h"
#include "platform/base/ErrorGuard.h"

#include <cmath>

namespace {

constexpr int64_t Pas_Par_Travee = 40;
constexpr double Increment_Parametre = 0.025;
constexpr double Tolerance_Alignement = 0.015;

// Closed when the last entry repeats the first exactly, with at least five entries.
bool Est_Ferme(const vk::Array<double>& PX, const vk::Array<double>& PY)
{
    const int64_t N = PX.LastIndex();
    return PX(0) == PX(N) && PY(0) == PY(N) && N > 3;
}

// The working sequence: the defining points, wrapped around the outline by two points at each
// end for a closed spline (P(N-2), P(N-1), P0 .. PN, P1, P2), so that its ends join smoothly.
vk::Array<double> Suite_De_Travail(const vk::Array<double>& P, bool closed)
{
    vk::Array<double> Q;
    const int64_t N = P.LastIndex();
    if (closed) {
        Q.Append(P(N - 2));
        Q.Append(P(N - 1));
    }
    for (int64_t i = 0; i <= N; ++i)
        Q.Append(P(i));
    if (closed) {
        Q.Append(P(1));
        Q.Append(P(2));
    }
    return Q;
}

} // namespace

vk::Array<double> Derivees_Secondes_Spline(const vk::Array<double>& Q)
{
    const int64_t n = Q.LastIndex();
    vk::Array<double> M;
    if (n < 0)
        return M;
    M.ResizeTo(n);
    for (int64_t i = 0; i <= n; ++i)
        M(i) = 0.0;
    if (n < 2)
        return M;
    // Tridiagonal elimination; every pivot lies between 2 + sqrt(3) and 4.
    vk::Array<double> d;
    vk::Array<double> r;
    d.ResizeTo(n);
    r.ResizeTo(n);
    for (int64_t i = 1; i <= n - 1; ++i) {
        d(i) = 4.0;
        r(i) = 6.0 * ((Q(i + 1) - Q(i)) - (Q(i) - Q(i - 1)));
    }
    for (int64_t i = 1; i <= n - 2; ++i) {
        r(i + 1) = r(i + 1) - r(i) / d(i);
        d(i + 1) = d(i + 1) - 1.0 / d(i);
    }
    for (int64_t i = n - 1; i >= 1; --i)
        M(i) = (r(i) - M(i + 1)) / d(i);
    return M;
}

void Echantillonne_Spline(
    const vk::Array<double>& PX, const vk::Array<double>& PY, vk::Array<double>& X, vk::Array<double>& Y)
{
    const bool closed = Est_Ferme(PX, PY);
    const vk::Array<double> QX = Suite_De_Travail(PX, closed);
    const vk::Array<double> QY = Suite_De_Travail(PY, closed);
    const vk::Array<double> MX = Derivees_Secondes_Spline(QX);
    const vk::Array<double> MY = Derivees_Secondes_Spline(QY);
    const int64_t n = QX.LastIndex();
    // A closed spline evaluates only the spans of the outline itself.
    const int64_t first = closed ? 2 : 0;
    const int64_t last = closed ? n - 3 : n - 1;
    const int64_t spans = std::max<int64_t>(last - first + 1, 0);
    X.ResizeTo(Pas_Par_Travee * spans);
    Y.ResizeTo(Pas_Par_Travee * spans);
    int64_t k = 0;
    for (int64_t i = first; i <= last; ++i) {
        X(k) = QX(i);
        Y(k) = QY(i);
        ++k;
        // The parameter accumulates from the span's index, as the sampling always has.
        double t = static_cast<double>(i);
        for (int64_t s = 1; s < Pas_Par_Travee; ++s) {
            t += Increment_Parametre;
            const double u = t - static_cast<double>(i);
            const double v = 1.0 - u;
            const double cu = u * u * u - u;
            const double cv = v * v * v - v;
            X(k) = u * QX(i + 1) + v * QX(i) + (cu * MX(i + 1) + cv * MX(i)) / 6.0;
            Y(k) = u * QY(i + 1) + v * QY(i) + (cu * MY(i + 1) + cv * MY(i)) / 6.0;
            ++k;
        }
    }
    X(k) = QX(last + 1);
    Y(k) = QY(last + 1);
}

void Allege_Spline(vk::Array<double>& X, vk::Array<double>& Y)
{
    // Each point is tested against the last one kept and the next one, and dropped when it lies
    // on the line between them; the last two points are never tested. The points kept are moved
    // down in one pass, so that a long curve costs its length, not its length squared.
    const int64_t count = X.LastIndex() + 1;
    int64_t kept = 0; // the index of the last point kept
    int64_t r = 1;
    for (; r < count - 2; ++r) {
        if (Geometrie::Point_In_Line(X(r), Y(r), X(kept), Y(kept), X(r + 1), Y(r + 1), Tolerance_Alignement))
            continue;
        ++kept;
        X(kept) = X(r);
        Y(kept) = Y(r);
    }
    for (; r < count; ++r) {
        ++kept;
        X(kept) = X(r);
        Y(kept) = Y(r);
    }
    if (kept + 1 < count) {
        X.ResizeTo(kept);
        Y.ResizeTo(kept);
    }
}

int64_t Objet_Spline::Return_type()
{
    return Code_Objet::Spline;
}

QString Objet_Spline::Return_Name()
{
    return Translation::dc_Spline();
}

// An empty spline fails at its first read of the points and keeps its former curve.
void Objet_Spline::CalculSpline()
{
    try {
        Echantillonne_Spline(LPointsX, LPointsY, LocalPointsX, LocalPointsY);
        Allege_Spline(LocalPointsX, LocalPointsY);
    }
    VK_CATCH("Objet_Spline:CalculSpline")
}

// The inner points leave the chord by the same distance on opposite sides: no bulge for a
// horizontal or vertical chord, L / 8.235 for one at 45 degrees. A locked spline keeps its
// points (only the final move would honour the lock otherwise, leaving a stale curve).
void Objet_Spline::ModifieAttache(double x, double y)
{
    if (LPointsX.LastIndex() != 3)
        return;
    if (Refuse_Si_Verrouille())
        return;
    const double x0 = LPointsX(0);
    const double y0 = LPointsY(0);
    const double dx = x - x0;
    const double dy = y - y0;
    const double L = std::sqrt(dx * dx + dy * dy);
    const double theta = Geometrie::Angle2Pt(x0, y0, x, y);
    double alpha = std::acos(std::fabs(std::cos(theta)));
    if (alpha > 0.7853981633974483)
        alpha = 1.5707963267949 - alpha;
    double k = std::tan(alpha);
    if (k > 1.0)
        k = 1.0;
    if (k < 0.0)
        k = 0.0;
    LPointsX(1) = x0 + dx / 3.45;
    LPointsY(1) = y0 + dy / 3.45;
    LPointsX(2) = x0 + dx - dx / 3.45;
    LPointsY(2) = y0 + dy - dy / 3.45;
    const double phi = (theta > 4.7123889803847 || (theta > 1.5707963267949 && theta < Geometrie::Pi))
        ? theta + 1.5707963267949
        : theta - 1.5707963267949;
    const double h = L / 8.235 * k;
    LPointsX(1) += h * std::cos(phi);
    LPointsY(1) += h * std::sin(phi);
    LPointsX(2) += h * std::cos(phi + Geometrie::Pi);
    LPointsY(2) += h * std::sin(phi + Geometrie::Pi);
    Modifie(x, y);
}
