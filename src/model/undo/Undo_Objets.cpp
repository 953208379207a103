// An undo state's object records: the snapshot that shares what did not change, the rebuilding
// that keeps the live objects a state holds unchanged, the links that both leave for the next,
// and the blocks the states share.

#include "model/undo/Undo_Objets.h"

#include "model/object/Objet_Dessin.h"
#include "model/undo/Undo_Data.h"

#include "platform/base/Exceptions.h"

#include <QScopeGuard>

#include <algorithm>
#include <array>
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
    const std::shared_ptr<const Bloc>* reference
        = mReference != nullptr && k < mReference->mBlocs.size() ? &mReference->mBlocs[k] : nullptr;
    std::shared_ptr<const Bloc> bloc;
    if (reference != nullptr && (*reference)->size() == mBloc.size())
        bloc = mDiffere ? retouche(*reference) : *reference;
    if (!bloc) {
        auto whole = std::make_shared<Bloc>();
        whole->records.reserve(mBloc.size());
        whole->records.swap(mBloc);
        bloc = std::move(whole);
    }
    mBloc.clear();
    mListe.mCount += static_cast<int64_t>(bloc->size());
    mListe.mBlocs.push_back(std::move(bloc));
    mDiffere = false;
}

std::shared_ptr<const Undo_Objets::Bloc> Undo_Objets::Constructeur::retouche(
    const std::shared_ptr<const Bloc>& reference) const
{
    const std::shared_ptr<const Bloc>& base = reference->base ? reference->base : reference;
    auto bloc = std::make_shared<Bloc>();
    for (size_t p = 0; p < mBloc.size(); ++p) {
        if (mBloc[p].get() == base->records[p].get())
            continue;
        if (bloc->retouches.size() == Retouches_Max)
            return nullptr;
        bloc->retouches.emplace_back(static_cast<uint32_t>(p), mBloc[p]);
    }
    if (bloc->retouches.empty())
        return base;
    bloc->retouches.shrink_to_fit();
    bloc->base = base;
    return bloc;
}

void Undo_Objets::Constructeur::Ajoute(std::shared_ptr<const Bloc> bloc)
{
    fermeBloc();
    mListe.mCount += static_cast<int64_t>(bloc->size());
    mListe.mBlocs.push_back(std::move(bloc));
}

Undo_Objets Undo_Objets::Constructeur::Fin()
{
    fermeBloc();
    return std::move(mListe);
}

// The links of the last record pass or rebuilding (see the header): the blocks of the records it
// gave its list's objects, held weakly so that a state let go frees them, and for each place the
// address of the object there, its low bit set for an object written whatever its marks. There
// is one set of links for all drawing windows: a pass over another list than the last one finds
// nothing linked and writes every object once. A written object is given the record it had by
// the links, else the reference's record for it, where the values are the same.
struct Undo_Objets::Liens {
    std::vector<std::weak_ptr<const Bloc>> blocs;
    std::vector<uintptr_t> vivants;
    // The places whose link has its low bit set, in increasing order.
    std::vector<int64_t> ecrits;
    // A 16-bit print of the address linked at each place, so that a pass finds the places of a
    // few objects noted by reading a quarter of the links' memory, in order; made by the first
    // pass that needs them after links set whole, then kept with the links (empty: not made).
    std::vector<uint16_t> empreintes;
    static uint16_t empreinte(uintptr_t a)
    {
        return static_cast<uint16_t>(((a & ~uintptr_t(1)) * 0x9E3779B97F4A7C15ull) >> 48);
    }
    // Objet_Dessin::Changes_Undo when they were made.
    uint64_t changes = 0;
    // Counts every setting and forgetting of the links.
    static inline uint64_t generation = 0;

    // The links as a pass reads them: the blocks still held by some state, nil for the others,
    // each locked at its first look.
    struct Vue {
        const std::vector<std::weak_ptr<const Bloc>>& liens;
        const std::vector<uintptr_t>& vivants;
        mutable std::vector<std::shared_ptr<const Bloc>> tenus
            = std::vector<std::shared_ptr<const Bloc>>(liens.size());
        mutable std::vector<char> lus = std::vector<char>(liens.size(), 0);

