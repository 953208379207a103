#pragma once

// The pieces that rectangle, lasso and criteria selection share: the walk over the objects of
// the layers that a selection examines, the group numbers gathered on the way, the flags that
// a preview inverts for a moment, and the drawing of a preview.

#include "drawing/selection/WDessin_BoxIndex.h"
#include "model/object/Objet_Dessin.h"
#include "platform/base/Array.h"
#include "platform/base/Ref.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

class WDessin;

namespace vk {
class Graphics;
}

namespace Selection {

// Outermost group numbers met during a selection, each once: an open-addressed table in one
// block, since a selection adds a number for many of the objects it meets, most of them again.
class Groupes {
public:
    void Ajoute(int64_t group)
    {
        if (group == Libre) {
            mLibreNote = true;
            return;
        }
        if (2 * (mNombre + 1) > mCases.size())
            Agrandit();
        int64_t& c = Case(group);
        if (c == Libre) {
            c = group;
            ++mNombre;
        }
    }
    bool Contient(int64_t group) const
    {
        if (group == Libre)
            return mLibreNote;
        return !mCases.empty() && Case(group) == group;
    }
    bool Vide() const { return mNombre == 0 && !mLibreNote; }

private:
    static constexpr int64_t Libre = INT64_MIN; // an empty slot; the number itself is noted apart
    // The slot of the group, or the empty one where it would go.
    int64_t& Case(int64_t group) { return mCases[Place(group)]; }
    int64_t Case(int64_t group) const { return mCases[Place(group)]; }
    size_t Place(int64_t group) const
    {
        const size_t masque = mCases.size() - 1;
        size_t i = static_cast<size_t>(static_cast<uint64_t>(group) * 0x9E3779B97F4A7C15ull >> 17) & masque;
        while (mCases[i] != Libre && mCases[i] != group)
            i = (i + 1) & masque;
        return i;
    }
    void Agrandit()
    {
        std::vector<int64_t> anciennes(std::max<size_t>(64, 2 * mCases.size()), Libre);
        anciennes.swap(mCases);
        for (const int64_t g : anciennes)
            if (g != Libre)
                Case(g) = g;
    }

    std::vector<int64_t> mCases; // a power of two of them, at most half full
    size_t mNombre = 0;
    bool mLibreNote = false;
};

// The outermost group of a grouped object, -1 for one without group numbers.
int64_t Groupe_Exterieur(const Objet_Dessin& o);

// Positions 0 to last, each marked or not.
class Marques {
public:
    explicit Marques(int64_t last)
        : mMots(static_cast<size_t>(std::max<int64_t>(last, 0)) / 64 + 1, 0)
        , mDernier(last)
    {
    }
    void Pose(int64_t n)
    {
        if (n >= 0 && n <= mDernier)
            mMots[static_cast<size_t>(n) / 64] |= uint64_t { 1 } << (static_cast<size_t>(n) % 64);
    }
    // Marks the positions from first to end - 1, a word at a time.
    void Pose_Plage(int64_t first, int64_t end)
    {
        first = std::max<int64_t>(first, 0);
        end = std::min(end, mDernier + 1);
        for (int64_t n = first; n < end;) {
            const auto bit = static_cast<size_t>(n) % 64;
            const int64_t count = std::min<int64_t>(end - n, static_cast<int64_t>(64 - bit));
            const uint64_t bits = count == 64 ? ~uint64_t { 0 } : ((uint64_t { 1 } << count) - 1) << bit;
            mMots[static_cast<size_t>(n) / 64] |= bits;
            n += count;
        }
    }
    bool Contient(int64_t n) const
    {
        return n >= 0 && n <= mDernier
            && (mMots[static_cast<size_t>(n) / 64] >> (static_cast<size_t>(n) % 64) & 1);
    }

private:
    std::vector<uint64_t> mMots;
    int64_t mDernier;
};

// The outermost groups of the objects by position, as the group index gives them, for walks
// over many objects: it spares them reading the group numbers of every grouped object, which
// lie apart from the rest of it. Asked only of grouped objects.
class Groupes_Par_Position {
public:
    // The index, brought in step with the window's list.
    Groupes_Par_Position(Index_Boites& index, const vk::Array<std::shared_ptr<Objet_Dessin>>& list)
        : mGroupes(index.Groupes_Exterieurs(list))
    {
    }
    int64_t operator()(int64_t n, const Objet_Dessin& o) const
    {
        // An object that the index saw without groups was grouped since: it answers itself.
        if (n >= 0 && static_cast<size_t>(n) < mGroupes.size()
            && mGroupes[static_cast<size_t>(n)] != Index_Groupes::Aucun)
            return mGroupes[static_cast<size_t>(n)];
        return Groupe_Exterieur(o);
    }
    // Asks the memory for what the index holds of the object at n, ahead of a walk that will
    // read it.
    void Appelle(int64_t n) const
    {
        if (n >= 0 && static_cast<size_t>(n) < mGroupes.size())
            __builtin_prefetch(&mGroupes[static_cast<size_t>(n)]);
    }

private:
    const std::vector<int64_t>& mGroupes;
};

// The grouped objects that a selection listed, with their places in the list and their
// outermost groups, so that the members of groups left incomplete leave the list without a
// second walk over the objects.
class Membres_Groupes {
public:
    void Note(int64_t place, int64_t group) { mMembres.emplace_back(place, group); }

