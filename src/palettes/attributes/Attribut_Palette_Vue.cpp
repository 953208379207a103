// The attributes palette as the drawing kinds fill it when they show the selected object.

#include "model/styles/THachure.h"
#include "model/styles/TTexture.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "platform/text/Numbers.h"

namespace Palette_Affichage {

// There is no null test: the palette must exist before a drawing kind asks for it.
Vue_Attributs& Attributs()
{
    return *Module1::Palette_Attributs;
}

} // namespace Palette_Affichage

void Attribut_Palette::Montre_Trait(
    int64_t couleur, const QString& hex, int64_t opacite, std::optional<double> epaisseur)
{
    LColor = couleur;
    hexColorLine = hex;
    Tr_L_TextField.SetText(vk::Str(opacite));
    LineColor.Invalidate();
    // Without a width the menu keeps its row. SetLSize holds the menu's guard, so the width is not
    // sent back to the drawing.
    if (epaisseur)
        SetLSize(*epaisseur);
}

void Attribut_Palette::Montre_Fond(int64_t couleur, const QString& hex, int64_t opacite, bool rempli)
{
    FColor = couleur;
    hexColorBack = hex;
    FondColor.Invalidate();
    Tr_F_TextField.SetText(vk::Str(opacite));
    // A changed value runs CheckBox1_ValueChanged at once, so the caller must hold
    // Fl_Affiche_Attributs true or the fill would be applied to the selection.
    CheckBox1.SetValue(rempli);
}

void Attribut_Palette::Montre_Pointille(const TPointille* pointille)
{
    if (pointille)
        DottedLine->Affecte(pointille->valeurs);
    else
        SetContinuousLine();
}

void Attribut_Palette::Montre_Fleches(
    const vk::Ref<TArrow>& debut, const vk::Ref<TArrow>& fin, bool avecFleches)
{
    ArrowBegin->Affecte_avec(debut);
    ArrowEnd->Affecte_avec(fin);
    // This also decides whether a press in the swatch's end zones opens the arrow menu.
    fl_ObjectWithArrow = avecFleches;
    CDottedLine.Invalidate();
}

void Attribut_Palette::Montre_Hachure_Texture(
    bool lignes, const vk::Ref<THachure>& hachure, const vk::Ref<TTexture>& texture)
{
    // The box is set before the patterns: if its handler acts on a cleared box it drops both held
    // patterns, and the assignments below still win.
    CheckBox2.SetValue(lignes);
    mType_Hatch = hachure;
    mType_Texture = texture;
    FondTexture.Invalidate();
}

void Attribut_Palette::Montre_Mesures_Hachure(double echelle, double epaisseur)
{
    scale_TextField.SetText(vk::DisplayStr(echelle, QLocale()));
    epHT_TextField.SetText(vk::DisplayStr(epaisseur, QLocale()));
}
