#pragma once

// The index of the boxes of a drawing's objects, which every search over the objects of a
// drawing window asks first: the pick of the arrow and edit tools, the snap and hover searches,
// the rectangle and lasso selections, and the culling of the repaint.
//
// Two boxes per object: its bounds (Min_x … Max_y), and its pick box, the bounds taking in an
// arc's centre too (a click on the centre picks the arc). A uniform grid over the drawing holds,
// in each cell, the objects whose pick box meets the cell (and, for an object that moved by a
// little, a few cells around it, which the box tests turn away); objects that span too many cells,
// those whose bounds are not finite, and the selection frame at position 0 sit in one list that
// every search tests. The answers are those of a plain walk over the list, in list order: the
// grid only spares the walk the objects that cannot answer.
//
// Every search asks the window's index (WDessin::Index_Des_Boites), which is brought in step
// first; the answers hold until the list or an object changes.
//
// How it stays in step without reading every object again. The objects note every new object
// and every change of their bounds or stroke in their shared journal (Objet_Dessin::Boite_Changee);
// the window's searches bring the index in step through Suit, which takes the first case that
// holds since its last look:
//
//   since the last look                              | what the look costs
//   -------------------------------------------------+--------------------------------------------
//   no note, no object made, no object list changed  | nothing: the list is taken as it was
//   its length, order or storage                     |
//   (vk::Array::StructureChanges), the window's      |
//   count of objects as it was                       |
//   -------------------------------------------------+--------------------------------------------
//   only notes (and objects that have ended since,   | each noted object's entry found by its
//   as a repaint makes them for a moment): every     | address, in a table of the index's own, and
//   position holds what it held                      | those objects read again
//   -------------------------------------------------+--------------------------------------------
//   objects made since live on (the pattern a        | one pass over the positions tells whether
//   hatched shape makes at its first drawing)        | each still holds what it held; the noted
//                                                    | objects are then read as above
//   -------------------------------------------------+--------------------------------------------
//   every change of the lists' length, order or      | the positions those changes left alone hold
//   storage was told (Fin_Changee: objects added at  | what they held, but where a noted object
//   the end or gone from it, as the lasso's outline  | ended (its entry's position is looked at):
//   is), and every object made since that lives on   | only the rest is compared
//   stands beyond those positions                    |
//   -------------------------------------------------+--------------------------------------------
//   anything else: objects added, deleted, replaced  | the address at each position compared with
//   or moved in the list, a list restored by undo or | the list (a pass over two arrays); where they
//   read from a file                                 | differ, the list is matched against the
//                                                    | earlier positions: an object found keeps its
//                                                    | entry and its cell, only the others are read
//   -------------------------------------------------+--------------------------------------------
//   more notes than the journal keeps, or more than  | every object read, the grid laid out again
//   a quarter of the list changed                    |
//
// The grid is laid out again once the drawing has grown to twice what it was laid out for. While
// a drawing read whole is only grown at its end, the index keeps neither the entry of each
// position nor the position of each entry, and it makes its table of object addresses at the
// first look that needs it (the first edit of a large drawing waits about 1.3 ms per 100,000
// objects for it). The index also keeps each object's stroke width (Ep_Trait), so that it tells
// the widest of them without a walk over the drawing: the repaint culls with it.
//
// It keeps each object's bounds in single precision, every edge rounded outwards, so that the
// kept box holds the object's own, and each object's cells in 32 bits: a search tests the kept
// boxes for most objects, and the object's own bounds only where its edge falls between the kept
// box and a box a step of single precision inside it. Every answer is thus that of the object's
// own bounds, at half the memory.

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "drawing/selection/WDessin_GroupIndex.h"
#include "model/object/Objet_Dessin.h"
#include "model/object/Places_Listes.h"
#include "platform/base/Array.h"

class Index_Boites {
public:
    using Liste = vk::Array<std::shared_ptr<Objet_Dessin>>;

    struct Boite {
        double minX = 0, minY = 0, maxX = 0, maxY = 0;
    };
    // Bounds as the index keeps them: in single precision, each edge rounded outwards.
    struct Boite_Englobante {
        float minX = 0, minY = 0, maxX = 0, maxY = 0;
        Boite Large() const { return { minX, minY, maxX, maxY }; }
    };

