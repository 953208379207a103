// The copy constructor of drawing objects: every kind's own copy constructor runs this one
// first, then copies its own fields.

#include "model/object/Objet_Dessin.h"
#include "model/object/Objet_Dessin_Clone.h"

#include "model/styles/TPointille.h"

#include "platform/base/ErrorGuard.h"

// With a source the object takes its style, layer, groups, first two defining points and
// bounds. The copy starts unselected, unlocked and with no handle grabbed. It gets a dash
// pattern and a hatch of its own (values copied), shares the source's texture (an entry of the
// application's table) and has no segments of its hatch or texture yet: whoever shows them
// computes them again. On an error the fields set so far keep their copied values and the rest
// their defaults.
void Objet_Dessin::Constructor(const vk::Ref<Objet_Dessin>& source)
{
    try {
        // A copy of itself would read fields it is overwriting: there is nothing to copy.
        if (!source || source.get() == this)
            return;
        const Objet_Dessin& from = *source;

        CFond = from.CFond;
        CLine = from.CLine;
        Ech_Obj = from.Ech_Obj;
        Ep_Trait = from.Ep_Trait;
        Ecrit_Rare(&Objet_Dessin::Champs_Rares::hexColorBack, from.Rares().hexColorBack);
        Ecrit_Rare(&Objet_Dessin::Champs_Rares::hexColorLine, from.Rares().hexColorLine);
        isGrouped = from.isGrouped;
        // A source that is not grouped gives no group numbers, whatever its list holds.
        // A new copy takes them in a block of their own size.
        if (isGrouped) {
            if (!Num_Group.hasStorage() && !from.Num_Group.isNil())
                Num_Group = from.Num_Group.Clone();
            else
                for (int64_t i = 0; i <= from.Num_Group.LastIndex(); ++i)
                    Num_Group.Append(from.Num_Group(i));
        }
        isLocked = false;
        isModif = false;

        // The values pass the pattern's filter (whole numbers, positive pairs); the name stays.
        // A source known to hold a shareable pattern is not read: its pattern lies apart from it.
        if (from.isPointille) {
            isPointille = true;
            if (Partage_Des_Motifs::Actif() && from.SPointille
                && (from.patternShareable || from.SPointille->FilterKeepsAsIs())) {
                SPointille = from.SPointille;
                patternShareable = true;
            } else {
                SPointille = vk::Ref<TPointille>::make();
                SPointille->Affecte(from.SPointille->valeurs);
                patternShareable = SPointille->FilterKeepsAsIs();
            }
        } else {
            isPointille = false;
        }

        isRempli = from.isRempli;
        isSelected = false;

        LPointsX(0) = from.LPointsX(0);
        LPointsY(0) = from.LPointsY(0);
        LPointsX(1) = from.LPointsX(1);
        LPointsY(1) = from.LPointsY(1);

        Max_x = from.Max_x;
        Max_y = from.Max_y;
        Min_x = from.Min_x;
        Min_y = from.Min_y;
        Boite_Changee();
        Num_Layer = from.Num_Layer;
        TrFond = from.TrFond;
        TrLine = from.TrLine;
        SetHandle(-1, -1);

        // Through the two assignments: a hatch becomes the copy's own, a texture is shared, and
        // a texture wins over a hatch. Without either the copy keeps the default width and
        // scale, whatever the source's numbers are.
        if (from.Rares().mType_Hatch || from.Rares().mType_Texture) {
            if (from.Rares().mType_Hatch)
                Affecte_Hatch(from.Rares().mType_Hatch, from.Rares().ep_Hatch);
            else
                Affecte_Hatch(0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
            Affecte_Texture(from.Rares().mType_Texture,
                from.Rares().mType_Texture ? from.Rares().textureScale : 0.0, from.Rares().ep_Hatch);
        }
        Range_Rares();
    }
    VK_CATCH("Objet_Dessin:Constructor")
}
