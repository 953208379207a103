#pragma once

// A dash pattern: dash and gap lengths in pairs (dash, gap, dash, gap ...), repeated along the
// line, with a display name. Every filling operation keeps whole pairs of whole positive
// numbers; a new pattern holds the single value 0.
//
// PENDING: the rest of the class (the variable-argument Affecte, Affecte_avec, AffecteWCoef,
// Affecte_Str, the PostScript, PDF and one-line text forms, the undo form, TropPetit and
// Fin_Dans_Plein) comes with the style classes.

#include "platform/Array.h"

#include <QString>

class TPointille {
public:
    TPointille();

    QString Name;
    vk::Array<double> valeurs;

    // Replaces the values with the pairs of `values` whose two lengths are above 0, each length
    // taken to the nearest whole number; an odd last value is ignored. When the first pair is
    // not positive the pattern stays empty, whatever follows. The name is kept.
    void Affecte(const vk::Array<double>& values);

    // The length of one period: the sum of the values (0 for an empty or new pattern).
    double Longueur() const;
};
