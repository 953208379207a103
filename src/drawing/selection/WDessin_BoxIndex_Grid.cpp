// The grid of the box index: its layout over the drawing, the cells each entry is listed in,
// and how an entry moves between cells when its object's box changes.

#include "drawing/selection/WDessin_BoxIndex.h"

#include <algorithm>
#include <cmath>

namespace {

// An object whose pick box spans more cells than this sits in the common list.
constexpr int64_t Cellules_Max = 64;

// Takes the entry out of the list, the last one taking its place.
void Ote_De(std::vector<int32_t>& v, int32_t entree)
{
    const auto it = std::find(v.begin(), v.end(), entree);
    if (it != v.end()) {
        *it = v.back();
        v.pop_back();
    }
}

} // namespace

void Index_Boites::Renouvelle(int32_t entree, Objet_Dessin& o)
{
    Oublie_Reponses();
    Lit(o, entree);
    Entree& e = mEntrees[static_cast<size_t>(entree)];
    const Portee avant = e.cellules;
    const Portee apres = Portee_De(entree);
    if (avant.c1 < avant.c0 || apres.c1 < apres.c0) {
        if (avant.c1 < avant.c0 && apres.c1 < apres.c0)
            return; // in the common list before and after
        Retire(entree);
        Inscrit(entree);
        return;
    }
    // The cells only narrow the searches, which test every box they are given: an object may
    // stay in a few cells its box has left. A dragged object thus stays where it is listed while
    // it moves within a small range, and is added to the cells it enters; it is listed anew,
    // in only the cells its box meets, once it has gone further.
    const auto aire = [](const Portee& p) { return int64_t { p.c1 - p.c0 + 1 } * (p.r1 - p.r0 + 1); };
    const int64_t garde = std::min<int64_t>(2 * aire(apres) + 16, Cellules_Max);
    const Portee reunion { std::min(avant.c0, apres.c0), std::min(avant.r0, apres.r0),
        std::max(avant.c1, apres.c1), std::max(avant.r1, apres.r1) };
    const Portee cible = aire(reunion) <= garde ? reunion : apres;
    const auto dans = [](const Portee& p, int32_t c, int32_t r) {
        return c >= p.c0 && c <= p.c1 && r >= p.r0 && r <= p.r1;
    };
    // Between two ranges of cells, only the cells of one that the other lacks change.
    for (int32_t r = avant.r0; r <= avant.r1; ++r)
        for (int32_t c = avant.c0; c <= avant.c1; ++c)
            if (!dans(cible, c, r))
                Ote(Cellule(c, r), entree);
    for (int32_t r = cible.r0; r <= cible.r1; ++r)
        for (int32_t c = cible.c0; c <= cible.c1; ++c)
            if (!dans(avant, c, r))
                Ajoute(Cellule(c, r), entree);
    e.cellules = cible;
}

int32_t Index_Boites::Colonne(double x) const
{
    const double c = std::floor((x - mX0) / mCw);
    return static_cast<int32_t>(std::clamp(c, 0.0, static_cast<double>(mNx - 1)));
}

int32_t Index_Boites::Rangee(double y) const
{
    const double r = std::floor((y - mY0) / mCh);
    return static_cast<int32_t>(std::clamp(r, 0.0, static_cast<double>(mNy - 1)));
}

Index_Boites::Portee Index_Boites::Cellules_Rect(double x0, double y0, double x1, double y1) const
{
    // The grid has at most 1024 cells a side.
    const auto cell = [](int32_t k) { return static_cast<int16_t>(k); };
    return { cell(Colonne(x0)), cell(Rangee(y0)), cell(Colonne(x1)), cell(Rangee(y1)) };
}

