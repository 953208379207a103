#pragma once

// The object records of an undo state, record i for the object at index i of the drawing's list
// (the selection frame at 0 included). Records are held by reference in blocks of Taille_Bloc;
// a block equal to the one at the same place in the state a snapshot was compared with is
// shared whole. A state thus costs the records of what changed, one block for each place of
// change and the short list of its blocks, not the whole drawing again.
//
// How the window uses the records' hints (Undo_Record::Vivant, Place, Releve):
// - Releve keeps, for every live object, the record that the same object had in the reference
//   state where the values are the same, and a new record otherwise; each record of the result
//   then names its object, its place and the snapshot's serial, and every object is marked as
//   holding its record (Objet_Dessin::Etat_Undo).
// - An object still so marked, not selected, whose record in the reference carries the serial of
//   the last Releve of all (Dernier_Releve) and the digest of the object's own bytes as they are
//   now is not written again: that pass linked the record to it and nothing has changed it
//   since, so its record is taken as it is. The digest catches a field written directly by code
//   that did not mark the object. A state thus costs
//   the objects that changed, not the whole drawing. Builds with assertions write such an object
//   anyway and stop on a difference: a change that did not mark its object would otherwise be
//   lost to undo.
// - Objets rebuilds a state's objects, but takes the live object itself for a record whose
//   hints name the object now at that place: with the serial of the last Releve and an object
//   still marked, that object holds exactly the record's values; with serial 0, unchecked, the
//   caller checks it by the snapshot it takes afterwards.

#include "model/undo/Undo_Record.h"

#include "platform/base/Array.h"

#include <cstdint>
#include <memory>
#include <unordered_set>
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
        return mBlocs[static_cast<size_t>(i / Taille_Bloc)]->records[static_cast<size_t>(i % Taille_Bloc)];
    }

    // Records the objects 0 .. last of the list, comparing with `reference` (nil: nothing to
    // share), under `serial` (a new one, Nouveau_Releve). A nil object raises
    // vk::NilObjectException.
    static Undo_Objets Releve(const vk::Array<std::shared_ptr<Objet_Dessin>>& objects, int64_t last,
        const Undo_Objets* reference, uint64_t serial);

    // A serial for the next Releve; serials of every drawing window come from one count.
    static uint64_t Nouveau_Releve() { return ++sSerie; }
    // The serial of the last Releve, whatever its window (0 before the first).
    static uint64_t Dernier_Releve() { return sDernier; }

    // The objects of the records, in order. A record takes the live object its hints name at
    // their place in `live` (moved out of it) when `serial` is 0, or is the record's and the
    // object is still marked as holding its record (`justRecorded`: the live objects were all
    // recorded under `serial` just now, their marks need no look); the others are rebuilt. The
    // places that took a live object go to `taken`. No live list: every object is rebuilt.
    // Every record's hints then name its object and place in the result. A damaged record
    // raises vk::OutOfBoundsException, and `live` is given back whole.
    vk::Array<std::shared_ptr<Objet_Dessin>> Objets(vk::Array<std::shared_ptr<Objet_Dessin>>* live,
        uint64_t serial, std::vector<int64_t>& taken, bool justRecorded = false) const;

    // The memory of the blocks and records not yet in `seen`, which takes them.
    int64_t Octets(std::unordered_set<const void*>& seen) const;

    // Builds a list record by record, sharing each block equal to the reference's at that place.
    class Constructeur;

private:
    static inline uint64_t sSerie = 0;
    static inline uint64_t sDernier = 0;
    [[noreturn]] void throwPlace(int64_t i) const;
    struct Bloc {
        std::vector<Undo_Record::Ref> records;
    };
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
    Undo_Objets Fin();

private:
    void fermeBloc();
    const Undo_Objets* mReference;
    Undo_Objets mListe;
    std::vector<Undo_Record::Ref> mBloc;
    bool mDiffere = false;
};
