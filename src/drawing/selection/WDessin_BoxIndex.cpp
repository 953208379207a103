#include "drawing/selection/WDessin_BoxIndex.h"

#include "model/object/Objet_Dessin.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// An object whose pick box spans more cells than this sits in the common list.
constexpr int64_t Cellules_Max = 64;
// A search under a point spanning more cells than this walks the boxes instead.
constexpr int64_t Cellules_Recherche_Max = 256;

bool Finie(const Index_Boites::Boite& b)
{
    return std::isfinite(b.minX) && std::isfinite(b.minY) && std::isfinite(b.maxX) && std::isfinite(b.maxY);
}

} // namespace

// The objects noted in the journal since the last look, sorted once: a filter of a few bits
// per noted address answers most positions at once, a binary search the rest. The filter grows
// with the notes, so that a drag of many objects does not make it answer "maybe" everywhere.
struct Index_Boites::Notes {
    std::vector<const Objet_Dessin*> objets;
    std::vector<uint64_t> filtre;
    size_t masque = 0;

    size_t Bit(const Objet_Dessin* o) const
    {
        const auto v = reinterpret_cast<uintptr_t>(o);
        return static_cast<size_t>((v >> 4) ^ (v >> 20)) & masque;
    }
    // The addresses noted from generation `from` up to `to`, each once.
    void Lit_Journal(int64_t from, int64_t to)
    {
        objets.clear();
        objets.reserve(static_cast<size_t>(to - from));
        for (int64_t g = from; g < to; ++g)
            objets.push_back(Objet_Dessin::Journal_Boites[g % Objet_Dessin::Taille_Journal]);
        std::sort(objets.begin(), objets.end());
        objets.erase(std::unique(objets.begin(), objets.end()), objets.end());
        size_t bits = 4096;
        while (bits < 16 * objets.size())
            bits *= 2;
        masque = bits - 1;
        filtre.assign(bits / 64, 0);
        for (const Objet_Dessin* o : objets)
            filtre[Bit(o) >> 6] |= uint64_t { 1 } << (Bit(o) & 63);
    }
    bool Contient(const Objet_Dessin* o) const
    {
        if (objets.empty() || !(filtre[Bit(o) >> 6] >> (Bit(o) & 63) & 1))
            return false;
        return std::binary_search(objets.begin(), objets.end(), o);
    }
};

void Index_Boites::Lit(Objet_Dessin& o, int32_t entree)
{
    o.Etat_Index = Objet_Dessin::Lu_Par_Index;
    Note_Trait(entree, o.Return_type() == Code_Objet::String ? -o.Ep_Trait : o.Ep_Trait);
    Boite& bornes = mBornes[static_cast<size_t>(entree)];
    Boite& pick = mPicks[static_cast<size_t>(entree)];
    bornes = { o.Min_x, o.Min_y, o.Max_x, o.Max_y };
    pick = bornes;
    if (mEtendueConnue) {
        // The box the object had may have set an edge of the extent, or been the one that was
        // not finite.
        mEtendueJuste = false;
        if (!Finie(bornes))
            mEtendueNulle = true;
        else if (mEtendueNulle)
            mEtendueConnue = false;
        else
            Etend(bornes);
    }
    // An arc answers a click on its centre, which its bounds may miss.
    if (o.Return_type() == Code_Objet::Arc) {
        const double cx = o.LPointsX(0);
        const double cy = o.LPointsY(0);
        pick.minX = std::min(pick.minX, cx);
        pick.maxX = std::max(pick.maxX, cx);
        pick.minY = std::min(pick.minY, cy);
        pick.maxY = std::max(pick.maxY, cy);
    }
}

void Index_Boites::Note_Trait(int32_t entree, double trait)
{
    double& kept = mTraits[static_cast<size_t>(entree)];
    const double before = kept;
    kept = trait;
    mNonNombres += (std::isfinite(before) ? 0 : -1) + (std::isfinite(trait) ? 0 : 1);
    if (!mMaxAJour)
        return;
    // A maximum held by this entry that narrows is sought again when asked for.
    if (std::isfinite(before)
        && ((before > 0 && before == mTraitMax && trait < before)
            || (std::abs(before) == mEpaisseurMax && !(std::abs(trait) >= std::abs(before))))) {
        mMaxAJour = false;
        return;
    }
    if (std::isfinite(trait)) {
        mTraitMax = std::max(mTraitMax, trait);
        mEpaisseurMax = std::max(mEpaisseurMax, std::abs(trait));
    }
}

