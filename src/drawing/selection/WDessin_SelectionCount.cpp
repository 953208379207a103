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
    const Index_Groupes::GroupedRun& suite = index.GroupedPositions(w.Liste_Objet);
    const std::vector<Index_Groupes::Groupee>& groupees = suite.Entrees();
    const auto size = static_cast<int64_t>(outermost.size());
    // Each run's place in the selection (from 1) and its grouped objects, from..to among
    // `groupees`; every other object is a piece of its own, where it stands.
    struct Run {
        int64_t offset, first, end;
        size_t from, to;
        int64_t groupedBefore; // the grouped objects of the runs before
        int64_t groupsBefore; // the groups first met in the runs before
        int64_t lastBefore; // the group of the last grouped object of the runs before
    };
    const auto before = [](const Index_Groupes::Groupee& g, int64_t position) { return g.first < position; };
    const auto at = [&](int64_t position) {
        return static_cast<size_t>(
            std::lower_bound(groupees.begin(), groupees.end(), position, before) - groupees.begin());
    };
    // The groups in the order they first come. While each group first comes after those with
    // smaller numbers (groups made one after another lie in the list in that order), a group
    // other than the last one's is new; a selection out of that order is counted by the walk.
    std::vector<Run> laid;
    laid.reserve(runs.size());
    int64_t offset = 1, grouped = 0, groups = 0;
    int64_t lastGroup = Index_Groupes::Aucun;
    for (const auto& [first, end] : runs) {
        const size_t from = at(first);
        const size_t to = std::max(from, at(end));
        laid.push_back({ offset, first, end, from, to, grouped, groups, lastGroup });
        offset += end - first;
        grouped += static_cast<int64_t>(to - from);
        if (from == to)
            continue;
        if (groupees[from].second < lastGroup || suite.Descend(from, to))
            return CountPieces(w, position);
        groups += (groupees[from].second != lastGroup ? 1 : 0) + suite.Ouvertures(from, to);
        lastGroup = groupees[to - 1].second;
    }
    // The groups first met in a run up to its grouped object `k` (before it).
    const auto metUpTo = [&](const Run& run, size_t k) {
        if (k <= run.from)
            return int64_t(0);
        return (groupees[run.from].second != run.lastBefore ? 1 : 0) + suite.Ouvertures(run.from, k);
    };
    const bool inside = position >= 1 && position <= n;
    const auto runOf = [&](int64_t place) {
        return std::prev(std::upper_bound(
            laid.begin(), laid.end(), place, [](int64_t p, const Run& run) { return p < run.offset; }));
    };
    int64_t shownGroup = Index_Groupes::Aucun;
    int64_t groupsBefore = 0, shownFirst = 0, shownNumber = 0;
    if (inside) {
        const auto run = runOf(position);
        const int64_t shownAt = run->first + (position - run->offset);
        if (shownAt < size)
            shownGroup = outermost[static_cast<size_t>(shownAt)];
        groupsBefore = run->groupsBefore + metUpTo(*run, std::max(run->from, std::min(run->to, at(shownAt))));
    }
    if (shownGroup != Index_Groupes::Aucun) {
        // Its first object: in the first run that reaches its number (in order, the runs before
        // hold smaller ones).
        for (const Run& run : laid) {
            if (run.from == run.to || groupees[run.to - 1].second < shownGroup)
                continue;
            const auto first = std::lower_bound(groupees.begin() + static_cast<std::ptrdiff_t>(run.from),
                groupees.begin() + static_cast<std::ptrdiff_t>(run.to), shownGroup,
                [](const Index_Groupes::Groupee& g, int64_t group) { return g.second < group; });
            if (first->second == shownGroup) {
                const auto k = static_cast<size_t>(first - groupees.begin());
                shownFirst = run.offset + (first->first - run.first);
                shownNumber = run.groupsBefore + metUpTo(run, k + 1);
            }
            break;
        }
    }
    Palettes_Fenetre::SelectionCount count;
    count.objects = n;
    count.pieces = n - grouped + groups;
    count.shown = position;
    if (!inside)
        return count;
    // The objects of no group up to a place in the selection.
    const auto aloneTo = [&](int64_t place) {
        const auto run = runOf(place);
        const auto to = std::lower_bound(groupees.begin() + static_cast<std::ptrdiff_t>(run->from),
            groupees.begin() + static_cast<std::ptrdiff_t>(run->to), run->first + (place - run->offset) + 1,
            before);
        return place
            - (run->groupedBefore + (to - groupees.begin() - static_cast<std::ptrdiff_t>(run->from)));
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
