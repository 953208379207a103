#include "drawing/selection/WDessin_BoxIndex.h"

#include "model/object/Objet_Dessin.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>
#include <span>
#include <utility>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace {

// A search under a point spanning more cells than this walks the boxes instead.
constexpr int64_t Cellules_Recherche_Max = 256;
// How many entries of a cell ahead of the one tested a search asks for the boxes of.
constexpr size_t kReadAhead = 8;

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

Index_Boites::Boite_Englobante Index_Boites::Englobe(const Boite& b)
{
    // The largest single-precision value not above v, and the smallest not below it (a NaN for a
    // NaN). Values beyond the single-precision range go to its end or to an infinity, never
    // through a conversion that does not fit.
    constexpr double plusGrand = std::numeric_limits<float>::max();
    constexpr float infini = std::numeric_limits<float>::infinity();
    const auto versLeBas = [](double v) {
        if (v > plusGrand)
            return std::numeric_limits<float>::max();
        if (v < -plusGrand)
            return -infini;
        // The conversion, and where it rounded up (as likely as not, so not by a branch), the
        // value a step down: one step further from 0 for a negative value (-0 too, which a small
        // negative value gives), one step nearer for a positive one (never 0, which does not
        // round up from below).
        const auto f = static_cast<float>(v);
        const auto bits = std::bit_cast<uint32_t>(f);
        const uint32_t haut = static_cast<double>(f) > v ? 1 : 0;
        return std::bit_cast<float>(bits + ((bits >> 31) != 0 ? haut : 0U - haut));
    };
    // The same from the other side: negating is exact, and so is the rounding of a conversion.
    const auto versLeHaut = [&](double v) { return -versLeBas(-v); };
    return { versLeBas(b.minX), versLeBas(b.minY), versLeHaut(b.maxX), versLeHaut(b.maxY) };
}

float Index_Boites::Seuil_Dessous(double h)
{
    // Pas_Dessous(f) <= h holds when Pas_Dessous(f) is at most the largest single-precision
    // value not above h: when f is at most the next one up from that.
    return Pas_Dessus(Englobe({ h, h, h, h }).minX);
}

float Index_Boites::Seuil_Dessus(double b)
{
    return Pas_Dessous(Englobe({ b, b, b, b }).maxX);
}

void Index_Boites::Etend_Par_Les_Bornes(
    int64_t from, int64_t to, double& minX, double& minY, double& maxX, double& maxY) const
{
    from = std::max<int64_t>(from, 0);
    to = std::min<int64_t>(to, Dernier());
    // Each kept edge lies within a step of single precision of the object's: first what the kept
    // boxes tell of the four values, within such a step (a NaN, which no walk takes, leaves them);
    // then the objects whose kept box reaches within that step of a value give their own bounds.
    constexpr float inf = std::numeric_limits<float>::infinity();
    float x0 = inf, y0 = inf, x1 = -inf, y1 = -inf;
    for (int64_t i = from; i <= to; ++i) {
        const Boite_Englobante& b = mBornes[static_cast<size_t>(Entree_A(static_cast<size_t>(i)))];
        x0 = std::min(x0, b.minX);
        y0 = std::min(y0, b.minY);
        x1 = std::max(x1, b.maxX);
        y1 = std::max(y1, b.maxY);
    }
    // An object may move a value where a step below its kept edge reaches the bound the kept
    // boxes give that value, a step above the least of them.
    const float sx0 = Seuil_Dessous(std::min(minX, static_cast<double>(Pas_Dessus(x0))));
    const float sy0 = Seuil_Dessous(std::min(minY, static_cast<double>(Pas_Dessus(y0))));
    const float sx1 = Seuil_Dessus(std::max(maxX, static_cast<double>(Pas_Dessous(x1))));
    const float sy1 = Seuil_Dessus(std::max(maxY, static_cast<double>(Pas_Dessous(y1))));
    for (int64_t i = from; i <= to; ++i) {
        const Boite_Englobante& b = mBornes[static_cast<size_t>(Entree_A(static_cast<size_t>(i)))];
        if (!(b.minX <= sx0 || b.minY <= sy0 || b.maxX >= sx1 || b.maxY >= sy1))
            continue;
        const Boite v = Bornes(i);
        minX = std::min(minX, v.minX);
        minY = std::min(minY, v.minY);
        maxX = std::max(maxX, v.maxX);
        maxY = std::max(maxY, v.maxY);
    }
}