void Index_Boites::Calcule_Traits_Max()
{
    mTraitMax = mEpaisseurMax = 0;
    for (const double t : mTraits) {
        if (!std::isfinite(t))
            continue;
        mTraitMax = std::max(mTraitMax, t);
        mEpaisseurMax = std::max(mEpaisseurMax, std::abs(t));
    }
    mMaxAJour = true;
}

double Index_Boites::Trait_Max()
{
    if (!mMaxAJour)
        Calcule_Traits_Max();
    return mTraitMax;
}

std::optional<double> Index_Boites::Epaisseur_Max()
{
    if (mNonNombres > 0)
        return std::nullopt;
    if (!mMaxAJour)
        Calcule_Traits_Max();
    return mEpaisseurMax;
}

void Index_Boites::Suit(const Liste& liste, int64_t last)
{
    // Nothing noted, nothing made, no list changed: the index holds.
    const Etat_Liste etat { sOrdres, Objet_Dessin::Generation_Boites, Objet_Dessin::Naissances,
        Liste::StructureChanges(), liste.data(), liste.Count(), last };
    if (etat == mEtat)
        return;
    Synchronise(liste, last);
    mEtat = etat;
}

void Index_Boites::Synchronise(const Liste& liste, int64_t last)
{
    mEtat = {};
    const size_t count = liste.Count() == 0 ? 0 : static_cast<size_t>(std::max<int64_t>(last, 0)) + 1;
    const std::shared_ptr<Objet_Dessin>* objets = liste.data();

    // The journal since the last look; when it names more than a quarter of the list, or
    // holds more than it keeps, every box is read again.
    const int64_t generation = Objet_Dessin::Generation_Boites;
    bool tout = mGeneration < 0 || generation - mGeneration > Objet_Dessin::Taille_Journal;
    Notes notes;
    if (!tout) {
        notes.Lit_Journal(mGeneration, generation);
        tout = notes.objets.size() > count / 4 + 64;
    }
    mGeneration = generation;
    if (tout) {
        Remplit_Tout(objets, count);
        return;
    }

    // The positions that hold the same objects as before, the noted ones read again.
    const size_t before = mObjets.size();
    const size_t common = std::min(before, count);
    size_t i = 0;
    for (; i < common; ++i) {
        Objet_Dessin* o = objets[i].get();
        if (o != mObjets[i])
            break;
        if (notes.Contient(o)) {
            // An object the index never read, at the address of one it held: a new object.
            if (o->Etat_Index == Objet_Dessin::Hors_Index)
                Change_Positions(i);
            Renouvelle(mParPosition[i], *o);
        }
    }
    if (i < before || i < count) {
        Change_Positions(i);
        Oublie_Reponses();
        if (i == before) {
            // Objects added at the end.
            mObjets.resize(count);
            mParPosition.resize(count);
            for (; i < count; ++i) {
                mObjets[i] = objets[i].get();
                mParPosition[i] = Nouvelle(*objets[i], i);
            }
        } else if (i == count) {
            // Objects gone from the end.
            for (size_t k = count; k < before; ++k)
                Libere(mParPosition[k]);
            mObjets.resize(count);
            mParPosition.resize(count);
        } else {
            Relie(objets, i, count, notes);
        }
    }
    Regrille_Si_Besoin();
}

void Index_Boites::Change_Positions(size_t first)
{
    ++mGenerationListe;
    mChangements[static_cast<size_t>(mGenerationListe) % mChangements.size()]
        = { mGenerationListe, static_cast<int64_t>(first) };
}

int64_t Index_Boites::Inchangees_Depuis(int64_t generation) const
{
    if (generation == mGenerationListe)
        return INT64_MAX;
    if (generation < 0 || generation > mGenerationListe
        || mGenerationListe - generation > static_cast<int64_t>(mChangements.size()))
        return 0;
    int64_t inchangees = INT64_MAX;
    for (int64_t g = generation + 1; g <= mGenerationListe; ++g) {
        const auto& [reached, first] = mChangements[static_cast<size_t>(g) % mChangements.size()];
        if (reached != g)
            return 0;
        inchangees = std::min(inchangees, first);
    }
    return inchangees;
}

