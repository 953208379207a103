#pragma once

// The new group numbers of copies made in one operation (paste, duplicate, the rows and circles of
// copies): each old number met gets the drawing's next free number, in the order first met,
// whatever the level it is met at, so that copies form new groups of the same structure and never
// join existing ones. The operation then raises the drawing's group counter by Count().

#include "model/object/Objet_Dessin.h"
#include "platform/base/Array.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

class Carte_Groupes {
public:
    explicit Carte_Groupes(int64_t base)
        : mBase(base)
    {
    }
    int64_t Nouveau(int64_t old)
    {
        auto [it, added] = mNumbers.try_emplace(old, static_cast<int64_t>(mNumbers.size()) + 1);
        return mBase + it->second;
    }
    int64_t Count() const { return static_cast<int64_t>(mNumbers.size()); }

private:
    int64_t mBase;
    std::unordered_map<int64_t, int64_t> mNumbers;
};

// Gives the copy of a grouped source the new numbers of the source's groups.
inline void renumerote(Objet_Dessin& copy, const Objet_Dessin& source, Carte_Groupes& groups)
{
    if (!source.isGrouped)
        return;
    copy.isGrouped = true;
    vk::Array<int64_t> numbers;
    for (int64_t k = 0; k < source.Num_Group.Count(); ++k)
        numbers.Append(groups.Nouveau(source.Num_Group(k)));
    copy.Num_Group = numbers;
}

// The new group numbers of a drawing read or filled from outside: each (layer, old number) met
// gets the counter's next number, in the order the objects come and from the innermost level
// out, so that nesting survives and a group spread over layers becomes one group per layer.
// The old numbers are kept, so that numbers given to a list that is then put in another order
// can be taken back and given again in the new order.
class Renumerotation_Groupes {
public:
    explicit Renumerotation_Groupes(int64_t& counter)
        : mCompteur(counter)
        , mBase(counter)
    {
    }
    void Renumerote(Objet_Dessin& object)
    {
        if (!object.isGrouped || object.Num_Group.LastIndex() < 0)
            return;
        for (int64_t level = 0; level <= object.Num_Group.LastIndex(); ++level) {
            const std::pair<int64_t, int64_t> key(object.Num_Layer, object.Num_Group(level));
            // The objects of a group mostly come one after the other: each level remembers the
            // last group it met.
            Vu* vu = level < Niveaux_Vus ? &mVus[static_cast<size_t>(level)] : nullptr;
            if (vu == nullptr || !vu->connu || vu->cle != key) {
                const Vu seen { key, Numero(key), true };
                if (vu == nullptr) {
                    object.Num_Group(level) = seen.numero;
                    continue;
                }
                *vu = seen;
            }
            object.Num_Group(level) = vu->numero;
        }
        object.Marque_Change();
    }
    // Gives the objects of the list from 1 to last, all renumbered here, their old numbers back,
    // and the counter its value from before.
    void Annule(const vk::Array<std::shared_ptr<Objet_Dessin>>& list, int64_t last)
    {
        for (int64_t i = 1; i <= last; ++i) {
            Objet_Dessin& object = *list(i);
            if (!object.isGrouped)
                continue;
            for (int64_t level = 0; level <= object.Num_Group.LastIndex(); ++level)
                object.Num_Group(level) = mAnciens[static_cast<size_t>(object.Num_Group(level) - mBase - 1)];
        }
        mCompteur = mBase;
        mCases.clear();
        mAnciens.clear();
        mVus = {};
    }

private:
    // The new number of the key, the counter's next one the first time it is met: one look into
    // the table, which keeps each key beside its number.
    int64_t Numero(const std::pair<int64_t, int64_t>& key)
    {
        if (2 * (mAnciens.size() + 1) > mCases.size())
            Agrandit();
        Case* c = Place(key);
        if (!c->prise) {
            mCompteur += 1;
            mAnciens.push_back(key.second);
            *c = { key, mCompteur, true };
        }
        return c->numero;
    }
    struct Case {
        std::pair<int64_t, int64_t> cle;
        int64_t numero = 0;
        bool prise = false;
    };
    // The place of the key, or the empty one where it goes: a table at most half full always
    // has one. Numbers that follow one another on a layer take places that follow one another,
    // and each run of 64 numbers lies where the hash of the layer and the run puts it: a file's
    // groups come numbered in the order they are met, so each new one is looked for next to the
    // one before, in memory already at hand, where places spread over the whole table would
    // each wait for the memory. A place taken by another key sends the search 65 places on,
    // past the run there (an odd step meets every place of the table): numbers that follow one
    // another still go to places that follow one another, and a search does not walk through
    // another run.
    Case* Place(const std::pair<int64_t, int64_t>& key)
    {
        const uint64_t numero = static_cast<uint64_t>(key.second);
        uint64_t h = static_cast<uint64_t>(key.first) * 0x9E3779B97F4A7C15ULL ^ (numero >> 6);
        h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ULL;
        h = (h ^ (h >> 27)) * 0x94D049BB133111EBULL;
        h ^= h >> 31;
        h = (h << 6) | (numero & 63);
        const size_t masque = mCases.size() - 1;
        for (size_t i = h & masque;; i = (i + 65) & masque) {
            Case& c = mCases[i];
            if (!c.prise || c.cle == key)
                return &c;
        }
    }
    void Agrandit()
    {
        std::vector<Case> anciennes(std::max<size_t>(64, 2 * mCases.size()));
        anciennes.swap(mCases);
        for (const Case& c : anciennes) {
            if (c.prise)
                *Place(c.cle) = c;
        }
    }
    int64_t& mCompteur;
    const int64_t mBase;
    // A power of two of places, at most half of them taken.
    std::vector<Case> mCases;
    // The last group met at each of the innermost levels, and its new number.
    struct Vu {
        std::pair<int64_t, int64_t> cle;
        int64_t numero = 0;
        bool connu = false;
    };
    static constexpr int64_t Niveaux_Vus = 4;
    std::array<Vu, Niveaux_Vus> mVus {};
    // The old number of each new one, from the counter's value before + 1 on.
    std::vector<int64_t> mAnciens;
};
