#include "geometry/containment/Geometrie_OutlineGrid.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace Geometrie {

namespace {

constexpr int64_t Cotes = 255;
// Rows in a band of the blocks.
constexpr int64_t Rangees_Bande = 8;
// The weight of the boundary cells stays clear of the count of inside cells, and the sum of
// every cell's weight within 32 bits.
static_assert(
    Cotes * Cotes < (int64_t { 1 } << 16) && Cotes * Cotes * (int64_t { 1 } << 16) < (int64_t { 1 } << 32));

// The eight bytes from p, for a test of all of them at once.
uint64_t Huit_Octets(const uint8_t* p)
{
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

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
    mX1 = mX0 + mW * static_cast<double>(mN);
    mY1 = mY0 + mH * static_cast<double>(mN);
    mMargeW = mW * 1e-6;
    mMargeH = mH * 1e-6;
    mBordX0 = mX0 - mMargeW;
    mBordY0 = mY0 - mMargeH;
    mBordX1 = mX1 + mMargeW;
    mBordY1 = mY1 + mMargeH;
    // Each cell's byte first holds what the two passes below find of it, a boundary mark and a
    // parity flip, and then its class.
    constexpr uint8_t Marque_Bord = 1, Bascule = 2;
    mCells.assign(static_cast<size_t>(mN * mN), 0);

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
                    Cellule(c, r) |= Marque_Bord;
        }
    }

    // The other cells by the even-odd rule along the line through their centres: a cell lies
    // inside when an odd number of the crossings of its row's line lie before its centre. Each
    // edge crosses the lines of the rows its span holds: it is asked of those and a row either
    // side. A crossing counts for the cells from the first whose centre lies past it, where it
    // flips the parity that the row carries along.
    const double* xs = X.data();
    const double* ys = Y.data();
    const auto centre = [&](int64_t r) { return mY0 + (static_cast<double>(r) + 0.5) * mH; };
    const auto centreX = [&](int64_t c) { return mX0 + (static_cast<double>(c) + 0.5) * mW; };
    for (int64_t i = 0; i < n; ++i) {
        const int64_t j = (i + 1) % n;
        const int64_t r0 = std::max<int64_t>(Rangee(std::min(ys[i], ys[j])) - 1, 0);
        const int64_t r1 = std::min<int64_t>(Rangee(std::max(ys[i], ys[j])) + 1, mN - 1);
        for (int64_t r = r0; r <= r1; ++r) {
            const double yc = centre(r);
            if ((ys[i] > yc) == (ys[j] > yc))
                continue;
            const double x = xs[i] + (yc - ys[i]) * (xs[j] - xs[i]) / (ys[j] - ys[i]);
            // The first cell whose centre lies past x: guessed, then settled by the centres.
            int64_t c = std::clamp<int64_t>(Cote((x - mX0) * mParW - 0.5) + 1, 0, mN);
            while (c > 0 && centreX(c - 1) > x)
                --c;
            while (c < mN && !(centreX(c) > x))
                ++c;
            if (c < mN)
                Cellule(c, r) ^= Bascule;
        }
    }
    // The cells' classes and the sums of their weights, row after row. Every sum is written: the
    // first row and column are the empty sums.
    const auto side = static_cast<size_t>(mN + 1);
    mSommes.reset(new uint32_t[side * side]);
    std::fill_n(mSommes.get(), side, 0u);
    for (int64_t r = 0; r < mN; ++r) {
        uint8_t* cells = &mCells[static_cast<size_t>(r * mN)];
        const uint32_t* above = &mSommes[static_cast<size_t>(r) * side + 1];
        uint32_t* sums = &mSommes[static_cast<size_t>(r + 1) * side + 1];
        sums[-1] = 0;
        uint32_t row = 0;
        // Between the cells the passes above marked, a row runs on with one class and weight:
        // such a run is written whole, the marked cell after it on its own.
        uint8_t parity = 0;
        int64_t c = 0;
        while (c < mN) {
            int64_t e = c;
            while (e + 8 <= mN && Huit_Octets(cells + e) == 0)
                e += 8;
            while (e < mN && cells[e] == 0)
                ++e;
            static_assert(Exterieur - 1 == Interieur);
            std::fill(cells + c, cells + e, static_cast<uint8_t>(Exterieur - parity));
            // Outside, each sum is the one above plus the row's so far; inside, one more a cell.
            // Written apart, each loop is made of vector steps.
            if (parity == 0) {
                for (int64_t k = c; k < e; ++k)
                    sums[k] = above[k] + row;
            } else {
                const uint32_t depart = row - static_cast<uint32_t>(c) + 1;
                for (int64_t k = c; k < e; ++k)
                    sums[k] = above[k] + depart + static_cast<uint32_t>(k);
            }
            row += static_cast<uint32_t>(e - c) * parity;
            if (e == mN)
                break;
            const uint8_t found = cells[e];
            parity ^= found >> 1;
            const bool bord = (found & Marque_Bord) != 0;
            cells[e] = bord ? uint8_t { Bord } : static_cast<uint8_t>(Exterieur - parity);
            row += bord ? Poids_Bord : parity;
            sums[e] = above[e] + row;
            c = e + 1;
        }
    }
    Construit_Blocs();
}

