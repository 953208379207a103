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

#include <cstdint>
#include <vector>

namespace Geometrie {

class Grille_Contour {
public:
    enum class Classe { Dedans, Dehors, Incertain };

    // The closed outline of the points (the last point joined to the first).
    Grille_Contour(const vk::Array<double>& X, const vk::Array<double>& Y);

    // Where the box lies with respect to the outline.
    Classe Position(double minX, double minY, double maxX, double maxY) const;
    // Where the point lies: inside or outside, clear of every edge, or uncertain.
    Classe Point(double x, double y) const { return Position(x, y, x, y); }

private:
    enum : uint8_t { Inconnu, Interieur, Exterieur, Bord };
    uint8_t& Cellule(int64_t col, int64_t row) { return mCells[static_cast<size_t>(row * mN + col)]; }
    uint8_t Cellule(int64_t col, int64_t row) const { return mCells[static_cast<size_t>(row * mN + col)]; }
    int64_t Colonne(double x) const { return Cote((x - mX0) * mParW); }
    int64_t Rangee(double y) const { return Cote((y - mY0) * mParH); }
    // The cell along one side at q cells from the grid's first.
    int64_t Cote(double q) const
    {
        // Rounded down, clamped to the grid while it is a double: a distance far beyond the grid
        // does not fit in an integer. Within the grid, rounding down is truncating. (The cells
        // that a box covers are taken with a margin far wider than the rounding of q.)
        if (!(q >= 1))
            return 0;
        if (q >= static_cast<double>(mN - 1))
            return mN - 1;
        return static_cast<int64_t>(q);
    }
    uint8_t& Suite(int64_t col, int64_t row) { return mSuites[static_cast<size_t>(row * mN + col)]; }
    uint8_t Suite(int64_t col, int64_t row) const { return mSuites[static_cast<size_t>(row * mN + col)]; }

    int64_t mN = 0; // cells per side; 0 when the grid answers nothing
    double mX0 = 0, mY0 = 0, mW = 1, mH = 1; // cell width and height
    double mParW = 1, mParH = 1; // cells per unit
    std::vector<uint8_t> mCells;
    // By cell: 0 for a boundary cell; else how many cells of its class follow along its row
    // from it, itself included (at most Longueur), with Dedans_Bit for inside cells. A box reads
    // a row of its cells a run at a time.
    enum : uint8_t { Longueur = 0x7f, Dedans_Bit = 0x80 };
    std::vector<uint8_t> mSuites;
};

} // namespace Geometrie
