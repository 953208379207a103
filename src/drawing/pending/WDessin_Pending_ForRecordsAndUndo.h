#pragma once

// PENDING: what the stand-in bodies of WDessin_Pending_ForRecordsAndUndo.cpp share with the
// other stand-in files. The subsystems that own the creation operations replace it.

#include <QString>

#include <cstdint>
#include <memory>

class Objet_Dessin;
class WDessin;

class WDessin;

namespace WDessin_Pending {

// PENDING (paste-special window): the anchor (0 centre, 1 top left, 2 top right, 3 bottom left,
// 4 bottom right) and the option code (1 at the mouse or 10 on the drawing, + 2 through layers or
// onto a new page, + 4 creating the missing layers or turning the page) chosen last.
inline int64_t Ancrage_PasteSpecial = 0;
inline int64_t Option_PasteSpecial = 0;

// PENDING (resize window): whether a rescaling scales text sizes and arrow heads.
inline bool Scale_Textes = false;
inline bool Scale_Fleches = false;

// PENDING (symbol library): the hidden drawing window of the open library, whose layers are the
// symbols; nil while no library is open.
inline std::shared_ptr<WDessin> Library_WDessin;

} // namespace WDessin_Pending