void Index_Boites::Lit(Objet_Dessin& o, int32_t entree, bool suivante)
{
    o.Etat_Index = Objet_Dessin::Lu_Par_Index;
    const double trait = o.Return_type() == Code_Objet::String ? -o.Ep_Trait : o.Ep_Trait;
    if (suivante) {
        // Only a reading of every object takes this road: the maxima are sought again after it.
        mTraits.Ajoute(trait);
        mNonNombres += std::isfinite(trait) ? 0 : 1;
    } else {
        Note_Trait(entree, trait);
    }
    const Boite bornes { o.Min_x, o.Min_y, o.Max_x, o.Max_y };
    mBornes[static_cast<size_t>(entree)] = Englobe(bornes);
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
        const Boite pick { std::min(bornes.minX, cx), std::min(bornes.minY, cy), std::max(bornes.maxX, cx),
            std::max(bornes.maxY, cy) };
        if (std::memcmp(&pick, &bornes, sizeof pick) != 0) {
            Pose_Pick(entree, &pick);
            return;
        }
    }
    Pose_Pick(entree, nullptr);
}

void Index_Boites::Pose_Pick(int32_t entree, const Boite* propre)
{
    int32_t& k = mEntrees[static_cast<size_t>(entree)].pick;
    if (!propre) {
        if (k >= 0)
            mPicks_Libres.push_back(k);
        k = -1;
        return;
    }
    if (k < 0) {
        if (mPicks_Libres.empty()) {
            k = static_cast<int32_t>(mPicks_Propres.size());
            mPicks_Propres.emplace_back();
        } else {
            k = mPicks_Libres.back();
            mPicks_Libres.pop_back();
        }
    }
    mPicks_Propres[static_cast<size_t>(k)] = *propre;
}

void Index_Boites::Traits::Reinitialise(size_t count)
{
    mValeurs.clear();
    mLibres.clear();
    mPar_Valeur.clear();
    std::vector<double>().swap(mLarges);
    std::vector<uint16_t>().swap(mNumeros);
    mNumeros.reserve(count);
    mDernier = Aucun;
}

void Index_Boites::Traits::Ajoute_Autre(double valeur)
{
    if (mLarges.empty()) {
        const uint16_t n = Numero(valeur);
        if (n != Aucun) {
            mNumeros.push_back(n);
            return;
        }
        Elargit();
    }
    mLarges.push_back(valeur);
}

uint16_t Index_Boites::Traits::Numero(double valeur)
{
    const auto bits = std::bit_cast<uint64_t>(valeur);
    if (mDernier != Aucun && bits == mDerniere) {
        ++mValeurs[mDernier].entrees;
        return mDernier;
    }
    uint16_t n = Aucun;
    if (const auto found = mPar_Valeur.find(bits); found != mPar_Valeur.end()) {
        n = found->second;
    } else if (!mLibres.empty()) {
        n = mLibres.back();
        mLibres.pop_back();
    } else if (mValeurs.size() < Aucun && (mValeurs.size() < 1024 || 8 * mValeurs.size() < mNumeros.size())) {
        n = static_cast<uint16_t>(mValeurs.size());
        mValeurs.emplace_back();
    } else {
        return Aucun;
    }
    if (mValeurs[n].entrees == 0) {
        mValeurs[n].valeur = valeur;
        mPar_Valeur.emplace(bits, n);
    }
    ++mValeurs[n].entrees;
    mDerniere = bits;
    mDernier = n;
    return n;
}

void Index_Boites::Traits::Elargit()
{
    mLarges.resize(mNumeros.size());
    for (size_t e = 0; e < mNumeros.size(); ++e)
        mLarges[e] = mValeurs[mNumeros[e]].valeur;
    std::vector<uint16_t>().swap(mNumeros);
    std::vector<Valeur_Tenue>().swap(mValeurs);
    std::vector<uint16_t>().swap(mLibres);
    std::unordered_map<uint64_t, uint16_t>().swap(mPar_Valeur);
    mDernier = Aucun;
}

