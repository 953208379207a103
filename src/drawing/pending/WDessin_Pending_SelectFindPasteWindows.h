#pragma once

// PENDING (special select, find/replace and paste-special windows): what the paste-special window
// will leave for the paste of the object clipboard. The paste-special window replaces this header.

#include <cstdint>

namespace WDessin_Pending {

// PENDING: the anchor (0 centre, 1 top left, 2 top right, 3 bottom left, 4 bottom right) and the
// option code (1 at the mouse or 10 on the drawing, + 2 through layers or onto a new page, + 4
// creating the missing layers or turning the page) chosen last.
inline int64_t Ancrage_PasteSpecial = 0;
inline int64_t Option_PasteSpecial = 0;

} // namespace WDessin_Pending
