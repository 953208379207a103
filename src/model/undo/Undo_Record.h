#pragma once

// One object's record in the undo states: the values its WriteUndo appended to the five columns
// of an Undo_Data, kept in one block of memory that never changes once made. States hold their
// records by reference, so a state shares with the one before it every object that did not
// change between them, and an undo or redo step can tell an object that needs no rebuilding by
// its record alone.
//
// The block is kept small, since the first state of a drawing holds one record for each of its
// objects, and the block comes from the block pool. A record is either whole or made like another:
// a whole record holds every value (its integers take 32 bits each when every one of them fits, a
// null text takes no room but its mark); a record made like a whole one of the same counts (its
// model, which it holds by reference and names by a 32-bit number) holds only the values that
// differ from the model's, and a mark for each value saying which. Objects of one kind mostly share
// their style (widths, colours, layer, fill), so the record of a segment holds little more than its
// points.
//
// A record is counted by the references to it (one GUI thread: the count is not atomic); the
// last reference frees the block.

#include "platform/base/Array.h"
#include "platform/base/Ref.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <limits>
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

    // A new record of the values of the five columns of `columns`. With `like` (a record of
    // another object, or the same one before it changed), made like its model, or like `like`
    // itself when it is whole, where the columns have the model's counts and that takes less
    // memory; otherwise whole.
    static Ref Depuis(const Undo_Data& columns, const Undo_Record* like = nullptr);

    // Whether the columns hold exactly this record's values: the same counts, numbers equal bit
    // for bit, the same texts (a null text and an empty one told apart), the same pictures.
    bool Egal(const Undo_Data& columns) const;

    // Gives the columns this record's values, in place of theirs, and puts their cursors at 0.
    void Charge(Undo_Data& columns) const;

    // Whether the cursors of `columns` have read exactly this record's values, no more, no fewer.
    bool Lu_En_Entier(const Undo_Data& columns) const;

    // The memory the record holds: its block and the characters of its texts, without its
    // model's.
    int64_t Octets() const;

    // The whole record this one was made like; nil for a whole record.
    const Undo_Record* Modele() const { return mModele != 0 ? ModelNumbered(mModele) : nullptr; }

    // Rebuilds the object of the record, through the scratch columns (made with
    // std::make_shared). A record that its object's reader does not consume exactly (a damaged
    // one) raises vk::OutOfBoundsException, as a read past its end does.
    vk::Ref<Objet_Dessin> Objet(Undo_Data& scratch) const;

    // A print of the values, the same for a record and for columns that Egal finds alike (two
    // records of other values may share a print).
    uint64_t ValuePrint() const;
    static uint64_t ValuePrint(const Undo_Data& columns);

    // ---- The hint for the drawing window, the only part of a record that changes: its place in
    // the drawing's list when it was last recorded (or rebuilt). What the hint suggests is
    // checked against the undo's links (which name the object at each place) before it is relied
    // on, so a stale hint costs sharing, never a wrong object. The place is kept in 32 bits (-1
    // beyond them): a place that does not fit is no hint.
    int32_t Place() const { return mPlace; }
    void Indique(int64_t place) const
    {
        mPlace
            = place >= 0 && place <= std::numeric_limits<int32_t>::max() ? static_cast<int32_t>(place) : -1;
    }

