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
//   others, and shares a written object's record with the one the links give its place where
//   the values are the same; where they give it none (they were set over another list, or that
//   record has gone), with a record of the same values that the reference holds near the
//   object's place, or anywhere by a print of the values. A new record is made like the one the
//   links gave, or like the last whole record the pass made for the object's kind (Undo_Record).
// - Objets keeps the live objects so found holding its records, whole blocks at once where its
//   block is the links', and rebuilds the others.
// Where the caller vouches that its list holds at each place the object the links name there
// (nothing moved, made or put in the list since; the drawing window proves it by the list's
// counts of changes), neither reads the objects of a block the journal names none of: Releve
// takes the links' block whole, Retouche keeps the live objects in place and patches only the
// places of the blocks that differ, and both change the links at those places only. A step
// then costs the blocks of the list and the objects changed, not every object.
// Builds with assertions write every object taken unwritten and stop on a difference: a change
// that did not mark its object would otherwise be lost to undo.

#include "model/undo/Undo_Record.h"

#include "platform/base/Array.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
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
    // With `memesPlaces` the caller vouches that the list holds at each place the object the
    // links name there (see above).
    static Undo_Objets Releve(const vk::Array<std::shared_ptr<Objet_Dessin>>& objects, int64_t last,
        const Undo_Objets* reference, const std::vector<int64_t>* selection = nullptr,
        bool memesPlaces = false);

    // The objects of the records, in order. A record takes, moved out of `live`, the live object
    // that holds it by the last links, or the selection frame at 0 that writes its values; with
    // `justRecorded` (the live objects were all recorded just now) also an object written whatever
    // its marks. The others are rebuilt. The places that took a live object go to `taken`. No live
    // list: every object is rebuilt. Every record's hint then names its place in the result. A
    // damaged record raises vk::OutOfBoundsException, and `live` is given back whole.
    vk::Array<std::shared_ptr<Objet_Dessin>> Objets(vk::Array<std::shared_ptr<Objet_Dessin>>* live,
        std::vector<int64_t>& taken, bool justRecorded = false) const;

    // The changes that make `live` the objects of the records: its new length and the objects to
    // put at some places (a live object kept, taken from another place, or rebuilt), the other
    // places keeping theirs. Only for a list that the caller vouches holds at each place the
    // object the links name there (see above); nil where the links tell nothing (the journal of
    // changes overflowed, or they cover another length), and then Objets serves. The places
    // outside the blocks kept whole that take a live object go to `taken`. `live` does not
    // change; the links name the patched list. A damaged record raises
    // vk::OutOfBoundsException and leaves no links.
    struct Retouche {
        int64_t count = 0;
        std::vector<std::pair<int64_t, std::shared_ptr<Objet_Dessin>>> objets;
        // Whether some object goes from one place of the list to another.
        bool deplace = false;
        void Applique(vk::Array<std::shared_ptr<Objet_Dessin>>& live);
    };
    std::optional<Retouche> Retouche_Vivants(const vk::Array<std::shared_ptr<Objet_Dessin>>& live,
        std::vector<int64_t>& taken, bool justRecorded) const;

    // Counts the settings of the links: a caller that noted the state of its list with one
    // value knows that the links it vouches for are still the ones it saw.
    static uint64_t Generation_Liens();

    // Forgets the links once no state holds any of their blocks (the drawing whose list they name
    // has gone): the addresses of its objects would only hold memory, and a pass over another
    // list finds nothing linked in them anyway.
    static void Oublie_Liens_Perdus();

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
    // The links of a list patched at the places of `changes` (in increasing order), the others
    // keeping theirs, with `count` places.
    void lie(const std::vector<std::pair<int64_t, uintptr_t>>& changes, int64_t count) const;
    static void oublieLiens();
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
