#pragma once

// How a drawing window is known as the model drawing of a composed-line style: by a mark that
// EditAddCL sets on the window, which saving it under another name keeps, and failing that by
// its name "Edit composite line number n".

#include <cstdint>

class WDessin;

namespace Modele_Ligne_Composee {

// The window is the model of style n from now on.
void Marque(WDessin& window, int64_t n);

} // namespace Modele_Ligne_Composee

// The style whose model the window holds; -1 for any other drawing.
int64_t Style_Modele_Ligne_Composee(const WDessin& window);
