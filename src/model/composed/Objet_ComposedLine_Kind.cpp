// The composed line as a kind: its code and name, its length, and its values in the edit palette
// (the segment's, plus the drawn width across the line).

#include "model/composed/Objet_ComposedLine.h"

#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/object/Palette_Affichage.h"
#include "platform/base/ErrorGuard.h"
#include "platform/text/Numbers.h"

#include <cmath>

int64_t Objet_ComposedLine::Return_type()
{
    return Code_Objet::ComposedLine;
}

QString Objet_ComposedLine::Return_Name()
{
    return Translation::dc_ComposedLines();
}

double Objet_ComposedLine::Longueur_Objet(double factor)
{
    try {
        return Geometrie::Distance(LPointsX(0), LPointsY(0), LPointsX(1), LPointsY(1)) * factor;
    }
    VK_CATCH("Objet_ComposedLine:Longueur_Objet", 0.0)
}

// The rows are the segment's; the layout is recorded under the composed line's own code, so that
// the next plain segment shown captions its rows again and hides the width field.
double Objet_ComposedLine::Affiche_Donnees(
    double unit, int64_t angleUnit, int64_t decimals, double originX, double originY, bool invertedY)
{
    const double shown = Objet_Line::Affiche_Donnees(unit, angleUnit, decimals, originX, originY, invertedY);
    Palette_Affichage::Lignes_Edition& palette = Palette_Affichage::Edition();
    palette.Type_LastObject = Code_Objet::ComposedLine;
    const Palette_Affichage::Facteurs_Unite facteurs
        = Palette_Affichage::Montre_Echelle(palette, unit, Ech_Obj);
    palette.Ecrit_Titre(Translation::dc_CompLine());
    palette.Ecrit_Legende(9, QStringLiteral("w ="));
    const double width = largDrawnCL * facteurs.echelle * facteurs.unite;
    palette.Ecrit_Valeur(
        Palette_Affichage::Ligne_Longueur, std::isfinite(width) ? vk::DisplayStr(width, QLocale()) : QString());
    palette.Montre_Entree(9, true);
    return shown;
}

void Objet_ComposedLine::Lit_Data_EditPalet(
    double lengthFactor, double unitFactor, double originX, double originY, bool invertedY, double unit)
{
    Objet_Line::Lit_Data_EditPalet(lengthFactor, unitFactor, originX, originY, invertedY, unit);
    const Palette_Affichage::Lignes_Edition& palette = Palette_Affichage::Edition();
    const Palette_Affichage::Saisie saisie(lengthFactor, unitFactor, unit);
    if (const auto v = saisie(palette.Texte_Entree(9), largDrawnCL, 0.0))
        largDrawnCL = *v;
}
