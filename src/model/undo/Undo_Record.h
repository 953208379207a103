#pragma once

// One object's record in the undo states: the values its WriteUndo appended to the five columns
// of an Undo_Data, kept in one block of memory that never changes once made. States hold their
// records by reference, so a state shares with the one before it every object that did not
// change between them, and an undo or redo step can tell an object that needs no rebuilding by
// its record alone.
//
// The block is kept small, since the first state of a drawing holds one record for each of its
// objects: the integers take 32 bits each when every one of them fits, a null text takes no
// room but its mark, and the block comes from the block pool.
//
// A record is counted by the references to it (one GUI thread: the count is not atomic); the
// last reference frees the block.

#include "platform/base/Array.h"
#include "platform/base/Ref.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace vk {
class Picture;
}

class Objet_Dessin;
class Undo_Data;

class Undo_Record {
public:
    // A counted reference to a record; nil when default-made.
    class Ref {
    public:
        Ref() = default;
        Ref(const Ref& other) noexcept
            : mRecord(other.mRecord)
        {
            if (mRecord != nullptr)
                ++mRecord->mRefs;
        }
        Ref(Ref&& other) noexcept
            : mRecord(other.mRecord)
        {
            other.mRecord = nullptr;
        }
        Ref& operator=(Ref other) noexcept
        {
            std::swap(mRecord, other.mRecord);
            return *this;
        }
        ~Ref()
        {
            if (mRecord != nullptr && --mRecord->mRefs == 0)
                Undo_Record::Libere(mRecord);
        }
        const Undo_Record* get() const { return mRecord; }
        const Undo_Record& operator*() const { return *mRecord; }
        const Undo_Record* operator->() const { return mRecord; }
        explicit operator bool() const { return mRecord != nullptr; }

    private:
        friend class Undo_Record;
        explicit Ref(Undo_Record* record)
            : mRecord(record)
        {
        }
        Undo_Record* mRecord = nullptr;
    };

    Undo_Record(const Undo_Record&) = delete;
    Undo_Record& operator=(const Undo_Record&) = delete;

    // A new record holding every value of the five columns of `columns`.
    static Ref Depuis(const Undo_Data& columns);

    // Whether the columns hold exactly this record's values: the same counts, numbers equal bit
    // for bit, the same texts (a null text and an empty one told apart), the same pictures.
    bool Egal(const Undo_Data& columns) const;

    // Gives the columns this record's values, in place of theirs, and puts their cursors at 0.
    void Charge(Undo_Data& columns) const;

    // Whether the cursors of `columns` have read exactly this record's values, no more, no fewer.
    bool Lu_En_Entier(const Undo_Data& columns) const;

    // The memory the record holds: its block and the characters of its texts.
    int64_t Octets() const;

    // Rebuilds the object of the record, through the scratch columns (made with
    // std::make_shared). A record that its object's reader does not consume exactly (a damaged
    // one) raises vk::OutOfBoundsException, as a read past its end does.
    vk::Ref<Objet_Dessin> Objet(Undo_Data& scratch) const;

    // ---- Hints for the drawing window, the only part of a record that changes: the object last
    // recorded with (or rebuilt from) this record and its place in the drawing's list then. The
    // object is only ever compared with a live one, never reached through the hint, and what the
    // hints suggest is checked before it is relied on, so a stale hint costs sharing, never a
    // wrong object.
    mutable const Objet_Dessin* Vivant = nullptr;
    mutable int64_t Place = -1;

private:
    Undo_Record() = default;
    ~Undo_Record() = default;
    static void Libere(Undo_Record* record);

    // The size of the block of a record of these counts.
    static size_t Taille_Bloc(uint32_t integers, bool wide, uint32_t doubles, uint32_t stored,
        uint32_t pictures, uint32_t booleans, uint32_t strings);
    size_t Taille_Bloc() const
    {
        return Taille_Bloc(mIntegers, mLarges, mDoubles, mGardes, mPictures, mBooleans, mStrings);
    }

    // Defined here so that the hot loops over every record inline them.
    char* valeurs() const { return reinterpret_cast<char*>(const_cast<Undo_Record*>(this) + 1); }
    // The integers, 64 bits each when mLarges, else 32; padded to eight bytes.
    size_t octetsEntiers() const { return ((mLarges ? 8u : 4u) * size_t(mIntegers) + 7) & ~size_t(7); }
    double* doubles() const { return reinterpret_cast<double*>(valeurs() + octetsEntiers()); }
    // The texts that are not null, in their order.
    QString* strings() const { return reinterpret_cast<QString*>(doubles() + mDoubles); }
    std::shared_ptr<vk::Picture>* pictures() const
    {
        return reinterpret_cast<std::shared_ptr<vk::Picture>*>(strings() + mGardes);
    }
    bool* booleans() const { return reinterpret_cast<bool*>(pictures() + mPictures); }
    // One mark for each text of the column: whether it is null.
    bool* nuls() const { return booleans() + mBooleans; }
    int64_t entier(uint32_t i) const
    {
        if (mLarges)
            return reinterpret_cast<const int64_t*>(valeurs())[i];
        return reinterpret_cast<const int32_t*>(valeurs())[i];
    }

    mutable uint32_t mRefs = 1;
    uint32_t mIntegers = 0;
    uint32_t mDoubles = 0;
    // Texts of the column, and those of them kept (not null).
    uint32_t mStrings = 0;
    uint32_t mGardes = 0;
    uint32_t mPictures = 0;
    uint32_t mBooleans = 0;
    bool mLarges = false;
    // The values follow the header in one block: integers, doubles, texts kept, pictures,
    // Booleans, then the marks of the null texts.
};