void Index_Boites::Traits::Pose_Autre(size_t entree, double valeur)
{
    if (mLarges.empty()) {
        uint16_t& n = mNumeros[entree];
        if (--mValeurs[n].entrees == 0) {
            mPar_Valeur.erase(std::bit_cast<uint64_t>(mValeurs[n].valeur));
            mLibres.push_back(n);
            if (mDernier == n)
                mDernier = Aucun;
        }
        n = Numero(valeur);
        if (n != Aucun)
            return;
        // The entry's own value is written below, whatever its number said.
        n = 0;
        Elargit();
    }
    mLarges[entree] = valeur;
}

void Index_Boites::Note_Trait(int32_t entree, double trait)
{
    const double before = mTraits.Valeur(static_cast<size_t>(entree));
    mTraits.Pose(static_cast<size_t>(entree), trait);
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
    mTraits.Pour_Chaque_Valeur([&](double t) {
        if (!std::isfinite(t))
            return;
        mTraitMax = std::max(mTraitMax, t);
        mEpaisseurMax = std::max(mEpaisseurMax, std::abs(t));
    });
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
    const Etat_Liste etat { Places_Listes::Ordres, Objet_Dessin::Generation_Boites, Objet_Dessin::Naissances,
        Liste::StructureChanges(), liste.data(), liste.Count(), last };
    if (etat == mEtat)
        return;
    // Only notes, and objects made that have ended since: each position holds what it held.
    Etat_Liste places = etat;
    places.journal = mEtat.journal;
    places.naissances = mEtat.naissances;
    if (mEtat.journal >= 0 && places == mEtat) {
        Synchronise(liste, last,
            Places_Listes::Naissances_Finies(mEtat.naissances) ? Depuis::Notes : Depuis::Naissances);
    } else {
        Synchronise(liste, last, Depuis::Tout, Positions_Tenues(liste));
    }
    mEtat = etat;
    mFins = { etat.structure, SIZE_MAX };
}

void Index_Boites::Fin_Changee(int64_t first)
{
    // One change more than those told since the last look: any other breaks the chain, and the
    // count then never comes back to what the chain reached.
    if (mEtat.journal < 0 || mFins.structure + 1 != Liste::StructureChanges()
        || Places_Listes::Ordres != mEtat.ordres) {
        mFins.tenues = 0;
        return;
    }
    mFins.structure += 1;
    mFins.tenues = std::min(mFins.tenues, static_cast<size_t>(std::max<int64_t>(first, 0)));
}

size_t Index_Boites::Positions_Tenues(const Liste& liste) const
{
    if (mEtat.journal < 0 || Places_Listes::Ordres != mEtat.ordres
        || mFins.structure != Liste::StructureChanges())
        return 0;
    const size_t tenues = std::min({ mFins.tenues, liste.size(), mObjets.size() });
    if (tenues == 0)
        return 0;
    // An object made since then that lives on may have been written anywhere in the list: each of
    // them must stand beyond those positions, where they are compared.
    const size_t reste = liste.size() - tenues;
    if (reste > 4096)
        return 0;
    std::vector<uintptr_t> apres(reste);
    for (size_t p = tenues; p < liste.size(); ++p)
        apres[p - tenues] = reinterpret_cast<uintptr_t>(liste.data()[p].get());
    std::sort(apres.begin(), apres.end());
    return Places_Listes::Naissances_Finies(mEtat.naissances, apres) ? tenues : 0;
}

bool Index_Boites::Relit_Notes(const std::shared_ptr<Objet_Dessin>* objets, size_t count, const Notes& notes)
{
    if (!mTable_A_Jour && !(mTable_Attendue && notes.objets.empty()))
        return false;
    for (const Objet_Dessin* note : notes.objets) {
        const int32_t e = Entree_De(note);
        if (e < 0)
            continue; // an object of no position of the list
        const auto p = static_cast<size_t>(Position_De(static_cast<size_t>(e)));
        Objet_Dessin* o = p < count ? objets[p].get() : nullptr;
        if (o != note || o->Etat_Index == Objet_Dessin::Hors_Index)
            return false;
        Renouvelle(e, *o);
    }
    return true;
}

