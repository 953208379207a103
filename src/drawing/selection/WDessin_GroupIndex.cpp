/*
 * Keeps the outermost group found at each list position, with a compact run of the grouped
 * positions and a table sorted by group. The queries first go through Actualise, which compares
 * the list, group generation and last position with those last seen and rereads only the tail that
 * may differ. Fait_Membres then sorts the table, only for queries that need it. The answers point
 * into the index's own vectors, so a later query may change them.
 */
#include "drawing/selection/WDessin_GroupIndex.h"

#include "model/object/Objet_Dessin.h"

#include <algorithm>

void Index_Groupes::Actualise(const Liste& liste, int64_t last, int64_t listGeneration, int64_t inchangees)
{
    last = std::min(last, liste.LastIndex());
    if (mGeneration == sGeneration && mGenerationListe == listGeneration && mDernier == last)
        return;
    // The positions before `from` hold the objects they held, with the group numbers they had
    // (no group was changed since): what the index knows of them holds.
    int64_t from = 0;
    // When sGeneration has moved, group numbers may differ at positions below inchangees too, so
    // from stays 0. With mDernier 9, last 10 and inchangees 10, from is 10 and one object is read.
    if (mGeneration == sGeneration && mGenerationListe >= 0)
        from = std::max<int64_t>(0, std::min({ inchangees, mDernier + 1, last + 1 }));
    mGeneration = sGeneration;
    mGenerationListe = listGeneration;
    mDernier = last;
    mExterieurs.resize(static_cast<size_t>(last + 1));
    std::fill(mExterieurs.begin() + from, mExterieurs.end(), Aucun);
    const std::vector<Groupee>& entrees = mGroupees.Entrees();
    mGroupees.Coupe(
        static_cast<size_t>(std::lower_bound(entrees.begin(), entrees.end(), from,
                                [](const Groupee& g, int64_t position) { return g.first < position; })
            - entrees.begin()));
    const std::shared_ptr<Objet_Dessin>* objets = liste.data();
    // The objects lie apart in memory: each is asked for a few steps ahead of its turn.
    constexpr int64_t Avance = 16;
    bool nouveaux = false;
    for (int64_t i = from; i <= last; ++i) {
        if (i + Avance <= last && objets[i + Avance])
            __builtin_prefetch(&objets[i + Avance]->Num_Group);
        if (!objets[i])
            continue;
        const vk::Array<int64_t>& groups = objets[i]->Num_Group;
        if (groups.empty())
            continue;
        const int64_t outermost = groups.data()[groups.Count() - 1];
        mExterieurs[static_cast<size_t>(i)] = outermost;
        mGroupees.Ajoute(static_cast<int32_t>(i), outermost);
        nouveaux = true;
    }
    // Dropping the tail leaves mMembres sorted, so it can be kept. A new grouped object may belong
    // in the middle, so the table is emptied for Fait_Membres to build again.
    if (from == 0 || nouveaux) {
        mMembres.clear();
        mMembresFaits = false;
    } else {
        std::erase_if(mMembres, [&](const std::pair<int64_t, int32_t>& m) { return m.second >= from; });
    }
}

bool Index_Groupes::GroupedRun::Descend(size_t first, size_t end) const
{
    // upper_bound passes over a descent at first itself, which compares that entry with one
    // outside the stretch.
    const auto after = std::upper_bound(mDescentes.begin(), mDescentes.end(), first);
    return after != mDescentes.end() && *after < end;
}

void Index_Groupes::GroupedRun::Coupe(size_t from)
{
    mEntrees.resize(std::min(from, mEntrees.size()));
    // One element more than the entries: the leading 0 stays even when they all go, and Ajoute
    // reads it through back().
    mOuvertures.resize(mEntrees.size() + 1);
    mDescentes.erase(
        std::lower_bound(mDescentes.begin(), mDescentes.end(), mEntrees.size()), mDescentes.end());
}

// Groups 5, 5, 3 added in turn give mOuvertures 0, 1, 1, 2 and mDescentes 2. Positions must come
// in ascending order, since Actualise searches them by halves.
void Index_Groupes::GroupedRun::Ajoute(int32_t position, int64_t group)
{
    const bool apres = !mEntrees.empty();
    const int64_t avant = apres ? mEntrees.back().second : Aucun;
    if (apres && group < avant)
        mDescentes.push_back(mEntrees.size());
    mEntrees.emplace_back(position, group);
    mOuvertures.push_back(mOuvertures.back() + (!apres || group != avant ? 1 : 0));
}

// Appends without clearing, since mMembres is empty whenever mMembresFaits is false.
void Index_Groupes::Fait_Membres()
{
    if (mMembresFaits)
        return;
    mMembresFaits = true;
    for (size_t i = 0; i < mExterieurs.size(); ++i) {
        if (mExterieurs[i] != Aucun)
            mMembres.emplace_back(mExterieurs[i], static_cast<int32_t>(i));
    }
    std::sort(mMembres.begin(), mMembres.end());
}

const std::vector<int64_t>& Index_Groupes::Exterieurs(
    const Liste& liste, int64_t last, int64_t listGeneration, int64_t inchangees)
{
    Actualise(liste, last, listGeneration, inchangees);
    return mExterieurs;
}

const Index_Groupes::GroupedRun& Index_Groupes::Groupees(
    const Liste& liste, int64_t last, int64_t listGeneration, int64_t inchangees)
{
    Actualise(liste, last, listGeneration, inchangees);
    return mGroupees;
}

const std::vector<std::pair<int64_t, int32_t>>& Index_Groupes::Membres_Par_Groupe(
    const Liste& liste, int64_t last, int64_t listGeneration, int64_t inchangees)
{
    Actualise(liste, last, listGeneration, inchangees);
    Fait_Membres();
    return mMembres;
}

// The pointers lead into mPositions, which the next call refills; a group without members gives an
// empty range.
std::pair<const int32_t*, const int32_t*> Index_Groupes::Membres(
    const Liste& liste, int64_t last, int64_t listGeneration, int64_t inchangees, int64_t group)
{
    Actualise(liste, last, listGeneration, inchangees);
    Fait_Membres();
    const auto first
        = std::lower_bound(mMembres.begin(), mMembres.end(), std::pair<int64_t, int32_t>(group, INT32_MIN));
    const auto end = std::upper_bound(first, mMembres.end(), std::pair<int64_t, int32_t>(group, INT32_MAX));
    mPositions.clear();
    for (auto it = first; it != end; ++it)
        mPositions.push_back(it->second);
    return { mPositions.data(), mPositions.data() + mPositions.size() };
}
