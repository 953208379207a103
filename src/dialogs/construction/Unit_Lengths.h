#pragma once

// How the construction windows show and read lengths: in the unit of the front drawing's
// settings (the application's defaults with no drawing open), a stored length times the unit's
// display factors, written with the unit's decimals or as feet and inches.

#include <QString>

class Data_Prefs;

// The settings lengths are shown and read in: the front drawing's, else the defaults.
const Data_Prefs& Reglages_Unite();

// How the feet-and-inches unit (code -4) is written: as feet and inches, or as decimal feet.
enum class Pieds_Pouces { Fractions, Decimaux };

// The text of a length in drawing units; null for a unit code below -5, which has no text.
QString Texte_Longueur(double length, const Data_Prefs& prefs, Pieds_Pouces feet = Pieds_Pouces::Fractions);

// A typed length (a number or an expression, in feet and inches for the fractional units) in
// drawing units; 0 for an empty text or one that cannot be evaluated.
double Lit_Longueur(const QString& text, const Data_Prefs& prefs);