std::vector<size_t> Index_Boites::Positions_Notees(size_t end, const Notes& notes) const
{
    std::vector<size_t> positions;
    if (notes.objets.empty())
        return positions;
    if (!mTable_A_Jour || notes.objets.size() * 4 > end) {
        for (size_t p = 0; p < end; ++p) {
            if (notes.Contient(mObjets[p]))
                positions.push_back(p);
        }
        return positions;
    }
    // Every entry of a noted address, wherever the table keeps it.
    for (const Objet_Dessin* note : notes.objets) {
        for (size_t c = Case_De(note); mTable[c] != Case_Vide; c = (c + 1) & (mTable.size() - 1)) {
            const int32_t e = mTable[c];
            if (e < 0)
                continue;
            const int32_t p = Position_De(static_cast<size_t>(e));
            if (p >= 0 && static_cast<size_t>(p) < end && mObjets[static_cast<size_t>(p)] == note)
                positions.push_back(static_cast<size_t>(p));
        }
    }
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    return positions;
}

bool Index_Boites::Memes_Objets(const std::shared_ptr<Objet_Dessin>* objets, size_t count) const
{
    return count == mObjets.size() && Memes_Au_Debut(objets, count) == count;
}

size_t Index_Boites::Memes_Au_Debut(
    const std::shared_ptr<Objet_Dessin>* objets, size_t count, size_t from) const
{
    // Eight positions at a time with one test, where a walk of one at a time spends more on its
    // tests than on reading the two lists; the first that differs is then found one at a time.
    const size_t end = std::min(count, mObjets.size());
    const Objet_Dessin* const* tenus = mObjets.data();
    size_t i = std::min(from, end);
    for (; i + 8 <= end; i += 8) {
        uintptr_t ecart = 0;
        for (size_t k = i; k < i + 8; ++k)
            ecart |= reinterpret_cast<uintptr_t>(objets[k].get()) ^ reinterpret_cast<uintptr_t>(tenus[k]);
        if (ecart != 0)
            break;
    }
    while (i < end && objets[i].get() == tenus[i])
        ++i;
    return i;
}

void Index_Boites::Synchronise(const Liste& liste, int64_t last, Depuis depuis, size_t tenues)
{
    mVersion = ++sVersions;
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
    // Objects made that live on (a shape's pattern, kept with it) may have been written in the
    // place of others: a pass over the positions tells whether every one holds what it held,
    // and the noted objects are then read where they stand.
    const bool memesPlaces
        = depuis == Depuis::Notes || (depuis == Depuis::Naissances && Memes_Objets(objets, count));
    if (memesPlaces && Relit_Notes(objets, count, notes)) {
        Regrille_Si_Besoin();
        return;
    }

    // The positions that hold the same objects as before, then the noted ones among them read
    // again. Of the positions known to hold what they held, a noted one may hold another object
    // in place of one that ended: from there on the positions are compared.
    const size_t before = mObjets.size();
    size_t i = Memes_Au_Debut(objets, count, tenues);
    std::vector<size_t> notees = Positions_Notees(i, notes);
    if (tenues > 0) {
        const auto autre = std::find_if(notees.begin(), notees.end(),
            [&](size_t p) { return p < tenues && objets[p].get() != mObjets[p]; });
        if (autre != notees.end()) {
            i = *autre;
            notees.erase(autre, notees.end());
        }
    }
    for (const size_t p : notees) {
        Objet_Dessin* o = objets[p].get();
        // An object the index never read, at the address of one it held: a new object.
        if (o->Etat_Index == Objet_Dessin::Hors_Index)
            Change_Positions(p);
        Renouvelle(Entree_A(p), *o);
    }
    if (i < before || i < count) {
        Change_Positions(i);
        Oublie_Reponses();
        if (i == before) {
            // Objects added at the end; the list grows by doubling, for objects drawn one by one.
            if (count > mObjets.capacity())
                mObjets.reserve(std::max(count, 2 * mObjets.capacity()));
            for (; i < count; ++i) {
                mObjets.push_back(objets[i].get());
                const int32_t e = Nouvelle(*objets[i], i);
                if (!mEntreesEnOrdre) {
                    mParPosition.resize(i + 1);
                    mParPosition[i] = e;
                }
            }
        } else if (i == count) {
            // Objects gone from the end.
            for (size_t k = count; k < before; ++k)
                Libere(Entree_A(k), mObjets[k]);
            mObjets.resize(count);
            if (!mEntreesEnOrdre)
                mParPosition.resize(count);
        } else {
            Relie(objets, i, count, notes);
            bool enOrdre = true;
            for (size_t p = 0; p < count && enOrdre; ++p)
                enOrdre = mParPosition[p] == static_cast<int32_t>(p);
            if (enOrdre)
                Oublie_Entrees();
        }
    }
    Regrille_Si_Besoin();
    if (!mTable_A_Jour || mTable.size() > 8 * mObjets.size() + 4096)
        Refait_Table();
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
    Oublie_Entrees();
    mEntrees.assign(count, Entree {});
    mBornes.assign(count, Boite_Englobante {});
    mPicks_Propres.clear();
    mPicks_Libres.clear();
    mTraits.Reinitialise(count);
    mNonNombres = 0;
    mMaxAJour = false;
    mLibres.clear();
    for (size_t i = 0; i < count; ++i) {
        mObjets[i] = objets[i].get();
        Lit(*objets[i], static_cast<int32_t>(i), true);
    }
    Construit_Grille();
    // The table of addresses waits for the first look that needs it: a drawing only read and
    // looked at needs none.
    std::vector<int32_t>().swap(mTable);
    mTable_Remplies = 0;
    mTable_A_Jour = false;
    mTable_Attendue = true;
}

