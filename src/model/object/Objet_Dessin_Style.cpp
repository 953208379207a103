// Styled drawing shared by the kinds: hatch and texture assignment, the screen stroke and its
// dash, drawing with a substituted line colour, and the PDF graphics state.

#include "model/object/Objet_Dessin_Style.h"

#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "model/object/Objet_Dessin.h"
#include "model/styles/THachure.h"
#include "model/styles/TPointille.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/PdfKit.h"

#include <algorithm>

namespace {

// A hatch or texture line width above this is taken as given; below it the default applies.
constexpr double Ep_Hatch_Minimale = 0.009;

double Largeur_Hatch(double width)
{
    return width > Ep_Hatch_Minimale ? width : Module1::Ep_Hatch_Texture;
}

// Gives an object another line colour and opacity (and the same fill opacity) for as long as
// it lives, then puts the object's own values back, also when the drawing in between throws.
// The fields change in place, so drawing a whole coloured layer copies no object.
class Couleur_Substituee {
public:
    Couleur_Substituee(Objet_Dessin& object, int64_t lineColour, const QString& hexColour, int64_t opacity)
        : mObject(object)
        , mCLine(object.CLine)
        , mHexColorLine(object.Rares().hexColorLine)
        , mTrFond(object.TrFond)
        , mTrLine(object.TrLine)
    {
        object.CLine = lineColour;
        object.Rares_Ecrits().hexColorLine = hexColour;
        object.TrFond = opacity;
        object.TrLine = opacity;
    }
    ~Couleur_Substituee()
    {
        mObject.CLine = mCLine;
        mObject.Rares_Ecrits().hexColorLine = mHexColorLine;
        mObject.TrFond = mTrFond;
        mObject.TrLine = mTrLine;
    }
    Couleur_Substituee(const Couleur_Substituee&) = delete;
    Couleur_Substituee& operator=(const Couleur_Substituee&) = delete;

private:
    Objet_Dessin& mObject;
    int64_t mCLine;
    QString mHexColorLine;
    int64_t mTrFond;
    int64_t mTrLine;
};

} // namespace

// ---- The stroke

double Largeur_Trait(const Objet_Dessin& object, double zoom, bool zoomLineWidth)
{
    return zoomLineWidth ? object.Ep_Trait * zoom : object.Ep_Trait;
}

double Largeur_Trait_Ecran(const Objet_Dessin& object, double zoom, bool zoomLineWidth)
{
    const double width = Largeur_Trait(object, zoom, zoomLineWidth);
    return width < 1.0 ? 1.0 : width;
}

double Alpha_PDF(int64_t opacity)
{
    return std::clamp(static_cast<double>(opacity) / 100.0, 0.0, 1.0);
}

void Pose_Opacite_PDF(vk::PdfKit& pdf, int64_t strokeOpacity, int64_t fillOpacity)
{
    vk::PdfExtGState state;
    state.StrokeAlpha = Alpha_PDF(strokeOpacity);
    state.FillAlpha = Alpha_PDF(fillOpacity);
    pdf.SetExtGState(pdf.CreateExtGState(state));
}

void Pose_Opacite_PDF(vk::PdfKit& pdf, int64_t opacity)
{
    Pose_Opacite_PDF(pdf, opacity, opacity);
}

vk::Color Couleur_Trait(const Objet_Dessin& object)
{
    return Module1::Return_Color(object.CLine, object.Rares().hexColorLine, object.TrLine);
}

vk::Color Couleur_Fond(const Objet_Dessin& object)
{
    return Module1::Return_Color(object.CFond, object.Rares().hexColorBack, object.TrFond);
}

void Prepare_Trait(Objet_Dessin& object, vk::Graphics& g, double w, double zoom)
{
    g.SetDrawingColor(Couleur_Trait(object));
    g.SetPenSize(w);
    if (object.isPointille)
        g.SetLineDash(object.Affecte_gLineDash(w / zoom));
}

double Prepare_Trait_Ecran(Objet_Dessin& object, vk::Graphics& g, double zoom, bool zoomLineWidth)
{
    const double width = Largeur_Trait_Ecran(object, zoom, zoomLineWidth);
    Prepare_Trait(object, g, width, zoom);
    return width;
}

void Termine_Trait_Ecran(vk::Graphics& g)
{
    g.SetLineDash(vk::Array<double>());
}

// The dash lengths over the divisor. With the divisor w / zoom of the stroke set-up, each length
// becomes pattern length x zoom / w: screen units counted in pen widths, as the graphics context
// takes them. A zero divisor (a zoom that no view has) gives a continuous line rather than
// endless dashes.
vk::Array<double> Objet_Dessin::Affecte_gLineDash(double divisor)
{
    const vk::Array<double>& values = SPointille->valeurs;
    vk::Array<double> dash;
    if (divisor == 0.0)
        return dash;
    const double* lengths = values.data();
    dash.AppendMade(values.Count(), [lengths, divisor](size_t k) { return lengths[k] / divisor; });
    return dash;
}

