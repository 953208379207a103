#include "fileio/Records_Sauves.h"

#include "model/object/Objet_Dessin.h"
#include "model/texts/Objet_String.h"
#include "platform/files/LineStreams.h"

#include <algorithm>

namespace {

// Whether the record may hold something that changes without its object's mark (see the
// header).
bool Ecrit_Toujours(const Objet_Dessin& object, int64_t type)
{
    return object.isSelected || object.isModif || type == Code_Objet::ComposedLine
        || object.Rares().mType_Texture;
}

// How far past the expected place the walk looks for a kept object before it asks the index:
// a few objects deleted in a row cost no index.
constexpr size_t Regard = 16;

// Builds the bytes of the new records: as long as they are the kept bytes from their start,
// nothing is copied; from the first difference on, they are a buffer of their own.
class Octets_Nouveaux {
public:
    explicit Octets_Nouveaux(const QByteArray* kept)
        : mKept(kept)
        , mPropres(kept == nullptr)
    {
    }
    qsizetype taille() const { return mPropres ? mOut.Bytes().size() : mPrefixe; }
    void reprend(qsizetype from, qsizetype to)
    {
        if (!mPropres && from == mPrefixe) {
            mPrefixe = to;
            return;
        }
        propres();
        mOut.WriteUtf8(QByteArrayView(mKept->constData() + from, to - from));
    }
    vk::LineWriter& ecrit()
    {
        propres();
        return mOut;
    }
    // The bytes, and how many of them are the records.
    std::pair<QByteArray, qsizetype> fin()
    {
        if (!mPropres)
            return { *mKept, mPrefixe };
        QByteArray bytes = mOut.TakeBytes();
        // Kept for as long as the drawing is open: the room that growing left goes back.
        bytes.squeeze();
        const qsizetype size = bytes.size();
        return { std::move(bytes), size };
    }

private:
    void propres()
    {
        if (mPropres)
            return;
        mPropres = true;
        mOut.WriteUtf8(QByteArrayView(mKept->constData(), mPrefixe));
    }
    const QByteArray* mKept;
    vk::LineWriter mOut = vk::LineWriter::inMemory();
    qsizetype mPrefixe = 0;
    bool mPropres;
};

// Builds with assertions: the object gives the record taken for it.
void Verifie([[maybe_unused]] Objet_Dessin& object, [[maybe_unused]] QByteArrayView kept,
    [[maybe_unused]] int64_t place)
{
#ifndef NDEBUG
    vk::LineWriter fresh = vk::LineWriter::inMemory();
    object.Fichier_Texte2(fresh);
    if (QByteArrayView(fresh.Bytes()) != kept)
        qFatal("The object at %lld changed without Marque_Change: the save would write its old record",
            static_cast<long long>(place));
#endif
}

} // namespace

bool Records_Sauves::Va_En_Fichier(const Objet_Dessin& object)
{
    // Only a text answers the text's code (Objet_String::Return_type is final): the other
    // objects are not cast, which costs as much as the rest of this pass.
    if (const_cast<Objet_Dessin&>(object).Return_type() != Code_Objet::String)
        return true;
    const auto* text = dynamic_cast<const Objet_String*>(&object);
    return text == nullptr || !text->Texte_Vide_En_Fichier();
}