    // Brings the index in step with positions 0 to last of the list, comparing each position.
    void Synchronise(const Liste& liste, int64_t last) { Synchronise(liste, last, Depuis::Tout); }
    // The same, at no cost when nothing that changes a drawing's list has happened since the last
    // time: no note in the journal, no object made that lives on, no change of any object list's
    // length, order or storage through the list's own operations, no call of Ordre_Change; and
    // reading again only the noted objects when nothing else happened. The one change
    // it cannot see is a write of elements of the list that puts there objects made before its
    // last look while those they replace live on (objects swapped in place, or reordered through
    // the list's iterators): the code that does it calls Ordre_Change.
    void Suit(const Liste& liste, int64_t last);
    static void Ordre_Change() { Places_Listes::Ordre_Change(); }
    // Told by the code that has just changed the list by one operation of the list's own that
    // leaves its positions before `first` as they were (objects added at its end, the last one
    // removed), when it made no other change of the list since the index's last look but such
    // changes told and what Suit sees without them (notes, objects made, objects moved in place
    // with Ordre_Change): the next look then compares only the positions from `first` on. A change
    // of an object list that is not told, before or after, leaves the next look to compare them
    // all.
    void Fin_Changee(int64_t first);

    // The widest stroke (Ep_Trait) of the objects other than texts, counting only numbers, and
    // the largest Ep_Trait of any object, a text's size too; the second is empty when some
    // object's Ep_Trait is not a number.
    double Trait_Max();
    std::optional<double> Epaisseur_Max();

    // A box holding every corner of the bounds of every object indexed (the selection frame's
    // too); none when some bounds are not numbers. It grows with the boxes read and keeps its
    // size when objects shrink or go: with `juste`, it is the smallest such box.
    std::optional<Boite> Etendue(bool juste) const;

    // Moves on whenever the index is brought in step with a change, to a number no index of the
    // program had before: an answer kept with the version it was given at holds while the
    // version stays.
    uint64_t Version() const { return mVersion; }

    // The last position indexed.
    int64_t Dernier() const { return static_cast<int64_t>(mObjets.size()) - 1; }
    // The bounds of the object at that position, as the object holds them.
    Boite Bornes(int64_t i) const
    {
        const Objet_Dessin& o = *mObjets[static_cast<size_t>(i)];
        return { o.Min_x, o.Min_y, o.Max_x, o.Max_y };
    }
    // A box holding the bounds of the object at that position, as the index keeps it: what a walk
    // that tests many objects by their bounds reads first, before the bounds of the few it may
    // take.
    Boite Bornes_Englobantes(int64_t i) const
    {
        return mBornes[static_cast<size_t>(Entree_A(static_cast<size_t>(i)))].Large();
    }
    // Those boxes by position (that of position i at i), when each position's entry bears its
    // number, as after a reading of every object and objects added at the end; nullptr otherwise.
    // Valid until the index is brought in step again.
    const Boite_Englobante* Bornes_Englobantes_En_Ordre() const
    {
        return mEntreesEnOrdre ? mBornes.data() : nullptr;
    }
    // Takes the bounds of the objects at positions from to to into the four values as a walk
    // over them does (minX = std::min(minX, Min_x), maxX = std::max(maxX, Max_x), the same for
    // y, in list order), exactly, reading the bounds of only the objects that may move a value.
    void Etend_Par_Les_Bornes(
        int64_t from, int64_t to, double& minX, double& minY, double& maxX, double& maxY) const;
    // Moves on whenever an object leaves or enters a position (objects added, deleted, moved
    // in the list, or an object made anew at the address of a deleted one), so that what is
    // kept by position elsewhere knows to look again.
    int64_t Generation_Liste() const { return mGenerationListe; }
    // The positions, ascending, of the objects of the list (the one last brought in step) whose
    // outermost group was `group` when the group index was last made: check each before use.
    std::pair<const int32_t*, const int32_t*> Membres_Du_Groupe(const Liste& liste, int64_t group)
    {
        return mGroupes.Membres(
            liste, Dernier(), mGenerationListe, Inchangees_Depuis(mGroupes.Generation_Liste()), group);
    }
    // The outermost group of the object at each position, Index_Groupes::Aucun for one without
    // groups, as the group index was last made: check against the object before use.
    const std::vector<int64_t>& Groupes_Exterieurs(const Liste& liste)
    {
        return mGroupes.Exterieurs(
            liste, Dernier(), mGenerationListe, Inchangees_Depuis(mGroupes.Generation_Liste()));
    }
    // (position, outermost group) of the objects that had group numbers when the group index was
    // last made, by ascending position.
    const Index_Groupes::GroupedRun& GroupedPositions(const Liste& liste)
    {
        return mGroupes.Groupees(
            liste, Dernier(), mGenerationListe, Inchangees_Depuis(mGroupes.Generation_Liste()));
    }
    // (outermost group, position) of every grouped object, sorted by group and then by position,
    // as the group index was last made: check against the object before use.
    const std::vector<std::pair<int64_t, int32_t>>& Membres_Par_Groupe(const Liste& liste)
    {
        return mGroupes.Membres_Par_Groupe(
            liste, Dernier(), mGenerationListe, Inchangees_Depuis(mGroupes.Generation_Liste()));
    }
    // How many positions from 0 on hold the objects they held at that list generation: all of
    // them (INT64_MAX) at the generation now, 0 when it lies too far back to tell. Objects added
    // at the end, or gone from it, leave the positions before them as they were.
    int64_t Inchangees_Depuis(int64_t generation) const;

