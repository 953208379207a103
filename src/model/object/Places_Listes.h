#pragma once

// What tells whoever keeps the objects of a drawing list's places (the indexes of boxes, the undo
// steps) that no place changed since a moment, beside the list's own count of changes of length,
// order and storage (vk::Array::StructureChanges) and the journal of objects made
// (Objet_Dessin::Naissances): the moves of objects within a list that the list's own operations
// do not count (objects swapped in place, or reordered through its iterators), which the code
// that makes one counts with Ordre_Change; and whether the objects made since a note all ended.

#include <cstdint>
#include <vector>

struct Places_Listes {
    static inline uint64_t Ordres = 0;
    static void Ordre_Change() { ++Ordres; }
    // Whether every object made from note `from` of Objet_Dessin::Naissances on has ended since
    // (so none of them stands in a list), but those at the addresses `permises` (ascending).
    static bool Naissances_Finies(uint64_t from, const std::vector<uintptr_t>& permises = {});
};
