/*
 * Fills a dash pattern with filtered, rounded dash and gap pairs and sums them into its period.
 */
#include "model/TPointille.h"

#include <cmath>

TPointille::TPointille()
{
    valeurs.Append(0.0);
}

void TPointille::Affecte(const vk::Array<double>& given)
{
    // A pattern given its own values must not lose them when it empties itself first.
    const vk::Array<double> values = given.sharesStorageWith(valeurs) ? given.Clone() : given;
    valeurs.RemoveAll();
    const int64_t last = values.LastIndex();
    // Written as a negation so that a NaN in the first pair also leaves the pattern empty.
    if (last < 1 || !(values(0) > 0.0 && values(1) > 0.0))
        return;
    // With five values last is 4, so pairs start at 0 and 2 and the fifth is dropped.
    for (int64_t i = 0; i < last; i += 2) {
        const double dash = values(i);
        const double gap = values(i + 1);
        if (dash > 0.0 && gap > 0.0) {
            valeurs.Append(std::round(dash));
            valeurs.Append(std::round(gap));
        }
    }
}

double TPointille::Longueur() const
{
    double total = 0.0;
    for (const double value : valeurs)
        total += value;
    return total;
}