    // The groups noted, each once, ascending.
    std::vector<int64_t> Groupes_Notes() const
    {
        // Members of a group mostly follow one another, and groups made one after another lie
        // in the list in that order: the runs are dropped first, and groups found in order need
        // no sort.
        std::vector<int64_t> groupes;
        for (const auto& member : mMembres)
            if (groupes.empty() || groupes.back() != member.second)
                groupes.push_back(member.second);
        if (!std::is_sorted(groupes.begin(), groupes.end()))
            std::sort(groupes.begin(), groupes.end());
        groupes.erase(std::unique(groupes.begin(), groupes.end()), groupes.end());
        return groupes;
    }

    // Drops from the list (places 1 to count) the noted members of the groups in `incomplete`,
    // the last first; clear is told each object.
    template <class Clear>
    void Retire_Incomplets(const vk::Array<std::shared_ptr<Objet_Dessin>>& objets, vk::Array<int64_t>& list,
        int64_t& count, const Groupes& incomplete, Clear&& clear) const
    {
        if (incomplete.Vide())
            return;
        // The places leaving, the last first; the list closes up once, after them all.
        std::vector<int64_t> partants;
        for (size_t k = mMembres.size(); k-- > 0 && count > 0;) {
            if (!incomplete.Contient(mMembres[k].second))
                continue;
            partants.push_back(mMembres[k].first);
            count -= 1;
        }
        // Each object told, in that order, the memory asked for its element of the list and then
        // for it a few places ahead: they lie apart.
        constexpr size_t Avance = 8;
        const auto element = [&](size_t i) -> const std::shared_ptr<Objet_Dessin>* {
            const int64_t place = partants[i];
            if (place < 0 || place > list.LastIndex())
                return nullptr;
            const int64_t n = list.data()[place];
            return n >= 0 && n <= objets.LastIndex() ? &objets.data()[n] : nullptr;
        };
        for (size_t i = 0; i < partants.size(); ++i) {
            if (i + 2 * Avance < partants.size())
                if (const auto* e = element(i + 2 * Avance))
                    __builtin_prefetch(e);
            if (i + Avance < partants.size())
                if (const auto* e = element(i + Avance); e && *e)
                    __builtin_prefetch((*e)->Octet_Drapeaux(), 1);
            clear(*objets(list(partants[i])));
        }
        Resserre(list, partants);
    }

private:
    // Removes the places, given in descending order, from the list.
    static void Resserre(vk::Array<int64_t>& list, const std::vector<int64_t>& places);

    std::vector<std::pair<int64_t, int64_t>> mMembres; // place, outermost group
};

// The objects of the examined layers, layer by layer in the order of Tab_Layers and each
// layer's range in list order. Picking, rectangle and lasso examine the selectable layers; the
// criteria selection passes allVisible = Fl_AttirWALayers instead of Fl_SelectWALayers.
class Objets_Examines {
public:
    explicit Objets_Examines(WDessin& w);
    Objets_Examines(WDessin& w, bool allVisible);