        // The address the links give place p, 0 for a place they do not hold.
        uintptr_t vivant(int64_t p) const
        {
            return p >= 0 && p < static_cast<int64_t>(vivants.size()) ? vivants[static_cast<size_t>(p)] : 0;
        }
        // Block b, nil when it is gone.
        const std::shared_ptr<const Bloc>& tenu(size_t b) const
        {
            if (!lus[b]) {
                tenus[b] = liens[b].lock();
                lus[b] = 1;
            }
            return tenus[b];
        }
        // The record the links give place p; nil when its block is gone.
        const Undo_Record::Ref* record(int64_t p) const
        {
            const size_t b = static_cast<size_t>(p / Taille_Bloc);
            const size_t k = static_cast<size_t>(p % Taille_Bloc);
            if (p < 0 || b >= liens.size() || !tenu(b) || k >= tenu(b)->size())
                return nullptr;
            return &(*tenu(b))[k];
        }
        // Block b when it holds `size` records.
        std::shared_ptr<const Bloc> bloc(size_t b, int64_t size) const
        {
            if (b >= liens.size() || !tenu(b) || static_cast<int64_t>(tenu(b)->size()) != size)
                return nullptr;
            return tenu(b);
        }
        // Whether block b is `bloc`, told without a lock: the link holds the block's count, which
        // no other block takes while the link lives.
        bool est(size_t b, const std::shared_ptr<const Bloc>& bloc) const
        {
            return b < liens.size() && meme(liens[b], bloc);
        }
    };
    static bool meme(const std::weak_ptr<const Bloc>& lien, const std::shared_ptr<const Bloc>& bloc)
    {
        return !lien.owner_before(bloc) && !bloc.owner_before(lien);
    }
    Vue vue() const { return Vue { blocs, vivants }; }
    // Links the blocks of `list`, leaving the links that already name theirs.
    void lieBlocs(const std::vector<std::shared_ptr<const Bloc>>& list)
    {
        blocs.resize(list.size());
        for (size_t b = 0; b < list.size(); ++b)
            if (!meme(blocs[b], list[b]))
                blocs[b] = list[b];
    }
};

Undo_Objets::Liens& Undo_Objets::liens()
{
    static Liens links;
    return links;
}

uint64_t Undo_Objets::Generation_Liens()
{
    return Liens::generation;
}

void Undo_Objets::Oublie_Liens_Perdus()
{
    const Liens& links = liens();
    if (links.blocs.empty() && links.vivants.empty())
        return;
    for (const std::weak_ptr<const Bloc>& bloc : links.blocs)
        if (!bloc.expired())
            return;
    oublieLiens();
}

void Undo_Objets::oublieLiens()
{
    liens() = Liens();
    ++Liens::generation;
}

void Undo_Objets::lie(std::vector<uintptr_t>&& vivants) const
{
    Liens& links = liens();
    links.lieBlocs(mBlocs);
    links.vivants = std::move(vivants);
    links.ecrits.clear();
    for (size_t p = 0; p < links.vivants.size(); ++p)
        if (links.vivants[p] & 1)
            links.ecrits.push_back(static_cast<int64_t>(p));
    // Made again by the first pass that looks for notes.
    links.empreintes.clear();
    links.changes = Objet_Dessin::Changes_Undo;
    ++Liens::generation;
}

void Undo_Objets::lie(const std::vector<std::pair<int64_t, uintptr_t>>& changes, int64_t count) const
{
    Liens& links = liens();
    links.lieBlocs(mBlocs);
    std::vector<int64_t> ecrits;
    ecrits.reserve(links.ecrits.size() + 1);
    const auto change = [&](int64_t p) {
        const auto found = std::lower_bound(changes.begin(), changes.end(), p,
            [](const std::pair<int64_t, uintptr_t>& c, int64_t place) { return c.first < place; });
        return found != changes.end() && found->first == p;
    };
    // The places not changed keep their marks; the changed ones take their new links.
    for (const int64_t p : links.ecrits)
        if (p < count && !change(p))
            ecrits.push_back(p);
    const bool imprime = links.empreintes.size() == links.vivants.size();
    links.vivants.resize(static_cast<size_t>(count));
    if (imprime)
        links.empreintes.resize(static_cast<size_t>(count));
    for (const auto& [p, vivant] : changes) {
        links.vivants[static_cast<size_t>(p)] = vivant;
        if (imprime)
            links.empreintes[static_cast<size_t>(p)] = Liens::empreinte(vivant);
        if (vivant & 1)
            ecrits.push_back(p);
    }
    std::sort(ecrits.begin(), ecrits.end());
    links.ecrits = std::move(ecrits);
    links.changes = Objet_Dessin::Changes_Undo;
    ++Liens::generation;
}

namespace {

uintptr_t adresse(const Objet_Dessin* object)
{
    return reinterpret_cast<uintptr_t>(object);
}

// The low bit of a link: the object is written by every pass, the selection frame at 0 because
// it follows the mouse between commands, a composed line because its record holds the objects of
// its model, which change without it.
uintptr_t lien(Objet_Dessin& object, int64_t i)
{
    return adresse(&object) | (i == 0 || object.Return_type() == Code_Objet::ComposedLine ? 1 : 0);
}

// Whether `count` prints from `prints` on hold `print`: four at a time, as the 16-bit lanes of a
// 64-bit word, a lane equal to the print giving a lane of zeros once the print is taken out.
bool imprimeDans(const uint16_t* prints, size_t count, uint16_t print)
{
    constexpr uint64_t uns = 0x0001000100010001ull;
    constexpr uint64_t hauts = 0x8000800080008000ull;
    const uint64_t cherche = uns * print;
    uint64_t trouve = 0;
    size_t p = 0;
    for (; p + 4 <= count; p += 4) {
        uint64_t mot;
        std::memcpy(&mot, prints + p, sizeof mot);
        const uint64_t x = mot ^ cherche;
        trouve |= (x - uns) & ~x & hauts;
    }
    for (; p < count; ++p)
        trouve |= prints[p] == print;
    return trouve != 0;
}

// The objects noted in the journal of changes since the links were made, found by their address
// alone; when more were noted than the journal keeps, each object's mark tells.
class Notes {
public:
    explicit Notes(uint64_t since)
    {
        const uint64_t count = Objet_Dessin::Changes_Undo - since;
        mMarques = count > static_cast<uint64_t>(Objet_Dessin::Taille_Journal);
        if (mMarques)
            return;
        mAdresses.reserve(static_cast<size_t>(count));
        for (uint64_t k = since; k != Objet_Dessin::Changes_Undo; ++k) {
            const uintptr_t a = adresse(Objet_Dessin::Journal_Undo[k % Objet_Dessin::Taille_Journal]);
            mAdresses.push_back(a);
            mFiltre[bit(a) / 64] |= uint64_t(1) << (bit(a) % 64);
        }
        std::sort(mAdresses.begin(), mAdresses.end());
    }