void Index_Boites::Remplit_Tout(const std::shared_ptr<Objet_Dessin>* objets, size_t count)
{
    Oublie_Reponses();
    Change_Positions(0);
    mObjets.resize(count);
    mParPosition.resize(count);
    mEntrees.assign(count, Entree {});
    mBornes.assign(count, Boite {});
    mPicks.assign(count, Boite {});
    mTraits.assign(count, 0.0);
    mNonNombres = 0;
    mMaxAJour = false;
    mLibres.clear();
    for (size_t i = 0; i < count; ++i) {
        Entree& e = mEntrees[i];
        mObjets[i] = e.objet = objets[i].get();
        e.position = static_cast<int32_t>(i);
        Lit(*objets[i], static_cast<int32_t>(i));
        mParPosition[i] = static_cast<int32_t>(i);
    }
    Construit_Grille();
}

void Index_Boites::Relie(
    const std::shared_ptr<Objet_Dessin>* objets, size_t from, size_t count, const Notes& notes)
{
    // Each object of the list from `from` on is looked for among the earlier positions, first
    // where the last one found suggests (an object added or removed shifts the rest by one),
    // then further away on both sides. An object found keeps its entry, which only changes
    // position; the search is bounded, so that a list made mostly of objects the index never
    // had costs about what reading them does.
    const std::vector<const Objet_Dessin*> avant(
        mObjets.begin() + static_cast<std::ptrdiff_t>(from), mObjets.end());
    const std::vector<int32_t> entreesAvant(
        mParPosition.begin() + static_cast<std::ptrdiff_t>(from), mParPosition.end());
    std::vector<char> repris(avant.size(), 0);
    mObjets.resize(count);
    mParPosition.resize(count);
    const auto n = static_cast<int64_t>(avant.size());
    int64_t budget = 8 * (n + static_cast<int64_t>(count - from)) + 1024;
    int64_t decalage = 0; // earlier position minus new one, both counted from `from`
    const auto libre = [&](int64_t j, const Objet_Dessin* o) {
        return j >= 0 && j < n && avant[static_cast<size_t>(j)] == o && !repris[static_cast<size_t>(j)];
    };
    for (size_t i = from; i < count; ++i) {
        Objet_Dessin* o = objets[i].get();
        mObjets[i] = o;
        const auto k = static_cast<int64_t>(i - from);
        const int64_t guess = k + decalage;
        int64_t j = -1;
        for (int64_t r = 0; j < 0 && budget > 0; ++r) {
            if (guess + r >= n && guess - r < 0)
                break;
            budget -= 2;
            if (libre(guess + r, o))
                j = guess + r;
            else if (libre(guess - r, o))
                j = guess - r;
        }
        if (j < 0) {
            mParPosition[i] = Nouvelle(*o, i);
            continue;
        }
        repris[static_cast<size_t>(j)] = 1;
        decalage = j - k;
        const int32_t e = entreesAvant[static_cast<size_t>(j)];
        mParPosition[i] = e;
        mEntrees[static_cast<size_t>(e)].position = static_cast<int32_t>(i);
        if (notes.Contient(o))
            Renouvelle(e, *o);
    }
    for (size_t j = 0; j < avant.size(); ++j) {
        if (!repris[j])
            Libere(entreesAvant[j]);
    }
}

int32_t Index_Boites::Nouvelle(Objet_Dessin& o, size_t position)
{
    int32_t id;
    if (!mLibres.empty()) {
        id = mLibres.back();
        mLibres.pop_back();
    } else {
        id = static_cast<int32_t>(mEntrees.size());
        mEntrees.emplace_back();
        mBornes.emplace_back();
        mPicks.emplace_back();
        mTraits.emplace_back(0.0);
    }
    Entree& e = mEntrees[static_cast<size_t>(id)];
    e.objet = &o;
    e.position = static_cast<int32_t>(position);
    Lit(o, id);
    Inscrit(id);
    return id;
}

void Index_Boites::Libere(int32_t entree)
{
    Retire(entree);
    Note_Trait(entree, 0.0);
    Entree& e = mEntrees[static_cast<size_t>(entree)];
    e.objet = nullptr;
    e.position = -1;
    mLibres.push_back(entree);
    mEtendueJuste = false;
    if (mEtendueNulle)
        mEtendueConnue = false;
}

void Index_Boites::Etend(const Boite& b) const
{
    mEtendue.minX = std::min({ mEtendue.minX, b.minX, b.maxX });
    mEtendue.minY = std::min({ mEtendue.minY, b.minY, b.maxY });
    mEtendue.maxX = std::max({ mEtendue.maxX, b.minX, b.maxX });
    mEtendue.maxY = std::max({ mEtendue.maxY, b.minY, b.maxY });
}

