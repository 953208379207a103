/*
 * Reads the attributes palette for the drawing tools and puts its dash, hatch and texture on an
 * object being created. Each function fetches the palette anew and copes with a null one.
 * Point2_Suit_Le_Pointeur runs both appliers, then readies the object for the drag.
 */
#include "drawing/tools/Tool_Attributes.h"

#include "model/object/Objet_Dessin.h"
#include "model/styles/THachure.h"
#include "model/styles/TPointille.h"
#include "platform/text/Numbers.h"

#include <algorithm>
#include <cmath>

namespace Outils {

int64_t Opacite_Saisie(const QString& text)
{
    const double value = std::trunc(vk::Val(text.trimmed()));
    // This test must precede the cast, since converting a NaN to an integer is undefined. A text
    // of 45.9 gives 45, 250 gives 100 and -3 gives 0.
    if (!std::isfinite(value))
        return 100;
    return static_cast<int64_t>(std::clamp(value, 0.0, 100.0));
}

Attributs_Creation Attributs_Palette()
{
    const Palettes_Fenetre::Porte_Attributs* palette = Palettes_Fenetre::Attributs();
    return palette ? palette->Reglages() : Attributs_Creation();
}

void Applique_Pointille_Palette(Objet_Dessin& object)
{
    const Palettes_Fenetre::Porte_Attributs* palette = Palettes_Fenetre::Attributs();
    if (palette == nullptr)
        return;
    const vk::Ref<TPointille>& dash = palette->Pointille();
    if (dash && dash->valeurs.Count() > 0 && dash->valeurs(0) > 0.0)
        object.APointille(true, dash->valeurs);
}

void Applique_Hachure_Texture_Palette(Objet_Dessin& object)
{
    const Palettes_Fenetre::Porte_Attributs* palette = Palettes_Fenetre::Attributs();
    if (palette == nullptr)
        return;
    const double width = palette->Epaisseur_Hachure();
    if (palette->Hachure()) {
        const THachure& h = *palette->Hachure();
        object.Affecte_Hatch(h.Angle1, h.Space1, h.Space2, h.Angle2, h.Space3, h.Space4, width);
    } else {
        object.Affecte_Hatch(0, 0, 0, 0, 0, 0, 0);
    }
    object.Affecte_Texture(palette->Texture(), palette->Echelle_Texture(), width);
}

void Point2_Suit_Le_Pointeur(Objet_Dessin& object)
{
    Applique_Pointille_Palette(object);
    Applique_Hachure_Texture_Palette(object);
    object.SetHandle(2, 2);
    // DoMouseDrag_Objet reshapes the selected objects that have this flag and only shifts the
    // others, so without it the whole object would slide along with the pointer.
    object.isModif = true;
}

} // namespace Outils
