// An object's undo record in one block: made from the columns a WriteUndo filled, compared
// with them, and given back to columns for Extract_Object.

#include "model/undo/Undo_Record.h"

#include "model/object/Objet_Dessin.h"
#include "model/undo/Undo_Data.h"

#include "platform/base/BlockPool.h"
#include "platform/base/Exceptions.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace {

// The values are laid out in decreasing alignment, each array right after the one before.
static_assert(alignof(QString) <= 8 && alignof(std::shared_ptr<vk::Picture>) <= 8);
static_assert(sizeof(QString) % alignof(std::shared_ptr<vk::Picture>) == 0);

uint32_t compte(int64_t count)
{
    if (count > std::numeric_limits<uint32_t>::max())
        throw vk::OutOfBoundsException(QStringLiteral("An object's undo record holds too many values"));
    return static_cast<uint32_t>(count);
}

// Bits of the two texts the same, and both null or both not.
bool memeTexte(const QString& a, const QString& b)
{
    return a.isNull() == b.isNull() && a == b;
}

// The same bits, value by value: records are short, so a plain loop beats a call to memcmp.
template <class T> bool memesOctets(const T* a, const vk::Array<T>& column, uint32_t count)
{
    const T* b = column.data();
    for (uint32_t i = 0; i < count; ++i) {
        if constexpr (sizeof(T) == sizeof(uint64_t)) {
            uint64_t x;
            uint64_t y;
            std::memcpy(&x, a + i, sizeof x);
            std::memcpy(&y, b + i, sizeof y);
            if (x != y)
                return false;
        } else if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

size_t Undo_Record::Taille_Bloc(uint32_t integers, bool wide, uint32_t doubles, uint32_t stored,
    uint32_t pictures, uint32_t booleans, uint32_t strings)
{
    const size_t entiers = ((wide ? 8u : 4u) * size_t(integers) + 7) & ~size_t(7);
    return sizeof(Undo_Record) + entiers + doubles * sizeof(double) + stored * sizeof(QString)
        + pictures * sizeof(std::shared_ptr<vk::Picture>) + booleans * sizeof(bool) + strings * sizeof(bool);
}

Undo_Record::Ref Undo_Record::Depuis(const Undo_Data& columns)
{
    static_assert(sizeof(Undo_Record) % alignof(QString) == 0);
    const uint32_t nI = compte(columns.UD_TabInteger.Count());
    const uint32_t nD = compte(columns.UD_TabDouble.Count());
    const uint32_t nS = compte(columns.UD_TabString.Count());
    const uint32_t nP = compte(columns.UD_TabPicture.Count());
    const uint32_t nB = compte(columns.UD_TabBoolean.Count());
    const int64_t* integers = columns.UD_TabInteger.data();
    const bool wide
        = std::any_of(integers, integers + nI, [](int64_t v) { return v != static_cast<int32_t>(v); });
    const QString* texts = columns.UD_TabString.data();
    const uint32_t kept = static_cast<uint32_t>(
        std::count_if(texts, texts + nS, [](const QString& t) { return !t.isNull(); }));
    void* block = vk::BlockPool::allocate(Taille_Bloc(nI, wide, nD, kept, nP, nB, nS));
    auto* record = ::new (block) Undo_Record();
    record->mIntegers = nI;
    record->mLarges = wide;
    record->mDoubles = nD;
    record->mStrings = nS;
    record->mGardes = kept;
    record->mPictures = nP;
    record->mBooleans = nB;
    // Numbers and Booleans are plain bytes; texts and pictures are copied by reference count,
    // which cannot fail.
    if (wide) {
        if (nI != 0)
            std::memcpy(record->valeurs(), integers, nI * sizeof(int64_t));
    } else {
        auto* narrow = reinterpret_cast<int32_t*>(record->valeurs());
        for (uint32_t i = 0; i < nI; ++i)
            narrow[i] = static_cast<int32_t>(integers[i]);
    }
    if (nD != 0)
        std::memcpy(record->doubles(), columns.UD_TabDouble.data(), nD * sizeof(double));
    QString* stored = record->strings();
    bool* nulls = record->nuls();
    for (uint32_t i = 0; i < nS; ++i) {
        nulls[i] = texts[i].isNull();
        if (!nulls[i])
            ::new (static_cast<void*>(stored++)) QString(texts[i]);
    }
    std::uninitialized_copy_n(columns.UD_TabPicture.data(), nP, record->pictures());
    if (nB != 0)
        std::memcpy(record->booleans(), columns.UD_TabBoolean.data(), nB * sizeof(bool));
    return Ref(record);
}

void Undo_Record::Libere(Undo_Record* record)
{
    const size_t bytes = record->Taille_Bloc();
    std::destroy_n(record->strings(), record->mGardes);
    std::destroy_n(record->pictures(), record->mPictures);
    record->~Undo_Record();
    vk::BlockPool::deallocate(record, bytes);
}

bool Undo_Record::Egal(const Undo_Data& columns) const
{
    if (columns.UD_TabInteger.Count() != mIntegers || columns.UD_TabDouble.Count() != mDoubles
        || columns.UD_TabString.Count() != mStrings || columns.UD_TabPicture.Count() != mPictures
        || columns.UD_TabBoolean.Count() != mBooleans)
        return false;
    const int64_t* integers = columns.UD_TabInteger.data();
    for (uint32_t i = 0; i < mIntegers; ++i)
        if (entier(i) != integers[i])
            return false;
    if (!memesOctets(doubles(), columns.UD_TabDouble, mDoubles)
        || !memesOctets(booleans(), columns.UD_TabBoolean, mBooleans))
        return false;
    const QString* texts = strings();
    const bool* nulls = nuls();
    const QString* others = columns.UD_TabString.data();
    for (uint32_t i = 0; i < mStrings; ++i) {
        if (nulls[i] != others[i].isNull())
            return false;
        if (!nulls[i] && !memeTexte(*texts++, others[i]))
            return false;
    }
    const std::shared_ptr<vk::Picture>* mine = pictures();
    const std::shared_ptr<vk::Picture>* theirs = columns.UD_TabPicture.data();
    for (uint32_t i = 0; i < mPictures; ++i)
        if (mine[i] != theirs[i])
            return false;
    return true;
}

namespace {

template <class T> void remplit(vk::Array<T>& column, const T* values, uint32_t count)
{
    column.ResizeTo(static_cast<int64_t>(count) - 1);
    std::copy_n(values, count, column.data());
}

} // namespace

void Undo_Record::Charge(Undo_Data& columns) const
{
    columns.UD_TabInteger.ResizeTo(static_cast<int64_t>(mIntegers) - 1);
    int64_t* integers = columns.UD_TabInteger.data();
    for (uint32_t i = 0; i < mIntegers; ++i)
        integers[i] = entier(i);
    remplit(columns.UD_TabDouble, doubles(), mDoubles);
    columns.UD_TabString.ResizeTo(static_cast<int64_t>(mStrings) - 1);
    QString* texts = columns.UD_TabString.data();
    const QString* stored = strings();
    const bool* nulls = nuls();
    for (uint32_t i = 0; i < mStrings; ++i)
        texts[i] = nulls[i] ? QString() : *stored++;
    remplit(columns.UD_TabPicture, pictures(), mPictures);
    remplit(columns.UD_TabBoolean, booleans(), mBooleans);
    columns.Init_Compteurs();
}

vk::Ref<Objet_Dessin> Undo_Record::Objet(Undo_Data& scratch) const
{
    Charge(scratch);
    vk::Ref<Objet_Dessin> object = scratch.Extract_Object();
    if (!Lu_En_Entier(scratch))
        throw vk::OutOfBoundsException(
            QStringLiteral("An object record of the undo state holds values its object does not read"));
    return object;
}

bool Undo_Record::Lu_En_Entier(const Undo_Data& columns) const
{
    return columns.i_int == mIntegers && columns.i_doub == mDoubles && columns.i_str == mStrings
        && columns.i_pict == mPictures && columns.i_bool == mBooleans;
}

int64_t Undo_Record::Octets() const
{
    int64_t bytes = static_cast<int64_t>(Taille_Bloc());
    const QString* texts = strings();
    for (uint32_t i = 0; i < mGardes; ++i)
        bytes += texts[i].size() * static_cast<int64_t>(sizeof(QChar));
    return bytes;
}