    // The first position from `from` towards `to` (step +1 or -1, both ends included) whose
    // bounds (Prochain_Pres) or pick box (Prochain_Sous), grown by t, hold (x, y); the position
    // one step past `to` when there is none. A range reaching outside the index throws as a
    // checked access of the list does. Successive calls for the same point and tolerance
    // answer from the objects found by the first.
    int64_t Prochain_Pres(int64_t from, int64_t to, int64_t step, double x, double y, double t) const;
    int64_t Prochain_Sous(int64_t from, int64_t to, int64_t step, double x, double y, double t) const;

    // The positions from `from` to `to`, in list order, of the objects whose bounds meet the
    // rectangle (edges included), as Objet_Dessin::ObjetADessiner tells for the rectangle grown
    // by its margin; bounds that are not numbers meet every rectangle. Replaces the contents of
    // `out`.
    void Dans_Rectangle(double left, double top, double right, double bottom, int64_t from, int64_t to,
        std::vector<int64_t>& out) const;

private:
    static bool Finie(const Boite& b)
    {
        return std::isfinite(b.minX) && std::isfinite(b.minY) && std::isfinite(b.maxX)
            && std::isfinite(b.maxY);
    }
    static bool Tient(const Boite& b, double x, double y, double t)
    {
        return x >= b.minX - t && x <= b.maxX + t && y >= b.minY - t && y <= b.maxY + t;
    }
    // The kept box of the bounds, and a box inside it by at least a step of single precision on
    // every side, which the bounds hold: a step is at most the 2^-23th part of a value, and the
    // smallest one past 0 is 2^-149. A kept edge at an infinity stands for bounds beyond the
    // single-precision range or at that infinity: the box inside starts within that range.
    static Boite_Englobante Englobe(const Boite& b);
    static Boite Interieure(const Boite_Englobante& b)
    {
        const auto dessus = [](float v) {
            const double d = std::max(static_cast<double>(v), -double { std::numeric_limits<float>::max() });
            return d + (std::fabs(d) * 0x1p-23 + 0x1p-149);
        };
        const auto dessous = [](float v) {
            const double d = std::min(static_cast<double>(v), double { std::numeric_limits<float>::max() });
            return d - (std::fabs(d) * 0x1p-23 + 0x1p-149);
        };
        return { dessus(b.minX), dessus(b.minY), dessous(b.maxX), dessous(b.maxY) };
    }
    // The next single-precision value up, and down: an infinity in its own direction and a NaN
    // stay as they are.
    static float Pas_Dessus(float v)
    {
        if (!(v < std::numeric_limits<float>::infinity()))
            return v;
        if (v == 0)
            return std::numeric_limits<float>::denorm_min();
        const auto bits = std::bit_cast<uint32_t>(v);
        return std::bit_cast<float>(v > 0 ? bits + 1 : bits - 1);
    }
    static float Pas_Dessous(float v) { return -Pas_Dessus(-v); }
    // The largest f of single precision for which Pas_Dessous(f) <= h, and the smallest for which
    // Pas_Dessus(f) >= b: the kept edges that may reach those values.
    static float Seuil_Dessous(double h);
    static float Seuil_Dessus(double b);
    // The object's own bounds, of an entry in use.
    Boite Exactes(size_t entree) const { return Bornes(Position_De(entree)); }
    // Whether the entry's bounds pass the test, which a larger box passes whenever a smaller one
    // does (a meeting, a holding of a point): told by the kept box and the one inside it where
    // they agree, else by the object's own bounds.
    template <class Test> bool Passent(size_t entree, Test&& test) const
    {
        return test(mBornes[entree].Large()) && PassAtEdges(entree, test);
    }
    // The rest of Passent, for an entry whose kept box passes.
    template <class Test> bool PassAtEdges(size_t entree, Test&& test) const
    {
        return test(Interieure(mBornes[entree])) || test(Exactes(entree));
    }