    // Calls f(index, object) for every examined object; f returning false stops the walk. A
    // walk that reads the objects' group numbers says so (groups), so that they are asked for
    // ahead too.
    template <class F> void Parcours(F&& f, bool groups = false) const
    {
        for (const Plage& p : Plages()) {
            for (int64_t n = p.first; n < p.end; ++n) {
                Appelle_Bientot(n, p.end, groups);
                if (!f(n, Objet(n)))
                    return;
            }
        }
    }

    // The same without a checked access for each object, for a walk that does little more than
    // touch one field of each: ahead(object) is told the objects some way ahead, to ask the
    // memory for that field. Such a walk waits on the memory alone, so the request goes far
    // ahead: a hundred objects take less time than one fetch from the memory of a loaded machine.
    // f returns nothing. A range reaching past the list fails as the checked access does, at its
    // first position outside the list.
    template <class F, class Ahead> void Parcours_Direct(F&& f, Ahead&& ahead) const
    {
        constexpr int64_t Avance = 128;
        const int64_t last = Dernier_Objet();
        const std::shared_ptr<Objet_Dessin>* objets = Objets();
        for (const Plage& p : Plages()) {
            const int64_t end = std::min(p.end, last + 1);
            int64_t n = p.first;
            for (; n < end && n >= 0; ++n) {
                if (n + Avance < end && objets[n + Avance])
                    ahead(*objets[n + Avance]);
                f(n, *objets[n]);
            }
            for (; n < p.end; ++n)
                f(n, Objet(n));
        }
    }
    // Appends the positions the walk meets to the list, in its order, without reading an object.
    void Liste_Positions(vk::Array<int64_t>& list) const
    {
        for (const Plage& p : Plages())
            list.AppendMade(p.end - p.first, [first = p.first](int64_t k) { return first + k; });
    }
    // Whether the walk meets each of its positions once, all of them from 0 to `last`.
    bool Une_Fois_Parmi(int64_t last) const
    {
        std::vector<Plage> plages = Plages();
        std::sort(
            plages.begin(), plages.end(), [](const Plage& a, const Plage& b) { return a.first < b.first; });
        int64_t reached = 0; // the end of the ranges so far
        for (const Plage& p : plages) {
            if (p.first >= p.end)
                continue;
            if (p.first < reached || p.end - 1 > last)
                return false;
            reached = p.end;
        }
        return true;
    }
    // How many objects the walk meets.
    int64_t Nombre() const
    {
        int64_t count = 0;
        for (const Plage& p : Plages())
            count += std::max<int64_t>(p.end - p.first, 0);
        return count;
    }

    // Calls f(index, object) for the examined objects among the positions [first, end), given
    // ascending, in the order of the walk above; false when an examined layer reaches past
    // `last`, and nothing was called.
    template <class F>
    bool Parcours_Parmi(const int32_t* first, const int32_t* end, int64_t last, F&& f) const
    {
        return Pour_Positions(first, end, last, [&](const int32_t* it, const int32_t* to) {
            if (to - it > Avance_Parmi)
                Appelle(it[Avance_Parmi]);
            f(int64_t { *it }, Objet(*it));
            return true;
        });
    }
    // The same positions told to f(index), without reading the objects, up to the first for
    // which f answers false.
    template <class F>
    bool Positions_Parmi(const int32_t* first, const int32_t* end, int64_t last, F&& f) const
    {
        return Pour_Positions(
            first, end, last, [&](const int32_t* it, const int32_t*) { return f(int64_t { *it }); });
    }
    // Calls f(first, end) for the range of positions of each examined layer, in the walk's
    // order; false when one reaches past `last`, and nothing was called.
    template <class F> bool Pour_Plages(int64_t last, F&& f) const
    {
        const std::vector<Plage>& plages = Plages();
        for (const Plage& p : plages) {
            if (p.end - 1 > last)
                return false;
        }
        for (const Plage& p : plages)
            f(p.first, p.end);
        return true;
    }
    // The same for a preview made for the pointer at (x, y) on the canvas: once the pointer has
    // moved more than 3 points away, the rest of each layer is skipped, so that a preview that
    // has fallen behind the pointer ends soon and the next paint starts again.
    void Parcours_Interrompu(
        int64_t x, int64_t y, const std::function<void(int64_t, Objet_Dessin&)>& f) const;

