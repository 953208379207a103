#pragma once

// The object records of a drawing file as the drawing's last save wrote them, so that the next
// save writes again only the objects changed since and copies the bytes of the others.
//
// A save keeps the bytes of its records and, for each object written, which object it was (its
// address, for identity only, never followed) and where its record lies; the bytes of records
// copied stay in the buffers of the save that wrote them, so that nothing is copied. It
// marks every object whose record it keeps (Objet_Dessin::Etat_Fichier); every change of an
// object clears that mark, as it clears the undo's. The next save walks its objects beside the
// kept list: an object still marked and found there takes its record's bytes as they are; the
// others are written. Objects deleted, added or moved are matched by identity, never by place: a
// new object (even one made where a freed one lay) is unmarked and so always written.
//
// Some records are written whatever their marks, because what they hold can change without
// their objects' marks: the selected objects (the commands write the selection's fields
// directly, and an undo state clears their marks), the composed lines (their record holds their
// model's objects) and the shapes filled with a texture (their record holds the texture, an entry
// of the application's table). A record depends on nothing else outside its object but the
// folder the file goes into (a linked picture is named from there); that folder and what the
// file's head says (model or drawing, the version) are the key of the whole set: another key
// writes every record.
//
// Builds with assertions write every record taken as kept and stop on a difference: a change
// that did not clear its object's mark would otherwise be saved as the old record.

#include "platform/base/Array.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class Objet_Dessin;

namespace vk {
class LineWriter;
}

class Records_Sauves {
public:
    // What the records were written for.
    struct Cle {
        bool modele = false;
        QString version;
        // The folder the file goes into, as its canonical path.
        QString dossier;
        bool operator==(const Cle&) const = default;
    };

    // Whether the object goes into a drawing file: a text with nothing to show is left out, as
    // a reader would drop it.
    static bool Va_En_Fichier(const Objet_Dessin& object);

    // The records of the objects 1 .. count of the list that go into the file, in order, bit for
    // bit as writing each object gives them: an object marked and found among `previous`'s (nil:
    // none) takes the record kept for it, unless it is to be written whatever; the others are
    // written. `leftOut` receives the places of the objects that do not go into the file, in
    // increasing order. With `mark`, the objects written get their mark unless they are to be
    // written whatever, and those left out lose it: only for the set that the drawing then keeps
    // as its last save's. `prepare`, when given, sees each object whose record is written, just
    // before it is written (never one whose kept record is taken). A failure of a record reaches
    // the caller.
    static Records_Sauves Ecrit(const Records_Sauves* previous, const Cle& key,
        const vk::Array<std::shared_ptr<Objet_Dessin>>& objects, int64_t count, std::vector<int64_t>& leftOut,
        bool mark, const std::function<void(Objet_Dessin&)>& prepare = {});
    // How many records the set holds.
    int64_t Count() const { return static_cast<int64_t>(mObjets.size()); }

    // Writes the records' bytes to the stream / gives them as one buffer.
    void Ecrit_Octets(vk::LineWriter& stream) const;
    QByteArray Octets() const;
    // How many records were written / taken as kept by the pass that made the set.
    int64_t Ecrits() const { return mEcrits; }
    int64_t Repris() const { return mRepris; }
    // The memory the set holds.
    int64_t Memoire() const;

private:
    struct Assemblage;
    // The place among the kept objects of an object not found at `next`, where the walk expected
    // it; -1 when not kept.
    int64_t place(const Objet_Dessin* object, size_t next) const;
    // Calls f(buffer, start, size) for the pieces of the records' bytes from `from` to `to`.
    template <class F> void parcourt(qsizetype from, qsizetype to, F f) const;
    // Builds with assertions: stops when the object does not write the record kept from `from`
    // to `to`, which the object at `place` of the list takes.
    void verifie(Objet_Dessin& object, qsizetype from, qsizetype to, int64_t place) const;

    Cle mCle;
    // The records' bytes lie in pieces of shared buffers, in order: a save that copies most
    // records of the last one refers to its buffers instead of copying them, and writes the
    // few records it makes into a buffer of its own. Each record lies in one piece.
    struct Piece {
        size_t bloc;
        qsizetype debut;
        qsizetype taille;
    };
    std::vector<QByteArray> mBlocs;
    std::vector<Piece> mPieces;
    // Where each piece starts in the records' bytes, and after the last, their end.
    std::vector<qsizetype> mDebutsPieces;
    std::vector<const Objet_Dessin*> mObjets;
    // Where each object's record starts in the bytes, and after the last, their end.
    std::vector<qsizetype> mDebuts;
    // The kept objects by address, made at the first that the walk does not find in order.
    mutable std::vector<std::pair<const Objet_Dessin*, size_t>> mIndex;
    int64_t mEcrits = 0;
    int64_t mRepris = 0;
};