double Index_Boites::Taille_Courante() const
{
    // The larger side of the finite pick boxes of up to 4096 objects taken evenly over the
    // entries: the size three objects in four do not exceed.
    std::vector<double> tailles;
    const size_t pas = std::max<size_t>(1, mEntrees.size() / 4096);
    for (size_t id = 0; id < mEntrees.size(); id += pas) {
        const Boite& b = Pick(id);
        if (Position_De(id) > 0 && Finie(b))
            tailles.push_back(std::max(b.maxX - b.minX, b.maxY - b.minY));
    }
    if (tailles.empty())
        return 0;
    const auto quart = tailles.begin() + static_cast<std::ptrdiff_t>(tailles.size() * 3 / 4);
    std::nth_element(tailles.begin(), quart, tailles.end());
    return std::isfinite(*quart) ? std::max(*quart, 0.0) : 0;
}

void Index_Boites::Construit_Grille()
{
    Oublie_Reponses();
    // The grid spans the finite pick boxes, about four objects a cell.
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (size_t id = 0; id < mEntrees.size(); ++id) {
        const Boite& pick = Pick(id);
        if (Position_De(id) <= 0 || !Finie(pick))
            continue;
        x0 = std::min(x0, pick.minX);
        y0 = std::min(y0, pick.minY);
        x1 = std::max(x1, pick.maxX);
        y1 = std::max(y1, pick.maxY);
    }
    mCommuns.clear();
    mNx = mNy = 0;
    std::vector<Case>().swap(mCellules);
    std::vector<int32_t>().swap(mListees);
    mInscrites = 0;
    if (x0 <= x1 && y0 <= y1 && std::isfinite(x1 - x0) && std::isfinite(y1 - y0)) {
        // About four objects a cell, but cells no smaller than half the size of most objects:
        // in a dense drawing, smaller cells would list each object in many of them.
        const double largeur = x1 - x0, hauteur = y1 - y0;
        const double parObjets
            = std::sqrt(largeur * hauteur / std::max(1.0, static_cast<double>(mObjets.size()) / 4.0));
        const double cote = std::max(parObjets, Taille_Courante() / 2);
        const auto cellules = [&](double span) {
            return static_cast<int32_t>(std::clamp(std::ceil(span / cote), 1.0, 1024.0));
        };
        mNx = cote > 0 ? cellules(largeur) : 1;
        mNy = cote > 0 ? cellules(hauteur) : 1;
        mX0 = x0;
        mY0 = y0;
        mCw = std::max(largeur / mNx, 1e-9);
        mCh = std::max(hauteur / mNy, 1e-9);
        mCellules.resize(static_cast<size_t>(mNx) * static_cast<size_t>(mNy));
    }
    // Each cell gets room for the entries it takes, which are then listed in their order.
    for (size_t id = 0; id < mEntrees.size(); ++id) {
        if (Position_De(id) < 0)
            continue;
        Entree& e = mEntrees[id];
        const Portee p = Portee_De(static_cast<int32_t>(id));
        e.cellules = p;
        if (p.c1 < p.c0)
            mCommuns.push_back(static_cast<int32_t>(id));
        for (int32_t r = p.r0; r <= p.r1; ++r)
            for (int32_t c = p.c0; c <= p.c1; ++c)
                ++Cellule(c, r).place;
    }
    for (Case& cell : mCellules) {
        cell.debut = static_cast<uint32_t>(mInscrites);
        mInscrites += cell.place;
    }
    mListees.resize(mInscrites);
    for (size_t id = 0; id < mEntrees.size(); ++id) {
        if (Position_De(id) < 0)
            continue;
        const Entree& e = mEntrees[id];
        const Portee p = e.cellules;
        for (int32_t r = p.r0; r <= p.r1; ++r)
            for (int32_t c = p.c0; c <= p.c1; ++c) {
                Case& cell = Cellule(c, r);
                mListees[cell.debut + cell.nombre++] = static_cast<int32_t>(id);
            }
    }
    mTailleGrille = mObjets.size();
    mCommunsGrille = mCommuns.size();
}

void Index_Boites::Regrille_Si_Besoin()
{
    // Objects added or grown since the grid was laid out fall in its edge cells or in the common
    // list; once they are as many again as when it was laid out, it is laid out anew.
    if (mObjets.size() > 2 * mTailleGrille + 256 || mCommuns.size() > 2 * mCommunsGrille + 256)
        Construit_Grille();
}