    // Whether more were noted than the journal keeps: only the objects' marks tell then.
    bool deborde() const { return mMarques; }

    // Marks the blocks of the places whose link names an object noted since (not when deborde).
    // A few notes are looked for by their prints, then among the links of the blocks that may
    // hold them; more go through the filter of the notes, place by place.
    template <class Liens> void marqueBlocs(Liens& links, std::vector<char>& sales) const
    {
        if (mAdresses.empty())
            return;
        constexpr size_t peu = 8;
        const std::vector<uintptr_t>& vivants = links.vivants;
        const size_t n = vivants.size();
        if (mAdresses.size() <= peu && links.empreintes.size() != n) {
            links.empreintes.resize(n);
            for (size_t p = 0; p < n; ++p)
                links.empreintes[p] = links.empreinte(vivants[p]);
        }
        const size_t taille = static_cast<size_t>(Undo_Objets::Taille_Bloc);
        for (size_t b = 0, begin = 0; begin < n; ++b, begin += taille) {
            const size_t end = std::min(begin + taille, n);
            bool note = false;
            if (mAdresses.size() <= peu) {
                for (size_t k = 0; k < mAdresses.size() && !note; ++k) {
                    const uintptr_t a = mAdresses[k];
                    if (!imprimeDans(links.empreintes.data() + begin, end - begin, links.empreinte(a)))
                        continue;
                    for (size_t p = begin; p < end; ++p)
                        note |= (vivants[p] & ~uintptr_t(1)) == a;
                }
            } else {
                for (size_t p = begin; p < end && !note; ++p) {
                    const uintptr_t a = vivants[p] & ~uintptr_t(1);
                    note = (mFiltre[bit(a) / 64] >> (bit(a) % 64) & 1) != 0
                        && std::binary_search(mAdresses.begin(), mAdresses.end(), a);
                }
            }
            if (note)
                sales[b] = 1;
        }
    }

    // Whether the object was not noted since: it has kept the mark the links found or gave it.
    bool inchange(const Objet_Dessin* object) const
    {
        if (mMarques)
            return object->Etat_Undo == Objet_Dessin::Tel_Que_Releve;
        const uintptr_t a = adresse(object);
        if ((mFiltre[bit(a) / 64] >> (bit(a) % 64) & 1) == 0)
            return true;
        return !std::binary_search(mAdresses.begin(), mAdresses.end(), a);
    }

private:
    // A bit of a small filter for each address noted, so that most objects are told unchanged
    // without a search.
    static constexpr int Bits = 12;
    static size_t bit(uintptr_t a) { return static_cast<size_t>((a * 0x9E3779B97F4A7C15ull) >> (64 - Bits)); }
    bool mMarques = false;
    std::vector<uintptr_t> mAdresses;
    uint64_t mFiltre[(size_t(1) << Bits) / 64] = {};
};

// The place of each address among many, in one block of memory: the searches below ask it for
// every object far from its expected place (a list reordered, or one holding many new objects),
// and a step's patch for every object it moves, where a table of nodes took an allocation for
// each and a walk of scattered memory for each question. An address given at several places
// answers the lowest; 0 is never an answer.
class Table_Places {
public:
    // The addresses adresseA(0) .. adresseA(count - 1) at their places.
    template <class Adresse> void remplit(size_t count, Adresse adresseA)
    {
        int bits = 4;
        while ((size_t(1) << bits) < 2 * count)
            ++bits;
        mDecale = 64 - bits;
        mCases.assign(size_t(1) << bits, Case {});
        for (size_t p = 0; p < count; ++p) {
            const uintptr_t a = adresseA(p);
            if (a == 0)
                continue;
            Case& c = mCases[caseDe(a)];
            if (c.adresse == 0)
                c = Case { a, static_cast<int64_t>(p) };
        }
    }
    bool remplie() const { return !mCases.empty(); }
    // The place, -1 for none.
    int64_t place(uintptr_t a) const { return a != 0 ? mCases[caseDe(a)].place : -1; }

private:
    struct Case {
        uintptr_t adresse = 0;
        int64_t place = -1;
    };
    // The case of `a`, else the empty one where it would go: at most half the cases are filled.
    size_t caseDe(uintptr_t a) const
    {
        const size_t masque = mCases.size() - 1;
        size_t k = static_cast<size_t>((a * 0x9E3779B97F4A7C15ull) >> mDecale);
        while (mCases[k].adresse != 0 && mCases[k].adresse != a)
            k = (k + 1) & masque;
        return k;
    }
    int mDecale = 60;
    std::vector<Case> mCases;
};

// The objects not found near their expected place before a search asks a table of every place:
// an object just made is found nowhere, and a table costs a look at every place.
constexpr int manques = 16;

// Finds the place the links give a live object. Objects mostly keep their place, or move by the
// few removed or added before them: `decalage` follows that, so the search looks at the object's
// expected place and a few around it before it asks a table.
class Places {
public:
    explicit Places(const std::vector<uintptr_t>& vivants)
        : mVivants(vivants)
    {
    }

