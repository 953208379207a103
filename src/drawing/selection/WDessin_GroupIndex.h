#pragma once

// The members of each outermost group of a drawing's objects, by position in the list, so that
// a click on a grouped object finds its group without walking the whole list.
//
// The index is made again, lazily, when it is asked after a change: of the list (the box
// index's Generation_Liste, which moves whenever an object leaves or enters a position: objects
// added, deleted, moved, or lists restored by undo or read from a file) or of an object's group
// numbers in place (Index_Groupes::Change, which the group commands and the tools that form
// groups call). After a change of the list alone, only the positions from the first one changed
// on are read again: an object added at the end for a moment (the lasso's outline) costs
// nothing. A member it gives is checked against the object before use, so that even an index
// left behind by a change nobody told never makes a wrong object answer.

#include <climits>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/base/Array.h"

class Objet_Dessin;

class Index_Groupes {
public:
    using Liste = vk::Array<std::shared_ptr<Objet_Dessin>>;

    // To be called after any change of the group numbers of objects in a drawing's list.
    static void Change() { ++sGeneration; }

    // What Exterieurs gives for an object without group numbers.
    static constexpr int64_t Aucun = INT64_MIN;

    // The positions, ascending, from 0 to last, whose objects had `group` as their outermost
    // group when the index was made; `liste` is the one whose positions were in step with
    // listGeneration (Index_Boites::Generation_Liste).
    // `inchangees` tells how many positions from 0 on hold the objects they held at the list
    // generation the index was last made for (Index_Boites::Inchangees_Depuis): only the others
    // are read again.
    std::pair<const int32_t*, const int32_t*> Membres(
        const Liste& liste, int64_t last, int64_t listGeneration, int64_t inchangees, int64_t group);
    // The outermost group of the object at each position from 0 to last, as the index was made,
    // Aucun for an object without groups.
    const std::vector<int64_t>& Exterieurs(
        const Liste& liste, int64_t last, int64_t listGeneration, int64_t inchangees);
    // (position, outermost group) of each object from 0 to last that had group numbers when the
    // index was made, by ascending position.
    using Groupee = std::pair<int32_t, int64_t>;
    // Those entries, with what a count of the groups in a stretch of them needs, so that it reads
    // none of them: a Select All of a million objects would otherwise read a quarter of a million.
    class GroupedRun {
    public:
        const std::vector<Groupee>& Entrees() const { return mEntrees; }
        // Of the entries after `first` and before `end`: how many hold another group than the
        // entry before them.
        int64_t Ouvertures(size_t first, size_t end) const
        {
            return end > first + 1 ? int64_t(mOuvertures[end]) - int64_t(mOuvertures[first + 1]) : 0;
        }
        // Whether one of them holds a smaller group than the entry before it.
        bool Descend(size_t first, size_t end) const;

    private:
        friend class Index_Groupes;
        // The entries from `from` on dropped.
        void Coupe(size_t from);
        void Ajoute(int32_t position, int64_t group);

        std::vector<Groupee> mEntrees;
        // mOuvertures[i]: of the first i entries, those whose group is not that of the entry
        // before (the first entry among them).
        std::vector<uint32_t> mOuvertures { 0 };
        // The entries whose group is smaller than that of the entry before, ascending.
        std::vector<size_t> mDescentes;
    };
    const GroupedRun& Groupees(const Liste& liste, int64_t last, int64_t listGeneration, int64_t inchangees);
    // (outermost group, position) of every grouped object from 0 to last, as the index was made,
    // sorted by group and then by position: the members of every group, for a walk over many
    // groups.
    const std::vector<std::pair<int64_t, int32_t>>& Membres_Par_Groupe(
        const Liste& liste, int64_t last, int64_t listGeneration, int64_t inchangees);
    // The list generation the index was last made for, -1 before the first time.
    int64_t Generation_Liste() const { return mGenerationListe; }

private:
    static inline int64_t sGeneration = 0;

    void Actualise(const Liste& liste, int64_t last, int64_t listGeneration, int64_t inchangees);
    // Sorts the members by group, the first time they are asked for after a change: a walk
    // over the list asks only for the outermost groups.
    void Fait_Membres();

    // (outermost group, position) of every grouped object, sorted.
    std::vector<std::pair<int64_t, int32_t>> mMembres;
    bool mMembresFaits = false;
    std::vector<int32_t> mPositions; // the positions of the last answer
    std::vector<int64_t> mExterieurs; // by position
    GroupedRun mGroupees; // the entries of mExterieurs that hold a group, in order
    int64_t mGeneration = -1;
    int64_t mGenerationListe = -1;
    int64_t mDernier = -1;
};
