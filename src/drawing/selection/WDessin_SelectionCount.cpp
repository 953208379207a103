#include "drawing/selection/WDessin_SelectionCount.h"

#include "drawing/WDessin.h"
#include "drawing/selection/WDessin_BoxIndex.h"
#include "drawing/selection/WDessin_GroupIndex.h"
#include "drawing/selection/WDessin_SelectionWalk.h"
#include "model/object/Objet_Dessin.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>
#include <vector>

namespace Selection {

namespace {

// What one entry of the selection counts as: the outermost group of an object with group
// numbers, or the object itself, known by its position in the list.
struct Piece {
    bool group = false;
    int64_t key = 0;

    bool operator==(const Piece&) const = default;
};

// Up to this many entries, each is compared with the pieces met before it, with nothing to
// allocate: a click in a large drawing counts one object or one group.
constexpr int64_t kShortSelection = 32;

} // namespace

Palettes_Fenetre::SelectionCount CountPieces(WDessin& w, int64_t position)
{
    Palettes_Fenetre::SelectionCount count;
    count.shown = position;
    count.objects = std::max<int64_t>(w.NbSelected, 0);
    const int64_t n = std::min(w.NbSelected, w.Liste_Selected.LastIndex());
    if (n <= 0)
        return count;
    const int64_t* entries = w.Liste_Selected.data();
    const bool inside = position >= 1 && position <= n;
    Piece shown;
    const auto met = [&](const Piece& piece) {
        ++count.pieces;
        if (inside && piece == shown) {
            count.shown = count.pieces;
            count.group = piece.group;
        }
    };

    if (n <= kShortSelection) {
        // Each object asked itself.
        const std::shared_ptr<Objet_Dessin>* objects = w.Liste_Objet.data();
        const int64_t size = w.Liste_Objet.Count();
        const auto pieceAt = [&](int64_t j) {
            const int64_t entry = entries[j];
            if (entry < 0 || entry >= size || !objects[entry])
                return Piece { false, entry };
            const int64_t group = Groupe_Exterieur(*objects[entry]);
            return group == -1 ? Piece { false, entry } : Piece { true, group };
        };
        if (inside)
            shown = pieceAt(position);
        std::array<Piece, kShortSelection> seen;
        for (int64_t j = 1; j <= n; ++j) {
            const Piece piece = pieceAt(j);
            const auto end = seen.begin() + count.pieces;
            if (std::find(seen.begin(), end, piece) == end) {
                *end = piece;
                met(piece);
            }
        }
        return count;
    }

    // A long selection reads the outermost groups of the objects where the group index keeps them
    // by position, one array in order: asking each object would wait on the memory for every one
    // of them, and made a Select All of a million objects take four times as long.
    const std::vector<int64_t>& outermost = w.Index_Des_Boites().Groupes_Exterieurs(w.Liste_Objet);
    const auto size = static_cast<int64_t>(outermost.size());
    const auto pieceAt = [&](int64_t j) {
        const int64_t entry = entries[j];
        const int64_t group
            = entry >= 0 && entry < size ? outermost[static_cast<size_t>(entry)] : Index_Groupes::Aucun;
        return group == Index_Groupes::Aucun ? Piece { false, entry } : Piece { true, group };
    };
    if (inside)
        shown = pieceAt(position);
    // While the entries come in ascending positions and each group first comes after those with
    // smaller numbers, as Select All and a frame list them (groups made one after another lie in
    // the list in that order), a piece past the last one is new. The marks of the pieces met are
    // made only at the first entry out of that order, from the entries before it.
    int64_t lastAlone = -1;
    int64_t lastGroup = Index_Groupes::Aucun; // the group of the last grouped entry
    int64_t greatestGroup = Index_Groupes::Aucun;
    int64_t j = 1;
    for (; j <= n; ++j) {
        const Piece piece = pieceAt(j);
        if (piece.group) {
            if (piece.key == lastGroup)
                continue;
            if (piece.key < greatestGroup)
                break;
            lastGroup = greatestGroup = piece.key;
        } else {
            if (piece.key <= lastAlone)
                break;
            lastAlone = piece.key;
        }
        met(piece);
    }
    if (j > n)
        return count;
    Marques alone(w.Liste_Objet.LastIndex());
    Groupes groups;
    for (int64_t k = 1; k < j; ++k) {
        const Piece piece = pieceAt(k);
        if (piece.group)
            groups.Ajoute(piece.key);
        else
            alone.Pose(piece.key);
    }
    for (; j <= n; ++j) {
        const Piece piece = pieceAt(j);
        if (piece.group) {
            if (piece.key == lastGroup)
                continue;
            lastGroup = piece.key;
            if (groups.Contient(piece.key))
                continue;
            groups.Ajoute(piece.key);
        } else {
            if (alone.Contient(piece.key))
                continue;
            alone.Pose(piece.key);
        }
        met(piece);
    }
    return count;
}

Palettes_Fenetre::SelectionCount CountRuns(
    WDessin& w, int64_t position, const std::vector<std::pair<int64_t, int64_t>>& runs)
{
    // Runs that lie apart and make the whole list, else the walk over the list.
    std::vector<std::pair<int64_t, int64_t>> inOrder = runs;
    std::sort(inOrder.begin(), inOrder.end());
    int64_t n = 0, reached = 0;
    for (const auto& [first, end] : inOrder) {
        if (first < reached || end < first)
            return CountPieces(w, position);
        reached = end;
        n += end - first;
    }
    if (n <= kShortSelection || n != w.NbSelected || n != w.Liste_Selected.LastIndex())
        return CountPieces(w, position);

    Index_Boites& index = w.Index_Des_Boites();
    const std::vector<int64_t>& outermost = index.Groupes_Exterieurs(w.Liste_Objet);
    const std::vector<Index_Groupes::Groupee>& groupees = index.Positions_Groupees(w.Liste_Objet);
    const auto size = static_cast<int64_t>(outermost.size());
    // Each run's place in the selection (from 1) and its grouped objects among `groupees`; every
    // other object is a piece of its own, where it stands.
    struct Run {
        int64_t offset, first, end;
        std::vector<Index_Groupes::Groupee>::const_iterator from, to;
        int64_t groupedBefore; // the grouped objects of the runs before
    };
    const auto before = [](const Index_Groupes::Groupee& g, int64_t position) { return g.first < position; };
    std::vector<Run> laid;
    laid.reserve(runs.size());
    int64_t offset = 1, grouped = 0;
    for (const auto& [first, end] : runs) {
        const auto from = std::lower_bound(groupees.begin(), groupees.end(), first, before);
        const auto to = std::lower_bound(from, groupees.end(), end, before);
        laid.push_back({ offset, first, end, from, to, grouped });
        offset += end - first;
        grouped += to - from;
    }
    const bool inside = position >= 1 && position <= n;
    const auto runOf = [&](int64_t at) {
        return std::prev(std::upper_bound(laid.begin(), laid.end(), at,
            [](int64_t place, const Run& run) { return place < run.offset; }));
    };
    int64_t shownGroup = Index_Groupes::Aucun;
    if (inside) {
        const auto run = runOf(position);
        const int64_t at = run->first + (position - run->offset);
        if (at < size)
            shownGroup = outermost[static_cast<size_t>(at)];
    }
    // The groups in the order they first come. While each group first comes after those with
    // smaller numbers (groups made one after another lie in the list in that order), a group
    // other than the last one's is new; a selection out of that order is counted by the walk.
    int64_t groups = 0, groupsBefore = 0, shownFirst = 0, shownNumber = 0;
    int64_t lastGroup = Index_Groupes::Aucun;
    for (const Run& run : laid) {
        for (auto p = run.from; p != run.to; ++p) {
            const int64_t group = p->second;
            if (group == lastGroup)
                continue;
            if (group < lastGroup)
                return CountPieces(w, position);
            lastGroup = group;
            ++groups;
            const int64_t at = run.offset + (p->first - run.first);
            groupsBefore += at < position ? 1 : 0;
            if (group == shownGroup) {
                shownFirst = at;
                shownNumber = groups;
            }
        }
    }
    Palettes_Fenetre::SelectionCount count;
    count.objects = n;
    count.pieces = n - grouped + groups;
    count.shown = position;
    if (!inside)
        return count;
    // The objects of no group up to a place in the selection.
    const auto aloneTo = [&](int64_t at) {
        const auto run = runOf(at);
        const auto to = std::lower_bound(run->from, run->to, run->first + (at - run->offset) + 1, before);
        return at - (run->groupedBefore + (to - run->from));
    };
    if (shownGroup == Index_Groupes::Aucun) {
        count.shown = aloneTo(position) + groupsBefore;
    } else {
        count.shown = aloneTo(shownFirst) + shownNumber;
        count.group = true;
    }
    return count;
}

void ShowCount(WDessin& w, int64_t position)
{
    if (Palettes_Fenetre::Porte_Edition* palette = Palettes_Fenetre::Edition())
        palette->Update_NbSelected(CountPieces(w, position));
}

void ShowCount(WDessin& w, int64_t position, const std::vector<std::pair<int64_t, int64_t>>& runs)
{
    if (Palettes_Fenetre::Porte_Edition* palette = Palettes_Fenetre::Edition())
        palette->Update_NbSelected(CountRuns(w, position, runs));
}

void ShowInEditPalette(WDessin& w)
{
    if (w.NbSelected <= 0)
        return;
    w.Expand_Attribut_and_Edit_Palette();
    // A selection made while the palette was hidden left it showing no object: the last one then.
    w.Update_Num_Displayed(0);
}

} // namespace Selection