    // The place, -1 for none.
    int64_t trouve(uintptr_t a, int64_t i)
    {
        constexpr int64_t proche = 8;
        const int64_t j = i + mDecalage;
        if (nomme(j, a))
            return j;
        for (int64_t k = 1; k <= proche; ++k) {
            if (nomme(j + k, a)) {
                mDecalage += k;
                return j + k;
            }
            if (nomme(j - k, a)) {
                mDecalage -= k;
                return j - k;
            }
        }
        // An object past the end of the links is one added at the end of the list.
        if (!mPlaces.remplie() && (j >= static_cast<int64_t>(mVivants.size()) || ++mManques <= manques))
            return -1;
        if (!mPlaces.remplie())
            mPlaces.remplit(mVivants.size(), [this](size_t p) { return mVivants[p] & ~uintptr_t(1); });
        const int64_t found = mPlaces.place(a);
        if (found < 0)
            return -1;
        mDecalage = found - i;
        return found;
    }

private:
    bool nomme(int64_t j, uintptr_t a) const
    {
        return j >= 0 && j < static_cast<int64_t>(mVivants.size())
            && (mVivants[static_cast<size_t>(j)] & ~uintptr_t(1)) == a;
    }

    const std::vector<uintptr_t>& mVivants;
    int64_t mDecalage = 0;
    int mManques = 0;
    Table_Places mPlaces;
};

// Finds a record that the reference holds with the values just written for a live object, where
// the links give it none, so that an object written with the same values keeps its record: at the
// place the links give it (their block has gone), or, over a list the links know nothing of (they
// were set over another one), anywhere. Objects mostly keep their place, or move by the few
// removed or added before them: `decalage` follows that, and a table of the reference's records
// by the prints of their values answers when the order changed more than that. An object changed
// in place misses its old record too, but the next one finds its own: only misses one after
// another, as the objects past a gap in the order or many new ones among the old make them, turn
// the search to the table, whose prints cost a read of every record.
class Recherche {
public:
    explicit Recherche(const Undo_Objets& reference)
        : mReference(reference)
    {
    }

    // The reference's record at j, where it holds the values written.
    const Undo_Record::Ref* At(int64_t j, const Undo_Data& written) const
    {
        return Holds(j, written) ? &mReference(j) : nullptr;
    }

    const Undo_Record::Ref* trouve(const Undo_Data& written, int64_t i)
    {
        constexpr int64_t proche = 8;
        const int64_t j = i + mDecalage;
        if (Holds(j, written)) {
            mManques = 0;
            return &mReference(j);
        }
        if (!mPlaces.remplie()) {
            for (int64_t k = 1; k <= proche; ++k) {
                for (const int64_t d : { k, -k })
                    if (Holds(j + d, written)) {
                        mDecalage += d;
                        mManques = 0;
                        return &mReference(j + d);
                    }
            }
            // An object past the end of the reference is one added at the end of the list.
            if (j >= mReference.Count() || ++mManques <= manques)
                return nullptr;
            mPlaces.remplit(static_cast<size_t>(mReference.Count()),
                [this](size_t p) { return TableKey(mReference(static_cast<int64_t>(p))->ValuePrint()); });
        }
        const int64_t found = mPlaces.place(TableKey(Undo_Record::ValuePrint(written)));
        if (found < 0 || !Holds(found, written))
            return nullptr;
        mDecalage = found - i;
        return &mReference(found);
    }

private:
    bool Holds(int64_t j, const Undo_Data& written) const
    {
        return j >= 0 && j < mReference.Count() && mReference(j)->Egal(written);
    }
    // A print as the table takes it: never 0.
    static uintptr_t TableKey(uint64_t print) { return static_cast<uintptr_t>(print | 1); }

