// The common style of the shown object in the attributes palette.

#include "common/Module1_Globals.h"
#include "model/object/Objet_Dessin.h"
#include "model/styles/TArrow.h"
#include "model/styles/TPointille.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "platform/text/Numbers.h"

// Writes the object's line and fill colours, opacities, width, fill switch and dash into the
// palette, and clears the palette's arrow heads, hatch and texture: the kinds that carry those
// put their own back afterwards. The guard flag is set first, so that the palette's controls do
// not apply what is written here to the selection; it stays set for the kind's own additions,
// and the kind clears it as its last step. No handler: an error stops the filling and reaches
// the kind's handler.
void Objet_Dessin::Affiche_Attributs()
{
    Module1::Fl_Affiche_Attributs = true;
    Attribut_Palette& palette = *Module1::Palette_Attributs;

    palette.LColor = CLine;
    palette.hexColorLine = Rares().hexColorLine;
    palette.Tr_L_TextField.SetText(vk::Str(TrLine));
    palette.LineColor.Invalidate();
    // A text keeps its text size in Ep_Trait and a picture has no stroke: the width shown stays.
    const int64_t kind = Return_type();
    if (kind != Code_Objet::String && kind != Code_Objet::Picture)
        palette.SetLSize(Ep_Trait);

    palette.FColor = CFond;
    palette.hexColorBack = Rares().hexColorBack;
    palette.FondColor.Invalidate();
    palette.Tr_F_TextField.SetText(vk::Str(TrFond));
    palette.CheckBox1.SetValue(isRempli);

    if (isPointille)
        palette.DottedLine->Affecte(SPointille->valeurs);
    else
        palette.SetContinuousLine();
    palette.ArrowBegin->Affecte_avec(nullptr);
    palette.ArrowEnd->Affecte_avec(nullptr);
    palette.fl_ObjectWithArrow = false;
    palette.CDottedLine.Invalidate();

    palette.CheckBox2.SetValue(false);
    palette.mType_Hatch = nullptr;
    palette.mType_Texture = nullptr;
    palette.scale_TextField.SetText(vk::DisplayStr(Rares().textureScale));
    palette.epHT_TextField.SetText(vk::DisplayStr(Rares().ep_Hatch));
    palette.FondTexture.Invalidate();
}
