// An object's undo record in one block: made from the columns a WriteUndo filled, whole or like
// a model, compared with them, and given back to columns for Extract_Object.

#include "model/undo/Undo_Record.h"

#include "model/object/Objet_Dessin.h"
#include "model/undo/Undo_Data.h"

#include "platform/base/BlockPool.h"
#include "platform/base/Exceptions.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <new>
#include <vector>

namespace {

// The values are laid out in decreasing alignment, each array right after the one before.
static_assert(alignof(QString) <= 8 && alignof(std::shared_ptr<vk::Picture>) <= 8);
// Pictures start right where the kept texts end, with no padding between them, so any number of
// texts has to leave an address that suits a picture pointer.
static_assert(sizeof(QString) % alignof(std::shared_ptr<vk::Picture>) == 0);

// Each count is kept within an eighth of 32 bits, so that the five together number the bits of
// a record's mask.
uint32_t compte(int64_t count)
{
    // Five counts of at most 536,870,911 add up to 2,684,354,555, so positions in the mask,
    // including the one just after the last value, stay within 32 bits.
    if (count > std::numeric_limits<uint32_t>::max() / 8)
        throw vk::OutOfBoundsException(QStringLiteral("An object's undo record holds too many values"));
    return static_cast<uint32_t>(count);
}

// Bits of the two texts the same, and both null or both not.
bool memeTexte(const QString& a, const QString& b)
{
    // QString's == takes a null text and an empty one as equal, so without the first test an undo
    // could turn one into the other.
    return a.isNull() == b.isNull() && a == b;
}

// Bit for bit, so that a value that is not a number is the same as itself and -0 is not 0.
bool memeReel(double a, double b)
{
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

// The bits set in bits begin .. end - 1 of the mask.
uint32_t bits(const uint32_t* mask, uint32_t begin, uint32_t end)
{
    uint32_t count = 0;
    // Each turn takes the part of the range that lies in one word. For bits 30 .. 34, the first
    // turn counts bits 30 and 31 of word 0 and the second bits 0 to 2 of word 1. An empty range
    // gives 0 without reading the mask.
    for (uint32_t bit = begin; bit < end;) {
        const uint32_t word = bit / 32;
        const uint32_t from = bit % 32;
        const uint32_t to = std::min<uint32_t>(32, from + (end - bit));
        uint32_t w = mask[word] >> from;
        // A whole word needs no trimming, and shifting a 32-bit 1 by 32 would be undefined.
        if (to - from < 32)
            w &= (uint32_t(1) << (to - from)) - 1;
        count += static_cast<uint32_t>(std::popcount(w));
        bit += to - from;
    }
    return count;
}

} // namespace

// Reads a record's values column by column, each column in its order: from the record itself,
// or, for a record made like its model, from the model where the record holds no value of its
// own.
class Undo_Record::Lecture {
public:
    // The pointers set here lead into the record's block and its model's, so the record must
    // outlive the reader; the record's count on its model keeps the model there too.
    explicit Lecture(const Undo_Record& record)
        : mForme(record.forme())
    {
        const Undo_Record& whole = record.mModele != 0 ? *ModelNumbered(record.mModele) : record;
        mEntiers = whole.valeurs();
        mReels = whole.doubles();
        mGardes = whole.strings();
        mImages = whole.pictures();
        mBooleens = whole.booleans();
        mNuls = whole.nuls();
        // For a whole record the mask stays null, which is what sends every read below straight to
        // the base arrays.
        if (record.mModele != 0) {
            mMasque = record.masque();
            mPropres = record.propres();
        }
    }

