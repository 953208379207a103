#pragma once

// Units of module Module1: the factors between drawing units and the unit the user chose, and
// lengths written in feet and inches with fractions. Numbers with a chosen number of decimals
// (rtoa) and the unit names are in Module1_NumberTexts.h, included here for their callers.
//
// Length unit codes (Data_Prefs.unite, compared exactly): a positive code is a metric unit given
// by its count per metre (1000 mm, 100 cm, 1 m, 0.001 km); -1 drawing units, -2 feet, -3 inches,
// -4 feet and inches with fractions, -5 inches with fractions. Angle unit codes: 1 radians,
// 2 degrees, 3 grades.

#include "common/Module1_NumberTexts.h"

#include <QString>

#include <cstdint>

namespace Module1 {

inline constexpr double Pieds_Par_Metre = 3.280839895013123;
inline constexpr double Pouces_Par_Metre = 39.37007874015748;

// The two factors of a unit at a drawing scale (real length = drawing length × scale).
// Displaying (reading false): value shown = drawing length × scaleFactor × unitFactor.
// Reading (true): drawing length = typed value × scaleFactor / unitFactor.
// Unit -5 counts in feet when displaying (its text is made from feet) and in inches when reading.
// No check of the codes: an unknown code is its own unit factor.
void Calcul_Coef_Unite(double& scaleFactor, double& unitFactor, double unit, double scale, bool reading);

// Value in the unit = value in degrees × this factor; 0 for an unknown code.
double Calcul_Unite_Angle(int64_t angleUnit);

// A length in feet as feet and inches ("5' 6\"") or as inches only ("66\""), with the rest of
// an inch rounded to the nearest 1/denominator and written reduced (" 3/8"); a "-" in front of a
// negative length. Whole numbers are plain digits; a value that is not a number or infinite
// shows no text, as vk::DisplayStr. An error is logged with "Module1:DecimalToFractionalFeet"
// and gives "".
QString DecimalToFractionalFeet(double feet, int64_t denominator, bool inchesOnly);

} // namespace Module1