    struct Notes;
    struct Portee {
        int16_t c0 = 0, r0 = 0, c1 = -1, r1 = -1; // cells; none (c1 < c0) for the common list
    };
    // A range of cells as an entry keeps it, in 32 bits: its first column and row (the grid has at
    // most 1024 cells a side), and how many columns and rows it spans past them; a range listed
    // spans at most Cellules_Max (64) cells, so 63 past both stands for none.
    class Portee_Tenue {
    public:
        Portee_Tenue() = default;
        Portee_Tenue(const Portee& p)
            : mBits(p.c1 < p.c0 || p.r1 < p.r0
                      ? Aucune
                      : static_cast<uint32_t>(p.c0) | static_cast<uint32_t>(p.r0) << 10
                          | static_cast<uint32_t>(p.c1 - p.c0) << 20 | static_cast<uint32_t>(p.r1 - p.r0) << 26)
        {
        }
        operator Portee() const
        {
            if (mBits == Aucune)
                return {};
            const auto c0 = static_cast<int16_t>(mBits & 0x3FF), r0 = static_cast<int16_t>(mBits >> 10 & 0x3FF);
            return { c0, r0, static_cast<int16_t>(c0 + (mBits >> 20 & 0x3F)),
                static_cast<int16_t>(r0 + (mBits >> 26)) };
        }

    private:
        static constexpr uint32_t Aucune = 0xFFF00000u;
        uint32_t mBits = Aucune;
    };
    // An object known to the index, the one at mObjets[Position_De]. Entries keep their number while
    // the object moves in the list, so that the grid, which holds entry numbers, needs no change
    // when positions shift. Its bounds lie apart, in mBornes under the same number: a search reads
    // the bounds of many entries and the rest of the few that answer. Its pick box is its bounds,
    // but for an arc whose centre lies outside them, whose pick box lies in mPicks_Propres.
    struct Entree {
        Portee_Tenue cellules;
        int32_t pick = -1; // in mPicks_Propres; -1 for the bounds
    };
    static_assert(sizeof(Entree) == 8);

