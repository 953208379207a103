#pragma once

// How the transformation commands read what the user typed in their windows, and the bound on
// the copies one command may make.
//
// A count is the leading number of its text cut toward zero ("2.9" makes 2, "abc" 0); it stays
// a double until it has been checked, so that a huge count cannot overflow on its way. An angle
// is the typed value in the drawing's angle unit (2 degrees, 3 grades, any other code radians),
// brought to radians with the division first, as the drawing's palettes convert it.

#include "geometry/core/Geometrie_Core.h"

#include <QString>

#include <cmath>
#include <cstdint>

namespace Transform_Entries {

using Geometrie::Pi;

// More new objects than this in one command are refused with a message: a count typed by mistake
// ("1e9") must not exhaust the memory or hold the program for minutes.
constexpr double Max_Nouveaux_Objets = 100000;

double Compte(const QString& text);

inline double En_Radians(double value, double angleUnit)
{
    if (angleUnit == 2)
        return value / 180 * Pi;
    if (angleUnit == 3)
        return value / 200 * Pi;
    return value;
}

// Whether `copies` copies of a selection of `size` objects may be made; otherwise the user is told
// how many objects that would be, and nothing is made.
bool Copies_Permises(double copies, int64_t size);

// Whether every value is a number: an infinite or undefined length or angle would turn every
// coordinate it reaches into one, which a drawing file cannot keep. The system beep tells the
// user that nothing was done.
bool Finies(std::initializer_list<double> values);

} // namespace Transform_Entries
