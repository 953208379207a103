#pragma once

// Making drawing objects by kind: a new object for a type code (the undo record rebuilds its
// objects this way) and the copy of an object as an object of its own kind (the clipboard, the
// object clone and the composed lines duplicate objects this way).

#include "model/object/Objet_Dessin.h"
#include "platform/base/BlockPool.h"

#include <QString>

#include <cstdint>
#include <memory>

// A new object of the kind from the block pool, not yet run through its Constructor. The objects
// of a drawing are made this way (copies, undo states, files, the drawing tools): a
// drawing frees them by the hundred thousand, and the pool keeps them close together without
// the general heap's overhead per block.
template <class Kind> std::shared_ptr<Kind> Objet_Du_Pool()
{
    return std::allocate_shared<Kind>(vk::PoolAllocator<Kind>());
}

// A new object of the kind that the type code names, run through its Constructor with no
// source, so that every field holds the kind's default. Raises vk::UnsupportedFormatException
// for a code that names no kind.
vk::Ref<Objet_Dessin> Nouvel_Objet_De_Type(int64_t code);

// The class name of the kind that the type code names; empty for a code that names none.
QString Classe_De_Type(int64_t code);

// While one lives (on its thread), the copy constructor gives a dashed copy its source's
// pattern itself where a pattern of its own would hold the same: Copie_Objet's copies share
// their patterns, which APointille unshares before it changes one.
class Partage_Des_Motifs {
public:
    Partage_Des_Motifs();
    ~Partage_Des_Motifs();
    Partage_Des_Motifs(const Partage_Des_Motifs&) = delete;
    Partage_Des_Motifs& operator=(const Partage_Des_Motifs&) = delete;

private:
    bool mAvant;
};

namespace Module1 {

// A new object of the same class as source, filled by that class's copy constructor and with
// its bounds recomputed. A derived class is tested before its base (a composed line is copied
// as a composed line, a Bezier curve as a Bezier curve). No handler of its own: an error while
// copying reaches the caller; a source of no drawing kind (nil included) raises
// vk::NilObjectException.
vk::Ref<Objet_Dessin> Copie_Objet(const vk::Ref<Objet_Dessin>& source);

} // namespace Module1
