#pragma once

// What the dash, texture and hatch windows share: numbers in their fields written and read in
// the user's notation, the pen width of the swatches, and their fields' colours.
//
// A field shows a number as the user writes it (the locale's decimal mark, at most 15
// significant digits) and reads back what it shows: a length shown when a window opens is the
// same length when it is read again. A text that holds no number reads as 0, and so does one
// that reads as no finite number ("INF", "1e999"): such a value would reach the tables, the
// preferences and the PDF dash lists as a word no reader takes.

#include "common/Module1_Globals.h"
#include "platform/text/Numbers.h"

#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QString>

#include <cmath>

namespace Motifs {

inline QString Texte_Nombre(double value)
{
    return vk::DisplayStr(value, QLocale());
}

inline double Lit_Nombre(const QString& text)
{
    const double value = vk::CDbl(text);
    return std::isfinite(value) ? value : 0.0;
}

// The swatches draw their lines one pixel wide whatever width the user chose: the width of
// hatch and texture lines is 1 for the life of this object, and comes back as it was however the
// drawing ends, a failure included.
class Trait_Des_Vignettes {
public:
    Trait_Des_Vignettes()
        : mGarde(Module1::Ep_Hatch_Texture)
    {
        Module1::Ep_Hatch_Texture = 1.0;
    }
    ~Trait_Des_Vignettes() { Module1::Ep_Hatch_Texture = mGarde; }
    Trait_Des_Vignettes(const Trait_Des_Vignettes&) = delete;
    Trait_Des_Vignettes& operator=(const Trait_Des_Vignettes&) = delete;

private:
    double mGarde;
};

} // namespace Motifs