private:
    Undo_Record() = default;
    ~Undo_Record() = default;
    static void Libere(Undo_Record* record);
    class Lecture;

    // The counts of a whole record, which the records made like it share.
    struct Forme {
        uint32_t integers = 0;
        uint32_t doubles = 0;
        // Texts of the column, and those of them kept (not null).
        uint32_t strings = 0;
        uint32_t gardes = 0;
        uint32_t pictures = 0;
        uint32_t booleans = 0;
        // The integers take 64 bits each, else 32.
        bool larges = false;
        uint32_t valeurs() const { return integers + doubles + strings + pictures + booleans; }
    };
    static constexpr size_t octetsForme = (sizeof(Forme) + 7) & ~size_t(7);

    // The values that a record made like its model holds, by column: how many, and where.
    struct Propres {
        uint32_t integers = 0;
        uint32_t doubles = 0;
        uint32_t strings = 0;
        uint32_t pictures = 0;
        uint32_t booleans = 0;
        // The integers held take 32 bits each (every one of them fits), else 64.
        bool etroits = false;
        char* entiers = nullptr;
        double* reels = nullptr;
        QString* textes = nullptr;
        std::shared_ptr<vk::Picture>* images = nullptr;
        bool* booleens = nullptr;
        // The bytes of the integers held, padded to eight.
        size_t octetsEntiers() const
        {
            return etroits ? (size_t(integers) * sizeof(int32_t) + 7) & ~size_t(7) : integers * sizeof(int64_t);
        }
        // The next integer held.
        int64_t lisEntier()
        {
            if (etroits) {
                const int64_t value = *reinterpret_cast<const int32_t*>(entiers);
                entiers += sizeof(int32_t);
                return value;
            }
            const int64_t value = *reinterpret_cast<const int64_t*>(entiers);
            entiers += sizeof(int64_t);
            return value;
        }
        // Puts the columns one after another from `values` on.
        void place(char* values);
    };

    // A record of the columns (which hold `forme`'s counts) made like `model`, nil where that
    // takes no less memory than a whole one; and a whole record of them.
    static Ref Semblable(const Undo_Data& columns, const Forme& forme, const Undo_Record& model);
    static Ref Entier(const Undo_Data& columns, const Forme& forme);

    // The size of the block of a whole record of these counts, and of a record made like one.
    static size_t Taille_Bloc(const Forme& forme);
    static size_t Taille_Bloc(uint32_t valeurs, const Propres& propres);
    size_t Taille_Bloc() const;

    // Defined here so that the hot loops over every record inline them.
    const Forme& forme() const
    {
        return mModele != 0 ? ModelNumbered(mModele)->forme() : *reinterpret_cast<const Forme*>(this + 1);
    }
    // ---- A whole record: its Forme, then the integers (64 bits each when wide, else 32; padded
    // to eight bytes), doubles, texts kept, pictures, Booleans, then the marks of the null texts.
    char* valeurs() const
    {
        return reinterpret_cast<char*>(const_cast<Undo_Record*>(this) + 1) + octetsForme;
    }
    size_t octetsEntiers() const
    {
        const Forme& f = forme();
        return ((f.larges ? 8u : 4u) * size_t(f.integers) + 7) & ~size_t(7);
    }
    double* doubles() const { return reinterpret_cast<double*>(valeurs() + octetsEntiers()); }
    // The texts that are not null, in their order.
    QString* strings() const { return reinterpret_cast<QString*>(doubles() + forme().doubles); }
    std::shared_ptr<vk::Picture>* pictures() const
    {
        return reinterpret_cast<std::shared_ptr<vk::Picture>*>(strings() + forme().gardes);
    }
    bool* booleans() const { return reinterpret_cast<bool*>(pictures() + forme().pictures); }
    // One mark for each text of the column: whether it is null.
    bool* nuls() const { return booleans() + forme().booleans; }
    int64_t entier(uint32_t i) const
    {
        if (forme().larges)
            return reinterpret_cast<const int64_t*>(valeurs())[i];
        return reinterpret_cast<const int32_t*>(valeurs())[i];
    }

    // ---- A record made like its model: one bit for each value of the model's counts, in column
    // order (integers, doubles, texts, pictures, Booleans), set for a value held here, and the
    // bit after them set when the integers held take 32 bits each (where the last word has that
    // bit to spare and every one of them fits); then the values held, integers (of 32 bits so
    // marked, else of 64, padded to eight bytes), doubles, texts (null ones too), pictures,
    // Booleans. Most records hold a few small integers (a colour, a layer) beside their points.
    // The mark is made of 32-bit words, the first of them in the header's last four bytes, so
    // that a record of up to 31 values takes no more than its header and its values.
    static bool etroits(const uint32_t* masque, uint32_t valeurs)
    {
        return valeurs % 32 != 0 && tient(masque, valeurs);
    }
    static uint32_t mots(uint32_t valeurs) { return (valeurs + 31) / 32; }
    // Where the values of a record with a mark of `words` words begin.
    static size_t ValuesStart(uint32_t words)
    {
        return (offsetof(Undo_Record, mHead) + size_t(words) * sizeof(uint32_t) + 7) & ~size_t(7);
    }
    uint32_t* masque() const
    {
        return reinterpret_cast<uint32_t*>(
            reinterpret_cast<char*>(const_cast<Undo_Record*>(this)) + offsetof(Undo_Record, mHead));
    }
    static bool tient(const uint32_t* masque, uint32_t bit)
    {
        return (masque[bit / 32] >> (bit % 32) & 1) != 0;
    }
    Propres propres() const;

    // ---- The whole records that others are made like, by number, so that a record names its
    // model in 32 bits: number 0 is none. A slot not in use holds the next free one (shifted
    // left, its low bit set). The table outlives every record (it is never freed), and, as the
    // counts of references, it serves one thread.
    static const Undo_Record* ModelNumbered(uint32_t number)
    {
        return reinterpret_cast<const Undo_Record*>(mModelSlots[number]);
    }
    // The number of `model`, given on its first use as a model; 0 when the table is full.
    static uint32_t NumberModel(const Undo_Record& model);
    static void FreeModelNumber(uint32_t number);
    static inline uintptr_t* mModelSlots = nullptr;
    static inline uint32_t mModelSlotCount = 0;
    static inline uint32_t mFreeModelSlot = 0;

    // The place when last recorded (see Indique).
    mutable int32_t mPlace = -1;
    mutable uint32_t mRefs = 1;
    // The number of the model of a record made like one; 0 for a whole record.
    uint32_t mModele = 0;
    // A whole record's own number as a model (0: none yet); the first word of the mark of a
    // record made like one.
    mutable uint32_t mHead = 0;
};