void Index_Boites::Relie(
    const std::shared_ptr<Objet_Dessin>* objets, size_t from, size_t count, const Notes& notes)
{
    // Each object of the list from `from` on is looked for among the earlier positions, first
    // where the last one found suggests (an object added or removed shifts the rest by one),
    // then further away on both sides. An object found keeps its entry, which only changes
    // position; the search is bounded, so that a list made mostly of objects the index never
    // had costs about what reading them does.
    if (mEntreesEnOrdre)
        Ecrit_Entrees(mObjets.size());
    const std::vector<const Objet_Dessin*> avant(
        mObjets.begin() + static_cast<std::ptrdiff_t>(from), mObjets.end());
    const std::vector<int32_t> entreesAvant(
        mParPosition.begin() + static_cast<std::ptrdiff_t>(from), mParPosition.end());
    std::vector<char> repris(avant.size(), 0);
    std::vector<size_t> nouvelles; // the positions of objects the index did not have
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
            nouvelles.push_back(i);
            continue;
        }
        repris[static_cast<size_t>(j)] = 1;
        decalage = j - k;
        const int32_t e = entreesAvant[static_cast<size_t>(j)];
        mParPosition[i] = e;
        mPositions[static_cast<size_t>(e)] = static_cast<int32_t>(i);
        if (notes.Contient(o))
            Renouvelle(e, *o);
    }
    // The entries of the objects gone are freed first, the last first, so that the objects new
    // to the index take them in the order of their positions: an object that took the place of
    // another (the lasso's outline drawn again) keeps its position's number.
    for (size_t j = avant.size(); j-- > 0;) {
        if (!repris[j])
            Libere(entreesAvant[j], avant[j]);
    }
    for (const size_t i : nouvelles)
        mParPosition[i] = Nouvelle(*objets[i], i);
}

void Index_Boites::Ecrit_Entrees(size_t tenues)
{
    mParPosition.resize(mObjets.size());
    std::iota(mParPosition.begin(), mParPosition.end(), 0);
    mPositions.resize(mEntrees.size());
    for (size_t e = 0; e < mPositions.size(); ++e)
        mPositions[e] = e < tenues ? static_cast<int32_t>(e) : -1;
    mEntreesEnOrdre = false;
}

