// What the box shapes share when they draw: the surface and the style they hand to their outline
// polygon.

#include "model/boxes/Objet_Boites_Drawing.h"

#include "model/object/Objet_Dessin.h"
#include "model/object/Objet_Dessin_Style.h"
#include "model/styles/TPointille.h"
#include "model/textures/Objet_Texture.h"
#include "platform/graphics/PdfKit.h"

namespace Boites {

// ---- The surface

double Surface::Plume(const Objet_Dessin& shape) const
{
    return Est_Page() ? Largeur_Trait(shape, zoom, zoomLineWidth)
                      : Largeur_Trait_Ecran(shape, zoom, zoomLineWidth);
}

void Surface::Pose_Opacite(int64_t opacity) const
{
    if (!Est_Page())
        return;
    Pose_Opacite_PDF(*pdf, opacity);
}

void Surface::Trace(Objet_Dessin& object) const
{
    if (Est_Page())
        object.Dessine_inPDF(g, *pdf, dx, dy, zoom, zoomLineWidth);
    else
        object.Dessine(g, dx, dy, zoom, zoomLineWidth);
}

// ---- The outline polygon

void Passe_Style(const Objet_Dessin& shape, Objet_Dessin& outline)
{
    outline.Ep_Trait = shape.Ep_Trait;
    outline.CLine = shape.CLine;
    outline.CFond = shape.CFond;
    outline.TrLine = shape.TrLine;
    outline.TrFond = shape.TrFond;
    outline.isRempli = shape.isRempli;
    // An outline kept between drawings takes no side block for colour texts it does not hold.
    outline.Ecrit_Rare(&Objet_Dessin::Champs_Rares::hexColorLine, shape.Rares().hexColorLine);
    outline.Ecrit_Rare(&Objet_Dessin::Champs_Rares::hexColorBack, shape.Rares().hexColorBack);
    if (shape.isPointille) {
        // A pattern of the outline's own: it must never hold (and change) the shape's, nor one
        // that a copy shares with other objects.
        if (!outline.SPointille || outline.SPointille.use_count() > 1)
            outline.SPointille = vk::Ref<TPointille>::make();
        outline.SPointille->Affecte(shape.SPointille->valeurs);
        outline.isPointille = true;
    } else {
        outline.isPointille = false;
    }
}

void Passe_Motif(const Objet_Dessin& shape, Objet_Dessin& outline)
{
    outline.Rares_Ecrits().mType_Hatch = shape.Rares().mType_Hatch;
    outline.Rares_Ecrits().mType_Texture = shape.Rares().mType_Texture;
    outline.Rares_Ecrits().textureScale = shape.Rares().textureScale;
    outline.Rares_Ecrits().ep_Hatch = shape.Rares().ep_Hatch;
}

void Oublie_Motif(Objet_Dessin& outline)
{
    outline.Rares_Ecrits().baseX0 = -1.0;
    outline.Rares_Ecrits().mObj_Texture = nullptr;
    outline.Rares_Ecrits().motifVide = false;
}

void Sans_Motif(Objet_Dessin& outline)
{
    // An outline that holds no pattern, no segments and no note of an empty cut has nothing to
    // take away, and is given no side block for it: its next pattern is cut anew either way.
    const Objet_Dessin::Champs_Rares& rares = outline.Rares();
    if (!rares.mType_Hatch && !rares.mType_Texture && !rares.mObj_Texture && !rares.motifVide)
        return;
    outline.Rares_Ecrits().mType_Hatch = nullptr;
    outline.Rares_Ecrits().mType_Texture = nullptr;
    Oublie_Motif(outline);
}

} // namespace Boites
