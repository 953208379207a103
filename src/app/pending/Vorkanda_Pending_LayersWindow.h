#pragma once

// PENDING (layers window): what the preferences reader needs of the layers window, which is not
// built yet (see the .cpp).

namespace Module1 {
// PENDING: shows the compact layers window in place of the full one.
void Minimise_Layers();
} // namespace Module1
