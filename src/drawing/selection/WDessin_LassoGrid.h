#pragma once

// A coarse grid over the lasso's bounding box that answers, for most objects, whether they lie
// inside the lasso without the exact enclosure test.
//
// Every cell that an edge of the outline touches is a boundary cell. Any other cell lies wholly
// inside or wholly outside the outline (even-odd rule), which the centre of the cell tells. An
// object whose bounding box covers inside cells only lies inside the outline with nothing of the
// outline in reach (its points inside, no edge of the outline crossing it, no point of the
// outline within it); one whose box covers outside cells only has all its points outside. Only
// the objects near the outline go to the exact test.

#include "platform/base/Array.h"

#include <cstdint>
#include <vector>

class Lasso_Grille {
public:
    enum class Classe { Dedans, Dehors, Incertain };

    // The closed outline of the points (the last point joined to the first).
    Lasso_Grille(const vk::Array<double>& X, const vk::Array<double>& Y);

    // Where the box lies with respect to the outline.
    Classe Position(double minX, double minY, double maxX, double maxY) const;

private:
    enum : uint8_t { Inconnu, Interieur, Exterieur, Bord };
    uint8_t& Cellule(int64_t col, int64_t row) { return mCells[static_cast<size_t>(row * mN + col)]; }
    uint8_t Cellule(int64_t col, int64_t row) const { return mCells[static_cast<size_t>(row * mN + col)]; }
    int64_t Colonne(double x) const;
    int64_t Rangee(double y) const;

    int64_t mN = 0; // cells per side; 0 when the grid answers nothing
    double mX0 = 0, mY0 = 0, mW = 1, mH = 1; // cell width and height
    std::vector<uint8_t> mCells;
};