    // What Suit saw since the last look: anything; only notes, objects made and the ends of
    // objects (no list changed its length, order or storage); or only notes and objects made
    // that have ended since, so that each position holds what it held.
    enum class Depuis { Tout, Naissances, Notes };
    // With `tenues`, the positions before it are known to hold what they held but where a noted
    // object stood.
    void Synchronise(const Liste& liste, int64_t last, Depuis depuis, size_t tenues = 0);
    // How many of the first positions of the list the changes since the last look left as they
    // were, by the list's record of its changes and the objects made since; 0 when it cannot tell.
    size_t Positions_Tenues(const Liste& liste) const;
    // Whether each of the positions 0 to count - 1 of the list holds the object it held.
    bool Memes_Objets(const std::shared_ptr<Objet_Dessin>* objets, size_t count) const;
    // How many positions from 0 on, of the first count, hold the objects they held, those before
    // `from` known to.
    size_t Memes_Au_Debut(const std::shared_ptr<Objet_Dessin>* objets, size_t count, size_t from = 0) const;
    // Reads the noted objects again where they stand; false, with some read, when one of them
    // no longer stands at its entry's position.
    bool Relit_Notes(const std::shared_ptr<Objet_Dessin>* objets, size_t count, const Notes& notes);
    // The positions before end whose objects are noted, ascending: found through the table of
    // addresses when it is whole and the notes are few.
    std::vector<size_t> Positions_Notees(size_t end, const Notes& notes) const;
    // Moves Generation_Liste on for a change of the positions from `first` on.
    void Change_Positions(size_t first);
    // With `suivante`, the entry is the one after the last the stroke widths hold.
    void Lit(Objet_Dessin& o, int32_t entree, bool suivante = false);
    // Whether the entry has a pick box of its own; its pick box, its bounds' as kept for an
    // object without one.
    bool HasPickBox(size_t entree) const { return mEntrees[entree].pick >= 0; }
    Boite Pick(size_t entree) const
    {
        const int32_t k = mEntrees[entree].pick;
        return k < 0 ? mBornes[entree].Large() : mPicks_Propres[static_cast<size_t>(k)];
    }
    // Whether the point, by t, lies in the entry's bounds, or with `pick` in its pick box.
    bool Sous(size_t entree, bool pick, double x, double y, double t) const
    {
        return Passent(entree, [&](const Boite& b) { return Tient(b, x, y, t); })
            || (pick && HasPickBox(entree) && Tient(Pick(entree), x, y, t));
    }
    // A finite point and tolerance as a search under it tests the kept boxes first: Tient of a
    // kept box's Large() holds only when minX <= seuils[0], minY <= seuils[1], -maxX <= seuils[2]
    // and -maxY <= seuils[3], which one comparison of four values in single precision tells.
    struct PointThresholds {
        double x = 0, y = 0, t = 0;
        alignas(16) float seuils[4] {};
    };
    static PointThresholds Tenu(double x, double y, double t);
    // Sous, for a point so made.
    bool Sous(size_t entree, bool pick, const PointThresholds& p) const;
    void Pose_Pick(int32_t entree, const Boite* propre);
    // Keeps the entry's stroke width (a negative one for a text), the maxima following.
    void Note_Trait(int32_t entree, double trait);
    void Calcule_Traits_Max();
    void Remplit_Tout(const std::shared_ptr<Objet_Dessin>* objets, size_t count);
    void Relie(const std::shared_ptr<Objet_Dessin>* objets, size_t from, size_t count, const Notes& notes);
    int32_t Nouvelle(Objet_Dessin& o, size_t position);
    void Libere(int32_t entree, const Objet_Dessin* o);
    void Renouvelle(int32_t entree, Objet_Dessin& o);

    // The entries by their object's address, open-addressed; made again whole when it fills up
    // or was left behind (mTable_A_Jour false), at the end of a step.
    static constexpr int32_t Case_Vide = -1, Case_Otee = -2;
    size_t Case_De(const Objet_Dessin* o) const;
    void Refait_Table();
    void Range(int32_t entree, const Objet_Dessin* o);
    void Enleve(int32_t entree, const Objet_Dessin* o);
    // The entry of the object at that address; -1 when none.
    int32_t Entree_De(const Objet_Dessin* o) const;
    std::vector<int32_t> mTable;
    size_t mTable_Remplies = 0; // the cases not empty, removed ones too
    int mTable_Bits = 0;
    bool mTable_A_Jour = false;
    // Left unmade by a reading of every object, until a look finds notes or a change of the list.
    bool mTable_Attendue = false;