    const Undo_Objets& mReference;
    int64_t mDecalage = 0;
    // The misses since the last object found.
    int mManques = 0;
    Table_Places mPlaces;
};

// The whole records that a pass makes the records of new objects like, one for each kind and
// counts of values: objects of one kind mostly share their style, so that a record made like
// the last whole one of its kind and counts holds little more than its points. An object that
// differs from the model too much for the record to gain gets a whole record, which becomes the
// model of the next.
class Modeles {
public:
    const Undo_Record* pour(const Undo_Data& columns) const
    {
        const auto found = mModeles.find(cle(columns));
        return found != mModeles.end() ? found->second.get() : nullptr;
    }
    void retiens(const Undo_Data& columns, const Undo_Record::Ref& record)
    {
        if (record->Modele() == nullptr)
            mModeles[cle(columns)] = record;
    }

private:
    // The type code (the first integer) and the five counts.
    using Cle = std::array<int64_t, 6>;
    struct Hache {
        size_t operator()(const Cle& key) const
        {
            uint64_t h = 0;
            for (const int64_t v : key)
                h = (h ^ static_cast<uint64_t>(v)) * 0x9E3779B97F4A7C15ull;
            return static_cast<size_t>(h);
        }
    };
    static Cle cle(const Undo_Data& columns)
    {
        return { columns.UD_TabInteger.empty() ? -1 : columns.UD_TabInteger(0), columns.UD_TabInteger.Count(),
            columns.UD_TabDouble.Count(), columns.UD_TabString.Count(), columns.UD_TabPicture.Count(),
            columns.UD_TabBoolean.Count() };
    }
    std::unordered_map<Cle, Undo_Record::Ref, Hache> mModeles;
};

// The objects written whatever their marks: the selected ones, by their places when given, else
// by their selection and grabbed handle.
class Selection {
public:
    explicit Selection(const std::vector<int64_t>* places)
        : mPlaces(places)
    {
    }
    bool ecrit(int64_t i, const Objet_Dessin& object) const
    {
        if (mPlaces == nullptr)
            return object.isSelected || object.isModif;
        return std::binary_search(mPlaces->begin(), mPlaces->end(), i);
    }
    // Whether none of the objects at begin .. end - 1, none of them nil, is written whatever.
    bool aucun(const std::shared_ptr<Objet_Dessin>* objects, int64_t begin, int64_t end) const
    {
        if (mPlaces != nullptr) {
            const auto next = std::lower_bound(mPlaces->begin(), mPlaces->end(), begin);
            return next == mPlaces->end() || *next >= end;
        }
        for (int64_t i = begin; i < end; ++i)
            if (objects[i]->isSelected || objects[i]->isModif)
                return false;
        return true;
    }

private:
    const std::vector<int64_t>* mPlaces;
};

void vide(Undo_Data& columns)
{
    columns.UD_TabInteger.RemoveAll();
    columns.UD_TabDouble.RemoveAll();
    columns.UD_TabBoolean.RemoveAll();
    columns.UD_TabString.RemoveAll();
    columns.UD_TabPicture.RemoveAll();
}

// Whether the object writes exactly the record's values.
bool ecritSonRecord(
    Objet_Dessin& object, const Undo_Record& record, Undo_Data& scratch, const vk::Ref<Undo_Data>& columns)
{
    vide(scratch);
    object.WriteUndo(columns);
    return record.Egal(scratch);
}

#ifndef NDEBUG
// An object taken unwritten must write its record's values: a difference is a change that did
// not mark its object, which would be lost to undo.
void verifieInchange(Objet_Dessin& object, const Undo_Record& record, Undo_Data& scratch,
    const vk::Ref<Undo_Data>& columns, int64_t i)
{
    if (!ecritSonRecord(object, record, scratch, columns))
        qFatal(
            "The object at %lld (type %lld) changed without Marque_Change: its change would be lost to undo",
            static_cast<long long>(i), static_cast<long long>(object.Return_type()));
}

// A list that the caller vouched for holds at each place the object its link names.
void verifieLien(const Objet_Dessin* object, uintptr_t vivant, int64_t i)
{
    if (adresse(object) != (vivant & ~uintptr_t(1)))
        qFatal("The object at %lld is not the one the undo links name there: its list changed unseen",
            static_cast<long long>(i));
}
#endif

// The blocks of a list of `count` places that a pass over a list holding the objects the links
// name must look at object by object: the first (the selection frame), those of the objects
// noted since, and with `ecrits` those of the objects written whatever their marks.
// Whether the live object at p is the one the links name there, not changed since; with
// `justRecorded` (the live objects were all recorded just now) also one written whatever its marks.
template <class Vue>
bool tenuPar(const Vue& links, const Notes& notes, const Objet_Dessin* object, int64_t p, bool justRecorded)
{
    if (object == nullptr)
        return false;
    const uintptr_t a = adresse(object);
    const uintptr_t named = links.vivant(p);
    return (named == a || (justRecorded && named == (a | 1))) && notes.inchange(object);
}

template <class Liens>
std::vector<char> blocsSales(Liens& links, const Notes& notes, int64_t count, bool ecrits)
{
    const std::vector<int64_t>& marques = links.ecrits;
    std::vector<char> sales(
        static_cast<size_t>((count + Undo_Objets::Taille_Bloc - 1) / Undo_Objets::Taille_Bloc), 0);
    if (sales.empty())
        return sales;
    sales[0] = 1;
    if (ecrits)
        for (const int64_t p : marques)
            if (p < count)
                sales[static_cast<size_t>(p / Undo_Objets::Taille_Bloc)] = 1;
    notes.marqueBlocs(links, sales);
    return sales;
}

} // namespace

