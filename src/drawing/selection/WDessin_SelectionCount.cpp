#include "drawing/selection/WDessin_SelectionCount.h"

#include "drawing/WDessin.h"
#include "drawing/selection/WDessin_BoxIndex.h"
#include "drawing/selection/WDessin_GroupIndex.h"
#include "drawing/selection/WDessin_SelectionWalk.h"
#include "model/object/Objet_Dessin.h"

#include <algorithm>
#include <array>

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

void ShowCount(WDessin& w, int64_t position)
{
    if (Palettes_Fenetre::Porte_Edition* palette = Palettes_Fenetre::Edition())
        palette->Update_NbSelected(CountPieces(w, position));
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
