#include "model/styles/Objet_Motif.h"

#include "geometry/patterns/Module1_Motifs.h"
#include "model/object/Objet_Dessin.h"
#include "model/textures/Objet_Texture.h"
#include "model/styles/TTexture.h"

void Refait_Motif(Objet_Dessin& shape, const Decoupe_Motif& decoupe)
{
    vk::Array<TLine> lines;
    if (shape.mType_Hatch)
        lines = Module1::do_HachureRect(
            shape.Min_x, shape.Min_y, shape.Max_x, shape.Max_y, shape.mType_Hatch, shape.textureScale);
    else if (shape.mType_Texture)
        lines = Module1::do_TextureRect(
            shape.Min_x, shape.Min_y, shape.Max_x, shape.Max_y, shape.mType_Texture, shape.textureScale);
    decoupe(lines);
    shape.mObj_Texture = lines.Count() >= 2 ? Nouveau_Motif(shape, lines) : nullptr;
    shape.baseX0 = shape.Min_x;
    shape.baseY0 = shape.Min_y;
    shape.baseX1 = shape.Max_x;
    shape.baseY1 = shape.Max_y;
}

bool Motif_Perime(const Objet_Dessin& shape)
{
    // Exact comparisons: a shape that moved by any amount made its own segments move with it.
    return !shape.mObj_Texture || shape.Min_x != shape.baseX0 || shape.Min_y != shape.baseY0
        || shape.Max_x != shape.baseX1 || shape.Max_y != shape.baseY1;
}

vk::Ref<Objet_Texture> Motif_A_Jour(Objet_Dessin& shape, const Decoupe_Motif& decoupe)
{
    if (Motif_Perime(shape))
        Refait_Motif(shape, decoupe);

    if (shape.mObj_Texture) {
        Objet_Texture& motif = *shape.mObj_Texture;
        motif.CLine = shape.CLine;
        motif.hexColorLine = shape.hexColorLine;
        motif.TrLine = shape.TrLine;
    }
    return shape.mObj_Texture;
}
