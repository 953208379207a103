#pragma once

// A coarse grid over the bounding box of a closed outline that answers, for most boxes and
// points, whether they lie inside the outline without the exact enclosure test: the lasso asks it
// of the objects it may select, and the exact test of the objects near the outline of their
// points.
//
// Every cell that an edge of the outline touches is a boundary cell. Any other cell lies wholly
// inside or wholly outside the outline (even-odd rule), which the centre of the cell tells. An
// object whose bounding box covers inside cells only lies inside the outline with nothing of the
// outline in reach (its points inside, no edge of the outline crossing it, no point of the
// outline within it); one whose box covers outside cells only has all its points outside. Only
// the objects near the outline go to the exact test. Beyond the grid, which spans the outline's
// box, everything is outside: a box reaching beyond it is outside when the cells it covers are.

#include "platform/base/Array.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace Geometrie {

class Grille_Contour {
public:
    enum class Classe { Dedans, Dehors, Incertain };

    // The closed outline of the points (the last point joined to the first).
    Grille_Contour(const vk::Array<double>& X, const vk::Array<double>& Y);

    // Where the box lies with respect to the outline.
    Classe Position(double minX, double minY, double maxX, double maxY) const
    {
        // x - x is 0 for a number and not a number for an infinity or not a number.
        if (mN == 0 || !((minX - minX) + (minY - minY) + (maxX - maxX) + (maxY - maxY) == 0))
            return Classe::Incertain;
        // Beyond the grid lies outside the outline: a box apart from the grid is outside, and one
        // reaching beyond it is outside when its part within the grid is, inside never.
        if (maxX < mBordX0 || maxY < mBordY0 || minX > mBordX1 || minY > mBordY1)
            return Classe::Dehors;
        const bool beyond = minX < mX0 || minY < mY0 || maxX > mX1 || maxY > mY1;
        const int64_t c0 = Colonne(minX - mMargeW), c1 = Colonne(maxX + mMargeW) + 1;
        const int64_t r0 = Rangee(minY - mMargeH), r1 = Rangee(maxY + mMargeH) + 1;
        // A box within one cell (a point) takes the cell's class; a larger one counts its cells
        // at once from the sums: none inside and no boundary cell, or all of them inside.
        uint32_t s = 0;
        if (c1 == c0 + 1 && r1 == r0 + 1) {
            const uint8_t cell = Cellule(c0, r0);
            s = cell == Bord ? Poids_Bord : cell == Interieur ? 1 : 0;
        } else {
            s = Somme(c1, r1) - Somme(c0, r1) - Somme(c1, r0) + Somme(c0, r0);
        }
        if (s == 0)
            return Classe::Dehors;
        if (!beyond && s == static_cast<uint32_t>((c1 - c0) * (r1 - r0)))
            return Classe::Dedans;
        return Classe::Incertain;
    }
    // Where the point lies: inside or outside, clear of every edge, or uncertain.
    Classe Point(double x, double y) const { return Position(x, y, x, y); }

    // Whether the box lies in one of the blocks of inside cells that the grid keeps, one for each
    // band of rows: then Position tells Dedans, which this tells without placing the box in the
    // cells. Each block is a box that Position tells Dedans, and the cells a box within it covers
    // are cells it covers. A box is looked for in the band where it starts, whose block spans
    // twice its rows: a box as tall as a band ends within it.
    bool Dans_Un_Bloc(double minX, double minY, double maxX, double maxY) const
    {
        return !mBlocs.empty() && Dans(mBlocs[Bande(minY)], minX, minY, maxX, maxY);
    }
    // The same for the blocks of outside cells that the grid keeps at either end of each band,
    // where Position tells Dehors.
    bool Dehors_Par_Un_Bloc(double minX, double minY, double maxX, double maxY) const
    {
        if (mBlocsDehors.empty())
            return false;
        const size_t k = 2 * Bande(minY);
        return Dans(mBlocsDehors[k], minX, minY, maxX, maxY)
            || Dans(mBlocsDehors[k + 1], minX, minY, maxX, maxY);
    }
    // The box holding every block; false when there is none.
    bool Etendue_Des_Blocs(double& minX, double& minY, double& maxX, double& maxY) const;

private:
    enum : uint8_t { Interieur = 1, Exterieur, Bord };
    uint8_t& Cellule(int64_t col, int64_t row) { return mCells[static_cast<size_t>(row * mN + col)]; }
    uint8_t Cellule(int64_t col, int64_t row) const { return mCells[static_cast<size_t>(row * mN + col)]; }
    int64_t Colonne(double x) const { return Cote((x - mX0) * mParW); }
    int64_t Rangee(double y) const { return Cote((y - mY0) * mParH); }
    // The cell along one side at q cells from the grid's first.
    int64_t Cote(double q) const
    {
        // Rounded down, clamped to the grid while it is a double (not a number gives the first
        // cell): a distance far beyond the grid does not fit in an integer. Within the grid,
        // rounding down is truncating. (The cells that a box covers are taken with a margin far
        // wider than the rounding of q.)
        return static_cast<int64_t>(std::min(std::max(0.0, q), static_cast<double>(mN - 1)));
    }
    // The sum of the cells' weights over columns [0, col) and rows [0, row).
    uint32_t Somme(int64_t col, int64_t row) const
    {
        return mSommes[static_cast<size_t>(row * (mN + 1) + col)];
    }

    int64_t mN = 0; // cells per side; 0 when the grid answers nothing
    double mX0 = 0, mY0 = 0, mW = 1, mH = 1; // cell width and height
    double mParW = 1, mParH = 1; // cells per unit
    double mX1 = 0, mY1 = 0; // the far sides of the grid
    // The grid with the margin that the box tests take, and that margin.
    double mBordX0 = 0, mBordY0 = 0, mBordX1 = 0, mBordY1 = 0, mMargeW = 0, mMargeH = 0;
    std::vector<uint8_t> mCells;
    // The weights of the cells summed from the grid's first corner, (mN + 1) by (mN + 1): an
    // inside cell weighs 1 and a boundary cell Poids_Bord, more than every cell of the grid
    // together, so that the sum over a box tells its boundary cells apart from its inside ones.
    static constexpr uint32_t Poids_Bord = 1u << 16;
    std::unique_ptr<uint32_t[]> mSommes;

    // The blocks by band of rows: in each band, the longest run of columns whose cells are all
    // inside over the band's rows and the next band's, and the runs of columns all outside from
    // its first column and to its last, each a little within those cells (a block that holds
    // nothing where there is no such run, or where Position would not tell its class).
    struct Bloc {
        double minX, minY, maxX, maxY;
    };
    void Construit_Blocs();
    // The band where a box that starts at minY is looked for (the first for not a number).
    size_t Bande(double minY) const
    {
        // Through a signed conversion, one instruction where an unsigned one takes several: the
        // value is held between 0 and the last band.
        return static_cast<size_t>(
            static_cast<int64_t>(std::min(std::max(0.0, (minY - mY0) * mParBande), mDerniereBande)));
    }
    // Whether the box, the right way round, lies in the block.
    static bool Dans(const Bloc& b, double minX, double minY, double maxX, double maxY)
    {
        return minX >= b.minX && maxX <= b.maxX && minY >= b.minY && maxY <= b.maxY && minX <= maxX
            && minY <= maxY;
    }
    std::vector<Bloc> mBlocs;
    std::vector<Bloc> mBlocsDehors; // two a band: at its first column, at its last
    double mParBande = 1; // bands per unit
    double mDerniereBande = 0;
};

} // namespace Geometrie
