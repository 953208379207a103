#pragma once

// Numeric entry of module Module1: every number field of the program reads what the user typed
// through Evalue_Str, which accepts a plain number, an arithmetic expression with + - * / and
// parentheses, an entry starting with an operator that acts on the field's present value
// ("+10", "*2"), and, in the two fractional units, feet and inches ("5'3 1/2\"").
//
// Each number of an entry is read whole as vk::TypedNumber reads it: the locale's decimal mark or
// the point, never a group separator; an entry holding one that is not such a number (where the
// comma groups digits, "2,5" or "1,000") has no value, as a division by zero has none. Numbers
// travel between the steps as text in the user's notation, written with the pattern
// "-#.########" (at most eight decimals) and read back the same way.

#include "common/Contexte_Dessin.h"

#include <QString>

#include <cstdint>

namespace Module1 {

// Whether a field's entry holds one number, or one expression of numbers ("12", "-3.5", "2*4",
// "+10", "=5"), and nothing else: not "", "abc" nor two numbers side by side ("2 9"). In feet and
// inches (`feetAndInches`) the marks and the space before an inch fraction belong to the number.
bool HoldsOneNumber(const QString& entry, bool feetAndInches);
// Whether a field's entry, in the drawing's unit code `unit`, gives one value: it holds one number
// or expression (HoldsOneNumber) and that has a value (Evalue_Str's reading: a division by zero
// has none, nor a number written with a group separator), relative entries on any present value.
// One that gives none sounds the beep.
bool GivesOneValue(const QString& entry, int64_t unit);
// The name of a field as its caption shows it, without the "=" or ":" after it ("dy =" gives
// "dy"), for the words that name a field refused.
QString FieldName(const QString& caption);

// The value of an expression: characters other than + - * / . , digits and parentheses are
// dropped, each parenthesised group is replaced by its value (rounded to eight decimals), then
// the rest is evaluated with * and / binding tighter; not a number when an operand is none. 0
// after an error, logged with "Module1:Calcul".
double Calcul(const QString& expression);

// The value of an expression without parentheses, as text ("-#.########"); "" after an error,
// logged with "Module1:Calc".
QString Calc(const QString& expression);

// The negated form of an entry, still absolute or relative as it was: "12" gives "=-(12)", "+5"
// gives "-(+5)"; an empty entry and a factor or divisor ("*2", "/4") stay as they are.
QString Ajoute_Moins(const QString& entry);

// The new value, in drawing units, of a field whose present value is `current` (drawing units),
// for the typed entry. A value is shown as value / scaleFactor × unitFactor (Calcul_Coef_Unite
// with its reading flag): a relative entry acts on the present value as shown, an absolute one
// has the origin (drawing units, as shown) added; the result is converted back. Unit codes -4 and
// -5 also read feet-and-inch marks. An empty entry gives 0. An entry whose value is not finite
// (a division by zero) beeps and gives `current`, the value unchanged. An error is logged with
// "Module1:Evalue_Str" and gives 0.
double Evalue_Str(
    double current, const QString& entry, double scaleFactor, double unitFactor, double origin, int64_t unit);

// The length in feet that a feet-and-inches text denotes ("5'3 1/2\"" gives 5.291666...). A
// repeated mark or bar, or a fraction starting with its bar, sounds the beep and gives 0. An
// error is logged with "Module1:FractionalToDecimalFeet" and gives 0.
double FractionalToDecimalFeet(const QString& text);

// The new angle, in degrees, of an angle field whose present value is `current` degrees: the
// entry is read in the drawing's angle unit (relative entries act on the present value in that
// unit). No handler: without a drawing the error reaches the caller.
double Lit_Valeur(double current, const QString& entry, const Contexte_Dessin& contexte = Contexte_Dessin_Courant());

// The angle unit of the drawing (1 radians, 3 grades, otherwise degrees) and the denominator of
// its inch fractions. Without a drawing or its settings they raise NilObjectException.
int64_t Unite_Angle_Dessin_Courant(const Contexte_Dessin& contexte = Contexte_Dessin_Courant());
int64_t Frac_Denominator_Dessin_Courant(const Contexte_Dessin& contexte = Contexte_Dessin_Courant());

} // namespace Module1