Undo_Objets Undo_Objets::Releve(const vk::Array<std::shared_ptr<Objet_Dessin>>& objects, int64_t last,
    const Undo_Objets* reference, const std::vector<int64_t>* selection, bool memesPlaces)
{
    // A pass that fails leaves no links: the marks it gave belong to no records kept.
    auto failed = qScopeGuard([] { oublieLiens(); });
    // A count past the list's end (a step that a script called alone leaves the two apart) names
    // places that hold nothing.
    if (last > objects.LastIndex())
        throw vk::OutOfBoundsException(
            QStringLiteral("The drawing counts %1 objects in a list of %2").arg(last).arg(objects.LastIndex()));
    // Each object is written into the same scratch columns, whose storage stays reserved from
    // one object to the next; only a changed object's values are copied into a record of its own.
    const auto scratch = std::make_shared<Undo_Data>();
    const vk::Ref<Undo_Data> columns(scratch);
    const Liens::Vue links = liens().vue();
    const Notes notes(liens().changes);
    const Selection written(selection);
    Places places(links.vivants);
    Constructeur list(reference);
    static const Undo_Objets none;
    Recherche search(reference != nullptr ? *reference : none);
    // Over the list of the links, an object that they do not name (but the selection frame at
    // 0, which they give no place) is new since the last pass: the reference, made before it,
    // does not hold it. A list that the links know nothing of (they were set over another one)
    // asks the reference for every object, anywhere.
    bool linksElsewhere = reference != nullptr;
    for (size_t b = 0; linksElsewhere && b < reference->mBlocs.size(); ++b)
        linksElsewhere = !links.est(b, reference->mBlocs[b]);
    Modeles modeles;
    const std::shared_ptr<Objet_Dessin>* live = objects.data();
    // Over a list that holds the objects the links name, only the blocks that the journal, the
    // selection or the objects written whatever name are read, and the links change there only.
    const bool enPlace
        = memesPlaces && !notes.deborde() && links.vivants.size() == static_cast<size_t>(last + 1);
    const std::vector<char> sales
        = enPlace ? blocsSales(liens(), notes, last + 1, true) : std::vector<char>();
    std::vector<uintptr_t> vivants(enPlace ? 0 : static_cast<size_t>(last + 1));
    std::vector<std::pair<int64_t, uintptr_t>> changes;
    // Whether the objects at begin .. end - 1 all stand where the links name them, unchanged.
    const auto tenus = [&](int64_t begin, int64_t end) {
        for (int64_t i = begin; i < end; ++i)
            if (!live[i] || links.vivant(i) != adresse(live[i].get()) || !notes.inchange(live[i].get()))
                return false;
        return written.aucun(live, begin, end);
    };
    for (int64_t begin = 0; begin <= last; begin += Taille_Bloc) {
        const int64_t end = std::min(begin + Taille_Bloc, last + 1);
        std::shared_ptr<const Bloc> bloc
            = begin > 0 ? links.bloc(static_cast<size_t>(begin / Taille_Bloc), end - begin) : nullptr;
        const bool tenu = enPlace
            ? !sales[static_cast<size_t>(begin / Taille_Bloc)] && written.aucun(live, begin, end)
            : tenus(begin, end);
        if (bloc && tenu) {
            if (!enPlace)
                std::copy(
                    links.vivants.begin() + begin, links.vivants.begin() + end, vivants.begin() + begin);
#ifndef NDEBUG
            for (int64_t i = begin; i < end; ++i) {
                verifieLien(live[i].get(), links.vivant(i), i);
                verifieInchange(*live[i], *(*bloc)[static_cast<size_t>(i - begin)], *scratch, columns, i);
            }
#endif
            list.Ajoute(std::move(bloc));
            continue;
        }
        for (int64_t i = begin; i < end; ++i) {
            const std::shared_ptr<Objet_Dessin>& object = live[i];
            if (!object)
                throw vk::NilObjectException(QStringLiteral("The drawing holds no object at %1").arg(i));
            const int64_t p = i > 0 ? places.trouve(adresse(object.get()), i) : -1;
            const Undo_Record::Ref* held = p >= 0 && (links.vivant(p) & 1) == 0
                    && notes.inchange(object.get()) && !written.ecrit(i, *object)
                ? links.record(p)
                : nullptr;
            Undo_Record::Ref record;
            if (held != nullptr) {
                record = *held;
#ifndef NDEBUG
                verifieInchange(*object, *record, *scratch, columns, i);
#endif
            } else {
                vide(*scratch);
                object->WriteUndo(columns);
                // The record the object last had, by the links or else the reference's record of
                // the same values; a new record is made like it, or like the model of the
                // object's kind.
                const Undo_Record::Ref* same = p >= 0 ? links.record(p) : nullptr;
                bool sameValues = same != nullptr && (*same)->Egal(*scratch);
                if (same == nullptr && reference != nullptr && (i == 0 || p >= 0 || linksElsewhere)) {
                    same = linksElsewhere ? search.trouve(*scratch, i) : search.At(i == 0 ? 0 : p, *scratch);
                    sameValues = same != nullptr;
                }
                if (sameValues) {
                    record = *same;
                } else {
                    record = Undo_Record::Depuis(
                        *scratch, same != nullptr ? same->get() : modeles.pour(*scratch));
                    modeles.retiens(*scratch, record);
                }
                object->Etat_Undo = Objet_Dessin::Tel_Que_Releve;
            }
            record->Indique(i);
            const uintptr_t vivant = held != nullptr ? adresse(object.get()) : lien(*object, i);
            if (enPlace)
                changes.emplace_back(i, vivant);
            else
                vivants[static_cast<size_t>(i)] = vivant;
            list.Ajoute(std::move(record));
        }
    }
    Undo_Objets result = list.Fin();
    failed.dismiss();
    if (enPlace)
        result.lie(changes, last + 1);
    else
        result.lie(std::move(vivants));
    return result;
}