    int64_t entier()
    {
        const uint32_t i = mI++;
        // The record's own values are packed without gaps, in the order of their set bits. They
        // can therefore only be found by reading the column from its start, one call for each
        // value.
        if (mMasque != nullptr && tient(mMasque, i))
            return mPropres.lisEntier();
        // This is the width of the model's integers. The record's own may be stored in another
        // width, which its Propres knows.
        if (mForme.larges)
            return reinterpret_cast<const int64_t*>(mEntiers)[i];
        return reinterpret_cast<const int32_t*>(mEntiers)[i];
    }
    double reel()
    {
        const uint32_t i = mD++;
        // A value's bit comes after those of all the columns before its own. With 3 integers, 2
        // doubles and 4 texts, double 1 is bit 4 and picture 1 is bit 10. Semblable sets the bits
        // in this same order.
        if (mMasque != nullptr && tient(mMasque, mForme.integers + i))
            return *mPropres.reels++;
        return mReels[i];
    }
    const QString& texte()
    {
        // A null text of a whole record has only a flag and no stored QString, so the reference
        // returned needs a null text that outlives the call.
        static const QString nul;
        const uint32_t i = mS++;
        // The model's kept texts are passed in order, whether this record holds its own or not.
        const QString& model = mNuls[i] ? nul : *mGardes++;
        if (mMasque != nullptr && tient(mMasque, mForme.integers + mForme.doubles + i))
            return *mPropres.textes++;
        return model;
    }
    const std::shared_ptr<vk::Picture>& image()
    {
        const uint32_t i = mP++;
        if (mMasque != nullptr && tient(mMasque, mForme.integers + mForme.doubles + mForme.strings + i))
            return *mPropres.images++;
        return mImages[i];
    }
    bool booleen()
    {
        const uint32_t i = mB++;
        if (mMasque != nullptr
            && tient(mMasque, mForme.integers + mForme.doubles + mForme.strings + mForme.pictures + i))
            return *mPropres.booleens++;
        return mBooleens[i];
    }

private:
    const Forme& mForme;
    const char* mEntiers = nullptr;
    const double* mReels = nullptr;
    const QString* mGardes = nullptr;
    const std::shared_ptr<vk::Picture>* mImages = nullptr;
    const bool* mBooleens = nullptr;
    const bool* mNuls = nullptr;
    const uint32_t* mMasque = nullptr;
    Propres mPropres;
    // Each column has its own position, so columns may be read in any order relative to one
    // another, as Egal does with the Booleans before the texts.
    uint32_t mI = 0;
    uint32_t mD = 0;
    uint32_t mS = 0;
    uint32_t mP = 0;
    uint32_t mB = 0;
};

void Undo_Record::Propres::place(char* values)
{
    // The five counts and the integer width must be set before this, since each address is derived
    // from the sizes of what precedes it.
    entiers = values;
    reels = reinterpret_cast<double*>(entiers + octetsEntiers());
    textes = reinterpret_cast<QString*>(reels + doubles);
    images = reinterpret_cast<std::shared_ptr<vk::Picture>*>(textes + strings);
    booleens = reinterpret_cast<bool*>(images + pictures);
}

// The counts of own values are not stored: they are counted again from the mask at each call, a
// part of the mask for each column. The shape comes from the model, which must still be alive.
Undo_Record::Propres Undo_Record::propres() const
{
    const Forme& f = forme();
    const uint32_t* mask = masque();
    Propres p;
    uint32_t bit = 0;
    p.integers = bits(mask, bit, bit + f.integers);
    bit += f.integers;
    p.doubles = bits(mask, bit, bit + f.doubles);
    bit += f.doubles;
    p.strings = bits(mask, bit, bit + f.strings);
    bit += f.strings;
    p.pictures = bits(mask, bit, bit + f.pictures);
    bit += f.pictures;
    p.booleans = bits(mask, bit, bit + f.booleans);
    p.etroits = etroits(mask, f.valeurs());
    // The constness is dropped because the same pointers serve Semblable to fill a block and
    // Libere to destroy its values; Lecture only reads through them.
    p.place(reinterpret_cast<char*>(const_cast<Undo_Record*>(this)) + ValuesStart(mots(f.valeurs())));
    return p;
}

size_t Undo_Record::Taille_Bloc(const Forme& f)
{
    // The integers are padded to 8 bytes so that the doubles after them are aligned: 3 narrow
    // integers take 12 bytes, rounded to 16, and 3 wide ones take 24.
    const size_t entiers = ((f.larges ? 8u : 4u) * size_t(f.integers) + 7) & ~size_t(7);
    // There is a null flag for every text but a QString only for those that are not null. The
    // total must match what the record occupies, since Libere hands the same size back to the
    // pool.
    return sizeof(Undo_Record) + octetsForme + entiers + f.doubles * sizeof(double)
        + f.gardes * sizeof(QString) + f.pictures * sizeof(std::shared_ptr<vk::Picture>)
        + f.booleans * sizeof(bool) + f.strings * sizeof(bool);
}

size_t Undo_Record::Taille_Bloc(uint32_t valeurs, const Propres& p)
{
    // No null flags are counted here: a text that differs by being null is held as a null QString.
    return ValuesStart(mots(valeurs)) + p.octetsEntiers() + p.doubles * sizeof(double)
        + p.strings * sizeof(QString) + p.pictures * sizeof(std::shared_ptr<vk::Picture>)
        + p.booleans * sizeof(bool);
}

size_t Undo_Record::Taille_Bloc() const
{
    if (mModele == 0)
        return Taille_Bloc(forme());
    return Taille_Bloc(forme().valeurs(), propres());
}

Undo_Record::Ref Undo_Record::Depuis(const Undo_Data& columns, const Undo_Record* like)
{
    static_assert(sizeof(Undo_Record) % alignof(QString) == 0);
    // The first word of a mark fills the header, and a whole record's counts follow it.
    static_assert(
        sizeof(Undo_Record) == 16 && offsetof(Undo_Record, mHead) + sizeof(uint32_t) == sizeof(Undo_Record));
    Forme n;
    n.integers = compte(columns.UD_TabInteger.Count());
    n.doubles = compte(columns.UD_TabDouble.Count());
    n.strings = compte(columns.UD_TabString.Count());
    n.pictures = compte(columns.UD_TabPicture.Count());
    n.booleans = compte(columns.UD_TabBoolean.Count());
    const int64_t* integers = columns.UD_TabInteger.data();
    const QString* texts = columns.UD_TabString.data();
    // A value fits if it survives the trip through 32 bits: 3,000,000,000 comes back as
    // -1,294,967,296, so one such integer makes the whole column wide.
    n.larges = std::any_of(
        integers, integers + n.integers, [](int64_t v) { return v != static_cast<int32_t>(v); });
    n.gardes = static_cast<uint32_t>(
        std::count_if(texts, texts + n.strings, [](const QString& t) { return !t.isNull(); }));
    // Where the given record is itself made like a model, that model is taken instead. A model is
    // thus always a whole record, and a read never follows more than one link.
    const Undo_Record* model = like == nullptr || like->mModele == 0 ? like : ModelNumbered(like->mModele);
    if (model != nullptr) {
        const Forme& m = model->forme();
        // Values are compared place by place under one mask, so all five counts must agree. The
        // integer width and the number of null texts may differ.
        if (m.integers == n.integers && m.doubles == n.doubles && m.strings == n.strings
            && m.pictures == n.pictures && m.booleans == n.booleans)
            if (Ref record = Semblable(columns, n, *model))
                return record;
    }
    // Reached with no model, with another shape, or when Semblable gives nothing because it would
    // save no memory or the model could get no number.
    return Entier(columns, n);
}

// Works in two passes over the values in the same order: the first marks and counts those that
// differ, which gives the block's size, and the second copies them. Nothing is allocated from the
// pool until the record is known to be smaller than a whole one.
Undo_Record::Ref Undo_Record::Semblable(const Undo_Data& columns, const Forme& n, const Undo_Record& model)
{
    const int64_t* integers = columns.UD_TabInteger.data();
    const double* reals = columns.UD_TabDouble.data();
    const QString* texts = columns.UD_TabString.data();
    const std::shared_ptr<vk::Picture>* images = columns.UD_TabPicture.data();
    const bool* booleans = columns.UD_TabBoolean.data();
    // One bit for each value that differs from the model's (a whole record, read directly).
    const uint32_t words = mots(n.valeurs());
    // Up to 256 bits are kept on the stack, so that comparing an object with few values needs no
    // heap allocation.
    uint32_t small[8] = {};
    std::vector<uint32_t> large;
    if (words > std::size(small))
        large.assign(words, 0);
    uint32_t* mask = words > std::size(small) ? large.data() : small;
    Propres p;
    uint32_t bit = 0;
    // Must be called once for each value, the same or not, in the order of the columns: the bit
    // advances at each call, and a skipped one would shift the marks of all the values after it.
    const auto differs = [&](bool different, uint32_t& count) {
        if (different) {
            mask[bit / 32] |= uint32_t(1) << (bit % 32);
            ++count;
        }
        ++bit;
    };
    const Forme& m = model.forme();
    const char* modelIntegers = model.valeurs();
    for (uint32_t i = 0; i < n.integers; ++i) {
        const int64_t own = m.larges ? reinterpret_cast<const int64_t*>(modelIntegers)[i]
                                     : reinterpret_cast<const int32_t*>(modelIntegers)[i];
        differs(own != integers[i], p.integers);
    }
    const double* modelReals = model.doubles();
    for (uint32_t i = 0; i < n.doubles; ++i)
        differs(!memeReel(modelReals[i], reals[i]), p.doubles);
    const QString* kept = model.strings();
    const bool* nulls = model.nuls();
    // The pointer to the model's texts moves only where the model's text is not null, since only
    // those are stored. For a model holding null then "a", it still points to "a" at place 1.
    for (uint32_t i = 0; i < n.strings; ++i)
        differs(nulls[i] ? !texts[i].isNull() : !memeTexte(*kept++, texts[i]), p.strings);
    const std::shared_ptr<vk::Picture>* modelImages = model.pictures();
    // Pictures are compared by address: an equal picture held in another object counts as a
    // difference.
    for (uint32_t i = 0; i < n.pictures; ++i)
        differs(modelImages[i] != images[i], p.pictures);
    const bool* modelBooleans = model.booleans();
    for (uint32_t i = 0; i < n.booleans; ++i)
        differs(modelBooleans[i] != booleans[i], p.booleans);
    // The bit after the values marks integers of 32 bits: those of columns whose every integer
    // fits, or whose integers held do.
    bool narrow = !n.larges;
    // Wide columns can still give narrow own integers: where 3,000,000,000 is the same as in the
    // model and only a 5 differs, the 5 alone is stored, in 4 bytes.
    if (!narrow) {
        narrow = true;
        for (uint32_t i = 0; i < n.integers; ++i)
            if (tient(mask, i) && integers[i] != static_cast<int32_t>(integers[i]))
                narrow = false;
    }
    // The flag takes a spare bit of the last word, never a word of its own. With 40 values it is
    // bit 8 of word 1; with 64 the mask is full, so the integers are stored wide even if they
    // would fit.
    p.etroits = narrow && p.integers != 0 && bit % 32 != 0;
    if (p.etroits)
        mask[bit / 32] |= uint32_t(1) << (bit % 32);
    const size_t bytes = Taille_Bloc(n.valeurs(), p);
    // At equal size the whole record is preferred, as it depends on no other. This test comes
    // before the numbering, so that a model never used takes no slot.
    if (bytes >= Taille_Bloc(n))
        return Ref();
    // If the allocation below throws, the number simply stays with the model, for its next use or
    // until Libere frees it.
    const uint32_t number = NumberModel(model);
    if (number == 0)
        return Ref();

    void* block = vk::BlockPool::allocate(bytes);
    auto* record = ::new (block) Undo_Record();
    record->mModele = number;
    // The record refers to its model by number and not through a Ref, so the count is raised by
    // hand; Libere lowers it.
    ++model.mRefs;
    std::copy_n(mask, words, record->masque());
    p.place(reinterpret_cast<char*>(record) + ValuesStart(words));
    // Numbers and Booleans are plain bytes; texts and pictures are copied by reference count,
    // which cannot fail.
    bit = 0;
    // The width chosen here must agree with the flag already copied with the mask, which is how
    // readers learn it.
    if (p.etroits) {
        auto* narrowed = reinterpret_cast<int32_t*>(p.entiers);
        for (uint32_t i = 0; i < n.integers; ++i, ++bit)
            if (tient(mask, bit))
                *narrowed++ = static_cast<int32_t>(integers[i]);
    } else {
        auto* wide = reinterpret_cast<int64_t*>(p.entiers);
        for (uint32_t i = 0; i < n.integers; ++i, ++bit)
            if (tient(mask, bit))
                *wide++ = integers[i];
    }
    // The pointers in p advance as values are written and no longer mark the starts of the arrays
    // afterwards.
    for (uint32_t i = 0; i < n.doubles; ++i, ++bit)
        if (tient(mask, bit))
            *p.reels++ = reals[i];
    // The block is raw memory, so texts and pictures are constructed in place; assigning would
    // first release whatever the bytes there seemed to hold.
    for (uint32_t i = 0; i < n.strings; ++i, ++bit)
        if (tient(mask, bit))
            ::new (static_cast<void*>(p.textes++)) QString(texts[i]);
    for (uint32_t i = 0; i < n.pictures; ++i, ++bit)
        if (tient(mask, bit))
            ::new (static_cast<void*>(p.images++)) std::shared_ptr<vk::Picture>(images[i]);
    for (uint32_t i = 0; i < n.booleans; ++i, ++bit)
        if (tient(mask, bit))
            *p.booleens++ = booleans[i];
    return Ref(record);
}

Undo_Record::Ref Undo_Record::Entier(const Undo_Data& columns, const Forme& n)
{
    const int64_t* integers = columns.UD_TabInteger.data();
    const QString* texts = columns.UD_TabString.data();
    void* block = vk::BlockPool::allocate(Taille_Bloc(n));
    auto* record = ::new (block) Undo_Record();
    ::new (static_cast<void*>(record + 1)) Forme(n);
    // Numbers and Booleans are plain bytes; texts and pictures are copied by reference count,
    // which cannot fail.
    if (n.larges) {
        // An empty column may have a null data pointer, which memcpy does not accept even for zero
        // bytes; hence the tests on the counts here and below.
        if (n.integers != 0)
            std::memcpy(record->valeurs(), integers, n.integers * sizeof(int64_t));
    } else {
        auto* narrow = reinterpret_cast<int32_t*>(record->valeurs());
        for (uint32_t i = 0; i < n.integers; ++i)
            narrow[i] = static_cast<int32_t>(integers[i]);
    }
    if (n.doubles != 0)
        std::memcpy(record->doubles(), columns.UD_TabDouble.data(), n.doubles * sizeof(double));
    QString* stored = record->strings();
    bool* nulls = record->nuls();
    // Kept texts are packed: "a", null, "b" gives the flags 0, 1, 0 and two stored texts. Readers
    // must step over the null places in the same way.
    for (uint32_t i = 0; i < n.strings; ++i) {
        nulls[i] = texts[i].isNull();
        if (!nulls[i])
            ::new (static_cast<void*>(stored++)) QString(texts[i]);
    }
    std::uninitialized_copy_n(columns.UD_TabPicture.data(), n.pictures, record->pictures());
    if (n.booleans != 0)
        std::memcpy(record->booleans(), columns.UD_TabBoolean.data(), n.booleans * sizeof(bool));
    return Ref(record);
}

// A model keeps one number for as long as it lives, shared by all records made like it. A slot of
// the table holds either a model's address or, with its low bit set, the next free slot; 0 means
// no number.
uint32_t Undo_Record::NumberModel(const Undo_Record& model)
{
    if (model.mHead != 0)
        return model.mHead;
    if (mFreeModelSlot == 0) {
        // The table grows by half at least; its new slots are chained free in order.
        constexpr uint32_t most = uint32_t(1) << 30;
        if (mModelSlotCount >= most)
            return 0;
        const uint32_t size = std::min(most, std::max<uint32_t>(64, mModelSlotCount + mModelSlotCount / 2));
        // When realloc fails the old table is untouched and still in use, so the numbers already
        // given remain valid and the caller falls back to a whole record.
        auto* table = static_cast<uintptr_t*>(std::realloc(mModelSlots, size * sizeof(uintptr_t)));
        if (table == nullptr)
            return 0;
        // Slot 0 is never given out, so the first table starts its chain at 1; a later growth
        // starts it at the old size.
        const uint32_t first = std::max<uint32_t>(mModelSlotCount, 1);
        table[0] = 0;
        // In a first table of 64 slots, slot 1 holds 2 * 2 + 1 = 5, leading to slot 2, and slot 63
        // holds 1, whose next slot 0 ends the chain.
        for (uint32_t n = first; n < size; ++n)
            table[n] = uintptr_t(n + 1 < size ? n + 1 : 0) << 1 | 1;
        mModelSlots = table;
        mModelSlotCount = size;
        mFreeModelSlot = first;
    }
    const uint32_t number = mFreeModelSlot;
    // The next free slot has to be read before the model's address overwrites it.
    mFreeModelSlot = static_cast<uint32_t>(mModelSlots[number] >> 1);
    mModelSlots[number] = reinterpret_cast<uintptr_t>(&model);
    model.mHead = number;
    return number;
}

void Undo_Record::FreeModelNumber(uint32_t number)
{
    // The slot goes to the head of the free chain and is the first to be given again. This is only
    // right once no record names the number, which holds because each of them counts in its
    // model's mRefs.
    mModelSlots[number] = uintptr_t(mFreeModelSlot) << 1 | 1;
    mFreeModelSlot = number;
}

// Sizes and addresses are read from the record's block and its model's, so they are worked out
// before anything is destroyed, and the model is let go last.
void Undo_Record::Libere(Undo_Record* record)
{
    const Undo_Record* model = record->mModele != 0 ? ModelNumbered(record->mModele) : nullptr;
    size_t bytes = 0;
    if (model == nullptr) {
        bytes = Taille_Bloc(record->forme());
        std::destroy_n(record->strings(), record->forme().gardes);
        std::destroy_n(record->pictures(), record->forme().pictures);
        // Only a whole record's header is a model number. In a record made like a model the same
        // word is the start of the mask and must not be freed as a number.
        if (record->mHead != 0)
            FreeModelNumber(record->mHead);
    } else {
        const Propres p = record->propres();
        bytes = Taille_Bloc(model->forme().valeurs(), p);
        std::destroy_n(p.textes, p.strings);
        std::destroy_n(p.images, p.pictures);
    }
    record->~Undo_Record();
    vk::BlockPool::deallocate(record, bytes);
    // The last record made like a model may also be its last holder. The call goes no deeper than
    // this, since a model is whole and has no model itself.
    if (model != nullptr && --model->mRefs == 0)
        Libere(const_cast<Undo_Record*>(model));
}

bool Undo_Record::Egal(const Undo_Data& columns) const
{
    const Forme& f = forme();
    // The counts must be compared first: the loops below run to the record's counts and would read
    // past shorter columns.
    if (columns.UD_TabInteger.Count() != f.integers || columns.UD_TabDouble.Count() != f.doubles
        || columns.UD_TabString.Count() != f.strings || columns.UD_TabPicture.Count() != f.pictures
        || columns.UD_TabBoolean.Count() != f.booleans)
        return false;
    Lecture read(*this);
    const int64_t* integers = columns.UD_TabInteger.data();
    for (uint32_t i = 0; i < f.integers; ++i)
        if (read.entier() != integers[i])
            return false;
    const double* reals = columns.UD_TabDouble.data();
    for (uint32_t i = 0; i < f.doubles; ++i)
        if (!memeReel(read.reel(), reals[i]))
            return false;
    // Booleans come before texts, so that the cheaper comparisons can settle the answer first.
    const bool* booleans = columns.UD_TabBoolean.data();
    for (uint32_t i = 0; i < f.booleans; ++i)
        if (read.booleen() != booleans[i])
            return false;
    const QString* texts = columns.UD_TabString.data();
    for (uint32_t i = 0; i < f.strings; ++i)
        if (!memeTexte(read.texte(), texts[i]))
            return false;
    const std::shared_ptr<vk::Picture>* images = columns.UD_TabPicture.data();
    for (uint32_t i = 0; i < f.pictures; ++i)
        if (read.image() != images[i])
            return false;
    return true;
}

void Undo_Record::Charge(Undo_Data& columns) const
{
    const Forme& f = forme();
    Lecture read(*this);
    // ResizeTo takes the last index and not the count, so an empty column is asked for with -1.
    columns.UD_TabInteger.ResizeTo(static_cast<int64_t>(f.integers) - 1);
    for (int64_t& value : columns.UD_TabInteger)
        value = read.entier();
    columns.UD_TabDouble.ResizeTo(static_cast<int64_t>(f.doubles) - 1);
    for (double& value : columns.UD_TabDouble)
        value = read.reel();
    columns.UD_TabString.ResizeTo(static_cast<int64_t>(f.strings) - 1);
    for (QString& value : columns.UD_TabString)
        value = read.texte();
    columns.UD_TabPicture.ResizeTo(static_cast<int64_t>(f.pictures) - 1);
    for (std::shared_ptr<vk::Picture>& value : columns.UD_TabPicture)
        value = read.image();
    columns.UD_TabBoolean.ResizeTo(static_cast<int64_t>(f.booleans) - 1);
    for (bool& value : columns.UD_TabBoolean)
        value = read.booleen();
    // The columns are reused from one record to the next, so their counters are set back before an
    // object is extracted; Lu_En_Entier later compares those counters with the counts.
    columns.Init_Compteurs();
}

// Overwrites whatever scratch held. A record whose object reads fewer values than it holds is
// refused instead of giving an object built from misplaced values.
vk::Ref<Objet_Dessin> Undo_Record::Objet(Undo_Data& scratch) const
{
    Charge(scratch);
    vk::Ref<Objet_Dessin> object = scratch.Extract_Object();
    if (!Lu_En_Entier(scratch))
        throw vk::OutOfBoundsException(
            QStringLiteral("An object record of the undo state holds values its object does not read"));
    return object;
}

namespace {

// The doubles alone make the print: they hold an object's place and size, which tell most
// objects apart, and every object writes a few.
uint64_t MixIntoPrint(uint64_t print, double value)
{
    // Multiplying after each value makes the order count, so the same doubles in other places give
    // another print in general. The multiplier is odd, so the multiplication itself loses no bits.
    return (print ^ std::bit_cast<uint64_t>(value)) * 0x9E3779B97F4A7C15ull;
}

} // namespace

// Must stay in step with the version for columns below: the same start from the count, the same
// order and the same mixing, or a record would not be found by the print of equal values. Equal
// prints prove nothing by themselves, since objects that differ only in a text share one; Egal
// decides.
uint64_t Undo_Record::ValuePrint() const
{
    Lecture read(*this);
    uint64_t print = forme().doubles;
    for (uint32_t i = 0; i < forme().doubles; ++i)
        print = MixIntoPrint(print, read.reel());
    return print;
}

uint64_t Undo_Record::ValuePrint(const Undo_Data& columns)
{
    uint64_t print = static_cast<uint64_t>(columns.UD_TabDouble.Count());
    for (const double value : columns.UD_TabDouble)
        print = MixIntoPrint(print, value);
    return print;
}

bool Undo_Record::Lu_En_Entier(const Undo_Data& columns) const
{
    const Forme& f = forme();
    // A counter short of its count means values left unread, and a single column is enough to
    // fail.
    return columns.i_int == f.integers && columns.i_doub == f.doubles && columns.i_str == f.strings
        && columns.i_pict == f.pictures && columns.i_bool == f.booleans;
}

// Adds the characters of the texts the record holds itself: a text of 10 characters adds 20 bytes.
// The model's block and the contents of pictures are not included, and text data shared with other
// records is counted in each.
int64_t Undo_Record::Octets() const
{
    int64_t bytes = static_cast<int64_t>(Taille_Bloc());
    const QString* texts = nullptr;
    uint32_t count = 0;
    if (mModele == 0) {
        texts = strings();
        count = forme().gardes;
    } else {
        const Propres p = propres();
        texts = p.textes;
        count = p.strings;
    }
    for (uint32_t i = 0; i < count; ++i)
        bytes += texts[i].size() * static_cast<int64_t>(sizeof(QString::value_type));
    return bytes;
}
