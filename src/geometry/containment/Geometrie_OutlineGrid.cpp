#include "geometry/containment/Geometrie_OutlineGrid.h"

#include <algorithm>
#include <cmath>

namespace Geometrie {

namespace {

constexpr int64_t Cotes = 128;

} // namespace

Grille_Contour::Grille_Contour(const vk::Array<double>& X, const vk::Array<double>& Y)
{
    const int64_t n = std::min(X.Count(), Y.Count());
    if (n < 3)
        return;
    double minX = X(0), maxX = X(0), minY = Y(0), maxY = Y(0);
    for (int64_t i = 0; i < n; ++i) {
        if (!std::isfinite(X(i)) || !std::isfinite(Y(i)))
            return;
        minX = std::min(minX, X(i));
        maxX = std::max(maxX, X(i));
        minY = std::min(minY, Y(i));
        maxY = std::max(maxY, Y(i));
    }
    if (!(maxX > minX) || !(maxY > minY))
        return;
    mN = Cotes;
    mX0 = minX;
    mY0 = minY;
    mW = (maxX - minX) / static_cast<double>(mN);
    mH = (maxY - minY) / static_cast<double>(mN);
    mParW = 1.0 / mW;
    mParH = 1.0 / mH;
    mCells.assign(static_cast<size_t>(mN * mN), Inconnu);

    // Boundary cells: each edge cut into pieces shorter than a cell, each piece marking every
    // cell its box touches, borders included.
    for (int64_t i = 0; i < n; ++i) {
        const int64_t j = (i + 1) % n;
        const double dx = X(j) - X(i);
        const double dy = Y(j) - Y(i);
        const int64_t pieces = 1 + static_cast<int64_t>(std::max(std::abs(dx) / mW, std::abs(dy) / mH) * 2.0);
        for (int64_t p = 0; p < pieces; ++p) {
            const double t0 = static_cast<double>(p) / static_cast<double>(pieces);
            const double t1 = static_cast<double>(p + 1) / static_cast<double>(pieces);
            const double ax = X(i) + dx * t0, bx = X(i) + dx * t1;
            const double ay = Y(i) + dy * t0, by = Y(i) + dy * t1;
            const int64_t c0 = Colonne(std::min(ax, bx) - mW * 1e-6);
            const int64_t c1 = Colonne(std::max(ax, bx) + mW * 1e-6);
            const int64_t r0 = Rangee(std::min(ay, by) - mH * 1e-6);
            const int64_t r1 = Rangee(std::max(ay, by) + mH * 1e-6);
            for (int64_t r = r0; r <= r1; ++r)
                for (int64_t c = c0; c <= c1; ++c)
                    Cellule(c, r) = Bord;
        }
    }

    // The other cells by the even-odd rule along the line through their centres. Each edge
    // crosses the lines of the rows its span holds: it is asked of those and a row either side.
    const double* xs = X.data();
    const double* ys = Y.data();
    const auto centre = [&](int64_t r) { return mY0 + (static_cast<double>(r) + 0.5) * mH; };
    std::vector<std::vector<double>> croisements(static_cast<size_t>(mN));
    for (int64_t i = 0; i < n; ++i) {
        const int64_t j = (i + 1) % n;
        const int64_t r0 = std::max<int64_t>(Rangee(std::min(ys[i], ys[j])) - 1, 0);
        const int64_t r1 = std::min<int64_t>(Rangee(std::max(ys[i], ys[j])) + 1, mN - 1);
        for (int64_t r = r0; r <= r1; ++r) {
            const double yc = centre(r);
            if ((ys[i] > yc) != (ys[j] > yc))
                croisements[static_cast<size_t>(r)].push_back(
                    xs[i] + (yc - ys[i]) * (xs[j] - xs[i]) / (ys[j] - ys[i]));
        }
    }
    mSuites.assign(mCells.size(), 0);
    for (int64_t r = 0; r < mN; ++r) {
        std::vector<double>& crossings = croisements[static_cast<size_t>(r)];
        std::sort(crossings.begin(), crossings.end());
        size_t k = 0;
        for (int64_t c = 0; c < mN; ++c) {
            const double xc = mX0 + (static_cast<double>(c) + 0.5) * mW;
            while (k < crossings.size() && crossings[k] < xc)
                ++k;
            if (Cellule(c, r) != Bord)
                Cellule(c, r) = k % 2 == 1 ? Interieur : Exterieur;
        }
        // From the last cell of the row back, the length of each run of cells of one class.
        for (int64_t c = mN - 1; c >= 0; --c) {
            const uint8_t cell = Cellule(c, r);
            if (cell == Bord)
                continue;
            const uint8_t next = c + 1 < mN ? Suite(c + 1, r) : 0;
            const bool same = c + 1 < mN && Cellule(c + 1, r) == cell;
            const int64_t length = same ? std::min<int64_t>((next & Longueur) + 1, Longueur) : 1;
            Suite(c, r) = static_cast<uint8_t>((cell == Interieur ? Dedans_Bit : 0) | length);
        }
    }
}

Grille_Contour::Classe Grille_Contour::Position(double minX, double minY, double maxX, double maxY) const
{
    if (mN == 0 || !std::isfinite(minX) || !std::isfinite(minY) || !std::isfinite(maxX)
        || !std::isfinite(maxY))
        return Classe::Incertain;
    // Beyond the grid lies outside the outline: a box apart from the grid is outside, and one
    // reaching beyond it is outside when its part within the grid is, inside never.
    const double x1 = mX0 + mW * static_cast<double>(mN), y1 = mY0 + mH * static_cast<double>(mN);
    if (maxX < mX0 - mW * 1e-6 || maxY < mY0 - mH * 1e-6 || minX > x1 + mW * 1e-6 || minY > y1 + mH * 1e-6)
        return Classe::Dehors;
    const bool beyond = minX < mX0 || minY < mY0 || maxX > x1 || maxY > y1;
    const int64_t c0 = Colonne(minX - mW * 1e-6), c1 = Colonne(maxX + mW * 1e-6);
    const int64_t r0 = Rangee(minY - mH * 1e-6), r1 = Rangee(maxY + mH * 1e-6);
    // Each row of the box, run after run: one class throughout, and no boundary cell.
    const uint8_t first = Suite(c0, r0);
    if (first == 0 || (beyond && (first & Dedans_Bit)))
        return Classe::Incertain;
    for (int64_t r = r0; r <= r1; ++r) {
        for (int64_t c = c0; c <= c1;) {
            const uint8_t run = Suite(c, r);
            if (run == 0 || ((run ^ first) & Dedans_Bit))
                return Classe::Incertain;
            c += run & Longueur;
        }
    }
    return (first & Dedans_Bit) ? Classe::Dedans : Classe::Dehors;
}

} // namespace Geometrie
