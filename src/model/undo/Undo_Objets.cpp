// An undo state's object records: the snapshot that shares what did not change, the rebuilding
// that keeps the live objects a state holds unchanged, and the blocks the states share.

#include "model/undo/Undo_Objets.h"

#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/composed/Objet_ComposedLine.h"
#include "model/object/Objet_Dessin.h"
#include "model/pictures/Objet_Picture.h"
#include "model/pointlists/Objet_Bezier.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/segments/Objet_Line.h"
#include "model/texts/Objet_String.h"
#include "model/textures/Objet_Texture.h"
#include "model/undo/Undo_Data.h"

#include "platform/base/Exceptions.h"

#include <QScopeGuard>

#include <algorithm>
#include <cstring>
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

// The bytes of an object that its digest reads: the common fields, and the first fields of its
// kind (the handles of a segment's arrow heads, a text's texts, an arc's angles), three cache
// lines from its start.
constexpr size_t Octets_Empreinte = 192;

// The size of each kind's objects, found by the address of its table of virtual operations (the
// object's first word): a digest reads an object whole, the kind's own fields too.
struct Forme {
    const void* operations;
    size_t taille;
};
template <class Kind> Forme forme()
{
    const auto object = std::make_shared<Kind>();
    const void* operations;
    std::memcpy(&operations, object.get(), sizeof operations);
    return { operations, sizeof(Kind) };
}
size_t taille(const Objet_Dessin& o)
{
    static const Forme formes[] = { forme<Objet_Line>(), forme<Objet_Rect>(), forme<Objet_Oval>(),
        forme<Objet_RRect>(), forme<Objet_String>(), forme<Objet_Picture>(), forme<Objet_Polygon>(),
        forme<Objet_Arc>(), forme<Objet_Spline>(), forme<Objet_Texture>(), forme<Objet_Bezier>(),
        forme<Objet_ComposedLine>() };
    const void* operations;
    std::memcpy(&operations, &o, sizeof operations);
    for (const Forme& f : formes)
        if (f.operations == operations)
            return f.taille;
    return 0; // a kind of no table: no digest, the object is always written
}

// A digest of the object's first Octets_Empreinte bytes, bit for bit: its fields, and the handles
// of what it holds (arrays, texts, arrow heads, side blocks), read without following them. The
// selection and the grabbed handle, which change without changing the object, are left out. A
// field there written directly without marking the object shows; what it holds changed in place
// (a point of its arrays, an arrow head's values) does not, and marks it where it is changed.
uint64_t empreinte(const Objet_Dessin& o, size_t size)
{
    constexpr size_t mots = Octets_Empreinte / 8;
    // For each word, the bits that count: the selection, the grabbed handle and the marks are
    // the same at the same places in every kind.
    struct Masques {
        uint64_t m[mots];
        Masques()
        {
            const auto sample = std::make_shared<Objet_Line>();
            const Objet_Dessin& d = *sample;
            unsigned char bytes[Octets_Empreinte];
            std::memset(bytes, 0xFF, sizeof bytes);
            const auto efface = [&](const void* field, size_t n) {
                std::memset(bytes
                        + (static_cast<const unsigned char*>(field)
                            - reinterpret_cast<const unsigned char*>(&d)),
                    0, n);
            };
            efface(&d.x_modif, sizeof d.x_modif);
            efface(&d.y_modif, sizeof d.y_modif);
            efface(&d.isModif, sizeof d.isModif);
            efface(&d.isSelected, sizeof d.isSelected);
            // Etat_Index and Etat_Undo share the byte after isSelected.
            efface(&d.isSelected + 1, 1);
            std::memcpy(m, bytes, sizeof m);
        }
    };
    static const Masques masques;
    // Each word times its own odd number, summed in four independent lanes: a change of any one
    // word changes the digest.
    const size_t n = std::min(size, Octets_Empreinte) / 8;
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&o);
    uint64_t lanes[4] = { 0, 0, 0, 0 };
    for (size_t i = 0; i < n; ++i) {
        uint64_t v;
        std::memcpy(&v, bytes + 8 * i, sizeof v);
        lanes[i % 4] += (v & masques.m[i]) * (0x9E3779B97F4A7C15ull + 2 * i);
    }
    return lanes[0] ^ (lanes[1] << 1 | lanes[1] >> 63) ^ (lanes[2] << 2 | lanes[2] >> 62)
        ^ (lanes[3] << 3 | lanes[3] >> 61) ^ n;
}

