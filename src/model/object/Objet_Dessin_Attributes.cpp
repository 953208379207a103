// The common style of the shown object in the attributes palette.

#include "common/Module1_Globals.h"
#include "model/object/Objet_Dessin.h"
#include "model/object/Palette_Affichage.h"
#include "model/styles/TArrow.h"
#include "model/styles/TPointille.h"

// Writes the object's line and fill colours, opacities, width, fill switch and dash into the
// palette, and clears the palette's arrow heads, hatch and texture: the kinds that carry those
// put their own back afterwards. The guard flag is set first, so that the palette's controls do
// not apply what is written here to the selection; it stays set for the kind's own additions,
// and the kind clears it as its last step. No handler: an error stops the filling and reaches
// the kind's handler.
void Objet_Dessin::Affiche_Attributs()
{
    Module1::Fl_Affiche_Attributs = true;
    Palette_Affichage::Vue_Attributs& palette = Palette_Affichage::Attributs();

    // A text keeps its text size in Ep_Trait and a picture has no stroke: the width shown stays.
    const int64_t kind = Return_type();
    const bool avecTrait = kind != Code_Objet::String && kind != Code_Objet::Picture;
    palette.Montre_Trait(
        CLine, Rares().hexColorLine, TrLine, avecTrait ? std::optional(Ep_Trait) : std::nullopt);
    palette.Montre_Fond(CFond, Rares().hexColorBack, TrFond, isRempli);
    palette.Montre_Pointille(isPointille ? &*SPointille : nullptr);
    palette.Montre_Fleches(nullptr, nullptr, false);
    palette.Montre_Hachure_Texture(false, nullptr, nullptr);
    palette.Montre_Mesures_Hachure(Rares().textureScale, Rares().ep_Hatch);
}
