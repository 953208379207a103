// Styled drawing shared by the kinds: hatch and texture assignment, the screen dash, drawing
// with a substituted line colour, and the PDF set-up.

#include "model/Objet_Dessin.h"

// Empty hooks: no kind gives Draw_Polygon or Draw_Line a body, and every concrete kind has its
// own Dessine_inPDF (second form). These three are complete as they stand.

void Objet_Dessin::Draw_Polygon(
    vk::Graphics&, const vk::Array<QPointF>&, int64_t, int64_t, double, double, bool)
{
}

void Objet_Dessin::Draw_Line(vk::Graphics&, double, double, double, double, double, double, bool) { }

void Objet_Dessin::Dessine_inPDF(vk::Graphics&, vk::PdfKit&, int64_t, int64_t, double, bool) { }

// PENDING below: these bodies come with the styled drawing, which replaces this file together
// with the three hooks above (hatch and texture classes, colours of the general routines, the
// PDF document façade).

// PENDING: makes or reuses the object's hatch from the six values (none when they add up to 0),
// sets ep_Hatch (the width above 0.009, else Ep_Hatch_Texture), drops the texture and the
// stored segments.
void Objet_Dessin::Affecte_Hatch(double, double, double, double, double, double, double) { }

// PENDING: the hatch form of the above, with the hatch's six values.
void Objet_Dessin::Affecte_Hatch(const vk::Ref<THachure>&, double) { }

// PENDING: takes the texture and its scale, drops the hatch and the stored segments.
void Objet_Dessin::Affecte_Texture(const vk::Ref<TTexture>&, double, double) { }

// PENDING: the values of SPointille divided by the divisor.
vk::Array<double> Objet_Dessin::Affecte_gLineDash(double)
{
    return vk::Array<double>();
}

// PENDING: draws the object with the layer's line colour and opacity in place of its own.
void Objet_Dessin::Dessine(vk::Graphics&, int64_t, int64_t, double, bool, int64_t, const QString&, int64_t) {
}

// PENDING: the PDF form of the above.
void Objet_Dessin::Dessine_inPDF(
    vk::Graphics&, vk::PdfKit&, int64_t, int64_t, double, bool, int64_t, const QString&, int64_t)
{
}

// PENDING: sets the page's dash, cap, colours, opacities and line width from the object's style.
void Objet_Dessin::Dessine_PDF_File(vk::PdfKit&, int64_t, int64_t) { }
