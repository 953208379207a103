#include "drawing/tools/Tool_Attributes.h"

#include "model/object/Objet_Dessin.h"
#include "model/styles/TArrow.h"
#include "model/styles/THachure.h"
#include "model/styles/TPointille.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "platform/text/Numbers.h"

#include <algorithm>
#include <cmath>

namespace Outils {

int64_t Opacite_Saisie(const QString& text)
{
    const double value = std::trunc(vk::Val(text.trimmed()));
    if (!std::isfinite(value))
        return 100;
    return static_cast<int64_t>(std::clamp(value, 0.0, 100.0));
}

Attributs_Creation Attributs_Palette()
{
    Attribut_Palette& palette = *Module1::Palette_Attributs;
    Attributs_Creation a;
    a.LColor = palette.LColor;
    a.hexColorLine = palette.hexColorLine;
    a.FColor = palette.FColor;
    a.hexColorBack = palette.hexColorBack;
    a.filled = palette.CheckBox1.Value();
    a.arrowStart = palette.ArrowBegin && palette.ArrowBegin->Type > 0;
    a.arrowEnd = palette.ArrowEnd && palette.ArrowEnd->Type > 0;
    a.lineOpacity = Opacite_Saisie(palette.Tr_L_TextField.Text());
    a.fillOpacity = Opacite_Saisie(palette.Tr_F_TextField.Text());
    return a;
}

void Applique_Pointille_Palette(Objet_Dessin& object)
{
    const vk::Ref<TPointille>& dash = Module1::Palette_Attributs->DottedLine;
    if (dash && dash->valeurs.Count() > 0 && dash->valeurs(0) > 0.0)
        object.APointille(true, dash->valeurs);
}

void Applique_Hachure_Texture_Palette(Objet_Dessin& object)
{
    Attribut_Palette& palette = *Module1::Palette_Attributs;
    const double width = vk::Val(palette.epHT_TextField.Text());
    if (palette.mType_Hatch) {
        const THachure& h = *palette.mType_Hatch;
        object.Affecte_Hatch(h.Angle1, h.Space1, h.Space2, h.Angle2, h.Space3, h.Space4, width);
    } else {
        object.Affecte_Hatch(0, 0, 0, 0, 0, 0, 0);
    }
    object.Affecte_Texture(palette.mType_Texture, vk::Val(palette.scale_TextField.Text()), width);
}

void Point2_Suit_Le_Pointeur(Objet_Dessin& object)
{
    Applique_Pointille_Palette(object);
    Applique_Hachure_Texture_Palette(object);
    object.x_modif = 2;
    object.y_modif = 2;
    object.isModif = true;
}

} // namespace Outils