    // Lists the selected objects that the walk does not reach (objects of other layers), after
    // the others, so that every object drawn selected is in the list that commands act on.
    void Ajoute_Selection_Hors_Parcours(int64_t& count, vk::Array<int64_t>& list) const;

private:
    struct Plage {
        int64_t first, end;
    };
    // The walk of Parcours_Parmi: g(it, to) for each examined position *it, `to` the end of its
    // layer's positions, up to the first for which g answers false.
    template <class G>
    bool Pour_Positions(const int32_t* first, const int32_t* end, int64_t last, G&& g) const
    {
        bool more = true;
        return Pour_Plages(last, [&](int64_t from, int64_t stop) {
            const int32_t* it = std::lower_bound(first, end, from);
            const int32_t* to = std::lower_bound(it, end, stop);
            for (; more && it != to; ++it)
                more = g(it, to);
        });
    }
    // The examined layers' ranges of the list, in the walk's order, as they are when first asked.
    const std::vector<Plage>& Plages() const;
    // The object at that index, through the list's checked access.
    Objet_Dessin& Objet(int64_t n) const;
    // The list's storage and its last index.
    const std::shared_ptr<Objet_Dessin>* Objets() const;
    int64_t Dernier_Objet() const;
    // Asks the memory for the object a few steps ahead of the walk at n: the objects lie apart
    // in memory, and a walk over many of them otherwise waits for each in turn.
    void Appelle_Bientot(int64_t n, int64_t end, bool groups) const;
    // The same for a walk over chosen positions, for the object at n, a position of the list.
    static constexpr int64_t Avance_Parmi = 16;
    void Appelle(int64_t n) const;

    WDessin& mW;
    bool mTousVisibles;
    mutable std::optional<std::vector<Plage>> mPlages;
};

// The selection flags a preview changes, with their values before; Restaure, or the end of the
// holder's life, gives every one back its value, also when the preview stops on an error.
class Drapeaux_Provisoires {
public:
    Drapeaux_Provisoires() = default;
    Drapeaux_Provisoires(const Drapeaux_Provisoires&) = delete;
    Drapeaux_Provisoires& operator=(const Drapeaux_Provisoires&) = delete;
    ~Drapeaux_Provisoires() { Restaure(); }