    // The grid.
    void Construit_Grille();
    double Taille_Courante() const;
    void Regrille_Si_Besoin();
    Portee Cellules_Rect(double x0, double y0, double x1, double y1) const;
    // The entries of each cell lie in one stretch of mListees, with room for `place` of them:
    // one array for the grid, rather than one for each of its cells (each of which the heap
    // would round up and count apart). A cell that outgrows its room moves to the end with
    // twice as much; the stretches are packed again once the room left behind is as much as
    // the entries listed. The stretches are counted in 32 bits: 2^32 entries listed would take
    // 16 GB.
    struct Case {
        uint32_t debut = 0, nombre = 0, place = 0;
    };
    Case& Cellule(int32_t c, int32_t r)
    {
        return mCellules[static_cast<size_t>(r) * static_cast<size_t>(mNx) + static_cast<size_t>(c)];
    }
    const Case& Cellule(int32_t c, int32_t r) const
    {
        return mCellules[static_cast<size_t>(r) * static_cast<size_t>(mNx) + static_cast<size_t>(c)];
    }
    void Ajoute(Case& cellule, int32_t entree);
    void Ote(Case& cellule, int32_t entree);
    // Packs every cell's entries one after another, each cell with room for those it holds.
    void Tasse();
    // The cells the entry's pick box lies in; none (the common list) for a box that spans too
    // many, is not finite, or belongs to the selection frame.
    Portee Portee_De(int32_t entree) const;
    void Inscrit(int32_t entree);
    void Retire(int32_t entree);
    int32_t Colonne(double x) const;
    int32_t Rangee(double y) const;
    // Calls f(entry number, whether it comes from a cell) for every entry of the common list and
    // of the cells that the rectangle meets, an entry once per cell it lies in, or with `once`
    // only in the first of them; false when the rectangle spans more than `limit` cells, and
    // nothing was called. With `picks`, f reads the entries too (which tell the pick boxes of
    // their own), asked for ahead as well.
    template <class F>
    bool Candidats(double x0, double y0, double x1, double y1, int64_t limit, F&& f, bool once = false,
        bool picks = false) const;

    // The sorted positions whose box (pick or bounds), grown by t, holds the point.
    const std::vector<int32_t>& Trouves(bool pick, double x, double y, double t) const;
    int64_t Prochain(bool pick, int64_t from, int64_t to, int64_t step, double x, double y, double t) const;

    std::vector<const Objet_Dessin*> mObjets; // by position, identity only
    // The entry of each position, and the position of each entry (-1 for a free one), kept only
    // while some position's entry does not bear its number (mEntreesEnOrdre false): a drawing
    // read whole and grown at its end keeps neither. While they are in order, the entries past
    // the last position are free.
    std::vector<int32_t> mParPosition;
    std::vector<int32_t> mPositions;
    bool mEntreesEnOrdre = false; // whether the entry of every position bears its number
    int32_t Entree_A(size_t position) const
    {
        return mEntreesEnOrdre ? static_cast<int32_t>(position) : mParPosition[position];
    }
    int32_t Position_De(size_t entree) const
    {
        if (mEntreesEnOrdre)
            return entree < mObjets.size() ? static_cast<int32_t>(entree) : -1;
        return mPositions[entree];
    }
    // Writes out both tables, the positions before `tenues` holding the entries of their numbers
    // and every other entry free, to change some of them.
    void Ecrit_Entrees(size_t tenues);
    // Drops both tables: every position holds the entry of its number.
    void Oublie_Entrees();
    std::vector<Entree> mEntrees;
    std::vector<Boite_Englobante> mBornes; // by entry
    std::vector<Boite> mPicks_Propres;
    std::vector<int32_t> mPicks_Libres;
    // Etendue as last told, kept up as boxes are read: exact until an object goes or a box
    // changes; none (nulle) while some box is not finite.
    mutable Boite mEtendue;
    mutable bool mEtendueConnue = false, mEtendueJuste = false, mEtendueNulle = false;
    // Takes in the corners of the box.
    void Etend(const Boite& b) const;
    // By entry: the object's Ep_Trait, negated for a text (whose Ep_Trait is its size), 0 for a
    // free entry; and the maxima over the entries, made again when the widest one narrows or goes.
    // A drawing's objects share a few widths: each entry keeps the number of its value in a
    // table of the values held, with how many entries hold each. Where the values are many (more
    // than one for eight entries, past the first thousand), the entries keep their values
    // themselves instead, until every object is read again.
    class Traits {
    public:
        // No entry, room for `count`.
        void Reinitialise(size_t count);
        // One entry more, holding the value.
        void Ajoute(double valeur)
        {
            if (mLarges.empty() && mDernier != Aucun && std::bit_cast<uint64_t>(valeur) == mDerniere) {
                ++mValeurs[mDernier].entrees;
                mNumeros.push_back(mDernier);
                return;
            }
            Ajoute_Autre(valeur);
        }
        double Valeur(size_t entree) const
        {
            return mLarges.empty() ? mValeurs[mNumeros[entree]].valeur : mLarges[entree];
        }
        void Pose(size_t entree, double valeur)
        {
            // A value of the run being read, in place of one other entries hold too: two counts.
            if (mLarges.empty() && mDernier != Aucun && std::bit_cast<uint64_t>(valeur) == mDerniere) {
                uint16_t& n = mNumeros[entree];
                if (mValeurs[n].entrees > 1) {
                    --mValeurs[n].entrees;
                    ++mValeurs[mDernier].entrees;
                    n = mDernier;
                    return;
                }
            }
            Pose_Autre(entree, valeur);
        }
        // Calls f(value) for each value some entry holds.
        template <class F> void Pour_Chaque_Valeur(F&& f) const
        {
            for (const double t : mLarges)
                f(t);
            if (!mLarges.empty())
                return;
            for (const Valeur_Tenue& v : mValeurs)
                if (v.entrees > 0)
                    f(v.valeur);
        }