Index_Boites::Portee Index_Boites::Portee_De(int32_t entree) const
{
    const Boite& b = Pick(static_cast<size_t>(entree));
    if (Position_De(static_cast<size_t>(entree)) != 0 && mNx > 0 && Finie(b) && b.minX <= b.maxX && b.minY <= b.maxY) {
        const Portee p = Cellules_Rect(b.minX, b.minY, b.maxX, b.maxY);
        if (int64_t { p.c1 - p.c0 + 1 } * (p.r1 - p.r0 + 1) <= Cellules_Max)
            return p;
    }
    return {};
}

void Index_Boites::Inscrit(int32_t entree)
{
    Entree& e = mEntrees[static_cast<size_t>(entree)];
    const Portee p = Portee_De(entree);
    e.cellules = p;
    if (p.c1 < p.c0) {
        mCommuns.push_back(entree);
        return;
    }
    for (int32_t r = p.r0; r <= p.r1; ++r)
        for (int32_t c = p.c0; c <= p.c1; ++c)
            Ajoute(Cellule(c, r), entree);
}

void Index_Boites::Ajoute(Case& cellule, int32_t entree)
{
    const auto grown = [&] { return std::max<size_t>(4, 2 * size_t { cellule.place }); };
    // Packing may leave the cell room for this entry.
    if (cellule.nombre == cellule.place && mListees.size() + grown() > 2 * (mInscrites + grown()) + 256)
        Tasse();
    if (cellule.nombre == cellule.place) {
        const size_t place = grown();
        // The array grows by an eighth at a time: it holds the whole grid, and a cell that
        // moves leaves its room behind until the next packing.
        const size_t debut = mListees.size();
        if (debut + place > mListees.capacity())
            mListees.reserve(debut + place + debut / 8);
        mListees.resize(debut + place);
        std::copy_n(mListees.begin() + cellule.debut, cellule.nombre,
            mListees.begin() + static_cast<std::ptrdiff_t>(debut));
        cellule.debut = static_cast<uint32_t>(debut);
        cellule.place = static_cast<uint32_t>(place);
    }
    mListees[cellule.debut + cellule.nombre++] = entree;
    ++mInscrites;
}

void Index_Boites::Ote(Case& cellule, int32_t entree)
{
    int32_t* const debut = mListees.data() + cellule.debut;
    int32_t* const fin = debut + cellule.nombre;
    int32_t* const it = std::find(debut, fin, entree);
    if (it != fin) {
        *it = *(fin - 1);
        --cellule.nombre;
        --mInscrites;
    }
}

// Each cell keeps room for a quarter more entries than it holds. Packed full, a cell that takes
// entry after entry (copies stacked on one another) would grow at its very next one and leave
// as much room behind, which the next cell to grow would pack again: the whole array copied at
// every entry. With the room, the cell takes a quarter of its entries more before it grows.
void Index_Boites::Tasse()
{
    const auto room = [](const Case& cell) { return cell.nombre + cell.nombre / 4; };
    size_t total = 0;
    for (const Case& cell : mCellules)
        total += room(cell);
    std::vector<int32_t> listees(total);
    size_t debut = 0;
    for (Case& cell : mCellules) {
        std::copy_n(
            mListees.begin() + cell.debut, cell.nombre, listees.begin() + static_cast<std::ptrdiff_t>(debut));
        cell.debut = static_cast<uint32_t>(debut);
        cell.place = room(cell);
        debut += cell.place;
    }
    mListees.swap(listees);
}

void Index_Boites::Retire(int32_t entree)
{
    const Portee p = mEntrees[static_cast<size_t>(entree)].cellules;
    if (p.c1 < p.c0) {
        Ote_De(mCommuns, entree);
        return;
    }
    for (int32_t r = p.r0; r <= p.r1; ++r)
        for (int32_t c = p.c0; c <= p.c1; ++c)
            Ote(Cellule(c, r), entree);
}
