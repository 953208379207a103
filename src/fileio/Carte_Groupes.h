#pragma once

// The new group numbers of copies made in one operation (paste, duplicate, the rows and circles of
// copies): each old number met gets the drawing's next free number, in the order first met,
// whatever the level it is met at, so that copies form new groups of the same structure and never
// join existing ones. The operation then raises the drawing's group counter by Count().

#include "model/object/Objet_Dessin.h"
#include "platform/base/Array.h"

#include <QHash>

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
                auto found = mNouveaux.constFind(key);
                if (found == mNouveaux.constEnd()) {
                    mCompteur += 1;
                    mAnciens.push_back(key.second);
                    found = mNouveaux.insert(key, mCompteur);
                }
                const Vu seen { key, found.value(), true };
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
        mNouveaux.clear();
        mAnciens.clear();
        mVus = {};
    }

private:
    using Table = QHash<std::pair<int64_t, int64_t>, int64_t>;
    int64_t& mCompteur;
    const int64_t mBase;
    Table mNouveaux;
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