void Index_Boites::Oublie_Entrees()
{
    std::vector<int32_t>().swap(mParPosition);
    std::vector<int32_t>().swap(mPositions);
    mEntreesEnOrdre = true;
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
        if (!mEntreesEnOrdre)
            mPositions.push_back(-1);
        mBornes.emplace_back();
        mTraits.Ajoute(0.0);
    }
    // The positions before this one hold the entries of their numbers while the entries are in
    // order: another entry taken here puts them out of order.
    if (mEntreesEnOrdre && static_cast<size_t>(id) != position)
        Ecrit_Entrees(position);
    if (!mEntreesEnOrdre)
        mPositions[static_cast<size_t>(id)] = static_cast<int32_t>(position);
    Lit(o, id);
    Inscrit(id);
    Range(id, &o);
    return id;
}

void Index_Boites::Libere(int32_t entree, const Objet_Dessin* o)
{
    Retire(entree);
    Enleve(entree, o);
    Note_Trait(entree, 0.0);
    Pose_Pick(entree, nullptr);
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    mBornes[static_cast<size_t>(entree)] = { nan, nan, nan, nan };
    if (!mEntreesEnOrdre)
        mPositions[static_cast<size_t>(entree)] = -1;
    mLibres.push_back(entree);
    mEtendueJuste = false;
    if (mEtendueNulle)
        mEtendueConnue = false;
}

size_t Index_Boites::Case_De(const Objet_Dessin* o) const
{
    return static_cast<size_t>(
        (reinterpret_cast<uintptr_t>(o) * uint64_t { 0x9E3779B97F4A7C15 }) >> (64 - mTable_Bits));
}

void Index_Boites::Refait_Table()
{
    // At most two thirds full when made: made again at three quarters, it has room for an
    // eighth more objects, and each entry costs the table 1.5 to 3 cases rather than 2 to 4 (with
    // few objects noted at a time, the longer probes cost nothing that shows).
    int bits = 10;
    while ((size_t { 1 } << bits) < mObjets.size() + mObjets.size() / 2)
        ++bits;
    mTable_Bits = bits;
    mTable.assign(size_t { 1 } << bits, Case_Vide);
    mTable_Remplies = 0;
    mTable_A_Jour = true;
    mTable_Attendue = false;
    for (size_t i = 0; i < mObjets.size(); ++i)
        Range(Entree_A(i), mObjets[i]);
}

void Index_Boites::Range(int32_t entree, const Objet_Dessin* o)
{
    if (!mTable_A_Jour)
        return;
    // Three quarters full: made again, larger, at the end of the step.
    if (4 * (mTable_Remplies + 1) > 3 * mTable.size()) {
        mTable_A_Jour = false;
        return;
    }
    for (size_t c = Case_De(o);; c = (c + 1) & (mTable.size() - 1)) {
        if (mTable[c] >= 0)
            continue;
        mTable_Remplies += mTable[c] == Case_Vide ? 1 : 0;
        mTable[c] = entree;
        return;
    }
}

void Index_Boites::Enleve(int32_t entree, const Objet_Dessin* o)
{
    if (!mTable_A_Jour)
        return;
    for (size_t c = Case_De(o); mTable[c] != Case_Vide; c = (c + 1) & (mTable.size() - 1)) {
        if (mTable[c] == entree) {
            mTable[c] = Case_Otee;
            return;
        }
    }
}

