#include "fileio/Records_Sauves.h"

#include "model/object/Objet_Dessin.h"
#include "model/texts/Objet_String.h"
#include "platform/files/LineStreams.h"

#include <algorithm>
#include <limits>
#include <utility>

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

} // namespace

// Builds the pieces of a new set: the kept records it copies as pieces of the kept buffers,
// the records written into a buffer of its own.
struct Records_Sauves::Assemblage {
    static constexpr size_t Aucun = std::numeric_limits<size_t>::max();
    // The buffer of the records written, whose place among the set's is known at the end.
    static constexpr size_t Neuf = Aucun - 1;

    Assemblage(const Records_Sauves* kept, Records_Sauves& set)
        : previous(kept)
        , result(set)
        , places(kept != nullptr ? kept->mBlocs.size() : 0, Aucun)
    {
    }
    qsizetype taille() const { return total + (neufs.Bytes().size() - ouvert); }
    void reprend(qsizetype from, qsizetype to)
    {
        fermeNeufs();
        previous->parcourt(from, to, [&](size_t bloc, qsizetype start, qsizetype size) {
            size_t& place = places[bloc];
            if (place == Aucun) {
                place = result.mBlocs.size();
                result.mBlocs.push_back(previous->mBlocs[bloc]);
            }
            ajoute(place, start, size);
        });
    }
    vk::LineWriter& ecrit() { return neufs; }
    void fin()
    {
        fermeNeufs();
        if (!neufs.Bytes().isEmpty()) {
            QByteArray bytes = neufs.TakeBytes();
            // Kept for as long as the drawing is open: the room that growing left goes back.
            bytes.squeeze();
            for (Piece& piece : result.mPieces)
                if (piece.bloc == Neuf)
                    piece.bloc = result.mBlocs.size();
            result.mBlocs.push_back(std::move(bytes));
        }
        // Many pieces, or buffers that hold much more than the records (of records written
        // again since), make one buffer again.
        qsizetype held = 0;
        for (const QByteArray& bloc : result.mBlocs)
            held += bloc.capacity();
        if (result.mPieces.size() > Pieces_Maximum || held > total + total / 4 + (1 << 16)) {
            QByteArray whole;
            whole.reserve(total);
            for (const Piece& piece : result.mPieces)
                whole.append(result.mBlocs[piece.bloc].constData() + piece.debut, piece.taille);
            result.mBlocs = { std::move(whole) };
            result.mPieces = { Piece { 0, 0, total } };
        }
        result.mDebutsPieces.reserve(result.mPieces.size() + 1);
        qsizetype start = 0;
        for (const Piece& piece : result.mPieces) {
            result.mDebutsPieces.push_back(start);
            start += piece.taille;
        }
        result.mDebutsPieces.push_back(start);
    }

private:
    static constexpr size_t Pieces_Maximum = 64;
    void ajoute(size_t bloc, qsizetype start, qsizetype size)
    {
        if (size <= 0)
            return;
        total += size;
        if (!result.mPieces.empty()) {
            Piece& last = result.mPieces.back();
            if (last.bloc == bloc && last.debut + last.taille == start) {
                last.taille += size;
                return;
            }
        }
        result.mPieces.push_back(Piece { bloc, start, size });
    }
    void fermeNeufs()
    {
        const qsizetype end = neufs.Bytes().size();
        const qsizetype start = std::exchange(ouvert, end);
        ajoute(Neuf, start, end - start);
    }

    const Records_Sauves* previous;
    Records_Sauves& result;
    std::vector<size_t> places; // the place in the new set of each kept buffer taken
    vk::LineWriter neufs = vk::LineWriter::inMemory();
    qsizetype ouvert = 0; // the bytes of `neufs` from here on are in no piece yet
    qsizetype total = 0; // the bytes in pieces
};

template <class F> void Records_Sauves::parcourt(qsizetype from, qsizetype to, F f) const
{
    size_t p = static_cast<size_t>(
        std::upper_bound(mDebutsPieces.begin(), mDebutsPieces.end(), from) - mDebutsPieces.begin());
    for (p = p > 0 ? p - 1 : 0; from < to && p < mPieces.size(); ++p) {
        const qsizetype end = std::min(to, mDebutsPieces[p + 1]);
        f(mPieces[p].bloc, mPieces[p].debut + (from - mDebutsPieces[p]), end - from);
        from = end;
    }
}

// Builds with assertions: the object gives the record kept for it, from `from` to `to`.
void Records_Sauves::verifie([[maybe_unused]] Objet_Dessin& object, [[maybe_unused]] qsizetype from,
    [[maybe_unused]] qsizetype to, [[maybe_unused]] int64_t place) const
{
#ifndef NDEBUG
    QByteArray kept;
    parcourt(from, to, [&](size_t bloc, qsizetype start, qsizetype size) {
        kept.append(mBlocs[bloc].constData() + start, size);
    });
    vk::LineWriter fresh = vk::LineWriter::inMemory();
    object.Fichier_Texte2(fresh);
    if (fresh.Bytes() != kept)
        qFatal("The object at %lld changed without Marque_Change: the save would write its old record",
            static_cast<long long>(place));
#endif
}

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
    bool mark, const std::function<void(Objet_Dessin&)>& prepare)
{
    if (previous != nullptr && !(previous->mCle == key))
        previous = nullptr;
    Records_Sauves result;
    result.mCle = key;
    const size_t n = static_cast<size_t>(std::max<int64_t>(count, 0));
    result.mObjets.reserve(n);
    result.mDebuts.reserve(n + 1);
    leftOut.clear();
    Assemblage bytes(previous, result);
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
                    previous->verifie(*list[i + static_cast<int64_t>(m - next)], starts[m], starts[m + 1],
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
            previous->verifie(object, from, to, i);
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
        if (prepare)
            prepare(object);
        result.mObjets.push_back(&object);
        result.mDebuts.push_back(bytes.taille());
        object.Fichier_Texte2(bytes.ecrit());
        ++result.mEcrits;
        if (mark)
            object.Etat_Fichier = Ecrit_Toujours(object, type) ? 0 : 1;
    }
    result.mDebuts.push_back(bytes.taille());
    bytes.fin();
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

void Records_Sauves::Ecrit_Octets(vk::LineWriter& stream) const
{
    for (const Piece& piece : mPieces)
        stream.WriteUtf8(QByteArrayView(mBlocs[piece.bloc].constData() + piece.debut, piece.taille));
}

QByteArray Records_Sauves::Octets() const
{
    QByteArray bytes;
    for (const Piece& piece : mPieces)
        bytes.append(mBlocs[piece.bloc].constData() + piece.debut, piece.taille);
    return bytes;
}

int64_t Records_Sauves::Memoire() const
{
    int64_t bytes = static_cast<int64_t>(sizeof(*this));
    for (const QByteArray& bloc : mBlocs)
        bytes += bloc.capacity();
    return bytes
        + static_cast<int64_t>(mPieces.capacity() * sizeof(Piece)
            + mDebutsPieces.capacity() * sizeof(qsizetype) + mObjets.capacity() * sizeof(const Objet_Dessin*)
            + mDebuts.capacity() * sizeof(qsizetype) + mIndex.capacity() * sizeof(mIndex[0]));
}
