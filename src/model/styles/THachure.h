#pragma once

// A hatch: up to two families of parallel lines filling a closed shape. The first family is
// (Angle1, Space1, Space2), the second (Angle2, Space3, Space4). Within a family the lines lie
// the first spacing and the second spacing apart in turn, at right angles to the lines; a second
// spacing of 0 or less gives single lines. A family whose first spacing is 0 or less has no
// lines. Angles in degrees, spacings in drawing units, kept as set.
//
// The hatch record (Fichier_Texte) is the six values in the order Angle1, Space1, Space2,
// Angle2, Space3, Space4, joined by tabs; the preferences file and the fill line of object
// records carry it.

#include <QString>

#include <array>

class THachure {
public:
    double Angle1 = 0.0;
    double Angle2 = 0.0;
    double Space1 = 0.0;
    double Space2 = 0.0;
    double Space3 = 0.0;
    double Space4 = 0.0;

    // The first family; with cross the second is the first turned by a quarter turn
    // (angle + 90), otherwise (0, 0, 0).
    void Affecte(double angle, double space1, double space2, bool cross);
    // The six values, family by family.
    void Affecte(double angle1, double space1, double space2, double angle2, double space3, double space4);
    // All six values are 0: the way to say "no hatch". An object given such a hatch drops it;
    // values that merely add up to 0 (-45, 30, 15) are a real hatch.
    bool Est_Vide() const;
    // The six values in the hatch record's order.
    std::array<double, 6> Valeurs_Record() const
    {
        return { Angle1, Space1, Space2, Angle2, Space3, Space4 };
    }
    // The hatch record: six values, five tabs, no line end.
    QString Fichier_Texte();
};