int32_t Index_Boites::Entree_De(const Objet_Dessin* o) const
{
    for (size_t c = Case_De(o); mTable[c] != Case_Vide; c = (c + 1) & (mTable.size() - 1)) {
        const int32_t e = mTable[c];
        if (e >= 0 && mObjets[static_cast<size_t>(Position_De(static_cast<size_t>(e)))] == o)
            return e;
    }
    return -1;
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
        // Each kept edge lies within a step of single precision of the object's: the kept boxes
        // tell each side of the extent within such a step, and only the objects whose kept box
        // reaches within it (a step below its edge reaching a step above the least), or is not
        // finite, are read. A free entry keeps a box of NaNs, which the first pass passes over.
        constexpr float infini = std::numeric_limits<float>::infinity();
        float x0 = infini, y0 = infini, x1 = -infini, y1 = -infini;
        for (const Boite_Englobante& b : mBornes) {
            const bool finie = std::isfinite(b.minX) && std::isfinite(b.minY) && std::isfinite(b.maxX)
                && std::isfinite(b.maxY);
            x0 = finie ? std::min({ x0, b.minX, b.maxX }) : x0;
            y0 = finie ? std::min({ y0, b.minY, b.maxY }) : y0;
            x1 = finie ? std::max({ x1, b.minX, b.maxX }) : x1;
            y1 = finie ? std::max({ y1, b.minY, b.maxY }) : y1;
        }
        const float sx0 = Pas_Dessus(Pas_Dessus(x0)), sy0 = Pas_Dessus(Pas_Dessus(y0));
        const float sx1 = Pas_Dessous(Pas_Dessous(x1)), sy1 = Pas_Dessous(Pas_Dessous(y1));
        for (size_t e = 0; e < mEntrees.size() && !mEtendueNulle; ++e) {
            const Boite_Englobante& b = mBornes[e];
            const bool loin = std::isfinite(b.minX) && std::isfinite(b.minY) && std::isfinite(b.maxX)
                && std::isfinite(b.maxY) && std::min(b.minX, b.maxX) > sx0 && std::min(b.minY, b.maxY) > sy0
                && std::max(b.minX, b.maxX) < sx1 && std::max(b.minY, b.maxY) < sy1;
            if (loin || Position_De(e) < 0)
                continue;
            const Boite exactes = Exactes(e);
            if (Finie(exactes))
                Etend(exactes);
            else
                mEtendueNulle = true;
        }
        mEtendueConnue = mEtendueJuste = true;
    }
    if (mEtendueNulle)
        return std::nullopt;
    return mEtendue;
}

void Index_Boites::Oublie_Reponses()
{
    for (Reponse& r : mReponses)
        r.valide = false;
}

template <class F>
bool Index_Boites::Candidats(
    double x0, double y0, double x1, double y1, int64_t limit, F&& f, bool once, bool picks) const
{
    if (mNx == 0 || !std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)
        || x0 > x1 || y0 > y1)
        return false;
    const Portee p = Cellules_Rect(x0, y0, x1, y1);
    if (int64_t { p.c1 - p.c0 + 1 } * (p.r1 - p.r0 + 1) > limit)
        return false;
    for (const int32_t e : mCommuns)
        f(static_cast<size_t>(e), false);
    const int32_t* const listees = mListees.data();
    for (int32_t r = p.r0; r <= p.r1; ++r) {
        const Case* const rangee = &Cellule(0, r);
        for (int32_t c = p.c0; c <= p.c1; ++c) {
            const std::span<const int32_t> cellule(listees + rangee[c].debut, rangee[c].nombre);
            for (size_t i = 0; i < cellule.size(); ++i) {
                // The entries lie anywhere in the tables: the boxes of those a few places on are
                // asked for while these are tested, and the entries read beside them.
                if (i + kReadAhead < cellule.size()) {
                    const auto a = static_cast<size_t>(cellule[i + kReadAhead]);
                    __builtin_prefetch(&mBornes[a]);
                    if (once || picks)
                        __builtin_prefetch(&mEntrees[a]);
                }
                const int32_t e = cellule[i];
                // An entry is listed in exactly the cells of its range: the first of them that the
                // rectangle meets is the corner of the two ranges' overlap.
                if (once) {
                    const Portee q = mEntrees[static_cast<size_t>(e)].cellules;
                    if (c != std::max(q.c0, p.c0) || r != std::max(q.r0, p.r0))
                        continue;
                }
                f(static_cast<size_t>(e), true);
            }
        }
    }
    return true;
}