Records_Sauves Records_Sauves::Ecrit(const Records_Sauves* previous, const Cle& key,
    const vk::Array<std::shared_ptr<Objet_Dessin>>& objects, int64_t count, std::vector<int64_t>& leftOut,
    bool mark)
{
    if (previous != nullptr && !(previous->mCle == key))
        previous = nullptr;
    Records_Sauves result;
    result.mCle = key;
    const size_t n = static_cast<size_t>(std::max<int64_t>(count, 0));
    result.mObjets.reserve(n);
    result.mDebuts.reserve(n + 1);
    leftOut.clear();
    Octets_Nouveaux bytes(previous != nullptr ? &previous->mOctets : nullptr);
    const size_t kept = previous != nullptr ? previous->mObjets.size() : 0;
    size_t next = 0; // the kept object the walk expects next
    const std::shared_ptr<Objet_Dessin>* list = objects.data();
    const int64_t inList = std::min(count, objects.LastIndex());
    for (int64_t i = 1; i <= count; ++i) {
        // A run of marked objects that follow one another as in the kept list takes the kept
        // records' bytes and places at once: a repeat save is mostly one such run.
        if (next < kept) {
            const Objet_Dessin* const* keptObjects = previous->mObjets.data();
            size_t k = next;
            int64_t j = i;
            for (; j <= inList && k < kept; ++j, ++k) {
                const Objet_Dessin* o = list[j].get();
                if (o != keptObjects[k] || !o->Etat_Fichier || o->isSelected || o->isModif)
                    break;
            }
            if (j > i) {
                const qsizetype* starts = previous->mDebuts.data();
                const qsizetype shift = bytes.taille() - starts[next];
                result.mObjets.insert(result.mObjets.end(), keptObjects + next, keptObjects + k);
                const size_t first = result.mDebuts.size();
                result.mDebuts.insert(result.mDebuts.end(), starts + next, starts + k);
                if (shift != 0)
                    for (size_t m = first; m < result.mDebuts.size(); ++m)
                        result.mDebuts[m] += shift;
                for (size_t m = next; m < k; ++m)
                    Verifie(*list[i + static_cast<int64_t>(m - next)],
                        QByteArrayView(previous->mOctets.constData() + starts[m], starts[m + 1] - starts[m]),
                        i + static_cast<int64_t>(m - next));
                bytes.reprend(starts[next], starts[k]);
                result.mRepris += static_cast<int64_t>(k - next);
                next = k;
                i = j - 1;
                continue;
            }
        }
        Objet_Dessin& object = *objects(i);
        // A marked object was written by the last save, not whatever its marks, and has not
        // changed since: only its selection may have come since. Neither its kind nor its text
        // is asked, so that the walk reads one line of the object's memory.
        const bool marked = object.Etat_Fichier && !object.isSelected && !object.isModif;
        int64_t found = -1;
        if (next < kept && previous->mObjets[next] == &object)
            found = static_cast<int64_t>(next);
        else if (marked && previous != nullptr)
            found = previous->place(&object, next);
        if (found >= 0)
            next = static_cast<size_t>(found) + 1;
        if (marked && found >= 0) {
            result.mObjets.push_back(&object);
            result.mDebuts.push_back(bytes.taille());
            const qsizetype from = previous->mDebuts[static_cast<size_t>(found)];
            const qsizetype to = previous->mDebuts[static_cast<size_t>(found) + 1];
            Verifie(object, QByteArrayView(previous->mOctets.constData() + from, to - from), i);
            bytes.reprend(from, to);
            ++result.mRepris;
            continue;
        }

        const int64_t type = object.Return_type();
        if (type == Code_Objet::String && !Va_En_Fichier(object)) {
            leftOut.push_back(i);
            if (mark)
                object.Etat_Fichier = 0;
            continue;
        }
        result.mObjets.push_back(&object);
        result.mDebuts.push_back(bytes.taille());
        object.Fichier_Texte2(bytes.ecrit());
        ++result.mEcrits;
        if (mark)
            object.Etat_Fichier = Ecrit_Toujours(object, type) ? 0 : 1;
    }
    result.mDebuts.push_back(bytes.taille());
    std::tie(result.mOctets, result.mTaille) = bytes.fin();
    return result;
}

int64_t Records_Sauves::place(const Objet_Dessin* object, size_t next) const
{
    const size_t end = std::min(mObjets.size(), next + Regard);
    for (size_t k = next; k < end; ++k)
        if (mObjets[k] == object)
            return static_cast<int64_t>(k);
    if (mIndex.empty() && !mObjets.empty()) {
        mIndex.reserve(mObjets.size());
        for (size_t k = 0; k < mObjets.size(); ++k)
            mIndex.emplace_back(mObjets[k], k);
        std::sort(mIndex.begin(), mIndex.end());
    }
    const auto at
        = std::lower_bound(mIndex.begin(), mIndex.end(), std::pair<const Objet_Dessin*, size_t>(object, 0));
    return at != mIndex.end() && at->first == object ? static_cast<int64_t>(at->second) : -1;
}

int64_t Records_Sauves::Memoire() const
{
    return static_cast<int64_t>(sizeof(*this)) + mOctets.capacity()
        + static_cast<int64_t>(mObjets.capacity() * sizeof(const Objet_Dessin*)
            + mDebuts.capacity() * sizeof(qsizetype) + mIndex.capacity() * sizeof(mIndex[0]));
}
