#pragma once

// How the construction and transformation windows show and read lengths: in the unit of the front
// drawing's settings (the application's defaults with no drawing open), a stored length times the
// unit's display factors, written with the unit's decimals or as feet and inches.

#include <QString>

#include <optional>
#include <vector>

class Data_Prefs;
class QLineEdit;

// The settings lengths are shown and read in: the front drawing's, else the defaults.
const Data_Prefs& Reglages_Unite();

// How the feet-and-inches unit (code -4) is written: as feet and inches, or as decimal feet.
enum class Pieds_Pouces { Fractions, Decimaux };

// The text of a length in drawing units; null for a unit code below -5, which has no text.
QString Texte_Longueur(double length, const Data_Prefs& prefs, Pieds_Pouces feet = Pieds_Pouces::Fractions);

// A typed length (a number or an expression, in feet and inches for the fractional units) in
// drawing units; 0 for an empty text or one that cannot be evaluated.
double Lit_Longueur(const QString& text, const Data_Prefs& prefs);

// The length and angle fields of a window that keeps what the user typed from one showing to the
// next. A text stands for a length (or an angle) only in the unit it was typed in: when the window
// shows again under another unit, each field is written anew as the same length (angle) in the
// new unit, so that the label beside it and what the command reads agree with what was typed.
// Lengths are read as every length field reads them (an expression, feet and inches) and written
// with the 15 significant digits of the display form, or as feet and inches in the fractional
// units; angles are plain numbers. A text that gives no length other than 0 (empty, "0", no number, a
// relative entry such as "*2") is left as it is, being the same in every unit.
class Champs_Gardes {
public:
    Champs_Gardes(std::vector<QLineEdit*> lengths, std::vector<QLineEdit*> angles);

    // Called as the window comes to the front: converts the fields from the units of the last
    // call to those of `prefs`, and remembers these.
    void Suit_Unites(const Data_Prefs& prefs);

private:
    std::vector<QLineEdit*> mLongueurs;
    std::vector<QLineEdit*> mAngles;
    std::optional<double> mUnite;
    std::optional<double> mUniteAngle;
};
