#pragma once

// The selection as the edit palette's counter shows it, counted in the pieces the user made: a
// selected object of no group is a piece by itself, and the selected objects of one outermost
// group, the last of their group numbers (a dimension's four objects, a grouped symbol), are one
// piece, as a click selects and deselects them. An object the list holds twice is still one
// piece. Pieces are numbered in the order in which their first object comes in the selection.
// A long selection reads the groups from the group index (WDessin_GroupIndex.h), which the
// commands that change group numbers in place tell.
//
// Every road that changes a drawing's selection (a click, a frame, the lasso, Select All, a
// deselection, a layer hidden or chosen alone, grouping and ungrouping, a tool's new objects, a
// script) ends with ShowCount of that drawing, whichever drawing is in front and whether the
// palette is shown or not.

#include "common/Palettes_Fenetre.h"

#include <cstdint>
#include <utility>
#include <vector>

class WDessin;

namespace Selection {

// The counter of w's selection with the object at `position` (1 to NbSelected) of its list shown:
// that object's piece, the count of pieces and of objects. A position outside the selection is
// shown as it is, in no piece.
Palettes_Fenetre::SelectionCount CountPieces(WDessin& w, int64_t position);

// The same count of a selection listed as the positions of `runs` ([first, end) each), one run
// after the other, as Select All lists the selectable layers: from the grouped objects of the runs
// alone, where the runs lie apart; else as CountPieces.
Palettes_Fenetre::SelectionCount CountRuns(
    WDessin& w, int64_t position, const std::vector<std::pair<int64_t, int64_t>>& runs);

// The edit palette, when it is made, counts w's selection with the object at `position` shown
// (the window's Num_Displayed); `runs`, where given, are those the selection lists.
void ShowCount(WDessin& w, int64_t position);
void ShowCount(WDessin& w, int64_t position, const std::vector<std::pair<int64_t, int64_t>>& runs);

// The edit palette, shown again after it was hidden (while it followed neither the shown object
// nor its values), shows w's selection as a shown palette follows it: opened out, the values of
// the object it shows (the last selected one after a selection made while it was hidden), and
// the count.
void ShowInEditPalette(WDessin& w);

} // namespace Selection