// Whether a live object still holds the record the last pass linked to it, by its marks. A
// selected object or one with a grabbed handle is written whatever its mark: the commands change
// the selection by writing its fields. So is a composed line, whose record holds the objects of
// its model: they change without it (their marks are their own).
bool tientSonRecord(Objet_Dessin& object, const Undo_Record& record)
{
    if (object.Etat_Undo != Objet_Dessin::Tel_Que_Releve || object.isSelected || object.isModif)
        return false;
    const size_t size = taille(object);
    return size != 0 && record.Empreinte == empreinte(object, size)
        && object.Return_type() != Code_Objet::ComposedLine;
}

// Whether the object is taken unwritten with the record that the pass `precedent` linked to it.
bool inchange(Objet_Dessin& object, const Undo_Record& record, uint64_t precedent)
{
    return precedent != 0 && record.Releve == precedent && tientSonRecord(object, record);
}

#ifndef NDEBUG
// An object taken unwritten must write its record's values: a difference is a change that did
// not mark its object, which would be lost to undo.
void verifieInchange(Objet_Dessin& object, const Undo_Record::Ref& record, Undo_Data& scratch,
    const vk::Ref<Undo_Data>& columns, int64_t i)
{
    vide(scratch);
    object.WriteUndo(columns);
    if (!record->Egal(scratch))
        qFatal(
            "The object at %lld (type %lld) changed without Marque_Change: its change would be lost to undo",
            static_cast<long long>(i), static_cast<long long>(object.Return_type()));
}
#endif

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
    // An object is taken unwritten only for a record that the last pass of all linked to it.
    const uint64_t precedent = sDernier;
    sDernier = serial;
    for (int64_t i = 0; i <= last; ++i) {
        // Objects and their records are scattered through memory: ask for them some steps early,
        // far enough for the many that are read at once.
        constexpr int64_t ahead = 12;
        if (i + ahead <= last) {
            // Most objects are taken by their marks and digest: the lines the digest reads are
            // asked for. An object that is written reads the rest when it comes.
            const char* next = reinterpret_cast<const char*>(live[i + ahead].get());
            for (size_t line = 0; line < Octets_Empreinte; line += 64)
                __builtin_prefetch(next + line);
        }
        if (i + 2 * ahead <= last)
            search.prefetch(i + 2 * ahead);
        const std::shared_ptr<Objet_Dessin>& object = objects(i);
        if (!object)
            throw vk::NilObjectException(QStringLiteral("The drawing holds no object at %1").arg(i));
        const Undo_Record::Ref* same = reference != nullptr ? search.trouve(object.get(), i) : nullptr;
        Undo_Record::Ref record;
        // The selection frame at 0 follows the mouse between commands: it is always written.
        if (i > 0 && same != nullptr && inchange(*object, **same, precedent)) {
            record = *same;
#ifndef NDEBUG
            verifieInchange(*object, record, *scratch, columns, i);
#endif
        } else {
            vide(*scratch);
            object->WriteUndo(columns);
            record = same != nullptr && (*same)->Egal(*scratch) ? *same : Undo_Record::Depuis(*scratch);
        }
        object->Etat_Undo = Objet_Dessin::Tel_Que_Releve;
        record->Empreinte = empreinte(*object, taille(*object));
        record->Vivant = object.get();
        record->Place = i;
        record->Releve = serial;
        list.Ajoute(std::move(record));
    }
    return list.Fin();
}

vk::Array<std::shared_ptr<Objet_Dessin>> Undo_Objets::Objets(vk::Array<std::shared_ptr<Objet_Dessin>>* live,
    uint64_t serial, std::vector<int64_t>& taken, bool justRecorded) const
{
    const bool marks = serial != 0 && !justRecorded;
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
                // Records and objects are scattered: ask for the records some steps early, then,
                // once a record has come, for the marks of the live object it names.
                constexpr size_t ahead = 12;
                if (k + 2 * ahead < records.size())
                    __builtin_prefetch(records[k + 2 * ahead].get());
                if (marks && k + ahead < records.size()) {
                    const int64_t later = records[k + ahead]->Place;
                    if (later >= 0 && later < liveCount && liveObjects[later] != nullptr)
                        __builtin_prefetch(reinterpret_cast<const char*>(liveObjects[later].get())
                            + sizeof(Objet_Dessin) - 1);
                }
                const Undo_Record::Ref& record = records[k];
                const int64_t place = record->Place;
                if (liveObjects != nullptr && place >= 0 && place < liveCount && liveObjects[place] != nullptr
                    && liveObjects[place].get() == record->Vivant
                    && (serial == 0
                        || (record->Releve == serial
                            && (!marks || tientSonRecord(*liveObjects[place], *record))))) {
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