vk::Array<std::shared_ptr<Objet_Dessin>> Undo_Objets::Objets(
    vk::Array<std::shared_ptr<Objet_Dessin>>* live, std::vector<int64_t>& taken, bool justRecorded) const
{
    const Liens::Vue links = liens().vue();
    const Notes notes(liens().changes);
    vk::Array<std::shared_ptr<Objet_Dessin>> objects(mCount - 1);
    std::shared_ptr<Objet_Dessin>* out = objects.data();
    std::shared_ptr<Objet_Dessin>* liveObjects = live != nullptr ? live->data() : nullptr;
    const int64_t liveCount = live != nullptr ? live->Count() : 0;
    std::vector<int64_t> from; // the place in `live` of each object taken
    std::vector<uintptr_t> vivants(static_cast<size_t>(mCount));
    std::shared_ptr<Undo_Data> scratch;
    taken.clear();
    taken.reserve(static_cast<size_t>(mCount));
    from.reserve(static_cast<size_t>(mCount));
    // An error gives the objects taken from `live` back to their places, and leaves no links:
    // the rebuilt objects, marked, end with the error.
    auto failed = qScopeGuard([&] {
        for (size_t k = 0; k < taken.size(); ++k)
            liveObjects[from[k]] = std::move(out[taken[k]]);
        taken.clear();
        oublieLiens();
    });
    const auto tenu = [&](int64_t p) {
        return p >= 0 && p < liveCount && tenuPar(links, notes, liveObjects[p].get(), p, justRecorded);
    };
    const auto prend = [&](int64_t i, int64_t p) {
        out[i] = std::move(liveObjects[p]);
        taken.push_back(i);
        from.push_back(p);
        vivants[static_cast<size_t>(i)] = links.vivant(p);
    };
    const auto refait = [&](int64_t i, const Undo_Record& record) {
        if (!scratch)
            scratch = std::make_shared<Undo_Data>();
        out[i] = record.Objet(*scratch).shared();
        out[i]->Etat_Undo = Objet_Dessin::Tel_Que_Releve;
        vivants[static_cast<size_t>(i)] = lien(*out[i], i);
        record.Indique(i);
    };
    int64_t i = 0;
    for (size_t b = 0; b < mBlocs.size(); ++b) {
        const Bloc& records = *mBlocs[b];
        const int64_t n = static_cast<int64_t>(records.size());
        // A block that the links hold at the same places, its objects all still there unchanged,
        // is kept whole: its records' hints already name their places.
        if (liveObjects != nullptr && i > 0 && links.est(b, mBlocs[b])) {
            int64_t k = 0;
            while (k < n && tenu(i + k))
                ++k;
            if (k == n) {
                for (k = 0; k < n; ++k) {
                    // The same object at two places of the list gives one of them a copy.
                    if (liveObjects[i + k])
                        prend(i + k, i + k);
                    else
                        refait(i + k, *records[static_cast<size_t>(k)]);
                }
                i += n;
                continue;
            }
        }
        for (size_t k = 0; k < records.size(); ++k) {
            const Undo_Record::Ref& record = records[k];
            if (i == 0) {
                // The selection frame follows the mouse without marks: kept when it writes the record.
                if (!scratch)
                    scratch = std::make_shared<Undo_Data>();
                const bool same = liveCount > 0 && liveObjects[0]
                    && ecritSonRecord(*liveObjects[0], *record, *scratch, vk::Ref<Undo_Data>(scratch));
                if (same)
                    prend(0, 0);
                else
                    refait(0, *record);
                vivants[0] = lien(*out[0], 0);
            } else {
                const int64_t p = record->Place();
                const Undo_Record::Ref* linked = tenu(p) ? links.record(p) : nullptr;
                if (linked != nullptr && linked->get() == record.get())
                    prend(i, p);
                else
                    refait(i, *record);
            }
            record->Indique(i);
            ++i;
        }
    }
    failed.dismiss();
    lie(std::move(vivants));
    return objects;
}