void Grille_Contour::Construit_Blocs()
{
    const int64_t bandes = (mN + Rangees_Bande - 1) / Rangees_Bande;
    mParBande = mParH / static_cast<double>(Rangees_Bande);
    mDerniereBande = static_cast<double>(bandes - 1);
    constexpr double Rien = std::numeric_limits<double>::infinity();
    mBlocs.assign(static_cast<size_t>(bandes), Bloc { Rien, Rien, -Rien, -Rien });
    mBlocsDehors.assign(2 * static_cast<size_t>(bandes), Bloc { Rien, Rien, -Rien, -Rien });
    bool dedans = false, dehors = false;
    for (int64_t k = 0; k < bandes; ++k) {
        const int64_t r0 = k * Rangees_Bande;
        const int64_t r1 = std::min(r0 + 2 * Rangees_Bande, mN);
        // The cells of columns c0 to c1 - 1 over the band's rows, a hundredth of a cell within
        // them (far more than the margin of Position), when Position tells them so.
        const auto bloc = [&](int64_t c0, int64_t c1, Classe classe, Bloc& into) {
            const Bloc b { mX0 + static_cast<double>(c0) * mW + mW * 0.01,
                mY0 + static_cast<double>(r0) * mH + mH * 0.01,
                mX0 + static_cast<double>(c1) * mW - mW * 0.01,
                mY0 + static_cast<double>(r1) * mH - mH * 0.01 };
            if (c1 <= c0 || Position(b.minX, b.minY, b.maxX, b.maxY) != classe)
                return false;
            into = b;
            return true;
        };
        // The weight of each column over the rows: inside all along, outside all along, or not.
        const auto poids
            = [&](int64_t c) { return Somme(c + 1, r1) - Somme(c, r1) - Somme(c + 1, r0) + Somme(c, r0); };
        const auto inside = static_cast<uint32_t>(r1 - r0);
        // The longest run of columns inside.
        int64_t debut = 0, meilleurDebut = 0, meilleureFin = 0;
        for (int64_t c = 0; c < mN; ++c) {
            if (poids(c) != inside) {
                debut = c + 1;
                continue;
            }
            if (c + 1 - debut > meilleureFin - meilleurDebut) {
                meilleurDebut = debut;
                meilleureFin = c + 1;
            }
        }
        dedans |= bloc(meilleurDebut, meilleureFin, Classe::Dedans, mBlocs[static_cast<size_t>(k)]);
        // The runs of columns outside from the band's first column and to its last.
        int64_t gauche = 0, droite = mN;
        while (gauche < mN && poids(gauche) == 0)
            ++gauche;
        while (droite > gauche && poids(droite - 1) == 0)
            --droite;
        dehors |= bloc(0, gauche, Classe::Dehors, mBlocsDehors[2 * static_cast<size_t>(k)]);
        dehors |= bloc(droite, mN, Classe::Dehors, mBlocsDehors[2 * static_cast<size_t>(k) + 1]);
    }
    if (!dedans)
        mBlocs.clear();
    if (!dehors)
        mBlocsDehors.clear();
}

bool Grille_Contour::Etendue_Des_Blocs(double& minX, double& minY, double& maxX, double& maxY) const
{
    bool un = false;
    for (const Bloc& b : mBlocs) {
        if (!(b.minX <= b.maxX))
            continue;
        minX = un ? std::min(minX, b.minX) : b.minX;
        minY = un ? std::min(minY, b.minY) : b.minY;
        maxX = un ? std::max(maxX, b.maxX) : b.maxX;
        maxY = un ? std::max(maxY, b.maxY) : b.maxY;
        un = true;
    }
    return un;
}

} // namespace Geometrie