std::optional<Index_Boites::Boite> Index_Boites::Etendue(bool juste) const
{
    if (!mEtendueConnue || (juste && !mEtendueJuste && !mEtendueNulle)) {
        // Every coordinate of each box lies within, also for bounds given the wrong way round.
        const double inf = std::numeric_limits<double>::infinity();
        mEtendue = { inf, inf, -inf, -inf };
        mEtendueNulle = false;
        for (size_t e = 0; e < mEntrees.size() && !mEtendueNulle; ++e) {
            if (mEntrees[e].objet == nullptr)
                continue;
            if (Finie(mBornes[e]))
                Etend(mBornes[e]);
            else
                mEtendueNulle = true;
        }
        mEtendueConnue = mEtendueJuste = true;
    }
    if (mEtendueNulle)
        return std::nullopt;
    return mEtendue;
}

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
                Cellule(c, r).push_back(entree);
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
    return { Colonne(x0), Rangee(y0), Colonne(x1), Rangee(y1) };
}

double Index_Boites::Taille_Courante() const
{
    // The larger side of the finite pick boxes of up to 4096 objects taken evenly over the
    // entries: the size three objects in four do not exceed.
    std::vector<double> tailles;
    const size_t pas = std::max<size_t>(1, mEntrees.size() / 4096);
    for (size_t id = 0; id < mEntrees.size(); id += pas) {
        const Boite& b = mPicks[id];
        if (mEntrees[id].objet && mEntrees[id].position != 0 && Finie(b))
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
        const Entree& e = mEntrees[id];
        const Boite& pick = mPicks[id];
        if (!e.objet || e.position == 0 || !Finie(pick))
            continue;
        x0 = std::min(x0, pick.minX);
        y0 = std::min(y0, pick.minY);
        x1 = std::max(x1, pick.maxX);
        y1 = std::max(y1, pick.maxY);
    }
    mCommuns.clear();
    for (std::vector<int32_t>& cell : mCellules)
        cell.clear();
    mNx = mNy = 0;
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
    for (size_t id = 0; id < mEntrees.size(); ++id) {
        if (mEntrees[id].objet)
            Inscrit(static_cast<int32_t>(id));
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
    const Entree& e = mEntrees[static_cast<size_t>(entree)];
    const Boite& b = mPicks[static_cast<size_t>(entree)];
    if (e.position != 0 && mNx > 0 && Finie(b) && b.minX <= b.maxX && b.minY <= b.maxY) {
        const Portee p = Cellules_Rect(b.minX, b.minY, b.maxX, b.maxY);
        if (int64_t { p.c1 - p.c0 + 1 } * (p.r1 - p.r0 + 1) <= Cellules_Max)
            return p;
    }
    return {};
}

void Index_Boites::Inscrit(int32_t entree)
{
    Entree& e = mEntrees[static_cast<size_t>(entree)];
    e.cellules = Portee_De(entree);
    const Portee& p = e.cellules;
    if (p.c1 < p.c0) {
        mCommuns.push_back(entree);
        return;
    }
    for (int32_t r = p.r0; r <= p.r1; ++r)
        for (int32_t c = p.c0; c <= p.c1; ++c)
            Cellule(c, r).push_back(entree);
}

void Index_Boites::Ote(std::vector<int32_t>& v, int32_t entree)
{
    const auto it = std::find(v.begin(), v.end(), entree);
    if (it != v.end()) {
        *it = v.back();
        v.pop_back();
    }
}

void Index_Boites::Retire(int32_t entree)
{
    const Portee& p = mEntrees[static_cast<size_t>(entree)].cellules;
    if (p.c1 < p.c0) {
        Ote(mCommuns, entree);
        return;
    }
    for (int32_t r = p.r0; r <= p.r1; ++r)
        for (int32_t c = p.c0; c <= p.c1; ++c)
            Ote(Cellule(c, r), entree);
}

void Index_Boites::Oublie_Reponses()
{
    for (Reponse& r : mReponses)
        r.valide = false;
}

template <class F>
bool Index_Boites::Candidats(
    double x0, double y0, double x1, double y1, int64_t limit, F&& f, bool once) const
{
    if (mNx == 0 || !std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)
        || x0 > x1 || y0 > y1)
        return false;
    const Portee p = Cellules_Rect(x0, y0, x1, y1);
    if (int64_t { p.c1 - p.c0 + 1 } * (p.r1 - p.r0 + 1) > limit)
        return false;
    for (const int32_t e : mCommuns)
        f(static_cast<size_t>(e));
    for (int32_t r = p.r0; r <= p.r1; ++r)
        for (int32_t c = p.c0; c <= p.c1; ++c)
            for (const int32_t e : Cellule(c, r)) {
                // An entry is listed in exactly the cells of its range: the first of them that the
                // rectangle meets is the corner of the two ranges' overlap.
                if (once) {
                    const Portee& q = mEntrees[static_cast<size_t>(e)].cellules;
                    if (c != std::max(q.c0, p.c0) || r != std::max(q.r0, p.r0))
                        continue;
                }
                f(static_cast<size_t>(e));
            }
    return true;
}

