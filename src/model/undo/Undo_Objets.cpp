// An undo state's object records: the snapshot that shares what did not change, the rebuilding
// that keeps the live objects a state holds unchanged, and the blocks the states share.

#include "model/undo/Undo_Objets.h"

#include "model/object/Objet_Dessin.h"
#include "model/undo/Undo_Data.h"

#include "platform/base/Exceptions.h"

#include <QScopeGuard>
#include <unordered_map>

void Undo_Objets::throwPlace(int64_t i) const
{
    throw vk::OutOfBoundsException(
        QStringLiteral("The undo state holds no object record %1 (it holds %2)").arg(i).arg(mCount));
}

void Undo_Objets::Constructeur::Ajoute(Undo_Record::Ref record)
{
    const int64_t place = static_cast<int64_t>(mBloc.size());
    const int64_t index = mListe.mCount + place;
    if (!mDiffere)
        mDiffere = mReference == nullptr || index >= mReference->mCount
            || (*mReference)(index).get() != record.get();
    mBloc.push_back(std::move(record));
    if (place + 1 == Taille_Bloc)
        fermeBloc();
}

void Undo_Objets::Constructeur::fermeBloc()
{
    if (mBloc.empty())
        return;
    const size_t k = mListe.mBlocs.size();
    const bool memeTaille = mReference != nullptr && k < mReference->mBlocs.size()
        && mReference->mBlocs[k]->records.size() == mBloc.size();
    if (!mDiffere && memeTaille) {
        mListe.mBlocs.push_back(mReference->mBlocs[k]);
        mBloc.clear();
    } else {
        auto bloc = std::make_shared<Bloc>();
        bloc->records.reserve(mBloc.size());
        bloc->records.swap(mBloc);
        mListe.mBlocs.push_back(std::move(bloc));
    }
    mListe.mCount += static_cast<int64_t>(mListe.mBlocs.back()->records.size());
    mDiffere = false;
}

Undo_Objets Undo_Objets::Constructeur::Fin()
{
    fermeBloc();
    return std::move(mListe);
}

namespace {

// Finds the record that the reference holds for a live object. Objects mostly keep their place,
// or move by the few removed or added before them: `decalage` follows that, so the search looks
// at the object's expected place and a few beyond, and asks a table of every place only when
// the order changed more than that.
class Recherche {
public:
    Recherche(
        const Undo_Objets& reference, const vk::Array<std::shared_ptr<Objet_Dessin>>& objects, int64_t last)
        : mReference(reference)
        , mObjects(objects)
        , mLast(last)
    {
    }

    const Undo_Record::Ref* trouve(const Objet_Dessin* object, int64_t i)
    {
        constexpr int64_t proche = 8;
        const int64_t j = i + mDecalage;
        if (nomme(j, object))
            return &mReference(j);
        for (int64_t k = 1; k <= proche; ++k) {
            if (nomme(j + k, object)) {
                mDecalage += k;
                return &mReference(j + k);
            }
            // The object stands before one the reference holds at its expected place: it is new.
            if (i + k <= mLast && nomme(j, mObjects(i + k).get())) {
                --mDecalage;
                return nullptr;
            }
        }
        if (!mTable) {
            mTable = true;
            mPlaces.reserve(static_cast<size_t>(mReference.Count()));
            for (int64_t p = mReference.Count() - 1; p >= 0; --p)
                mPlaces[mReference(p)->Vivant] = p;
        }
        const auto found = mPlaces.find(object);
        if (found == mPlaces.end())
            return nullptr;
        mDecalage = found->second - i;
        return &mReference(found->second);
    }

    // Asks early for the header of the record expected for the object at place i.
    void prefetch(int64_t i) const
    {
        const int64_t j = i + mDecalage;
        if (j >= 0 && j < mReference.Count())
            __builtin_prefetch(mReference(j).get());
    }
    // Then, once that header has come, for the rest of the record.
    void prefetchRest(int64_t i) const
    {
        const int64_t j = i + mDecalage;
        if (j >= 0 && j < mReference.Count())
            mReference(j)->Precharge();
    }

private:
    bool nomme(int64_t j, const Objet_Dessin* object) const
    {
        return j >= 0 && j < mReference.Count() && object != nullptr && mReference(j)->Vivant == object;
    }

    const Undo_Objets& mReference;
    const vk::Array<std::shared_ptr<Objet_Dessin>>& mObjects;
    const int64_t mLast;
    int64_t mDecalage = 0;
    bool mTable = false;
    std::unordered_map<const Objet_Dessin*, int64_t> mPlaces;
};

void vide(Undo_Data& columns)
{
    columns.UD_TabInteger.RemoveAll();
    columns.UD_TabDouble.RemoveAll();
    columns.UD_TabBoolean.RemoveAll();
    columns.UD_TabString.RemoveAll();
    columns.UD_TabPicture.RemoveAll();
}

} // namespace