    private:
        static constexpr uint16_t Aucun = 0xFFFF;
        struct Valeur_Tenue {
            double valeur = 0;
            uint64_t entrees = 0; // 0: a free number
        };
        // The number of the value, counted once more; Aucun when the table is full.
        uint16_t Numero(double valeur);
        void Ajoute_Autre(double valeur);
        void Pose_Autre(size_t entree, double valeur);
        // Gives every entry its value in mLarges, and lets the table go.
        void Elargit();
        std::vector<uint16_t> mNumeros; // by entry
        std::vector<Valeur_Tenue> mValeurs; // by number
        std::vector<uint16_t> mLibres;
        std::unordered_map<uint64_t, uint16_t> mPar_Valeur; // by the value's bits
        std::vector<double> mLarges; // by entry, once the values are many
        // The last value looked up and its number, for the runs of one width.
        uint64_t mDerniere = 0;
        uint16_t mDernier = Aucun;
    };
    Traits mTraits;
    double mTraitMax = 0, mEpaisseurMax = 0;
    int64_t mNonNombres = 0; // entries whose Ep_Trait is not a finite number
    bool mMaxAJour = true;
    // What the index was last brought in step with: the journal, the count of objects made, the
    // changes of the object lists' lengths and orders, the list's storage and length, and the
    // window's count.
    struct Etat_Liste {
        uint64_t ordres = 0;
        int64_t journal = -1;
        uint64_t naissances = 0;
        uint64_t structure = 0;
        const void* storage = nullptr;
        int64_t count = -1, last = -1;
        bool operator==(const Etat_Liste&) const = default;
    };
    Etat_Liste mEtat;
    // The changes of the lists told since the last look: the count of them reached
    // (Liste::StructureChanges()), and the positions they left as they were.
    struct Fins_Changees {
        uint64_t structure = 0;
        size_t tenues = 0;
    };
    Fins_Changees mFins;
    static inline uint64_t sVersions = 0;
    uint64_t mVersion = ++sVersions;
    std::vector<int32_t> mLibres;
    int64_t mGeneration = -1;
    int64_t mGenerationListe = 0;
    // The last changes of positions: (the generation each reached, the first position changed).
    std::array<std::pair<int64_t, int64_t>, 16> mChangements {};
    Index_Groupes mGroupes;

    double mX0 = 0, mY0 = 0, mCw = 1, mCh = 1;
    int32_t mNx = 0, mNy = 0;
    std::vector<Case> mCellules;
    std::vector<int32_t> mListees; // entries, in no order within a cell
    size_t mInscrites = 0; // the entries the cells hold
    std::vector<int32_t> mCommuns; // entries tested by every search
    size_t mTailleGrille = 0, mCommunsGrille = 0; // objects and common ones when laid out

    // The answers of the last searches under a point, kept until the index changes.
    struct Reponse {
        bool pick = false;
        double x = 0, y = 0, t = 0;
        std::vector<int32_t> positions;
        bool valide = false;
    };
    mutable Reponse mReponses[4];
    mutable int mProchaineReponse = 0;
    void Oublie_Reponses();
};