const std::vector<int32_t>& Index_Boites::Trouves(bool pick, double x, double y, double t) const
{
    for (const Reponse& r : mReponses) {
        if (r.valide && r.pick == pick && r.x == x && r.y == y && r.t == t)
            return r.positions;
    }
    Reponse& r = mReponses[mProchaineReponse];
    mProchaineReponse = (mProchaineReponse + 1) % 4;
    r.valide = true;
    r.pick = pick;
    r.x = x;
    r.y = y;
    r.t = t;
    r.positions.clear();
    const std::vector<Boite>& boites = pick ? mPicks : mBornes;
    const auto retient = [&](size_t e) {
        if (Tient(boites[e], x, y, t))
            r.positions.push_back(mEntrees[e].position);
    };
    if (Candidats(x - t, y - t, x + t, y + t, Cellules_Recherche_Max, retient)) {
        std::sort(r.positions.begin(), r.positions.end());
        r.positions.erase(std::unique(r.positions.begin(), r.positions.end()), r.positions.end());
    } else {
        for (size_t i = 0; i < mParPosition.size(); ++i) {
            if (Tient(boites[static_cast<size_t>(mParPosition[i])], x, y, t))
                r.positions.push_back(static_cast<int32_t>(i));
        }
    }
    return r.positions;
}

int64_t Index_Boites::Prochain(
    bool pick, int64_t from, int64_t to, int64_t step, double x, double y, double t) const
{
    if ((to - from) * step < 0)
        return from;
    const int64_t count = static_cast<int64_t>(mObjets.size());
    for (const int64_t end : { from, to }) {
        if (end < 0 || end >= count)
            vk::detail::throwArrayIndex(end, count);
    }
    const std::vector<int32_t>& found = Trouves(pick, x, y, t);
    if (step > 0) {
        const auto it = std::lower_bound(found.begin(), found.end(), from);
        return it != found.end() && *it <= to ? *it : to + 1;
    }
    const auto it = std::upper_bound(found.begin(), found.end(), from);
    if (it == found.begin() || *(it - 1) < to)
        return to - 1;
    return *(it - 1);
}

int64_t Index_Boites::Prochain_Pres(
    int64_t from, int64_t to, int64_t step, double x, double y, double t) const
{
    return Prochain(false, from, to, step, x, y, t);
}

int64_t Index_Boites::Prochain_Sous(
    int64_t from, int64_t to, int64_t step, double x, double y, double t) const
{
    return Prochain(true, from, to, step, x, y, t);
}

void Index_Boites::Dans_Rectangle(double left, double top, double right, double bottom, int64_t from,
    int64_t to, std::vector<int64_t>& out) const
{
    out.clear();
    from = std::max<int64_t>(from, 0);
    to = std::min<int64_t>(to, Dernier());
    if (from > to)
        return;
    const auto rencontre = [&](const Boite& b) {
        return !(b.maxX < left || b.maxY < top || b.minX > right || b.minY > bottom);
    };
    // A rectangle over much of the grid, or a short range, walks the positions in order.
    const int64_t limit = std::min<int64_t>(int64_t { mNx } * mNy / 8, (to - from + 1) / 4);
    const bool grille = Candidats(
        left, top, right, bottom, limit,
        [&](size_t e) {
            if (!rencontre(mBornes[e]))
                return;
            const int32_t position = mEntrees[e].position;
            if (position >= from && position <= to)
                out.push_back(position);
        },
        true);
    if (grille) {
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return;
    }
    for (int64_t i = from; i <= to; ++i) {
        if (rencontre(Bornes(i)))
            out.push_back(i);
    }
}