Undo_Objets Undo_Objets::Releve(const vk::Array<std::shared_ptr<Objet_Dessin>>& objects, int64_t last,
    const Undo_Objets* reference, uint64_t serial)
{
    // Each object is written into the same scratch columns, whose storage stays reserved from
    // one object to the next; only a changed object's values are copied into a record of its own.
    const auto scratch = std::make_shared<Undo_Data>();
    const vk::Ref<Undo_Data> columns(scratch);
    Constructeur list(reference);
    static const Undo_Objets none;
    Recherche search(reference != nullptr ? *reference : none, objects, last);
    const std::shared_ptr<Objet_Dessin>* live = objects.data();
    for (int64_t i = 0; i <= last; ++i) {
        // Objects and their records are scattered through memory: ask for them a few steps early.
        // Objects and their records are scattered through memory: ask for them a few steps early.
        constexpr int64_t ahead = 6;
        if (i + ahead <= last) {
            // An object's values span several cache lines: its first 512 bytes are asked for.
            const char* next = reinterpret_cast<const char*>(live[i + ahead].get());
            for (int line = 0; line < 8; ++line)
                __builtin_prefetch(next + 64 * line);
            // The record's first line was asked for a few steps before: the rest of it now.
            search.prefetchRest(i + ahead);
        }
        if (i + 2 * ahead <= last)
            search.prefetch(i + 2 * ahead);
        const std::shared_ptr<Objet_Dessin>& object = objects(i);
        if (!object)
            throw vk::NilObjectException(QStringLiteral("The drawing holds no object at %1").arg(i));
        vide(*scratch);
        object->WriteUndo(columns);
        const Undo_Record::Ref* same = reference != nullptr ? search.trouve(object.get(), i) : nullptr;
        Undo_Record::Ref record
            = same != nullptr && (*same)->Egal(*scratch) ? *same : Undo_Record::Depuis(*scratch);
        record->Vivant = object.get();
        record->Place = i;
        record->Releve = serial;
        list.Ajoute(std::move(record));
    }
    return list.Fin();
}

vk::Array<std::shared_ptr<Objet_Dessin>> Undo_Objets::Objets(
    vk::Array<std::shared_ptr<Objet_Dessin>>* live, uint64_t serial, std::vector<int64_t>& taken) const
{
    vk::Array<std::shared_ptr<Objet_Dessin>> objects(mCount - 1);
    std::shared_ptr<Objet_Dessin>* out = objects.data();
    std::shared_ptr<Objet_Dessin>* liveObjects = live != nullptr ? live->data() : nullptr;
    const int64_t liveCount = live != nullptr ? live->Count() : 0;
    std::vector<int64_t> from; // the place in `live` of each object taken
    std::shared_ptr<Undo_Data> scratch;
    taken.clear();
    // An error gives the objects taken from `live` back to their places.
    auto failed = qScopeGuard([&] {
        for (size_t k = 0; k < taken.size(); ++k)
            liveObjects[from[k]] = std::move(out[taken[k]]);
        taken.clear();
    });
    {
        int64_t i = 0;
        for (const auto& bloc : mBlocs) {
            const std::vector<Undo_Record::Ref>& records = bloc->records;
            for (size_t k = 0; k < records.size(); ++k) {
                // Records are scattered: ask for them a few steps early.
                if (k + 8 < records.size())
                    __builtin_prefetch(records[k + 8].get());
                const Undo_Record::Ref& record = records[k];
                const int64_t place = record->Place;
                if (liveObjects != nullptr && place >= 0 && place < liveCount
                    && (serial == 0 || record->Releve == serial) && liveObjects[place] != nullptr
                    && liveObjects[place].get() == record->Vivant) {
                    // Moved, not copied: a second place holding the same record gets an object of its own.
                    out[i] = std::move(liveObjects[place]);
                    taken.push_back(i);
                    from.push_back(place);
                } else {
                    if (!scratch)
                        scratch = std::make_shared<Undo_Data>();
                    out[i] = record->Objet(*scratch).shared();
                    record->Vivant = out[i].get();
                }
                record->Place = i;
                ++i;
            }
        }
    }
    failed.dismiss();
    return objects;
}

int64_t Undo_Objets::Octets(std::unordered_set<const void*>& seen) const
{
    int64_t bytes = static_cast<int64_t>(sizeof(Undo_Objets) + mBlocs.capacity() * sizeof(mBlocs[0]));
    for (const auto& bloc : mBlocs) {
        if (!seen.insert(bloc.get()).second)
            continue;
        bytes += static_cast<int64_t>(sizeof(Bloc) + bloc->records.capacity() * sizeof(Undo_Record::Ref));
        for (const Undo_Record::Ref& record : bloc->records)
            if (seen.insert(record.get()).second)
                bytes += record->Octets();
    }
    return bytes;
}
