// PENDING (symbol library): the stand-in body of what the preferences reader uses of the symbol
// library. The symbol library replaces it.

#include "app/pending/Vorkanda_Pending_SymbolLibrary.h"

namespace Module1 {

// PENDING: the library palette is made here.
void Cree_Library(Vorkanda&) { }

} // namespace Module1
