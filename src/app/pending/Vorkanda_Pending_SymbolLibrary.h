#pragma once

// PENDING (symbol library): what the preferences reader needs of the symbol library, which is not
// built yet (see the .cpp).

class Vorkanda;

namespace Module1 {
// PENDING: makes the library palette.
void Cree_Library(Vorkanda& app);
} // namespace Module1