// ---- Hatch and texture

// Six zeros remove the hatch; otherwise the object's own hatch (made when it has none) takes
// the values. Either way the texture and the stored segments go, so that an object never has
// both and never keeps segments of an older pattern.
void Objet_Dessin::Affecte_Hatch(double angle1, double space1, double space2, double angle2, double space3,
    double space4, double hatchWidth)
{
    const bool none
        = angle1 == 0.0 && space1 == 0.0 && space2 == 0.0 && angle2 == 0.0 && space3 == 0.0 && space4 == 0.0;
    if (none) {
        Rares_Ecrits().mType_Hatch = nullptr;
    } else {
        if (!Rares().mType_Hatch)
            Rares_Ecrits().mType_Hatch = vk::Ref<THachure>::make();
        Rares().mType_Hatch->Affecte(angle1, space1, space2, angle2, space3, space4);
    }
    Rares_Ecrits().ep_Hatch = Largeur_Hatch(hatchWidth);
    Rares_Ecrits().mType_Texture = nullptr;
    Rares_Ecrits().mObj_Texture = nullptr;
    Rares_Ecrits().motifVide = false;
}

// The values are copied: the object never holds the given hatch, which is usually an entry of
// the hatch table.
void Objet_Dessin::Affecte_Hatch(const vk::Ref<THachure>& hatch, double hatchWidth)
{
    Affecte_Hatch(
        hatch->Angle1, hatch->Space1, hatch->Space2, hatch->Angle2, hatch->Space3, hatch->Space4, hatchWidth);
}

// The texture is shared, never copied. A scale of 0 means "not given" and becomes 1; a scale of
// 0.1 or less (or negative) would make the pattern too dense to generate, so the previous one
// stays. No texture leaves a hatch in place.
void Objet_Dessin::Affecte_Texture(const vk::Ref<TTexture>& texture, double scale, double hatchWidth)
{
    Rares_Ecrits().mType_Texture = texture;
    if (scale > 0.1)
        Rares_Ecrits().textureScale = scale;
    else if (scale == 0.0)
        Rares_Ecrits().textureScale = 1.0;
    Rares_Ecrits().ep_Hatch = Largeur_Hatch(hatchWidth);
    if (texture)
        Rares_Ecrits().mType_Hatch = nullptr;
    Rares_Ecrits().mObj_Texture = nullptr;
    Rares_Ecrits().motifVide = false;
}

// ---- Drawing with a substituted colour (a layer with its own colour)

void Objet_Dessin::Dessine(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth,
    int64_t lineColour, const QString& hexColour, int64_t opacity)
{
    const Couleur_Substituee substitution(*this, lineColour, hexColour, opacity);
    Dessine(g, dx, dy, zoom, zoomLineWidth);
}

void Objet_Dessin::Dessine_inPDF(vk::Graphics& g, vk::PdfKit& pdf, int64_t dx, int64_t dy, double zoom,
    bool zoomLineWidth, int64_t lineColour, const QString& hexColour, int64_t opacity)
{
    const Couleur_Substituee substitution(*this, lineColour, hexColour, opacity);
    Dessine_inPDF(g, pdf, dx, dy, zoom, zoomLineWidth);
}

// ---- PDF

// The graphics state of the object's style; the base draws nothing (the line and rectangle
// kinds add their path). Widths are the object's own: PDF output is neither zoomed nor held to
// a minimum width. The dash phase is half the line width, in whole units. A dash pattern too
// short for a page (or a dashed object without a pattern) is drawn continuous.
void Objet_Dessin::Dessine_PDF_File(vk::PdfKit& pdf, int64_t, int64_t)
{
    if (isPointille && Pointille_PS_Valide(1.0)) {
        pdf.SetLineDashPattern(
            SPointille->Do_PDF_String(), static_cast<double>(static_cast<int64_t>(Ep_Trait / 2.0)));
        pdf.SetLineCapStyle(vk::Graphics::LineCapTypes::Butt);
    } else {
        pdf.SetLineDashPattern(QString(), 0.0);
    }
    pdf.SetStrokeColor(Couleur_Trait(*this));
    pdf.SetFillColor(Couleur_Fond(*this));
    Pose_Opacite_PDF(pdf, TrLine, TrFond);
    pdf.SetLineWidth(Ep_Trait);
}

// ---- Empty hooks: no kind gives Draw_Polygon or Draw_Line a body, and every concrete kind has
// its own Dessine_inPDF (second form).

void Objet_Dessin::Draw_Polygon(
    vk::Graphics&, const vk::Array<QPointF>&, int64_t, int64_t, double, double, bool)
{
}

void Objet_Dessin::Draw_Line(vk::Graphics&, double, double, double, double, double, double, bool) { }

void Objet_Dessin::Dessine_inPDF(vk::Graphics&, vk::PdfKit&, int64_t, int64_t, double, bool) { }
