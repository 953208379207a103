#pragma once

// The new group numbers of copies made in one operation (paste, duplicate, the rows and circles of
// copies): each old number met gets the drawing's next free number, in the order first met,
// whatever the level it is met at, so that copies form new groups of the same structure and never
// join existing ones. The operation then raises the drawing's group counter by Count().

#include "model/object/Objet_Dessin.h"
#include "platform/base/Array.h"

#include <cstdint>
#include <unordered_map>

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
