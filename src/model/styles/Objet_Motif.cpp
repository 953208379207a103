/*
 * Keeps a shape's hatch or texture segments in step with its bounding box. Motif_A_Jour asks
 * Motif_Perime whether the stored box still matches, has Refait_Motif lay and cut the pattern
 * again if not, then refreshes the line colours.
 */
#include "model/styles/Objet_Motif.h"

#include "geometry/patterns/Module1_Motifs.h"
#include "model/object/Objet_Dessin.h"
#include "model/textures/Objet_Texture.h"
#include "model/styles/TTexture.h"

void Refait_Motif(Objet_Dessin& shape, const Decoupe_Motif& decoupe)
{
    vk::Array<TLine> lines;
    if (shape.Rares().mType_Hatch)
        lines = Module1::do_HachureRect(shape.Min_x, shape.Min_y, shape.Max_x, shape.Max_y,
            shape.Rares().mType_Hatch, shape.Rares().textureScale);
    else if (shape.Rares().mType_Texture)
        lines = Module1::do_TextureRect(shape.Min_x, shape.Min_y, shape.Max_x, shape.Max_y,
            shape.Rares().mType_Texture, shape.Rares().textureScale);
    // The cut comes before anything is stored: if it throws, the old segments and box stay, and a
    // stale shape is still stale at the next call.
    decoupe(lines);
    shape.Rares_Ecrits().mObj_Texture = lines.Count() >= 2 ? Nouveau_Motif(shape, lines) : nullptr;
    shape.Rares_Ecrits().motifVide = lines.Count() < 2;
    shape.Rares_Ecrits().baseX0 = shape.Min_x;
    shape.Rares_Ecrits().baseY0 = shape.Min_y;
    shape.Rares_Ecrits().baseX1 = shape.Max_x;
    shape.Rares_Ecrits().baseY1 = shape.Max_y;
}

// Only the box is compared, so a new pattern type or scale shows only once mObj_Texture and
// motifVide are reset.
bool Motif_Perime(const Objet_Dessin& shape)
{
    // Exact comparisons: a shape that moved by any amount made its own segments move with it.
    return (!shape.Rares().mObj_Texture && !shape.Rares().motifVide) || shape.Min_x != shape.Rares().baseX0
        || shape.Min_y != shape.Rares().baseY0 || shape.Max_x != shape.Rares().baseX1
        || shape.Max_y != shape.Rares().baseY1;
}

vk::Ref<Objet_Texture> Motif_A_Jour(Objet_Dessin& shape, const Decoupe_Motif& decoupe)
{
    if (Motif_Perime(shape))
        Refait_Motif(shape, decoupe);

    // Colours are set on each call, since a colour change alone does not make the segments stale.
    if (shape.Rares().mObj_Texture) {
        Objet_Texture& motif = *shape.Rares().mObj_Texture;
        motif.CLine = shape.CLine;
        motif.Rares_Ecrits().hexColorLine = shape.Rares().hexColorLine;
        motif.TrLine = shape.TrLine;
    }
    return shape.Rares().mObj_Texture;
}
