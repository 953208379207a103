#pragma once

// The object records of an undo state, record i for the object at index i of the drawing's list
// (the selection frame at 0 included). Records are held by reference in blocks of Taille_Bloc;
// a block equal to the one at the same place in the state a snapshot was compared with is
// shared whole, and one that differs from it in a few places holds only the records of those
// places beside it. A state thus costs the records of what changed, a short block for each
// place of change and the short list of its blocks, not the whole drawing again.
//
// What a state costs to make and to go back to follows what changed, not the drawing: the last
// record pass or rebuilding of a list (Releve, Objets) keeps the links it made, the blocks of the
// records it gave the objects and the object at each place then, and marks every object as
// holding its record (Objet_Dessin::Etat_Undo). An object changed or ended since notes itself in
// the journal of changes (Objet_Dessin::Journal_Undo) as it loses its mark. So an object found
// at a place the links name and not noted since holds the record there, which is known without
// reading either:
// - Releve takes the links' block whole where every object of it is so found and none is to be
//   written whatever (the selection frame at 0, the selected objects, composed lines, whose
//   record holds the objects of their model, which change without them); it writes only the
//   others, and shares a written object's record with the reference's record for the same object
//   (named by the record's hints) where the values are the same; a new record is made like that
//   one, or like the last whole record the pass made for the object's kind (Undo_Record).
// - Objets keeps the live objects so found holding its records, whole blocks at once where its
//   block is the links', and rebuilds the others.
// Builds with assertions write every object taken unwritten and stop on a difference: a change
// that did not mark its object would otherwise be lost to undo.

#include "model/undo/Undo_Record.h"

#include "platform/base/Array.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

class Objet_Dessin;

class Undo_Objets {
public:
    static constexpr int64_t Taille_Bloc = 256;

    int64_t Count() const { return mCount; }
    // Record i; raises vk::OutOfBoundsException outside 0 .. Count() - 1.
    const Undo_Record::Ref& operator()(int64_t i) const
    {
        if (i < 0 || i >= mCount)
            throwPlace(i);
        return (*mBlocs[static_cast<size_t>(i / Taille_Bloc)])[static_cast<size_t>(i % Taille_Bloc)];
    }

    // Records the objects 0 .. last of the list, comparing with `reference` (nil: nothing to
    // share). `selection` holds the places of the selected objects, in increasing order, which
    // are written whatever their marks (the commands change the selection by writing its fields);
    // without it every object's selection and grabbed handle are looked at. A nil object raises
    // vk::NilObjectException.
    static Undo_Objets Releve(const vk::Array<std::shared_ptr<Objet_Dessin>>& objects, int64_t last,
        const Undo_Objets* reference, const std::vector<int64_t>* selection = nullptr);

    // The objects of the records, in order. A record takes, moved out of `live`, the live object
    // that holds it by the last links, or the selection frame at 0 that writes its values; with
    // `justRecorded` (the live objects were all recorded just now) also an object written whatever
    // its marks. The others are rebuilt. The places that took a live object go to `taken`. No live
    // list: every object is rebuilt. Every record's hints then name its object and place in the
    // result. A damaged record raises vk::OutOfBoundsException, and `live` is given back whole.
    vk::Array<std::shared_ptr<Objet_Dessin>> Objets(vk::Array<std::shared_ptr<Objet_Dessin>>* live,
        std::vector<int64_t>& taken, bool justRecorded = false) const;

    // The memory of the blocks and records not yet in `seen`, which takes them.
    int64_t Octets(std::unordered_set<const void*>& seen) const;

    // Builds a list record by record, sharing each block equal to the reference's at that place.
    class Constructeur;

private:
    [[noreturn]] void throwPlace(int64_t i) const;
    // The records of a block's places: all of them, or, for a block that differs from the one
    // at its place in the reference in a few places only, that block (itself holding all its
    // records) and the records of those places.
    struct Bloc {
        std::vector<Undo_Record::Ref> records;
        std::shared_ptr<const Bloc> base;
        // The places that differ from the base's, in increasing order, with their records.
        std::vector<std::pair<uint32_t, Undo_Record::Ref>> retouches;

        size_t size() const { return base ? base->records.size() : records.size(); }
        const Undo_Record::Ref& operator[](size_t k) const
        {
            if (!base)
                return records[k];
            const auto found = std::lower_bound(retouches.begin(), retouches.end(), k,
                [](const std::pair<uint32_t, Undo_Record::Ref>& r, size_t place) { return r.first < place; });
            return found != retouches.end() && found->first == k ? found->second : base->records[k];
        }
    };
    // A block differing from the reference's in more places than this holds all its records.
    static constexpr size_t Retouches_Max = 32;
    struct Liens;
    static Liens& liens();
    void lie(std::vector<uintptr_t>&& vivants) const;
    std::vector<std::shared_ptr<const Bloc>> mBlocs;
    int64_t mCount = 0;
};

class Undo_Objets::Constructeur {
public:
    explicit Constructeur(const Undo_Objets* reference)
        : mReference(reference)
    {
    }
    void Ajoute(Undo_Record::Ref record);
    // Adds a whole block at a block's start: only what Releve took from the links.
    void Ajoute(std::shared_ptr<const Bloc> bloc);
    Undo_Objets Fin();

private:
    void fermeBloc();
    // The records gathered as a block made from the whole block that `reference` holds or is made
    // from, with the places that differ from it: that block itself where none differs, nil where
    // more than Retouches_Max do.
    std::shared_ptr<const Bloc> retouche(const std::shared_ptr<const Bloc>& reference) const;
    const Undo_Objets* mReference;
    Undo_Objets mListe;
    std::vector<Undo_Record::Ref> mBloc;
    bool mDiffere = false;
};
