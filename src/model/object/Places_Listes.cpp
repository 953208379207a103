/*
 * Answers from the notes in the journal of Objet_Dessin alone whether the objects made since a
 * remembered count have ended; no object is reached.
 */
#include "model/object/Places_Listes.h"

#include "model/object/Objet_Dessin.h"

#include <algorithm>
#include <utility>
#include <vector>

bool Places_Listes::Naissances_Finies(uint64_t from, const std::vector<uintptr_t>& permises)
{
    const uint64_t to = Objet_Dessin::Naissances;
    if (to == from)
        return true;
    // Past Taille_Journal notes the ring has overwritten the first ones, so the answer must be no.
    // A `from` above `to` wraps to a huge difference and ends here too.
    if (to - from > static_cast<uint64_t>(Objet_Dessin::Taille_Journal))
        return false;
    // The last note of each address tells whether the object made there lives on.
    std::vector<std::pair<uintptr_t, uint64_t>> notes;
    notes.reserve(static_cast<size_t>(to - from));
    for (uint64_t g = from; g < to; ++g) {
        const uintptr_t note = Objet_Dessin::Journal_Naissances[g % Objet_Dessin::Taille_Journal];
        // ~g falls as g rises, so the sort puts the latest note of an address first: notes 5 and 9
        // come out as 9, 5, and the loop skips the 5.
        notes.emplace_back(note & ~Objet_Dessin::Fin_Naissance, ~g);
    }
    std::sort(notes.begin(), notes.end());
    for (size_t i = 0; i < notes.size(); ++i) {
        if (i > 0 && notes[i].first == notes[i - 1].first)
            continue;
        const uintptr_t last
            = Objet_Dessin::Journal_Naissances[~notes[i].second % Objet_Dessin::Taille_Journal];
        if (!(last & Objet_Dessin::Fin_Naissance)
            && !std::binary_search(permises.begin(), permises.end(), notes[i].first))
            return false;
    }
    return true;
}
