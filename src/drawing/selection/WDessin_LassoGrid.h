#pragma once

// The lasso's grid: the grid over the outline that tells most objects inside or outside it from
// their bounds alone (Geometrie::Grille_Contour).

#include "geometry/containment/Geometrie_OutlineGrid.h"

using Lasso_Grille = Geometrie::Grille_Contour;
