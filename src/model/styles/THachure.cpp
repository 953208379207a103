/*
 * Sets, tests and writes the six values of a hatch. Both setters end in the six-value one, which
 * overwrites each field, so nothing of an earlier hatch remains; the record takes its order from
 * Valeurs_Record.
 */
#include "model/styles/THachure.h"

#include "platform/base/ErrorGuard.h"
#include "platform/text/Numbers.h"

#include <QStringList>

void THachure::Affecte(double angle, double space1, double space2, bool cross)
{
    try {
        // The turned angle is not brought back under 360: 300 gives 390 for the second family.
        if (cross)
            Affecte(angle, space1, space2, angle + 90.0, space1, space2);
        else
            Affecte(angle, space1, space2, 0.0, 0.0, 0.0);
    }
    VK_CATCH("THachure:Affecte1")
}

void THachure::Affecte(
    double angle1, double space1, double space2, double angle2, double space3, double space4)
{
    try {
        Angle1 = angle1;
        Space1 = space1;
        Space2 = space2;
        Angle2 = angle2;
        Space3 = space3;
        Space4 = space4;
    }
    VK_CATCH("THachure:Affecte2")
}

bool THachure::Est_Vide() const
{
    // The angles count too: 45 with four spacings of 0 has no lines, yet is not empty.
    return Angle1 == 0.0 && Space1 == 0.0 && Space2 == 0.0 && Angle2 == 0.0 && Space3 == 0.0 && Space4 == 0.0;
}

QString THachure::Fichier_Texte()
{
    try {
        QStringList values;
        for (const double value : Valeurs_Record())
            values << vk::Str(value);
        return values.join(QLatin1Char('\t'));
    }
    VK_CATCH("THachure:Fichier_Texte", QString())
}
