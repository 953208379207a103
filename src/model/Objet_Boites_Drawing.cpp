// What the box shapes share when they draw: the surface, the pattern upkeep and the style they
// hand to their outline polygon.

#include "model/Objet_Boites_Drawing.h"

#include "geometry/Module1_Motifs.h"
#include "model/Objet_Dessin.h"
#include "model/Objet_Dessin_Style.h"
#include "model/Objet_Texture.h"
#include "model/Objet_Texture_Trace.h"
#include "model/TPointille.h"
#include "model/TTexture.h"
#include "platform/PdfKit.h"

namespace Boites {

// ---- The surface

double Surface::Plume(const Objet_Dessin& shape) const
{
    return Est_Page() ? Largeur_Trait(shape, zoom, zoomLineWidth)
                      : Largeur_Trait_Ecran(shape, zoom, zoomLineWidth);
}

void Surface::Pose_Opacite(int64_t opacity) const
{
    // On screen this returns before pdf, which is null there, can be dereferenced.
    if (!Est_Page())
        return;
    vk::PdfExtGState state;
    state.StrokeAlpha = Alpha_PDF(opacity);
    state.FillAlpha = state.StrokeAlpha;
    pdf->SetExtGState(pdf->CreateExtGState(state));
}

void Surface::Trace(Objet_Dessin& object) const
{
    if (Est_Page())
        object.Dessine_inPDF(g, *pdf, dx, dy, zoom, zoomLineWidth);
    else
        object.Dessine(g, dx, dy, zoom, zoomLineWidth);
}

void Surface::Trace_Motif(Objet_Texture& motif) const
{
    // The leading :: is required: inside this method the plain name finds the member Trace_Motif,
    // which hides the free function.
    if (Est_Page())
        ::Trace_Motif_PDF(motif, g, *pdf, dx, dy, zoom, zoomLineWidth);
    else
        ::Trace_Motif(motif, g, dx, dy, zoom, zoomLineWidth);
}

// ---- The pattern

bool Motif_Perime(const Objet_Dessin& shape, Base_Motif base)
{
    // Exact comparisons: a box that moved by any amount made its own segments move with it.
    return !shape.mObj_Texture || shape.Min_x != base.x0 || shape.Min_y != base.y0 || shape.Max_x != base.x1
        || shape.Max_y != base.y1;
}

vk::Ref<Objet_Texture> Motif_A_Jour(Objet_Dessin& shape, Base_Motif base, const Decoupe_Motif& decoupe)
{
    // Making segments is the costly part, so it runs only when the box changed or none are held;
    // the style refresh further down runs on every call.
    if (Motif_Perime(shape, base)) {
        vk::Array<TLine> lines = shape.mType_Hatch
            ? Module1::do_HachureRect(
                shape.Min_x, shape.Min_y, shape.Max_x, shape.Max_y, shape.mType_Hatch, shape.textureScale)
            : Module1::do_TextureRect(
                shape.Min_x, shape.Min_y, shape.Max_x, shape.Max_y, shape.mType_Texture, shape.textureScale);
        // The cut comes before the count, so the test below sees only what survives inside the
        // shape.
        decoupe(lines);
        // One surviving segment is dropped like zero. With nothing kept, Motif_Perime stays true
        // and the next call generates again, even for an unchanged box.
        shape.mObj_Texture = lines.Count() >= 2 ? Nouveau_Motif(shape, lines) : nullptr;
        // Base_Motif is passed by value but its members are references, so these writes land in
        // the variables the caller bound and are compared on the next call.
        base.x0 = shape.Min_x;
        base.y0 = shape.Min_y;
        base.x1 = shape.Max_x;
        base.y1 = shape.Max_y;
    }

    // Kept outside the rebuild so that a colour or opacity change reaches reused segments without
    // generating them again.
    if (shape.mObj_Texture) {
        Objet_Texture& motif = *shape.mObj_Texture;
        motif.CLine = shape.CLine;
        motif.hexColorLine = shape.hexColorLine;
        motif.TrLine = shape.TrLine;
    }
    return shape.mObj_Texture;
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
    outline.hexColorLine = shape.hexColorLine;
    outline.hexColorBack = shape.hexColorBack;
    if (shape.isPointille) {
        // A pattern of the outline's own: it must never hold (and change) the shape's.
        if (!outline.SPointille || outline.SPointille == shape.SPointille)
            outline.SPointille = vk::Ref<TPointille>::make();
        // Only the dash lengths are handed over, into the outline's own pattern object, which
        // later calls reuse.
        outline.SPointille->Affecte(shape.SPointille->valeurs);
        outline.isPointille = true;
    } else {
        // Clearing the flag is enough; the outline's SPointille stays and serves again if the
        // shape becomes dashed.
        outline.isPointille = false;
    }
}

void Passe_Motif(const Objet_Dessin& shape, Objet_Dessin& outline)
{
    // Passes the choice of pattern but not mObj_Texture, so the segments the outline already holds
    // are untouched here; Oublie_Motif is what drops them.
    outline.mType_Hatch = shape.mType_Hatch;
    outline.mType_Texture = shape.mType_Texture;
    outline.textureScale = shape.textureScale;
    outline.ep_Hatch = shape.ep_Hatch;
}

void Oublie_Motif(Objet_Dessin& outline)
{
    // The reset of baseX0 could not force a rebuild alone, as a box with Min_x at -1 would still
    // match; the null mObj_Texture makes Motif_Perime true for every box.
    outline.baseX0 = -1.0;
    outline.mObj_Texture = nullptr;
}

} // namespace Boites
