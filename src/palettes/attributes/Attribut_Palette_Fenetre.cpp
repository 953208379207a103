// The attributes palette as the drawing window reads and tells it: what a new object takes, the
// hatch and texture fields, the line colour swatch.

#include "drawing/tools/Tool_Attributes.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "platform/text/Numbers.h"

Palettes_Fenetre::Porte_Attributs* Palettes_Fenetre::Attributs()
{
    return Module1::Palette_Attributs.get();
}

Palettes_Fenetre::Attributs_Creation Attribut_Palette::Reglages() const
{
    Palettes_Fenetre::Attributs_Creation a;
    a.LColor = LColor;
    a.hexColorLine = hexColorLine;
    a.FColor = FColor;
    a.hexColorBack = hexColorBack;
    a.filled = CheckBox1.Value();
    a.arrowStart = ArrowBegin && ArrowBegin->Type > 0;
    a.arrowEnd = ArrowEnd && ArrowEnd->Type > 0;
    a.lineOpacity = Outils::Opacite_Saisie(Tr_L_TextField.Text());
    a.fillOpacity = Outils::Opacite_Saisie(Tr_F_TextField.Text());
    return a;
}

double Attribut_Palette::Epaisseur_Hachure() const
{
    return vk::CDbl(epHT_TextField.Text());
}

double Attribut_Palette::Echelle_Texture() const
{
    return vk::CDbl(scale_TextField.Text());
}

void Attribut_Palette::Montre_Couleur_Trait(int64_t couleur)
{
    LColor = couleur;
    LineColor.Invalidate();
}
