#pragma once

// The list of constraint angles as the user edits it in nine fields, in the drawing's angle unit:
// each field read as a number in the user's notation or with a point (0 for an empty field or
// text that is no number, or a number that is not finite), turned into degrees at the 15
// significant digits that a field shows, and folded into 0 <= a < 180 (an angle stands for its
// direction and the opposite one), then the whole list sorted with exact repeats removed. So OK
// without a change also adds 0 for each empty field, and the list always holds 1 to 9 entries
// (plus, kept as they are, the entries beyond the ninth that only a preferences file can hold).

#include "platform/base/Array.h"

#include <QStringList>

#include <cstdint>

namespace Module1 {

// Display units per degree of an angle unit; degrees for a code that names no unit, so that
// showing and reading never divide by 0.
double Facteur_Angles(int64_t angleUnit);

// An angle in degrees folded into 0 <= a < 180.
double Replie_Angle(double degrees);

// The list read from the fields (at most nine are read) with the entries of `current` beyond the
// ninth.
vk::Array<double> Lit_Angles_Contrainte(
    const QStringList& fields, double unitsPerDegree, const vk::Array<double>& current);

// Puts the constraint angles aside and installs the isometric ones (0, 30, 90, 150), or
// brings the angles put aside back. With nothing put aside the current angles stay.
void SwitchIsometricAngles(bool isometric);

} // namespace Module1