std::optional<Undo_Objets::Retouche> Undo_Objets::Retouche_Vivants(
    const vk::Array<std::shared_ptr<Objet_Dessin>>& live, std::vector<int64_t>& taken,
    bool justRecorded) const
{
    const Liens::Vue links = liens().vue();
    const Notes notes(liens().changes);
    const int64_t liveCount = live.Count();
    if (notes.deborde() || links.vivants.size() != static_cast<size_t>(liveCount) || mCount == 0)
        return std::nullopt;
    auto failed = qScopeGuard([] { oublieLiens(); });
    const std::shared_ptr<Objet_Dessin>* objets = live.data();
    // The blocks kept whole: the links hold them at the same places, and none of their objects
    // was noted since (nor, but just after a record pass, is one written whatever its marks).
    const std::vector<char> sales = blocsSales(liens(), notes, liveCount, !justRecorded);
    std::vector<char> gardes(mBlocs.size(), 0);
    for (size_t b = 1; b < mBlocs.size(); ++b) {
        const int64_t begin = static_cast<int64_t>(b) * Taille_Bloc;
        gardes[b] = begin + static_cast<int64_t>(mBlocs[b]->size()) <= liveCount && !sales[b]
            && links.est(b, mBlocs[b]);
    }
    const auto garde = [&](int64_t p) {
        const size_t b = static_cast<size_t>(p / Taille_Bloc);
        return b < gardes.size() && gardes[b];
    };
    Retouche patch;
    patch.count = mCount;
    std::vector<std::pair<int64_t, uintptr_t>> changes;
    std::vector<bool> pris(static_cast<size_t>(liveCount)); // the places whose live object is taken
    std::shared_ptr<Undo_Data> scratch = std::make_shared<Undo_Data>();
    const vk::Ref<Undo_Data> columns(scratch);
    taken.clear();
    // A live object is taken once; the others at places taken whole stay there.
    const auto tenu = [&](int64_t p) {
        return p >= 0 && p < liveCount && !pris[static_cast<size_t>(p)]
            && tenuPar(links, notes, objets[p].get(), p, justRecorded);
    };
    // The object for place i, and its link; the live one already there is left as it is.
    const auto pose = [&](int64_t i, const std::shared_ptr<Objet_Dessin>& object, uintptr_t vivant) {
        changes.emplace_back(i, vivant);
        if (i >= liveCount || objets[i] != object)
            patch.objets.emplace_back(i, object);
    };
    int64_t i = 0;
    for (size_t b = 0; b < mBlocs.size(); ++b) {
        const Bloc& records = *mBlocs[b];
        if (gardes[b]) {
#ifndef NDEBUG
            for (size_t k = 0; k < records.size(); ++k) {
                const int64_t place = i + static_cast<int64_t>(k);
                verifieLien(objets[place].get(), links.vivant(place), place);
                verifieInchange(*objets[place], *records[k], *scratch, columns, place);
            }
#endif
            i += static_cast<int64_t>(records.size());
            continue;
        }
        for (size_t k = 0; k < records.size(); ++k, ++i) {
            const Undo_Record::Ref& record = records[k];
            // The selection frame follows the mouse without marks: kept when it writes the record.
            // Another live object is kept where it holds the record by the links, unless its place
            // is kept whole (the object stays there).
            const int64_t p = i == 0 ? 0 : record->Place();
            bool prend = false;
            if (i == 0)
                prend = liveCount > 0 && objets[0] && ecritSonRecord(*objets[0], *record, *scratch, columns);
            else if ((p == i || !garde(p)) && tenu(p)) {
                const Undo_Record::Ref* linked = links.record(p);
                prend = linked != nullptr && linked->get() == record.get();
            }
            if (prend) {
                pris[static_cast<size_t>(p)] = true;
                patch.deplace = patch.deplace || p != i;
                taken.push_back(i);
                record->Indique(i);
                pose(i, objets[p], i == 0 ? lien(*objets[0], 0) : links.vivant(p));
            } else {
                std::shared_ptr<Objet_Dessin> object = record->Objet(*scratch).shared();
                object->Etat_Undo = Objet_Dessin::Tel_Que_Releve;
                record->Indique(i);
                pose(i, object, lien(*object, i));
            }
        }
    }
    failed.dismiss();
    lie(changes, mCount);
    return patch;
}

void Undo_Objets::Retouche::Applique(vk::Array<std::shared_ptr<Objet_Dessin>>& live)
{
    // An object leaving the list loses its mark without a note in the journal of changes: no
    // link names it any more, and a note would make the next pass look for it in every place.
    Table_Places restent;
    if (deplace)
        restent.remplit(objets.size(), [this](size_t k) { return adresse(objets[k].second.get()); });
    const auto part = [&](const std::shared_ptr<Objet_Dessin>& object) {
        if (object && (!restent.remplie() || restent.place(adresse(object.get())) < 0))
            object->Etat_Undo = Objet_Dessin::Change_Depuis_Releve;
    };
    for (int64_t j = count; j < live.Count(); ++j)
        part(live(j));
    if (live.Count() != count)
        live.ResizeTo(count - 1);
    for (auto& [i, object] : objets) {
        part(live(i));
        live(i) = std::move(object);
    }
    objets.clear();
}

int64_t Undo_Objets::Octets(std::unordered_set<const void*>& seen) const
{
    int64_t bytes = static_cast<int64_t>(sizeof(Undo_Objets) + mBlocs.capacity() * sizeof(mBlocs[0]));
    const auto bloc = [&](const Bloc& b) {
        if (!seen.insert(&b).second)
            return false;
        bytes += static_cast<int64_t>(sizeof(Bloc) + b.records.capacity() * sizeof(Undo_Record::Ref)
            + b.retouches.capacity() * sizeof(b.retouches[0]));
        return true;
    };
    for (const auto& b : mBlocs) {
        if (!bloc(*b))
            continue;
        if (b->base)
            bloc(*b->base);
        for (size_t k = 0; k < b->size(); ++k) {
            const Undo_Record::Ref& record = (*b)[k];
            if (!seen.insert(record.get()).second)
                continue;
            bytes += record->Octets();
            if (const Undo_Record* model = record->Modele(); model != nullptr && seen.insert(model).second)
                bytes += model->Octets();
        }
    }
    return bytes;
}
