#include "dialogs/construction/Unit_Lengths.h"

#include "app/settings/Data_Prefs.h"
#include "common/Module1_Entry.h"
#include "common/Module1_Globals.h"
#include "common/Module1_Units.h"
#include "drawing/WDessin.h"
#include "platform/text/Numbers.h"

const Data_Prefs& Reglages_Unite()
{
    if (Module1::Dessin_Courant)
        return *Module1::Dessin_Courant->w_Data_Prefs;
    return *Module1::Gbl_Data_Prefs;
}

QString Texte_Longueur(double length, const Data_Prefs& prefs, Pieds_Pouces feet)
{
    double s = 0.0;
    double u = 0.0;
    Module1::Calcul_Coef_Unite(s, u, prefs.unite, prefs.echelle, false);
    const double v = length * s * u;
    const bool fractionalFeet = prefs.unite == -4 && feet == Pieds_Pouces::Fractions;
    if (prefs.unite > -4 || (prefs.unite == -4 && !fractionalFeet))
        return Module1::rtoa(v, prefs.nb_virgule, false);
    if (fractionalFeet)
        return Module1::DecimalToFractionalFeet(v, prefs.frac_Denominator, false);
    if (prefs.unite == -5)
        return Module1::DecimalToFractionalFeet(v, prefs.frac_Denominator, true);
    return QString();
}

double Lit_Longueur(const QString& text, const Data_Prefs& prefs)
{
    double s = 0.0;
    double u = 0.0;
    Module1::Calcul_Coef_Unite(s, u, prefs.unite, prefs.echelle, true);
    return Module1::Evalue_Str(0.0, text, s, u, 0.0, vk::ToInteger(prefs.unite));
}
