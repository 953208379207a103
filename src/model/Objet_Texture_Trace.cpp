/*
 * Builds a texture area from clipped pattern lines and strokes it; screen and PDF output share one
 * stroking routine and differ only in the width passed in and the opacity set beforehand.
 */
#include "model/Objet_Texture_Trace.h"

#include "model/Objet_Arc_Outline.h"
#include "model/Objet_Dessin_Style.h"
#include "model/Objet_Texture.h"
#include "platform/Graphics.h"
#include "platform/GraphicsPath.h"
#include "platform/PdfKit.h"

namespace {

void Trace_Segments(Objet_Texture& motif, vk::Graphics& g, double w, int64_t dx, int64_t dy, double zoom)
{
    Prepare_Trait(motif, g, w, zoom);
    g.DrawPath(Chemin_Segments(motif, dx, dy, zoom), false);
    // The dash set with the pen would otherwise carry over to whatever is stroked next.
    Termine_Trait_Ecran(g);
}

} // namespace

vk::Ref<Objet_Texture> Nouveau_Motif(const Objet_Dessin& shape, const vk::Array<TLine>& lines)
{
    auto motif = vk::Ref<Objet_Texture>::make();
    motif->Constructor(nullptr);
    motif->Ep_Trait = shape.ep_Hatch;
    motif->Ech_Obj = shape.Ech_Obj;
    motif->Num_Layer = shape.Num_Layer;
    motif->CLine = shape.CLine;
    motif->TrLine = shape.TrLine;
    motif->hexColorLine = shape.hexColorLine;
    for (const TLine& l : lines) {
        // Both ends go in together, so line k lands at 2k and 2k + 1: three lines give a last
        // index of 5.
        motif->Tabx.Append(l.Pt1X);
        motif->Tabx.Append(l.Pt2X);
        motif->Taby.Append(l.Pt1Y);
        motif->Taby.Append(l.Pt2Y);
    }
    return motif;
}

void Trace_Motif(
    Objet_Texture& motif, vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth)
{
    Trace_Segments(motif, g, Largeur_Trait_Ecran(motif, zoom, zoomLineWidth), dx, dy, zoom);
}

void Trace_Motif_PDF(Objet_Texture& motif, vk::Graphics& g, vk::PdfKit& pdf, int64_t dx, int64_t dy,
    double zoom, bool zoomLineWidth)
{
    // Must precede the stroke, because PDF opacity affects only what is painted after it.
    Pose_Opacite_PDF(pdf, motif.TrLine);
    Trace_Segments(motif, g, Largeur_Trait(motif, zoom, zoomLineWidth), dx, dy, zoom);
}