    void Inverse(Objet_Dessin& o) { Pose(o, !o.isSelected); }
    void Pose(Objet_Dessin& o, bool selected)
    {
        mAvant.push_back(reinterpret_cast<uintptr_t>(&o) | static_cast<uintptr_t>(o.isSelected));
        o.isSelected = selected;
    }
    // Room for that many changes, which a selection that knows how many objects it may change
    // asks for once.
    void Prevoit(size_t count) { mAvant.reserve(count); }
    void Restaure();
    // Keeps the flags as they are now.
    void Valide() { mAvant.clear(); }

private:
    // Each object's address with its value before in the lowest bit, which the alignment of an
    // object leaves free: a selection changes the flags of many objects, and half the room is
    // half the writing.
    static_assert(alignof(Objet_Dessin) >= 2);
    std::vector<uintptr_t> mAvant;
};

// Runs its action when it goes out of scope, however the scope is left.
class Fin_De_Portee {
public:
    explicit Fin_De_Portee(std::function<void()> action)
        : mAction(std::move(action))
    {
    }
    Fin_De_Portee(const Fin_De_Portee&) = delete;
    Fin_De_Portee& operator=(const Fin_De_Portee&) = delete;
    ~Fin_De_Portee() { mAction(); }

private:
    std::function<void()> mAction;
};

// The frame object as the rectangle that objects are tested against. An object's own test
// (is_In_Rect) asks whether both corners of its bounds lie in the rectangle, and only ovals and
// rounded rectangles that are turned look further, at their outline, which lies within their
// bounds. So for an unturned frame the bounds decide at once when they lie inside, or wholly
// apart; in between, only a turned oval or rounded rectangle is asked.
class Cadre {
public:
    explicit Cadre(const vk::Ref<Objet_Dessin>& frame);
    bool Contient(Objet_Dessin& o) const;
    // The same for an object whose bounds the box index gives.
    bool Contient(Objet_Dessin& o, const Index_Boites::Boite& bounds) const;
    // The same for an object whose bounds lie in the box, as the box index keeps them: the box
    // tells where the frame holds it or lies apart from it, the object's own bounds elsewhere.
    bool Contient_Dans(Objet_Dessin& o, const Index_Boites::Boite& box) const
    {
        if (Tient(box))
            return true;
        if (Ecarte(box))
            return false;
        return Contient(o, { o.Min_x, o.Min_y, o.Max_x, o.Max_y });
    }
    // Whether the frame is unturned: then only objects whose bounds meet its rectangle can lie
    // in it.
    bool Droit() const { return mDroit; }
    // Whether the frame is unturned and holds the box: then it holds every object whose bounds
    // lie in the box.
    bool Tient(const Index_Boites::Boite& b) const
    {
        return mDroit && !(b.minX < mX0 || b.minX > mX1 || b.minY < mY0 || b.minY > mY1)
            && !(b.maxX < mX0 || b.maxX > mX1 || b.maxY < mY0 || b.maxY > mY1);
    }
    // Whether the frame is unturned and the box lies apart from it: then no object whose bounds
    // are the box lies in it.
    bool Ecarte(const Index_Boites::Boite& b) const
    {
        return mDroit
            && (mX0 > mX1 || mY0 > mY1 || b.maxX < mX0 || b.minX > mX1 || b.maxY < mY0 || b.minY > mY1);
    }
    // Whether the box may meet the frame's rectangle: false only for a box that Ecarte sets apart,
    // told without a branch, for walks that ask it of many boxes which lie apart or not as chance
    // has it: the compiler makes branches of the plain form's sides, which the processor cannot
    // guess for such boxes, and each wrong guess throws away the reads of the boxes after it.
    // Both axes are compared at once where the processor has paired compares, and the four
    // answers summed elsewhere.
    bool Peut_Toucher(const Index_Boites::Boite& b) const
    {
#if defined(__SSE2__)
        const __m128d min = _mm_loadu_pd(&b.minX), max = _mm_loadu_pd(&b.maxX);
        const __m128d apart
            = _mm_or_pd(_mm_cmplt_pd(max, _mm_set_pd(mY0, mX0)), _mm_cmpgt_pd(min, _mm_set_pd(mY1, mX1)));
        return (_mm_movemask_pd(apart) == 0) | !mDroit;
#else
        const unsigned apart
            = static_cast<unsigned>(b.maxX < mX0) + (b.minX > mX1) + (b.maxY < mY0) + (b.minY > mY1);
        return (apart == 0) | !mDroit;
#endif
    }

private:
    vk::Ref<Objet_Dessin> mFrame;
    bool mDroit = false;
    double mX0 = 0, mY0 = 0, mX1 = 0, mY1 = 0;
};

// The visible part of the drawing, drawing units.
struct Vue {
    explicit Vue(const WDessin& w);
    double left, top, right, bottom;
};

// The handle sizes of the preview, as the drawing of the selection sets them.
void Tailles_Poignees(const WDessin& w);

// Draws, over the canvas, the selected objects that the preview would deselect in their plain
// look and the handles of the k objects of `apercu` (from 1) that it would select.
void Dessine_Apercu(WDessin& w, vk::Graphics& g, const Vue& vue, const vk::Array<int64_t>& apercu, int64_t k);

// Shows the preview's count in the Edit palette; a preview that would select something while
// nothing is selected marks NbSelected -1 until the release.
void Affiche_Compte_Apercu(WDessin& w, int64_t k);

} // namespace Selection
