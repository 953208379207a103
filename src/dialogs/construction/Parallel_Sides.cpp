/*
 * Converts one side of the parallels between its stored count and spacing and its three controls,
 * for display and for reading back.
 */
#include "dialogs/construction/Parallel_Sides.h"

#include "dialogs/construction/Unit_Lengths.h"
#include "platform/text/Numbers.h"

#include <cmath>

void Affiche_Longueur(QLineEdit& field, double length, const Data_Prefs& prefs)
{
    const QString text = length > 0.0 ? Texte_Longueur(length, prefs) : QString();
    field.setText(text);
}

void Affiche_Cote(const Cote_Paralleles& side, int64_t count, double spacing, const Data_Prefs& prefs)
{
    side.Coche.setChecked(static_cast<double>(count) * spacing > 0.0);
    side.Nombre.setText(count > 0 ? vk::Str(count) : QString());
    Affiche_Longueur(side.Distance, spacing, prefs);
}

void Lit_Cote(const Cote_Paralleles& side, int64_t& count, double& spacing, const Data_Prefs& prefs)
{
    // The spacing is read as it is stored, so that an expression or feet and inches count too.
    spacing = std::abs(Lit_Longueur(side.Distance.text(), prefs));
    // Has to precede the reading of the count, which looks at the tick again: 3 times 0 clears it,
    // so the count becomes 0.
    if (side.Coche.isChecked() && vk::CDbl(side.Nombre.text()) * spacing == 0.0)
        side.Coche.setChecked(false);
    count = side.Coche.isChecked() ? vk::ValInteger(side.Nombre.text()) : 0;
}
