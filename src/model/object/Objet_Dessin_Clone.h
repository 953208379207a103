#pragma once

// Making drawing objects by kind: a new object for a type code (the undo record rebuilds its
// objects this way) and the copy of an object as an object of its own kind (the clipboard, the
// object clone and the composed lines duplicate objects this way).

#include "model/object/Objet_Dessin.h"
#include "platform/base/BlockPool.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>

// The allocator of Objet_Du_Pool: one block of the block pool holds the object (with the count
// of its holders) and, after it, the storage of its two point arrays with room for `Points`
// points, so that an object of a few points is one allocation. A copy of a point array's handle
// may outlive the object: the block then goes with the last such copy (vk::ArraysInOwner).
template <class T, size_t Points> struct Allocateur_Objet {
    static_assert(alignof(T) <= vk::BlockPool::alignment);
    using value_type = T;
    template <class U> struct rebind {
        using other = Allocateur_Objet<U, Points>;
    };
    Allocateur_Objet() = default;
    template <class U> Allocateur_Objet(const Allocateur_Objet<U, Points>&) noexcept { }

    static constexpr size_t Octets_Objet
        = (sizeof(T) + vk::BlockPool::alignment - 1) / vk::BlockPool::alignment * vk::BlockPool::alignment;
    static constexpr size_t Octets_Bloc = Octets_Objet + vk::ArraysInOwner::bytes(2, Points, sizeof(double));

    T* allocate(size_t count)
    {
        if (count != 1)
            return vk::PoolAllocator<T>().allocate(count);
        char* block = static_cast<char*>(vk::BlockPool::allocate(Octets_Bloc));
        vk::ArraysInOwner::prepare(block + Octets_Objet, Points);
        Objet_Dessin::Points_En_Attente = { block, block + Octets_Objet, Points };
        return reinterpret_cast<T*>(block);
    }
    void deallocate(T* object, size_t count) noexcept
    {
        if (count != 1) {
            vk::PoolAllocator<T>().deallocate(object, count);
            return;
        }
        char* block = reinterpret_cast<char*>(object);
        if (vk::ArraysInOwner::ownerGoes(block + Octets_Objet, block, Octets_Bloc))
            vk::BlockPool::deallocate(block, Octets_Bloc);
    }
    template <class U> bool operator==(const Allocateur_Objet<U, Points>&) const noexcept { return true; }
};

// A new object of the kind from the block pool, not yet run through its Constructor. The objects
// of a drawing are made this way (copies, undo states, files, the drawing tools): a
// drawing frees them by the hundred thousand, and the pool keeps them close together without
// the general heap's overhead per block. The object's point arrays lie in its block, with room
// for the kind's usual number of points, or for `Points` when a maker knows it needs more.
// It already holds every default of its kind: the drawing's creation members and the DXF readers
// do not run its Constructor without a source, and a test checks that such a Constructor
// changes nothing on a new object.
template <class Kind, size_t Points = Kind::Points_Prevus> std::shared_ptr<Kind> Objet_Du_Pool()
{
    static_assert(Points >= Kind::Points_Prevus);
    struct Oubli {
        // An object whose making failed before its constructor took the room leaves nothing behind.
        ~Oubli() { Objet_Dessin::Points_En_Attente = {}; }
    } oubli;
    return std::allocate_shared<Kind>(Allocateur_Objet<Kind, Points>());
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
    Partage_Des_Motifs()
        : mAvant(sActif)
    {
        sActif = true;
    }
    ~Partage_Des_Motifs() { sActif = mAvant; }
    Partage_Des_Motifs(const Partage_Des_Motifs&) = delete;
    Partage_Des_Motifs& operator=(const Partage_Des_Motifs&) = delete;

    // Whether one lives on this thread.
    static bool Actif() { return sActif; }

private:
    // Set and read by every copy: reached as the program's own thread variables are (see
    // Objet_Dessin::Points_En_Attente).
    static inline thread_local bool sActif __attribute__((tls_model("initial-exec"))) = false;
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
