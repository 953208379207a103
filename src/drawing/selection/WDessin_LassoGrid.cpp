/*
 * Lays a grid over a closed outline and sorts its cells into border, inside and outside, so that a
 * box can be placed by the cells it covers. The constructor marks the border cells first, then
 * classes the others row by row. Position reads the result and answers Incertain where the cells
 * do not settle the matter or mN is 0, which stands for no grid.
 */
#include "drawing/selection/WDessin_LassoGrid.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int64_t Cotes = 128;

} // namespace

Lasso_Grille::Lasso_Grille(const vk::Array<double>& X, const vk::Array<double>& Y)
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
    // A flat outline would make mW or mH zero, and both are divisors.
    if (!(maxX > minX) || !(maxY > minY))
        return;
    mN = Cotes;
    mX0 = minX;
    mY0 = minY;
    mW = (maxX - minX) / static_cast<double>(mN);
    mH = (maxY - minY) / static_cast<double>(mN);
    mCells.assign(static_cast<size_t>(mN * mN), Inconnu);

    // Boundary cells: each edge cut into pieces shorter than a cell, each piece marking every
    // cell its box touches, borders included.
    for (int64_t i = 0; i < n; ++i) {
        const int64_t j = (i + 1) % n;
        const double dx = X(j) - X(i);
        const double dy = Y(j) - Y(i);
        // An edge 3 cells wide gives 1 + 6 = 7 pieces, each under half a cell, so a slanted edge
        // marks few cells it does not cross.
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

    // The other cells by the even-odd rule along the line through their centres.
    std::vector<double> crossings;
    for (int64_t r = 0; r < mN; ++r) {
        const double yc = mY0 + (static_cast<double>(r) + 0.5) * mH;
        crossings.clear();
        for (int64_t i = 0; i < n; ++i) {
            const int64_t j = (i + 1) % n;
            // The strict test on both ends counts a vertex on the line once where the outline
            // passes through it, and skips level edges, whose divisor would be zero.
            if ((Y(i) > yc) != (Y(j) > yc))
                crossings.push_back(X(i) + (yc - Y(i)) * (X(j) - X(i)) / (Y(j) - Y(i)));
        }
        std::sort(crossings.begin(), crossings.end());
        size_t k = 0;
        for (int64_t c = 0; c < mN; ++c) {
            const double xc = mX0 + (static_cast<double>(c) + 0.5) * mW;
            while (k < crossings.size() && crossings[k] < xc)
                ++k;
            // With crossings at 2 and 7, a centre at 5 has k = 1 and is inside; one at 8 has k = 2
            // and is outside. This holds for the whole cell, as no edge enters it.
            if (Cellule(c, r) != Bord)
                Cellule(c, r) = k % 2 == 1 ? Interieur : Exterieur;
        }
    }
}

int64_t Lasso_Grille::Colonne(double x) const
{
    // The outline's far side gives mN, one past the last column, hence the clamp.
    return std::clamp<int64_t>(static_cast<int64_t>(std::floor((x - mX0) / mW)), 0, mN - 1);
}

int64_t Lasso_Grille::Rangee(double y) const
{
    return std::clamp<int64_t>(static_cast<int64_t>(std::floor((y - mY0) / mH)), 0, mN - 1);
}

Lasso_Grille::Classe Lasso_Grille::Position(double minX, double minY, double maxX, double maxY) const
{
    // NaN fails every comparison, so it would slip through the next test and reach the integer
    // cast.
    if (mN == 0 || !std::isfinite(minX) || !std::isfinite(minY) || !std::isfinite(maxX)
        || !std::isfinite(maxY))
        return Classe::Incertain;
    // A box reaching beyond the grid is left to the exact test.
    if (minX < mX0 || minY < mY0 || maxX > mX0 + mW * static_cast<double>(mN)
        || maxY > mY0 + mH * static_cast<double>(mN))
        return Classe::Incertain;
    const int64_t c0 = Colonne(minX - mW * 1e-6), c1 = Colonne(maxX + mW * 1e-6);
    const int64_t r0 = Rangee(minY - mH * 1e-6), r1 = Rangee(maxY + mH * 1e-6);
    const uint8_t first = Cellule(c0, r0);
    if (first == Bord)
        return Classe::Incertain;
    // Corners alone would miss an outline that cuts into the middle of the box.
    for (int64_t r = r0; r <= r1; ++r)
        for (int64_t c = c0; c <= c1; ++c)
            if (Cellule(c, r) != first)
                return Classe::Incertain;
    return first == Interieur ? Classe::Dedans : Classe::Dehors;
}