Index_Boites::PointThresholds Index_Boites::Tenu(double x, double y, double t)
{
    // A threshold at or above every kept edge f for which f - t <= v, as Tient computes it: an
    // edge between the two that Tient turns away passes, and the tests after it turn its box
    // away, for they test boxes that it holds. The value of single precision a step above v + t
    // (a sum that Candidats asks to be finite) is one, unless that sum lost the digits of the
    // difference (v and t large, of opposite signs): the largest such edge is then found by
    // halving the values of single precision, in their order.
    const auto seuil = [t](double v) {
        constexpr double plusGrand = std::numeric_limits<float>::max();
        const auto tient = [&](float f) { return static_cast<double>(f) - t <= v; };
        const float pres = Pas_Dessus(static_cast<float>(std::clamp(v + t, -plusGrand, plusGrand)));
        if (!tient(Pas_Dessus(pres)))
            return pres;
        // The values in order, as unsigned numbers: -infinity, which holds, to +infinity, which
        // does not.
        const auto rang = [](float f) {
            const auto bits = std::bit_cast<uint32_t>(f);
            return (bits >> 31) != 0 ? ~bits : bits | 0x80000000U;
        };
        const auto valeur
            = [](uint32_t r) { return std::bit_cast<float>((r >> 31) != 0 ? r & 0x7FFFFFFFU : ~r); };
        uint32_t oui = rang(-std::numeric_limits<float>::infinity());
        uint32_t non = rang(std::numeric_limits<float>::infinity());
        while (non - oui > 1) {
            const uint32_t milieu = oui + (non - oui) / 2;
            (tient(valeur(milieu)) ? oui : non) = milieu;
        }
        return valeur(oui);
    };
    // x <= maxX + t reads -maxX - t <= -x: the negations are exact, and so is the rounding of
    // their sum and difference.
    PointThresholds p { x, y, t };
    p.seuils[0] = seuil(x);
    p.seuils[1] = seuil(y);
    p.seuils[2] = seuil(-x);
    p.seuils[3] = seuil(-y);
    return p;
}

inline bool Index_Boites::Sous(size_t entree, bool pick, const PointThresholds& p) const
{
    static_assert(sizeof(Boite_Englobante) == 4 * sizeof(float));
    const Boite_Englobante& b = mBornes[entree];
#if defined(__SSE__)
    const __m128 signes = _mm_set_ps(-0.F, -0.F, 0.F, 0.F); // maxY, maxX, minY, minX
    const __m128 bords = _mm_xor_ps(_mm_loadu_ps(reinterpret_cast<const float*>(&b)), signes);
    const bool large = _mm_movemask_ps(_mm_cmple_ps(bords, _mm_load_ps(p.seuils))) == 0xF;
#else
    const bool large = (b.minX <= p.seuils[0]) & (b.minY <= p.seuils[1]) & (-b.maxX <= p.seuils[2])
        & (-b.maxY <= p.seuils[3]);
#endif
    const auto tient = [&](const Boite& c) { return Tient(c, p.x, p.y, p.t); };
    return (large && PassAtEdges(entree, tient)) || (pick && HasPickBox(entree) && tient(Pick(entree)));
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
    // The point is made for the first candidate of a cell (a click on empty space meets none,
    // and the few of the common list are tested as they are); Candidats gives them only under a
    // finite point and tolerance.
    PointThresholds point;
    bool tenu = false;
    const auto retient = [&](size_t e, bool enCellule) {
        if (enCellule && !tenu) {
            point = Tenu(x, y, t);
            tenu = true;
        }
        if (enCellule ? Sous(e, pick, point) : Sous(e, pick, x, y, t))
            r.positions.push_back(Position_De(e));
    };
    // The cells of the point grown by t, and by the roundings of the tests, which compare x with
    // minX - t where the cells are those of x + t: both sums lie within a half step of double
    // precision of their values, a step that |x| + |t| bounds.
    const double margeX = (std::fabs(x) + std::fabs(t)) * 0x1p-52;
    const double margeY = (std::fabs(y) + std::fabs(t)) * 0x1p-52;
    if (Candidats(x - t - margeX, y - t - margeY, x + t + margeX, y + t + margeY, Cellules_Recherche_Max,
            retient, false, pick)) {
        std::sort(r.positions.begin(), r.positions.end());
        r.positions.erase(std::unique(r.positions.begin(), r.positions.end()), r.positions.end());
    } else {
        for (size_t i = 0; i < mObjets.size(); ++i) {
            if (Sous(static_cast<size_t>(Entree_A(i)), pick, x, y, t))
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
        [&](size_t e, bool) {
            if (!Passent(e, rencontre))
                return;
            const int32_t position = Position_De(e);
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
        if (Passent(static_cast<size_t>(Entree_A(static_cast<size_t>(i))), rencontre))
            out.push_back(i);
    }
}
